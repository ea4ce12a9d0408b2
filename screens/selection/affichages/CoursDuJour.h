#pragma once
// The dialog of the courses of the day (Ctrl+J) and of the resources of the
// day: one date, checked when the entry is left, then the extraction of
// that mode on the date accepted.

#include "foundation/calendar/Dates.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;

namespace vt {

enum TModeDuJour : int32_t { MJ_Cours = 1, MJ_Ressources = 2 };

class TQLbsSkinButton;
class TQLbsSkinDateEdit;

class TFicheCoursDuJour : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheCoursDuJour(TModeDuJour mode, double proposee, QWidget* parent = nullptr);
  // The entry's date checked: accepted, or refused with the reason told and
  // the entry back on the date accepted before.
  bool ControlerSaisie();
  double DateAcceptee() const { return acceptee_; }
  TQLbsSkinDateEdit* Saisie() const { return saisie_; }
  TQLbsSkinButton* Valider() const { return valider_; }

 private:
  double acceptee_ = 0;
  TQLbsSkinDateEdit* saisie_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
};

// Asks the date and extracts the courses or the resources of that day;
// false when cancelled.
bool ExtraireDuJour(TModeDuJour mode, QWidget* parent = nullptr);

}  // namespace vt
