/*
 * Checks course groupings against a test base: names kept to eight characters and unique whatever
 * their case, their SQL value, and the reading of stored records. Records of a 6.0.0 base carry no
 * ident and get one on conversion, while current ones keep their own.
 */
#include "data/cours/SupRegroupementCours.h"

#include <gtest/gtest.h>

#include "tests/data/cours/BaseDonneesCours.h"

namespace vt {
namespace {

// A refusal by the table comes back as 0, so a test can compare it like a record number.
uint32_t Creer(essai::BaseDonneesCours& b, const std::string& nom) {
  TypeRegroupementCoursXi r;
  InitialiserRegroupementCours(r);
  r.nom.Definir(nom);
  uint32_t numero = 0;
  return b.regroupements->CreerArticle(&r, numero) ? 0 : numero;
}

TEST(RegroupementCours, NomsUniquesSansCasse) {
  essai::BaseDonneesCours b;
  const uint32_t td = Creer(b, "Groupe TD");  // ten characters: eight kept
  ASSERT_NE(td, 0u);
  // This equals the eight characters kept from the first name once case is ignored, so it is
  // refused.
  EXPECT_EQ(Creer(b, "groupe t"), 0u);
  for (const char* nom : {"GROUPE T", "groupe t", "Groupe T"}) {
    ASSERT_TRUE(AllerARegroupementCoursDeNom(TypeChaineCourte8::De(nom))) << nom;
    EXPECT_EQ(XiArticleCourant(XiRegroupementCours), td);
    EXPECT_EQ(static_cast<TypeRegroupementCoursXi*>(XiRegroupementCours)->nom.Texte(), "Groupe T");
  }
  EXPECT_FALSE(AllerARegroupementCoursDeNom(TypeChaineCourte8::De("Autre")));

  TStructureTable structure(FSSQL_Aucun);
  ASSERT_TRUE(b.regroupements->StructureSQL(structure));
  TDictionnaireStructureChamp ligne(structure);
  b.regroupements->RemplirLigneSQL(ligne, 1);
  EXPECT_EQ(ligne.ChampParNom("NOM")->ValeurSQL(), "'Groupe T'");
}

TEST(RegroupementCours, LesAnciennesBasesDonnentDesIdentsDansLOrdre) {
  essai::BaseDonneesCours b(TypeVersion::De("", 6, 0, 0, 0));
  ASSERT_EQ(b.regroupements->TailleEnregistrement(), 9u);
  uint8_t stocke[9] = {12};  // a length past the field is bounded by it
  std::memcpy(stocke + 1, "ABCDEFGH", 8);
  TypeRegroupementCoursXi x{}, y{};
  b.regroupements->EnregistrementVersXi(stocke, &x, 0);
  b.regroupements->EnregistrementVersXi(stocke, &y, 0);
  // The nine old bytes are a length and eight characters, so idents follow the order of
  // conversion: the same bytes read twice give 1, then 2.
  EXPECT_EQ(x.ident, 1u);
  EXPECT_EQ(y.ident, 2u);
  EXPECT_EQ(x.nom.Texte(), "ABCDEFGH");

  essai::BaseDonneesCours courante;
  TypeRegroupementCoursStocke s{5, TypeChaineCourte8::De("Tous")};
  courante.regroupements->EnregistrementVersXi(&s, &x, 0);
  EXPECT_EQ(x.ident, 5u);
  EXPECT_EQ(x.nom.Texte(), "Tous");
}

}  // namespace
}  // namespace vt
