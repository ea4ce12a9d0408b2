/*
 * Exercises the establishment and establishment-kind tables on a base built afresh for each test:
 * default contents, uniqueness, the principal establishment, the stored bytes, the SQL row and the
 * verifier. The fixture registers both tables and offers creators that give an article number, or
 * 0 when the table refuses the record. Records go in through the table objects, while the free
 * functions under test often work on the current article, so XiLire must select one first.
 * Rereading the base with Relire is what brings missing default records back.
 */
#include "data/etablissements/SupEtablissement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BaseTables.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;

class Etablissements : public BaseTables {
 protected:
  // Registration comes before the base class's set-up; the tests then find the default kinds and
  // the principal establishment already in place.
  void SetUp() override {
    EnregistrerTablesEtablissements();
    BaseTables::SetUp();
  }
  // CreerArticle returns a non-null result when it refuses the record, and that becomes 0 here. A
  // test can thus expect a refusal with a plain comparison to 0.
  uint32_t Genre(const std::string& libelle) {
    TypeGenreEtablissementXi g;
    TGenreEtablissement::Initialiser(g);
    g.Libelle.Definir(libelle);
    uint32_t n = 0;
    return Table("GENREETABLISSEMENT")->CreerArticle(&g, n) ? 0 : n;
  }
  // The register number passes through TexteEnChaine8, which keeps the first eight characters. A
  // genre of 0 is stored as it is, without being replaced by the empty-label kind.
  uint32_t Etablissement(const std::string& rne, uint32_t rang, uint32_t genre, const std::string& nom = "Lycée Nord") {
    TypeEtablissementXi e;
    TEtablissement::InitialiserParDefaut(e);
    e.NumeroRNE = TexteEnChaine8(rne);
    e.RangEtablissement = rang;
    e.GenreEtablissement = genre;
    e.Nom.Definir(nom);
    uint32_t n = 0;
    return Table("ETABLISSEMENT")->CreerArticle(&e, n) ? 0 : n;
  }
  // Ranks start at 1 and the loop ends at the first one that cannot be read, so the labels come
  // out in rank order and their number is the size of the table.
  static std::vector<std::string> Libelles() {
    std::vector<std::string> libelles;
    TypeGenreEtablissementXi g;
    uint32_t n;
    for (uint32_t rang = 1; LireEnregistrementRang(XiGenreEtablissement, 0, rang, &g, sizeof g, n); ++rang)
      libelles.push_back(g.Libelle.Texte());
    return libelles;
  }
  static void ToutSupprimer(TNetXi* table) {
    while (XiNombre(table->Xi())) table->SupprimerArticle(XiArticleDeRang(table->Xi(), 1, 0));
  }
};

TEST_F(Etablissements, DefaultKindsAndTheirTest) {
  EXPECT_THAT(Libelles(), ElementsAre("", "Centre de formation", "Université", "Lycée"));
  Relire();
  Relire();
  EXPECT_EQ(Libelles().size(), 4u) << "reading twice adds nothing";
  EXPECT_EQ(Genre("LYCÉE"), 0u) << "labels are unique whatever their case";
  // Rank 4 is "Lycée", the last label of the list checked at the start of the test.
  const uint32_t lycee = XiArticleDeRang(XiGenreEtablissement, 4, 0);
  TypeGenreEtablissementXi g;
  ASSERT_TRUE(TGenreEtablissement::Lire(lycee, g));
  EXPECT_TRUE(TGenreEtablissement::EstParDefaut(g));
  g.Libelle.Definir("lycée");
  EXPECT_FALSE(TGenreEtablissement::EstParDefaut(g)) << "the default test is byte for byte";
  g.Libelle.Definir("Lycée agricole");
  // Renaming the record leaves no kind labelled "Lycée", so the next reading adds one at the end.
  // The renamed article keeps its place at rank 4, and the list grows from four labels to five.
  ASSERT_EQ(Table("GENREETABLISSEMENT")->ModifierArticle(lycee, &g), nullptr);
  Relire();
  EXPECT_THAT(Libelles(), ElementsAre("", "Centre de formation", "Université", "Lycée agricole", "Lycée"))
      << "a renamed default kind comes back under its label";
  EXPECT_NE(NumeroGenreEtablissementVide(), 0u);
  std::string libelle;
  TGenreEtablissement::Libelle(999, libelle);
  EXPECT_EQ(libelle, "");
}

TEST_F(Etablissements, KindsInUse) {
  const uint32_t cfa = Genre("CFA agricole");
  const uint32_t autre = Genre("Collège");
  Etablissement("0123456A", RangSecondaire, cfa);
  // GenreEtablissementCourantUtilise takes no number: it judges the current kind, hence an XiLire
  // before each call.
  XiLire(XiGenreEtablissement, cfa);
  EXPECT_TRUE(GenreEtablissementCourantUtilise()) << "used by a secondary establishment";
  XiLire(XiGenreEtablissement, autre);
  EXPECT_FALSE(GenreEtablissementCourantUtilise());
  XiLire(XiGenreEtablissement, NumeroGenreEtablissementVide());
  EXPECT_TRUE(GenreEtablissementCourantUtilise()) << "a default kind";
}

TEST_F(Etablissements, PrincipalEstablishmentAndRegisterNumbers) {
  ASSERT_EQ(XiNombre(XiEtablissement), 1u) << "a new base holds its principal establishment";
  const uint32_t premier = TEtablissement::NumeroPrincipal();
  ASSERT_NE(premier, 0u);
  TypeEtablissementXi e;
  TEtablissement::Lire(premier, e);
  EXPECT_EQ(e.GenreEtablissement, NumeroGenreEtablissementVide()) << "the empty-label kind";
  std::string nom;
  TEtablissement::NomPrincipal(nom);
  EXPECT_EQ(nom, NomEtablissementParDefaut);

  EXPECT_EQ(Etablissement("", RangSecondaire, 0), 0u) << "a second establishment without register number";
  // The lower-case letter is kept as typed, as the read further down shows, although the
  // comparison for duplicates ignores case.
  const uint32_t a = Etablissement("0751234a", RangSecondaire, 0);
  EXPECT_NE(a, 0u);
  EXPECT_EQ(Etablissement("0751234A", RangSecondaire, 0), 0u) << "register numbers differ in case only";
  std::string rne;
  TEtablissement::NumeroRNE(a, rne);
  EXPECT_EQ(rne, "0751234a");

  // Every establishment with a register number, none principal.
  Table("ETABLISSEMENT")->SupprimerArticle(premier);
  EXPECT_EQ(TEtablissement::NumeroPrincipal(), 0u) << "only secondary establishments";
  Relire();
  uint32_t principal = 0;
  ASSERT_TRUE(TEtablissement::ChercherPrincipal(principal)) << "the next reading brings one back";
  TEtablissement::Lire(principal, e);
  EXPECT_EQ(e.NumeroRNE.longueur, 0);
  // The name is emptied in the stored record itself, to show that NomPrincipal falls back to the
  // default name when it reads, not only when the record is created.
  e.Nom = TypeChaineCourte255{};
  ASSERT_EQ(Table("ETABLISSEMENT")->ModifierArticle(principal, &e), nullptr);
  TEtablissement::NomPrincipal(nom);
  EXPECT_EQ(nom, NomEtablissementParDefaut) << "an empty name";
}

TEST_F(Etablissements, ShortStringOfEightCharacters) {
  TypeChaineCourte8 c = TexteEnChaine8("0123456789");
  EXPECT_EQ(c.Texte(), "01234567");
  EXPECT_FALSE(Egal(TexteEnChaine8("abc"), TexteEnChaine8("ABC")));
  EXPECT_TRUE(Egal(TexteEnChaine8("abc"), TexteEnChaine8("abc")));
}

TEST_F(Etablissements, StoredRecordSqlRowAndVerifier) {
  const uint32_t cfa = Genre("CFA");
  const uint32_t n = Etablissement("0691234Z", RangSecondaire, cfa, "Annexe");
  TypeEtablissementXi e;
  TEtablissement::Lire(n, e);
  e.OrigineConstruction = TypeOrigineConstruction::OC_AUTRE;
  e.Sensible = 1;
  ASSERT_EQ(Table("ETABLISSEMENT")->ModifierArticle(n, &e), nullptr);
  const std::string stocke = Stocke(Table("ETABLISSEMENT"), n);
  ASSERT_EQ(stocke.size(), 870u);
  // The record holds the IDENT of the kind, not its article number, in the four bytes from 520.
  // The register number follows as nine bytes, a length and eight characters.
  EXPECT_EQ(stocke.substr(520, 4), OctetsDe(Table("GENREETABLISSEMENT")->IdentDeNumero(cfa)));
  EXPECT_EQ(stocke.substr(524, 9), Courte("0691234Z", 8));
  EXPECT_EQ(stocke.substr(612, 2), Octet(1) + Octet(1));
  // A kind the kind table does not hold fails the reading of the record.
  std::string inconnu = stocke;
  const uint32_t ident = 4000000;
  // Only the four bytes of the kind's IDENT are overwritten, so the error can come from nothing
  // but the unknown kind.
  std::memcpy(inconnu.data() + 520, &ident, 4);
  IPtr<IResultat> erreur;
  Converti(Table("ETABLISSEMENT"), inconnu, &erreur);
  EXPECT_TRUE(erreur);

  auto* table = dynamic_cast<IDescriptionSQL*>(Table("ETABLISSEMENT"));
  TStructureTable s(FSSQL_Aucun);
  ASSERT_TRUE(table->StructureSQL(s));
  EXPECT_EQ(s.Nom, "VLT_ETABLISSEMENT");
  EXPECT_EQ(s.Champ(12)->Nom, "CHEMINEXPORTATIONVERDANE");
  EXPECT_EQ(s.Index(0)->Nom, "IX_VLT_NUMERORNE");
  TDictionnaireStructureChamp ligne(s);
  // The row is chosen by rank: the principal establishment made with the base is at rank 1, so
  // "Annexe" is at rank 2.
  table->RemplirLigneSQL(ligne, 2);
  EXPECT_EQ(ligne.ChampParNom("RANGETABLISSEMENT")->ValeurSQL(), "'Secondaire'");
  EXPECT_EQ(ligne.ChampParNom("ORIGINECONSTRUCTION")->ValeurSQL(), "'Autre'");
  EXPECT_EQ(ligne.ChampParNom("NOM")->ValeurSQL(), "'Annexe'");
  // The text is filled beforehand to show that LibelleRang leaves it untouched for an unknown
  // value, where an empty string at the start would prove nothing.
  std::string texte = "garde";
  TEtablissement::LibelleRang(7, texte);
  EXPECT_EQ(texte, "garde") << "a value outside the enumeration";

  // Kind 0 fails the check; the repair gives the empty-label kind.
  e.GenreEtablissement = 0;
  // The table accepts kind 0 on modification, which is how a record that fails the check can be
  // put in place.
  ASSERT_EQ(Table("ETABLISSEMENT")->ModifierArticle(n, &e), nullptr);
  // VerifierArticle receives no article number and looks at the current establishment, so the
  // record has to be selected first.
  XiLire(XiEtablissement, n);
  TVerificateurGenreEtablissementDeEtablissement v;
  v.Table = dynamic_cast<TNetXiVT*>(Table("ETABLISSEMENT"));
  IPtr<IResultat> rapport = v.VerifierArticle(nullptr);
  ASSERT_TRUE(rapport);
  EXPECT_NE(rapport->Message().find("NumeroGenreEtablissement incorrect"), std::string::npos);
  // The repair changes the record it is handed. Here that is a copy, and the test looks at the
  // copy, not at the table.
  TypeEtablissementXi copie = EtablissementCourant();
  v.CorrigerArticle(&copie);
  EXPECT_EQ(copie.GenreEtablissement, NumeroGenreEtablissementVide());
}

}  // namespace
}  // namespace vt::essai
