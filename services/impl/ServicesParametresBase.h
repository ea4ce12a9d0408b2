#pragma once
// The services of three parameter sets of the current base (half-board,
// hour labels, configuration) and the list of proxies for a kind of client.
// The three sets' setters compare, store and journal each change; these
// services add the right the time parameters ask for (a value given again
// changes nothing and asks for no right), and what one change implies on
// other contracts. No transaction of their own: a refusal raised midway
// leaves what was already changed to the caller's transaction.

#include <functional>

#include "services/contrats/ServiceVT_ParametresBase.h"
#include "services/impl/ServicesVT.h"
#include "services/invocation/ChargementProxies.h"

namespace vt {

// What a configuration change asks of other contracts; each entry calls
// the contract from the service's own list unless a test installs another.
struct TPortsServicesParametresBase {
  // IServiceGroupe.MettreAJourEffectifCalculeTousLesGroupes(OOT_ContinuerSiErreur).
  std::function<void(TListeProxiesServicesInvocables* proxies)> MettreAJourEffectifsGroupes;
  // IServiceRessource.SupprimerLien(a, b, true).
  std::function<void(TListeProxiesServicesInvocables* proxies, uint32_t a, uint32_t b)> SupprimerLien;
};
void InstallerPortsServicesParametresBase(TPortsServicesParametresBase ports);
const TPortsServicesParametresBase& PortsServicesParametresBase();

class TServiceDemiPension : public TServicesVT, public IServiceDemiPension {
  VT_SERVICE_VT(TServiceDemiPension, IServiceDemiPension)
  void ModifierActivation(bool AActivation) override;
  void ModifierDebut(uint32_t ADebut) override;
  void ModifierFin(uint32_t AFin) override;
  void ModifierDureeService(uint32_t ADureeService) override;
  void ModifierGenresRessources(TypeListeGenreRessource AGenresRessourcesDemiPension) override;
  void ModifierRegroupementAutourDP(bool ARegroupement) override;
  void ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) override;
  void ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) override;
  void ModifierPlaceDemiJournee(uint32_t APlaceDemiJournee) override;
  void ModifierPauseActive(uint8_t APause, bool AActive) override;
  void ModifierPausePlace(uint8_t APause, uint32_t APlace) override;
};

class TServiceLibelleHeure : public TServicesVT, public IServiceLibelleHeure {
  VT_SERVICE_VT(TServiceLibelleHeure, IServiceLibelleHeure)
  void ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const std::string& AHoraire) override;
  void ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible) override;
  void ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible) override;
  // Arrays shorter than the places are refused before anything changes.
  void ModifierTableauHoraire(const TCardinalDynArray& ATableauPlaces, const TStringDynArray& ATableauHorairesDebut,
                              const TStringDynArray& ATableauHorairesFin) override;
  void ModifierTableauVisibleEcran(const TCardinalDynArray& ATableauPlaces, const TBooleanDynArray& ATableauVisiblesDebut,
                                   const TBooleanDynArray& ATableauVisiblesFin) override;
  void ModifierTableauVisibleImpression(const TCardinalDynArray& ATableauPlaces,
                                        const TBooleanDynArray& ATableauVisiblesDebut,
                                        const TBooleanDynArray& ATableauVisiblesFin) override;

 private:
  void ModifierTableauVisible(const TCardinalDynArray& places, const TBooleanDynArray& debuts,
                              const TBooleanDynArray& fins,
                              void (TServiceLibelleHeure::*modifier)(TypePositionPlage, uint32_t, bool));
};

class TServiceParametresConfiguration : public TServicesVT, public IServiceParametresConfiguration {
  VT_SERVICE_VT(TServiceParametresConfiguration, IServiceParametresConfiguration)
  void ModifierLienSelonAutresClasses(bool ALiensSelonAutresClasses) override;
  void ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) override;
  void ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) override;
  void ModifierActivationCFA(bool AActivationCFA) override;
  void ModifierFichierRacineHTML(const std::string& AFichierRacineHTML) override;
  void ModifierGestionParEleves(bool AGestionParEleves) override;
  void ModifierGestionEffectif(bool AGestionEffectif) override;
  void ModifierConserverTrace(bool AConserverTrace) override;
  void ModifierJoursConservationJournal(uint32_t ANbJoursConservations) override;
  void SupprimerLesJournauxInutiles() override {}
  void ModifierIndicatifSMSDefaut(const std::string& AIndicatifSMS) override;
};

// The first contract a networked client obtains; its proxy is handed out to
// clients of kind 1.
class TServiceGestionProxies : public TServiceInvocable, public IServiceGestionProxies {
  VT_CLASSE(TServiceGestionProxies, TServiceInvocable)
  VT_INTERFACES(IServiceGestionProxies)
 public:
  using TServiceInvocable::TServiceInvocable;
  void ApresConstruction() override;
  void RecenserServices() override;
  void TableauProxies(TypeTableauProxies& Result, uint32_t ATypeDeClient) override;
};

// The four services join the product base's factories.
void EnregistrerServicesParametresBase();

}  // namespace vt
