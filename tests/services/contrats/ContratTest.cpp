/*
 * Declares two small contracts, one extending the other, and a service answering both, then checks
 * what the contract templates derive from them and how calls come back. Numbers and counts are
 * checked at compile time, names, parameters and slot order at run time. The fixture creates the
 * service on a test base; a call then goes through an accessor or a wrapper to the service, whose
 * Appels and ArticleRecu show what arrived. The wrappers reduce an error result or a raised
 * exception to false, or to 0 where a number is expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "database/transactions/ResultatsBase.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypeArticle.h"
#include "tests/database/BaseEssai.h"

namespace vt {

// A contract and one that extends it, as the resource contracts do.
struct IServiceEssai : IInvokable {
  // The test on an unregistered contract looks for the first digits of this identifier in the
  // error text, so the two must change together.
  VT_CONTRAT(IServiceEssai, IInvokable, "{9A3E1C52-64B7-4F08-8D21-7C5B0E3F9A14}")
  virtual IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t AModele, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> Supprimer(const TCardinalDynArray& ANumeros, uint32_t AOption) = 0;
  virtual IPtr<IResultat> Refuser() = 0;
  virtual IPtr<IResultat> Modifier(uint32_t ANumero, TObjetNetArticle* AArticle) = 0;
  // Argument names are matched to the C++ parameters by position, and methods must stand in
  // declaration order, or VerifierOrdreMethodes answers false.
  VT_METHODES(VT_METHODE(Creer, "ALibelle", "AModele", "ANumeroCree"),
              VT_METHODE(Supprimer, "ANumeros", "AOption"), VT_METHODE(Refuser),
              VT_METHODE(Modifier, "ANumero", "AArticle"))
};
VT_ACCESSEURS_SERVICE(Essai)

struct IServiceEssaiDerive : IServiceEssai {
  VT_CONTRAT(IServiceEssaiDerive, IServiceEssai, "{2D7F4A19-0B6C-4E83-A5D2-91C8E7F3B046}")
  virtual void Renommer(bool ALever) = 0;
  virtual IPtr<IResultat> Dater(TDateTime ADate, TypeDomaineHebdomadaire ADomaine) = 0;
  VT_METHODES(VT_METHODE(Renommer, "ALever"), VT_METHODE(Dater, "ADate", "ADomaine"))
};
VT_ACCESSEURS_SERVICE(EssaiDerive)

// A contract whose methods are listed out of their declaration order.
struct IServiceDesordonne : IInvokable {
  VT_CONTRAT(IServiceDesordonne, IInvokable, "{5C0B8E27-9F41-4D6A-B3E8-0A2F6D91C473}")
  virtual void Premier() = 0;
  virtual void Second() = 0;
  // Second is listed first although Premier holds the earlier slot; listing them in order would
  // make the EXPECT_FALSE of the slot test fail.
  VT_METHODES(VT_METHODE(Second), VT_METHODE(Premier))
};

// What the numbers and descriptions are is known before the program runs.
static_assert(NumeroMethode<IServiceEssai>("Creer") == 3);
// Numbering starts at 3 here, so the third declared method gets 3 + 2 = 5.
static_assert(NumeroMethode<IServiceEssai>("Refuser") == 5);
static_assert(NumeroMethode<IServiceEssaiDerive>("Creer") == 3);
// Inherited methods come first: the parent's four take 3 to 6, so the first own method gets 7.
static_assert(NumeroMethode<IServiceEssaiDerive>("Renommer") == 7);
static_assert(NumeroMethode<IServiceEssai>("Renommer") == -1);
static_assert(NombreMethodesContrat<IServiceEssaiDerive>() == 6);
static_assert(MethodesContrat<IServiceEssai>()[0].Parametres[2].Mode == TypeModeParametre::Out);

// The arguments choose the outcome, so one service can give a null result, an error result, a
// raised result or a plain exception. Each contract method counts itself in Appels before anything
// else, so refused calls are counted too.
class TServiceEssaiContrat : public TServicesBase, public IServiceEssaiDerive {
  VT_CLASSE(TServiceEssaiContrat, TServicesBase)
  VT_INTERFACES(IServiceEssai, IServiceEssaiDerive)
 public:
  using TServicesBase::TServicesBase;
  // Each identifier is registered with a proxy of its own, so the service can be asked for under
  // the parent contract as well as the derived one.
  void RecenserServices() override {
    RecenserService(IServiceEssaiDerive::IID, Nouveau<TProxyAutoServiceInvocable>());
    RecenserService(IServiceEssai::IID, Nouveau<TProxyAutoServiceInvocable>());
  }

  IPtr<IResultat> Creer(const std::string& libelle, uint32_t, uint32_t& numero) override {
    ++Appels;
    // A refusal leaves the number untouched; a null result stands for success.
    if (libelle.empty()) return NouvelleErreur("vide");
    numero = 42;
    return nullptr;
  }
  IPtr<IResultat> Supprimer(const TCardinalDynArray& numeros, uint32_t) override {
    ++Appels;
    auto* tableau = Nouveau<TResultatBaseSuppressionTableauPartielle>(static_cast<TNetXi*>(nullptr));
    IPtr<IResultat> r = AdopterResultat(tableau);
    for (uint32_t n : numeros) {
      // Odd numbers fail and even ones succeed: {1, 2, 3} records 1 and 3 as failures.
      if (n % 2) tableau->AjouterEchec(n);
      else tableau->CompterSucces();
    }
    // Beyond three numbers the same result is raised instead of returned, so {1, 2, 3, 4} takes
    // the exception path with the same failures.
    if (numeros.size() > 3) throw EResultat(r);
    return r;
  }
  IPtr<IResultat> Refuser() override {
    ++Appels;
    throw EResultat(NouvelleErreur("refus"));
  }
  IPtr<IResultat> Modifier(uint32_t numero, TObjetNetArticle* article) override {
    ++Appels;
    // Reads the record as a single uint32_t, so the caller must pass the address of one; 77 under
    // CALENDRIER gives "CALENDRIER:77".
    ArticleRecu = article->NomTable + ":" + std::to_string(*static_cast<const uint32_t*>(article->Article));
    return numero ? nullptr : NouvelleErreur("zéro");
  }
  void Renommer(bool lever) override {
    ++Appels;
    // A plain Exception, not an EResultat: the caller gets no result to read.
    if (lever) throw Exception("non");
  }
  IPtr<IResultat> Dater(TDateTime, TypeDomaineHebdomadaire) override {
    ++Appels;
    return AdopterResultat(Nouveau<TResultat>(true, false, nullptr));
  }

  int Appels = 0;
  std::string ArticleRecu;
};

class ContratsEssai : public ::testing::Test {
 protected:
  void SetUp() override { service_ = Nouveau<TServiceEssaiContrat>(b_.base->ListeProxiesServices(), b_.base); }
  essai::BaseEssai b_;
  TServiceEssaiContrat* service_ = nullptr;  // kept alive by its proxies
};

TEST(Contrats, DescriptionDesMethodes) {
  auto m = MethodesContrat<IServiceEssaiDerive>();
  ASSERT_EQ(m.size(), 6u);
  EXPECT_EQ(m[0].Nom, "Creer");
  EXPECT_TRUE(m[0].AvecResultat);
  ASSERT_EQ(m[0].Parametres.size(), 3u);
  // A const reference is described as Const, a plain value as Valeur and a non-const reference as
  // Out; uint32_t appears under the name Cardinal.
  const TDescriptionParametre attendus[] = {{"ALibelle", TypeModeParametre::Const, "string"},
                                            {"AModele", TypeModeParametre::Valeur, "Cardinal"},
                                            {"ANumeroCree", TypeModeParametre::Out, "Cardinal"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(m[0].Parametres[i].Nom, attendus[i].Nom);
    EXPECT_EQ(m[0].Parametres[i].Mode, attendus[i].Mode);
    EXPECT_EQ(m[0].Parametres[i].Type, attendus[i].Type);
  }
  EXPECT_EQ(m[1].Parametres[0].Type, "TCardinalDynArray");
  EXPECT_TRUE(m[2].Parametres.empty());
  EXPECT_EQ(m[3].Parametres[1].Type, "TObjetNetArticle");
  EXPECT_EQ(m[4].Nom, "Renommer");
  EXPECT_FALSE(m[4].AvecResultat);
  EXPECT_EQ(m[5].Parametres[0].Type, "TDateTime");
  EXPECT_EQ(m[5].Parametres[1].Type, "TypeDomaineHebdomadaire");
}

TEST(Contrats, OrdreDeDeclarationVerifieSurLesSlots) {
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceEssai>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceEssaiDerive>());
  EXPECT_FALSE(VerifierOrdreMethodes<IServiceDesordonne>());
}

TEST_F(ContratsEssai, AccesseursParListeContexteEtDefaut) {
  IPtr<IServiceEssai> parListe = ServiceEssaiDeListe(b_.base->ListeProxiesServices());
  IPtr<IServiceEssai> parContexte = ServiceEssaiDuContexte(0);
  IPtr<IServiceEssai> parDefaut = ServiceEssai();
  ASSERT_TRUE(parListe);
  EXPECT_EQ(parListe, parContexte);
  EXPECT_EQ(parListe, parDefaut);
  // Context 0 leads to the same service as the list and the default, while context 7 raises rather
  // than giving a null pointer.
  EXPECT_THROW(ServiceEssaiDuContexte(7), Exception);
}

TEST_F(ContratsEssai, ContratDeriveOffreLesMethodesHeritees) {
  IPtr<IServiceEssaiDerive> derive = ServiceEssaiDerive();
  uint32_t numero = 0;
  EXPECT_FALSE(derive->Creer("a", 0, numero));
  EXPECT_EQ(numero, 42u);
}

TEST(Contrats, ContratNonRecense) {
  essai::BaseEssai b;
  try {
    ServiceEssai();
    FAIL();
  } catch (Exception& e) {
    // rfind from position 0 tests only how the message starts, so the text after these digits may
    // vary.
    EXPECT_EQ(std::string(e.what()).rfind("Service non recensé {9A3E1C52", 0), 0u) << e.what();
  }
  // Through the wrapper a missing service becomes false, even for Renommer(false), which succeeds
  // once the service is registered.
  EXPECT_FALSE(AppelerService<IServiceEssai>([](IServiceEssai& s) { return s.Refuser(); }));
  EXPECT_FALSE(AppelerService<IServiceEssaiDerive>([](IServiceEssaiDerive& s) { s.Renommer(false); }));
}

TEST_F(ContratsEssai, EnveloppesRepondentParUnBooleen) {
  // Binds the label and leaves the out number to the wrapper, which hands it to relire: an empty
  // label is refused, "a" gives 42.
  auto creer = [](std::string libelle) {
    return [libelle](IServiceEssai& s, uint32_t& n) { return s.Creer(libelle, 0, n); };
  };
  uint32_t relu = 0;
  auto relire = [&](uint32_t n) {
    relu = n;
    return true;
  };
  EXPECT_TRUE(CreerParService<IServiceEssai>(creer("a"), relire));
  EXPECT_EQ(relu, 42u);
  // A refusal, a refusal raised, and a new article that cannot be read back.
  EXPECT_FALSE(CreerParService<IServiceEssai>(creer(""), relire));
  EXPECT_FALSE(AppelerService<IServiceEssai>([](IServiceEssai& s) { return s.Refuser(); }));
  EXPECT_FALSE(CreerParService<IServiceEssai>(creer("a"), [](uint32_t) { return false; }));
  EXPECT_EQ(CreerNumeroParService<IServiceEssai>(creer("a"), relire), 42u);
  EXPECT_EQ(CreerNumeroParService<IServiceEssai>(creer(""), relire), 0u);
  // A result that is not an error is a success.
  EXPECT_TRUE(AppelerService<IServiceEssaiDerive>(
      [](IServiceEssaiDerive& s) { return s.Dater(0, TypeDomaineHebdomadaire{}); }));
  // A procedure contract: true when nothing was raised.
  EXPECT_TRUE(AppelerService<IServiceEssaiDerive>([](IServiceEssaiDerive& s) { s.Renommer(false); }));
  EXPECT_FALSE(AppelerService<IServiceEssaiDerive>([](IServiceEssaiDerive& s) { s.Renommer(true); }));
}

TEST_F(ContratsEssai, EnregistrementEntier) {
  const uint32_t enregistrement = 77;
  auto modifier = [](uint32_t numero) {
    return [numero](IServiceEssai& s, TObjetNetArticle* a) { return s.Modifier(numero, a); };
  };
  EXPECT_TRUE(ModifierArticleParService<IServiceEssai>("CALENDRIER", &enregistrement, modifier(3)));
  EXPECT_EQ(service_->ArticleRecu, "CALENDRIER:77");
  EXPECT_FALSE(ModifierArticleParService<IServiceEssai>("CALENDRIER", &enregistrement, modifier(0)));
}

TEST_F(ContratsEssai, TableauVideSansAppel) {
  TCardinalDynArray vide;
  // Captures the array by reference, so the same lambda sends {2} once vide has been reassigned.
  auto supprimer = [&](IServiceEssai& s) { return s.Supprimer(vide, 0); };
  // Nothing to delete counts as a success, and Appels still at 0 shows that the service was not
  // reached.
  EXPECT_TRUE(AppelerServiceSurTableau<IServiceEssai>(vide, supprimer));
  EXPECT_EQ(service_->Appels, 0);
  vide = {2};
  EXPECT_TRUE(AppelerServiceSurTableau<IServiceEssai>(vide, supprimer));
  EXPECT_EQ(service_->Appels, 1);
}

TEST_F(ContratsEssai, EchecsDUneSuppressionDeTableau) {
  // The array result comes back answered, then raised.
  for (TCardinalDynArray numeros : {TCardinalDynArray{1, 2, 3}, TCardinalDynArray{1, 2, 3, 4}}) {
    TPossede<TArrayOfNumero> echecs(TArrayOfNumero::Create(true, false));
    // A leftover entry: the comparison with {1, 3} holds only if the wrapper drops 99 from the
    // list it is given.
    echecs->Ajouter(99);
    EXPECT_FALSE(AppelerServiceAvecEchecs<IServiceEssai>([&](IServiceEssai& s) { return s.Supprimer(numeros, 0); },
                                                          echecs.get()));
    EXPECT_EQ(echecs->VersTableau(), (TCardinalDynArray{1, 3}));
  }
  TPossede<TArrayOfNumero> echecs(TArrayOfNumero::Create(true, false));
  EXPECT_TRUE(AppelerServiceAvecEchecs<IServiceEssai>(
      [&](IServiceEssai& s) { return s.Supprimer({2}, 0); }, echecs.get()));
  EXPECT_EQ(echecs->GetNombreElements(), 0);
}

}  // namespace vt
