#pragma once
// The editing form of a set of developer options (the libraries', the
// program's debug options): each option with its type, value and
// description, a value that is not the default in bold; a double click or
// "Modifier" toggles a Boolean or asks for the new value, "Valeur par défaut"
// puts the default back. "Enregistrer" applies the values to the program and
// saves them beside it; "Fermer" leaves the program's values as they were.

#include <QDialog>
#include <memory>

#include "foundation/services/OptionsWrapper.h"
#include "foundation/text/Textes.h"

class QPushButton;
class QTableWidget;

namespace vt {

VT_TEXTE(EcrOptionsDevColonneOption, "Option")
VT_TEXTE(EcrOptionsDevColonneType, "Type")
VT_TEXTE(EcrOptionsDevColonneValeur, "Valeur")
VT_TEXTE(EcrOptionsDevColonneDescription, "Description")
VT_TEXTE(EcrOptionsDevModifier, "Modifier")
VT_TEXTE(EcrOptionsDevParDefaut, "Valeur par défaut")
VT_TEXTE(EcrOptionsDevEnregistrer, "Enregistrer")
VT_TEXTE(EcrOptionsDevFermer, "Fermer")
VT_TEXTE(EcrOptionsDevValeurInvalide, "« %s » n'est pas une valeur de type %s.")
VT_TEXTE(EcrOptionsDevEnregistrementImpossible,
         "Les options s'appliquent au programme mais n'ont pas pu être enregistrées dans %s.")
VT_TEXTE(EcrOptionsDevNonModifiable, "Une option de type %s ne se modifie pas dans cette fenêtre.")

class TFicheOptionsDeveloppeur : public QDialog {
 public:
  // The form takes the set; its values are read again from the program.
  TFicheOptionsDeveloppeur(std::unique_ptr<TOptionsWrapper> options, QWidget* parent = nullptr);
  ~TFicheOptionsDeveloppeur() override;

  QTableWidget* Liste() const { return liste_; }
  QPushButton* BoutonModifier() const { return modifier_; }
  QPushButton* BoutonParDefaut() const { return parDefaut_; }
  QPushButton* BoutonEnregistrer() const { return enregistrer_; }
  TOptionsWrapper& Options() { return *options_; }

 private:
  void Remplir();
  void ModifierCourante();
  void ReinitialiserCourante();
  void Enregistrer();

  std::unique_ptr<TOptionsWrapper> options_;
  QTableWidget* liste_;
  QPushButton* modifier_;
  QPushButton* parDefaut_;
  QPushButton* enregistrer_;
};

// Opens the form over a set of that class, modal.
void ModifierOptionsDeveloppeur(std::unique_ptr<TOptionsWrapper> options, QWidget* parent);

}  // namespace vt
