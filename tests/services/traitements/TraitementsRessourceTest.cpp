#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "database/transactions/ResultatsBase.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/base/parametres/ParametresEssai.h"

namespace vt {
namespace {

// The teacher contract (and with it the resource contract) as a service
// answers it: every call noted, the other answers set by the test.
class TServiceProfesseurEssai : public TServicesBase, public IServiceProfesseur {
  VT_CLASSE(TServiceProfesseurEssai, TServicesBase)
  VT_INTERFACES(IServiceProfesseur, IServiceRessource)
 public:
  using TServicesBase::TServicesBase;
  void RecenserServices() override {
    RecenserService(IServiceRessource::IID, Nouveau<TProxyAutoServiceInvocable>());
    RecenserService(IServiceProfesseur::IID, Nouveau<TProxyAutoServiceInvocable>());
  }
  IPtr<IResultat> Noter(const std::string& appel) {
    Appels.push_back(appel);
    if (Leve) throw EResultat(Reponse);
    return Reponse;
  }

  IPtr<IResultat> Creer(const S&, const S& ANom, const S&, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    return Noter("Creer " + ANom);
  }
  IPtr<IResultat> CreerRessource(TypeGenreRessource, const std::string&, const std::string& ANom, const std::string&,
                                 uint32_t, bool, uint32_t AEffectif, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    return Noter("CreerRessource " + ANom + " " + std::to_string(AEffectif));
  }
  IPtr<IResultat> ModifierNom(uint32_t, const std::string& ANom) override { return Noter("ModifierNom " + ANom); }
  IPtr<IResultat> SupprimerTableau(const TC& ATableauRessources, OOT AOption) override {
    Noter("SupprimerTableau " + std::to_string(ATableauRessources.size()));
    if (Leve || Reponse) return Reponse;
    // The even numbers are refused.
    auto* resultat = Nouveau<TResultatBaseSuppressionTableauPartielle>(static_cast<TNetXi*>(nullptr));
    IPtr<IResultat> garde = AdopterResultat(resultat);
    for (uint32_t n : ATableauRessources)
      if (n % 2 == 0) resultat->AjouterEchec(n);
      else resultat->CompterSucces();
    return garde;
  }
  IPtr<IResultat> AjouterUneDisponibiliteDuTableau(const TC&, const GD&, const TD&, const uint32_t&, const uint32_t&,
                                                   const uint32_t&, const uint32_t&, uint32_t& ANbTotalementTraites,
                                                   uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
                                                   const OOT&) override {
    ANbTotalementTraites = 3;
    ANbTraitesPartiellement = 2;
    ANbProteges = 1;
    return Noter("AjouterUneDisponibiliteDuTableau");
  }
  IPtr<IResultat> Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) override { return Noter("Dupliquer"); }
  IPtr<IResultat> CreationAutomatiqueTDOptions(bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, bool AHorsDecomptesHoraires, std::string AModeleCode, std::string AModeleNom, uint32_t ANombreACreer, TC ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart, OOT AOption, TC& ATableauResultat) override { return Noter("CreationAutomatiqueTDOptions"); }
  IPtr<IResultat> CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree, bool AObligatoire) override { return Noter("CreerRelationRessources"); }
  IPtr<IResultat> AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire, uint32_t& ANumeroCree) override { return Noter("AjouterLien"); }
  IPtr<IResultat> AjouterLiensAvecTableauRessources(uint32_t ANumeroRessource, const TC& ATableauRessources, uint32_t& ANbLiensCrees, OOT AOption, bool AObligatoire) override { return Noter("AjouterLiensAvecTableauRessources"); }
  IPtr<IResultat> AjouterLibelleClasse(uint32_t ANumeroRessource, const std::string& ALibelle, uint32_t& ANumeroCree) override { return Noter("AjouterLibelleClasse"); }
  IPtr<IResultat> AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource, uint32_t& ANumeroCree, uint32_t ANumeroMatierePerso) override { return Noter("AjouterMatiere"); }
  IPtr<IResultat> AjouterMatiereAuxRessources(const TC& ATableauRessources, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource, OOT AOption, uint32_t ANumeroMatierePerso) override { return Noter("AjouterMatiereAuxRessources"); }
  IPtr<IResultat> AjouterProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes, TS ATableauUsers, OOT AOption) override { return Noter("AjouterProtectionsAuTableau"); }
  IPtr<IResultat> AjouterUneDisponibilite(const uint32_t& ANumeroRessource, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour, const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin, RMD& AResultat) override { return Noter("AjouterUneDisponibilite"); }
  IPtr<IResultat> AjouterDisponibilite(const uint32_t& ANumeroRessource, const uint32_t& ADebut, const uint32_t& AFin, const TD& ADomaine, const GD& AGenre) override { return Noter("AjouterDisponibilite"); }
  IPtr<IResultat> Modifier(uint32_t ANumeroRessource, TObjetNetArticle* ARessource) override { return Noter("Modifier"); }
  IPtr<IResultat> ModifierNomTableau(const TC& ATableauRessources, const std::string& ANom, OOT AOption) override { return Noter("ModifierNomTableau"); }
  IPtr<IResultat> ModifierCode(uint32_t ANumeroRessource, const std::string& ACode) override { return Noter("ModifierCode"); }
  IPtr<IResultat> ModifierCodeTableau(const TC& ATableauRessources, const std::string& ACode, OOT AOption) override { return Noter("ModifierCodeTableau"); }
  IPtr<IResultat> ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour) override { return Noter("ModifierMaxHeuresJour"); }
  IPtr<IResultat> ModifierMHJDuTableau(const TC& ATableauRessources, uint32_t AMaxHeuresJour, OOT AOption) override { return Noter("ModifierMHJDuTableau"); }
  IPtr<IResultat> ModifierMHHDuTableau(const TC& ATableauRessources, uint32_t AMaxHeuresHebdo, OOT AOption) override { return Noter("ModifierMHHDuTableau"); }
  IPtr<IResultat> ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo) override { return Noter("ModifierMaxHeuresHebdo"); }
  IPtr<IResultat> ModifierEffectifDuTableau(const TC& ATableauRessources, uint32_t AEffectif, OOT AOption) override { return Noter("ModifierEffectifDuTableau"); }
  IPtr<IResultat> ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif) override { return Noter("ModifierEffectifSaisi"); }
  IPtr<IResultat> MettreAJourEffectifCalcule(uint32_t ANumeroRessource) override { return Noter("MettreAJourEffectifCalcule"); }
  IPtr<IResultat> ModifierCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus) override { return Noter("ModifierCursus"); }
  IPtr<IResultat> ModifierCursusDuTableau(const TC& ATableauRessources, uint32_t ANumeroCursus, OOT AOption) override { return Noter("ModifierCursusDuTableau"); }
  IPtr<IResultat> ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) override { return Noter("ModifierCalendrier"); }
  IPtr<IResultat> ModifierCalendrierDuTableau(const TC& ATableauRessources, uint32_t ANumeroCalendrier, OOT AOption) override { return Noter("ModifierCalendrierDuTableau"); }
  IPtr<IResultat> ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) override { return Noter("ModifierPublication"); }
  IPtr<IResultat> ModifierPublicationTableau(const TC& ATableauRessources, bool AEstPublie, OOT AOption) override { return Noter("ModifierPublicationTableau"); }
  IPtr<IResultat> ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection, const std::string& AProprietaire) override { return Noter("ModifierAccesLimite"); }
  IPtr<IResultat> ModifierAccesLimiteTableau(const TC& ATableauRessources, TypeProtectionAcces AProtection, const std::string& AProprietaire, OOT AOption) override { return Noter("ModifierAccesLimiteTableau"); }
  IPtr<IResultat> ModifierProprio(uint32_t ANumeroRessource, const std::string& AProprietaire) override { return Noter("ModifierProprio"); }
  IPtr<IResultat> ModifierProprioTableau(const TC& ATableauRessources, const std::string& ACodeUtilisateur, OOT AOption) override { return Noter("ModifierProprioTableau"); }
  IPtr<IResultat> ModifierIdentifiant(uint32_t ANumeroRessource, const std::string& AIdentifiant) override { return Noter("ModifierIdentifiant"); }
  IPtr<IResultat> MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TD& ADomaine) override { return Noter("MettreAJourDomaineModifie"); }
  IPtr<IResultat> ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement) override { return Noter("ModifierMatierePerso"); }
  IPtr<IResultat> ModifierMatierePersoDuTableau(const TC& ATableauRessources, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement, OOT AOption) override { return Noter("ModifierMatierePersoDuTableau"); }
  IPtr<IResultat> ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire) override { return Noter("ModifierObligatoireLiensEntreLesRessources"); }
  IPtr<IResultat> TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() override { return Noter("TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns"); }
  IPtr<IResultat> TransformerLiensObligatoiresEnFacultatifs() override { return Noter("TransformerLiensObligatoiresEnFacultatifs"); }
  IPtr<IResultat> Supprimer(uint32_t ANumeroRessource) override { return Noter("Supprimer"); }
  IPtr<IResultat> EffacerIdentifiantTableau(const TC& ATableauRessources, OOT AOption) override { return Noter("EffacerIdentifiantTableau"); }
  IPtr<IResultat> SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override { return Noter("SupprimerRelationsEntreLesRessources"); }
  IPtr<IResultat> SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AMemeObligatoire) override { return Noter("SupprimerLien"); }
  IPtr<IResultat> SupprimerLiensTableau(uint32_t ANumeroRessource1, const TC& ATableauRessources, bool AMemeObligatoire, OOT AOption) override { return Noter("SupprimerLiensTableau"); }
  IPtr<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire, OOT AOption) override { return Noter("SupprimerTousLesLiens"); }
  IPtr<IResultat> EffacerLibelleClasse(uint32_t ANumeroRessource) override { return Noter("EffacerLibelleClasse"); }
  IPtr<IResultat> EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) override { return Noter("EnleverMatiere"); }
  IPtr<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, OOT AOption) override { return Noter("EnleverToutesLesMatieres"); }
  IPtr<IResultat> EnleverMatieresDesRessources(const TC& ATabMatieres, const TC& ATabRessources, OOT AOption) override { return Noter("EnleverMatieresDesRessources"); }
  IPtr<IResultat> EnleverProtections(uint32_t ANumeroRessource, TS ATableauGroupes, TS ATableauUsers, OOT AOption) override { return Noter("EnleverProtections"); }
  IPtr<IResultat> EnleverProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes, TS ATableauUsers, OOT AOption) override { return Noter("EnleverProtectionsAuTableau"); }
  IPtr<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, OOT AOption) override { return Noter("EnleverToutesLesProtections"); }
  IPtr<IResultat> EnleverUneDisponibilite(const uint32_t& ANumeroRessource, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour, const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin, RMD& AResultat) override { return Noter("EnleverUneDisponibilite"); }
  IPtr<IResultat> EnleverUneDisponibiliteDuTableau(const TC& ATableauRessources, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour, const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, OOT AOption) override { return Noter("EnleverUneDisponibiliteDuTableau"); }
  IPtr<IResultat> SupprimerDisponibilites(const uint32_t& ANumeroRessource) override { return Noter("SupprimerDisponibilites"); }
  IPtr<IResultat> SuppressionDisponibiliteTableau(const TC& ATableauRessources) override { return Noter("SuppressionDisponibiliteTableau"); }
  IPtr<IResultat> AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override { return Noter("AjouterQuotites"); }
  IPtr<IResultat> ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) override { return Noter("ModifierCivilite"); }
  IPtr<IResultat> ModifierCiviliteDuTableau(const TC& ATableauRessources, uint32_t ANumeroCivilite, OOT AOption) override { return Noter("ModifierCiviliteDuTableau"); }
  IPtr<IResultat> ModifierMotDePasse(uint32_t ANumeroRessource, const S& AMotDePasse) override { return Noter("ModifierMotDePasse"); }
  IPtr<IResultat> ModifierMotDePasseDuTableau(const TC& ATableauRessources, const S& AMotDePasse, OOT AOption) override { return Noter("ModifierMotDePasseDuTableau"); }
  IPtr<IResultat> ModifierPrenom(uint32_t ANumeroRessource, const S& APrenom) override { return Noter("ModifierPrenom"); }
  IPtr<IResultat> ModifierEmail(uint32_t ANumeroRessource, const S& AEmail) override { return Noter("ModifierEmail"); }
  IPtr<IResultat> ModifierNomJF(uint32_t ANumeroRessource, const S& ANom) override { return Noter("ModifierNomJF"); }
  IPtr<IResultat> ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) override { return Noter("ModifierDate"); }
  IPtr<IResultat> ModifierAdresse1(uint32_t ANumeroRessource, const S& AAdresse) override { return Noter("ModifierAdresse1"); }
  IPtr<IResultat> ModifierAdresse2(uint32_t ANumeroRessource, const S& AAdresse) override { return Noter("ModifierAdresse2"); }
  IPtr<IResultat> ModifierCodePostal(uint32_t ANumeroRessource, const S& ACodePostal) override { return Noter("ModifierCodePostal"); }
  IPtr<IResultat> ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) override { return Noter("ModifierVille"); }
  IPtr<IResultat> ModifierTelephonePortable(uint32_t ANumeroRessource, const S& ATelephonePortable) override { return Noter("ModifierTelephonePortable"); }
  IPtr<IResultat> ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource, const S& AIndicatifPortable) override { return Noter("ModifierTelephonePortableIndicatif"); }
  IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TC& ATableauRessources, const S& AIndicatif, OOT AOption) override { return Noter("ModifierTelephonePortableIndicatifTableau"); }
  IPtr<IResultat> ModifierTelephoneFixe(uint32_t ANumeroRessource, const S& ATelephoneFixe) override { return Noter("ModifierTelephoneFixe"); }
  IPtr<IResultat> ModifierApportAnnuelDuTableau(const TC& ATableauRessources, int32_t AQuotite, OOT AOption) override { return Noter("ModifierApportAnnuelDuTableau"); }
  IPtr<IResultat> ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) override { return Noter("ModifierQuotiteService"); }
  IPtr<IResultat> ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) override { return Noter("ModifierNombreMoisDeTravail"); }
  IPtr<IResultat> ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) override { return Noter("ModifierModeCalculHS"); }
  IPtr<IResultat> ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) override { return Noter("ModifierQuotiteMensuelle"); }
  IPtr<IResultat> ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) override { return Noter("ModifierQuotiteT1"); }
  IPtr<IResultat> ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo) override { return Noter("ModifierStatut"); }
  IPtr<IResultat> ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) override { return Noter("ModifierQuotiteT3"); }
  IPtr<IResultat> ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) override { return Noter("ModifierQuotiteT1MaxHebdo"); }
  IPtr<IResultat> ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) override { return Noter("ModifierQuotiteT1MaxCycle"); }
  IPtr<IResultat> ModifierQuotiteHebdomadaire(uint32_t ANumeroProfesseur, uint32_t AQuotite, const TD& ADomaineFiltre) override { return Noter("ModifierQuotiteHebdomadaire"); }
  IPtr<IResultat> AffecterQuotites(uint32_t ANumeroProfesseur, uint32_t AQuotiteService) override { return Noter("AffecterQuotites"); }
  IPtr<IResultat> EnleverQuotites(uint32_t ANumeroProfesseur) override { return Noter("EnleverQuotites"); }
  IPtr<IResultat> ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) override { return Noter("ModifierJoursParAnMaximum"); }
  IPtr<IResultat> ModifierJoursParAnMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) override { return Noter("ModifierJoursParAnMaximumTableau"); }
  IPtr<IResultat> ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override { return Noter("ModifierJoursParSemaineMaximum"); }
  IPtr<IResultat> ModifierJoursParSemaineMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) override { return Noter("ModifierJoursParSemaineMaximumTableau"); }
  IPtr<IResultat> ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override { return Noter("ModifierDemiJoursParSemaineMaximum"); }
  IPtr<IResultat> ModifierDemiJoursParSemaineMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) override { return Noter("ModifierDemiJoursParSemaineMaximumTableau"); }
  IPtr<IResultat> AjouterDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome, OOT AOption) override { return Noter("AjouterDiplomePreferentielTableau"); }
  IPtr<IResultat> SupprimerDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome, OOT AOption) override { return Noter("SupprimerDiplomePreferentielTableau"); }
  IPtr<IResultat> SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome) override { return Noter("SupprimerDiplomePreferentiel"); }
  IPtr<IResultat> GenererAutomatiquementMotDePasseTableau(TC ATableau, uint32_t ANbCarcateres, OOT AOption) override { return Noter("GenererAutomatiquementMotDePasseTableau"); }
  IPtr<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) override { return Noter("ModifierReceptionSMS"); }
  IPtr<IResultat> ModifierReceptionSMSTableau(const TC& ATableauRessources, bool AAvecReceptionSMS, OOT AOption) override { return Noter("ModifierReceptionSMSTableau"); }

  IPtr<IResultat> Reponse;
  bool Leve = false;
  std::vector<std::string> Appels;
};

class TraitementsRessource : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiserParametresUtilisateur();
    service_ = Nouveau<TServiceProfesseurEssai>(t_.b.base->ListeProxiesServices(), t_.b.base);
    EchecDroitsInsuffisantsRessource = false;
  }
  void TearDown() override {
    InstallerVerificationElevesEnCommun({});
    EchecDroitsInsuffisantsRessource = false;
    ReinitialiserParametresUtilisateur();
  }
  essai::BaseParametres t_;
  TServiceProfesseurEssai* service_ = nullptr;  // kept alive by its proxies
};

TEST_F(TraitementsRessource, EmptyArraysMakeNoCall) {
  const TCardinalDynArray vide;
  const TypeReferenceUtilisateur personne{};
  const std::pair<const char*, std::function<bool()>> wrappers[] = {
      {"EnleverMatieresDesRessources", [&] { return EnleverMatieresDesRessources({1}, vide); }},
      {"ModifierNomTableauRessources", [&] { return ModifierNomTableauRessources(vide, "x"); }},
      {"ModifierCiviliteDuTableauProfesseurs", [&] { return ModifierCiviliteDuTableauProfesseurs(vide, 1); }},
      {"ModifierProprioTableauRessources", [&] { return ModifierProprioTableauRessources(vide, personne); }},
      {"EffacerIdentifiantTableauRessources", [&] { return EffacerIdentifiantTableauRessources(vide); }},
      {"AjouterMatiereAuxRessources", [&] { return AjouterMatiereAuxRessources(vide, 1, TypeGenreRessource::Salle); }},
  };
  for (const auto& [nom, appel] : wrappers) EXPECT_TRUE(appel()) << nom;
  TPossede<TArrayOfNumero> aucune(TArrayOfNumero::Create(false, false));
  EXPECT_TRUE(SupprimerTableauRessources(aucune.get()));
  TypeComptesDisponibilites comptes{9, 9, 9};
  AjouterUneDisponibiliteDuTableauRessources(vide, TypeGenreDisponibilite::GRDisponibilite, {}, 1, 5, 0, 4, comptes);
  EXPECT_EQ(comptes.totalementTraites + comptes.partiellementTraites + comptes.proteges, 0u);
  EXPECT_TRUE(service_->Appels.empty());
}

TEST_F(TraitementsRessource, PartialFailuresAndCounts) {
  TPossede<TArrayOfNumero> ressources(TArrayOfNumero::Create(false, false));
  for (uint32_t n : {1u, 2u, 3u, 4u}) ressources->Ajouter(n);
  EXPECT_FALSE(SupprimerTableauRessources(ressources.get()));
  ASSERT_EQ(ressources->GetNombreElements(), 2);
  EXPECT_EQ(ressources->Element(0), 2u);
  EXPECT_EQ(ressources->Element(1), 4u);

  TypeComptesDisponibilites comptes;
  AjouterUneDisponibiliteDuTableauRessources({1, 2}, TypeGenreDisponibilite::GRVoeu, {}, 1, 5, 0, 4, comptes);
  EXPECT_EQ(comptes.totalementTraites, 3u);
  EXPECT_EQ(comptes.partiellementTraites, 2u);
  EXPECT_EQ(comptes.proteges, 1u);
  // Any failure gives no counts.
  service_->Reponse = NouvelleErreur("panne");
  service_->Leve = true;
  AjouterUneDisponibiliteDuTableauRessources({1, 2}, TypeGenreDisponibilite::GRVoeu, {}, 1, 5, 0, 4, comptes);
  EXPECT_EQ(comptes.totalementTraites + comptes.partiellementTraites + comptes.proteges, 0u);
}

TEST_F(TraitementsRessource, RefusalsForLackOfRightsAreNoted) {
  struct Cas {
    bool droits, leve;
    bool note;
  };
  for (const Cas& c : {Cas{false, false, false}, Cas{true, false, true}, Cas{true, true, true}, Cas{false, true, false}}) {
    EchecDroitsInsuffisantsRessource = false;
    IPtr<IResultat> refus;
    if (c.droits) refus = AdopterResultat(Nouveau<TResultatBaseDroitsInsuffisants>());
    else refus = NouvelleErreur("existe déjà");
    service_->Reponse = refus;
    service_->Leve = c.leve;
    EXPECT_FALSE(ModifierNomRessource(1, "Nouveau nom qui dépasse trente caractères"));
    EXPECT_EQ(EchecDroitsInsuffisantsRessource, c.note) << c.droits << c.leve;
  }
  EXPECT_EQ(service_->Appels.back(), "ModifierNom Nouveau nom qui dépasse trente");
  // The refusal's message comes back with a teacher creation.
  service_->Leve = false;
  service_->Reponse = NouvelleErreur("Ce code existe déjà");
  std::string message = "ancien";
  EXPECT_EQ(CreerProfesseurAvecMessage("P1", "Durand", "Jean", message), 0u);
  EXPECT_EQ(message, "Ce code existe déjà");
}

TEST_F(TraitementsRessource, DefaultsAndManagementByStudents) {
  ParametresUtilisateur().DefinirEffectifSalleParDefaut(40);
  service_->Reponse = NouvelleErreur("refus");
  CreerRessourceDuGenre(TypeGenreRessource::Salle, "S1", "Salle", "", 0, false, 0);
  CreerRessourceDuGenre(TypeGenreRessource::Groupe, "G1", "Groupe", "", 0, false, 0);
  ParametresUtilisateur().DefinirEffectifClasseParDefaut(25);
  CreerRessourceDuGenre(TypeGenreRessource::Classe, "C1", "Classe", "", 0, false, 0);
  CreerRessourceDuGenre(TypeGenreRessource::Classe, "C2", "Petite", "", 0, false, 12);
  // A headcount of 0 becomes the user's default for rooms and classes only.
  EXPECT_EQ(service_->Appels, (std::vector<std::string>{"CreerRessource Salle 40", "CreerRessource Groupe 0",
                                                        "CreerRessource Classe 25", "CreerRessource Petite 12"}));
  // Links that follow students: refused at once while management by students is off.
  int verifications = 0;
  InstallerVerificationElevesEnCommun([&](const TCardinalDynArray&) {
    ++verifications;
    return false;
  });
  t_.configuration->ModifierGestionParEleves(false);
  EXPECT_FALSE(ModifierLiensSelonElevesClasse(1, true));
  EXPECT_EQ(verifications, 0);
  t_.configuration->ModifierGestionParEleves(true);
  EXPECT_FALSE(ModifierLiensSelonElevesClasse(1, true));  // the user cancels the check
  EXPECT_EQ(verifications, 1);
}

}  // namespace
}  // namespace vt
