/*
 * Checks the wrappers for small reference lists such as civilities and sub-families, using one
 * service that answers two of the contracts. A wrapper shortens its text, calls the service and,
 * after a creation, reads the new article back; the service records the call and writes civilities
 * into the table it looks up by name. The contracts left without a service are used to show that
 * their wrappers answer false, or true when an empty array makes the call needless. The table must
 * be registered under "CIVILITE" before the first creation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/transactions/ResultatsBase.h"
#include "services/traitements/TraitementsVT_Civilite.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "services/traitements/TraitementsVT_Lieu.h"
#include "services/traitements/TraitementsVT_ModaliteAdmission.h"
#include "services/traitements/TraitementsVT_Pays.h"
#include "services/traitements/TraitementsVT_Ponderation.h"
#include "services/traitements/TraitementsVT_SousFamille.h"
#include "services/traitements/TraitementsVT_StatutProfesseur.h"
#include "services/traitements/TraitementsVT_TypologieCours.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

using ::testing::ElementsAre;

// The civility and sub-family contracts as a service answers them: it
// records the calls, creates into the base's "CIVILITE" table, and refuses
// the deletion of odd numbers.
class TServiceReferenceEssai : public TServicesBase, public IServiceCivilite, public IServiceSousFamille {
  VT_CLASSE(TServiceReferenceEssai, TServicesBase)
  VT_INTERFACES(IServiceCivilite, IServiceSousFamille)
 public:
  using TServicesBase::TServicesBase;
  // Only these two contracts get a proxy. The tests rely on the others staying unregistered to see
  // what a wrapper does when nothing serves it.
  void RecenserServices() override {
    RecenserService(IServiceCivilite::IID, Nouveau<TProxyAutoServiceInvocable>());
    RecenserService(IServiceSousFamille::IID, Nouveau<TProxyAutoServiceInvocable>());
  }

  IPtr<IResultat> Creer(const std::string& nom, uint32_t& numero) override {
    Appels.push_back("Creer " + nom);
    // The call is already recorded at this point, so a refused empty name still counts in
    // Appels.size() and uses up a number.
    if (nom.empty()) return NouvelleErreur("vide");
    // The cast is valid only because SetUp registers a TNetEssai under this name; a table of
    // another type would make it undefined behaviour.
    auto* table = static_cast<essai::TNetEssai*>(BaseServices()->TableParNom("CIVILITE"));
    numero = table->Creer(uint32_t(Appels.size()), nom.c_str());
    return nullptr;
  }
  IPtr<IResultat> ModifierNom(uint32_t numero, const std::string& nom) override {
    Appels.push_back("ModifierNom " + std::to_string(numero) + " " + nom);
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t numero) override {
    Appels.push_back("Supprimer " + std::to_string(numero));
    // The refusal travels as an exception that carries the result, where the empty name above is
    // refused through the return value.
    throw EResultat(NouvelleErreur("refus"));
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& numeros, TypeOptionOperationTableau option) override {
    Appels.push_back("SupprimerTableau " + std::to_string(numeros.size()) + " " + std::to_string(int(option)));
    return nullptr;
  }
  // Sub-families.
  IPtr<IResultat> Creer(const std::string& nom, uint32_t famille, uint32_t& numero) override {
    Appels.push_back("CreerSousFamille " + nom);
    numero = 0;
    return nullptr;
  }
  // Sorts the numbers into failures and successes: for 2, 3, 4, 5 it lists 3 and 5 as failures and
  // counts two successes. The array must not be null, since it is used without a test.
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero* numeros, TypeOptionOperationTableau) override {
    Appels.push_back("SupprimerTableauSousFamilles");
    auto* tableau = Nouveau<TResultatBaseSuppressionTableauPartielle>(static_cast<TNetXi*>(nullptr));
    // The IPtr holds the result from here on, while the raw pointer stays usable in the loop
    // because both refer to the same object.
    IPtr<IResultat> r = AdopterResultat(tableau);
    for (int32_t i = 0; i < numeros->GetNombreElements(); ++i) {
      const uint32_t n = numeros->Element(i);
      if (n % 2) tableau->AjouterEchec(n);
      else tableau->CompterSucces();
    }
    return r;
  }

  std::vector<std::string> Appels;
};

// The service is given no table pointer here; it finds the table through the base at each
// creation, so registering it in SetUp is what connects the two.
class Traitements : public ::testing::Test {
 protected:
  void SetUp() override {
    civilites_ = Nouveau<essai::TNetEssai>(b_.base, "CIVILITE");
    b_.base->EnregistrerTable(civilites_, "");
    civilites_->CreerStockage();
    service_ = Nouveau<TServiceReferenceEssai>(b_.base->ListeProxiesServices(), b_.base);
  }
  essai::BaseEssai b_;
  essai::TNetEssai* civilites_ = nullptr;
  TServiceReferenceEssai* service_ = nullptr;  // kept alive by its proxies
};

TEST(ContratsReference, DeclaredOrderIsTheOrderOfTheNumbers) {
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceCivilite>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceLieu>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServicePays>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceModaliteAdmission>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceFamille>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceSousFamille>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceStatutProfesseur>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServicePonderation>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceTypologieCours>());
  // These three are settled at compile time, while the order checks above run as ordinary
  // expectations.
  static_assert(NumeroMethode<IServiceFamille>("EnleverGenre") == 14);
  static_assert(NumeroMethode<IServiceStatutProfesseur>("SupprimerTableau") == 16);
  static_assert(NumeroMethode<IServiceTypologieCours>("ModifierCouleur") == 7);
  EXPECT_EQ(MethodesContrat<IServiceTypologieCours>()[0].Parametres[1].Type, "TypeStructureTypologie");
  EXPECT_EQ(MethodesContrat<IServiceFamille>()[1].Parametres[1].Type, "TNumeroEtGenreFamille");
}

// Only the first five characters are sent, so "Monsieur" arrives as "Monsi". The empty name does
// reach the service and comes back as a refusal.
TEST_F(Traitements, CreationCutsTheTextAndReadsTheNewArticle) {
  EXPECT_TRUE(CreerCivilite("Monsieur"));
  EXPECT_THAT(service_->Appels, ElementsAre("Creer Monsi"));
  EXPECT_EQ(XiArticleCourant(civilites_->Xi()), 1u);
  EXPECT_FALSE(CreerCivilite(""));
  // A new article that cannot be read back is a failure.
  EXPECT_FALSE(CreerSousFamille("Groupe", 3));
}

TEST_F(Traitements, CurrentArticleVariantsAndRefusals) {
  civilites_->Creer(1, "Dr");
  XiLire(civilites_->Xi(), 1);
  // Number 1 comes from the article read just before, and "Docteur" is cut to "Docte", the same
  // limit of five as at creation.
  EXPECT_TRUE(ModifierNomCiviliteCourante("Docteur"));
  EXPECT_EQ(service_->Appels.back(), "ModifierNom 1 Docte");
  // Contracts that nothing serves answer false.
  EXPECT_FALSE(CreerPonderation(36000));
  EXPECT_FALSE(ModifierNomTypologieCours(1, "TD"));
  EXPECT_FALSE(SupprimerLieuCourant());
  EXPECT_FALSE(CreerStatutProfesseur("PEG", 1, 2, 3));
}

// Most of these contracts have no service, so a true answer proves that the empty array was
// noticed before a service was looked for. The sub-family wrapper treats a null array like an
// empty one.
TEST_F(Traitements, EmptyArraysMakeNoCall) {
  EXPECT_TRUE(SupprimerTableauCivilites({}));
  TPossede<TArrayOfNumero> vide(TArrayOfNumero::Create(true, false));
  EXPECT_TRUE(SupprimerTableauSousFamilles(vide.get()));
  EXPECT_TRUE(SupprimerTableauSousFamilles(nullptr));
  // No service for these: an empty array never reaches the accessor.
  EXPECT_TRUE(SupprimerTableauPonderations(vide.get()));
  EXPECT_TRUE(SupprimerTableauStatutsProfesseur(vide.get()));
  EXPECT_TRUE(ModifierDomaineApplicationTableauStatutsProfesseur({}, {}, vide.get()));
  EXPECT_TRUE(SupprimerTableauTypologiesCours(vide.get()));
  EXPECT_TRUE(SupprimerTableauFamilles(vide.get()));
  EXPECT_TRUE(service_->Appels.empty());
  // The contrast to the empty case: two numbers do produce a call, with size 2 and option 1.
  EXPECT_TRUE(SupprimerTableauCivilites({4, 5}));
  EXPECT_THAT(service_->Appels, ElementsAre("SupprimerTableau 2 1"));  // OOT_ContinuerSiErreur
}

// The array is both input and output. It goes in as 2, 3, 4, 5 and comes back holding only the
// refused 3 and 5, in their original order, so the caller can see what was not deleted.
TEST_F(Traitements, FailedDeletionsComeBackInTheCallersArray) {
  TPossede<TArrayOfNumero> numeros(TArrayOfNumero::Create(true, false));
  for (uint32_t n : {2u, 3u, 4u, 5u}) numeros->Ajouter(n);
  EXPECT_FALSE(SupprimerTableauSousFamilles(numeros.get()));
  EXPECT_EQ(numeros->VersTableau(), (TCardinalDynArray{3, 5}));
}

TEST(FamillesCourantes, FirstFamilyOfEachKind) {
  // The list is shared by the program and needs no base, hence the plain TEST. It starts with
  // mixed values so that the reset of its seven entries to 1 is visible.
  FamillesCourantes = {3, 1, 4, 1, 5, 9, 2};
  InitialiserFamillesCourantes();
  EXPECT_THAT(FamillesCourantes, ElementsAre(1, 1, 1, 1, 1, 1, 1));
}

}  // namespace
}  // namespace vt
