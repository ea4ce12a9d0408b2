/*
 * Exercises the country, place and admission mode services against a real test base, through the
 * calls a client would make. Setup registers the services on the base's proxy list, and the tests
 * then create records through them and read the stored ones back by number. A call that succeeds
 * yields an empty result, hence the EXPECT_FALSE around it, while a refusal is caught by Refus,
 * which gives the name of the result class. The deletion tests follow the links between records: a
 * place names a country, and a student names places, a country and an admission mode.
 */
#include <gtest/gtest.h>

#include "data/eleves/SupEleve.h"
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupModaliteAdmission.h"
#include "data/lieux/SupPays.h"
#include "services/impl/ImplServiceVT_Lieu.h"
#include "services/impl/ImplServiceVT_ModaliteAdmission.h"
#include "services/impl/ImplServiceVT_Pays.h"
#include "services/impl/ImplServiceVT_Eleve.h"
#include "tests/Valeur.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/familles/BaseFamilles.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"

namespace vt {
namespace {

using essai::Refus;

class ServicesLieux : public essai::BaseFamilles {
 protected:
  void SetUp() override {
    BaseFamilles::SetUp();
    essai::ConnecterSuperviseurEssai();
    auto* proxies = base_->ListeProxiesServices();
    pays = Nouveau<TServicePays>(proxies, base_.get());
    lieux = Nouveau<TServiceLieu>(proxies, base_.get());
    modalites = Nouveau<TServiceModaliteAdmission>(proxies, base_.get());
    // The raw pointers above are used for the calls; these interface references hold the services
    // until TearDown clears them, before the base itself is torn down.
    gardes[0] = IPtr<IInterface>(static_cast<IServicePays*>(pays));
    gardes[1] = IPtr<IInterface>(static_cast<IServiceLieu*>(lieux));
    gardes[2] = IPtr<IInterface>(static_cast<IServiceModaliteAdmission*>(modalites));
  }
  void TearDown() override {
    for (auto& g : gardes) g = nullptr;
    TerminerUtilisateurs();
    BaseFamilles::TearDown();
  }
  // Derives the other two texts from the name, so "Italie" gets "Italiee" as nationality and "It"
  // as code. A refused creation fails the test here, so callers use the number directly.
  uint32_t Pays(const std::string& nom) {
    uint32_t n = 0;
    EXPECT_FALSE(pays->Creer(nom, nom + "e", nom.substr(0, 2), n));
    return n;
  }
  uint32_t Lieu(const std::string& libelle, uint32_t p) {
    uint32_t n = 0;
    EXPECT_FALSE(lieux->Creer(libelle, p, n));
    return n;
  }
  static TypeLieuXi LieuLu(uint32_t n) {
    TypeLieuXi l{};
    EXPECT_TRUE(LireEnregistrement(XiLieu, n, &l, sizeof l)) << n;
    return l;
  }
  // Writes the student straight to the table, without the student service, so it needs neither
  // that service nor its rights. It returns 0 when the table reports an error, which the caller
  // has to check.
  uint32_t Eleve(uint32_t naissance, uint32_t ville, uint32_t nationalite, uint32_t modalite) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir("Martin");
    e.NaissanceLieu = naissance;
    e.Lieu = ville;
    e.NaissancePays = nationalite;
    e.ModaliteAdmission = modalite;
    uint32_t n = 0;
    return Table("ELEVE")->CreerArticle(&e, n) ? 0 : n;
  }
  // Number 0 means no record, so it and a null index answer false without a lookup.
  static bool Existe(void* xi, uint32_t n) { return xi && n && XiExiste(xi, n); }

  TServicePays* pays = nullptr;
  TServiceLieu* lieux = nullptr;
  TServiceModaliteAdmission* modalites = nullptr;
  IPtr<IInterface> gardes[3];
};

// Texts cut to their widths; a place's country is none (0) or one that exists.
TEST_F(ServicesLieux, CreationCutsTextsAndChecksTheCountry) {
  uint32_t p = 0;
  // The 40-letter name is stored with 30 letters and the code "FRAN" as "FRA"; the nationality
  // fits and stays whole.
  ASSERT_FALSE(pays->Creer(std::string(40, 'n'), "Française", "FRAN", p));
  TypePaysXi lu{};
  ASSERT_TRUE(LireEnregistrement(XiPays, p, &lu, sizeof lu));
  EXPECT_EQ(lu.Code.Texte(), "FRA");
  EXPECT_EQ(lu.Nom.Texte(), std::string(30, 'n'));
  EXPECT_EQ(lu.Nationalite.Texte(), "Française");

  const uint32_t sans = Lieu("Nulle part", 0);
  EXPECT_EQ(LieuLu(sans).Pays, 0u);
  // Starts at 9 so that the 0 expected below proves the refused creation resets its output number.
  uint32_t n = 9;
  EXPECT_EQ(Refus([&] { lieux->Creer("Atlantide", p + 40, n); }), "TResultatBaseArticleInexistant");
  EXPECT_EQ(n, 0u);
  // The same country check guards a later change: the place keeps 0 until a country that exists is
  // given.
  EXPECT_EQ(Refus([&] { lieux->ModifierPays(sans, p + 40); }), "TResultatBaseArticleInexistant");
  EXPECT_FALSE(lieux->ModifierPays(sans, p));
  EXPECT_EQ(LieuLu(sans).Pays, p);

  uint32_t m = 0;
  ASSERT_FALSE(modalites->Creer(std::string(70, 'm'), m));
  EXPECT_FALSE(modalites->ModifierLibelle(m, "Apprentissage"));
  EXPECT_EQ(Refus([&] { modalites->ModifierLibelle(m + 5, "x"); }), "TResultatBaseArticleInexistant");
}

// Deleting a country leaves its places without country, then deletes it.
TEST_F(ServicesLieux, DeletingACountryFreesItsPlaces) {
  const uint32_t p = Pays("Italie"), autre = Pays("Suisse");
  // Berne belongs to the other country and is the control: its link must survive the deletion of
  // Italy.
  const uint32_t rome = Lieu("Rome", p), turin = Lieu("Turin", p), berne = Lieu("Berne", autre);
  EXPECT_FALSE(pays->Supprimer(p));
  EXPECT_FALSE(Existe(XiPays, p));
  EXPECT_EQ(LieuLu(rome).Pays, 0u);
  EXPECT_EQ(LieuLu(turin).Pays, 0u);
  EXPECT_EQ(LieuLu(berne).Pays, autre);
  EXPECT_EQ(Refus([&] { pays->Supprimer(p); }), "TResultatBaseArticleInexistant");
}

// Students that name the article get the default one (none) through the
// student service; a refusal of that service (no right to change students)
// rolls the whole deletion back, places included.
TEST_F(ServicesLieux, DeletionsClearWhatStudentsNameThroughTheStudentService) {
  // Deletions reach students through this service, so it is registered before the first one. The
  // student below names Madrid twice, as birthplace and as place, so one deletion has two fields
  // to clear.
  Nouveau<TServiceEleve>(base_->ListeProxiesServices(), base_.get());
  const uint32_t p = Pays("Espagne");
  const uint32_t madrid = Lieu("Madrid", p);
  uint32_t m = 0;
  ASSERT_FALSE(modalites->Creer("Concours", m));
  const uint32_t e = Eleve(madrid, madrid, p, m);
  ASSERT_NE(e, 0u);

  // This user may only consult. The places' links are already part of the deletion when the
  // student change is refused, so finding Madrid still tied to its country shows the rollback.
  essai::ConnecterEnConsultation("lecteur");
  EXPECT_EQ(Refus([&] { pays->Supprimer(p); }), "TResultatBaseModificationTableauPartielle");
  EXPECT_TRUE(Existe(XiPays, p));
  EXPECT_EQ(LieuLu(madrid).Pays, p) << "the places' change is rolled back";
  EXPECT_EQ(Refus([&] { lieux->Supprimer(madrid); }), "TResultatBaseModificationTableauPartielle");
  EXPECT_EQ(Refus([&] { modalites->Supprimer(m); }), "TResultatBaseModificationTableauPartielle");
  EXPECT_TRUE(Existe(XiModaliteAdmission, m));

  // With the right to change students back, the same three deletions succeed. The country goes
  // first, which leaves Madrid without country but still present for its own deletion.
  DefinirLoginCourant("SPR");
  EXPECT_FALSE(pays->Supprimer(p));
  EXPECT_FALSE(Existe(XiPays, p));
  EXPECT_EQ(LieuLu(madrid).Pays, 0u);
  EXPECT_FALSE(lieux->Supprimer(madrid));
  EXPECT_FALSE(modalites->Supprimer(m));
  TypeEleveXi lu{};
  ASSERT_TRUE(LireEnregistrement(XiEleve, e, &lu, sizeof lu));
  EXPECT_EQ(Valeur(lu.NaissancePays), 0u);
  EXPECT_EQ(Valeur(lu.NaissanceLieu), 0u);
  EXPECT_EQ(Valeur(lu.Lieu), 0u);
  EXPECT_EQ(Valeur(lu.ModaliteAdmission), 0u);
}

// Countries, places and admission modes cross a connection as identifiers;
// a place names its country by the country's.
TEST_F(ServicesLieux, EachArticleNumberArgumentHasItsTable) {
  auto* proxies = base_->ListeProxiesServices();
  essai::VerifierTables<IServicePays>(essai::ProxyDe(proxies, IServicePays::IID));
  essai::VerifierTables<IServiceLieu>(essai::ProxyDe(proxies, IServiceLieu::IID));
  essai::VerifierTables<IServiceModaliteAdmission>(essai::ProxyDe(proxies, IServiceModaliteAdmission::IID));
  // A row gives a proxy, a method, an argument and the table that the argument's numbers belong
  // to. A wrong table would have a number translated against the wrong records.
  essai::VerifierTablesAttendues({
      {essai::ProxyDe(proxies, IServicePays::IID), "Creer", "ANumeroCree", "PAYS"},
      {essai::ProxyDe(proxies, IServiceLieu::IID), "Creer", "ANumeroCree", "LIEU"},
      {essai::ProxyDe(proxies, IServiceLieu::IID), "Creer", "ANumeroPays", "PAYS"},
      {essai::ProxyDe(proxies, IServiceLieu::IID), "ModifierPaysTableau", "ATableauLieux", "LIEU"},
      {essai::ProxyDe(proxies, IServiceModaliteAdmission::IID), "Creer", "ANumeroCree", "MODALITEADMISSION"},
  });
}

}  // namespace
}  // namespace vt
