#pragma once
// The contribution entry: one value given to every selected element — a
// teacher's service, T1 and T3 shares, months of work, T1 ceilings or
// monthly quota on the teachers tab, the duration of the selected
// contribution lines of the modules-and-cursus contents. One sentence and
// one value box; a click on the box types the value in place; Valider
// applies it.

#include <cstdint>

#include "screens/curriculum/rules/SaisieApport.h"
#include "ui/toolkit/forms/FormeArrondie.h"

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace vt {

class TQLbsSkinButton;

class TFicheApport : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheApport(QWidget* parent, uint8_t mode);
  uint8_t Mode() const noexcept { return mode_; }
  // Minutes in the duration modes, months in mode 4.
  int32_t Valeur() const noexcept { return valeur_; }
  // A typed value: months outside 1 to 12 are refused with the reason, the
  // former value stays.
  bool DefinirValeur(int64_t valeur);
  QLabel* Phrase() const noexcept { return phrase_; }
  QLabel* Panneau() const noexcept { return panneau_; }
  TQLbsSkinButton* Valider() const noexcept { return valider_; }
  TQLbsSkinButton* Annuler() const noexcept { return annuler_; }
  // What Valider does, by the main window's current tab.
  void Appliquer();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void AfficherTextes();
  void SaisirValeur();
  uint8_t mode_;
  int32_t valeur_ = 0;
  QLabel* phrase_;
  QLabel* panneau_;
  TQLbsSkinButton* annuler_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
};

VT_TEXTE(EcrAffContenuDureeTropGrande, "Cette durée est trop grande.")
// The refusal of a typed duration that no contribution or quota can hold.
void RefuserDureeTropGrande();

// The value the mode starts from: the default status's share, the base's
// default contribution or months, 0 otherwise.
int32_t ValeurInitialeApport(uint8_t mode);
// The dialog for that mode, modal; true when Valider applied the value.
bool SaisirApport(uint8_t mode);
// The teachers' contribution commands of the main menu, each with when it
// is offered (the teacher list shown; the centre's own ones while the
// apprenticeship centre is active).
std::vector<std::pair<QAction*, std::function<bool()>>> AjouterMenusApport(QMenu& menu);

}  // namespace vt
