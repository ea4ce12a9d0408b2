/*
 * Records which hooks of the printing, list, week grid, selection and web page ports are filled,
 * as one named entry with a yes or no in the caller's map. Port tables are fetched from their
 * accessors and passed to ListerCrochets under the name of their type. Three screen hooks are read
 * another way, by swapping each out through its installer and putting it back. What is recorded is
 * the state at the moment of the call, so the program's start must have installed the hooks first.
 */
#include "publishing/site/PagesWeb.h"
#include "tests/app/TablesCrochets.h"

#include "foundation/services/CrochetsEcrans.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "printing/dialogs/PresentationGrille.h"
#include "printing/product/ImprimableEtiquette.h"
#include "printing/product/PortsImpression.h"
#include "printing/screens/definitions/DefinitionImpressionGraphique.h"
#include "printing/screens/kinds/EcrImpServiceSalle.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "printing/product/rules/ContenuGrilleVT.h"
#include "printing/product/rules/EmailImpression.h"
#include "printing/product/rules/RessourcesGrilles.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "screens/resources/lists/ListeGroupe.h"
#include "screens/resources/lists/ListeProfesseur.h"
#include "screens/resources/sheets/FicheFamille.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/ChoixProprietaire.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/GestionEtudiants.h"
#include "screens/selection/ListeSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/SelectionAvecCoche.h"
#include "screens/selection/rules/DiplomesEtParties.h"
#include "screens/selection/rules/LignesDeLaFiche.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/IndexElements.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt::essai {

// Entries are added to whatever the map already holds, since nothing is cleared here; several
// readers can therefore fill one map, provided their names differ.
void LireCrochetsDesListes(TCrochetsLus& crochets) {
  // The generic parameter lets one lambda serve tables of unrelated types, and taking them by
  // const reference means they are read without being changed.
  auto lister = [&](const char* nom, const auto& table) { ListerCrochets(crochets, nom, table); };
// The type's name, as spelled in the call, becomes the table part of the entry: the first call
// gives "TPortsImpression". Renaming a type thus renames its entries, and a waiting list that
// cites the old name no longer matches. The cast makes the compiler reject an accessor whose
// result cannot be read as that type.
#define VT_TABLE(Type, acces) lister(#Type, static_cast<const Type&>(acces))
  // The ports of the lists, the week grid and the selection dialogs, which
  // the screens above them fill.
  VT_TABLE(TPortsImpression, PortsImpression());
  // A new table needs a line of its own. If no reader lists it, its empty members go unnoticed,
  // and a waiting entry that names one of them is reported as belonging to no table.
  VT_TABLE(TPortServicesImprimes, PortServicesImprimes());
  VT_TABLE(TPortsDefinitionImpression, PortsDefinitionImpression());
  VT_TABLE(TPortsLibellesRendu, PortsLibellesRendu());
  VT_TABLE(TPortApercuEtiquettes, PortApercuEtiquettes());
  VT_TABLE(TPortCourriersImpression, PortCourriersImpression());
  VT_TABLE(TPortsPresentationGrille, PortsPresentationGrille());
  VT_TABLE(TPortSuiviCFAImpression, PortSuiviCFAImpression());
  VT_TABLE(TPortsCatalogueColonnes, PortsCatalogueColonnes());
  VT_TABLE(TPortsColonnesProduit, PortsColonnesProduit());
  VT_TABLE(TPortsEditeurColonnes, PortsEditeurColonnes());
  VT_TABLE(TPortsIndexElements, PortsIndexElements());
  VT_TABLE(TPortsTriCours, PortsTriCours());
  VT_TABLE(TPortsTriEleves, PortsTriEleves());
  VT_TABLE(TPortsTriRessources, PortsTriRessources());
  VT_TABLE(TPortSuppressionListes, PortSuppressionListes());
  VT_TABLE(TypePortsGrilleCours, PortsGrilleCours());
  VT_TABLE(TPortsDialogues, PortsDialogues());
  VT_TABLE(TPortsSelection, PortsSelection());
  VT_TABLE(TPortsSelecteurs, PortsSelecteurs());
  VT_TABLE(TPortsSelectionEleves, PortsSelectionEleves());
  VT_TABLE(TPortsGestionEtudiants, PortsGestionEtudiants());
  VT_TABLE(TPortsChoixFamille, PortsChoixFamille());
  VT_TABLE(TPortsFicheSelection, PortsFicheSelection());
  VT_TABLE(TPortsDiplomesEtParties, PortsDiplomesEtParties());
  VT_TABLE(TPortsListeProprietaire, PortsListeProprietaire());
  VT_TABLE(TPortsSelectionAvecCoche, PortsSelectionAvecCoche());
  VT_TABLE(TPortsCommandesRessources, PortsCommandesRessources());
  VT_TABLE(TPortsSuiviCFAProfesseurs, PortsSuiviCFAProfesseurs());
  VT_TABLE(TPortsFicheFamille, PortsFicheFamille());
  VT_TABLE(TPortAffichageCourant, PortAffichageCourant());
  VT_TABLE(TypePortsListeGroupes, PortsListeGroupes());
  VT_TABLE(TPortPublipostage, PortPublipostage());
  VT_TABLE(TPortsPagesWeb, PortsPagesWeb());
  VT_TABLE(TPortsListesCursus, PortsListesCursus());
#undef VT_TABLE
  // The screen hooks of the computations below the screens, read through
  // their installers (each answers the handler it replaces).
  auto installe = [&](const char* nom, TCrochetEcran (*installer)(TCrochetEcran)) {
    // Installing an empty handler is the only way used here to learn the current one, as the
    // installer returns what it replaces. Until the next line the hook is really empty.
    const TCrochetEcran f = installer({});
    // Puts the handler back, so that reading leaves the program as it was; without this, the hook
    // would stay empty for whatever runs next. An empty handler is put back just the same.
    installer(f);
    crochets[nom] = bool(f);
  };
  // These names are typed by hand in the "Table.Member" form, because there is no table type to
  // take them from; they must stay in step with the installer beside them.
  installe("CrochetsEcrans.ViderSelectionListeCours", InstallerViderSelectionListeCours);
  installe("CrochetsEcrans.CalculTauxOccupationRessources", InstallerCalculTauxOccupationRessources);
  installe("CrochetsEcrans.ActualisationAffichageCourant", InstallerActualisationAffichageCourant);
}

}  // namespace vt::essai
