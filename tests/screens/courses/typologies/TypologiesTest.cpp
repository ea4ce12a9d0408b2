// Course typologies: names of the predefined ones, durations, structure
// changes and deletions with their questions, over a fake port.

#include <gtest/gtest.h>

#include <map>

#include "data/typologies/SupTypologieCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/typologies/Typologies.h"

namespace vt::essai {
namespace {

TEST(Typologies, PredefinedNamesAreTranslatedAndTypedBackToTheirFixedName) {
  struct Cas {
    const char* stocke;
    bool predefinie, blanc;
    std::string affiche;
  };
  const Cas cas[] = {{"Cours", true, false, SupAffTypologieCoursParDefaut.Texte()},
                     {"TP", true, false, SupTypologieCoursTP.Texte()},
                     {"Aucun", true, false, SupConstAucun1.Texte()},
                     {"Aucun", true, true, ""},
                     {"Cours", false, false, "Cours"},
                     {"Atelier", false, true, "Atelier"}};
  for (const Cas& c : cas) EXPECT_EQ(LibelleTypologieNom(c.stocke, c.predefinie, c.blanc), c.affiche) << c.stocke;
  EXPECT_EQ(NomStockeTypologie("td"), "TD");
  EXPECT_EQ(NomStockeTypologie(SupTypologieCoursOption.Texte()), "Option");
  EXPECT_EQ(NomStockeTypologie("aucun"), "aucun");  // never converted
  EXPECT_EQ(NomStockeTypologie("Atelier"), "Atelier");
}

TEST(Typologies, DurationIsWrittenAsHoursNeverAsPlaces) {
  EXPECT_NE(TexteDureeTypologie(2), "2");
  EXPECT_NE(TexteDureeTypologie(2), TexteDureeTypologie(3));
}

struct Scene {
  std::map<uint32_t, uint8_t> raisons;  // absent: deletable
  std::map<uint32_t, bool> modulesOuCursus;
  bool reponse = true;
  std::vector<std::vector<uint32_t>> supprimees;
  std::vector<std::pair<uint32_t, TypeStructureTypologie>> structures;
  std::vector<std::string> questions, informations;

  void Installer() {
    TypePortTypologies p;
    p.RaisonNonSupprimable = [this](uint32_t t) { return raisons.count(t) ? raisons[t] : uint8_t(0); };
    p.UtiliseeParModulesOuCursus = [this](uint32_t t) { return modulesOuCursus[t]; };
    p.Supprimer = [this](const std::vector<uint32_t>& v) {
      supprimees.push_back(v);
      return true;
    };
    p.ModifierStructure = [this](uint32_t t, TypeStructureTypologie s) {
      structures.emplace_back(t, s);
      return true;
    };
    p.Informer = [this](const std::string& t, const std::string& titre) { informations.push_back(titre + "|" + t); };
    PortTypologies() = std::move(p);
    // The shared deletion question comes through the message box hook.
    InstallerBoiteDeDialogue([this](const std::string& t, const std::string&, bool, int32_t, int32_t, int32_t,
                                    TObject*, uint32_t, uint8_t) {
      questions.push_back(t);
      return reponse ? BD_ReponseOui : 7;
    });
  }
};

class TypologiesPort : public ::testing::Test {
 protected:
  void TearDown() override {
    PortTypologies() = {};
    InstallerBoiteDeDialogue({});
  }
  Scene scene;
};

TEST_F(TypologiesPort, DeletingUsedAndFreeTypologies) {
  struct Cas {
    const char* nom;
    std::map<uint32_t, uint8_t> raisons;
    bool reponse;
    std::vector<std::vector<uint32_t>> supprimees;
    size_t questions;
    std::string information;
  };
  const Cas cas[] = {
      {"all free, confirmed", {}, true, {{1, 2, 3}}, 1, ""},
      {"all free, refused", {}, false, {}, 1, ""},
      {"one used among three: the others go", {{2, 2}}, true, {{1, 3}}, 1, ""},
      {"all used", {{1, 2}, {2, 2}, {3, 2}}, true, {}, 0,
       SupEditeSuppressionImpossible.Texte() + "|" + SupAffTypologieCoursTyposUtilisees.Texte()},
      {"a predefined one among the refused", {{1, 1}, {2, 2}, {3, 2}}, true, {}, 0,
       SupEditeSuppressionImpossible.Texte() + "|" + SupAffTypologieCoursSuppressionImpossibleDefaut.Texte()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    scene = Scene{};
    scene.raisons = c.raisons;
    scene.reponse = c.reponse;
    scene.Installer();
    SupprimerTypologies({1, 2, 3});
    EXPECT_EQ(scene.supprimees, c.supprimees);
    EXPECT_EQ(scene.questions.size(), c.questions);
    if (!c.information.empty()) EXPECT_EQ(scene.informations, std::vector<std::string>{c.information});
  }
  // The question over a mix says how many of the selection are used.
  scene = Scene{};
  scene.raisons = {{2, 2}};
  scene.Installer();
  SupprimerTypologies({1, 2, 3});
  ASSERT_EQ(scene.questions.size(), 1u);
  EXPECT_EQ(scene.questions[0].rfind(SupAffTypologieCoursUnTypoSur.Texte() + " 3 ", 0), 0u);
}

TEST_F(TypologiesPort, NoStructureOnTypologiesOfModulesOrCursus) {
  scene.modulesOuCursus = {{1, true}, {2, true}};
  scene.Installer();
  EXPECT_FALSE(ChoisirStructureTypologies({1, 2}, TypeStructureTypologie::ST_Aucune));
  EXPECT_TRUE(scene.structures.empty());
  EXPECT_EQ(scene.informations.back().rfind(SupAffTypologieCoursModificationImpossible.Texte(), 0), 0u);
  EXPECT_TRUE(ChoisirStructureTypologies({1, 3}, TypeStructureTypologie::ST_Aucune));
  ASSERT_EQ(scene.structures.size(), 1u);
  EXPECT_EQ(scene.structures[0].first, 3u);
  EXPECT_EQ(scene.informations.back().rfind(SupAffTypologieCoursModificationPartielle.Texte(), 0), 0u);
  // Any other structure is given to all.
  EXPECT_TRUE(ChoisirStructureTypologies({1, 2}, TypeStructureTypologie::ST_Td));
  EXPECT_EQ(scene.structures.size(), 3u);
}

}  // namespace
}  // namespace vt::essai
