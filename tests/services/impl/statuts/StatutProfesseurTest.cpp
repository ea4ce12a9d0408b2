#include "services/impl/ImplServiceVT_StatutProfesseur.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/statuts/SupStatut.h"
#include "database/transactions/ResultatsBase.h"
#include "tests/Valeur.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "services/impl/CadreServices.h"
#include "data/ressources/TableRessources.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt {
namespace {

using essai::Refus;

class StatutsProfesseur : public essai::BaseRessources {
 protected:
  void SetUp() override {
    BaseRessources::SetUp();
    service = Nouveau<TServiceStatutProfesseur>(base_->ListeProxiesServices(), base_.get());
    garde = IPtr<IInterface>(static_cast<IServiceStatutProfesseur*>(service));
  }
  void TearDown() override {
    garde = nullptr;
    BaseRessources::TearDown();
  }
  uint32_t Statut(const std::string& nom, int32_t quotite = 100, int32_t t1 = 50, int32_t t3 = 0) {
    uint32_t n = 0;
    EXPECT_FALSE(service->Creer(nom, quotite, t1, t3, n));
    return n;
  }
  static TypeStatutProfesseurXi Lu(uint32_t n) {
    TypeStatutProfesseurXi s{};
    EXPECT_TRUE(LireEnregistrement(XiStatutProfesseur, n, &s, sizeof s)) << n;
    return s;
  }
  static int32_t Quotite(uint32_t n) { return Lu(n).Quotite; }
  TArrayOfNumero* Tableau(std::initializer_list<uint32_t> numeros) {
    tableaux_.emplace_back(TArrayOfNumero::Create(false, false));
    for (uint32_t n : numeros) tableaux_.back()->Ajouter(n);
    return tableaux_.back().get();
  }
  // The refusal an EResultat carries, as the class of its result.

  TServiceStatutProfesseur* service = nullptr;
  IPtr<IInterface> garde;
  std::vector<TPossede<TArrayOfNumero>> tableaux_;
};

// The array loop under each option: an empty array, a missing middle
// element, and the rollback of the elements done when the variant opens a
// transaction under OOT_AnnulerSiErreur.
TEST_F(StatutsProfesseur, ArrayLoopUnderEachOption) {
  struct Cas {
    TypeOptionOperationTableau option;
    TypeTransactionTableau transaction;
    bool leve;                     // the array result is raised
    bool reponseVide;              // answer nil for the empty array
    int32_t premier, troisieme;    // quotas after the run
  } const cas[] = {
      {OOT_AnnulerSiErreur, TypeTransactionTableau::Aucune, true, true, 999, 100},
      {OOT_AnnulerSiErreur, TypeTransactionTableau::SiAnnulerSiErreur, true, true, 100, 100},
      {OOT_ContinuerSiErreur, TypeTransactionTableau::Aucune, false, true, 999, 999},
      {OOT_ContinuerSiErreur, TypeTransactionTableau::SiAnnulerSiErreur, false, true, 999, 999},
      {OOT_ContinuerSiErreurRetourSucces, TypeTransactionTableau::Aucune, false, false, 999, 999},
  };
  int k = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(k);
    const uint32_t a = Statut("A" + std::to_string(k)), b = Statut("B" + std::to_string(k)),
                   d = Statut("C" + std::to_string(k));
    ++k;
    ASSERT_FALSE(service->SupprimerTableau(Tableau({b}), OOT_AnnulerSiErreur));
    auto executer = [&](TArrayOfNumero* numeros) {
      return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
          service, TableService("STATUTPROFESSEUR"), numeros, c.option,
          [&](uint32_t n) { return service->ModifierQuotite(n, 999); }, c.transaction);
    };

    IPtr<IResultat> vide = executer(Tableau({}));
    EXPECT_EQ(!vide, c.reponseVide);
    if (vide) {
      auto tableau = IPtr<IResultat>(vide).Query<IResultatOperationTableau>();
      ASSERT_TRUE(tableau);
      EXPECT_EQ(tableau->NombreSucces(), 0);
      EXPECT_FALSE(vide->EstErreur());
    }
    EXPECT_FALSE(executer(nullptr) && c.reponseVide);

    IPtr<IResultat> reponse;
    try {
      reponse = executer(Tableau({a, b, d}));
      EXPECT_FALSE(c.leve);
    } catch (EResultat& e) {
      EXPECT_TRUE(c.leve);
      reponse = e.GetResultat();
    }
    ASSERT_TRUE(reponse);
    EXPECT_TRUE(reponse->EstErreur());
    auto tableau = IPtr<IResultat>(reponse).Query<IResultatOperationTableau>();
    ASSERT_TRUE(tableau);
    ASSERT_EQ(tableau->NumerosEchecs()->GetNombreElements(), 1);
    EXPECT_EQ(*tableau->NumerosEchecs()->begin(), b);
    ASSERT_EQ(reponse->NombreResultats(), 1);
    EXPECT_EQ(ObjetInterface(reponse->Resultats()[0].get())->ClassName(), "TResultatBaseArticleInexistant");
    EXPECT_EQ(Quotite(a), c.premier);
    EXPECT_EQ(Quotite(d), c.troisieme);
  }
}

// A second service registered under the same contract does not replace the first.
TEST_F(StatutsProfesseur, SecondRegistrationKeepsTheFirstService) {
  auto* second = Nouveau<TServiceStatutProfesseur>(base_->ListeProxiesServices(), base_.get());
  IPtr<IServiceStatutProfesseur> obtenu = ServiceStatutProfesseurDeListe(base_->ListeProxiesServices());
  ASSERT_TRUE(obtenu);
  EXPECT_EQ(obtenu.get(), static_cast<IServiceStatutProfesseur*>(service));
  EXPECT_NE(obtenu.get(), static_cast<IServiceStatutProfesseur*>(second));
}

TEST_F(StatutsProfesseur, NewStatusAndSetters) {
  const uint32_t n = Statut(std::string(35, 'x') + "éé", 143500, 84000, 18450);
  TypeStatutProfesseurXi s = Lu(n);
  const uint64_t domaine = s.DomaineApplication;
  EXPECT_EQ(domaine, SemainesDePlage(1, 41));
  EXPECT_EQ(s.QuotiteHebdomadaire, 3500);
  EXPECT_EQ(s.Nom.Texte(), std::string(30, 'x'));

  // Cut in the stored code page, never inside a character.
  EXPECT_FALSE(service->ModifierNom(n, std::string(29, 'y') + "éé"));
  EXPECT_EQ(Lu(n).Nom.Texte(), std::string(29, 'y') + "é");

  EXPECT_FALSE(service->ModifierT2Forfait(n, 7));
  EXPECT_FALSE(service->ModifierDefaut(n, true));
  EXPECT_EQ(Lu(n).T2Forfait, 7);
  EXPECT_EQ(Lu(n).Defaut, 1);

  // A domain without a week among 1 to 52 changes nothing.
  EXPECT_FALSE(service->ModifierDomaineApplication(n, TypeDomaineHebdomadaire{}));
  EXPECT_EQ(Lu(n).DomaineApplication, SemainesDePlage(1, 41));

  EXPECT_FALSE(service->ModifierDomaineApplicationTableau(TypeDomaineHebdomadaire::Plage(40, 45),
                                                          TypeDomaineHebdomadaire::Plage(1, 10), Tableau({n}),
                                                          OOT_AnnulerSiErreur));
  EXPECT_EQ(Lu(n).DomaineApplication, SemainesDePlage(11, 45));
}

TEST_F(StatutsProfesseur, Refusals) {
  const uint32_t integre = NumeroStatutDeNom("PEG");
  ASSERT_NE(integre, 0u);
  EXPECT_EQ(Refus([&] { service->ModifierNom(integre, "Autre"); }), "TResultatBaseArticleParDefaut");
  EXPECT_EQ(Refus([&] { service->Supprimer(integre); }), "TResultatBaseArticleParDefaut");
  // Other values of a built-in status may change.
  EXPECT_FALSE(service->ModifierQuotite(integre, 1));
  EXPECT_EQ(Refus([&] { service->ModifierT1(999999, 1); }), "TResultatBaseArticleInexistant");
  EXPECT_EQ(Refus([&] { service->Supprimer(999999); }), "TResultatBaseArticleInexistant");
}

// The replacement of a deleted status is chosen among the others, and the
// default mark goes to the status then nearest to the ratio.
TEST_F(StatutsProfesseur, DeletionNeverChoosesTheDeletedStatus) {
  // Proportional T2 / T1 = 0.4887 exactly: nearer than "PEG" (0.48869).
  const uint32_t exact = Statut("Exact", 14887, 10000, 0);
  const uint32_t peg = NumeroStatutDeNom("PEG");
  EXPECT_EQ(TServiceStatutProfesseur::StatutLePlusProcheDuRatio(4887), exact);
  EXPECT_EQ(TServiceStatutProfesseur::StatutLePlusProcheDuRatio(4887, exact), peg);

  EXPECT_FALSE(service->ModifierDefaut(peg, false));
  EXPECT_FALSE(service->ModifierDefaut(exact, true));
  EXPECT_FALSE(service->Supprimer(exact));
  TypeStatutProfesseurXi lu;
  EXPECT_FALSE(LireEnregistrement(XiStatutProfesseur, exact, &lu, sizeof lu));
  EXPECT_EQ(NumeroStatutParDefaut(), peg);

  // SupprimerTableau goes on past a built-in status under OOT_ContinuerSiErreur.
  const uint32_t autre = Statut("Autre");
  IPtr<IResultat> r = service->SupprimerTableau(Tableau({NumeroStatutDeNom("PETT"), autre}), OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(NumeroStatutDeNom("Autre"), 0u);
  EXPECT_NE(NumeroStatutDeNom("PETT"), 0u);
}

// A status that still has teachers stays while no teacher service can move
// them elsewhere.
TEST_F(StatutsProfesseur, DeletionWithTeachersNeedsTheTeacherService) {
  const uint32_t exact = Statut("Exact", 14887, 10000, 0);
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DUPONT");
  TypeRessourceXi r{};
  TRessource::Lire(prof, r);
  r.prof.statut = exact;
  ASSERT_FALSE(Ressources()->ModifierArticle(prof, &r));

  EXPECT_EQ(Refus([&] { service->Supprimer(exact); }), "TResultatBaseSuppressionElementImpossible");
  EXPECT_NE(NumeroStatutDeNom("Exact"), 0u);
  TRessource::Lire(prof, r);
  EXPECT_EQ(Valeur(r.prof.statut), exact);
}

// Status numbers and arrays cross a connection as identifiers of their table.
TEST_F(StatutsProfesseur, EachArticleNumberArgumentHasItsTable) {
  TProxyAutoService* proxy = essai::ProxyDe(base_->ListeProxiesServices(), IServiceStatutProfesseur::IID);
  essai::VerifierTables<IServiceStatutProfesseur>(proxy);
  EXPECT_EQ(essai::TableArgument(proxy, "Creer", "ANumeroCree"), "STATUTPROFESSEUR");
  EXPECT_EQ(essai::TableArgument(proxy, "ModifierDomaineApplicationTableau", "ATabStatutsProf"), "STATUTPROFESSEUR");
}

}  // namespace
}  // namespace vt
