#pragma once
// The occupation part of the room lists' settings page: the default room
// capacity, total or partial occupation, and whether holidays and unplaced
// courses count. Every change is written at once into the user's settings
// and the occupation rates are computed again; choosing what is already set
// computes nothing.

#include <QWidget>
#include <functional>

#include "foundation/text/Textes.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vt {

VT_TEXTE(EcrParametresListesPreferencesOccupation, "Occupation")
VT_TEXTE(SupConstValeursParDefaut, "Valeurs par défaut")
VT_TEXTE(EcrParametrePreferenceDonneesApportCapaciteSalle, "Capacité d'une salle")

class TFicheParametresListeSalles : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametresListeSalles(bool consultation, QWidget* parent = nullptr);

  // After a change of what counts: the rates computed again (default: the program's hook).
  std::function<void()> Recalculer;

  QLineEdit* SaisieCapacite() const noexcept { return capacite_; }
  QRadioButton* BoutonTotale() const noexcept { return totale_; }
  QRadioButton* BoutonPartielle() const noexcept { return partielle_; }
  QCheckBox* CaseJoursFeries() const noexcept { return joursFeries_; }
  QCheckBox* CaseCoursNonPlaces() const noexcept { return coursNonPlaces_; }
  // The typed capacity: spaces removed; a text that is not a number from 0
  // to 9999 keeps the stored value. Shows the stored value.
  void ValiderCapacite();

 private:
  void Changer(bool ancien, bool nouveau, const std::function<void(bool)>& ecrire);

  QLineEdit* capacite_;
  QRadioButton *totale_, *partielle_;
  QCheckBox *joursFeries_, *coursNonPlaces_;
};

}  // namespace vt
