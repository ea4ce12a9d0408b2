/*
 * Connects the room and group screens to the rest of the program at start. It installs the two
 * lists, registers frame factories under the names by which they are created, and fills the
 * timetable grid's and course sheet's ports with the routines that replace a resource and show or
 * hide the legend.
 */
#include "screens/resources/InstallationSallesGroupes.h"

#include <memory>

#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/resources/commands/RemplacementRessource.h"
#include "screens/resources/lists/ListeGroupe.h"
#include "screens/resources/lists/ListeSalle.h"
#include "screens/resources/sheets/AffichageComposantes.h"
#include "screens/resources/sheets/FicheGeneration.h"
#include "screens/resources/sheets/FicheLegende.h"
#include "screens/resources/sheets/GroupeDeSalles.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/grid/ports/PortsGrilleCours.h"

namespace vt {

void InstallerEcransSallesEtGroupes() {
  // The room list of the rooms tab.
  InstallerListeSalle();
  // The group list of the groups tab and its components display.
  InstallerListeGroupe();
  EnregistrerCadre("TFicheAffichageComposantes", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageComposantes(parent);
  });
  // The room-group sheet of the rooms tab ("GROUPESALLE").
  EnregistrerCadre("TFicheGeneration", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheGeneration(parent);
  });

  // The ports are copied, changed in one entry and installed again, so the entries other
  // installers have already set are kept. Starting from an empty structure would lose them.
  TypePortsGrilleCours grille = PortsGrilleCours();
  grille.CreerRemplacement = [](uint32_t cours, const std::vector<uint32_t>& ressources,
                                TKvdJourneeRessource* ligne) -> std::unique_ptr<IRemplacementRessource> {
    return std::make_unique<TRemplacementRessource>(cours, ressources, ligne);
  };
  InstallerPortsGrilleCours(std::move(grille));

  // Unlike the grid ports, these are changed in place through the reference, so no installing call
  // follows.
  TypePortLegendeFicheCours& legende = PortLegendeFicheCours();
  legende.Afficher = AfficherLegendeFicheCours;
  legende.Masquer = MasquerLegendeFicheCours;
}

}  // namespace vt
