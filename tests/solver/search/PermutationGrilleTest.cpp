// Grid permutations over a real base: which courses could trade places with
// a course, with or without remarks, and a base left as it was.
#include <gtest/gtest.h>

#include "domain/ParametresTaches.h"
#include "domain/placement/Placement.h"
#include "solver/search/PermutationGrille.h"
#include "tests/solver/constraints/BaseContraintes.h"
#include "tests/solver/search/PortsEssai.h"

namespace vt {
namespace {

using essai::Sem;
using E = TypeEtatCours;

// Test base that compares the grid before and after a calculation. Only courses passed through
// Noter are compared, so a course created without it could change unnoticed.
class PermutationGrille : public essai::BaseEvaluation {
 protected:
  // The base class goes first, because the placement port is built from its courses and the number
  // of slots in the grid.
  void SetUp() override {
    BaseEvaluation::SetUp();
    essai::InstallerPortPlacementEssai(Cours(), uint32_t(Jours * Places));
    essai::InstallerPortDiagnosticsEssai();
  }
  // Ports and options are global and would leak into the next test. The last loop turn below
  // leaves the calculator option on, so it is reset here.
  void TearDown() override {
    InstallerPortDiagnostics({});
    InstallerPortPlacement({});
    OptionsDebug() = TOptionsDebug{};
    BaseEvaluation::TearDown();
  }
  // Place, state and weeks of every course.
  std::vector<std::tuple<uint32_t, uint8_t, uint64_t>> Grille() {
    // Rows follow the order of creation, so two snapshots compare row by row. EXPECT is used
    // because ASSERT cannot return from a function that has a result.
    std::vector<std::tuple<uint32_t, uint8_t, uint64_t>> r;
    for (uint32_t c : cours_) {
      TypeCoursXi x{};
      EXPECT_TRUE(TCours::Lire(c, x));
      r.emplace_back(x.place, x.etat, x.domaineCours.semaines.Semaines());
    }
    return r;
  }
  uint32_t Noter(uint32_t c) {
    cours_.push_back(c);
    return c;
  }
  std::vector<uint32_t> cours_;
};

TEST_F(PermutationGrille, CandidatesArePossibleWithOrWithoutRemarksOrNotAndTheBaseStaysAsItWas) {
  const uint32_t p = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t q = Creer(TypeGenreRessource::Professeur, "Q");
  const uint32_t deplace = Noter(CoursA(0, 0, 2, Sem(1, 4), {p}));
  const uint32_t libre = Noter(CoursA(1, 4, 2, Sem(1, 4), {p}));
  const uint32_t voeu = Noter(CoursA(2, 4, 2, Sem(1, 4), {p}));
  const uint32_t indispoCours = Noter(CoursA(3, 4, 2, Sem(1, 4), {p}));
  const uint32_t indispoProf = Noter(CoursA(4, 4, 2, Sem(1, 4), {p}));
  const uint32_t autreProf = Noter(CoursA(5, 4, 2, Sem(1, 4), {q}));
  // Slots count as day * Places + place, so 2 * Places + 4 and + 5 are the two places held by voeu
  // on day 2. The next two lines do the same for days 3 and 4, blocking one week of the four: week
  // 2 for the moved course itself, week 3 for its teacher.
  Disponibilite(true, deplace, GRVoeu, 2 * Places + 4, 2 * Places + 5, Sem(1, 4));
  Disponibilite(true, deplace, GRDisponibilite, 3 * Places + 4, 3 * Places + 5, Sem(2, 2));
  Disponibilite(false, p, GRDisponibilite, 4 * Places + 4, 4 * Places + 5, Sem(3, 3));
  const auto avant = Grille();

  for (bool calculateur : {false, true}) {
    OptionsDebug().NouveauCalculateurPermutationsEtCreationManuelle = calculateur;
    TypeOptionsPermutation options;
    options.semaines = TypeDomaineHebdomadaire::Plage(1, 4);
    TPermutationGrille permutation(options);
    permutation.Calculer({p, q}, deplace, {E::Pose, E::APoser}, -1);
    EXPECT_EQ(permutation.Possibles(), (std::set<uint32_t>{libre, voeu, indispoCours})) << calculateur;
    EXPECT_TRUE(permutation.SansRemarque(libre)) << calculateur;
    EXPECT_TRUE(permutation.SansRemarque(voeu)) << "a wish is no remark";
    EXPECT_TRUE(permutation.AvecRemarques(indispoCours)) << calculateur;
    // One week without the teacher is enough to rule the exchange out, while one week closed to
    // the course only earns a remark.
    EXPECT_FALSE(permutation.SansRemarque(indispoProf) || permutation.AvecRemarques(indispoProf));
    EXPECT_FALSE(permutation.Possibles().count(autreProf)) << "shares no resource";
    EXPECT_EQ(Grille(), avant) << calculateur;

    // Without a moved course: who could come to the free start of day 0.
    permutation.Calculer({p}, 0, {E::Pose}, 10);
    // indispoProf is back, since its teacher is unavailable on day 4 and not at slot 10. deplace
    // now counts as a candidate like the others.
    EXPECT_EQ(permutation.Possibles(), (std::set<uint32_t>{deplace, libre, voeu, indispoCours, indispoProf}));
    EXPECT_EQ(Grille(), avant) << calculateur;
  }
}

TEST_F(PermutationGrille, TheResourcesAndTheirRelatedOnesAreSortedOnce) {
  const uint32_t classe = Creer(TypeGenreRessource::Classe, "C");
  const uint32_t td = Creer(TypeGenreRessource::TD, "T");
  const uint32_t p = Creer(TypeGenreRessource::Professeur, "P");
  Lier(classe, td);
  std::vector<uint32_t> r;
  RessourcesEtApparentees({p, classe, p}, r);
  EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
  // is_sorted accepts equal neighbours, so the counts are what prove that p, given twice, is kept
  // once. The next one shows that td, never passed in, comes through its link to classe.
  EXPECT_EQ(std::count(r.begin(), r.end(), p), 1);
  EXPECT_EQ(std::count(r.begin(), r.end(), td), 1);
}

}  // namespace
}  // namespace vt
