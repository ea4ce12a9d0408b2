// Course typologies: names of the predefined ones, durations, structure
// changes and deletions with their questions, over a fake port.

#include <gtest/gtest.h>

#include <map>

#include "data/typologies/SupTypologieCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/typologies/Typologies.h"

namespace vt::essai {
namespace {

// Checks the rules applied between the typology screens and their service: names shown and stored,
// deletion, structure, name entry, pickers and cell layout. The functions under test reach the
// service through the global PortTypologies, so SceneTypologies fills that port with lambdas that
// answer from its maps and record what they receive. Questions arrive by a separate hook, the
// message box, which the scene also takes over. A test sets the scene's answers, installs it,
// calls a function and compares the records; TypologiesPort then clears both hooks.
TEST(Typologies, PredefinedNamesAreTranslatedAndTypedBackToTheirFixedName) {
  struct Cas {
    const char* stocke;
    bool predefinie, blanc;
    std::string affiche;
  };
  // The flag decides, not the spelling: "Cours" is translated when predefined and left as stored
  // when not. The blank option empties the predefined "Aucun" but leaves "Atelier" alone.
  const Cas cas[] = {{"Cours", true, false, SupAffTypologieCoursParDefaut.Texte()},
                     {"TP", true, false, SupTypologieCoursTP.Texte()},
                     {"Aucun", true, false, SupConstAucun1.Texte()},
                     {"Aucun", true, true, ""},
                     {"Cours", false, false, "Cours"},
                     {"Atelier", false, true, "Atelier"}};
  for (const Cas& c : cas) EXPECT_EQ(LibelleTypologieNom(c.stocke, c.predefinie, c.blanc), c.affiche) << c.stocke;
  // Case is ignored on the way back: "td" finds the fixed name "TD".
  EXPECT_EQ(NomStockeTypologie("td"), "TD");
  EXPECT_EQ(NomStockeTypologie(SupTypologieCoursOption.Texte()), "Option");
  EXPECT_EQ(NomStockeTypologie("aucun"), "aucun");  // never converted
  EXPECT_EQ(NomStockeTypologie("Atelier"), "Atelier");
}

TEST(Typologies, DurationIsWrittenAsHoursNeverAsPlaces) {
  // The exact wording is left open: the text must differ from the bare number of places and change
  // with the duration.
  EXPECT_NE(TexteDureeTypologie(2), "2");
  EXPECT_NE(TexteDureeTypologie(2), TexteDureeTypologie(3));
}

// Fake service and message box in one: the maps and reponse are the answers given, the vectors are
// the calls received.
struct SceneTypologies {
  std::map<uint32_t, uint8_t> raisons;  // absent: deletable
  std::map<uint32_t, bool> modulesOuCursus;
  bool reponse = true;
  // One inner vector per call, so {{1, 3}} means a single call with two typologies, not two calls.
  std::vector<std::vector<uint32_t>> supprimees;
  std::vector<std::pair<uint32_t, TypeStructureTypologie>> structures;
  std::vector<std::string> questions, informations;

  // Replaces the whole port, so a test that wants its own hooks must set them after this call. The
  // lambdas keep the scene's address and read its answers when called, so the scene must stay in
  // place while installed.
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
      // Anything but BD_ReponseOui serves as a refusal here; the refused case below expects no
      // deletion after it.
      return reponse ? BD_ReponseOui : 7;
    });
  }
};

class TypologiesPort : public ::testing::Test {
 protected:
  // The installed lambdas point into scene, which dies with the fixture, so both hooks are emptied
  // first.
  void TearDown() override {
    PortTypologies() = {};
    InstallerBoiteDeDialogue({});
  }
  SceneTypologies scene;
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
  // Typologies with a reason are dropped before the question, and the rest go in one call. If none
  // is left, no question is asked and a message explains why; a single reason 1 among the refused
  // is enough to choose the text about predefined typologies, even beside reasons 2.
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
    // Assigning in place clears the previous case's records and keeps the address the lambdas use.
    scene = SceneTypologies{};
    scene.raisons = c.raisons;
    scene.reponse = c.reponse;
    scene.Installer();
    SupprimerTypologies({1, 2, 3});
    EXPECT_EQ(scene.supprimees, c.supprimees);
    EXPECT_EQ(scene.questions.size(), c.questions);
    if (!c.information.empty()) {
      EXPECT_EQ(scene.informations, std::vector<std::string>{c.information});
    }
  }
  // The question over a mix says how many of the selection are used.
  scene = SceneTypologies{};
  scene.raisons = {{2, 2}};
  scene.Installer();
  SupprimerTypologies({1, 2, 3});
  ASSERT_EQ(scene.questions.size(), 1u);
  // A result of 0 from rfind with position 0 means "starts with". The 3 is the size of the whole
  // selection, not of the deletable part.
  EXPECT_EQ(scene.questions[0].rfind(SupAffTypologieCoursUnTypoSur.Texte() + " 3 ", 0), 0u);
}

TEST_F(TypologiesPort, NoStructureOnTypologiesOfModulesOrCursus) {
  scene.modulesOuCursus = {{1, true}, {2, true}};
  scene.Installer();
  // Both typologies are blocked, so the service gets nothing and the result is false.
  EXPECT_FALSE(ChoisirStructureTypologies({1, 2}, TypeStructureTypologie::ST_Aucune));
  EXPECT_TRUE(scene.structures.empty());
  EXPECT_EQ(scene.informations.back().rfind(SupAffTypologieCoursModificationImpossible.Texte(), 0), 0u);
  // Typology 3 is free: it alone is changed, the result is true, and the message speaks of a
  // partial change.
  EXPECT_TRUE(ChoisirStructureTypologies({1, 3}, TypeStructureTypologie::ST_Aucune));
  ASSERT_EQ(scene.structures.size(), 1u);
  EXPECT_EQ(scene.structures[0].first, 3u);
  EXPECT_EQ(scene.informations.back().rfind(SupAffTypologieCoursModificationPartielle.Texte(), 0), 0u);
  // Any other structure is given to all.
  EXPECT_TRUE(ChoisirStructureTypologies({1, 2}, TypeStructureTypologie::ST_Td));
  // The one change above plus two here: being used by modules or a cursus only blocks ST_Aucune.
  EXPECT_EQ(scene.structures.size(), 3u);
}

TEST_F(TypologiesPort, NameEntryCreatesRenamesOrRefuses) {
  std::vector<std::string> faits;
  bool accepte = true;
  scene.Installer();
  int signalees = 0;
  // Installed after the scene, these hooks complete its port; done before, they would be
  // overwritten.
  auto& p = PortTypologies();
  p.Creer = [&](const std::string& nom, TypeStructureTypologie s) {
    faits.push_back("creer " + nom + " " + std::to_string(int(s)));
    return accepte;
  };
  p.ModifierNom = [&](uint32_t t, const std::string& nom) {
    faits.push_back("renommer " + std::to_string(t) + " " + nom);
    return accepte;
  };
  p.StructureCreation = [] { return TypeStructureTypologie::ST_Td; };
  p.SignalerModificationBase = [&] { ++signalees; };
  const TypeTypologieListee atelier{7, "Atelier"}, cours{1, "Cours", 0, 1, TypeStructureTypologie::ST_Classe, true};

  // The creation row takes the structure of "Aucun"; the name is trimmed and
  // a typed translated name keeps the fixed stored one.
  EXPECT_TRUE(SaisirNomTypologie(nullptr, "  Labo  "));
  EXPECT_TRUE(SaisirNomTypologie(&atelier, "td"));
  // Nothing typed, or the same name: nothing asked of the service.
  EXPECT_FALSE(SaisirNomTypologie(nullptr, "   "));
  EXPECT_FALSE(SaisirNomTypologie(&atelier, "Atelier"));
  // The 2 is the number of ST_Td, taken from StructureCreation. The blank and unchanged names left
  // no trace.
  EXPECT_EQ(faits, (std::vector<std::string>{"creer Labo 2", "renommer 7 TD"}));
  EXPECT_EQ(signalees, 2);
  EXPECT_TRUE(scene.informations.empty());

  // A predefined typology is refused before the service; a taken name after.
  EXPECT_FALSE(SaisirNomTypologie(&cours, "Amphi"));
  // Informer records the title, a bar, then the text, so a leading bar means an empty title.
  EXPECT_EQ(scene.informations.back(), "|" + EcrEtatModifImpossibleDefaut.Texte());
  accepte = false;
  EXPECT_FALSE(SaisirNomTypologie(&atelier, "Amphi"));
  EXPECT_EQ(scene.informations.back(), "|" + Typologies_NomDejaDansLaListe.Texte());
  // Two accepted calls plus the refused rename of "Atelier"; the predefined "Cours" never reached
  // the service. The base is still marked only twice, since a refusal marks nothing.
  EXPECT_EQ(faits.size(), 3u);
  EXPECT_EQ(signalees, 2);
}

TEST_F(TypologiesPort, ColourAndDurationGoThroughTheirPickers) {
  scene.Installer();
  auto& p = PortTypologies();
  std::vector<std::string> faits;
  bool choisi = false;
  p.ChoisirCouleur = [&](uint32_t& c) {
    EXPECT_EQ(c, 0x123456u);  // opened on the typology's colour
    // The colour is written even when the picker reports that it was given up, so the test proves
    // that the result decides, not the changed value.
    c = 0xFF;
    return choisi;
  };
  p.ModifierCouleur = [&](uint32_t t, uint32_t c) {
    faits.push_back("couleur " + std::to_string(t) + " " + std::to_string(c));
    return true;
  };
  p.ModifierDuree = [&](uint32_t t, int32_t d) {
    faits.push_back("duree " + std::to_string(t) + " " + std::to_string(d));
    return t != 2;  // one refused: the others still change
  };
  const TypeTypologieListee t{4, "Atelier", 0x123456};
  EXPECT_FALSE(ChoisirCouleurTypologie(t));  // given up
  choisi = true;
  EXPECT_TRUE(ChoisirCouleurTypologie(t));
  // True as soon as one typology accepts: 1 and 3 do, 2 does not. With 2 alone the result is
  // false.
  EXPECT_TRUE(ChoisirDureeTypologies({1, 2, 3}, 4));
  EXPECT_FALSE(ChoisirDureeTypologies({2}, 4));
  EXPECT_EQ(faits, (std::vector<std::string>{"couleur 4 255", "duree 1 4", "duree 2 4", "duree 3 4", "duree 2 4"}));
}

TEST(Typologies, CellGeometryOfTheThreeMarkerKinds) {
  struct Cas {
    const char* nom;
    int32_t largeurTexte;
    uint8_t genre;
    TypeRectangle texte, marque;
    bool garder;
  };
  // A cell from (100, 10) to (200, 40), right and bottom excluded.
  const TypeRectangle cellule{100, 10, 200, 40};
  // Rectangles read left, top, right, bottom. In the second case the text would end at 113 + 86 =
  // 199, past 198, so its area stops at 198 and garderFormat is false. In the centred case, a text
  // of 47 within 113 to 200 starts at 113 + (87 - 47) / 2 = 133, and the marker ends 4 before it,
  // at 129. A text of 100 cannot fit in those 87, so the marker goes back to the left, at 103.
  const Cas cas[] = {
      {"kind 0, short text: marker at most 13 high", 40, 0, {113, 10, 200, 40}, {103, 13, 111, 26}, true},
      {"kind 0, text reaching the edge", 86, 0, {113, 10, 198, 40}, {103, 13, 111, 26}, false},
      {"kind 1", 40, 1, {113, 10, 200, 40}, {103, 12, 110, 39}, true},
      {"kind 2, centred: the marker before the text", 47, 2, {113, 10, 200, 40}, {122, 11, 129, 39}, true},
      {"kind 2, too wide", 100, 2, {113, 10, 198, 40}, {103, 11, 110, 39}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TypeGeometrieTypologie g = GeometrieCelluleTypologie(cellule, c.largeurTexte, c.genre);
    EXPECT_EQ(g.texte, c.texte);
    EXPECT_EQ(g.marque, c.marque);
    EXPECT_EQ(g.garderFormat, c.garder);
  }
  // A low cell: the kind 0 marker stays inside it.
  EXPECT_EQ(GeometrieCelluleTypologie({0, 0, 50, 16}, 10, 0).marque, (TypeRectangle{3, 3, 11, 13}));
}

}  // namespace
}  // namespace vt::essai
