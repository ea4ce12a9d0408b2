/*
 * Fills the two group boxes that hold a rubric tree and passes each change of a tick on at once.
 * Remplir raises a flag, empties the tree, builds a new TImpChoixRendu over it and shows the
 * current values. The itemChanged handlers then read the tree back, one into the course rendering,
 * the other into a title set given to the caller's callback. The flag keeps the filling itself
 * from being taken for a user's change.
 */
#include "printing/dialogs/RubriquesCours.h"

#include <QTreeWidget>
#include <QVBoxLayout>

#include "domain/sites/SingletonSites.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/TextesImpression.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
const TChaineRessource Rubriques_InfosDansCours{"EcrImpressionEmploiInfosDansCours", "Informations dans les cours"};
const TChaineRessource Rubriques_IdentificationEnseignants{"EcrImpressionPlanningIdentificationEnseignants",
                                                           "Identification des enseignants"};
const TChaineRessource Rubriques_IdentificationDiplomes{"EcrImpressionPlanningIdentificationDiplomes",
                                                        "Identification des diplômes"};
const TChaineRessource Rubriques_IdentificationSalles{"EcrImpressionPlanningIdentificationSalles",
                                                      "Identification des salles"};

std::string Autres(const TChaineRessource& genre) { return EcrImpressionEmploiAutres.Texte() + " " + genre.Texte(); }
}  // namespace

TCadreRubriquesCours::TCadreRubriquesCours(QWidget* parent) : QGroupBox(parent) {
  setObjectName("GroupBoxInformationsCours");
  setTitle(" " + Q(Rubriques_InfosDansCours) + " ");
  arbre_ = new TQLSkinTreeControl(this);
  arbre_->setObjectName("VCLTreeControl1");
  arbre_->setMinimumHeight(220);
  (new QVBoxLayout(this))->addWidget(arbre_);
  // A tick by the mouse or the keyboard changes the node's state: the
  // rendering follows it, each rubric on when its node is enabled and ticked.
  connect(arbre_->Arbre(), &QTreeWidget::itemChanged, this, [this] {
    // Remplir raises itemChanged itself while it builds the rows; reading the half-built tree here
    // would overwrite the rendering with incomplete choices.
    if (remplissage_ || !rendu_ || !choix_) return;
    choix_->LireRendu(*rendu_);
    if (SurChangement) SurChangement();
  });
}

TCadreRubriquesCours::~TCadreRubriquesCours() = default;

void TCadreRubriquesCours::Remplir(TRenduCoursVT* rendu, const std::function<void(TImpChoixRendu&)>& ajouter) {
  remplissage_ = true;
  // Kept as a raw pointer and not owned: the rendering must stay alive until the next Remplir, and
  // a null one detaches the box.
  rendu_ = rendu;
  arbre_->Vider();
  // The chooser keeps the rubrics it was given: a new one for a new set.
  choix_ = std::make_unique<TImpChoixRendu>(arbre_);
  if (rendu_) {
    if (ajouter) ajouter(*choix_);
    choix_->RemplirArbre(*rendu_);
    choix_->AfficherRendu(*rendu_);
    arbre_->ToutDeployer();
  }
  remplissage_ = false;
}

TCadreIdentificationRessources::TCadreIdentificationRessources(QWidget* parent) : QGroupBox(parent) {
  setObjectName("GroupBoxIdentRessources");
  arbre_ = new TQLSkinTreeControl(this);
  arbre_->setObjectName("TreeControlIdentRessource");
  arbre_->setMinimumHeight(90);
  (new QVBoxLayout(this))->addWidget(arbre_);
  connect(arbre_->Arbre(), &QTreeWidget::itemChanged, this, [this] {
    if (remplissage_ || !choix_) return;
    // A choice naming nothing gets the name back, in the tree too.
    remplissage_ = true;
    // LireTitre may change the tree, which would raise itemChanged again and re-enter this
    // handler, so the flag stays up during the call.
    const uint8_t ensemble = choix_->LireTitre();
    remplissage_ = false;
    if (ecrire_) ecrire_(ensemble);
  });
}

TCadreIdentificationRessources::~TCadreIdentificationRessources() = default;

void TCadreIdentificationRessources::Remplir(uint8_t genre, uint8_t ensemble,
                                             std::function<void(uint8_t ensemble)> ecrire) {
  const TChaineRessource* titres[] = {&Rubriques_IdentificationEnseignants, &Rubriques_IdentificationDiplomes,
                                      &Rubriques_IdentificationSalles};
  // A kind above 2 takes the teachers' title, so the three-entry table is not read past its end.
  setTitle(" " + Q(*titres[genre > 2 ? 0 : genre]) + " ");
  remplissage_ = true;
  // Replaced while the flag is up, so the signals of the rebuilding do not reach the new callback.
  ecrire_ = std::move(ecrire);
  arbre_->Vider();
  choix_ = std::make_unique<TImpChoixRendu>(arbre_);
  choix_->AjouterRubriquesTitre(genre);
  choix_->RemplirArbreTitre();
  choix_->AfficherTitre(ensemble);
  arbre_->ToutDeployer();
  remplissage_ = false;
}

void AjouterRubriquesDesRessources(TImpChoixRendu& choix, uint16_t masque, uint8_t genreImpression,
                                   bool regroupements) {
  choix.AjouterRubriques(masque);
  // On a teacher's print this branch captions the teachers as the other ones, while the tests
  // below leave diplomas and rooms with their default captions. The calls are made in the order in
  // which the groups are to be listed.
  if (genreImpression == kGenreImpProfesseur) choix.AjouterEnseignantsLibelle(Autres(SupConstEnseignants));
  else choix.AjouterEnseignants();
  if (regroupements) choix.AjouterRegroupements();
  if (genreImpression == kGenreImpClasse) choix.AjouterDiplomesLibelle(Autres(SupConstDiplomes1));
  else choix.AjouterDiplomes();
  if (genreImpression == kGenreImpSalle) choix.AjouterSallesLibelle(Autres(SupConstSalles));
  else choix.AjouterSalles();
  if (Sites().GestionSitesActive()) choix.AjouterSites();
}

}  // namespace vt
