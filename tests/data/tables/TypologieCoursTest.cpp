/*
 * Checks the table of course typologies: its stored layouts, its default records, its lookups and
 * its SQL row. The fixture creates records, empties the table and lists it as short texts, so that
 * a test can compare the whole content in order. Reading the base again adds the default
 * typologies that are missing, which the tests trigger after emptying the table. Whether a
 * typology is in use is asked through an installed port, and that answer decides which structures
 * it may take.
 */
#include "data/typologies/SupTypologieCours.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BaseTables.h"
#include "base/temps/Grille.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;

class Typologies : public BaseTables {
 protected:
  // Colour and duration stay as the initialiser set them. The result is 0 when the table refuses
  // the record, for instance for a name already taken.
  uint32_t Creer(const std::string& nom, TypeStructureTypologie structure = TypeStructureTypologie::ST_Classe) {
    TypeTypologieCoursXi t;
    InitialiserTypologieCours(t);
    t.Nom.Definir(nom);
    t.Structure = structure;
    uint32_t numero = 0;
    return Table("TYPOLOGIECOURS")->CreerArticle(&t, numero) ? 0 : numero;
  }
  void ToutSupprimer() {
    TNetXi* table = Table("TYPOLOGIECOURS");
    while (XiNombre(table->Xi())) table->SupprimerArticle(XiArticleDeRang(table->Xi(), 1, 0));
  }
  // Reads by rank from 1 until a read fails, giving "name:structure" with the structure as its
  // number.
  std::vector<std::string> Noms() {
    std::vector<std::string> noms;
    TypeTypologieCoursXi t;
    uint32_t n;
    for (uint32_t rang = 1; LireEnregistrementRang(XiTypologieCours, 0, rang, &t, sizeof t, n); ++rang)
      noms.push_back(t.Nom.Texte() + ":" + std::to_string(int(t.Structure)));
    return noms;
  }
};

TEST_F(Typologies, StoredRecordIsTheLiteralLayout) {
  const uint32_t n = Creer("Magistral", TypeStructureTypologie::ST_Option);
  // The name has a capacity of 13 characters. The colour and the duration of 2 come from the
  // initialiser, and the structure takes one byte, 3 for ST_Option.
  const std::string attendu = Octets({Mot(Table("TYPOLOGIECOURS")->IdentDeNumero(n)), Mot(0xFF00000F),
                                      Courte("Magistral", 13), Mot(2), Octet(3)});
  EXPECT_EQ(Stocke(Table("TYPOLOGIECOURS"), n), attendu);
}

TEST_F(Typologies, OlderLayouts) {
  // The grid must be set before the conversions, since the 4.0.0 record holds no duration and gets
  // one hour's worth of places, 4 on this grid.
  DefinirGrille(40, 10);  // 4 places an hour
  struct Cas {
    uint32_t version[3];
    std::string octets;
    int32_t duree;
    TypeStructureTypologie structure;
  } const cas[] = {
      {{4, 0, 0}, Octets({Courte("Quinze-lettres!", 15), Mot(0x123456)}), 4, TypeStructureTypologie::ST_Classe},
      {{6, 0, 0}, Octets({Courte("Quinze-lettres!", 15), Mot(0x123456), Mot(6), Octet(2), "\x7\x7\x7"}), 6,
       TypeStructureTypologie::ST_Td},
  };
  for (const Cas& c : cas) {
    auto lecteur = Lecteur(base_.get(), TNetTypologieCours::ReferenceClasse(), c.version[0], c.version[1], c.version[2]);
    // 20 bytes for the first case and 28 for the second, whose last three bytes are filler. They
    // are not zero, to show that they leave the structure untouched.
    ASSERT_EQ(lecteur->TailleEnregistrement(), c.octets.size());
    std::vector<uint8_t> xi = Converti(lecteur.get(), c.octets);
    const auto& t = *reinterpret_cast<const TypeTypologieCoursXi*>(xi.data());
    EXPECT_EQ(t.Ident, 1u);
    // The old name holds 15 characters and the current one 13, so the last two are dropped.
    EXPECT_EQ(t.Nom.Texte(), "Quinze-lettre");
    EXPECT_EQ(t.Couleur, 0x123456u);
    EXPECT_EQ(int32_t{t.Duree}, c.duree);
    EXPECT_EQ(t.Structure, c.structure);
  }
  // The grid is shared state and would otherwise carry over into later tests.
  InitialiserGrille();
}

TEST_F(Typologies, DefaultTypologiesAfterReadingOnceAndWithoutCase) {
  // A new base holds the five already.
  EXPECT_THAT(Noms(), ElementsAre("Aucun:0", "Cours:1", "TD:2", "TP:2", "Option:3"));
  ToutSupprimer();
  // Created with ST_Classe, hence the "cours:1" in the list below.
  const uint32_t minuscule = Creer("cours");
  Relire();
  // "cours" counts as the default "Cours", so four typologies are added instead of five, and the
  // existing record keeps its rank and spelling.
  EXPECT_THAT(Noms(), ElementsAre("cours:1", "Aucun:0", "TD:2", "TP:2", "Option:3"));
  // Standing in for a default name does not make the record a default article.
  EXPECT_FALSE(Table("TYPOLOGIECOURS")->NumeroEstArticleParDefaut(minuscule));
  EXPECT_TRUE(Table("TYPOLOGIECOURS")->NumeroEstArticleParDefaut(NumeroTypologieAucun()));
  EXPECT_EQ(XiArticleCourant(XiTypologieCours), 0u);
  Relire();
  EXPECT_EQ(Noms().size(), 5u);
  EXPECT_EQ(Creer("OPTION"), 0u);  // names unique without case
}

TEST_F(Typologies, LookupsAndTheirFallbacks) {
  const uint32_t n = Creer("Atelier", TypeStructureTypologie::ST_Option);
  EXPECT_EQ(NumeroTypologieCoursParNom("ATELIER"), n);
  // The whole name must match; a beginning is not enough.
  EXPECT_EQ(NumeroTypologieCoursParNom("Atelie"), 0u);
  EXPECT_EQ(StructureDeTypologie(n), TypeStructureTypologie::ST_Option);
  Table("TYPOLOGIECOURS")->SupprimerArticle(n);
  // A number whose record is gone falls back to ST_Classe, and its name to an empty text.
  EXPECT_EQ(StructureDeTypologie(n), TypeStructureTypologie::ST_Classe);
  std::string nom = "x";
  NomTypologieCours(n, nom);
  EXPECT_EQ(nom, "");
  EXPECT_TRUE(EstTypologieAucun(NumeroTypologieAucun()));
  EXPECT_EQ(StructureTypologieAucun(), TypeStructureTypologie::ST_Aucune);
  EXPECT_EQ(DureeTypologieAucun(), 2);
  EXPECT_EQ(StructurePourGenreRessource(TypeGenreRessource::TD), TypeStructureTypologie::ST_Td);
  EXPECT_EQ(StructurePourGenreRessource(TypeGenreRessource::Salle), TypeStructureTypologie::ST_Classe);
}

TEST_F(Typologies, UseAndRefusedStructure) {
  const uint32_t n = Creer("Atelier");
  bool contribue = true;
  TypePortsTables ports;
  // Stands in for the tables that may refer to a typology: here one table refers to this record
  // for as long as the flag is set.
  ports.ArticleReference = [&](std::string_view reference, uint32_t numero, std::string_view referencant) {
    return reference == "TYPOLOGIECOURS" && numero == n && referencant == "APPORTMATIERE" && contribue;
  };
  InstallerPortsTables(ports);
  // Set to the opposite of the expected answer, to show that the call writes it.
  bool parDefaut = true;
  EXPECT_TRUE(TypologieUtilisee(n, parDefaut));
  EXPECT_FALSE(parDefaut);
  // Nothing refers to this one: it counts as used because it is a default typology.
  EXPECT_TRUE(TypologieUtilisee(NumeroTypologieAucun(), parDefaut));
  EXPECT_TRUE(parDefaut);
  // A typology in use may change to another structure but not to ST_Aucune. Once the reference is
  // gone, that is accepted as well.
  EXPECT_TRUE(StructureTypologieRefusee(n, TypeStructureTypologie::ST_Aucune));
  for (auto s : {TypeStructureTypologie::ST_Classe, TypeStructureTypologie::ST_Td, TypeStructureTypologie::ST_Option})
    EXPECT_FALSE(StructureTypologieRefusee(n, s));
  contribue = false;
  EXPECT_FALSE(TypologieUtilisee(n, parDefaut));
  EXPECT_FALSE(StructureTypologieRefusee(n, TypeStructureTypologie::ST_Aucune));
}

TEST_F(Typologies, SqlRow) {
  auto* table = dynamic_cast<IDescriptionSQL*>(Table("TYPOLOGIECOURS"));
  TStructureTable s(FSSQL_Aucun);
  ASSERT_TRUE(table->StructureSQL(s));
  EXPECT_EQ(s.Nom, "VLT_TYPOLOGIECOURS");
  TDictionnaireStructureChamp ligne(s);
  table->RemplirLigneSQL(ligne, 3);  // "TD"
  std::vector<std::string> valeurs;
  for (int32_t i = 0; i < s.NombreChamps(); ++i) valeurs.push_back(s.Champ(i)->Nom + "=" + s.Champ(i)->ValeurSQL());
  // The structure is written as the enumerator's name, not its number.
  EXPECT_THAT(valeurs, ElementsAre("IDENT=3", ::testing::StartsWith("COULEUR="), "NOM='TD'", "DUREE=2",
                                   "STRUCTURE='ST_Td'"));
}

}  // namespace
}  // namespace vt::essai
