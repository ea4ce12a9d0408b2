// What the course screens answer once the program's start has installed
// them: the rights of a protected course being created, the tests of the
// course extraction and its criteria sheet, and the occupation figure of
// the room choice list.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/fiche/Rubriques.h"
#include "data/protection/SupProtectionCours.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/ContexteEdition.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/occupation/OccupationDeLaBase.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "tests/app/DroitsCours.h"
#include "tests/app/ProgrammeCoursEssai.h"
#include "ui/grid/zoom/Bloc.h"
#include "ui/grid/zoom/GrilleZoom.h"

namespace vt {
namespace {

using TD = TypeDomaineHebdomadaire;

class CrochetsEcransCours : public essai::ProgrammeAvecCours {
 protected:
  static std::set<std::string> Droits(uint32_t cours) { return essai::DroitsDuCours(cours); }
  bool Protege(uint32_t cours) { return Lu(cours).protection == uint8_t(TypeProtectionAcces::AccesProtege); }
  static TypeReferenceUtilisateur Reference(const std::string& login) {
    TypeReferenceUtilisateur u;
    u.DepuisChaine(login);
    return u;
  }
};

// A protected copy takes the rights of its creator's group and of each user
// of that group, its creator among them, or the list the access dialog
// prepared when the planner chose a personalised access.
TEST_F(CrochetsEcransCours, UnCoursCreeProtegeRecoitLesDroitsDuGroupeOuDeLaListePreparee) {
  ConnecterEnModification("DUPONT");
  ConnecterEnModification("MARTIN");
  const uint32_t a = Professeur("A");
  const uint32_t parGroupe = CoursAPoser({a}, TD::Plage(1, 10), 2);
  const uint32_t personnalise = CoursAPoser({a}, TD::Plage(1, 10), 2);
  ASSERT_TRUE(SuitesCreation().Acces);
  ASSERT_TRUE(PortProtection().RemettreCreation && PortProtection().ListeCreation);

  EXPECT_TRUE(SuitesCreation().Acces(parGroupe, false));
  EXPECT_TRUE(Protege(parGroupe));
  EXPECT_EQ(Droits(parGroupe), (std::set<std::string>{"G:" + NomGroupeModification(), "U:DUPONT", "U:MARTIN"}));

  // The dialog's validation hands over DUPONT alone.
  std::vector<TypeEntreeAcces> liste = PortProtection().Entrees();
  for (TypeEntreeAcces& x : liste) x.etat = !x.groupe && x.nom == "DUPONT" ? AccesCoche : AccesDecoche;
  PortProtection().RemettreCreation("MARTIN", liste);
  EXPECT_EQ(PortProtection().ListeCreation().size(), liste.size());
  EXPECT_TRUE(SuitesCreation().Acces(personnalise, true));
  EXPECT_TRUE(Protege(personnalise));
  EXPECT_EQ(Droits(personnalise), (std::set<std::string>{"U:DUPONT"}));
  PortProtection().RemettreCreation({}, {});
}

// The extraction's tests come from the protections, the course's links and
// the criteria sheet the course-sheet editing fills while the dialog works.
TEST_F(CrochetsEcransCours, LExtractionLitProtectionsSeancesSansRessourceEtFicheDeCriteres) {
  const uint32_t a = Professeur("A"), b = Professeur("B");
  const uint32_t libre = CoursAPoser({a}, TD::Plage(1, 10), 2);
  const uint32_t ferme = CoursAPoser({a}, TD::Plage(1, 10), 2);
  // A course of weeks 1 to 10 whose teacher comes only in weeks 1 to 5.
  uint32_t partiel = 0;
  {
    const TD semaines = TD::Plage(1, 10);
    TCardinalDynArray liste{a};
    std::vector<TD> domaines{TD::Plage(1, 5)};
    ASSERT_FALSE(ServiceCoursDeListe(Proxies())->Creer(Matiere(), 2, liste, domaines, true, semaines, semaines,
                                                      NombreSemainesDomaine(semaines), false, false, partiel));
  }
  ASSERT_TRUE(PortProtection().EcrireProtection(ferme, false, true, "SPR"));
  ConnecterEnModification("MARTIN");

  const TPortsExtractionCours& p = PortsExtractionCours();
  TypeCriteresExtractionCours k;
  k.avecAccessibleA = true;
  k.accessibleA = Reference("MARTIN");
  EXPECT_TRUE(CoursCorrespondAuxCriteres(libre, k));
  EXPECT_FALSE(CoursCorrespondAuxCriteres(ferme, k));

  ASSERT_TRUE(p.SeanceSansRessource);
  EXPECT_FALSE(p.SeanceSansRessource(libre));
  EXPECT_TRUE(p.SeanceSansRessource(partiel));
  ASSERT_TRUE(p.PlanningOuvert);
  EXPECT_FALSE(p.PlanningOuvert());
  // Without site management the dialog lists no site.
  EXPECT_TRUE(PortsDialogueExtraction().Sites().empty());
  EXPECT_GT(PortsDialogueExtraction().PlacesParJour(), 0u);

  const TPortsDialogueExtraction& d = PortsDialogueExtraction();
  {
    TGardeModeFicheExtraction garde;
    EXPECT_EQ(ModeFiche(), TypeModeFiche::Extraction);
    ASSERT_NE(&FicheDuMode(), &FicheCours());
    TListeRubriques& rubriques = *FicheDuMode().Rubriques;
    rubriques.Ajouter(std::make_unique<TRubrique>(Matiere(), CategorieMatiere), TD::Plage(1, 52), false);
    rubriques.Ajouter(std::make_unique<TRubrique>(b, GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur))),
                      TD::Plage(1, 52), false);
    EXPECT_EQ(d.MatieresChoisies(), (std::set<uint32_t>{Matiere()}));
    EXPECT_EQ(d.RessourcesChoisies(), (std::set<uint32_t>{b}));
  }
  EXPECT_EQ(ModeFiche(), TypeModeFiche::Cours);
}

// The room choice list writes each room's occupation as its occupation
// values do, and follows a course that changes.
TEST_F(CrochetsEcransCours, LaListeDesSallesDonneLOccupationDeChaqueSalle) {
  const uint32_t a = Professeur("A"), occupee = Salle("S1", 30), vide = Salle("S2", 30);
  const uint32_t cours = CoursPlace({a, occupee}, TD::Plage(1, 10), 2, 4);
  ASSERT_TRUE(PortTexteOccupationSalle());
  const std::string texte = PortTexteOccupationSalle()(occupee);
  EXPECT_FALSE(texte.empty());
  EXPECT_NE(texte, PortTexteOccupationSalle()(vide));
  EXPECT_EQ(PortTexteOccupationSalle()(a), "") << "a teacher is no room";

  // Taken off the grid while unplaced courses do not count: the room is as empty as the other.
  const bool nonPlaces = ParametresUtilisateur().OccupationCoursNonPlaces();
  ParametresUtilisateur().DefinirOccupationCoursNonPlaces(false);
  TypeCoursXi c = Lu(cours);
  c.etat = uint8_t(TypeEtatCours::APoser);
  c.place = NombrePlaces();
  EXPECT_FALSE(base_->TableParNom("COURS")->ModifierArticle(cours, &c));
  EXPECT_EQ(PortTexteOccupationSalle()(occupee), PortTexteOccupationSalle()(vide));
  ParametresUtilisateur().DefinirOccupationCoursNonPlaces(nonPlaces);
}

// The refresh after a change asks whether the last selection was the
// grid's: the program answers with the flag the grids set on a press.
TEST_F(CrochetsEcransCours, SelectionDepuisGrilleSuitLesGrilles) {
  const auto& port = PortAffichagesCours().SelectionDepuisGrille;
  ASSERT_TRUE(port);
  for (bool surGrille : {true, false}) {
    SelectionSurGrille() = surGrille;
    EXPECT_EQ(port(), surGrille);
  }
}

}  // namespace
}  // namespace vt
