#include "printing/DefinitionImpression.h"
#include "printing/screens/kinds/EcrImpDiplomeEleve.h"
#include "printing/screens/kinds/EcrImpDiplomeListe.h"
#include "printing/screens/kinds/EcrImpEleveFicheIdent.h"
#include "printing/screens/kinds/EcrImpEleveListe.h"
#include "printing/screens/kinds/EcrImpEnseignantFicheIdent.h"
#include "printing/screens/kinds/EcrImpEnseignantListe.h"
#include "printing/screens/kinds/EcrImpEnseignantBaseAnnuStat.h"
#include "printing/screens/kinds/EcrImpEnseignantRealiseParSemaine.h"
#include "printing/screens/kinds/EcrImpEnseignantRecapitulatifAnnuel.h"
#include "printing/screens/kinds/EcrImpEquipePedagogique.h"
#include "printing/screens/kinds/EcrImpGroupeEleve.h"
#include "printing/screens/kinds/EcrImpGroupeListe.h"
#include "printing/screens/kinds/EcrImpGroupeParties.h"
#include "printing/screens/kinds/EcrImpSalleListe.h"
#include "printing/screens/kinds/EcrImpServiceDiplome.h"
#include "printing/screens/kinds/EcrImpServiceEnseignant.h"
#include "printing/screens/kinds/EcrImpServiceMatiere.h"
#include "printing/screens/kinds/EcrImpServiceSalle.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"

namespace vt {

namespace {
template <class T>
void EnregistrerFicheRessources(const char* classe) {
  EnregistrerFicheImpression(classe, [](QWidget* parent) -> std::unique_ptr<TQLSkinFormImpression> {
    return std::make_unique<T>(parent);
  });
}
}  // namespace

void EnregistrerImpressionsRessources() {
  EnregistrerFicheRessources<TFicheImpEnseignantListe>("TFicheImpEnseignantListe");
  EnregistrerFicheRessources<TFicheImpEnseignantFicheIdent>("TFicheImpEnseignantFicheIdent");
  EnregistrerFicheRessources<TFicheImpEleveListe>("TFicheImpEleveListe");
  EnregistrerFicheRessources<TFicheImpEleveFicheIdent>("TFicheImpEleveFicheIdent");
  EnregistrerFicheRessources<TFicheImpGroupeListe>("TFicheImpGroupeListe");
  EnregistrerFicheRessources<TFicheImpGroupeParties>("TFicheImpGroupeParties");
  EnregistrerFicheRessources<TFicheImpGroupeEleve>("TFicheImpGroupeEleve");
  EnregistrerFicheRessources<TFicheImpSalleListe>("TFicheImpSalleListe");
  EnregistrerFicheRessources<TFicheImpDiplomeListe>("TFicheImpDiplomeListe");
  EnregistrerFicheRessources<TFicheimpServiceSalle>("TFicheimpServiceSalle");
  EnregistrerFicheRessources<TFicheimpServiceDiplome>("TFicheimpServiceDiplome");
  EnregistrerFicheRessources<TFicheimpServiceEnseignant>("TFicheimpServiceEnseignant");
  EnregistrerFicheRessources<TFicheimpServiceMatiere>("TFicheimpServiceMatiere");
  EnregistrerFicheRessources<TFicheImpEquipePedagogique>("TFicheImpEquipePedagogique");
  EnregistrerFicheRessources<TFicheImpDiplomeEleve>("TFicheImpDiplomeEleve");
  EnregistrerFicheRessources<TFicheImpEnseignantBaseAnnuStat>("TFicheImpEnseignantBaseAnnuStat");
  EnregistrerFicheRessources<TFicheImpEnseignantRecapitulatifAnnuel>("TFicheImpEnseignantRecapitulatifAnnuel");
  EnregistrerFicheRessources<TFicheImpEnseignantRealiseParSemaine>("TFicheImpEnseignantRealiseParSemaine");
}

}  // namespace vt
