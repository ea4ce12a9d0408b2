// Title options: the tags each print offers, default titles, and the
// expansion of a title for a resource, a period and days.

#include <gtest/gtest.h>

#include "base/temps/Jours.h"
#include "data/libelles/SupLibelles.h"
#include "printing/product/rules/OptionsTitre.h"
#include "tests/data/ressources/BaseRessources.h"
#include "tests/domain/SemainesEssai.h"

namespace vt::essai {
namespace {

// Takes the tag text from TImpBalise itself, so the expected titles follow its spelling instead of
// repeating it.
std::string T(uint8_t type) { return TImpBalise::TexteBalise(type); }

// 2 November 2026 is a Monday: week 1 starts there; Monday to Friday work.
TDateTime Nov(int jour) { return EncoderDate(2026, 11, 1) + (jour - 1); }

// The context receives the address of ouvres_, so TearDown puts back a null pointer before the
// member is destroyed. 62 is 0b111110, days 1 to 5, and 364 days are 52 full weeks, which makes
// the end date a Monday too.
class Titre : public ::testing::Test {
 protected:
  void SetUp() override { TTempsVT::InstallerContexte(&ouvres_, Nov(2), Nov(2) + 364, 0); }
  void TearDown() override { TTempsVT::InstallerContexte(nullptr, 0, 0, 0); }
  TJoursOuvres ouvres_{62};
};

// Flattens the tag list into "family:type" pairs in list order, so that one string comparison
// checks content and order together. Dernier() is the last index and is included in the loop; a
// list without tags has to give a negative value there for the result to stay empty.
std::string Types(const TOptionsTitre& t) {
  std::string s;
  for (int32_t i = 0; i <= t.Balises.Dernier(); ++i)
    s += (s.empty() ? "" : " ") + std::to_string(t.Balises.Famille(i)) + ":" + std::to_string(t.Balises.Type(i));
  return s;
}

// Both the print name and the kind choose the result. GRILLEEDT and GRILLEINDISPO share the title
// of kind 6, but only the first offers the tags of families 5 and 2. A print outside the list
// still gets a default title with no tag at all, while kind 0 gets the two period tags and an
// empty title.
TEST_F(Titre, TagsAndDefaultTitleByPrintAndKind) {
  struct Cas {
    const char* nom;
    uint8_t genre;
    std::string balises, titre;
  };
  const Cas cas[] = {
      {"PLANNINGJOUR", 1, "6:10 6:11 6:12", T(12) + " " + T(10)},
      {"PLANNINGRESS", 5, "6:10 6:11 6:12", SupConstPlanning1.Texte() + " " + T(10)},
      {"PLANNINGHEBDO", 1, "0:0 0:1 0:2 0:3 0:4 6:10 6:11", T(1) + " " + T(2) + " - " + T(10)},
      {"PLANNINGHEBDO", 2, "6:10 6:11", T(25) + " - " + T(10)},
      {"PLANNINGHEBDO", 3, "2:0 2:25 2:5 2:6 6:10 6:11 6:13", T(25) + " - " + T(10)},
      {"GRILLEEDT", 2, "1:0 1:25 6:10 6:11", T(25) + " - " + T(10)},
      {"GRILLEINDISPO", 5, "3:0 3:25 3:5 3:7 3:8 3:9 6:10 6:11", T(25) + " - " + T(10)},
      {"GRILLEEDT", 6, "5:1 5:2 5:3 2:14 2:15 2:16 2:17 2:18 2:19 2:20 6:10 6:11",
       T(2) + " " + T(3) + " (" + T(14) + ") - " + T(10)},
      {"GRILLEINDISPO", 6, "6:10 6:11", T(2) + " " + T(3) + " (" + T(14) + ") - " + T(10)},
      {"AUTRE", 1, "", T(1) + " " + T(2) + " - " + T(10)},
      {"GRILLEEDT", 0, "6:10 6:11", ""},
  };
  for (const Cas& c : cas) {
    // A new object for each row, so that neither the tags nor the title of the row before can
    // carry over.
    TOptionsTitre t;
    t.Initialiser(c.genre, c.nom);
    // The kind is a uint8_t, which a stream would print as a character; int() makes the failure
    // message show the number.
    EXPECT_EQ(Types(t), c.balises) << c.nom << " " << int(c.genre);
    EXPECT_EQ(t.TexteTitre, c.titre) << c.nom << " " << int(c.genre);
  }
}

// What decides is whether the properties held a TexteTitre when Charger ran, not whether the field
// has text. "tapé" is set by hand, nothing is loaded, and Initialiser puts the default title in
// its place.
TEST_F(Titre, ATitleReadIsKeptAndOneNeverSavedIsReplaced) {
  TOptionsTitre t;
  TProprietes sans;
  t.TexteTitre = "tapé";
  t.Charger(sans);
  t.Initialiser(5, "GRILLEEDT");
  EXPECT_EQ(t.TexteTitre, T(25) + " - " + T(10));

  TProprietes avec;
  avec.DefinirValeur("TexteTitre", ValeurPropDepuisString("Salle " + T(0)));
  TOptionsTitre lu;
  lu.Charger(avec);
  lu.Initialiser(5, "GRILLEEDT");
  EXPECT_EQ(lu.TexteTitre, "Salle " + T(0));

  // The ruler needs the print's leave whatever was saved.
  lu.AvecReglette = true;
  lu.RegletteAutorisee = false;
  EXPECT_FALSE(lu.ReglettePossible());
}

// Weeks 1 and 2 run from Monday 2 to Friday 13 November, the last working day of week 2, hence "du
// 02 au 13". The period tag can write the same dates; when it does, the date tag gives an empty
// text so that they appear once. With no weeks, period 3 counts from November as month 1 and gives
// January.
TEST_F(Titre, PeriodTagsAndTheirFallbacks) {
  const auto semaines = Semaines({1, 2});
  // Expands a title with the tags of a GRILLEEDT print. A tag outside that list, or written in
  // another case, comes out unchanged.
  auto developper = [&](const std::string& titre, bool datesAutorisees, const TypeDomaineHebdomadaire& d,
                        uint8_t periode) {
    TOptionsTitre t;
    t.TexteTitre = titre;
    // Marks the title as read before Initialiser runs; otherwise the default title would replace
    // the one under test.
    t.TexteTitreLu = true;
    t.DatesAutorisees = datesAutorisees;
    t.Initialiser(kTitrePromotions, "GRILLEEDT");
    std::string texte;
    t.Developper(0, d, false, 1, 0, 4, periode, texte);
    return texte;
  };
  struct Cas {
    const char* nom;
    std::string titre;
    bool dates;
    TypeDomaineHebdomadaire semaines;
    uint8_t periode;
    std::string attendu;
  };
  const Cas cas[] = {
      {"dates", "[" + T(10) + "]", true, semaines, 0, "[du 02 au 13 nov. 26]"},
      {"period and dates: the dates yield", T(13) + "|" + T(10), true, semaines, 0,
       "du 02 au 13 nov. 26|"},
      {"period not allowed: the dates stay", T(13) + "|" + T(10), false, semaines, 0,
       "|du 02 au 13 nov. 26"},
      {"weeks", T(11), true, semaines, 0, TMethodesDomaine::LibelleSemaines(semaines, false, Nov(2))},
      {"empty weeks: the month of the period", T(10), true, TypeDomaineHebdomadaire{}, 3, "janvier"},
      {"no tag of the list", "<<Inconnue>> " + T(7), true, semaines, 0, "<<Inconnue>> " + T(7)},
      {"another letter case", "<<date>>", true, semaines, 0, "<<date>>"},
  };
  for (const Cas& c : cas) EXPECT_EQ(developper(c.titre, c.dates, c.semaines, c.periode), c.attendu) << c.nom;
}

// Bit j stands for day j. 0b1110 holds days 1, 2 and 3, a run written as first and last day;
// 0b1010 holds days 1 and 3, which do not touch and are listed with a comma.
TEST_F(Titre, DaysText) {
  struct Cas {
    TypeEnsembleJours jours;
    std::string attendu;
  };
  auto nom = [](int j) { return TJourVT::NomJour(j, true, false, true); };
  const Cas cas[] = {{0b1110, nom(1) + " - " + nom(3)},
                     {0b1010, nom(1) + ", " + nom(3)},
                     {0b100, nom(2)},
                     {0, ""}};
  for (const Cas& c : cas) {
    TOptionsTitre t;
    // The text starts non-empty so that the case without days proves TexteJours replaces it rather
    // than adding to it.
    std::string texte = "x";
    t.TexteJours(c.jours, texte);
    EXPECT_EQ(texte, c.attendu) << int(c.jours);
  }
  TOptionsTitre interdit;
  interdit.JoursAutorises = false;
  std::string texte;
  interdit.TexteJours(0b10, texte);
  EXPECT_EQ(texte, "");

  TOptionsTitre planning;
  planning.Initialiser(0, "PLANNINGJOUR");
  // Days 1 to 3 of week 1 are Monday 2 to Wednesday 4 November, so the dates follow the chosen
  // days and not the whole working week. Days then dates is also the order of the PLANNINGJOUR
  // default title.
  planning.DevelopperJour(Semaines({1}), 0b1110, false, 2, texte);
  EXPECT_EQ(texte, nom(1) + " - " + nom(3) + " du 02/11/26 au 04/11/26");
}

// Resource tags read stored articles, so this fixture adds the calendar context to the resource
// tables. The context goes in after the base's set-up and comes out before its tear-down.
class TitreRessources : public BaseRessources {
 protected:
  void SetUp() override {
    BaseRessources::SetUp();
    TTempsVT::InstallerContexte(&ouvres_, Nov(2), Nov(2) + 364, 0);
  }
  void TearDown() override {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    BaseRessources::TearDown();
  }
  // Same principle as the period test: the title is marked as read before Initialiser. The kind
  // matters here because it selects which resource tags are replaced.
  std::string Developper(uint8_t genre, const std::string& titre, uint32_t ressource) {
    TOptionsTitre t;
    t.TexteTitre = titre;
    t.TexteTitreLu = true;
    t.Initialiser(genre, "GRILLEEDT");
    std::string texte;
    t.Developper(ressource, Semaines({1}), false, 0, 0, 4, 0, texte);
    return texte;
  }
  TJoursOuvres ouvres_{62};
};

// Tags are replaced in the order of the print's list, not in the order of the title. For a room
// the list has 0 before 5, so in T(5) + "/" + T(0) tag 0 takes the name B12 first and tag 5 is
// left empty: "/B12". An unreadable article, 999, empties its tag and keeps the text around it.
TEST_F(TitreRessources, ResourceTagsWriteTheNameAtMostOnce) {
  // The third argument is the code. It is empty for DURAND, whose code tag falls back to the name,
  // and "MAR" for MARTIN.
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DURAND", "", "Marie");
  const uint32_t codee = Creer(TypeGenreRessource::Professeur, "MARTIN", "MAR", "Paul");
  const uint32_t salle = Salle("B12", 3, 40);
  struct Cas {
    const char* nom;
    uint8_t genre;
    std::string titre;
    uint32_t ressource;
    std::string attendu;
  };
  const Cas cas[] = {
      {"code of a teacher without code: the name", 1, "[" + T(0) + "]", prof, "[DURAND]"},
      {"name then code: no second name", 1, T(2) + "/" + T(0), prof, "DURAND/"},
      {"code", 1, T(0) + " " + T(3), codee, "MAR Paul"},
      {"room without code or long label: the name once, at the first tag of the list", 5,
       T(5) + "/" + T(0), salle, "/B12"},
      {"room capacity and rooms of the group", 5, T(7) + "-" + T(8), salle, "40-3"},
      {"an article that cannot be read", 5, "[" + T(25) + "]", 999, "[]"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Developper(c.genre, c.titre, c.ressource), c.attendu) << c.nom;
}

}  // namespace
}  // namespace vt::essai
