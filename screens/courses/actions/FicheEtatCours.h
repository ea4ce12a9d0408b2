#pragma once
// The dialog that asks which change of state to apply to the selected
// courses, and the command that runs the chosen change.

#include <QDialog>
#include <array>

#include "foundation/text/Textes.h"
#include "screens/courses/actions/ReglesEtatCours.h"

class QBoxLayout;
class QPushButton;
class QRadioButton;

namespace vt {

VT_TEXTE(EcrEtatCoursModificationEtatCours, "Modification de l'état des cours")
VT_TEXTE(EcrMenusDepositionner, "Dépositionner")
VT_TEXTE(EcrEtatCoursVerrouillerRouge, "Verrouiller à la même place")
VT_TEXTE(EcrMenusDeverrouiller, "Déverrouiller")
VT_TEXTE(EcrMenusRendreNonPlacable, "Rendre non plaçable")
VT_TEXTE(EcrMenusRendrePlacable, "Rendre plaçable")

// The Validate and Cancel buttons at the bottom right of the actions'
// dialogs, closing them with accept and reject.
void AjouterValiderAnnuler(QDialog& dialogue, QBoxLayout& racine, const char* nomAnnuler, QPushButton*& valider,
                           QPushButton*& annuler);

class TFicheEtatCours : public QDialog {
  Q_OBJECT
 public:
  explicit TFicheEtatCours(QWidget* parent = nullptr);
  // Ticks the allowed buttons from make placeable back to unplace, so the
  // first allowed action ends up ticked; the others are disabled.
  void SetActionsAutorisees(uint8_t actions);
  TypeModificationEtatCours GetActionSelectionnee() const;
  QRadioButton* Bouton(TypeModificationEtatCours a) const { return boutons_[a]; }
  QPushButton* BtnValider() const { return valider_; }
  QPushButton* BtnAnnule() const { return annuler_; }

 private:
  std::array<QRadioButton*, 5> boutons_{};
  QPushButton* valider_;
  QPushButton* annuler_;
};

// The dialog shown modally; true with the action when validated.
bool ChoisirModificationEtatCours(uint8_t actions, TypeModificationEtatCours& action);
// The change of state of the selected courses: the actions one course
// allows (all five for several), the dialog, the question, the action.
bool ChoisirEtatCours(bool sansConfirmation);

}  // namespace vt
