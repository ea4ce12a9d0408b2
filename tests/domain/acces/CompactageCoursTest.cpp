// Compaction of courses: which differences forbid a merge, in the order the
// criteria are tried, and the potential weeks handed down a mobile family.

#include <gtest/gtest.h>
#include "tests/Valeur.h"

#include <functional>

#include "data/cours/SupRelationParenteCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/CompactageCours.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;

// Pairs of courses, alike except for the changes each case makes, are compared, and the code
// returned tells which kind of difference forbids their merge, 0 meaning none. The fixture adds to
// BaseRelations a port that turns memo numbers into texts, and Changer, which edits a stored
// course. A second test hands potential weeks down a family and reads the sons back from the
// table.
class CompactageCours : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    TypePortAccesCours port;
    port.TexteDuMemo = [](uint32_t memo, std::string& texte) {
      // Texts 1 and 2 differ only by case and must count as equal, while 3 is a different text.
      // Number 0 and numbers above 3 have no text, which the false return reports.
      static const char* const textes[] = {"", "Salle info", "SALLE INFO", "Salle info 2"};
      if (memo == 0 || memo > 3) return false;
      texte = textes[memo];
      return true;
    };
    InstallerPortAccesCours(std::move(port));
  }
  void TearDown() override {
    InstallerPortAccesCours({});
    BaseRelations::TearDown();
  }
  // The assertion leaves only this helper when the read fails: the change is skipped, but the
  // calling test goes on.
  void Changer(uint32_t cours, const std::function<void(TypeCoursXi&)>& changement) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(cours, c));
    changement(c);
    EXPECT_FALSE(Cours()->ModifierArticle(cours, &c));
  }
};

TEST_F(CompactageCours, OneCasePerCriterionInOrder) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t autre = Creer(TypeGenreRessource::Professeur, "Q");
  // Rows that change two fields fix the order of the criteria. A placed course against one to
  // place gives 1, yet with another typology or memo as well the answer is 2, so those are tried
  // before the state. For two courses at place 4, weeks 1 to 10 on both sides give 1, while weeks
  // 30 to 31 on one side give 0; at another place, weeks apart do not help.
  struct Cas {
    const char* nom;
    std::function<void(TypeCoursXi&)> a, b;
    uint8_t attendu;
  } cas[] = {
      {"identical but weeks", {}, [](TypeCoursXi& c) { c.domaineCours.semaines = TypeDomaineHebdomadaire::Plage(20, 22); }, 0},
      {"duration before subject", {}, [](TypeCoursXi& c) { c.duree = 3; c.matiere = 9; c.typologie = 4; }, 6},
      {"subject", {}, [](TypeCoursXi& c) { c.matiere = 9; c.typologie = 4; }, 6},
      {"typology", {}, [](TypeCoursXi& c) { c.typologie = 4; c.etat = uint8_t(E::Pose); }, 2},
      {"weighting", {}, [](TypeCoursXi& c) { c.ponderation = 4; }, 2},
      {"second weighting", {}, [](TypeCoursXi& c) { c.ponderationT2 = 4; }, 2},
      {"protection", {}, [](TypeCoursXi& c) { c.protection = 1; }, 2},
      {"owner", {}, [](TypeCoursXi& c) { c.proprietaire.DepuisChaine("ABC"); }, 2},
      {"memo differing but for case", [](TypeCoursXi& c) { c.memo = 1; }, [](TypeCoursXi& c) { c.memo = 2; }, 0},
      {"memo against none", [](TypeCoursXi& c) { c.memo = 1; }, {}, 2},
      {"memo before state",
       [](TypeCoursXi& c) { c.memo = 1; c.etat = uint8_t(E::Pose); },
       [](TypeCoursXi& c) { c.memo = 3; }, 2},
      {"site", {}, [](TypeCoursXi& c) { c.site = 3; }, 2},
      {"mobility", {}, [](TypeCoursXi& c) { c.coursMobile = 1; }, 2},
      {"splitting", {}, [](TypeCoursXi& c) { c.fractionnement = 1; }, 2},
      {"failed against to place", [](TypeCoursXi& c) { c.etat = uint8_t(E::EnEchec); }, {}, 0},
      {"placed against to place", [](TypeCoursXi& c) { c.etat = uint8_t(E::Pose); }, {}, 1},
      {"same place, weeks meeting",
       [](TypeCoursXi& c) { c.etat = uint8_t(E::Pose); c.place = 4; },
       [](TypeCoursXi& c) { c.etat = uint8_t(E::Impose); c.place = 4; }, 1},
      {"same place, weeks apart",
       [](TypeCoursXi& c) { c.etat = uint8_t(E::Pose); c.place = 4; },
       [](TypeCoursXi& c) { c.etat = uint8_t(E::Pose); c.place = 4; c.domaineCours.semaines = TypeDomaineHebdomadaire::Plage(30, 31); }, 0},
      {"other place",
       [](TypeCoursXi& c) { c.etat = uint8_t(E::Pose); c.place = 4; },
       [](TypeCoursXi& c) { c.etat = uint8_t(E::Pose); c.place = 5; c.domaineCours.semaines = TypeDomaineHebdomadaire::Plage(30, 31); }, 1},
  };
  for (const auto& c : cas) {
    // A new pair for each row, so that no change carries over to the next one.
    const uint32_t a = Cours(Sem(1, 10), Sem(1, 52)), b = Cours(Sem(1, 10), Sem(1, 52));
    if (c.a) Changer(a, c.a);
    if (c.b) Changer(b, c.b);
    EXPECT_EQ(ComparerCoursCompactables(a, b, 0x7FFF), Valeur(c.attendu)) << c.nom;
  }
  // A mobile course must have the same resources on the same weeks.
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 52), E::APoser, true);
  const uint32_t b = Cours(Sem(1, 10), Sem(1, 52), E::APoser, true);
  Relation(a, prof, Sem(1, 10));
  Relation(b, prof, Sem(1, 10));
  EXPECT_EQ(ComparerCoursCompactables(a, b, 0x7FFF), 0);
  const uint32_t c = Cours(Sem(1, 10), Sem(1, 52), E::APoser, true);
  Relation(c, prof, Sem(1, 9));
  // One week less, 1 to 9 against 1 to 10, is enough to make the same teacher count as a different
  // resource.
  EXPECT_EQ(ComparerCoursCompactables(a, c, 0x7FFF), 6);
  const uint32_t d = Cours(Sem(1, 10), Sem(1, 52), E::APoser, true);
  Relation(d, autre, Sem(1, 10));
  EXPECT_EQ(ComparerCoursCompactables(a, d, 0x7FFF), 6);
  // The mask falls from 0x7FFF to 0x1FFF, which clears the bits of 0x6000 and with them the
  // comparison of resources.
  EXPECT_EQ(ComparerCoursCompactables(a, d, 0x1FFF), 0);  // without that criterion
  // An absent course also gives 0, so that answer does not prove that both courses exist.
  EXPECT_EQ(ComparerCoursCompactables(a, 9999, 0x7FFF), 0);
  // The course table stays where the caller left it.
  XiLire(XiCours, c);
  ComparerCoursCompactables(a, d, 0x7FFF);
  EXPECT_EQ(XiArticleCourant(XiCours), c);
}

TEST_F(CompactageCours, SonsOfAMobileFamilyTakeTheFathersPotentialWeeks) {
  const uint32_t pere = Cours(Sem(1, 2), Sem(1, 2), E::APoser, true);
  Changer(pere, [](TypeCoursXi& c) { c.parente = uint8_t(TypeParenteCours::CoursPere); });
  auto fils = [&](uint64_t semaines, uint64_t potentiel) {
    const uint32_t f = Cours(semaines, potentiel, E::Pose, true, 3);
    LierFils(pere, f);
    return f;
  };
  // The father's potential weeks are 1 to 2. The first son lies outside them, on week 3; the
  // second already has exactly those weeks.
  const uint32_t f1 = fils(Sem(3, 3), Sem(3, 3)), f2 = fils(Sem(1, 1), Sem(1, 2));
  TypeCoursXi avant;
  // Kept from before the call, to show afterwards that the second son's modification stamp did not
  // move.
  TCours::Lire(f2, avant);
  PropagerDomaineAuxCoursFils(f2);  // from a son: through its father
  TypeCoursXi c;
  TCours::Lire(f1, c);
  // The son gets the father's weeks 1 to 2 joined with its own week 3, so its potential still
  // covers the week it holds.
  EXPECT_EQ(c.domainePotentiel.semaines.Semaines(), Sem(1, 3));
  TCours::Lire(f2, c);
  EXPECT_EQ(c.domainePotentiel.semaines.Semaines(), Sem(1, 2));
  EXPECT_EQ(Valeur(c.derniereModif), Valeur(avant.derniereModif));  // already right: not rewritten
  // A family that is not mobile is left alone.
  Changer(pere, [](TypeCoursXi& p) { p.coursMobile = 0; p.domainePotentiel.semaines = TypeDomaineHebdomadaire::Plage(1, 8); });
  PropagerDomaineAuxCoursFils(pere);
  TCours::Lire(f1, c);
  // Handing down the father's new weeks would have given 1 to 8; the son keeps 1 to 3 from the
  // first call.
  EXPECT_EQ(c.domainePotentiel.semaines.Semaines(), Sem(1, 3));
}

}  // namespace
}  // namespace vt::essai
