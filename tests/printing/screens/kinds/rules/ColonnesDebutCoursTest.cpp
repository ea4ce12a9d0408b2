// The course-starts print's columns: offered and kept by print kind, and
// the column that reaches the page's edge narrowed, the rest dropped.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/ColonnesDebutCours.h"

namespace vt::impdebutcours {
namespace {

TEST(ColonnesDebutCours, OffertesEtObligatoiresParGenre) {
  struct Cas {
    const char* id;
    uint8_t genre;
    bool offerte, obligatoire;
  };
  const Cas cas[] = {
      {"ColBidonDC", 3, false, false},  {"ColMatiereDC", 3, false, false}, {"ColPromoDC", 3, true, true},
      {"ColPromoDC", 4, false, false},  {"ColMatiereDC", 4, true, true},   {"ColDebutDC", 4, true, true},
      {"ColPeriodeDC", 3, true, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ColonneOfferte(c.id, c.genre), c.offerte) << c.id << int(c.genre);
    EXPECT_EQ(ColonneObligatoire(c.id, c.genre), c.obligatoire) << c.id << int(c.genre);
  }
}

TEST(ColonnesDebutCours, LargeursAuBordDeLaPage) {
  const std::vector<TColonneDebutCours> choisies{
      {"ColPromoDC", 400}, {"ColDebutDC", 300}, {"ColPeriodeDC", 800}, {"ColFinDC", 300}};
  // Everything fits: each its own width.
  TColonnesDebutCours r = PreparerColonnes(choisies, 2000);
  ASSERT_EQ(r.Colonnes.size(), 4u);
  EXPECT_EQ(r.Colonnes[3].Largeur, 300);
  EXPECT_TRUE(r.AvecPeriode);
  // The period reaches the edge: it takes what is left, the last is dropped.
  r = PreparerColonnes(choisies, 1200);
  ASSERT_EQ(r.Colonnes.size(), 3u);
  EXPECT_EQ(r.Colonnes[2].Identifiant, "ColPeriodeDC");
  EXPECT_EQ(r.Colonnes[2].Largeur, 500);
  // A column ending exactly at the edge keeps its width and ends the row.
  r = PreparerColonnes(choisies, 700);
  ASSERT_EQ(r.Colonnes.size(), 2u);
  EXPECT_EQ(r.Colonnes[1].Largeur, 300);
  EXPECT_FALSE(r.AvecPeriode);
}

}  // namespace
}  // namespace vt::impdebutcours
