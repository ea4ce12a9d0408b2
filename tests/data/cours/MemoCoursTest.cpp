// The course memo table: the reader a file version calls for, the texts by
// mode, the text index and the SQL row.

#include "data/cours/SupMemoCours.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/product/RegistresProduit.h"
#include "database/xi/Xi.h"
#include "tests/data/tables/BaseTables.h"

namespace vt::essai {
namespace {

// Fixture for a base with the memo table, whose current record is reached through the global
// XiMemoCours.
class MemosCours : public BaseTables {
 protected:
  void SetUp() override {
    // Registered before the inherited SetUp, which needs to know the class when it prepares the
    // base.
    EnregistrerClasseTable("MEMOCOURS", TNetMemoCours::ReferenceClasse(), &XiMemoCours);
    BaseTables::SetUp();
  }
  void TearDown() override {
    BaseTables::TearDown();
    // Cleared last, once the inherited TearDown no longer needs it.
    XiMemoCours = nullptr;
  }
  uint32_t Memo(const std::string& texte) {
    TypeMemoCoursXi m{};
    m.texte.Definir(texte);
    uint32_t n = 0;
    return Table("MEMOCOURS")->CreerArticle(&m, n) ? 0 : n;
  }
};

TEST_F(MemosCours, ReadersOfBothLayouts) {
  // The switch happens between 6.0.98 and 6.0.99, earlier than the name of the older class
  // suggests.
  EXPECT_EQ(&TNetMemoCours::Table(TypeVersion::De("", 6, 0, 98, 0)), &TNetMemoCoursAvant7_0_0::ReferenceClasse());
  EXPECT_EQ(&TNetMemoCours::Table(TypeVersion::De("", 6, 0, 99, 0)), &TNetMemoCours::ReferenceClasse());
  EXPECT_EQ(&TNetMemoCours::Table(TypeVersion::De("", 7, 1, 0, 0)), &TNetMemoCours::ReferenceClasse());

  void* xi = nullptr;
  // A local record pointer keeps this extra table away from the global XiMemoCours. Its records
  // take 264 bytes against 260 for the current layout, the difference being the ignored word.
  TNetMemoCoursAvant7_0_0 ancien(base_.get(), "", "MEMOANCIEN", &xi);
  ASSERT_EQ(ancien.TailleEnregistrement(), 264u);
  // The length says 5: what follows in the file is garbage, not text.
  TypeMemoCoursAvant7_0_0 s;
  std::memset(&s, 0xAB, sizeof s);
  s.ident = 77;
  s.texte[0] = 5;
  std::memcpy(s.texte + 1, "Labo2", 5);
  TypeMemoCoursXi x{};
  ancien.EnregistrementVersXi(&s, &x, 0);
  EXPECT_EQ(x.ident, 77u) << "the IDENT sits after the ignored word";
  EXPECT_EQ(x.texte.Texte(), "Labo2");
  // Byte 0 is the length and bytes 1 to 5 hold "Labo2", so 6 to 255 must not contain any of the
  // 0xAB filling.
  const uint8_t* octets = reinterpret_cast<const uint8_t*>(&x.texte);
  EXPECT_TRUE(std::all_of(octets + 6, octets + 256, [](uint8_t o) { return o == 0; })) << "the rest is zero";

  TNetMemoCours* courant = TableMemosCours(base_.get());
  ASSERT_NE(courant, nullptr);
  ASSERT_EQ(courant->TailleEnregistrement(), 260u);
  TypeMemoCoursStocke stocke{12, TypeChaineCourte255::De("Projet")};
  // x still holds 77 and "Labo2", so the conversion has to replace both.
  courant->EnregistrementVersXi(&stocke, &x, 0);
  EXPECT_EQ(x.ident, 12u);
  EXPECT_EQ(x.texte.Texte(), "Projet");
}

TEST_F(MemosCours, TextsByModeAndMissingMemos) {
  const uint32_t memo = Memo("Salle A\r\nApporter\n\rle TP\rfin");
  const uint32_t simple = Memo("court");
  struct Cas {
    uint32_t n;
    int32_t mode, ligne;
    const char* attendu;
    bool coupe;
  };
  const Cas cas[] = {
      {memo, MTM_Entier, 0, "Salle A\r\nApporter\n\rle TP\rfin", false},
      {memo, MTM_Remplacer, 0, "Salle A / Apporter / le TP / fin", false},  // each pair replaced once
      {memo, MTM_PremiereLigne, 0, "Salle A", true},
      {simple, MTM_PremiereLigne, 0, "court", false},  // no break: whole, not cut
      {memo, MTM_Ligne, 2, "le TP", false},
      {memo, MTM_Ligne, 9, "Salle A\r\nApporter\n\rle TP\rfin", false},  // beyond the last line
      {999, MTM_Entier, 0, "", false},
  };
  for (const Cas& c : cas) {
    // Both outputs start with a wrong value, the flag being the opposite of the one expected, so a
    // call that leaves either untouched fails, including for the missing memo 999.
    std::string texte = "avant";
    bool coupe = !c.coupe;
    TMemoCours::Texte(c.n, c.mode, texte, coupe, " / ", c.ligne);
    EXPECT_EQ(texte, c.attendu) << c.n << " mode " << c.mode;
    EXPECT_EQ(coupe, c.coupe) << c.n << " mode " << c.mode;
  }
  std::string texte;
  bool coupe = false;
  TMemoCours::Texte(Memo("ligne\nseule"), MTM_PremiereLigne, texte, coupe);
  EXPECT_EQ(texte, "ligne") << "a lone line feed cuts too";
  EXPECT_EQ(TMemoCours::PremiereLigne(memo), "Salle A");
  // Makes simple the current record, so that the next call can be shown not to move it.
  XiLire(XiMemoCours, simple);
  EXPECT_EQ(TMemoCours::PremiereLigne(0), "");
  EXPECT_EQ(XiArticleCourant(XiMemoCours), simple) << "0 reads nothing";
  TypeMemoCoursXi m;
  EXPECT_FALSE(TMemoCours::Lire(999, m));
  EXPECT_TRUE(TMemoCours::Lire(memo, m));
  EXPECT_TRUE(TMemoCours::Existe(simple));
  EXPECT_FALSE(TMemoCours::Existe(0));
}

TEST_F(MemosCours, TextIndexAndSqlRow) {
  Memo("banane");
  Memo("Abricot");
  Memo("cerise");
  std::vector<std::string> ordre;
  // Walks the index from first to last. Each step changes the current record, so the text is
  // copied out before moving on.
  for (bool encore = XiPremier(XiMemoCours, IndexMemoCoursTexte); encore;
       encore = XiSuivant(XiMemoCours, IndexMemoCoursTexte))
    ordre.push_back(static_cast<TypeMemoCoursXi*>(XiMemoCours)->texte.Texte());
  EXPECT_EQ(ordre, (std::vector<std::string>{"Abricot", "banane", "cerise"})) << "case is ignored";

  TNetMemoCours* table = TableMemosCours(base_.get());
  TStructureTable structure(FSSQL_Aucun);
  ASSERT_TRUE(table->StructureSQL(structure));
  EXPECT_EQ(structure.Nom, "VLT_MEMOCOURS");
  TDictionnaireStructureChamp ligne(structure);
  // Record numbers follow creation, not the index: 3 is "cerise", the third memo created.
  table->RemplirLigneSQL(ligne, 3);
  EXPECT_EQ(ligne.ChampParNom("TEXTE")->ValeurSQL(), "'cerise'");
}

}  // namespace
}  // namespace vt::essai
