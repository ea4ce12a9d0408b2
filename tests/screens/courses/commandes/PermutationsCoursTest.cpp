// The exchangeable courses of the grid's block menu, found by the placement
// engine over a real base through the program's own routine, and listed in
// the course dialog.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/courses/commandes/ChoixCommandesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/commandes/PermutationsCours.h"
#include "tests/solver/constraints/BaseContraintes.h"
#include "tests/solver/search/PortsEssai.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;

class PermutationsCours : public BaseEvaluation {
 protected:
  // The relation base must exist before the ports are built over its courses. The placement port
  // gets the whole week's number of places, Jours * Places, and the selected weeks 1 to 4 match
  // those of every course the test creates.
  void SetUp() override {
    BaseEvaluation::SetUp();
    InstallerPortPlacementEssai(Cours(), uint32_t(Jours * Places));
    InstallerPortDiagnosticsEssai();
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 4));
    // Emptied before the program's own installation, so a filled CoursPermutables can only come
    // from InstallerChoixCommandesCours.
    PortsCommandesCours() = {};
    InstallerChoixCommandesCours();
  }
  // The ports are global: they are emptied while the base still stands, so the next test inherits
  // none of them.
  void TearDown() override {
    PortsCommandesCours() = {};
    InstallerPortDiagnostics({});
    RetirerPortsRechercheEssai();
    BaseEvaluation::TearDown();
  }
};

TEST_F(PermutationsCours, ExchangeableCoursesWithoutRemarkComeFirstWithinTheLimit) {
  const uint32_t p = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t q = Creer(TypeGenreRessource::Professeur, "Q");
  const uint32_t deplace = CoursA(0, 0, 2, Sem(1, 4), {p});
  const uint32_t libre = CoursA(1, 4, 2, Sem(1, 4), {p});
  const uint32_t indispoCours = CoursA(3, 4, 2, Sem(1, 4), {p});
  const uint32_t indispoProf = CoursA(4, 4, 2, Sem(1, 4), {p});
  const uint32_t verrouille = CoursA(5, 4, 2, Sem(1, 4), {p}, E::Impose);
  CoursA(2, 4, 2, Sem(1, 4), {q});  // shares no resource
  const uint32_t voeu = CoursA(2, 8, 2, Sem(1, 4), {p});
  // The moved course is itself unavailable in week 2 on day 3, places 4-5, just where indispoCours
  // stands; that course must still be listed.
  Disponibilite(true, deplace, GRDisponibilite, 3 * Places + 4, 3 * Places + 5, Sem(2, 2));
  // Here the teacher is unavailable, on day 4, places 4-5. Week 3 alone, out of weeks 1 to 4, is
  // enough to drop indispoProf.
  Disponibilite(false, p, GRDisponibilite, 4 * Places + 4, 4 * Places + 5, Sem(3, 3));

  const auto& port = PortsCommandesCours();
  ASSERT_TRUE(port.CoursPermutables) << "filled at start";
  const std::vector<uint32_t> tous = port.CoursPermutables(deplace, 0);
  // The sorted copy compares contents only; tous keeps the returned order, which the limit check
  // below relies on.
  std::vector<uint32_t> trie = tous;
  std::sort(trie.begin(), trie.end());
  EXPECT_EQ(trie, (std::vector<uint32_t>{libre, indispoCours, voeu}))
      << "not the one its teacher cannot take, nor the locked one, nor another teacher's";
  EXPECT_EQ(std::count(tous.begin(), tous.end(), verrouille), 0) << "a locked course keeps its place";
  EXPECT_EQ(std::count(tous.begin(), tous.end(), indispoProf), 0) << "its teacher cannot take the place";
  const std::vector<uint32_t> deux = CoursEchangeables(deplace, 0, 2);
  EXPECT_EQ(deux, std::vector<uint32_t>(tous.begin(), tous.begin() + 2)) << "the limit keeps the first ones";
  EXPECT_TRUE(CoursEchangeables(9999, 0).empty()) << "no such course";

  // The block menu's listing shows them in the course dialog.
  std::vector<uint32_t> montres;
  auto& p2 = PortsCommandesCours();
  // Only the picker is replaced, so the listing still runs the installed search. The empty
  // optional stands for a dialog closed without a choice.
  p2.ChoisirCoursDansListe = [&](const std::vector<uint32_t>& c, const std::string&) {
    montres = c;
    return std::optional<uint32_t>{};
  };
  ListerCoursPermutables(deplace, 0);
  std::sort(montres.begin(), montres.end());
  EXPECT_EQ(montres, trie) << "in the list's order";
}

}  // namespace
}  // namespace vt::essai
