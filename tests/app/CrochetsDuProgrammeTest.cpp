// Every hook that a lower layer declares is filled at start by the layer that
// implements it, or waits for a layer not built yet and says so in the map of
// the code (docs/ARCHITECTURE.md, "Hooks waiting for a later layer"). The
// program's start and a session opening a base; then every member of every
// hook table is read from the table itself, so that a member added later is
// seen without being listed here.

#include <gtest/gtest.h>

#include <QTest>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "base/archives/ArchivesZip.h"
#include "base/creation/TraitementApresLecture.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "base/verification/VerificationBase.h"
#include "data/apports/MiseAJourApports.h"
#include "data/commun/PortsTables.h"
#include "data/cursus/SupCursus.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/eleves/SupEleve.h"
#include "data/fiche/SyntheseSemaines.h"
#include "data/libelles/SupLibelles.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "data/protection/AccesProtege.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/ressources/VisibiliteCours.h"
#include "data/textes/TextesRessources.h"
#include "data/visibilite/BlocVisibilite.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/domaines/PlacesPossibles.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "domain/occupation/OccupationSalles.h"
#include "domain/placement/Diagnostics.h"
#include "domain/placement/MeilleurePlace.h"
#include "domain/placement/Placement.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/semaines/ModificationDomaines.h"
#include "domain/sites/SingletonSites.h"
#include "domain/textes/TextesCours.h"
#include "foundation/services/CrochetsEcrans.h"
#include "foundation/services/Patience.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "screens/courses/creation/RessourcesCoursFiche.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/planning/affichage/ChampsAffichage.h"
#include "screens/planning/affichage/ChoixAffichageCours.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/rules/CalendrierFiche.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "services/impl/ImplServiceVT_Eleve.h"
#include "services/impl/ImplServiceVT_Groupe.h"
#include "services/impl/ImplServiceVT_ProgrammeContenu.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceDonnee.h"
#include "services/impl/ServiceParametresTemps.h"
#include "services/impl/ServiceRessource.h"
#include "services/impl/ServicesCurriculumReference.h"
#include "services/impl/ServicesParametresBase.h"
#include "tests/app/MembresCrochets.h"
#include "tests/app/SessionEssai.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/IndexElements.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {
namespace {

// Each hook of every table, by "Table.Member", with whether it is filled.
std::map<std::string, bool> CrochetsInstalles() {
  std::map<std::string, bool> crochets;
  auto lister = [&](const char* nom, const auto& table) {
    essai::ParcourirCrochets(table, nom, [&](const std::string& membre, bool rempli) { crochets[membre] = rempli; });
  };
#define VT_TABLE(Type, acces) lister(#Type, static_cast<const Type&>(acces))
  VT_TABLE(TCrochetsPatience, CrochetsPatience());
  VT_TABLE(TPortsVerification, PortsVerification());
  VT_TABLE(TPortFicheVerification, PortFicheVerification());
  VT_TABLE(TPortsGestionnaireFichier, PortsGestionnaireFichier());
  VT_TABLE(TPortsConfiguration, PortsConfiguration());
  VT_TABLE(TPortsFluxParametresUtilisateur, PortsFluxParametresUtilisateur());
  VT_TABLE(TPortsParametresUtilisateur, PortsParametresUtilisateur());
  VT_TABLE(TPortsAssistance, PortsAssistanceInstalles());
  VT_TABLE(TPortsArchivage, PortsArchivage());
  VT_TABLE(TPortsTraitementApresLecture, PortsTraitementApresLecture());
  VT_TABLE(TypeFournisseursBase, FournisseursBase());
  VT_TABLE(TPortsServiceRessource, PortsServiceRessource());
  VT_TABLE(TPortsServiceProgrammeContenu, PortsServiceProgrammeContenu());
  VT_TABLE(TypePortServiceDonnee, PortServiceDonnee());
  VT_TABLE(TPortsServiceCours, PortsServiceCours());
  VT_TABLE(TPortsServicesCurriculumReference, PortsServicesCurriculumReference());
  VT_TABLE(TPortsServiceEleve, PortsServiceEleve());
  VT_TABLE(TPortsParametresTemps, PortsParametresTemps());
  VT_TABLE(TPortsServicesParametresBase, PortsServicesParametresBase());
  VT_TABLE(TPortsServiceGroupe, PortsServiceGroupe());
  VT_TABLE(TypePortDisponibilites, PortDisponibilites());
  VT_TABLE(TypePortsCursus, PortsCursus());
  VT_TABLE(TypePortsTables, PortsTables());
  VT_TABLE(TypePortVisibiliteEleve, PortVisibiliteEleve());
  VT_TABLE(TypePortAccesRessources, PortAccesRessources());
  VT_TABLE(TypePortCoursVisibilite, PortCoursVisibilite());
  VT_TABLE(TypePortRessources, PortRessources());
  VT_TABLE(TypePortRelations, PortRelations());
  VT_TABLE(TypePortTextesRessources, PortTextesRessources());
  VT_TABLE(TypePortAccesProtege, PortAccesProtege());
  VT_TABLE(TypePortDuplicationContenus, PortDuplicationContenus());
  VT_TABLE(TypePortAffichageProgrammes, PortAffichageProgrammes());
  VT_TABLE(TypePortMiseAJourApports, PortMiseAJourApports());
  VT_TABLE(TypePortSyntheseSemaines, PortSyntheseSemaines());
  VT_TABLE(TypePortListeCourante, PortListeCourante());
  VT_TABLE(TypePortLibelles, PortLibelles());
  VT_TABLE(TypePortRelationsCours, PortRelationsCours());
  VT_TABLE(TypePortCoursSites, PortCoursSites());
  VT_TABLE(TypePortRelationsSalles, PortRelationsSalles());
  VT_TABLE(TypePortOccupation, PortOccupation());
  VT_TABLE(TypePortAccesCours, PortAccesCours());
  VT_TABLE(TypePortModificationDomaines, PortModificationDomaines());
  VT_TABLE(TypePortImpactModification, PortImpactModification());
  VT_TABLE(TypePortRelationsIncoherentes, PortRelationsCoursIncoherentes());
  VT_TABLE(TypePortEvaluateur, PortEvaluateur());
  VT_TABLE(TypePortPlacement, PortPlacement());
  VT_TABLE(TypePortDiagnostics, PortDiagnostics());
  VT_TABLE(TypePortTextesCours, PortTextesCours());
  VT_TABLE(TypePortEvaluationPlaces, PortEvaluationPlaces());
  VT_TABLE(TypeCrochetsCours, CrochetsCours());
  VT_TABLE(TypeEcransFicheCours, EcransFicheCours());
  // The ports of the lists, the week grid and the screens, which the screens
  // above them fill.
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
  VT_TABLE(TPortsChoixFamille, PortsChoixFamille());
  VT_TABLE(TypePortAffichagesCours, PortAffichagesCours());
  VT_TABLE(TypePortSelecteurCalendrier, PortSelecteurCalendrier());
  VT_TABLE(TypePortSaisieDomaines, PortSaisieDomaines());
  VT_TABLE(TypePortPanneauDisponibilites, PortPanneauDisponibilites());
  VT_TABLE(TypePortProtection, PortProtection());
  VT_TABLE(TypePortTypologies, PortTypologies());
  VT_TABLE(TChoixMatiere, PortChoixMatiere());
  VT_TABLE(TChoixRessources, PortChoixRessources());
  VT_TABLE(TRemplacementRessources, RemplacementRessources());
  VT_TABLE(TypePortsCreation, PortsCreation());
  VT_TABLE(TypeSuitesCreation, SuitesCreation());
  VT_TABLE(TPortActionsCours, PortActionsCours());
  VT_TABLE(TPortZoom, PortZoom());
  VT_TABLE(TypePortAffichageOccupation, PortAffichageOccupation());
  VT_TABLE(TypeServicesCalendrier, ServicesCalendrier());
  VT_TABLE(TPortsCellulesCours, PortsCellulesCours());
  VT_TABLE(TModificationsColonnesCours, ModificationsColonnesCours());
  VT_TABLE(TPortsCommandesCours, PortsCommandesCours());
  VT_TABLE(TPortsExtractionCours, PortsExtractionCours());
  VT_TABLE(TPortsDialogueExtraction, PortsDialogueExtraction());
  VT_TABLE(TPortsChampsAffichage, PortsChampsAffichage());
  VT_TABLE(TPortsChoixAffichage, PortsChoixAffichage());
  // Single hooks, named as a table of one member.
  lister("Fabriques.ChoixRessourcesPlanningGeneral", TFicheAffichagePlanningGeneral::ChoisirRessources());
  lister("Fabriques.OngletCoursPlanning", FabriqueOngletCoursPlanning());
  lister("Fabriques.OngletGrillePlanning", FabriqueOngletGrillePlanning());
  lister("Fabriques.PortTauxOccupation", FabriquePortTauxOccupation());
  lister("Fabriques.TexteOccupationSalle", PortTexteOccupationSalle());
#undef VT_TABLE
  // The screen hooks of the computations below the screens, read through
  // their installers (each answers the handler it replaces).
  auto installe = [&](const char* nom, TCrochetEcran (*installer)(TCrochetEcran)) {
    const TCrochetEcran f = installer({});
    installer(f);
    crochets[nom] = bool(f);
  };
  installe("CrochetsEcrans.ViderSelectionListeCours", InstallerViderSelectionListeCours);
  installe("CrochetsEcrans.CalculTauxOccupationRessources", InstallerCalculTauxOccupationRessources);
  installe("CrochetsEcrans.ActualisationAffichageCourant", InstallerActualisationAffichageCourant);
  return crochets;
}

// The members the map lists as waiting: the first cell of each row of its
// section, "`Table.Member`".
std::set<std::string> CrochetsEnAttente() {
  std::ifstream f(std::string(VT_DOSSIER_SOURCES) + "/docs/ARCHITECTURE.md");
  std::set<std::string> membres;
  std::string ligne;
  bool dansSection = false;
  const std::regex rangee(R"(^\|\s*`([A-Za-z_]\w*\.[\w.\[\]]+)`\s*\|)");
  while (std::getline(f, ligne)) {
    if (ligne.rfind("## ", 0) == 0) dansSection = ligne == "## Hooks waiting for a later layer";
    std::smatch m;
    if (dansSection && std::regex_search(ligne, m, rangee)) membres.insert(m[1]);
  }
  return membres;
}

// The program as it runs: its start, then a session (the application's wait
// screens, the file manager's ports over the main window, the supervisor
// logged in) with a base made as the file manager makes it, opened.
class CrochetsDuProgramme : public essai::SessionSurDisque {};

TEST_F(CrochetsDuProgramme, ChaqueCrochetEstRempliOuAttendUneCoucheUlterieure) {
  essai::Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  ASSERT_EQ(LancerSession(programme.application, Chemin("Base.vlt"), Crochets([](TPasswordDlgSkinee& d) {
                            QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                            QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                          })),
            -1);
  ASSERT_TRUE(PortsGestionnaireFichier().BaseChargee && PortsGestionnaireFichier().BaseChargee());
  EXPECT_TRUE(messages.empty()) << messages.front();
  const std::map<std::string, bool> crochets = CrochetsInstalles();
  const std::set<std::string> enAttente = CrochetsEnAttente();
  ASSERT_FALSE(enAttente.empty()) << "the map's list of waiting hooks was not found";
  for (const auto& [membre, rempli] : crochets) {
    if (!rempli)
      EXPECT_TRUE(enAttente.count(membre))
          << membre << " is empty after the start: fill it in its layer's registration, or list it in "
          << "docs/ARCHITECTURE.md under \"Hooks waiting for a later layer\"";
    else
      EXPECT_FALSE(enAttente.count(membre)) << membre << " is filled at start: take it off the waiting list";
  }
  for (const std::string& membre : enAttente)
    EXPECT_TRUE(crochets.count(membre)) << membre << " is listed as waiting but no hook table has it";
  programme.application.EcranPrincipal()->close();
}

}  // namespace
}  // namespace vt
