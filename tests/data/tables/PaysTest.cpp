/*
 * Checks the tables of countries, places and admission modalities from creation to SQL
 * description. The fixture's helpers fill a record and hand it to the table, and the tests then
 * compare the stored bytes with literal layouts, or feed literal bytes of the current and older
 * layouts back through a conversion. A place refers to its country, so a country is created before
 * the places that name it, and a conversion fails when the country cannot be found. The remaining
 * tests cover unique names, searches and the foreign key between the two tables.
 */
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupModaliteAdmission.h"
#include "data/lieux/SupPays.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BaseTables.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;

class Pays : public BaseTables {
 protected:
  // CreerArticle returns a non-null result when it refuses the record, and the helper turns that
  // into 0. The tests therefore read 0 as a refusal and other values as the new record's number.
  uint32_t CreerPays(const std::string& code, const std::string& nom, const std::string& nationalite) {
    TypePaysXi p;
    InitialiserPays(p);
    p.Code.Definir(code);
    p.Nom.Definir(nom);
    p.Nationalite.Definir(nationalite);
    uint32_t numero = 0;
    return Table("PAYS")->CreerArticle(&p, numero) ? 0 : numero;
  }
  // The country is given by its record number, with 0 for a place that has none.
  uint32_t CreerLieu(const std::string& libelle, uint32_t pays) {
    TypeLieuXi l;
    InitialiserLieu(l);
    l.Libelle.Definir(libelle);
    l.Pays = pays;
    uint32_t numero = 0;
    return Table("LIEU")->CreerArticle(&l, numero) ? 0 : numero;
  }
  uint32_t CreerModalite(const std::string& libelle) {
    TypeModaliteAdmissionXi m;
    InitialiserModaliteAdmission(m);
    m.Libelle.Definir(libelle);
    uint32_t numero = 0;
    return Table("MODALITEADMISSION")->CreerArticle(&m, numero) ? 0 : numero;
  }
};

TEST_F(Pays, StoredRecordsAreTheLiteralLayouts) {
  const uint32_t p = CreerPays("FR", "France", "française");
  const uint32_t l = CreerLieu("Lyon", p);
  const uint32_t sansPays = CreerLieu("Nulle part", 0);
  const uint32_t m = CreerModalite("Sur dossier");
  // The accented letter is stored as the single byte E7. The literal is split after it because the
  // "a" that follows is a hexadecimal digit and would otherwise be taken into the escape.
  EXPECT_EQ(Stocke(Table("PAYS"), p), Octets({Mot(1), Courte("FR", 3), Courte("France", 30), Courte("fran\xE7" "aise", 30)}));
  EXPECT_EQ(Stocke(Table("LIEU"), l), Octets({Mot(1), Mot(1), Courte("Lyon", 30)}));
  EXPECT_EQ(Stocke(Table("LIEU"), sansPays), Octets({Mot(2), Mot(0), Courte("Nulle part", 30)}));
  EXPECT_EQ(Stocke(Table("MODALITEADMISSION"), m), Octets({Mot(1), Courte("Sur dossier", 60)}));
  // A place whose country IDENT no country holds does not convert; 0 does.
  IPtr<IResultat> erreur;
  Converti(Table("LIEU"), Octets({Mot(5), Mot(77), Courte("Ailleurs", 30)}), &erreur);
  EXPECT_NE(erreur, nullptr);
  std::vector<uint8_t> xi = Converti(Table("LIEU"), Octets({Mot(5), Mot(0), Courte("Ailleurs", 30)}), &erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(reinterpret_cast<TypeLieuXi*>(xi.data())->Pays, 0u);
}

TEST_F(Pays, OlderLayouts) {
  auto pays = Lecteur(base_.get(), TNetPays::ReferenceClasse(), 6, 0, 0);
  // 66 bytes are 4 for the code (a length byte and 3 characters) and 31 for each of the two names.
  // This layout has no IDENT, so the conversion numbers the record itself, giving 1 here.
  ASSERT_EQ(pays->TailleEnregistrement(), 66u);
  // The code's length byte says 4 but the field holds 3.
  std::vector<uint8_t> xi = Converti(pays.get(), Octets({"\x04" "ESP", Courte("Espagne", 30), Courte("espagnole", 30)}));
  const auto& p = *reinterpret_cast<TypePaysXi*>(xi.data());
  EXPECT_EQ(p.Ident, 1u);
  EXPECT_EQ(p.Code.Texte(), "ESP");
  EXPECT_EQ(p.Nom.Texte(), "Espagne");
  EXPECT_EQ(p.Nationalite.Texte(), "espagnole");

  auto lieu = Lecteur(base_.get(), TNetLieu::ReferenceClasse(), 6, 0, 0);
  // 36 bytes are a label of capacity 31 with its length byte, then 4 for the country. The current
  // label holds 30 characters, so the longer text below is cut there.
  ASSERT_EQ(lieu->TailleEnregistrement(), 36u);
  IPtr<IResultat> erreur;
  xi = Converti(lieu.get(), Octets({Courte("Un nom de lieu de trente et un c", 31), Mot(0)}), &erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(reinterpret_cast<TypeLieuXi*>(xi.data())->Libelle.Texte(), "Un nom de lieu de trente et un");
  EXPECT_EQ(reinterpret_cast<TypeLieuXi*>(xi.data())->Pays, 0u);
  Converti(lieu.get(), Octets({Courte("Lyon", 31), Mot(4242)}), &erreur);
  EXPECT_NE(erreur, nullptr);  // no country was read from there

  auto modalite = Lecteur(base_.get(), TNetModaliteAdmission::ReferenceClasse(), 6, 0, 0);
  ASSERT_EQ(modalite->TailleEnregistrement(), 61u);
  xi = Converti(modalite.get(), Courte("Concours", 60));
  EXPECT_EQ(reinterpret_cast<TypeModaliteAdmissionXi*>(xi.data())->Libelle.Texte(), "Concours");
  EXPECT_EQ(base_->TableParNom("MODALITEADMISSION")->Version().Composantes[2], 6u);
}

TEST_F(Pays, UniqueNamesWithoutCaseButSharedCodes) {
  EXPECT_NE(CreerPays("XX", "Alpha", "alphaine"), 0u);
  // The code "XX" may be repeated, but a name or a nationality that differs from an existing one
  // by case alone is refused, as the next two calls show.
  EXPECT_NE(CreerPays("XX", "Beta", "betaine"), 0u);
  EXPECT_EQ(CreerPays("YY", "ALPHA", "autre"), 0u);
  EXPECT_EQ(CreerPays("YY", "Autre", "BETAINE"), 0u);
  EXPECT_NE(CreerLieu("Lyon", 0), 0u);
  EXPECT_EQ(CreerLieu("LYON", 0), 0u);
  EXPECT_NE(CreerModalite("Concours"), 0u);
  EXPECT_EQ(CreerModalite("concours"), 0u);
  EXPECT_EQ(NumeroPaysParDefaut(), 0u);
}

TEST_F(Pays, LookupsAndLists) {
  const uint32_t fr = CreerPays("FR", "France", "française");
  const uint32_t lyon = CreerLieu("Lyon", fr), paris = CreerLieu("Paris", fr);
  CreerLieu("Rome", 0);
  EXPECT_TRUE(ChercherLieuParLibelle(TypeChaineCourte30::De("LYON")));
  EXPECT_EQ(XiArticleCourant(XiLieu), lyon);
  EXPECT_FALSE(ChercherLieuParLibelle(TypeChaineCourte30::De("Nice")));
  // A search that finds nothing leaves the current record where the last successful one put it.
  EXPECT_EQ(XiArticleCourant(XiLieu), lyon);
  TCardinalDynArray lieux;
  EXPECT_EQ(ListerLieuxDuPays(fr, lieux), 2u);
  // Rome was created with country 0 and so stays out of the list.
  EXPECT_THAT(lieux, ElementsAre(lyon, paris));
  std::string texte;
  NationalitePays(fr, texte);
  EXPECT_EQ(texte, "française");
  // The text still holds the nationality from the call above, so this shows that an unknown number
  // empties it.
  NomPays(99, texte);
  EXPECT_EQ(texte, "");
}

TEST_F(Pays, PlaceSqlPointsAtCountries) {
  const uint32_t fr = CreerPays("FR", "France", "française");
  CreerLieu("Lyon", fr);
  TStructureTable pays(FSSQL_Aucun);
  dynamic_cast<IDescriptionSQL*>(Table("PAYS"))->StructureSQL(pays);
  EXPECT_EQ(pays.Index(1)->Nom, "IX_VLT_PAYS_NATIONALITE");
  // The foreign key of LIEU needs the structure of PAYS, which this function supplies by name;
  // other names get null.
  InstallerDescriptionsSQL([&](std::string_view nom) { return nom == "PAYS" ? &pays : nullptr; });
  auto* lieux = dynamic_cast<IDescriptionSQL*>(Table("LIEU"));
  TStructureTable s(FSSQL_Aucun);
  lieux->StructureSQL(s);
  // The installed function refers to the local structure, so it is withdrawn before the assertion
  // below can end the test.
  InstallerDescriptionsSQL({});
  ASSERT_EQ(s.NombreContraintesFK(), 1);
  EXPECT_EQ(s.ContrainteFK(0)->Nom, "FK_LIEUPAYS");
  TDictionnaireStructureChamp ligne(s);
  lieux->RemplirLigneSQL(ligne, 1);
  EXPECT_EQ(ligne.ChampParNom("IDENTPAYS")->ValeurSQL(), "1");
  EXPECT_EQ(ligne.ChampParNom("LIBELLE")->ValeurSQL(), "'Lyon'");
}

}  // namespace
}  // namespace vt::essai
