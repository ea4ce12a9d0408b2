// The patterns of the service tests over recording fakes: what each outcome
// of a fake service call makes of the test, and its message; a tear-down
// that finds the base damaged; the suites' order.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/relations/RelationsCours.h"
#include "database/bases/NetBase.h"
#include "diagnostics/servicetests/rules/SuitesTests.h"
#include "diagnostics/servicetests/rules/TestServiceVT.h"
#include "foundation/services/DossiersApplication.h"
#include "tests/diagnostics/servicetests/rules/ProgrammeInterne.h"

namespace vt {
namespace {

// A fake call: returns, raises a refusal, or answers a number that is not
// in the table.
enum class Appel { Accepte, Refuse };
void Faire(Appel a) {
  if (a == Appel::Refuse) throw std::runtime_error("refus du service");
}

struct Motif {
  const char* nom;
  std::function<void()> corps;
  bool echoue;
  const char* message;
};

// Each pattern as a test applies it, its fake calls scripted.
class TEssaiMotifs : public TTestServiceVT {
 public:
  void Creation(Appel premiere, bool existe, Appel doublon) {
    EtapeCreation([&] {
      Faire(premiere);
      Check(existe);
    });
    EtapeRefusee("Doublon non déclenché", [&] { Faire(doublon); });
  }
  void Unicite(Appel premiere, Appel seconde) {
    GarderModification([&] {
      Faire(premiere);
      Check(true, "Modification impossible");
      EtapeRefusee("Problème d'unicité", [&] { Faire(seconde); });
    });
  }
  void Suppression(bool supprime) {
    GarderSuppression([&] { Check(supprime, "Référence LNumeroCalendrier non supprimée"); });
  }
  // A creator whose service answers a number missing from its table.
  void CreateurSansArticle() {
    GarderModification([&] { Cree("CALENDRIER", 4242, "Problème sur création Calendrier"); });
  }
  // A test that passes but leaves a course relation to a missing resource.
  void BaseAbimee() {
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCours(NouveauCours(), relations);
    Check(!relations.empty());
    TypeRelationCoursXi r{};
    TRelationCours::Lire(relations[0], r);
    r.ressource = 999999;
    BaseCourante()->TableParNom("RELATIONCOURS")->ModifierArticle(relations[0], &r);
  }
};

TEST(MotifsService, OutcomesAndMessages) {
  essai::PreparerProgramme();
  essai::LiberationBaseProgramme liberation;
  CreerBaseVideDeTests();
  const Motif motifs[] = {
      {"duplicate refused", [] { TEssaiMotifs().Creation(Appel::Accepte, true, Appel::Refuse); }, false, ""},
      {"duplicate accepted", [] { TEssaiMotifs().Creation(Appel::Accepte, true, Appel::Accepte); }, true,
       "Doublon non déclenché"},
      {"first creation raising", [] { TEssaiMotifs().Creation(Appel::Refuse, true, Appel::Refuse); }, true,
       "Création simple impossible"},
      {"created number missing", [] { TEssaiMotifs().Creation(Appel::Accepte, false, Appel::Refuse); }, true,
       "Création simple impossible"},
      {"unique change refused", [] { TEssaiMotifs().Unicite(Appel::Accepte, Appel::Refuse); }, false, ""},
      {"unique change accepted", [] { TEssaiMotifs().Unicite(Appel::Accepte, Appel::Accepte); }, true,
       "Problème sur test modification : Problème d'unicité"},
      {"unexpected refusal", [] { TEssaiMotifs().Unicite(Appel::Refuse, Appel::Refuse); }, true,
       "Problème sur test modification"},
      {"reference left", [] { TEssaiMotifs().Suppression(false); }, true,
       "Problème sur test suppression : Référence LNumeroCalendrier non supprimée"},
      {"creator's missing record", [] { TEssaiMotifs().CreateurSansArticle(); }, true,
       "Problème sur test modification : Problème sur création Calendrier"},
  };
  for (const Motif& m : motifs) {
    try {
      m.corps();
      EXPECT_FALSE(m.echoue) << m.nom;
    } catch (const ETestFailure& e) {
      EXPECT_TRUE(m.echoue) << m.nom;
      EXPECT_EQ(std::string(e.what()), m.message) << m.nom;
    }
  }
}

// The whole test's run: the test passes, the tear-down's verification of the
// damaged base fails it with an empty message; a test that makes nothing
// leaves a fresh base that passes.
class TEssaiBase : public TEssaiMotifs {
 public:
  void RienFait() {}
  void Abimee() { BaseAbimee(); }
  VT_TESTS(TEssaiBase, RienFait, Abimee)
};

TEST(MotifsService, TearDownVerifiesTheWholeBase) {
  essai::PreparerProgramme();
  essai::LiberationBaseProgramme liberation;
  auto suite = SuiteDe<TEssaiBase>();
  auto tests = TestsDe(*suite);
  EXPECT_FALSE(tests[0]->ExecuterSeul());
  std::unique_ptr<TEchecTest> echec = tests[1]->ExecuterSeul();
  ASSERT_TRUE(echec);
  EXPECT_FALSE(echec->Erreur);
  EXPECT_EQ(echec->Message, "");
}

// The suites list their classes in their fixed order.
TEST(MotifsService, SuitesInOrder) {
  auto noms = [](const TTestSuite& s) {
    std::vector<std::string> n;
    for (const auto& e : s.Enfants()) n.push_back(e->Nom());
    return n;
  };
  EXPECT_EQ(noms(*TTestsServices::Suite()),
            (std::vector<std::string>{"TTestServiceCalendrier", "TTestServiceCivilite", "TTestServiceCours",
                                      "TTestServiceDocumentJoint", "TTestServiceEleve", "TTestServiceEtablissement",
                                      "TTestServiceGenreEtablissement", "TTestServiceFamille", "TTestServiceLieu",
                                      "TTestServicePays", "TTestServicePonderation", "TTestServiceProgramme",
                                      "TTestServiceProgrammeContenu", "TTestServiceSousFamille",
                                      "TTestServiceTypologieCours"}));
  EXPECT_EQ(noms(*TTestsCalcul::Suite()), (std::vector<std::string>{"TTestRechercheSalles"}));
  EXPECT_EQ(TTestsServices::Suite()->Enfants()[2]->Enfants().size(), 61u);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

namespace fs = std::filesystem;

// A temporary folder open to others is not where the test base is written:
// a fresh one of the user's own is, and a link left at the base's name is
// removed, not followed.
TEST(BaseDeTests, PrivateFolderAndNoLinkFollowed) {
  essai::PreparerProgramme();
  essai::LiberationBaseProgramme liberation;
  const std::string propre = DossierBaseTests();
  const fs::path ouvert = fs::path(propre) / "ouvert";
  fs::create_directories(ouvert);
  fs::permissions(ouvert, fs::perms::all);
  InstallerRepertoireTemporaire([ouvert] { return ouvert.string() + "/"; });
  const std::string prive = DossierBaseTests();
  EXPECT_NE(prive, ouvert.string());
  EXPECT_EQ(fs::status(prive).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(RepertoireTemporaire(), prive + "/");

  const fs::path cible = ouvert / "cible.txt";
  { std::ofstream(cible) << "intact"; }
  fs::create_symlink(cible, FichierBaseTests());
  CreerBaseVideDeTests();
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(FichierBaseTests())));
  std::ifstream lu(cible);
  std::string texte;
  lu >> texte;
  EXPECT_EQ(texte, "intact");
  // Back to the process's own folder for the tests that follow.
  InstallerRepertoireTemporaire([propre] { return propre + "/"; });
  fs::remove_all(prive);
}

}  // namespace
}  // namespace vt
