#include <gtest/gtest.h>

#include "foundation/object/Exceptions.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {
namespace {

TEST(ChaineCourte, CutToTheWidthAndCompareByBytes) {
  auto c = DepuisChaine<5>("Abcdefg");
  EXPECT_EQ(EnChaine(c), "Abcde");
  EXPECT_EQ(c.longueur, 5);
  EXPECT_TRUE(Egal(c, DepuisChaine<5>("Abcde")));
  EXPECT_TRUE(Different(c, DepuisChaine<5>("ABCDE")));  // letter case counts
  EXPECT_TRUE(Different(DepuisChaine<5>("ab"), DepuisChaine<5>("abc")));

  // Cut to characters as stored: "é" is one byte of the code page.
  auto accent = DepuisChaine<3>("éèàù");
  EXPECT_EQ(EnChaineExplicite(accent), "éèà");
  EXPECT_EQ(EnEntier32(accent), 0xE0E8E903u);

  auto longue = DepuisChaine<16>("Informatique");
  EXPECT_EQ(EnChaine(DepuisChaineCourte<5>(longue)), "Infor");
  EXPECT_EQ(EnChaine(DepuisChaineCourte<80>(longue)), "Informatique");
  EXPECT_EQ(ConcatenerChaine(DepuisChaine<12>("TD"), " 1"), "TD 1");
  EXPECT_EQ(ConcatenerAChaine("Groupe ", DepuisChaine<12>("A")), "Groupe A");
}

TEST(ChaineCourte, BytesByPosition) {
  auto c = DepuisChaine<6>("abc");
  EXPECT_EQ(CaractereA(c, 0), 3);
  EXPECT_EQ(CaractereA(c, 2), 'b');
  EXPECT_EQ(CaractereA(c, 6), 0);
  DefinirCaractere(c, 2, 'X');
  EXPECT_EQ(EnChaine(c), "aXc");
  EXPECT_THROW(CaractereA(c, 7), ERangeError);
  EXPECT_THROW(DefinirCaractere(c, 7, 'y'), ERangeError);
}

TEST(NumerosEtDomaines, GrowsByTensThenByHundreds) {
  TypeNumerosEtDomaines t;
  t.Ajouter(7, TypeDomaineHebdomadaire::Plage(1, 3), -2);
  EXPECT_EQ(t.nombre, 1);
  EXPECT_EQ(t.elements.size(), 10u);
  EXPECT_EQ(t.elements[0].numero, 7u);
  EXPECT_EQ(t.elements[0].domaine, TypeDomaineHebdomadaire::Plage(1, 3));
  EXPECT_EQ(t.elements[0].valeur, -2);
  for (uint32_t i = 2; i <= 30; ++i) t.Ajouter(i, DomainePlein, 0);
  EXPECT_EQ(t.elements.size(), 30u);
  t.Ajouter(31, DomainePlein, 0);
  EXPECT_EQ(t.elements.size(), 130u);
  EXPECT_EQ(t.elements[30].numero, 31u);
  t.Vider();
  EXPECT_EQ(t.nombre, 0);
  EXPECT_TRUE(t.elements.empty());
}

}  // namespace
}  // namespace vt
