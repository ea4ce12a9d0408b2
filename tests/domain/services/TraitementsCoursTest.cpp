// The course wrappers against a stand-in contract: what each passes, what
// it answers, and what its guard catches.

#include <gtest/gtest.h>

#include <stdexcept>

#include "database/services/ServicesBaseTransactionnel.h"
#include "domain/acces/AccesCours.h"
#include "domain/services/TraitementsCours.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

using TC = TCardinalDynArray;

// What the stand-in does on a call.
enum class Reponse { Succes, Erreur, Refus, Panne };

class TServiceCoursEssai : public TServicesBaseTransactionnel, public IServiceCours {
  VT_CLASSE(TServiceCoursEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceCours)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  void RecenserServices() override { RecenserService(IServiceCours::IID, Nouveau<TProxyAutoServiceInvocable>()); }

  Reponse reponse = Reponse::Succes;
  int32_t succes = 0;  // the array result's success count; none when 0
  std::vector<std::string> appels;
  TC dernierTableau;
  TypeOptionOperationTableau derniereOption = OOT_AnnulerSiErreur;

  // Records the call and answers as asked; outputs get 100 + each input.
  IPtr<IResultat> Repondre(const char* nom, const TC* tableau = nullptr, TC* sortie = nullptr,
                           TypeOptionOperationTableau option = OOT_AnnulerSiErreur) {
    appels.push_back(nom);
    if (tableau) dernierTableau = *tableau;
    derniereOption = option;
    if (reponse == Reponse::Refus) throw EResultat(NouvelleErreur("refus"));
    if (reponse == Reponse::Panne) throw std::logic_error("panne");
    if (sortie && tableau)
      for (uint32_t n : *tableau) sortie->push_back(100 + n);
    if (reponse == Reponse::Erreur) return NouvelleErreur("erreur");
    if (succes == 0) return nullptr;
    auto* r = Nouveau<TResultatOperationTableau>(false, false, nullptr);
    for (int32_t i = 0; i < succes; ++i) r->CompterSucces();
    return AdopterResultat(r);
  }

  using TD = TypeDomaineHebdomadaire;
  using OOT = TypeOptionOperationTableau;
  IPtr<IResultat> Creer(uint32_t, uint32_t, const TC& r, const TDomaineDynArray&, bool, const TD&, const TD&, int32_t,
                        bool, bool, uint32_t& cree) override {
    cree = 0;
    return Repondre("Creer", &r);
  }
  IPtr<IResultat> DupliquerTableau(const TC& t, const TD&, TC& d, OOT o) override { return Repondre("DupliquerTableau", &t, &d, o); }
  IPtr<IResultat> ModifierPonderationTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierPonderationTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierPonderationT2Tableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierPonderationT2Tableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierTypologieTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierTypologieTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierSiteTableau(const TC& t, uint32_t, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierSiteTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierProtection(uint32_t, TypeProtectionAcces, const std::string&) override { return Repondre("ModifierProtection"); }
  IPtr<IResultat> CreerProtection(const uint32_t&, const TypeGenreAdministre&, const std::string&) override { return Repondre("CreerProtection"); }
  IPtr<IResultat> SupprimerProtectionNumero(const uint32_t&) override { return Repondre("SupprimerProtectionNumero"); }
  IPtr<IResultat> SupprimerProtections(const uint32_t&) override { return Repondre("SupprimerProtections"); }
  IPtr<IResultat> ModifierMemoTableau(const TC& t, const std::string&, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierMemoTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierMatiereTableauPere(const TC& t, uint32_t, OOT o) override {
    return Repondre("ModifierMatiereTableauPere", &t, nullptr, o);
  }
  IPtr<IResultat> ModifierMatiere(uint32_t c, uint32_t, const TD&, uint32_t& d) override {
    d = 100 + c;
    return Repondre("ModifierMatiere");
  }
  IPtr<IResultat> ModifierDureeTableau(const TC& t, uint32_t, bool, bool, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierDureeTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierPlaceSurDomaine(uint32_t c, uint32_t& d, uint32_t, TypeEtatCours, const TD&, bool, bool, bool,
                                          TypeEnsembleEtatCours, const TD&) override {
    d = 100 + c;
    return Repondre("ModifierPlaceSurDomaine");
  }
  IPtr<IResultat> DepositionnerTableau(const TC& t, TypeEnsembleEtatCours, const TD&, TC& d, OOT o) override {
    return Repondre("DepositionnerTableau", &t, &d, o);
  }
  IPtr<IResultat> RendreNonPlacableTableau(const TC& t, TC& d, OOT o) override { return Repondre("RendreNonPlacableTableau", &t, &d, o); }
  IPtr<IResultat> RendrePlacableTableau(const TC& t, TC& d, OOT o) override { return Repondre("RendrePlacableTableau", &t, &d, o); }
  IPtr<IResultat> VerrouillerTableau(const TC& t, OOT o) override { return Repondre("VerrouillerTableau", &t, nullptr, o); }
  IPtr<IResultat> DeverrouillerTableau(const TC& t, OOT o) override { return Repondre("DeverrouillerTableau", &t, nullptr, o); }
  IPtr<IResultat> RemplacerRessourcesPourTableau(const TC& t, TC& d, uint32_t, TC, const TD&, bool, OOT o) override {
    return Repondre("RemplacerRessourcesPourTableau", &t, &d, o);
  }
  IPtr<IResultat> AjouterRessourceNumero(uint32_t, uint32_t, const TD&, bool) override { return Repondre("AjouterRessourceNumero"); }
  IPtr<IResultat> SoustraireRessourceNumero(uint32_t, uint32_t, const TD&, const TD&, uint32_t, bool) override {
    return Repondre("SoustraireRessourceNumero");
  }
  IPtr<IResultat> ModifierEffectifTableau(const TC& t, uint32_t, OOT o) override { return Repondre("ModifierEffectifTableau", &t, nullptr, o); }
  IPtr<IResultat> ModifierStatusExportVerdaneTableau(const TC& t, TypeStatusExportationVerdane, OOT o) override {
    return Repondre("ModifierStatusExportVerdaneTableau", &t, nullptr, o);
  }
  IPtr<IResultat> ModifierRegroupementDuTableau(const TC& t, uint32_t, OOT o) override {
    return Repondre("ModifierRegroupementDuTableau", &t, nullptr, o);
  }
  IPtr<IResultat> ModifierRespecterPausesTableau(const TC& t, bool, OOT o) override {
    return Repondre("ModifierRespecterPausesTableau", &t, nullptr, o);
  }
  IPtr<IResultat> AjouterUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                          const uint32_t&, const uint32_t&, const uint32_t&,
                                          TypeResultatModificationDisponibilite&) override {
    return Repondre("AjouterUneDisponibilite");
  }
  IPtr<IResultat> AjouterUneDisponibiliteDuTableau(const TC& t, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                                   const uint32_t&, const uint32_t&, const uint32_t&, uint32_t& a,
                                                   uint32_t& b, uint32_t& c, const OOT& o) override {
    a = 1, b = 2, c = 3;
    return Repondre("AjouterUneDisponibiliteDuTableau", &t, nullptr, o);
  }
  IPtr<IResultat> AjouterDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                       const TypeGenreDisponibilite&) override {
    return Repondre("AjouterDisponibilite");
  }
  IPtr<IResultat> EnleverUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                          const uint32_t&, const uint32_t&, const uint32_t&,
                                          TypeResultatModificationDisponibilite&) override {
    return Repondre("EnleverUneDisponibilite");
  }
  IPtr<IResultat> EnleverUneDisponibiliteDuTableau(const TC& t, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                                   const uint32_t&, const uint32_t&, const uint32_t&, uint32_t& a,
                                                   uint32_t& b, uint32_t& c, OOT o) override {
    a = 4, b = 5, c = 6;
    return Repondre("EnleverUneDisponibiliteDuTableau", &t, nullptr, o);
  }
  IPtr<IResultat> EnleverDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                       const TypeGenreDisponibilite&) override {
    return Repondre("EnleverDisponibilite");
  }
  IPtr<IResultat> SupprimerDisponibilitesDuGenre(const uint32_t&, const TypeGenreDisponibilite&) override {
    return Repondre("SupprimerDisponibilitesDuGenre");
  }
  IPtr<IResultat> SupprimerTableau(const TC& t, const TD&, TypeEnsembleEtatCours, OOT o) override {
    return Repondre("SupprimerTableau", &t, nullptr, o);
  }
  IPtr<IResultat> MAJRelationsCoursPourPereNumero(const uint32_t&) override { return Repondre("MAJRelationsCoursPourPereNumero"); }
  IPtr<IResultat> CompacterTableau(const TC& t, TC& d, OOT o) override { return Repondre("CompacterTableau", &t, &d, o); }
  IPtr<IResultat> Fractionner(const uint32_t&, const TD&, const uint32_t&, uint32_t&, uint32_t&) override {
    return Repondre("Fractionner");
  }
  IPtr<IResultat> AjouterGroupeDeSalles(const uint32_t&, const uint32_t&, const TD&) override { return Repondre("AjouterGroupeDeSalles"); }
  IPtr<IResultat> ModifierProprietesPlacementTableau(const TC& t, const bool&, const TypeMobiliteCours&, OOT o) override {
    return Repondre("ModifierProprietesPlacementTableau", &t, nullptr, o);
  }
  IPtr<IResultat> ModifierDomainesTableau(const TC& t, const TD&, const TD&, const TD&, const TD&, const bool&,
                                          const int32_t&, const bool&, const TypeEnsembleEtatCours&, const bool&,
                                          const uint32_t&, const bool&, const bool&, const TD&, TC& d, OOT o) override {
    return Repondre("ModifierDomainesTableau", &t, &d, o);
  }
  IPtr<IResultat> ModifierDomaineRessourceNumeroTableau(const uint32_t&, const TC& t, const TD&, const TD&, const bool&,
                                                        const bool&, const bool&, uint32_t& n, OOT o) override {
    n = uint32_t(t.size());
    return Repondre("ModifierDomaineRessourceNumeroTableau", &t, nullptr, o);
  }
  IPtr<IResultat> CreerRelationCours(const uint32_t&, const uint32_t&, const TD&, const bool&, uint32_t& n) override {
    n = 0;
    return Repondre("CreerRelationCours");
  }
  IPtr<IResultat> ModifierRelationCours(const uint32_t&, const TD&) override { return Repondre("ModifierRelationCours"); }
  IPtr<IResultat> SupprimerRelationCours(const uint32_t&, const bool&) override { return Repondre("SupprimerRelationCours"); }
  IPtr<IResultat> SupprimerRelationCoursCoursEtRessource(const uint32_t&, const uint32_t&) override {
    return Repondre("SupprimerRelationCoursCoursEtRessource");
  }
};

class TraitementsCours : public ::testing::Test {
 protected:
  void SetUp() override { service = Nouveau<TServiceCoursEssai>(b.base->ListeProxiesServices(), b.base); }
  essai::BaseEssai b;
  TServiceCoursEssai* service = nullptr;
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Plage(1, 10);
};

TEST_F(TraitementsCours, OrdreDuContrat) {
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceCours>());
  EXPECT_EQ(NumeroMethode<IServiceCours>("ModifierRelationCours"), 46);
}

TEST_F(TraitementsCours, TableauVideSansAppel) {
  TC dest{7};
  uint32_t nombre = 9;
  EXPECT_EQ(ModifierPonderationTableauParService({}, 1, semaines, dest), 0u);
  EXPECT_TRUE(VerrouillerTableauParService({}, nombre));
  EXPECT_EQ(nombre, 0u);
  EXPECT_TRUE(SupprimerTableauCoursParService({}, semaines, {}, nombre));
  EXPECT_TRUE(ModifierMatiereTableauPereParService({}, 3));
  const TypeResultatsDisponibilites r = AjouterUneDisponibiliteTableauParService({}, TypeGenreDisponibilite::GRVoeu,
                                                                                semaines, 0, 1, 0, 1);
  EXPECT_EQ(r.TotalementTraites + r.TraitesPartiellement + r.Proteges, 0u);
  EXPECT_EQ(dest, (TC{7})) << "the output untouched";
  // Nothing to change in the weeks: no call, an empty output.
  ModifierDomainesTableauParService({1, 2}, DomaineVide, DomaineVide, DomaineVide, DomaineVide, false, 0, false, {},
                                    false, 0, false, false, DomaineVide, dest);
  EXPECT_TRUE(dest.empty());
  EXPECT_TRUE(service->appels.empty());
}

TEST_F(TraitementsCours, FormesSimplesEtTableaux) {
  service->succes = 2;
  TC dest{7};
  EXPECT_EQ(ModifierTypologieTableauParService({1, 2}, 3, semaines, dest), 2u);
  EXPECT_EQ(dest, (TC{101, 102})) << "cleared, then the method's output";
  EXPECT_EQ(service->derniereOption, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(ModifierTypologieCoursParService(5, 3, semaines), 105u) << "the first course of the output";
  EXPECT_EQ(service->dernierTableau, (TC{5}));
  EXPECT_EQ(service->derniereOption, OOT_AnnulerSiErreur);
  ModifierSiteCoursParService(5, 1, semaines);
  EXPECT_EQ(service->derniereOption, OOT_ContinuerSiErreur);
  uint32_t nombre = 0;
  EXPECT_TRUE(VerrouillerTableauParService({1, 2, 3}, nombre));
  EXPECT_EQ(nombre, 2u);
  const TypeResultatsDisponibilites r = EnleverUneDisponibiliteTableauParService({1}, TypeGenreDisponibilite::GRVoeu,
                                                                                semaines, 0, 1, 0, 1);
  EXPECT_EQ(r.TotalementTraites * 100 + r.TraitesPartiellement * 10 + r.Proteges, 456u);
  EXPECT_EQ(ModifierPlaceCoursParService(4, 0, TypeEtatCours::Pose, semaines, false, false, false, {}, semaines), 104u);
}

TEST_F(TraitementsCours, EchecsEtRefus) {
  // A result that is an error: Boolean forms answer false, the place 0.
  service->reponse = Reponse::Erreur;
  EXPECT_FALSE(AjouterRessourceCoursParService(1, 2, semaines, false));
  EXPECT_EQ(ModifierPlaceCoursParService(4, 0, TypeEtatCours::Pose, semaines, false, false, false, {}, semaines), 0u);

  // A raised refusal: the single form answers the course given, the array
  // form hands back its input.
  service->reponse = Reponse::Refus;
  EXPECT_EQ(DepositionnerCoursParService(6, {}, semaines), 6u);
  TC dest;
  EXPECT_EQ(RendreNonPlacableTableauParService({1, 2}, dest), 0u);
  EXPECT_EQ(dest, (TC{1, 2}));
  EXPECT_FALSE(SupprimerRelationCoursParService(3, true));
  EXPECT_EQ(ModifierMatiereCoursParService(2, 3, semaines), 0u);
  EXPECT_EQ(CreerCoursDesRessourcesParService(1, 2, {5}, semaines, false), 0u);

  // Any other exception is a fault, not a refusal: it reaches the caller.
  service->reponse = Reponse::Panne;
  EXPECT_THROW(AjouterRessourceCoursParService(1, 2, semaines, false), std::logic_error);
  EXPECT_THROW(RendreNonPlacableTableauParService({1}, dest), std::logic_error);
}

TEST_F(TraitementsCours, ServiceNonRecense) {
  essai::BaseEssai autre;  // the application's base now holds no course contract
  TC dest;
  EXPECT_FALSE(SupprimerRelationsCoursRessourceParService(1, 2));
  EXPECT_EQ(DepositionnerCoursParService(6, {}, semaines), 6u);
  CompacterTableauParService({1, 2}, dest);
  EXPECT_EQ(dest, (TC{1, 2}));
}

TEST_F(TraitementsCours, CompactionPendantUnCalcul) {
  TC dest;
  EntrerCalcul();
  EntrerCalcul();
  SortirCalcul();
  EXPECT_TRUE(CalculEnCours());
  EXPECT_EQ(CompacterCoursParService(8), 8u) << "not a son: answered at once";
  CompacterTableauParService({1, 2}, dest);
  EXPECT_EQ(dest, (TC{1, 2}));
  EXPECT_TRUE(service->appels.empty());
  SortirCalcul();
  SortirCalcul();
  EXPECT_FALSE(CalculEnCours()) << "never below 0";
  EntrerCalcul();
  EXPECT_TRUE(CalculEnCours());
  SortirCalcul();
  EXPECT_EQ(CompacterCoursParService(8), 108u);
}

}  // namespace
}  // namespace vt
