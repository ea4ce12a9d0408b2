/*
 * Checks the SQL text that table structures produce for column types, values and keys. TableEssai
 * declares its columns in a fixed order and fills them through a dictionary that lives only inside
 * the constructor; Types and Valeurs then walk the columns and join their fragments with bars. The
 * dialect is set when a table is built, so the first test builds a new one for each case. The
 * other tests make their own tables, for unset or extreme values and for columns shared between
 * keys and indexes.
 */
#include "database/formats/StructuresSQL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/calendar/Dates.h"

namespace vt {
namespace {

// One table with a column of every kind, filled with one row.
struct TableEssai {
  explicit TableEssai(TypeFormatSpecifiqueSQL dialecte) : table(dialecte) {
    table.Nom = "VLT_ESSAI";
    auto* ident = table.AjouterChamp(Nouveau<TStructureChampCardinal>("IDENT"));
    ident->NonNul = true;
    table.AjouterChamp(Nouveau<TStructureChampChaine>("NOM", 30));
    table.AjouterChamp(Nouveau<TStructureChampInteger>("SOLDE"));
    table.AjouterChamp(Nouveau<TStructureChampDouble>("TAUX"));
    table.AjouterChamp(Nouveau<TStructureChampDate>("DEBUT"));
    table.AjouterChamp(Nouveau<TStructureChampBoolean>("ACTIF"));
    table.AjouterChamp(Nouveau<TStructureChampDomaine>("SEMAINES"));
    table.AjouterChamp(Nouveau<TStructureChampCouleur>("COULEUR"));
    table.AjouterChamp(Nouveau<TStructureChampReference>("SALLE"));

    // The export fills a row through a dictionary of the columns.
    TDictionnaireStructureChamp ligne(table);
    // The lookup ignores case, since the column was declared as IDENT. The value is above
    // 2147483647, the largest signed 32-bit integer, so a passage through int32_t would come out
    // negative.
    ligne.ChampParNom("ident")->DefinirCardinal(4000000000u);
    ligne.ChampParNom("NOM")->DefinirChaine("O'Brien \\ cie");
    ligne.ChampParNom("SOLDE")->DefinirEntier(-12);
    ligne.ChampParNom("TAUX")->DefinirReel(1.25);
    // The fraction of a day carries the time: 0.5 is noon and 61/86400 adds 61 seconds, hence
    // 12:01:01 in the expected text.
    ligne.ChampParNom("DEBUT")->DefinirReel(EncoderDate(2024, 9, 2) + 0.5 + 61.0 / 86400);
    ligne.ChampParNom("ACTIF")->DefinirBooleen(true);
    // Bit n stands for member n, written with two digits: bits 1, 9, 10 and 53 give '01,09,10,53'.
    // The ones are 64-bit because a shift by 53 is undefined on a 32-bit int.
    ligne.ChampParNom("SEMAINES")->DefinirDomaine(uint64_t(1) << 1 | uint64_t(1) << 9 | uint64_t(1) << 10 |
                                                  uint64_t(1) << 53);
    ligne.ChampParNom("COULEUR")->DefinirEntier(0x00FF8000);
    ligne.ChampParNom("SALLE")->DefinirCardinal(0);
    // A setter of another kind leaves the column as it is.
    ligne.ChampParNom("SOLDE")->DefinirChaine("ignoré");
  }

  std::string Types() const {
    std::string t;
    for (int32_t i = 0; i < table.NombreChamps(); ++i) t += table.Champ(i)->TypeSQL() + "|";
    return t;
  }
  std::string Valeurs() const {
    std::string t;
    for (int32_t i = 0; i < table.NombreChamps(); ++i) t += table.Champ(i)->ValeurSQL() + "|";
    return t;
  }

  TStructureTable table;
};

TEST(StructuresSQL, TypesEtValeursDansChaqueDialecte) {
  struct Cas {
    TypeFormatSpecifiqueSQL dialecte;
    const char* types;
    const char* valeurs;
  };
  // MySQL differs by UNSIGNED on the cardinal and reference columns and by the doubled backslash,
  // Oracle by DATE and To_Date. The quote is doubled in all three. Zero in SALLE is written NULL,
  // and each string ends with a bar because the joining loops add one after every column.
  const Cas cas[] = {
      {FSSQL_Aucun,
       "INTEGER NOT NULL|VARCHAR (30)|INTEGER|DOUBLE PRECISION|DATETIME|VARCHAR (3)|VARCHAR (160)|INTEGER|INTEGER|",
       "4000000000|'O''Brien \\ cie'|-12|1.25|'2024-09-02 12:01:01'|'oui'|'01,09,10,53'|16744448|NULL|"},
      {FSSQL_MySQL,
       "INTEGER UNSIGNED NOT NULL|VARCHAR (30)|INTEGER|DOUBLE PRECISION|DATETIME|VARCHAR (3)|VARCHAR (160)|"
       "INTEGER|INTEGER UNSIGNED|",
       "4000000000|'O''Brien \\\\ cie'|-12|1.25|'2024-09-02 12:01:01'|'oui'|'01,09,10,53'|16744448|NULL|"},
      {FSSQL_Oracle,
       "INTEGER NOT NULL|VARCHAR (30)|INTEGER|DOUBLE PRECISION|DATE|VARCHAR (3)|VARCHAR (160)|INTEGER|INTEGER|",
       "4000000000|'O''Brien \\ cie'|-12|1.25|To_Date('2024-09-02 12:01:01', 'YYYY-MM-DD HH24:MI:SS')|'oui'|"
       "'01,09,10,53'|16744448|NULL|"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.dialecte));
    TableEssai essai(c.dialecte);
    EXPECT_EQ(essai.Types(), c.types);
    EXPECT_EQ(essai.Valeurs(), c.valeurs);
  }
}

TEST(StructuresSQL, ValeursParticulieres) {
  TStructureTable table(FSSQL_MySQL);
  auto* domaine = table.AjouterChamp(Nouveau<TStructureChampDomaine>("D"));
  EXPECT_EQ(domaine->ValeurSQL(), "''");

  // The arguments are the true text, the false text and the width. With no value set the column
  // reads as false, and the width of 7 fits l'autre before its quote is doubled.
  auto* booleen = table.AjouterChamp(Nouveau<TStructureChampBoolean>("B", "Vrai", "l'autre", 7));
  EXPECT_EQ(booleen->TypeSQL(), "VARCHAR (7)");
  EXPECT_EQ(booleen->ValeurSQL(), "'l''autre'");

  auto* reel = table.AjouterChamp(Nouveau<TStructureChampDouble>("R"));
  reel->DefinirReel(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(reel->ValeurSQL(), "NULL");
  reel->DefinirReel(-1e20);
  EXPECT_EQ(reel->ValeurSQL(), "-1E20");

  // A system colour (here the face of buttons) becomes the default scheme's RGB.
  auto* couleur = table.AjouterChamp(Nouveau<TStructureChampCouleur>("C"));
  couleur->DefinirEntier(int32_t(0x8000000F));
  EXPECT_EQ(couleur->ValeurSQL(), std::to_string(0xF0F0F0));

  auto* reference = table.AjouterChamp(Nouveau<TStructureChampReference>("REF"));
  reference->DefinirCardinal(7);
  EXPECT_EQ(reference->ValeurSQL(), "7");
  EXPECT_EQ(table.ChampParNom("ref"), reference);
  EXPECT_EQ(table.ChampParNom("absent"), nullptr);
}

TEST(StructuresSQL, ClesEtIndexPartagentLesColonnes) {
  static int detruites = 0;
  struct PKEssai : TStructureContraintePK {
    using TStructureContraintePK::TStructureContraintePK;
    ~PKEssai() override { ++detruites; }
  };
  TStructureTable table(FSSQL_Aucun);
  auto* ident = table.AjouterChamp(Nouveau<TStructureChampCardinal>("IDENT"));
  auto* salle = static_cast<TStructureChampReference*>(table.AjouterChamp(Nouveau<TStructureChampReference>("SALLE")));
  table.DefinirContraintePK(Nouveau<PKEssai>("PK_ESSAI", std::vector<TStructureChamp*>{ident}));
  // Both keys and the index below name the same column. Replacing the first key must destroy that
  // key alone: ident is used again afterwards, and would dangle if a key took its columns with it.
  table.DefinirContraintePK(Nouveau<PKEssai>("PK_ESSAI2", std::vector<TStructureChamp*>{ident}));
  EXPECT_EQ(detruites, 1);  // the former key is freed
  table.AjouterIndex(Nouveau<TStructureIndex>("IX_ESSAI", true, std::vector<TStructureChamp*>{salle, ident}));
  table.AjouterContrainteFK(Nouveau<TStructureContrainteFK>("FK_ESSAI", salle, &table, ident));
  EXPECT_EQ(table.ContraintePK()->Nom, "PK_ESSAI2");
  EXPECT_EQ(table.Index(0)->Champ(1), ident);
  EXPECT_EQ(table.ContrainteFK(0)->Champ, salle);
}

}  // namespace
}  // namespace vt
