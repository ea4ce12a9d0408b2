#include "screens/planning/plannings/PlanningRessource.h"

#include "foundation/services/Patience.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/plannings/TextesPlannings.h"
#include "screens/planning/plannings/rules/ReglesPlannings.h"
#include "ui/lists/labels/LibellesRessources.h"

namespace vt {

VT_INSTANCE_PLANNING(TFicheAffichagePlanningRessource)

TFicheAffichagePlanningRessource::TFicheAffichagePlanningRessource(QWidget* parent, int32_t genreListe)
    : TCadrePlanning(parent, egPlanningRessource) {
  instance = this;
  DonnerMenuBlocs(GroupesBlocsSansEchanges);
  DonnerMenuGrille(3);
  titre_->SetCaption(QString::fromStdString(EcrAffPlanningTitrePlanningRessource.Texte()));
  titre_->SetHintIcone(QString::fromStdString(PlanningConfigurer.Texte()));
  titre_->SetIdentifiantAide("MFichePlanningParJour");
  MessageSelonListe(genreListe);
}

void TFicheAffichagePlanningRessource::Disposer() {
  TCadrePlanning::Disposer();
  const int32_t n = static_cast<int32_t>(ressources_.size());
  if (n > 0) grille_->SetVisibleRow(LignesVisiblesPlanningGeneral(n, grille_->height()));
  grille_->PreResize();
}

void TFicheAffichagePlanningRessource::Actualiser(int32_t) {
  // The refresh the lists ask for when a course is picked on the grid is
  // dropped: the rows built again would lose the block being pressed.
  if (grille_->SelectionEnCours) return;
  AfficherSelection(RessourcesDeLaListe());
}

void TFicheAffichagePlanningRessource::AfficherSelection(const std::vector<uint32_t>& ressources) {
  // The rows are read again from the base under the planning's wait window.
  Patienter2(EcrAffPlanningMessageAttente.Texte(), [&] { AfficherRessources(ressources); });
  ChargerFicheDeLaListeDesCours(ressources_);
  MontrerFiche();
}

void TFicheAffichagePlanningRessource::Masquer() {
  if (CoursChoisisDansLaListe()) ChargerFicheSurCours(CoursChoisisDansLaListe()(), nullptr);
}

void TFicheAffichagePlanningRessource::AfficherRessources(const std::vector<uint32_t>& ressources) {
  ressources_ = RessourcesDesLiensPlanning(ressources);
  AfficherLignesRessources(ressources_);
  message_->setVisible(ressources_.empty());
  titre_->setVisible(!ressources_.empty());
  titre_->SetCaption(TexteTitre());
  Disposer();
}

QString TFicheAffichagePlanningRessource::TexteTitre() const {
  // One resource by its name, several by the count the list gives them.
  return TitreRessources(ressources_, QString::fromStdString(EcrAffPlanningTitrePlanningRessource.Texte()));
}

}  // namespace vt
