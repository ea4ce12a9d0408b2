/*
 * Checks two small reference tables, civilities and weightings, for their stored bytes, older
 * layouts, defaults, uniqueness and SQL rows. The two Creer methods add articles through the
 * table, and Noms and Valeurs list the contents by rank, so the order is tested along with the
 * values. After a reread the tables follow different rules: civilities gain the defaults they
 * lack, compared without case, while weightings gain theirs only when the table is empty.
 * ToutSupprimer therefore clears a table before a test gives it its own content and calls Relire.
 */
#include "data/civilites/SupCivilite.h"
#include "data/civilites/SupPonderation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BaseTables.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;

class Civilites : public BaseTables {
 protected:
  uint32_t CreerCivilite(const std::string& nom) {
    TypeCiviliteXi c;
    InitialiserCivilite(c);
    c.Nom.Definir(nom);
    uint32_t numero = 0;
    // An error from CreerArticle, such as a duplicate name, is turned into 0, the value the tests
    // take for a refusal.
    return Table("CIVILITE")->CreerArticle(&c, numero) ? 0 : numero;
  }
  uint32_t CreerPonderation(uint32_t valeur) {
    TypePonderationXi p;
    InitialiserPonderation(p);
    p.Valeur = valeur;
    uint32_t numero = 0;
    return Table("PONDERATION")->CreerArticle(&p, numero) ? 0 : numero;
  }
  // Deletes rank 1 until nothing is left; the articles behind move up, so no rank is skipped.
  static void ToutSupprimer(TNetXi* table) {
    while (XiNombre(table->Xi())) table->SupprimerArticle(XiArticleDeRang(table->Xi(), 1, 0));
  }
  static std::vector<std::string> Noms() {
    std::vector<std::string> noms;
    TypeCiviliteXi c;
    uint32_t n;
    // Ranks start at 1, and the first one without a record ends the loop.
    for (uint32_t rang = 1; LireEnregistrementRang(XiCivilite, 0, rang, &c, sizeof c, n); ++rang)
      noms.push_back(c.Nom.Texte());
    return noms;
  }
  static std::vector<uint32_t> Valeurs() {
    std::vector<uint32_t> valeurs;
    TypePonderationXi p;
    uint32_t n;
    for (uint32_t rang = 1; LireEnregistrementRang(XiPonderation, 0, rang, &p, sizeof p, n); ++rang)
      valeurs.push_back(p.Valeur);
    return valeurs;
  }
};

TEST_F(Civilites, StoredRecordsAndOlderLayouts) {
  const uint32_t c = CreerCivilite("Maître");
  // The field holds 5 one-byte characters, so "Maître" loses its last letter and î is the single
  // byte EE.
  EXPECT_EQ(Stocke(Table("CIVILITE"), c), Octets({Mot(Table("CIVILITE")->IdentDeNumero(c)), Courte("Ma\xEEtr", 5)}));
  const uint32_t p = CreerPonderation(50000);
  EXPECT_EQ(Stocke(Table("PONDERATION"), p), Octets({Mot(Table("PONDERATION")->IdentDeNumero(p)), Mot(50000)}));

  auto ancienneCivilite = Lecteur(base_.get(), TNetCivilite::ReferenceClasse(), 6, 0, 0);
  // The old record is the name alone, a length byte and 5 characters, so the reader supplies the
  // ident, starting at 1.
  ASSERT_EQ(ancienneCivilite->TailleEnregistrement(), 6u);
  std::vector<uint8_t> xi = Converti(ancienneCivilite.get(), Courte("Mme", 5));
  EXPECT_EQ(reinterpret_cast<TypeCiviliteXi*>(xi.data())->Ident, 1u);
  EXPECT_EQ(reinterpret_cast<TypeCiviliteXi*>(xi.data())->Nom.Texte(), "Mme");
  // A length byte beyond the field is bounded by it.
  xi = Converti(ancienneCivilite.get(), "\x09" "ABCDE");
  EXPECT_EQ(reinterpret_cast<TypeCiviliteXi*>(xi.data())->Nom.Texte(), "ABCDE");

  auto anciennePonderation = Lecteur(base_.get(), TNetPonderation::ReferenceClasse(), 6, 0, 0);
  // The old weighting is just its 4-byte value; here too the ident comes from the reader.
  ASSERT_EQ(anciennePonderation->TailleEnregistrement(), 4u);
  xi = Converti(anciennePonderation.get(), Mot(27000));
  EXPECT_EQ(reinterpret_cast<TypePonderationXi*>(xi.data())->Ident, 1u);
  EXPECT_EQ(reinterpret_cast<TypePonderationXi*>(xi.data())->Valeur, 27000u);
}

TEST_F(Civilites, DefaultCivilitiesOnceAndWithoutCase) {
  EXPECT_THAT(Noms(), ElementsAre("", "M.", "Mlle", "Mme"));  // a new base holds them
  ToutSupprimer(Table("CIVILITE"));
  CreerCivilite("MME");
  Relire();
  // "MME" already stands for "Mme", so three defaults are added after it, and the list grows from
  // 1 to 4.
  EXPECT_THAT(Noms(), ElementsAre("MME", "", "M.", "Mlle"));
  Relire();
  EXPECT_EQ(Noms().size(), 4u);
  // Neither the reread nor the listing by rank leaves a civility current.
  EXPECT_EQ(XiArticleCourant(XiCivilite), 0u);
  // "MME" is not a default civility: the test is byte for byte.
  TypeCiviliteXi c;
  XiLireDans(XiCivilite, XiArticleDeRang(XiCivilite, 1, 0), &c);
  EXPECT_FALSE(Table("CIVILITE")->EstArticleParDefaut(&c));
  // The empty civility counts as used although no port reports a reference to it.
  EXPECT_TRUE(CiviliteUtilisee(NumeroCiviliteVide()));
  EXPECT_TRUE(CiviliteExiste("m."));
  EXPECT_FALSE(CiviliteExiste("Monsieur"));
  EXPECT_EQ(CreerCivilite("mlle"), 0u);  // unique without case
}

TEST_F(Civilites, CivilityUseByOtherTables) {
  const uint32_t c = CreerCivilite("Dr");
  EXPECT_FALSE(CiviliteUtilisee(c));
  TypePortsTables ports;
  // Stands in for the other tables: it reports one reference, from ELEVE to this civility, and
  // denies any other.
  ports.ArticleReference = [&](std::string_view reference, uint32_t n, std::string_view referencant) {
    return reference == "CIVILITE" && n == c && referencant == "ELEVE";
  };
  InstallerPortsTables(ports);
  EXPECT_TRUE(CiviliteUtilisee(c));
  std::string nom;
  NomCivilite(c, nom);
  EXPECT_EQ(nom, "Dr");
  // An absent number empties the string, which still held "Dr" from the call before.
  NomCivilite(999, nom);
  EXPECT_EQ(nom, "");
}

TEST_F(Civilites, DefaultWeightingsOnlyIntoAnEmptyTable) {
  EXPECT_THAT(Valeurs(), ElementsAre(0u, 9000u, 12000u, 18000u, 24000u, 27000u, 36000u, 45000u, 48000u, 54000u,
                                     60000u, 63000u, 72000u));
  EXPECT_TRUE(Table("PONDERATION")->NumeroEstArticleParDefaut(NumeroPonderationParDefaut()));
  ToutSupprimer(Table("PONDERATION"));
  // A single weighting is enough to keep the defaults out, so the reread leaves 1000 alone and
  // there is no default number to find.
  CreerPonderation(1000);
  Relire();
  EXPECT_THAT(Valeurs(), ElementsAre(1000u));
  EXPECT_EQ(NumeroPonderationParDefaut(), 0u);
  EXPECT_EQ(CreerPonderation(1000), 0u);  // two weightings never share a value
}

TEST_F(Civilites, SqlRows) {
  for (const char* nom : {"CIVILITE", "PONDERATION"}) {
    auto* table = dynamic_cast<IDescriptionSQL*>(Table(nom));
    TStructureTable s(FSSQL_Aucun);
    ASSERT_TRUE(table->StructureSQL(s));
    EXPECT_EQ(s.Nom, std::string("VLT_") + nom);
    EXPECT_EQ(s.ContraintePK()->Nom, std::string("PK_VLT_") + nom);
    EXPECT_EQ(s.Index(0)->Nom, std::string("IX_VLT_") + nom);
    TDictionnaireStructureChamp ligne(s);
    // Rank 2 is the first default with content: "M." follows the empty civility, and 9000 follows
    // 0.
    table->RemplirLigneSQL(ligne, 2);
    // The values are read from the structure itself, because filling the row built on it sets the
    // fields of s.
    EXPECT_EQ(s.Champ(0)->ValeurSQL(), "2");
    // Text comes out in quotes, a number bare.
    EXPECT_EQ(s.Champ(1)->ValeurSQL(), nom == std::string("CIVILITE") ? "'M.'" : "9000");
  }
}

}  // namespace
}  // namespace vt::essai
