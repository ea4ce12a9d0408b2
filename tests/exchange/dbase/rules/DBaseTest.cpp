#include "exchange/dbase/rules/DBase.h"

#include <gtest/gtest.h>

#include "tests/exchange/OutilsEssai.h"

#ifdef VT_AVEC_SHAPELIB
#include <shapefil.h>
#endif

namespace vt {
namespace {

using namespace std::string_literals;

using essai::DossierTemporaire;
using essai::LireFichier;

uint32_t Mot(const std::string& o, size_t p) { return uint8_t(o[p]) | (uint32_t(uint8_t(o[p + 1])) << 8); }

// Writes a table of three fields (widths 6, 30 and 10) and the given rows.
struct Rang {
  double nombre;
  std::string texte;
  TDateTime date;
};
void EcrireTable(const std::string& nom, const std::vector<Rang>& rangs) {
  TypeTableDBase t;
  DBaseInitialiserTable(nom, t);
  DBaseAjouterChamp("NOMBRE", GCD_Numerique, 6, t, 0);
  DBaseAjouterChamp("LIBELLE", GCD_Caractere, 30, t);
  DBaseAjouterChamp("JOUR", GCD_Date, 10, t);
  size_t i = 0;
  DBaseEcrireTable(t, nullptr, [&](TypeTableDBase& table) {
    if (i == rangs.size()) return true;
    DBaseEcrireNombre(table, "NOMBRE", rangs[i].nombre);
    DBaseEcrireChaine(table, "LIBELLE", rangs[i].texte, true);
    DBaseEcrireDate(table, "JOUR", rangs[i].date);
    DBaseEcrireChaine(table, "INCONNU", "ignoré", true);
    ++i;
    return false;
  }, nullptr);
  DBaseLibererTable(t);
}

TEST(TableDBase, EnTeteEtEnregistrements) {
  DossierTemporaire d;
  const std::string nom = d / "PROFS.DBF";
  EcrireTable(nom, {});
  std::string o = LireFichier(nom);
  ASSERT_EQ(o.size(), 130u + 1);
  EXPECT_EQ(std::string(o.substr(0, 4)), std::string("\x03\x5F\x04\x1C", 4));
  EXPECT_EQ(Mot(o, 4), 0u);
  EXPECT_EQ(Mot(o, 8), 130u);
  EXPECT_EQ(Mot(o, 10), 47u);
  // The language driver byte: code page 850, as the texts are written.
  EXPECT_EQ(uint8_t(o[29]), 0x02);
  EXPECT_EQ(o.substr(32, 7), std::string("NOMBRE\0", 7));
  EXPECT_EQ(o[32 + 11], 'N');
  EXPECT_EQ(o[64 + 11], 'C');
  EXPECT_EQ(uint8_t(o[64 + 16]), 30);
  EXPECT_EQ(o.substr(128, 3), "\x0D\x00\x1A"s);

  const TDateTime mars = EncoderDate(2008, 3, 1);
  EcrireTable(nom, {{42, std::string(40, 'x'), mars}, {1234567, "Éléonore", 0}});
  o = LireFichier(nom);
  ASSERT_EQ(o.size(), 130u + 2 * 47 + 1);
  EXPECT_EQ(Mot(o, 4), 2u);
  // Flag, number right-aligned, text cut to 30, date as eight digits (two
  // blanks to the width of 10).
  EXPECT_EQ(o.substr(130, 47), " " + std::string("    42") + std::string(30, 'x') + "20080301  ");
  // A number wider than its field is asterisks, never its first digits; the
  // accents are in code page 850; a date of 0 is blank.
  EXPECT_EQ(o.substr(177, 47), " ******\x90l\x82onore" + std::string(22, ' ') + std::string(10, ' '));
  EXPECT_EQ(o.back(), '\x1A');
}

TEST(TableDBase, NombresEnNotationFixe) {
  struct Cas {
    double valeur;
    int32_t decimales;
    const char* texte;
  } cas[] = {{42, 0, "42"}, {3.14159, 2, "3.14"}, {-0.001, 2, "0.00"}, {1e20, 0, "100000000000000000000"},
             {0.1 + 0.2, 15, "0.300000000000000"}, {0.125, 2, "0.12"}, {2.675, 2, "2.67"},
             {-2.5, 0, "-2"}, {99999.995, 2, "99999.99"}, {-1234.5678, 3, "-1234.568"},
             // Whole numbers, written without the double's formatting up to
             // 15 digits, and past them with it.
             {-0.0, 0, "0"}, {-7, 2, "-7.00"}, {999999999999999, 0, "999999999999999"},
             {123456789012345, 3, "123456789012345.000"}, {1e15, 0, "1000000000000000"}};
  // The exact value rounded to the nearest, a tie to the even digit, as
  // printf's "%.*f".
  for (const auto& c : cas) EXPECT_EQ(TexteNombreDBase(c.valeur, c.decimales), c.texte) << c.valeur;

  TypeTableDBase t;
  DBaseInitialiserTable("x.dbf", t);
  DBaseAjouterChamp("REEL", GCD_Numerique, 8, t, 2);
  DBaseEcrireNombre(t, "REEL", 3.14159);
  EXPECT_EQ(t.Enregistrement.substr(1), "    3.14");
  EXPECT_EQ(DBaseLireValeur(t, "REEL", true), "3.14");
}

// A field is found by its whole name whatever the order of the puts: the
// search starts after the last field found, names that begin alike stay
// apart, and the renamed twin of a long name is its own field.
TEST(TableDBase, ChampsTrouvesDansToutOrdre) {
  TypeTableDBase t;
  DBaseInitialiserTable("x.dbf", t);
  for (const char* nom : {"A", "AB", "ABC", "DESIGNATION", "DESIGNATIONS"}) DBaseAjouterChamp(nom, GCD_Caractere, 3, t);
  EXPECT_EQ(t.Champs[4].NomCp1252(), "DESIGNATI2");
  for (int tour = 0; tour < 2; ++tour) {
    for (const char* nom : {"ABC", "A", "DESIGNATI2", "INCONNU", "AB", "DESIGNATIO", "ABC"})
      DBaseEcrireChaine(t, nom, std::string(nom).substr(0, 1) + std::to_string(std::string(nom).size()), false);
    EXPECT_EQ(t.Enregistrement, " A1 A2 A3 D10D10") << tour;
    EXPECT_EQ(DBaseChercherChamp(t, "AB"), 2);
    EXPECT_EQ(DBaseChercherChamp(t, "ABCD"), -1);
    EXPECT_EQ(DBaseChercherChamp(t, "DESIGNATION"), -1);
    t.Enregistrement.assign(t.Enregistrement.size(), ' ');
  }
}

// A field found once for all the records puts what its name puts; an absent
// one puts nothing, and a put of the wrong kind is refused naming the field.
TEST(TableDBase, ChampsTrouvesUneFoisParTable) {
  TypeTableDBase t;
  DBaseInitialiserTable("x.dbf", t);
  DBaseAjouterChamp("NOMBRE", GCD_Numerique, 4, t);
  DBaseAjouterChamp("DESIGNATION", GCD_Caractere, 4, t);
  DBaseAjouterChamp("DESIGNATIONS", GCD_Caractere, 4, t);
  const TChampDBase nombre = DBaseChamp(t, "NOMBRE"), jumeau = DBaseChamp(t, "DESIGNATI2"),
                    absent = DBaseChamp(t, "INCONNU");
  EXPECT_EQ(absent.Numero, -1);
  DBaseEcrireNombre(t, nombre, 12);
  DBaseEcrireChaine(t, jumeau, "Élu", true);
  DBaseEcrireChaine(t, absent, "xx", true);
  DBaseEcrireNombre(t, absent, 1);
  const std::string parHandle = t.Enregistrement;
  t.Enregistrement.assign(t.Enregistrement.size(), ' ');
  DBaseEcrireNombre(t, "NOMBRE", 12);
  DBaseEcrireChaine(t, "DESIGNATI2", "Élu", true);
  EXPECT_EQ(parHandle, t.Enregistrement);
  EXPECT_EQ(parHandle, "   12    \x90lu ");
  try {
    DBaseEcrireNombre(t, jumeau, 1);
    ADD_FAILURE() << "a number put in a text field";
  } catch (const EDBError& e) {
    EXPECT_NE(std::string(e.what()).find("DESIGNATI2"), std::string::npos) << e.what();
  }
  EXPECT_THROW(DBaseEcrireChaine(t, nombre, "x", true), EDBError);
}

TEST(TableDBase, ErreursEtSauvegarde) {
  DossierTemporaire d;
  TypeTableDBase t;
  DBaseInitialiserTable(d / "T.DBF", t);
  DBaseAjouterChamp("TEXTE", GCD_Caractere, 5, t);
  // The kind of a put is checked; the file under way is then abandoned.
  EXPECT_THROW(DBaseEcrireTable(t, nullptr, [](TypeTableDBase& table) {
    DBaseEcrireNombre(table, "TEXTE", 1);
    return false;
  }, nullptr), EDBError);
  DBaseLibererTable(t);
  EXPECT_FALSE(std::filesystem::exists(d / "T.DBF"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.chemin), std::filesystem::directory_iterator()), 0);

  // Lengths that 16 bits cannot hold are refused.
  DBaseInitialiserTable(d / "L.DBF", t);
  for (int i = 0; i < 256; ++i) DBaseAjouterChamp("C" + std::to_string(i), GCD_Caractere, 255, t);
  EXPECT_THROW(DBaseAjouterChamp("TROP", GCD_Caractere, 255, t), EDBError);
  DBaseLibererTable(t);
  DBaseInitialiserTable(d / "M.DBF", t);
  for (int i = 0; i < 2046; ++i) DBaseAjouterChamp("C", GCD_Caractere, 1, t);
  EXPECT_THROW(DBaseAjouterChamp("D", GCD_Caractere, 1, t), EDBError);
  DBaseLibererTable(t);

  // A folder that does not exist.
  DBaseInitialiserTable(d / "absent/T.DBF", t);
  EXPECT_THROW(DBaseEcrireTable(t, nullptr, nullptr, nullptr), EDBError);
  DBaseLibererTable(t);

  // The former file becomes ".BAK", an older ".BAK" replaced.
  essai::EcrireFichier(d / "R.BAK", "tres ancien");
  essai::EcrireFichier(d / "R.DBF", "ancien");
  EcrireTable(d / "R.DBF", {});
  EXPECT_EQ(LireFichier(d / "R.BAK"), "ancien");
  EXPECT_EQ(LireFichier(d / "R.DBF").size(), 131u);
}

TEST(TableDBase, RelueParShapelibEtDbfread) {
  DossierTemporaire d;
  const std::string nom = d / "SALLES.DBF";
  EcrireTable(nom, {{7, "Salle à manger", EncoderDate(2024, 12, 31)}, {-12, "Œuf", 0}});
#ifdef VT_AVEC_SHAPELIB
  DBFHandle h = DBFOpen(nom.c_str(), "rb");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(DBFGetRecordCount(h), 2);
  EXPECT_EQ(DBFGetFieldCount(h), 3);
  char champ[12];
  int largeur = 0, decimales = 0;
  EXPECT_EQ(DBFGetFieldInfo(h, 1, champ, &largeur, &decimales), FTString);
  EXPECT_STREQ(champ, "LIBELLE");
  EXPECT_EQ(largeur, 30);
  EXPECT_EQ(DBFReadIntegerAttribute(h, 1, 0), -12);
  EXPECT_STREQ(DBFReadStringAttribute(h, 0, 2), "20241231");
  DBFClose(h);
#endif
  std::string script = "import dbfread\n"
                       "t = dbfread.DBF('" + nom + "', encoding='cp850')\n"
                       "print(t.header.headerlen, t.header.recordlen, len(t))\n"
                       "for r in t: print(repr(r['NOMBRE']), repr(r['LIBELLE']), repr(r['JOUR']))\n";
  // "Œ" has no place in code page 850: it is written "?".
  EXPECT_EQ(essai::Python(script, d),
            "130 47 2\n"
            "7 'Salle à manger' datetime.date(2024, 12, 31)\n"
            "-12 '?uf' None\n");
}

}  // namespace
}  // namespace vt
