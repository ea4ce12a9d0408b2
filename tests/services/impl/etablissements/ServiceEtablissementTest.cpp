/*
 * Runs the establishment, establishment-kind and network-point services on a test base, then reads
 * the stored records back through the table classes to see what each call left. The fixture
 * creates the first two services on the base's proxy list, and the single test that needs the
 * network point creates it itself. A service call returns a result that tests false when it
 * succeeds, so EXPECT_FALSE around a call means success. Refusals are compared by the result class
 * name that Refus gives, an empty name meaning no refusal. The last test asks the proxies which
 * table each article-number argument refers to.
 */
#include "services/impl/ImplServiceVT_Etablissement.h"

#include <gtest/gtest.h>

#include "data/etablissements/SupEtablissement.h"
#include "database/stores/FluxSerialisable.h"
#include "services/impl/DictionnaireFlux.h"
#include "services/impl/ImplServiceVT_GenreEtablissement.h"
#include "services/impl/ImplServiceVT_PointNet.h"
#include "services/invocation/InvocationServices.h"
#include "tests/data/tables/BaseTables.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"

namespace vt {
namespace {

using essai::Refus;

class ServicesEtablissement : public essai::BaseTables {
 protected:
  void SetUp() override {
    // The tables are registered before the base fixture sets up, and the services come after it
    // because they take base_.
    EnregistrerTablesEtablissements();
    BaseTables::SetUp();
    etablissements = Nouveau<TServiceEtablissement>(base_->ListeProxiesServices(), base_.get());
    gardeEtablissements = IPtr<IInterface>(static_cast<IServiceEtablissement*>(etablissements));
    genres = Nouveau<TServiceGenreEtablissement>(base_->ListeProxiesServices(), base_.get());
    gardeGenres = IPtr<IInterface>(static_cast<IServiceGenreEtablissement*>(genres));
  }
  void TearDown() override {
    // The services were given a bare pointer to the base, so their references are dropped before
    // the base fixture tears down.
    gardeEtablissements = nullptr;
    gardeGenres = nullptr;
    BaseTables::TearDown();
  }
  // A failed read is reported with its number but does not stop the test: the caller still gets a
  // record, zeroed at the start, and its comparisons go on.
  static TypeEtablissementXi Lu(uint32_t n) {
    TypeEtablissementXi e{};
    EXPECT_TRUE(TEtablissement::Lire(n, e)) << n;
    return e;
  }

  // Bare pointers used to call the concrete classes; the guards below hold the references, so
  // these are usable only between SetUp and TearDown.
  TServiceEtablissement* etablissements = nullptr;
  TServiceGenreEtablissement* genres = nullptr;
  IPtr<IInterface> gardeEtablissements, gardeGenres;
};

// Each text is cut to its field's width; the export folder is kept.
TEST_F(ServicesEtablissement, SettersCutTextsAndKeepTheExportFolder) {
  // Ten characters go in and eight come back: "0123456789" is stored as "01234567".
  uint32_t n = 0;
  ASSERT_FALSE(etablissements->Creer(RangSecondaire, "0123456789", n));
  EXPECT_EQ(Lu(n).NumeroRNE.Texte(), "01234567");
  EXPECT_EQ(Lu(n).RangEtablissement, RangSecondaire);

  // Widths seen here: 5 for the postcode (7 digits given), 30 for the town (35 given) and 20 for
  // the telephone (23 given, so the last pair and the space before it go).
  EXPECT_FALSE(etablissements->ModifierCP(n, "7500112"));
  EXPECT_FALSE(etablissements->ModifierVille(n, std::string(35, 'v')));
  EXPECT_FALSE(etablissements->ModifierTelSecretariat(n, "01 02 03 04 05 06 07 08"));
  EXPECT_FALSE(etablissements->ModifierNom(n, "Collège"));
  EXPECT_FALSE(etablissements->ModifierOrigineConstruction(n, TypeOrigineConstruction::OC_AUTRE));
  EXPECT_FALSE(etablissements->ModifierCheminExportVerdane(n, "/srv/exports"));
  // One reading after all the setters, so a setter that spoiled another's field would show as
  // well.
  const TypeEtablissementXi e = Lu(n);
  EXPECT_EQ(e.CP.Texte(), "75001");
  EXPECT_EQ(e.Ville.Texte(), std::string(30, 'v'));
  EXPECT_EQ(e.TelSecretariat.Texte(), "01 02 03 04 05 06 07");
  EXPECT_EQ(e.Nom.Texte(), "Collège");
  EXPECT_EQ(e.OrigineConstruction, TypeOrigineConstruction::OC_AUTRE);
  EXPECT_EQ(e.CheminExportationVerdane.Texte(), "/srv/exports");
}

// A missing establishment or kind is refused and nothing changes; kind 0
// means none.
TEST_F(ServicesEtablissement, MissingArticlesAreRefused) {
  uint32_t n = 0;
  ASSERT_FALSE(etablissements->Creer(RangSecondaire, "RNE1", n));
  EXPECT_EQ(Refus([&] { etablissements->ModifierNom(n + 50, "x"); }), "TResultatBaseArticleInexistant");
  uint32_t genre = 0;
  ASSERT_FALSE(genres->Creer("Internat", genre));
  // A real kind is set first, so that finding it again after the refusal proves the refused call
  // wrote nothing.
  ASSERT_FALSE(etablissements->ModifierGenreEtablissement(n, genre));
  EXPECT_EQ(Refus([&] { etablissements->ModifierGenreEtablissement(n, genre + 50); }),
            "TResultatBaseArticleInexistant");
  EXPECT_EQ(Lu(n).GenreEtablissement, genre);
  EXPECT_FALSE(etablissements->ModifierGenreEtablissement(n, 0));
  EXPECT_EQ(Lu(n).GenreEtablissement, 0u);
}

// A kind in use goes, its establishments keep its number; a default kind
// keeps its label; a model must come from the kind table.
TEST_F(ServicesEtablissement, KindsDeletionDefaultsAndModels) {
  // The label is given 30 characters and keeps 25.
  uint32_t genre = 0, n = 0;
  ASSERT_FALSE(genres->Creer(std::string(30, 'k'), genre));
  TypeGenreEtablissementXi g{};
  ASSERT_TRUE(TGenreEtablissement::Lire(genre, g));
  EXPECT_EQ(g.Libelle.Texte(), std::string(25, 'k'));
  ASSERT_FALSE(etablissements->Creer(RangSecondaire, "RNE2", n));
  ASSERT_FALSE(etablissements->ModifierGenreEtablissement(n, genre));
  EXPECT_FALSE(genres->Supprimer(genre, false));
  EXPECT_FALSE(GenreEtablissementExiste(genre));
  EXPECT_EQ(Lu(n).GenreEtablissement, genre);
  // The kind went with the deletion above, so this one finds no article, whatever the flag.
  EXPECT_EQ(Refus([&] { genres->Supprimer(genre, true); }), "TResultatBaseArticleInexistant");

  // The default kind is a real record that this test did not create; its number must differ from
  // 0, which stands for no kind at all.
  const uint32_t vide = NumeroGenreEtablissementVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(Refus([&] { genres->ModifierLibelle(vide, "Autre"); }), "TResultatBaseArticleParDefaut");

  // The article carries the address of this local record, which must therefore outlive the call to
  // CreerSurModele.
  TypeGenreEtablissementXi modele{};
  modele.Libelle.Definir("Annexe");
  TObjetNetArticle article(false, false, nullptr);
  article.NomTable = "GENREETABLISSEMENT";
  article.Article = &modele;
  uint32_t copie = 0;
  ASSERT_FALSE(genres->CreerSurModele(&article, copie));
  std::string libelle;
  TGenreEtablissement::Libelle(copie, libelle);
  EXPECT_EQ(libelle, "Annexe");
  TypeEtablissementXi autre{};
  TObjetNetArticle etranger(false, false, nullptr);
  etranger.NomTable = "ETABLISSEMENT";
  etranger.Article = &autre;
  EXPECT_EQ(Refus([&] { genres->CreerSurModele(&etranger, copie); }), "TResultatBaseCreationImpossible");
  // copie still held the number of the successful copy, so 0 here shows that a refused creation
  // clears its output.
  EXPECT_EQ(copie, 0u);
  EXPECT_EQ(Refus([&] { genres->CreerSurModele(nullptr, copie); }), "TResultatBaseCreationImpossible");
}

// The network point takes nothing in this edition and refuses nothing.
TEST_F(ServicesEtablissement, NetworkPointSucceedsWhateverItIsGiven) {
  auto* point = Nouveau<TServicePointNet>(base_->ListeProxiesServices(), base_.get());
  // The guard is local, so the service is released at the end of the test, before TearDown.
  IPtr<IInterface> garde(static_cast<IServicePointNet*>(point));
  TDictionnaireFlux dictionnaire(false, false, nullptr);
  // Two checks in one: the inner one looks at the returned result, the outer one at a refusal.
  EXPECT_EQ(Refus([&] { EXPECT_FALSE(point->TraiterSaisiesNet("<saisies><a/></saisies>", &dictionnaire)); }), "");
  // The explicit length keeps both bytes; without it the string would end at the leading zero byte
  // and be empty. The dictionary is null as well.
  EXPECT_EQ(Refus([&] { EXPECT_FALSE(point->TraiterSaisiesNet(std::string("\0\xff", 2), nullptr)); }), "");
  // Creating the service with the proxy list is enough for it to be found there, and the list
  // hands back the same object.
  IPtr<IServicePointNet> obtenu = ServicePointNetDeListe(base_->ListeProxiesServices());
  EXPECT_EQ(obtenu.get(), static_cast<IServicePointNet*>(point));
  // Its proxy knows its method, so that a call can reach it over a connection.
  TProxyAutoService* proxy = essai::ProxyDe(base_->ListeProxiesServices(), IServicePointNet::IID);
  ASSERT_TRUE(proxy);
  EXPECT_TRUE(proxy->ChercherMethode("TraiterSaisiesNet"));
}

TEST_F(ServicesEtablissement, EachArticleNumberArgumentHasItsTable) {
  auto* proxies = base_->ListeProxiesServices();
  // These local proxies hide the fixture's service pointers of the same names.
  TProxyAutoService* etablissements = essai::ProxyDe(proxies, IServiceEtablissement::IID);
  TProxyAutoService* genres = essai::ProxyDe(proxies, IServiceGenreEtablissement::IID);
  essai::VerifierTables<IServiceEtablissement>(etablissements);
  essai::VerifierTables<IServiceGenreEtablissement>(genres);
  EXPECT_EQ(essai::TableArgument(etablissements, "Creer", "ANumeroCree"), "ETABLISSEMENT");
  EXPECT_EQ(essai::TableArgument(etablissements, "ModifierGenreEtablissement", "ANumeroGenreEtablissement"),
            "GENREETABLISSEMENT");
  // A rank is no article.
  EXPECT_EQ(essai::TableArgument(etablissements, "Creer", "ARangEtablissement"), "");
  EXPECT_EQ(essai::TableArgument(genres, "CreerSurModele", "ANumeroCree"), "GENREETABLISSEMENT");
}

}  // namespace
}  // namespace vt
