// The course extraction of a room-group deployment: the group's placed
// courses in the processing weeks replace the extraction, and the one kept
// comes back whole when the deployment ends.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/courses/detail/DeploiementGroupe.h"
#include "screens/courses/detail/SallesCandidates.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "tests/ui/grid/week/BaseGrille.h"

namespace vt::essai {
namespace {

// Database fixture for the extraction tests. It fixes the processing weeks at 1 to 30, so a course
// in weeks 40 to 42 falls outside them, and its helpers set a course's extraction flag and read
// the flags back as a set, which lets a test compare whole extractions.
class DeploiementGroupe : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 30));
    ParametresTraitement().Reinitialiser();
  }
  void TearDown() override {
    // The kept extraction outlives the call that made it. Restoring it here, before the base is
    // torn down, stops a test that ended early on an ASSERT from passing it on to the next one.
    RestaurerExtractionSauvegardee();
    ReinitialiserParametresUtilisateur();
    BaseGrille::TearDown();
  }
  // Sets both display flags so that neither can hide the course, and returns the number so the
  // call can wrap CoursPlace.
  uint32_t Visible(uint32_t n, bool extrait) {
    Changer(n, [&](TypeCoursXi& c) {
      c.filtre = c.periode = 1;
      c.extraction = extrait;
    });
    return n;
  }
  // Keeps only the courses whose flag is set; as a set, the result doesn't depend on the order in
  // which they are listed.
  std::set<uint32_t> Extraits(const std::vector<uint32_t>& cours) {
    std::set<uint32_t> r;
    for (uint32_t c : cours)
      if (CoursExtrait(c)) r.insert(c);
    return r;
  }
};

TEST_F(DeploiementGroupe, ExtractionDuGroupeEtRestauration) {
  const uint32_t groupe = Creer(G::Salle, "GRP");
  // Starts outside the extraction, while the next two start inside it, so the deployment must both
  // add and remove courses to pass.
  const uint32_t duGroupe = Visible(CoursPlace(2, 2, E::Pose, Sem(1, 4), {groupe}), false);
  const uint32_t autre = Visible(CoursPlace(10, 2, E::Pose, Sem(1, 4), {salle}), true);
  const uint32_t aPlacer = Visible(CoursPlace(20, 2, E::APoser, Sem(1, 4), {groupe}), true);
  const uint32_t horsTraitement = Visible(CoursPlace(30, 2, E::Pose, Sem(40, 42), {groupe}), false);
  const uint32_t cache = CoursPlace(40, 2, E::Pose, Sem(1, 4), {groupe});  // hidden by the visibility filter
  Changer(cache, [](TypeCoursXi& c) { c.filtre = 0; });
  const std::vector<uint32_t> tous{duGroupe, autre, aPlacer, horsTraitement, cache};
  // Taken before the deployment, as the reference for each later restoration.
  const std::set<uint32_t> avant = Extraits(tous);

  // Each of the other four courses misses one condition: another room, not placed, weeks outside 1
  // to 30, or hidden.
  ASSERT_TRUE(ExtraireCoursDuGroupeDeSalles(groupe));
  EXPECT_TRUE(ExtractionDeploiementSauvegardee());
  EXPECT_EQ(Extraits(tous), (std::set<uint32_t>{duGroupe}))
      << "placed, visible, linked to the group in processing weeks: nothing else";

  RestaurerExtractionSauvegardee();
  EXPECT_FALSE(ExtractionDeploiementSauvegardee());
  EXPECT_EQ(Extraits(tous), avant) << "the extraction from before comes back whole";
  RestaurerExtractionSauvegardee();
  EXPECT_EQ(Extraits(tous), avant) << "nothing kept: nothing changes";

  // Deploys again so that an extraction is being kept when the next command runs.
  ASSERT_TRUE(ExtraireCoursDuGroupeDeSalles(groupe));
  // The kept extraction must come back before the course is added. Adding to the deployed one
  // would give duGroupe and horsTraitement instead of the earlier courses plus horsTraitement.
  ExtraireCoursSelon([&](uint32_t n, const TypeCoursXi&) { return n == horsTraitement; }, ME_Ajouter);
  EXPECT_FALSE(ExtractionDeploiementSauvegardee()) << "an extraction command starts from the planner's extraction";
  std::set<uint32_t> ajoute = avant;
  ajoute.insert(horsTraitement);
  EXPECT_EQ(Extraits(tous), ajoute);
  ExtraireCoursSelon([&](uint32_t n, const TypeCoursXi&) { return n == horsTraitement; }, ME_Enlever);
  EXPECT_EQ(Extraits(tous), avant);

  const uint32_t vide = Creer(G::Salle, "VIDE");
  // Returning false doesn't mean nothing changed: the extraction is emptied and the earlier one
  // kept, so the caller still has to restore it.
  EXPECT_FALSE(ExtraireCoursDuGroupeDeSalles(vide)) << "no course found for the group";
  EXPECT_TRUE(Extraits(tous).empty());
  RestaurerExtractionSauvegardee();
  EXPECT_EQ(Extraits(tous), avant);
}

TEST_F(DeploiementGroupe, CoursPlacesDesSallesChoisies) {
  const uint32_t b = Creer(G::Salle, "B12");
  const uint32_t place = CoursPlace(2, 2, E::Pose, Sem(1, 4), {salle});
  // Room b takes part in week 3 only, while the course itself runs over weeks 1 to 4.
  Relation(place, b, Sem(3, 3));
  CoursPlace(20, 2, E::APoser, Sem(1, 4), {salle});  // not placed
  CoursPlace(30, 2, E::Pose, Sem(40, 42), {salle});  // outside the processing weeks
  const std::vector<TypeCoursSalleChoisie> cours =
      CoursDesSallesChoisies({salle, b}, TypeDomaineHebdomadaire::Plage(1, 30));
  ASSERT_EQ(cours.size(), 2u) << "the placed course once per chosen room";
  EXPECT_EQ(cours[0].semaines, Sem(1, 4));
  EXPECT_EQ(cours[0].place, 2u);
  EXPECT_EQ(cours[0].duree, 2u);
  EXPECT_EQ(cours[1].semaines, Sem(3, 3)) << "the weeks of that room's link";
}

// A room's facts read from the base for the group's screen: kind, site,
// capacity, group, chosen, in the table, and the places its placed courses
// take over the whole year; then weighed against the group's occupation.
TEST_F(DeploiementGroupe, FaitsDUneSalleCandidate) {
  const uint32_t groupe = Salle("GRP", 3, 25, 1);
  const uint32_t membre = Salle("M1", 1, 30, 1);
  ASSERT_NE(Lier(groupe, membre), 0u);
  const uint32_t libre = Salle("L2", 1, 20, 2);
  // Place 2 for a length of 2 covers places 2 and 3, in weeks 3 and 40, which gives the four pairs
  // expected below.
  CoursPlace(2, 2, E::Pose, Sem(3, 3) | Sem(40, 40), {libre});
  TTableauCardinaux tableau;
  // The count comes first, because setting an element past it throws; positions start at 1.
  tableau.FixerNombre(3);
  tableau.FixerElement(1, membre);
  // One row for each week number from 0 to 52, each with 120 places and no room in use.
  const TypeOccupationGroupe occupation(53, std::vector<uint32_t>(120, 0));
  const TypeDomaineHebdomadaire traitement = TypeDomaineHebdomadaire::Plage(1, 30);

  const TypeSalleCandidate m = SalleCandidateDeLaBase(membre, groupe, {membre}, tableau, occupation, 3, traitement);
  EXPECT_TRUE(m.memeSite && m.dansUnGroupe && m.choisie && m.dansLeTableau);
  EXPECT_FALSE(m.groupe);
  EXPECT_EQ(m.capacite, 30u);
  const TypeSalleCandidate l = SalleCandidateDeLaBase(libre, groupe, {membre}, tableau, occupation, 3, traitement);
  EXPECT_FALSE(l.memeSite || l.dansUnGroupe || l.choisie || l.dansLeTableau || l.indisponibiliteGenante);
  EXPECT_EQ(l.placesOccupees, (std::vector<std::pair<int, uint32_t>>{{3, 2}, {3, 3}, {40, 2}, {40, 3}}))
      << "week 40 too, outside the processing weeks";
  // The group passed as its own candidate must be reported as a group.
  EXPECT_TRUE(SalleCandidateDeLaBase(groupe, groupe, {}, tableau, occupation, 3, traitement).groupe);
}

// The deployment's calls on a fake room service and fake list marks: the
// chosen rooms detached, marked, those free of any group unmarked, cleared
// of unavailabilities and joined; a room the service kept in its old group
// stays out.
TEST(DeploiementDuGroupe, AppelsDuServiceEtMarques) {
  struct TCas {
    const char* nom;
    bool obligatoire;
    bool refusDetacher;  // the service keeps room 12 in its old group 90
  };
  for (const TCas& cas : {TCas{"plain", false, false}, TCas{"mandatory link", true, false},
                          TCas{"refused detach", false, true}}) {
    SCOPED_TRACE(cas.nom);
    std::map<uint32_t, uint32_t> groupes{{11, 0}, {12, 90}, {13, 0}};
    std::vector<std::string> journal;
    TypePortsDeploiementGroupe ports;
    // Group 0 means detach. A refusal skips only room 12 and makes the result false; the other
    // rooms still move. The journal notes how many rooms were asked for, not how many moved, so a
    // refused detach still reads x3.
    ports.ModifierGroupe = [&](const std::vector<uint32_t>& salles, uint32_t g) {
      bool ok = true;
      for (uint32_t s : salles) {
        if (g == 0 && s == 12 && cas.refusDetacher) {
          ok = false;
          continue;
        }
        groupes[s] = g;
      }
      journal.push_back("groupe " + std::to_string(g) + " x" + std::to_string(salles.size()));
      return ok;
    };
    ports.SupprimerDisponibilites = [&](const std::vector<uint32_t>& salles) {
      journal.push_back("dispo x" + std::to_string(salles.size()));
      return true;
    };
    // Reads the state left by ModifierGroupe, so after a refused detach room 12 still answers 90.
    ports.GroupeDeLaSalle = [&](uint32_t s) { return groupes[s]; };
    ports.LienObligatoire = [&](uint32_t) { return cas.obligatoire; };
    std::map<uint32_t, bool> marques;
    std::vector<uint32_t> composantes;
    ports.MarquerRessource = [&](uint32_t r, bool m) { marques[r] = m; };
    ports.MarquerComposante = [&](uint32_t, uint32_t s) { composantes.push_back(s); };

    // The 0 and the second 11 are dropped, which leaves three rooms out of five entries. With a
    // refusal the call returns false but still deploys the two rooms that came free.
    const bool reussi = DeployerCoursDuGroupe(50, {0, 11, 12, 13, 11}, ports);
    EXPECT_EQ(reussi, !cas.refusDetacher);
    const std::string joints = cas.refusDetacher ? "x2" : "x3";
    // The order matters as well as the counts: one detach for all the rooms, then the
    // unavailabilities, then the join, the last two only for rooms no longer in a group.
    EXPECT_EQ(journal, (std::vector<std::string>{"groupe 0 x3", "dispo " + joints, "groupe 50 " + joints}));
    EXPECT_EQ(groupes[11], 50u);
    EXPECT_EQ(groupes[12], cas.refusDetacher ? 90u : 50u);
    EXPECT_FALSE(marques[11]) << "a joined room is unmarked";
    EXPECT_EQ(marques[12], cas.refusDetacher) << "a room kept elsewhere keeps its mark";
    // Counting first keeps the lookup from inserting an entry for 50; the group itself is marked
    // only when the link is mandatory.
    EXPECT_EQ(marques.count(50) && marques[50], cas.obligatoire);
    EXPECT_EQ(composantes.size(), cas.obligatoire ? 3u : 0u);
  }
  // The ports are left unset, so the call must drop the zeros and return before using one.
  EXPECT_TRUE(DeployerCoursDuGroupe(50, {0, 0}, {})) << "no room chosen: nothing to do";
}

}  // namespace
}  // namespace vt::essai
