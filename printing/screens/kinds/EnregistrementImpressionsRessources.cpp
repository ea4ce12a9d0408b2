/*
 * Registers the print screens for resources (teachers, students, groups, rooms, diplomas and their
 * services) in one call. Each line ties a screen class to a text name through
 * EnregistrerFicheImpression, so a screen can be asked for by name.
 */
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

// Each text repeats the spelling of its class, including the lower-case "imp" in the four service
// screens. The compiler checks the class but not the text, so a typing error there would show only
// when the name is looked up. Adding a screen takes both its header above and a line here. The
// programme print is not in this list: it has its own function, EnregistrerImpressionProgramme,
// which must be called separately.
void EnregistrerImpressionsRessources() {
  EnregistrerFicheImpression<TFicheImpEnseignantListe>("TFicheImpEnseignantListe");
  EnregistrerFicheImpression<TFicheImpEnseignantFicheIdent>("TFicheImpEnseignantFicheIdent");
  EnregistrerFicheImpression<TFicheImpEleveListe>("TFicheImpEleveListe");
  EnregistrerFicheImpression<TFicheImpEleveFicheIdent>("TFicheImpEleveFicheIdent");
  EnregistrerFicheImpression<TFicheImpGroupeListe>("TFicheImpGroupeListe");
  EnregistrerFicheImpression<TFicheImpGroupeParties>("TFicheImpGroupeParties");
  EnregistrerFicheImpression<TFicheImpGroupeEleve>("TFicheImpGroupeEleve");
  EnregistrerFicheImpression<TFicheImpSalleListe>("TFicheImpSalleListe");
  EnregistrerFicheImpression<TFicheImpDiplomeListe>("TFicheImpDiplomeListe");
  // The four service screens are separate classes with separate names, although they show the same
  // kind of table; each one needs its own line to be reachable by name.
  EnregistrerFicheImpression<TFicheimpServiceSalle>("TFicheimpServiceSalle");
  EnregistrerFicheImpression<TFicheimpServiceDiplome>("TFicheimpServiceDiplome");
  EnregistrerFicheImpression<TFicheimpServiceEnseignant>("TFicheimpServiceEnseignant");
  EnregistrerFicheImpression<TFicheimpServiceMatiere>("TFicheimpServiceMatiere");
  EnregistrerFicheImpression<TFicheImpEquipePedagogique>("TFicheImpEquipePedagogique");
  EnregistrerFicheImpression<TFicheImpDiplomeEleve>("TFicheImpDiplomeEleve");
  EnregistrerFicheImpression<TFicheImpEnseignantBaseAnnuStat>("TFicheImpEnseignantBaseAnnuStat");
  EnregistrerFicheImpression<TFicheImpEnseignantRecapitulatifAnnuel>("TFicheImpEnseignantRecapitulatifAnnuel");
  EnregistrerFicheImpression<TFicheImpEnseignantRealiseParSemaine>("TFicheImpEnseignantRealiseParSemaine");
}

}  // namespace vt
