// The generation that gives a room group's courses concrete rooms, with the
// scoring that chooses them.

#include "services/impl/ImplServiceVT_Salle.h"

#include <gtest/gtest.h>

#include <map>

#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "domain/occupation/Occupation.h"
#include "domain/sites/SingletonSites.h"
#include "services/impl/ImplServiceVT_Site.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/cours/BaseServiceCours.h"
#include "tests/services/impl/salles/BaseSalles.h"

namespace vt::essai {
namespace {

// ---- Choice of a room -------------------------------------------------------------------------

// A room's occupation from a list of (week, place) -> code; weeks 0 stand for every week.
struct Occupation {
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> codes;
  uint32_t operator()(uint32_t k, uint32_t p) const {
    if (auto it = codes.find({k, p}); it != codes.end()) return it->second;
    if (auto it = codes.find({0, p}); it != codes.end()) return it->second;
    return 0;
  }
};

TEST(ChoixSalle, TheLongestRunThenTheBestScoreThenTheFirstRoom) {
  using O = Occupation;
  constexpr uint64_t S12 = (1u << 1) | (1u << 2);
  struct Cas {
    const char* quoi;
    uint32_t place;  // of a day of 10 places; the course lasts 2
    std::vector<O> salles;
    std::vector<uint64_t> dejaUtilisees;
    int32_t attendu;
    uint64_t semaines;
    int64_t score;
  };
  const Cas cas[] = {
      // First place of the day: 400, two free places: 2.
      {"free room at the start of a day", 10, {O{}}, {}, 0, S12, 2 * 402},
      {"an occupied place after the span is worth 400", 10, {O{}, O{{{{0, 12}, 7}}}}, {}, 1, S12, 2 * 802},
      {"equal scores keep the first room", 10, {O{}, O{}}, {}, 0, S12, 2 * 402},
      {"a longer run beats a better score", 10, {O{{{{0, 12}, 7}, {{2, 10}, 8}}}, O{}}, {}, 1, S12, 2 * 402},
      {"occupied at the first place in the first week: never", 10, {O{{{{1, 10}, 9}}}}, {}, -1, 0, 0},
      {"a week next to one the course already has: 1000", 10, {O{}, O{}}, {0, 1u << 3}, 1, S12, 402 + 1402},
      {"an unavailable place costs 10", 10, {O{{{{0, 11}, BitIndispo}}}}, {}, 0, S12, 2 * (400 + 1 - 10)},
      // Mid-day: nothing for the start, 2 places, nothing after.
      {"a course just before brings its shared resources", 13, {O{{{{0, 12}, 5}}}}, {}, 0, S12, 2 * (400 + 2 + 300)},
      {"a blocked span ends the free places", 13, {O{{{{0, 14}, 6}}}}, {}, 0, S12, 2 * 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    std::vector<TypeCandidatSalle> candidats;
    for (size_t i = 0; i < c.salles.size(); ++i)
      candidats.push_back({uint32_t(100 + i), i < c.dejaUtilisees.size() ? c.dejaUtilisees[i] : 0, c.salles[i]});
    const TypeChoixSalle choix = ChoisirSalleDuGroupe({c.place, 2, 10}, S12, candidats, [](uint32_t voisin, uint32_t) {
      return voisin == 5 ? 300 : 0;  // a teacher and a class in common
    });
    EXPECT_EQ(choix.candidat, c.attendu);
    EXPECT_EQ(choix.semaines, c.semaines);
    EXPECT_EQ(choix.score, c.score);
  }
}

// ---- Generation ---------------------------------------------------------------------------------

class GenerationSalles : public ServiceSalles {
 protected:
  void SetUp() override {
    ServiceSalles::SetUp();
    r1 = Nouvelle("R1");
    r2 = Nouvelle("R2");
    g = Groupe("GR", 2, {r1, r2});
  }
  // A course placed at the place on weeks 1 to 4, using the resource on those weeks.
  uint32_t Place(uint32_t place, uint32_t ressource, uint64_t semaines = Sem(1, 4),
                 TypeEtatCours etat = TypeEtatCours::Pose) {
    const uint32_t c = Cours(Sem(1, 4), Sem(1, 4), etat, false, place);
    Relation(c, ressource, semaines);
    return c;
  }
  uint32_t r1 = 0, r2 = 0, g = 0;
};

// R2 is taken in week 1 and R1 in week 3: the course takes R1 for weeks 1-2,
// then R2 for weeks 3-4, and no longer uses the group.
TEST_F(GenerationSalles, EachRunOfWeeksGetsTheRoomFreeForLongest) {
  const uint32_t c = Place(0, g);
  Place(0, r2, Sem(1, 1));
  Place(0, r1, Sem(3, 3));
  const uint32_t horsGrille = Place(0, g, Sem(1, 4), TypeEtatCours::APoser);
  ASSERT_FALSE(salles->GenererSallesDuGroupe(g, {r1, r2}, DomainePlein));
  EXPECT_EQ(SemainesDe(c, r1), Sem(1, 2));
  EXPECT_EQ(SemainesDe(c, r2), Sem(3, 4));
  EXPECT_EQ(SemainesDe(c, g), 0u);
  EXPECT_EQ(SemainesDe(horsGrille, g), Sem(1, 4)) << "a course not placed is left alone";
}

// Only the weeks asked for are given rooms; the others keep the group.
TEST_F(GenerationSalles, OnlyTheWeeksAskedForChange) {
  const uint32_t c = Place(0, g);
  ASSERT_FALSE(salles->GenererSallesDuGroupe(g, {r2, r1}, TypeDomaineHebdomadaire::Plage(3, 4)));
  EXPECT_EQ(SemainesDe(c, r2), Sem(3, 4));
  EXPECT_EQ(SemainesDe(c, g), Sem(1, 2));
}

// With every chosen room taken at the course's first place, the generation
// stops with a refusal instead of looking for ever.
TEST_F(GenerationSalles, NoFreeRoomIsRefused) {
  const uint32_t c = Place(2, g);
  Place(2, r1, Sem(1, 1));
  Place(1, r2, Sem(1, 4));
  EXPECT_EQ(Refus([&] { salles->GenererSallesDuGroupe(g, {r1, r2}, DomainePlein); }),
            "TResultatBaseModificationImpossible");
  EXPECT_EQ(SemainesDe(c, g), Sem(1, 4));
  EXPECT_EQ(Refus([&] { salles->GenererSallesDuGroupe(r1, {r2}, DomainePlein); }), "TResultatBaseContexteIncorrect");
}

// A course that starts later within the span gives its room up, gets the
// group back, then in the next pass the room left free at its first place.
TEST_F(GenerationSalles, ACourseInTheWayIsGivenAnotherRoom) {
  const uint32_t c = Place(1, g, Sem(1, 1));
  const uint32_t gene = Place(2, r1, Sem(1, 1));
  Place(0, r2, Sem(1, 1));
  ASSERT_FALSE(salles->GenererSallesDuGroupe(g, {r1, r2}, DomainePlein));
  EXPECT_EQ(SemainesDe(c, r1), Sem(1, 1));
  EXPECT_EQ(SemainesDe(c, g), 0u);
  EXPECT_EQ(SemainesDe(gene, r1), 0u);
  EXPECT_EQ(SemainesDe(gene, r2), Sem(1, 1));
  EXPECT_EQ(SemainesDe(gene, g), 0u);
}

// The courses the planner works on are given rooms: one outside the
// extraction or the visibility filter keeps the group. A course displaced
// from its room gets one again wherever it is, or it would be left on the
// group with its room gone.
TEST_F(GenerationSalles, OnlyTheCoursesWorkedOnOrDisplacedAreGivenRooms) {
  auto sortir = [this](uint32_t n, uint8_t TypeCoursXi::*drapeau) {
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(n, x));
    x.*drapeau = 0;
    ASSERT_FALSE(Cours()->ModifierArticle(n, &x));
  };
  const uint32_t nonExtrait = Place(0, g, Sem(1, 1));
  sortir(nonExtrait, &TypeCoursXi::extraction);
  const uint32_t filtre = Place(4, g, Sem(1, 1));
  sortir(filtre, &TypeCoursXi::filtre);
  const uint32_t c = Place(1, g, Sem(2, 2));
  const uint32_t gene = Place(2, r1, Sem(2, 2));
  sortir(gene, &TypeCoursXi::extraction);
  Place(0, r2, Sem(2, 2));
  ASSERT_FALSE(salles->GenererSallesDuGroupe(g, {r1, r2}, DomainePlein));
  EXPECT_EQ(SemainesDe(nonExtrait, g), Sem(1, 1));
  EXPECT_EQ(SemainesDe(nonExtrait, r1) | SemainesDe(nonExtrait, r2), 0u);
  EXPECT_EQ(SemainesDe(filtre, g), Sem(1, 1));
  EXPECT_EQ(SemainesDe(c, r1), Sem(2, 2));
  EXPECT_EQ(SemainesDe(gene, r2), Sem(2, 2));
  EXPECT_EQ(SemainesDe(gene, g), 0u);
}

// R1 is unavailable from the last two places of day 0 to the second place
// of day 1, one record across the end of the day: at the start of day 1
// it costs, and the course takes R2.
TEST_F(GenerationSalles, AnUnavailabilityAcrossTheEndOfADayCountsOnTheNextDay) {
  const uint32_t p = PlacesParJour();
  const uint32_t c = Place(p, g);
  TypeDisponibiliteXi d{};
  d.Article = r1;
  d.Genre = GRDisponibilite;
  d.PlaceDebut = p - 2;
  d.PlaceFin = p + 1;
  d.Domaine = Sem(1, 4);
  uint32_t n = 0;
  ASSERT_FALSE(Table("DISPONIBILITERESSOURCE")->CreerArticle(&d, n));
  ASSERT_FALSE(salles->GenererSallesDuGroupe(g, {r1, r2}, DomainePlein));
  EXPECT_EQ(SemainesDe(c, r2), Sem(1, 4));
  EXPECT_EQ(SemainesDe(c, r1), 0u);
}

}  // namespace
}  // namespace vt::essai
