/*
 * Asks for a grouping name and decides whether the answer calls for a change.
 * SaisirGroupementCours takes the starting name from the first selected course, hands a copy of it
 * to the installed port or, without one, to the modal dialog, then compares the result with the
 * starting name. In the dialog the name is typed or picked through the grouping chooser, and both
 * ways end in the same entry field, which Nom reads.
 */
#include "screens/courses/actions/FicheGroupementCours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/cours/EnregistrementCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/textes/TextesCours.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/Selecteurs.h"
#include "screens/courses/actions/FicheEtatCours.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
// QLineEdit counts this limit in UTF-16 units, so an accented name can take more than 8 bytes once
// Nom converts it to UTF-8.
constexpr int LongueurNom = 8;
}  // namespace

TFicheSaisieGroupementCours::TFicheSaisieGroupementCours(QWidget* parent) : QDialog(parent) {
  setObjectName("FicheSaisieGroupementCours");
  setWindowTitle(Q(SupConstGrouper_les_cours_selectionnes6));
  auto* racine = new QVBoxLayout(this);
  auto* aide = Nomme(new QLabel(Q(EcrSaisieGroupementCoursLabelAideCaption), this), "LabelAide");
  aide->setWordWrap(true);
  racine->addWidget(aide);
  auto* ligne = new QHBoxLayout;
  saisie_ = Nomme(new QLineEdit(this), "PanelSaisie");
  saisie_->setMaxLength(LongueurNom);
  choix_ = Nomme(new QPushButton("...", this), "BtnSelectionGroupementCours");
  ligne->addWidget(saisie_, 1);
  ligne->addWidget(choix_);
  racine->addLayout(ligne);
  AjouterValiderAnnuler(*this, *racine, "BtnAnnuler", valider_, annuler_);
  // The entry is open at once: the name is typed without a click first.
  saisie_->setFocus();
  connect(saisie_, &QLineEdit::returnPressed, valider_, [this] { valider_->setFocus(); });
  connect(choix_, &QPushButton::clicked, this, [this] { ChoisirGroupement(); });
}

void TFicheSaisieGroupementCours::SetNom(const std::string& nom) { saisie_->setText(QString::fromStdString(nom)); }

std::string TFicheSaisieGroupementCours::Nom() const { return saisie_->text().trimmed().toStdString(); }

void TFicheSaisieGroupementCours::ChoisirGroupement() {
  int32_t ligne = -1;
  // A cancelled chooser or a negative row leaves the typed name as it was.
  if (!SelectionnerRegroupement(choix_, ligne) || ligne < 0) return;
  // Row 0 is "none"; row r the grouping at position r of the name order.
  const auto& noms = PortsSelecteurs().NomsRegroupements;
  const std::vector<QString> liste = noms ? noms() : std::vector<QString>{};
  // Row 3 reads liste[2]; row 0, or a row past the end of the list, empties the entry.
  saisie_->setText(ligne > 0 && size_t(ligne) <= liste.size() ? liste[size_t(ligne) - 1] : QString());
  valider_->setFocus();
}

std::string NomGroupementInitial(uint32_t& nombreSelectionnes) {
  TCardinalDynArray cours;
  SelectionnerCoursFicheTableau(cours);
  // The count is set before the read, so the caller gets it even when the first course cannot be
  // read and the name comes back empty.
  nombreSelectionnes = uint32_t(cours.size());
  TypeCoursXi c{};
  return !cours.empty() && TCours::Lire(cours.front(), c) ? NomRegroupement(c.regroupement) : std::string();
}

bool SaisirNomGroupementDialogue(std::string& nom) {
  TFicheSaisieGroupementCours fiche;
  fiche.SetNom(nom);
  const bool valide = fiche.exec() == QDialog::Accepted;
  // The name is written back even after a cancel, so a caller must test the result before using
  // it.
  nom = fiche.Nom();
  return valide;
}

bool SaisirGroupementCours(std::string& nom) {
  uint32_t nombre = 0;
  const std::string initial = NomGroupementInitial(nombre);
  std::string saisi = initial;
  bool valide = false;
  const auto& port = PortActionsCours().SaisirGroupement;
  valide = port ? port(saisi) : SaisirNomGroupementDialogue(saisi);
  // Confirming an unchanged name for one course changes nothing and gives false. With two courses
  // it gives true, because the name was read from the first one and the second may belong
  // elsewhere.
  if (valide && (saisi != initial || nombre > 1)) {
    nom = saisi;
    return true;
  }
  nom.clear();
  return false;
}

}  // namespace vt
