// The genre tables of the prints and the two small containers.

#include <gtest/gtest.h>

#include "printing/product/rules/GenresImpression.h"

namespace vt::essai {
namespace {

// Pins the number conversions between list, print, planning, tag and title genres, then exercises
// two containers. One is a growing array of number and genre pairs that accepts repeats; the other
// maps a number to an object, keeps the order of addition and frees what it still holds when it
// goes. Ownership is checked through liberes, which the destructor of TCompte increases.
TEST(ConvertisseurGenreImp, TablesOfGenres) {
  using C = TConvertisseurGenreImp;
  struct Cas {
    const char* nom;
    uint8_t obtenu, attendu;
  };
  // Lists and prints number the same things differently: diplomas are 4 in lists and 2 in prints,
  // students 5 and 6, groups 6 and 1. Values outside a table fall back instead of failing, such as
  // print genre 9 to the teachers' list 3. The conversions run while this array is built; the loop
  // only compares.
  const Cas cas[] = {
      {"stored byte 5 kept", C::GenreRessourceDOctet(5), 5},
      {"stored byte 6 is a teacher", C::GenreRessourceDOctet(6), 0},
      {"diplomas list prints diplomas", C::GenreImpressionDeListe(4, 0), 2},
      {"students list prints students", C::GenreImpressionDeListe(5, 0), 6},
      {"groups list", C::GenreImpressionDeListe(6, 0), 1},
      {"rooms list", C::GenreImpressionDeListe(7, 0), 5},
      {"teachers list", C::GenreImpressionDeListe(3, 0), 0},
      {"print genre of a group to its list", C::GenreListeDImpression(1), 6},
      {"TD to the diplomas' list", C::GenreListeDImpression(3), 4},
      {"student to the students' list", C::GenreListeDImpression(6), 5},
      {"unknown print genre to the teachers' list", C::GenreListeDImpression(9), 3},
      {"planning of rooms", C::GenrePlanningDeListe(7), 2},
      {"planning of courses", C::GenrePlanningDeListe(8), 3},
      {"planning of anything else", C::GenrePlanningDeListe(5), 0},
      {"resource genre of the groups' list", C::GenreRessourceDeGenreListe(6), 1},
      {"resource genre of the students' list", C::GenreRessourceDeGenreListe(5), 0},
      {"definition COURS", C::GenreListeDeDefinition("COURS"), 8},
      {"definition in lower case", C::GenreListeDeDefinition("cours"), 0},
      {"definition ETUDIANTS", C::GenreListeDeDefinition("ETUDIANTS"), 5},
      {"recipients: students", C::GenreImpressionDeDestinataire(1), 6},
      {"recipients: teachers", C::GenreImpressionDeDestinataire(0), 0},
      {"tag family of a student", C::GenreBaliseDImpression(6), 1},
      {"tag family of a teacher", C::GenreBaliseDImpression(0), 1},
      {"tag family of an option", C::GenreBaliseDImpression(4), 4},
      {"tag family of a room", C::GenreBaliseDImpression(5), 5},
      {"title kind of a teacher", C::GenreTitreDImpression(0), 1},
      {"title kind of a diploma", C::GenreTitreDImpression(2), 3},
      {"title kind of a student", C::GenreTitreDImpression(6), 6},
  };
  // Cast to int because a uint8_t would be printed as a character in a failure message.
  for (const Cas& c : cas) EXPECT_EQ(int(c.obtenu), int(c.attendu)) << c.nom;
}

TEST(TableRessourcesImp, GrowsByItsStepAndKeepsOrderAndDuplicates) {
  TTableRessourcesImp t(10);
  // Numbers repeat every 5 entries and genres every 7, so entry 7 holds number 2 and genre 0, and
  // each number is there five times.
  for (uint32_t i = 0; i < 25; ++i) t.Ajouter(i % 5, uint8_t(i % 7));
  EXPECT_EQ(t.Nombre(), 25);
  // Room grows by whole steps of 10: 25 entries need three.
  EXPECT_EQ(t.Capacite(), 30);
  EXPECT_EQ(t.Numero(7), 2u);
  EXPECT_EQ(t.Genre(7), 0);
  // Adding a table to itself must read its count once and survive its own growth. The copy starts
  // at 25, so entry 32 repeats entry 7.
  t.AjouterTable(t);
  EXPECT_EQ(t.Nombre(), 50);
  EXPECT_EQ(t.Numero(32), 2u);
  t.Vider();
  EXPECT_EQ(t.Nombre(), 0);
  // Emptying gives the room back too, not just the entries.
  EXPECT_EQ(t.Capacite(), 0);
}

// Counts the objects freed.
int liberes = 0;
class TCompte : public TObject {
 public:
  ~TCompte() override { ++liberes; }
};

TEST(TableCardinalObjet, ReplacedObjectsAreTheCallersAndTheRestAreFreedOnce) {
  // The counter is global, so it is cleared in case the test runs more than once in a process.
  liberes = 0;
  auto* premier = new TCompte;
  auto* remplacant = new TCompte;
  {
    TTableCardinalObjet t;
    t.Fixer(7, premier);
    t.Fixer(3, new TCompte);
    // Replacing under a known key keeps its place: 7 stays first, and 3 is still at index 1. The
    // old object is not freed, since the caller may still use it.
    t.Fixer(7, remplacant);
    EXPECT_EQ(t.Nombre(), 2);
    EXPECT_EQ(t.Objet(7), remplacant);
    EXPECT_EQ(t.Objet(9), nullptr);
    int32_t i = 0;
    EXPECT_TRUE(t.Chercher(3, i));
    EXPECT_EQ(i, 1);
    // A miss also overwrites the index, with -1, so a stale position can't be used by mistake.
    EXPECT_FALSE(t.Chercher(4, i));
    EXPECT_EQ(i, -1);

    // The walk in order of addition, then from the start again.
    uint32_t cle = 0;
    TObject* objet = nullptr;
    ASSERT_TRUE(t.Premier(cle, objet));
    EXPECT_EQ(cle, 7u);
    ASSERT_TRUE(t.Suivant(cle, objet));
    EXPECT_EQ(cle, 3u);
    EXPECT_FALSE(t.Suivant(cle, objet));
    // Reaching the end rewinds the walk, so one more call gives the first entry again. A loop must
    // therefore stop at the first false.
    ASSERT_TRUE(t.Suivant(cle, objet));
    EXPECT_EQ(cle, 7u);
  }
  // The two objects still held; the replaced one is the caller's.
  EXPECT_EQ(liberes, 2);
  // Valid only because the table let go of this object when it was replaced; otherwise this would
  // free it twice.
  delete premier;
  EXPECT_EQ(liberes, 3);

  TTableCardinalObjet vide;
  uint32_t cle = 0;
  TObject* objet = nullptr;
  EXPECT_FALSE(vide.Premier(cle, objet));
}

}  // namespace
}  // namespace vt::essai
