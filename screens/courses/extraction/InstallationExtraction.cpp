#include "screens/courses/extraction/InstallationExtraction.h"

#include "base/parametres/ParametresLibelleHeure.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/rules/ActualisationCours.h"

namespace vt {

void InstallerExtractionCours() {
  InstallerMarquesExtractionCours();
  TPortsExtractionCours& p = PortsExtractionCours();
  p.Confirmer = [](const std::string& texte) {
    return AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, 1 | 2, GB_Confirmation) ==
           BD_ReponseOui;
  };
  p.Informer = [](const std::string& texte) {
    AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  p.ActualiserAffichages = [](const TCardinalDynArray& cours) { ActualiserAffichagesCours(cours, true); };
  p.ActualiserListeCours = [] { SignalerModificationBase(); };
  PortsDialogueExtraction().LibelleHeure = [](uint32_t demiPlaces) { return LibelleHeure(demiPlaces); };
}

}  // namespace vt
