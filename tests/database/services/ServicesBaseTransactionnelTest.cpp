/*
 * Checks transactional services, using a small service that deletes an array of articles. A call
 * goes through the contract found in the proxy list; it opens one transaction for the array and
 * one inside it for each element, and gathers successes and failures in a table result. The option
 * decides whether a failure is recorded and passed over or undoes everything. The remaining tests
 * cover the article check and the table result on its own, including its serialised form.
 */
#include "database/services/ServicesBaseTransactionnel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "BaseEssai.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/serialisation/FormateurBinaire.h"

namespace vt {
namespace {

using essai::BaseEssai;
using essai::Mot;

struct IServiceEssai : IInterface {
  VT_INTERFACE(IServiceEssai, "{6E0C2F4A-7B3D-4C15-9A8E-1F2D3C4B5A60}")
  virtual IPtr<IResultat> Supprimer(const std::vector<uint32_t>& numeros, TypeOptionOperationTableau option) = 0;
};

// A service built as every service is: each element of an array in its own
// transaction, the whole in one.
class TServiceEssai : public TServicesBaseTransactionnel, public IServiceEssai {
  VT_CLASSE(TServiceEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceEssai)
 public:
  TServiceEssai(TListeProxiesServicesInvocables* proxies, TNetBase* base, essai::TNetEssai* table)
      : TServicesBaseTransactionnel(proxies, base), table_(table) {}
  // The registration under the contract's GUID is what lets the fixture find the service again
  // through the proxy list.
  void RecenserServices() override { RecenserService(IServiceEssai::IID, Nouveau<TProxyAutoServiceInvocable>()); }

  IPtr<IResultat> Supprimer(const std::vector<uint32_t>& numeros, TypeOptionOperationTableau option) override {
    // The whole array: rolled back when a failure stops it.
    TTransactionService transaction(this);
    auto* tableau = Nouveau<TResultatBaseSuppressionTableauPartielle>(table_);
    // `garde` holds a counted reference for the whole call, while `tableau` stays a plain pointer
    // for the methods of the concrete class.
    IPtr<IResultat> garde = AdopterResultat(tableau);
    for (uint32_t numero : numeros) {
      try {
        // Declared inside the try block so that its destructor runs before the handler: a failed
        // element's transaction is closed before the failure is recorded, and the array's
        // transaction remains open.
        TTransactionService element(this);
        // With option 0 the number 0 is refused as well as an absent article. The exception skips
        // the deletion.
        VerifierArticle(table_, numero, 0);
        SupprimerArticle(table_, numero);
      } catch (EResultat& e) {
        // With OOT_AnnulerSiErreur this call throws, which leaves the loop and makes the outer
        // transaction roll back. For {1, 9, 3}, article 3 is never tried. With the continuing
        // option it returns and the loop goes on.
        tableau->EnregistrerException(e, numero, option);
        continue;
      }
      // A null result counts as a success. It is recorded only once the element's transaction has
      // ended.
      tableau->EnregistrerResultat(nullptr, numero, option);
    }
    IPtr<IResultat> resultat;
    // The option decides what is returned: without any failure, OOT_ContinuerSiErreur leaves
    // `resultat` empty, while OOT_ContinuerSiErreurRetourSucces returns the table with its counts.
    tableau->ResultatFinal(resultat, option);
    return resultat;
  }

 private:
  essai::TNetEssai* table_;
};

class ServicesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    for (uint32_t code = 1; code <= 3; ++code) b_.table->Creer(code, "x");
    objet_ = Nouveau<TServiceEssai>(&proxies_, b_.base, b_.table);
    TProxyServiceInvocable* proxy = proxies_.ProxyParService(IServiceEssai::IID);
    ASSERT_NE(proxy, nullptr);
    service_ = proxy->ServiceLocal.Query<IServiceEssai>();
  }
  void TearDown() override {
    // The reference to the service is dropped before the list is emptied. The proxy keeps the
    // object alive, so `objet_` must not be used after Vider.
    service_ = nullptr;
    proxies_.Vider();
  }
  uint32_t Nombre() { return XiNombre(b_.table->Xi()); }

  BaseEssai b_;
  TListeProxiesServicesInvocables proxies_;
  IPtr<IServiceEssai> service_;
  TServiceEssai* objet_ = nullptr;  // kept alive by its proxy
};

TEST_F(ServicesEssai, ContinuerSansEchecNeRendRien) {
  // An empty result is the success answer here; the deletions are confirmed by the one article
  // left of three.
  EXPECT_FALSE(service_->Supprimer({1, 2}, OOT_ContinuerSiErreur));
  EXPECT_EQ(Nombre(), 1u);
}

TEST_F(ServicesEssai, RetourSuccesRendLeTableau) {
  IPtr<IResultat> r = service_->Supprimer({1, 2}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->EstErreur());
  EXPECT_EQ(r.Query<IResultatOperationTableau>()->NombreSucces(), 2);
}

TEST_F(ServicesEssai, ContinuerGardeLesElementsReussis) {
  IPtr<IResultat> r = service_->Supprimer({1, 9, 3}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(r->Message(), "Erreur(s) lors de la suppression d'un tableau d'articles");
  auto tableau = r.Query<IResultatOperationTableau>();
  EXPECT_EQ(tableau->NombreSucces(), 2);
  // Failures are kept by article number, not by position in the array. Articles 1 and 3 are
  // deleted despite the failure between them.
  EXPECT_EQ(tableau->NumerosEchecs()->VersTableau(), std::vector<uint32_t>{9});
  ASSERT_EQ(r->NombreResultats(), 1);
  EXPECT_EQ(r->Resultats()[0]->Message(), "Article Inexistant");
  EXPECT_EQ(Nombre(), 1u);
}

TEST_F(ServicesEssai, AnnulerAuPremierEchecDefaitTout) {
  try {
    service_->Supprimer({1, 9, 3}, OOT_AnnulerSiErreur);
    FAIL();
  } catch (EResultat& e) {
    auto tableau = e.GetResultat().Query<IResultatOperationTableau>();
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->NombreSucces(), 1);  // the results recorded so far
    EXPECT_EQ(e.GetResultat()->NombreResultats(), 1);
  }
  // Article 1 had been deleted in its own transaction, yet it is back: an element's success is
  // final only if the enclosing transaction succeeds.
  EXPECT_EQ(Nombre(), 3u);  // the whole array rolled back
  EXPECT_EQ(b_.base->TransactionCourante(), nullptr);
}

TEST_F(ServicesEssai, UneExceptionEnVolAnnuleMemeUnSucces) {
  try {
    TTransactionService transaction(objet_);
    b_.table->Creer(4, "y");
    // Even with a success result set, leaving the scope through an exception rolls back, so
    // article 4 does not remain.
    transaction.Resultat = nullptr;  // success
    throw std::runtime_error("interrompu");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Nombre(), 3u);
}

TEST(ServicesBaseTransactionnel, VerificationDesArticles) {
  BaseEssai b;
  b.table->Creer(1, "a");
  // Zero passes only with this option; the loop below shows it refused without it, with the same
  // result type as an absent article.
  EXPECT_NO_THROW(TServicesBaseTransactionnel::VerifierArticle(b.table, 0, TServicesBaseTransactionnel::OptionZeroAccepte));
  EXPECT_NO_THROW(TServicesBaseTransactionnel::VerifierArticle(b.table, 1, 0));
  for (uint32_t numero : {0u, 2u}) {
    try {
      TServicesBaseTransactionnel::VerifierArticle(b.table, numero, 0);
      FAIL();
    } catch (EResultat& e) {
      auto* inexistant = dynamic_cast<TResultatBaseArticleInexistant*>(e.GetResultat().get());
      ASSERT_NE(inexistant, nullptr);
      EXPECT_EQ(inexistant->Table, b.table);
    }
  }
}

TEST(ResultatOperationTableau, ErreurEtAnnulation) {
  struct Cas {
    int succes;
    std::vector<uint32_t> echecs, annules;
    bool erreur, annulation;
  };
  // Any failure makes the result an error. It is a cancellation only if nothing succeeded and
  // every failure was also cancelled: failures {1, 2} with only 1 cancelled is a plain error, and
  // a cancellation without a failure is neither.
  const Cas cas[] = {
      {0, {}, {}, false, false},       {0, {1}, {1}, true, true},     {1, {1}, {1}, true, false},
      {0, {1, 2}, {1}, true, false},   {0, {}, {1}, false, false},
  };
  for (const Cas& c : cas) {
    TResultatOperationTableau r;
    for (int i = 0; i < c.succes; ++i) r.CompterSucces();
    for (uint32_t n : c.echecs) r.AjouterEchec(n);
    for (uint32_t n : c.annules) r.AjouterAnnulation(n);
    EXPECT_EQ(r.EstErreur(), c.erreur);
    EXPECT_EQ(r.EstAnnulation(), c.annulation);
  }
}

// Numbers travel as IDENTs, which survive renumbering.
TEST(ResultatOperationTableau, LesNumerosVoyagentEnIdents) {
  BaseEssai b;
  b.table->Creer(1, "a");
  b.table->Creer(2, "b");
  b.table->SupprimerArticle(1);
  // The freed number 1 is given out again, so number and IDENT now differ (1 and 3), which lets
  // the bytes below show which of them is written.
  ASSERT_EQ(b.table->Creer(3, "c"), 1u);  // number 1 again, IDENT 3

  TResultatOperationTableau r(false, false, nullptr);
  r.Table = b.table;
  r.CompterSucces();
  r.AjouterEchec(1);
  r.AjouterAnnulation(2);
  TBinaryFormatter f;
  r.Ecrire(&f, nullptr);
  const std::string octets = static_cast<TMemoryStream*>(f.Flux())->Octets();
  // The tail holds the table's text, the success count 1, then one failure with IDENT 3 and one
  // cancellation with IDENT 2. The failure was added as number 1.
  EXPECT_EQ(octets.substr(octets.size() - 29), essai::Chaine("ESSAI") + Mot(1) + Mot(1) + Mot(3) + Mot(1) + Mot(2));

  f.Flux()->SetPosition(0);
  TResultatOperationTableau lu(false, false, nullptr);
  lu.Lire(&f, nullptr);
  // `lu` was built without a table. Reading restores it first of all because IDENT 3 can only be
  // turned back into number 1 through that table.
  EXPECT_EQ(lu.Table, b.table);
  EXPECT_EQ(lu.NombreSucces(), 1);
  EXPECT_EQ(lu.NumerosEchecs()->VersTableau(), std::vector<uint32_t>{1});
  EXPECT_EQ(lu.NumerosAnnules()->VersTableau(), std::vector<uint32_t>{2});
}

}  // namespace
}  // namespace vt
