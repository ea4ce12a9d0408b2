// The label sheet's arithmetic along one direction, in tenths of a
// millimetre: fitting with its 1 % tolerance, the size from a count, the
// count from a size, typed sizes and margins held within their bounds.

#include <gtest/gtest.h>

#include "messaging/rules/EtiquettesPlanche.h"

namespace vt::etiquettes {
namespace {

TypeAxe Axe(int32_t page, int32_t m1, int32_t m2, int32_t g, int32_t n, int32_t t) {
  TypeAxe a;
  a.Page = page;
  a.Marge1 = m1;
  a.Marge2 = m2;
  a.Gouttiere = g;
  a.Nombre = n;
  a.Taille = t;
  return a;
}

TEST(EtiquettesPlanche, FittingWithinOnePercent) {
  struct Cas {
    TypeAxe axe;
    bool tiennent;
  } cas[] = {
      {Axe(2100, 0, 0, 100, 2, 1000), true},    // exactly two labels and one gutter
      {Axe(2100, 0, 0, 100, 2, 1010), true},    // 1 % over the space still fits
      {Axe(2100, 0, 0, 100, 2, 1011), false},   // beyond 1 %
      {Axe(2100, 1000, 1000, 100, 2, 100), false},  // no room left for the labels
      {Axe(2970, 100, 100, 0, 8, 346), true},
  };
  for (const Cas& c : cas) EXPECT_EQ(Tiennent(c.axe), c.tiennent) << c.axe.Taille;
}

TEST(EtiquettesPlanche, CountFromSize) {
  // The exact fill stays at 2; a smaller label lets a third in only when it
  // fits within 1 %; at least one label whatever the size.
  EXPECT_EQ(NombreDepuisTaille(Axe(2100, 0, 0, 100, 5, 1000)), 2);
  EXPECT_EQ(NombreDepuisTaille(Axe(2100, 0, 0, 0, 1, 700)), 3);
  EXPECT_EQ(NombreDepuisTaille(Axe(2100, 0, 0, 0, 1, 710)), 2);
  EXPECT_EQ(NombreDepuisTaille(Axe(2100, 0, 0, 0, 1, 5000)), 1);
  EXPECT_EQ(NombreDepuisTaille(Axe(2100, 0, 0, 0, 1, 0)), 1);
}

TEST(EtiquettesPlanche, SizeFromCountAndItsMinimum) {
  TypeAjustement r = TailleDepuisNombre(Axe(2100, 50, 50, 100, 3, 1000));
  EXPECT_EQ(r.Taille, (2000 - 200) / 3);
  EXPECT_EQ(r.Nombre, 3);
  EXPECT_FALSE(r.Limite);
  // 30 labels across 200 mm would be 6 mm: raised to 10 mm, the count follows.
  r = TailleDepuisNombre(Axe(2000, 0, 0, 0, 30, 1000));
  EXPECT_TRUE(r.Limite);
  EXPECT_EQ(r.Taille, TailleMinimale);
  EXPECT_EQ(r.Nombre, 20);
  // A count typed as 0 counts as 1.
  r = TailleDepuisNombre(Axe(2000, 0, 0, 0, 0, 1000));
  EXPECT_EQ(r.Nombre, 1);
  EXPECT_EQ(r.Taille, 2000);
}

TEST(EtiquettesPlanche, TypedSizeHeldWithinItsBounds) {
  struct Cas {
    int32_t saisie, taille, nombre;
    bool limite;
  } cas[] = {
      {80, 100, 2, true},      // 8 mm raised to 10 mm
      {950, 950, 2, false},    // fits as it is
      {1500, 1500, 1, false},  // no longer two across: the count follows
      {2500, 2000, 1, true},   // beyond the whole space
  };
  for (const Cas& c : cas) {
    const TypeAjustement r = TailleSaisie(Axe(2100, 50, 50, 100, 2, 900), c.saisie);
    EXPECT_EQ(r.Taille, c.taille) << c.saisie;
    EXPECT_EQ(r.Nombre, c.nombre) << c.saisie;
    EXPECT_EQ(r.Limite, c.limite) << c.saisie;
  }
}

TEST(EtiquettesPlanche, MarginsWithinTwoThirdsOfTheShorterSide) {
  EXPECT_EQ(MargeLimitee(200, 100, 2100), 200);
  EXPECT_EQ(MargeLimitee(1500, 100, 2100), 1400 - 100);
  EXPECT_EQ(MargeLimitee(500, 1600, 2100), 0);
  EXPECT_EQ(MargeLimitee(-30, 0, 2100), 0);
}

TEST(EtiquettesPlanche, TotalAndMillimetres) {
  EXPECT_EQ(TexteTotal(1, 1), "soit une seule étiquette");
  EXPECT_EQ(TexteTotal(2, 8), "soit un total de 16 étiquettes");
  EXPECT_EQ(EnMillimetres(1050), "105,0");
  EXPECT_EQ(EnMillimetres(85), "08,5");
  int32_t d = 0;
  EXPECT_TRUE(LireMillimetres(" 12,5 ", d));
  EXPECT_EQ(d, 125);
  EXPECT_TRUE(LireMillimetres("7", d));
  EXPECT_EQ(d, 70);
  EXPECT_FALSE(LireMillimetres("douze", d));
  EXPECT_FALSE(LireMillimetres("", d));
}

}  // namespace
}  // namespace vt::etiquettes
