/*
 * Builds the settings dialog for one genre of resource list and keeps it in step with the user's
 * preferences. The constructor reads the stored values into the boxes and radio buttons, hides
 * those the genre has no use for, and only then connects the signals. From there a click goes
 * through ChoisirOrdre or BasculerColonne straight to the preferences, so closing the dialog has
 * nothing left to save. ActualiserEtats ties the cursus box to the chosen order.
 */
#include "screens/courses/ressource/ParametresCoursRessource.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/DialogueReglages.h"
#include "screens/planning/occupation/ParametresTauxOccupation.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

VT_TEXTE(SupConstPreferencesDAffichage, "Préférences d'affichage")
VT_TEXTE(EcrParamCoursDeRessourceLabelAfficher, "Afficher les cours")
VT_TEXTE(EcrParamCoursDeRessourceChoixColonnes, "Colonnes affichées")
VT_TEXTE(EcrParamCoursDeRessourceTrierParOrdreChrono, "par ordre chronologique")
VT_TEXTE(EcrParamCoursDeRessourceParCumul, "par cumul")
VT_TEXTE(EcrParamCoursDeRessourceSalle, "Salles")
VT_TEXTE(EcrParamCoursDeRessourcePonderation, "Durée pondérée")
VT_TEXTE(EcrParamCoursDeRessourceTotal, "Total")
VT_TEXTE(EcrParamCoursDeRessourceCursus, "Cursus")
VT_TEXTE(SupConstComptabiliserCoursExtrait, "Comptabiliser uniquement les cours extraits")
VT_TEXTE(EcrParamCoursDeRessourceRattacherTDOption, "Rattacher les TD et options à leur diplôme")
inline const TChaineRessource ParametresCoursRessource_SupConstFermer{"SupConstFermer", "Fermer"};

// The member pointers are not deleted here: each widget has a group box as its parent, and Qt
// destroys it with the dialog.
TFicheParamCoursDeRessource::TFicheParamCoursDeRessource(int32_t genreListe, QWidget* parent)
    : QDialog(parent), genre_(genreListe) {
  setWindowTitle(Q(EcrAffCoursDeRessourcesParametreListeCours));
  const auto& p = ParametresUtilisateur();
  const bool avecDurees = genre_ == 3 || genre_ == 4;  // weighting, total and cursus: teachers and diplomas

  auto* affichage = new QGroupBox(Q(SupConstPreferencesDAffichage), this);
  auto* a = new QVBoxLayout(affichage);
  a->setSpacing(2);
  a->addWidget(new QLabel(Q(EcrParamCoursDeRessourceLabelAfficher), affichage));
  // The two buttons share a parent, so Qt makes them exclusive. A stored order of 1 checks the
  // accumulated one, and other values fall back to chronological.
  chrono_ = new QRadioButton(Q(EcrParamCoursDeRessourceTrierParOrdreChrono), affichage);
  cumul_ = new QRadioButton(Q(EcrParamCoursDeRessourceParCumul), affichage);
  (p.TypeAffichageCoursDeRessource() == 1 ? cumul_ : chrono_)->setChecked(true);
  a->addWidget(chrono_);
  a->addWidget(cumul_);
  cursus_ = new QCheckBox(genre_ == 3 ? Q(SupConstApport1) : Q(EcrParamCoursDeRessourceCursus), affichage);
  // A diploma's cursus only compares accumulated sums, so its box sits under that choice.
  if (genre_ == 4) a->addWidget(cursus_);
  a->addWidget(new QLabel(Q(EcrParamCoursDeRessourceChoixColonnes), affichage));
  salle_ = new QCheckBox(Q(EcrParamCoursDeRessourceSalle), affichage);
  ponderation_ = new QCheckBox(Q(EcrParamCoursDeRessourcePonderation), affichage);
  total_ = new QCheckBox(Q(EcrParamCoursDeRessourceTotal), affichage);
  a->addWidget(salle_);
  a->addWidget(ponderation_);
  a->addWidget(total_);
  if (genre_ != 4) a->addWidget(cursus_);
  // One bit per optional column: 1 rooms, 2 weighting, 4 total, 8 contribution or cursus. A stored
  // 5 therefore checks rooms and total.
  const uint8_t options = p.ColonnesCoursDeRessource();
  salle_->setChecked(options & 1);
  ponderation_->setChecked(options & 2);
  total_->setChecked(options & 4);
  cursus_->setChecked(options & 8);
  // Unused boxes are hidden rather than left out, so the accessors return a real widget for every
  // genre and the stored bits stay untouched.
  ponderation_->setVisible(avecDurees);
  total_->setVisible(avecDurees);
  cursus_->setVisible(avecDurees);

  auto* calcul = new QGroupBox(Q(SupConstPreferencesDeCalcul), this);
  auto* c = new QVBoxLayout(calcul);
  c->setSpacing(2);
  feries_ = VT_CASE_REGLAGE(Q(SupConstComptabiliser_les_jours_feries6), calcul, ComptabiliserJoursFeries);
  nonPlaces_ = VT_CASE_REGLAGE(Q(SupConstComptabiliserCoursNonPlaces), calcul, CompterCoursNonPlaces);
  extraits_ = VT_CASE_REGLAGE(Q(SupConstComptabiliserCoursExtrait), calcul, ComptabiliserCoursExtraits);
  rattacher_ = new QCheckBox(Q(EcrParamCoursDeRessourceRattacherTDOption), calcul);
  // Only a teacher's courses reach TD groups and options of other diplomas.
  rattacher_->setChecked(genre_ == 3 && p.RattacherTdOptions());
  rattacher_->setVisible(genre_ == 3);
  for (QCheckBox* b : {feries_, nonPlaces_, extraits_, rattacher_}) c->addWidget(b);

  DisposerSurBoutonFermer(*this, {affichage, calcul}, Q(ParametresCoursRessource_SupConstFermer));

  // Connected after the initial setChecked calls, so that filling in the dialog writes nothing
  // back. This matters for the attachment box, which is unchecked for genres other than 3 whatever
  // the preference holds. Switching order toggles both radio buttons, and only the one becoming
  // checked acts.
  connect(chrono_, &QRadioButton::toggled, this, [this](bool coche) {
    if (coche) ChoisirOrdre(false);
  });
  connect(cumul_, &QRadioButton::toggled, this, [this](bool coche) {
    if (coche) ChoisirOrdre(true);
  });
  // The bits passed here must match those read from the options above.
  connect(salle_, &QCheckBox::toggled, this, [this](bool coche) { BasculerColonne(1, coche); });
  connect(ponderation_, &QCheckBox::toggled, this, [this](bool coche) { BasculerColonne(2, coche); });
  connect(total_, &QCheckBox::toggled, this, [this](bool coche) { BasculerColonne(4, coche); });
  connect(cursus_, &QCheckBox::toggled, this, [this](bool coche) { BasculerColonne(8, coche); });
  connect(rattacher_, &QCheckBox::toggled, this,
          [](bool coche) { ParametresUtilisateur().DefinirRattacherTdOptions(coche); });
  ActualiserEtats();
}

void TFicheParamCoursDeRessource::ChoisirOrdre(bool cumul) {
  ParametresUtilisateur().DefinirTypeAffichageCoursDeRessource(cumul ? 1 : 0);
  ActualiserEtats();
}

// Reads the current options again and changes one bit, leaving the other columns as they are. From
// 5, checking bit 2 stores 7, and unchecking bit 4 stores 1.
void TFicheParamCoursDeRessource::BasculerColonne(uint8_t bit, bool coche) {
  auto& p = ParametresUtilisateur();
  const uint8_t options = p.ColonnesCoursDeRessource();
  p.DefinirColonnesCoursDeRessource(static_cast<uint8_t>(coche ? options | bit : options & ~bit));
}

void TFicheParamCoursDeRessource::ActualiserEtats() {
  // Disabling the box keeps its check mark and its stored bit, so the choice returns with the
  // accumulated order.
  if (genre_ == 4) cursus_->setEnabled(cumul_->isChecked());
}

}  // namespace vt
