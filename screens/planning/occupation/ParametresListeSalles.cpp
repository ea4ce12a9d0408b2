#include "screens/planning/occupation/ParametresListeSalles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/services/CrochetsEcrans.h"
#include "screens/planning/affichage/ChampsAffichage.h"
#include "screens/planning/occupation/ParametresTauxOccupation.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

const TChaineRessource TitreChampsSalles{"EcrChoixAffichageCoursChampsAffichageTitreSalles", "Affichage des salles"};

TQLSkinPanelTitre* TitreParametresSalles(const TChaineRessource& texte, QWidget* parent) {
  auto* titre = new TQLSkinPanelTitre(parent);
  titre->setFixedHeight(24);
  titre->SetCaption(Q(texte));
  return titre;
}

}  // namespace

TFicheParametresListeSalles::TFicheParametresListeSalles(bool consultation, QWidget* parent) : QWidget(parent) {
  Recalculer = [] { CalculerTauxOccupationRessources(); };
  TParametresUtilisateur& p = ParametresUtilisateur();
  titre_ = TitreParametresSalles(EcrParametresListesPreferencesOccupation, this);
  titre_->SetBoutonAide(true);
  titre_->SetIdentifiantAide(AideOccupationRessources);

  auto* defauts = new QGroupBox(Q(SupConstValeursParDefaut), this);
  auto* formulaire = new QFormLayout(defauts);
  capacite_ = new QLineEdit(QString::number(p.EffectifSalleParDefaut()), defauts);
  capacite_->setMaxLength(9);
  auto* etiquette = new QLabel(Q(EcrParametrePreferenceDonneesApportCapaciteSalle), defauts);
  formulaire->addRow(etiquette, capacite_);
  if (consultation) {
    etiquette->setEnabled(false);
    capacite_->setEnabled(false);
  }
  connect(capacite_, &QLineEdit::editingFinished, this, &TFicheParametresListeSalles::ValiderCapacite);

  totale_ = new QRadioButton(Q(EcrParametrePreferenceDonneesApportOccTotale), this);
  partielle_ = new QRadioButton(Q(EcrParametrePreferenceDonneesApportOccPartielle), this);
  auto* groupe = new QButtonGroup(this);
  groupe->addButton(totale_, 1);
  groupe->addButton(partielle_, 0);
  (p.ModeOccupation() ? totale_ : partielle_)->setChecked(true);
  joursFeries_ = new QCheckBox(Q(SupConstComptabiliser_les_jours_feries6), this);
  coursNonPlaces_ = new QCheckBox(Q(SupConstComptabiliserCoursNonPlaces), this);
  joursFeries_->setChecked(p.OccupationJoursFeries());
  coursNonPlaces_->setChecked(p.OccupationCoursNonPlaces());
  connect(groupe, &QButtonGroup::idClicked, this, [this](int id) {
    Changer(ParametresUtilisateur().ModeOccupation(), id == 1, [](bool v) { DefinirOccupationTotale(v); });
  });
  connect(joursFeries_, &QCheckBox::toggled, this, [this](bool b) {
    Changer(ParametresUtilisateur().OccupationJoursFeries(), b,
            [](bool v) { ParametresUtilisateur().DefinirOccupationJoursFeries(v); });
  });
  connect(coursNonPlaces_, &QCheckBox::toggled, this, [this](bool b) {
    Changer(ParametresUtilisateur().OccupationCoursNonPlaces(), b,
            [](bool v) { ParametresUtilisateur().DefinirOccupationCoursNonPlaces(v); });
  });

  // How a room is named in the lists, on the course sheet and on the grids.
  auto* choix = new QGroupBox(Q(TitreChampsSalles), this);
  auto* lieux = new QHBoxLayout(choix);
  const TChaineRessource* titresLieux[3] = {&EcrParamDansLesListes, &EcrParamDansLaFicheCours, &EcrParamSurLesGrilles};
  const TypeGenreAffichage genres[3] = {GA_Liste, GA_FicheCours, GA_Grille};
  for (int i = 0; i < 3; ++i) {
    auto* lieu = new QGroupBox(Q(*titresLieux[i]), choix);
    auto* l = new QVBoxLayout(lieu);
    champs_[i] = new TFicheChoixChampsAffichage(lieu, SorteChampsAffichage::Salles, genres[i], CR_Salles);
    l->addWidget(champs_[i]);
    lieux->addWidget(lieu);
  }

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(titre_);
  principal->addWidget(defauts);
  for (QWidget* w : std::initializer_list<QWidget*>{totale_, partielle_, joursFeries_, coursNonPlaces_})
    principal->addWidget(w);
  principal->addWidget(TitreParametresSalles(EcrParametresListesPreferencesSpecifiquesSalles, this));
  principal->addWidget(choix);
  principal->addStretch();
}

void TFicheParametresListeSalles::Changer(bool ancien, bool nouveau, const std::function<void(bool)>& ecrire) {
  if (ancien == nouveau) return;
  ecrire(nouveau);
  if (Recalculer) Recalculer();
}

void TFicheParametresListeSalles::ValiderCapacite() {
  QString texte = capacite_->text();
  texte.remove(' ');
  bool nombre = false;
  const uint32_t valeur = texte.toUInt(&nombre);
  // A capacity past four digits is refused rather than stored cut.
  if (nombre && valeur <= 9999) ParametresUtilisateur().DefinirEffectifSalleParDefaut(valeur);
  capacite_->setText(QString::number(ParametresUtilisateur().EffectifSalleParDefaut()));
}

}  // namespace vt
