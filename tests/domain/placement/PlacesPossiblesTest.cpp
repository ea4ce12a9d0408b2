/*
 * Checks three calculations behind the places a course can take: a difficulty score, the weeks a
 * place keeps as symptoms take some away, and the list of a course's cousins. For the score, the
 * fixture installs a port that replays the symptoms stored in places_ into the diagnosis it is
 * handed, so a test chooses exactly what each place suffers. places_ and the course record must
 * therefore be set before the score is asked for. The other two tests leave places_ empty.
 */
#include "domain/domaines/PlacesPossibles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;
using ::testing::ElementsAre;

struct Symptome {
  TypeSymptome symptome;
  uint64_t semaines;
};

class PlacesPossibles : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    // The solver's evaluation: each place reports its symptoms while the
    // diagnosis lets it go on.
    InstallerPortEvaluationPlaces({[this](uint32_t, uint32_t, uint32_t, uint32_t, const TypeDomaineHebdomadaire&,
                                          TDiagnosticPlacePossibles& diagnostic,
                                          const std::function<void(uint32_t, bool)>& apresPlace) {
      for (const auto& [place, symptomes] : places_) {
        // Weeks lost at one place would otherwise still be missing when the next place is judged.
        diagnostic.Reinitialiser();
        bool complete = true;
        for (const Symptome& s : symptomes) {
          // Asked before each symptom, not after: a place made impossible by its last symptom is
          // still reported as complete, so the flag alone does not tell whether the place is
          // possible.
          if (diagnostic.Arreter()) {
            complete = false;
            break;
          }
          diagnostic.AjouterDiagnostic(1, s.symptome, TypeDomaineHebdomadaire::DepuisEntier64(s.semaines));
        }
        apresPlace(place, complete);
      }
    }});
  }
  void TearDown() override {
    // The installed function holds a pointer to this fixture and reads places_, so it must not
    // outlive the test.
    InstallerPortEvaluationPlaces({});
    BaseRelations::TearDown();
  }
  // Rewrites the whole record after the change, so the fields left alone keep their stored values.
  // A failed ASSERT leaves only this helper, not the calling test.
  void Modifier(uint32_t cours, const std::function<void(TypeCoursXi&)>& changement) {
    TypeCoursXi c;
    ASSERT_TRUE(LireEnregistrement(XiCours, cours, &c, sizeof c));
    changement(c);
    ASSERT_EQ(Cours()->ModifierArticle(cours, &c), nullptr);
  }
  // Only the first Nombre entries of Bloc count, so the rest is not copied.
  static std::vector<uint32_t> Liste(const TypeIndices& indices) {
    return {indices.Bloc.begin(), indices.Bloc.begin() + indices.Nombre};
  }
  std::map<uint32_t, std::vector<Symptome>> places_;
};

TEST_F(PlacesPossibles, DifficultyCountsThePlacesThatCanHoldTheCourse) {
  const uint32_t prof = Creer(G::Professeur, "P");
  const uint32_t c = Cours(Sem(1, 52), Sem(1, 52));  // 2 places long
  Relation(c, prof, Sem(1, 52));
  // -630, the score before places and spare weeks add to it, with the last argument at 1.
  const int32_t base = -10 * (31 * 2 + 1);
  // One possible place adds 10, two add 40. Each week the course has beyond those it needs adds
  // 10: 52 less 12 gives the 10 * 40, and 52 less 52 gives nothing. Occupied weeks 1 to 40 leave
  // exactly 12, so the place counts; weeks 1 to 41 leave 11 and it does not.
  struct Cas {
    const char* quoi;
    std::map<uint32_t, std::vector<Symptome>> places;
    uint32_t nombreSemaines;
    bool feriesToleres;
    int32_t attendu;
  } cas[] = {
      {"two free places", {{0, {}}, {1, {}}}, 52, false, base + 10 * 4},
      {"wishes never reduce the weeks", {{0, {{DVoeuCours, Sem(1, 52)}, {DVoeuRessource, Sem(1, 52)}}}}, 52, false,
       base + 10},
      {"a holiday in every week makes the place impossible", {{0, {}}, {1, {{DJourFerie, Sem(1, 52)}}}}, 52, false,
       base + 10},
      {"unless holidays are tolerated", {{0, {}}, {1, {{DJourFerie, Sem(1, 52)}}}}, 52, true, base + 10 * 4},
      {"a place stays possible while enough weeks remain", {{0, {{DOccupe, Sem(1, 40)}}}}, 12, false,
       base + 10 + 10 * 40},
      {"and not once fewer remain", {{0, {{DOccupe, Sem(1, 41)}, {DIndispoCours, Sem(50, 50)}}}}, 12, false,
       base + 10 * 40},
  };
  for (const Cas& k : cas) {
    places_ = k.places;
    Modifier(c, [&](TypeCoursXi& x) { x.nombreSemaines = k.nombreSemaines; });
    EXPECT_EQ(DifficultePlacementCours(c, TypeDomaineHebdomadaire::Plage(1, 52), k.feriesToleres, 1), k.attendu)
        << k.quoi;
  }
  EXPECT_EQ(DifficultePlacementCours(999, TypeDomaineHebdomadaire::Plage(1, 52), false, 1), 0) << "no course";
  Modifier(c, [](TypeCoursXi& x) { x.domainePotentiel.semaines = TypeDomaineHebdomadaire::Plage(1, 10); });
  EXPECT_EQ(DifficultePlacementCours(c, TypeDomaineHebdomadaire::Plage(20, 30), false, 1), 0)
      << "potential weeks outside the weeks";
  // The record still asks for 12 weeks and places_ still holds the last case's impossible place,
  // so only the 40 spare weeks add to the floor. Reordering the cases would change this result.
  EXPECT_EQ(DifficultePlacementCours(c, TypeDomaineHebdomadaire::Plage(1, 52), false, INT32_MAX), INT32_MIN + 10 * 40)
      << "saturated, then raised";
}

TEST_F(PlacesPossibles, DiagnosisKeepsTheRemainingWeeks) {
  TDiagnosticPlacePossibles d;
  // Ten weeks with six needed: losing weeks 1 to 4 leaves exactly six, still possible, and losing
  // week 5 as well leaves five, which stops the diagnosis.
  d.Initialiser(TypeDomaineHebdomadaire::Plage(1, 10), 6, SymptomesToleresDifficulte(false));
  d.AjouterDiagnostic(1, DOccupe, TypeDomaineHebdomadaire::Plage(1, 4));
  EXPECT_TRUE(d.EstPossible());
  EXPECT_EQ(d.SemainesRestantes().Semaines(), Sem(5, 10));
  d.AjouterDiagnostic(1, DOccupe, TypeDomaineHebdomadaire::Plage(5, 5));
  EXPECT_TRUE(d.Arreter());
  EXPECT_TRUE(d.SemainesRestantes().EstVide()) << "kept weeks of an impossible place";
  d.Reinitialiser();
  EXPECT_EQ(d.Restantes().Semaines(), Sem(1, 10));
  EXPECT_EQ(SymptomesToleresDifficulte(false), 1537u);
}

TEST_F(PlacesPossibles, CousinsShareAResourceOrALinkedOne) {
  const uint32_t prof = Creer(G::Professeur, "P");
  const uint32_t groupe = Creer(G::Groupe, "G");
  const uint32_t bloc = Salle("Bloc", 2), s1 = Salle("S1");
  ASSERT_NE(Lier(bloc, s1), 0u);

  const uint32_t c = Cours(Sem(1, 52), Sem(1, 52));
  Relation(c, prof, Sem(1, 52));
  Relation(c, s1, Sem(1, 52));
  const uint32_t pere = Cours(Sem(1, 52), Sem(1, 52));
  Modifier(pere, [](TypeCoursXi& x) { x.parente = uint8_t(TypeParenteCours::CoursPere); });
  Relation(pere, prof, Sem(1, 52));
  // Shares the teacher in weeks 1 to 10, which meet the weeks 1 to 20 asked for below; the course
  // of weeks 40 to 45 has the same teacher but misses them.
  const uint32_t fils = Cours(Sem(1, 10), Sem(1, 52));
  Modifier(fils, [](TypeCoursXi& x) { x.parente = uint8_t(TypeParenteCours::CoursFils); });
  Relation(fils, prof, Sem(1, 10));
  const uint32_t horsSemaines = Cours(Sem(40, 45), Sem(40, 45));
  Relation(horsSemaines, prof, Sem(40, 45));
  // Linked to the first course only through the room group, since that course uses S1 and not the
  // group itself.
  const uint32_t surLeBloc = Cours(Sem(1, 52), Sem(1, 52));
  Relation(surLeBloc, bloc, Sem(1, 52));

  TypeIndices cousins;
  InitialiserIndices(cousins);
  CousinsDuCours(c, TypeDomaineHebdomadaire::Plage(1, 20), cousins);
  EXPECT_THAT(Liste(cousins), ElementsAre(fils, surLeBloc)) << "the son, never its father";

  // A course on a group of students alone has no cousins, though another shares the group.
  const uint32_t seul = Cours(Sem(1, 52), Sem(1, 52));
  Relation(seul, groupe, Sem(1, 52));
  Relation(surLeBloc, groupe, Sem(1, 52));
  // The list still holds the two cousins found above, so a count of zero also shows that the call
  // starts it afresh.
  CousinsDuCours(seul, TypeDomaineHebdomadaire::Plage(1, 52), cousins);
  EXPECT_EQ(cousins.Nombre, 0u);
}

}  // namespace
}  // namespace vt::essai
