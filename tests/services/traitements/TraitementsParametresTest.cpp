/*
 * Checks the wrappers for the settings contracts, mainly the lunch break and the calendars,
 * against one service object that implements both. The two contracts report failure differently:
 * the lunch-break methods return nothing and can only raise, while the calendar methods return a
 * result that is null on success. The tests make the service fail in each way and expect the
 * wrapper to turn either into false. Calls are recorded in Appels in the order they arrive, and
 * creations go into a table that SetUp must have prepared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/contrats/ServiceVT_Etablissement.h"
#include "services/contrats/ServiceVT_JourFerie.h"
#include "services/contrats/ServiceVT_ParametresConfiguration.h"
#include "services/contrats/ServiceVT_Tests.h"
#include "services/traitements/TraitementsVT_Parametres.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

using ::testing::ElementsAre;

// A contract's methods are identified by number, so their declaration order is part of the
// contract. The lunch-break service below shows the rule: ModifierPausePlace is its 11th method
// and has number 13, as the first number is 3. SupprimerTableau, 5th of the calendar methods, has
// 7.
TEST(ContratsParametres, DeclaredOrderIsTheOrderOfTheNumbers) {
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceParametresConfiguration>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceDemiPension>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceLibelleHeure>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceCalendrier>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceJourFerie>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceEtablissement>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceTests>());
  static_assert(NumeroMethode<IServiceParametresConfiguration>("ModifierIndicatifSMSDefaut") == 13);
  static_assert(NumeroMethode<IServiceDemiPension>("ModifierPausePlace") == 13);
  static_assert(NumeroMethode<IServiceLibelleHeure>("ModifierTableauVisibleImpression") == 8);
  static_assert(NumeroMethode<IServiceCalendrier>("SupprimerTableau") == 7);
  static_assert(NumeroMethode<IServiceJourFerie>("SupprimerHorsDates") == 6);
  static_assert(NumeroMethode<IServiceEtablissement>("ModifierCheminExportVerdane") == 14);
  static_assert(NumeroMethode<IServiceTests>("EcrireInfosVerificationsBase") == 4);
  // The mode shows that the second parameter of the first method is an output, which a caller
  // receives and does not supply.
  EXPECT_EQ(MethodesContrat<IServiceTests>()[0].Parametres[1].Mode, TypeModeParametre::Out);
  EXPECT_EQ(MethodesContrat<IServiceEtablissement>()[10].Parametres[1].Type, "TypeOrigineConstruction");
}

// The lunch-break and calendar contracts as services answer them: every
// call recorded; the lunch break raises when asked, the calendar answers
// Reponse and creates in the base's "CALENDRIER" table.
class TServicesParametresEssai : public TServicesBase, public IServiceDemiPension, public IServiceCalendrier {
  VT_CLASSE(TServicesParametresEssai, TServicesBase)
  VT_INTERFACES(IServiceDemiPension, IServiceCalendrier)
 public:
  using TServicesBase::TServicesBase;
  // One object serves two contracts, so it needs one proxy per IID. Leaving one out would make the
  // wrappers of that contract answer false.
  void RecenserServices() override {
    RecenserService(IServiceDemiPension::IID, Nouveau<TProxyAutoServiceInvocable>());
    RecenserService(IServiceCalendrier::IID, Nouveau<TProxyAutoServiceInvocable>());
  }
  // Records first and raises afterwards, so a failed call still leaves its line in Appels. The
  // lunch-break methods have no return value, which makes an exception their only way to refuse.
  void Noter(const std::string& appel) {
    Appels.push_back(appel);
    if (Lever) throw Exception("refus");
  }
  void ModifierActivation(bool) override { Noter("ModifierActivation"); }
  // One of the two lunch-break methods that also record their values; the others leave only their
  // name.
  void ModifierDebut(uint32_t v) override { Noter("ModifierDebut " + std::to_string(v)); }
  void ModifierFin(uint32_t) override { Noter("ModifierFin"); }
  void ModifierDureeService(uint32_t) override { Noter("ModifierDureeService"); }
  void ModifierGenresRessources(TypeListeGenreRessource) override { Noter("ModifierGenresRessources"); }
  void ModifierRegroupementAutourDP(bool) override { Noter("ModifierRegroupementAutourDP"); }
  void ModifierEspacementMinimumClasse(uint32_t) override { Noter("ModifierEspacementMinimumClasse"); }
  void ModifierEspacementMinimumProfesseur(uint32_t) override { Noter("ModifierEspacementMinimumProfesseur"); }
  void ModifierPlaceDemiJournee(uint32_t) override { Noter("ModifierPlaceDemiJournee"); }
  void ModifierPauseActive(TypePause p, bool a) override {
    // The bool becomes 1 or 0, so pause 2 with true gives "ModifierPauseActive 2 1".
    Noter("ModifierPauseActive " + std::to_string(p) + " " + std::to_string(a));
  }
  void ModifierPausePlace(TypePause, uint32_t) override { Noter("ModifierPausePlace"); }

  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t ANumeroModele, uint32_t& ANumeroCree) override {
    Appels.push_back("Creer " + ALibelle + " " + std::to_string(ANumeroModele));
    // In the table, the number is the count of recorded calls, 1 for a first call. Otherwise 999
    // is returned with no row behind it, so the service reports success but the wrapper's reading
    // must fail.
    ANumeroCree = CreerDansLaTable ? table->Creer(uint32_t(Appels.size()), ALibelle.c_str()) : 999;
    return Reponse;
  }
  IPtr<IResultat> Modifier(uint32_t n, TObjetNetArticle* a) override {
    // The table's name shows which kind of article the wrapper built around the caller's record; a
    // null article is recorded as an empty name.
    Appels.push_back("Modifier " + std::to_string(n) + " " + (a ? a->NomTable : std::string()));
    return Reponse;
  }
  IPtr<IResultat> ModifierLibelle(uint32_t n, const std::string& l) override {
    Appels.push_back("ModifierLibelle " + std::to_string(n) + " " + l);
    return Reponse;
  }
  // Answers without adding a line to Appels, so only the wrapper's return value can be checked for
  // this call.
  IPtr<IResultat> Supprimer(uint32_t) override { return Reponse; }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& t, TypeOptionOperationTableau o) override {
    Appels.push_back("SupprimerTableau " + std::to_string(t.size()) + " " + std::to_string(int(o)));
    return Reponse;
  }

  essai::TNetEssai* table = nullptr;
  // Read only by Noter, so it affects the lunch-break methods; the calendar methods are refused
  // through Reponse instead.
  bool Lever = false;
  bool CreerDansLaTable = true;
  IPtr<IResultat> Reponse;
  std::vector<std::string> Appels;
};

class TraitementsParametres : public ::testing::Test {
 protected:
  // The service receives the same table that the base knows as "CALENDRIER", so a calendar it
  // creates can be read back through the base.
  void SetUp() override {
    calendriers_ = Nouveau<essai::TNetEssai>(b_.base, "CALENDRIER");
    b_.base->EnregistrerTable(calendriers_, "");
    calendriers_->CreerStockage();
    service_ = Nouveau<TServicesParametresEssai>(b_.base->ListeProxiesServices(), b_.base);
    service_->table = calendriers_;
  }
  essai::BaseEssai b_;
  essai::TNetEssai* calendriers_ = nullptr;
  TServicesParametresEssai* service_ = nullptr;  // kept alive by its proxies
};

TEST_F(TraitementsParametres, ProcedureWrappersAnswerWhetherTheCallRaised) {
  EXPECT_TRUE(ModifierDebutDemiPension(7));
  EXPECT_TRUE(ModifierPauseActiveDemiPension(2, true));
  // The third call raises, yet "ModifierDebut 8" is expected in the list below: the wrapper
  // reached the service and turned the exception into false.
  service_->Lever = true;
  EXPECT_FALSE(ModifierDebutDemiPension(8));
  EXPECT_THAT(service_->Appels, ElementsAre("ModifierDebut 7", "ModifierPauseActive 2 1", "ModifierDebut 8"));
  EXPECT_FALSE(ModifierHoraireLibelleHeure(H_Debut, 1, "8h00")) << "no hour-label service registered";
}

TEST_F(TraitementsParametres, CalendarWrappers) {
  // The cut counts characters, not bytes: "é" is one character although UTF-8 uses two bytes for
  // it. The 30th character is the space after "que", hence the two spaces before the 2 in the
  // expected text.
  EXPECT_TRUE(CreerCalendrier("Un libellé bien plus long que trente caractères", 2));
  EXPECT_EQ(service_->Appels.back(), "Creer Un libellé bien plus long que  2") << "cut to 30 characters";
  EXPECT_EQ(XiArticleCourant(calendriers_->Xi()), 1u) << "the new calendar is current";
  service_->CreerDansLaTable = false;
  EXPECT_FALSE(CreerCalendrier("Fantome", 0)) << "a new calendar that cannot be read back";

  const size_t avant = service_->Appels.size();
  EXPECT_TRUE(SupprimerTableauCalendriers({}));
  EXPECT_EQ(service_->Appels.size(), avant) << "an empty array calls nothing";
  // The 2 in the expected text is the array's size and the 1 after it is the option's number.
  EXPECT_TRUE(SupprimerTableauCalendriers({1, 2}));
  EXPECT_EQ(service_->Appels.back(), "SupprimerTableau 2 1");

  // The attempt with number 999 came in between, so calendar 1 is made current again before the
  // "Courant" variant relies on it.
  XiLire(calendriers_->Xi(), 1);
  EXPECT_TRUE(ModifierLibelleCalendrierCourant("Annuel"));
  EXPECT_EQ(service_->Appels.back(), "ModifierLibelle 1 Annuel");
  // The record's content is not checked, only the number and the table name that the service
  // receives.
  uint8_t enregistrement[8] = {};
  EXPECT_TRUE(ModifierCalendrier(1, enregistrement));
  EXPECT_EQ(service_->Appels.back(), "Modifier 1 CALENDRIER");
  service_->Reponse = NouvelleErreur("refus");
  EXPECT_FALSE(ModifierLibelleCalendrier(1, "Refusé"));
}

}  // namespace
}  // namespace vt
