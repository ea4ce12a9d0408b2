#include "printing/screens/grids/InstallationGrilles.h"

#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/screens/grids/FicheImpressionOccupation.h"
#include "printing/screens/grids/FicheImpressionPlanning.h"
#include "printing/screens/grids/FicheImpressionPlanningSemaine.h"

namespace vt {

namespace {
template <class Fiche>
void Enregistrer(const char* classe) {
  EnregistrerFicheImpression(classe, [](QWidget* parent) -> std::unique_ptr<TQLSkinFormImpression> {
    return std::make_unique<Fiche>(parent);
  });
}
}  // namespace

void InstallerImpressionsGrilles() {
  InstallerListesImpression();
  Enregistrer<TFicheImpressionOccupation>("TFicheImpressionOccupation");
  Enregistrer<TFicheImpressionPlanningJour>("TFicheImpressionPlanningJour");
  Enregistrer<TFicheImpressionPlanningSemaine>("TFicheImpressionPlanningSemaine");
  Enregistrer<TFicheImpressionPlanningGeneral>("TFicheImpressionPlanningGeneral");
}

}  // namespace vt
