/*
 * Builds the settings page of the room lists and stores the default capacity typed there. The
 * constructor creates the blocks first, then stacks them in one column. Changes in the occupation
 * block come back through a callback to the page's Recalculer hook, while the capacity goes
 * straight to the user's settings without a new computation. GroupeChampsParLieux stands apart
 * from the page, so that another page can build the same box for its own kind of resource.
 */
#include "screens/planning/occupation/ParametresListeSalles.h"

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
#include "screens/planning/occupation/BlocOccupation.h"
#include "screens/planning/occupation/ParametresTauxOccupation.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/PuceTitre.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

const TChaineRessource TitreChampsSalles{"EcrChoixAffichageCoursChampsAffichageTitreSalles", "Affichage des salles"};

// The shared height gives the page's two title bands the same look; the parent given here owns the
// band.
TQLSkinPanelTitre* TitreParametresSalles(const TChaineRessource& texte, QWidget* parent) {
  auto* titre = new TQLSkinPanelTitre(parent);
  titre->setFixedHeight(24);
  titre->SetCaption(Q(texte));
  return titre;
}

}  // namespace

// Frames are appended to the caller's vector without clearing it. They belong to their Qt parents,
// so the vector's pointers last only as long as the box.
QGroupBox* GroupeChampsParLieux(const QString& titre, SorteChampsAffichage sorte, TypeCategorieRessource categorie,
                                const std::vector<TypeGenreAffichage>& lieux,
                                std::vector<TFicheChoixChampsAffichage*>& champs, QWidget* parent) {
  auto* choix = new QGroupBox(titre, parent);
  auto* rangee = new QHBoxLayout(choix);
  for (TypeGenreAffichage g : lieux) {
    // A place that is neither the lists nor the course sheet takes the grids' title and object
    // name.
    const TChaineRessource& texte = g == GA_Liste ? EcrParamDansLesListes
                                    : g == GA_FicheCours ? EcrParamDansLaFicheCours
                                                         : EcrParamSurLesGrilles;
    const char* nom = g == GA_Liste ? "PuceTitreListes" : g == GA_FicheCours ? "PuceTitreFicheCours" : "PuceTitreGrilles";
    // Each place's frame under its place's bullet title.
    auto* lieu = new QWidget(choix);
    auto* l = new QVBoxLayout(lieu);
    l->setContentsMargins(0, 0, 0, 0);
    auto* puce = new TQLSkinPuceTitre(lieu, Q(texte));
    puce->setObjectName(nom);
    l->addWidget(puce);
    champs.push_back(new TFicheChoixChampsAffichage(lieu, sorte, g, categorie));
    l->addWidget(champs.back());
    // The stretch holds each frame against its title when a neighbouring column is taller.
    l->addStretch(1);
    rangee->addWidget(lieu);
  }
  return choix;
}

TFicheParametresListeSalles::TFicheParametresListeSalles(bool consultation, QWidget* parent) : QWidget(parent) {
  // Set before the blocks exist, and public, so the owner can replace it once the page is built.
  Recalculer = [] { CalculerTauxOccupationRessources(); };
  TParametresUtilisateur& p = ParametresUtilisateur();
  titre_ = TitreParametresSalles(EcrParametresListesPreferencesOccupation, this);
  titre_->SetBoutonAide(true);
  titre_->SetIdentifiantAide(AideOccupationRessources);

  auto* defauts = new QGroupBox(Q(SupConstValeursParDefaut), this);
  auto* formulaire = new QFormLayout(defauts);
  capacite_ = new QLineEdit(QString::number(p.EffectifSalleParDefaut()), defauts);
  // Nine digits always fit in 32 bits, so a long entry reaches the 9999 limit in ValiderCapacite
  // instead of overflowing the conversion.
  capacite_->setMaxLength(9);
  auto* etiquette = new QLabel(Q(EcrParametrePreferenceDonneesApportCapaciteSalle), defauts);
  formulaire->addRow(etiquette, capacite_);
  if (consultation) {
    etiquette->setEnabled(false);
    capacite_->setEnabled(false);
  }
  // This signal comes on Enter or loss of focus, not at each key, so a half-typed number is not
  // stored.
  connect(capacite_, &QLineEdit::editingFinished, this, &TFicheParametresListeSalles::ValiderCapacite);

  occupation_ = new TBlocOccupation(true, "SALLES", this);
  // The hook is looked up at each change instead of being copied, so replacing it later takes
  // effect and emptying it turns the computation off.
  occupation_->Recalculer = [this] {
    if (Recalculer) Recalculer();
  };

  // How a room is named in the lists, on the course sheet and on the grids.
  std::vector<TFicheChoixChampsAffichage*> champs;
  auto* choix = GroupeChampsParLieux(Q(TitreChampsSalles), SorteChampsAffichage::Salles, CR_Salles,
                                     {GA_Liste, GA_FicheCours, GA_Grille}, champs, this);
  // The order of the places passed above sets the indices that Champs answers to, and the loop
  // relies on there being three of them.
  for (int i = 0; i < 3; ++i) champs_[i] = champs[size_t(i)];

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(titre_);
  principal->addWidget(defauts);
  principal->addWidget(occupation_);
  principal->addWidget(TitreParametresSalles(EcrParametresListesPreferencesSpecifiquesSalles, this));
  principal->addWidget(choix);
  principal->addStretch();
}

// The block owns these controls; the page merely passes them on.
QRadioButton* TFicheParametresListeSalles::BoutonTotale() const noexcept { return occupation_->BoutonTotale(); }
QRadioButton* TFicheParametresListeSalles::BoutonPartielle() const noexcept { return occupation_->BoutonPartielle(); }
QCheckBox* TFicheParametresListeSalles::CaseJoursFeries() const noexcept { return occupation_->CaseJoursFeries(); }
QCheckBox* TFicheParametresListeSalles::CaseCoursNonPlaces() const noexcept { return occupation_->CaseCoursNonPlaces(); }

// "1 200" is stored as 1200, while "12000", an empty text or letters leave the setting alone.
void TFicheParametresListeSalles::ValiderCapacite() {
  QString texte = capacite_->text();
  texte.remove(' ');
  bool nombre = false;
  const uint32_t valeur = texte.toUInt(&nombre);
  // A capacity past four digits is refused rather than stored cut.
  if (nombre && valeur <= 9999) ParametresUtilisateur().DefinirEffectifSalleParDefaut(valeur);
  // Reading the setting back erases a refused entry and tidies an accepted one, "0030" becoming
  // 30. Setting the text from code does not emit editingFinished, so this method is not called
  // again.
  capacite_->setText(QString::number(ParametresUtilisateur().EffectifSalleParDefaut()));
}

}  // namespace vt
