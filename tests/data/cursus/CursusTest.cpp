/*
 * Checks the cursus table through a small test base: creation with its uniqueness rule, look-ups,
 * the walk over ticked entries, and conversion of records stored by two earlier versions. The
 * tests write through b.cursus and read back through the shared XiCursus, whose current entry the
 * searches move. An expectation on the current entry therefore depends on the search made just
 * before it.
 */
#include "data/cursus/SupCursus.h"

#include <gtest/gtest.h>

#include "tests/data/cours/BaseDonneesCours.h"

namespace vt {
namespace {

// Returns 0 when CreerArticle hands back an error, so the tests can read 0 as a refusal.
uint32_t Creer(essai::BaseDonneesCours& b, const std::string& libelle, const std::string& code) {
  TypeCursusXi c;
  InitialiserCursus(c);
  c.libelle.Definir(libelle);
  c.code.Definir(code);
  uint32_t numero = 0;
  return b.cursus->CreerArticle(&c, numero) ? 0 : numero;
}

TEST(Cursus, UnLibelleEtUnCodeUniquesSansCasse) {
  essai::BaseDonneesCours b;
  ASSERT_NE(Creer(b, "Licence", ""), 0u);
  // Refused because label and code together form the key: the same label in another case, with the
  // same empty code. The next creation passes, since its code "L1" makes the pair new.
  EXPECT_EQ(Creer(b, "LICENCE", ""), 0u);
  const uint32_t l1 = Creer(b, "licence", "L1");
  EXPECT_NE(l1, 0u);
  EXPECT_TRUE(ChercherCursusDeLibelleEtCode(TypeChaineCourte20::De("l1"), TypeChaineCourte50::De("LICENCE")));
  EXPECT_EQ(XiArticleCourant(XiCursus), l1);
  EXPECT_EQ(CodeCursus(l1), "L1");
  EXPECT_EQ(LibelleCursus(99), "");
  EXPECT_EQ(TexteAffichageCursus(l1, 0), "licence");
}

TEST(Cursus, LesCursusCochesViennentDAbord) {
  essai::BaseDonneesCours b;
  // Read from a file: not ticked.
  TypeCursusStocke s{40, TypeChaineCourte50::De("Master"), TypeChaineCourte20::De("M")};
  TypeCursusXi lu{};
  // Preset to 1 so that the 0 expected below can only come from the conversion.
  lu.coche = 1;
  b.cursus->EnregistrementVersXi(&s, &lu, 0);
  EXPECT_EQ(lu.coche, 0);
  ASSERT_NE(XiAjouterDepuis(XiCursus, &lu), 0u);
  const uint32_t bts = Creer(b, "BTS", "");
  const uint32_t dut = Creer(b, "DUT", "");
  TypeCursusXi premier{};
  XiLireRang(XiCursus, IndexCursusCoche, 1, &premier);
  EXPECT_EQ(premier.libelle.Texte(), "BTS");

  // No label equals "c", so the search settles on the next ticked one: BTS sorts before "c", DUT
  // after it.
  AllerAuCursusCocheDeLibelle("c");
  EXPECT_EQ(XiArticleCourant(XiCursus), dut);
  // Beyond the last label: the last entry of the tick index.
  AllerAuCursusCocheDeLibelle("zzz");
  EXPECT_EQ(static_cast<TypeCursusXi*>(XiCursus)->libelle.Texte(), "Master");
  std::vector<std::string> ordre;
  ParcourirCursus(
      [&](void*) {
        ordre.push_back(static_cast<TypeCursusXi*>(XiCursus)->libelle.Texte());
        return false;
      },
      nullptr);
  EXPECT_EQ(ordre, (std::vector<std::string>{"BTS", "DUT", "Master"}));
  EXPECT_NE(bts, 0u);
}

TEST(Cursus, AnciensFormats) {
  struct Cas {
    TypeVersion version;
    uint32_t taille;
    std::string code;
  };
  for (const Cas& c : {Cas{TypeVersion::De("", 4, 0, 3, 0), 31, ""},
                       Cas{TypeVersion::De("", 5, 0, 0, 0), 52, std::string(20, 'C')}}) {
    essai::BaseDonneesCours b(c.version);
    ASSERT_EQ(b.cursus->TailleEnregistrement(), c.taille);
    std::vector<uint8_t> stocke(c.taille, 0);
    stocke[0] = 4;
    std::memcpy(&stocke[1], "Bac+", 4);
    // The 52-byte record adds the code to the 31-byte one: a length byte at 31, then 20
    // characters, and 31 + 21 = 52.
    if (c.taille == 52) {
      stocke[31] = 20;
      std::memset(&stocke[32], 'C', 20);
    }
    TypeCursusXi x{};
    b.cursus->EnregistrementVersXi(stocke.data(), &x, 0);
    EXPECT_EQ(x.ident, 1u);
    EXPECT_EQ(x.libelle.Texte(), "Bac+");
    EXPECT_EQ(x.code.Texte(), c.code);
  }
}

}  // namespace
}  // namespace vt
