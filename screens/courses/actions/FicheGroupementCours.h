#pragma once
// The dialog that asks under which grouping name the selected courses are
// grouped: the name typed (8 characters at most) or chosen among the
// groupings, an empty name meaning no grouping.

#include <QDialog>
#include <string>

#include "foundation/text/Textes.h"

class QLineEdit;
class QPushButton;

namespace vt {

VT_TEXTE(SupConstGrouper_les_cours_selectionnes6, "Grouper les cours sélectionnés")
VT_TEXTE(EcrSaisieGroupementCoursLabelAideCaption,
         "Saisissez le nom du regroupement ou choisissez un regroupement existant :")

class TFicheSaisieGroupementCours : public QDialog {
  Q_OBJECT
 public:
  explicit TFicheSaisieGroupementCours(QWidget* parent = nullptr);
  void SetNom(const std::string& nom);
  std::string Nom() const;
  QLineEdit* PanelSaisie() const { return saisie_; }
  QPushButton* BtnSelectionGroupementCours() const { return choix_; }
  QPushButton* BtnValider() const { return valider_; }
  QPushButton* BtnAnnuler() const { return annuler_; }

 private:
  void ChoisirGroupement();
  QLineEdit* saisie_;
  QPushButton* choix_;
  QPushButton* valider_;
  QPushButton* annuler_;
};

// The name of the grouping of the first selected course first; true with
// the entered name when validated and either the name changed or several
// courses are selected; otherwise false with the empty name.
bool SaisirGroupementCours(std::string& nom);
// The dialog alone, opened on the name: true when validated, with the name.
bool SaisirNomGroupementDialogue(std::string& nom);
// The initial name and the number of courses it is judged on.
std::string NomGroupementInitial(uint32_t& nombreSelectionnes);

}  // namespace vt
