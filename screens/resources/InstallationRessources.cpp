#include "screens/resources/InstallationRessources.h"

#include <set>

#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/RelationRessources.h"
#include "screens/resources/commands/CivilitesListe.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/sheets/InfosEleve.h"
#include "screens/resources/sheets/InfosProfIdent.h"
#include "screens/resources/sheets/DebutCours.h"
#include "screens/resources/sheets/EquipePedagogique.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "data/commun/TableEntite.h"
#include "database/xi/Xi.h"
#include "screens/courses/extractionressources/ExtractionListes.h"
#include "screens/courses/rules/AccordSelections.h"
#include "screens/resources/lists/ListeClasse.h"
#include "screens/resources/requests/ListeDemandes.h"
#include "screens/resources/lists/ListeMatiere.h"
#include "screens/resources/sheets/ContraintesMatiere.h"
#include "screens/resources/sheets/MatierePerso.h"
#include "screens/resources/sheets/OccupationMatiere.h"
#include "screens/resources/sheets/AffEleves.h"
#include "screens/resources/sheets/PartieElevesEnCommun.h"
#include "screens/resources/lists/ListeEcartsT3CFA.h"
#include "screens/resources/lists/ListeProfesseursCFA.h"
#include "screens/resources/lists/ListeProfesseur.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/GestionEtudiants.h"
#include "screens/selection/rules/DiplomesEtParties.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt {

namespace {

uint8_t GenreListeTriee(TypeListeTriee liste) {
  switch (liste) {
    case TypeListeTriee::Enseignants: return 3;
    case TypeListeTriee::Classes: return 4;
    case TypeListeTriee::Groupes: return 6;
    case TypeListeTriee::Salles: return 7;
  }
  return 0;
}

// The list of that genre when the main window shows it.
IAffichageListe* ListeAffichee(int32_t genre) {
  IAffichageListe* liste = AffichageListeCourant();
  return liste && genre > 0 && liste->GenreListe() == genre ? liste : nullptr;
}

// The row of a resource in the lists of links: its own display link.
uint32_t LienDeLaRessource(uint32_t ressource) {
  if (!XiRelationRessources) return 0;
  TPositionXi position(XiRelationRessources);
  return ExisteRelationEntreRessources(ressource, ressource) ? XiArticleCourant(XiRelationRessources) : 0;
}

void SelectionnerGenre(int32_t genre, const std::vector<uint32_t>& elements, uint32_t courant) {
  TInfosListe& infos = InfosListe(uint8_t(genre));
  infos.Selection = elements;
  infos.SelectionRetenue = elements;
  infos.ElementCourant = courant;
  if (IAffichageListe* liste = ListeAffichee(genre)) liste->SelectionnerElements(elements);
}

// The first resource selected in the current list, then what composes it
// when it is a group.
std::vector<uint32_t> ComposantesDeLaSelection() {
  IAffichageListe* liste = AffichageListeCourant();
  const int32_t genre = liste ? liste->GenreListe() : 0;
  if (genre <= 0) return {};
  const std::vector<uint32_t>& selection = InfosListe(uint8_t(genre)).Selection;
  const uint32_t ressource = selection.empty() ? 0 : ElementDeLaListe(uint8_t(genre), selection.front());
  if (ressource == 0) return {};
  std::vector<uint32_t> composantes{ressource};
  TCardinalDynArray liees;
  ComposantesDuGroupe(ressource, liees);
  composantes.insert(composantes.end(), liees.begin(), liees.end());
  return composantes;
}

std::string LibelleElementDeFamille(uint32_t element, TypeGenreFamilles genre) {
  switch (genre) {
    case GF_Matieres: return LibelleSelonAffichage(CR_Matieres, element, GA_Liste);
    case GF_Eleves: return LibelleSelonAffichage(CR_Etudiants, element, GA_Liste);
    case GF_Cursus: return LibelleSelonAffichage(CR_Cursus, element, GA_Liste);
    case GF_Modules: return LibelleSelonAffichage(CR_Modules, element, GA_Liste);
    case GF_Professeurs:
    case GF_Classes:
    case GF_Salles: return LibelleRessourceSelonAffichage(element, false, GA_Liste);
  }
  return {};
}

}  // namespace

void InstallerEcransRessources() {
  TPortsTriRessources& tri = PortsTriRessources();
  tri.ActualiserListe = [](TypeListeTriee l) {
    if (IAffichageListe* liste = ListeAffichee(GenreListeTriee(l))) liste->Actualiser(true);
  };
  tri.ReselectionnerListe = [](TypeListeTriee l) {
    const int32_t genre = GenreListeTriee(l);
    if (IAffichageListe* liste = ListeAffichee(genre)) liste->SelectionnerElements(InfosListe(uint8_t(genre)).Selection);
  };

  TypePortAccordSelections& accord = PortAccordSelections();
  accord.RessourceCourante = [](int32_t genre) { return InfosListe(uint8_t(genre)).ElementCourant; };
  accord.SelectionnerRessourceCourante = [](int32_t genre, uint32_t ressource) {
    const uint32_t lien = LienDeLaRessource(ressource);
    SelectionnerGenre(genre, lien ? std::vector<uint32_t>{lien} : std::vector<uint32_t>{}, ressource);
  };
  accord.ViderRessourceCourante = [](int32_t genre) { SelectionnerGenre(genre, {}, 0); };

  PortsDiplomesEtParties().ComposantesDeLaSelection = ComposantesDeLaSelection;
  PortsChoixFamille().LibelleElement = LibelleElementDeFamille;

  // The teacher list and its tab.
  InstallerListeProfesseur();
  InstallerListeEcartsT3CFA();
  InstallerListeProfesseursCFA();
  // The diploma list.
  InstallerListeClasse();
  // The subject list and the subjects and modules-cursus tabs; after the
  // teacher list, whose owner command it extends to subjects.
  InstallerListeMatiere();
  InstallerContraintesMatiere();
  InstallerMatierePerso();
  InstallerOccupationMatiere();
  // Parts with students in common: the check when links follow students and
  // when an older base is read.
  InstallerVerificationPartiesElevesEnCommun();
  // The settings' students page switching management by students on or off.
  PortsGestionEtudiants().MettreAJourGestionParEtudiants = ReprendreGestionEleves;
  PortsGestionEtudiants().DemanderAbandonEtudiants = AbandonnerGestionEleves;
  // The students of the selected diplomas, parts or groups.
  InstallerFicheAffEleves();
  // Students: their parts and groups as other screens ask them, and the
  // civility page's deletion and renaming.
  PortsDiplomesEtParties().TDDeLEleveCourant = [] {
    return XiEleve ? RessourcesDeLEleveDuGenre(XiArticleCourant(XiEleve), TypeGenreRessource::TD)
                   : std::vector<uint32_t>{};
  };
  TypePortsGrilleCours grilles = PortsGrilleCours();
  grilles.GroupesEleve = [](uint32_t eleve) {
    std::set<uint32_t> groupes;
    AjouterGroupesDesRessourcesDeLEleve(eleve, groupes);
    return std::vector<uint32_t>(groupes.begin(), groupes.end());
  };
  InstallerPortsGrilleCours(std::move(grilles));
  InstallerCivilitesListe();
  EnregistrerFicheInfosEleve();
  EnregistrerFicheInfosProfIdent();
  EnregistrerFicheDebutCours();
  InstallerEquipePedagogique();
  EnregistrerListeEtudiants();
  // The main menu's extraction commands on the student and request lists.
  PortsExtractionListes().Eleves = [](uint8_t tag) { ExtraireEleves(tag); };
  PortsExtractionListes().Demandes = [](uint8_t tag) { ExtraireDemandesListe(tag); };
  PortsExtractionListes().OublierRessourceEleves = [] { OublierRessourceListeEleves(); };
}

}  // namespace vt
