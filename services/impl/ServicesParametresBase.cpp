#include "services/impl/ServicesParametresBase.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "foundation/object/ChaineCourte.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "services/contrats/ServiceVT_Groupe.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/Refus.h"
#include "services/invocation/InvocationServices.h"

namespace vt {

namespace {

TPortsServicesParametresBase& Ports() {
  static TPortsServicesParametresBase ports;
  return ports;
}

// The set of the current base; a base without it refuses.
template <class T>
T& Jeu(T* (*de)(TNetBase*)) {
  T* jeu = de(BaseCourante());
  if (!jeu) Refuser<TResultatBaseContexteIncorrect>();
  return *jeu;
}
TParametresDemiPension& DemiPension() { return Jeu(&ParametresDemiPensionDe); }
TParametresLibelleHeure& LibellesHeure() { return Jeu(&ParametresLibelleHeureDe); }
TParametresConfiguration& Configuration() { return Jeu(&ParametresConfigurationDe); }

}  // namespace

void InstallerPortsServicesParametresBase(TPortsServicesParametresBase ports) { Ports() = std::move(ports); }

// ---- Half-board --------------------------------------------------------------------------

void TServiceDemiPension::RecenserServices() {
  RecenserService(IServiceDemiPension::IID, TProxyAutoService::Pour<IServiceDemiPension>());
}

void TServiceDemiPension::ModifierActivation(bool AActivation) {
  ChangerParametreDe(DemiPension(), &TParametresDemiPension::Activation, &TParametresDemiPension::ModifierActivation, AActivation);
}
void TServiceDemiPension::ModifierDebut(uint32_t ADebut) {
  ChangerParametreDe(DemiPension(), &TParametresDemiPension::Debut, &TParametresDemiPension::ModifierDebut, ADebut);
}
void TServiceDemiPension::ModifierFin(uint32_t AFin) {
  ChangerParametreDe(DemiPension(), &TParametresDemiPension::Fin, &TParametresDemiPension::ModifierFin, AFin);
}
void TServiceDemiPension::ModifierDureeService(uint32_t ADureeService) {
  ChangerParametreDe(DemiPension(), &TParametresDemiPension::Duree, &TParametresDemiPension::ModifierDuree, ADureeService);
}
void TServiceDemiPension::ModifierGenresRessources(TypeListeGenreRessource AGenresRessourcesDemiPension) {
  ChangerParametreDe(DemiPension(), &TParametresDemiPension::GenresRessources,
                     &TParametresDemiPension::ModifierGenresRessources, AGenresRessourcesDemiPension);
  ModifierActivation(!AGenresRessourcesDemiPension.EstVide());
}
void TServiceDemiPension::ModifierRegroupementAutourDP(bool ARegroupement) {
  ChangerParametreDe(DemiPension(), &TParametresDemiPension::RegroupementAutourDP, &TParametresDemiPension::ModifierRegroupementAutourDP, ARegroupement);
}
void TServiceDemiPension::ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) {
  ChangerParametreDe(DemiPension(), &TParametresDemiPension::EspacementMinimumClasse, &TParametresDemiPension::ModifierEspacementMinimumClasse, AEspacementMinimum);
}
void TServiceDemiPension::ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) {
  ChangerParametreDe(DemiPension(), &TParametresDemiPension::EspacementMinimumProfesseur, &TParametresDemiPension::ModifierEspacementMinimumProfesseur, AEspacementMinimum);
}
void TServiceDemiPension::ModifierPlaceDemiJournee(uint32_t APlaceDemiJournee) {
  ChangerParametreDe(DemiPension(), &TParametresDemiPension::PlaceDemiJournee, &TParametresDemiPension::ModifierPlaceDemiJournee, APlaceDemiJournee);
}
void TServiceDemiPension::ModifierPauseActive(uint8_t APause, bool AActive) {
  TParametresDemiPension& dp = DemiPension();
  ChangerParametre(dp.PauseActive(APause), AActive, [&](bool v) { dp.ModifierPauseActive(APause, v); });
}
void TServiceDemiPension::ModifierPausePlace(uint8_t APause, uint32_t APlace) {
  TParametresDemiPension& dp = DemiPension();
  // The set keeps a place in one byte: a larger one is no place of a day.
  if (APlace > 0xFF) Refuser<TResultatBaseModificationElementImpossible>();
  ChangerParametre(dp.PausePlace(APause), uint8_t(APlace), [&](uint8_t v) { dp.ModifierPausePlace(APause, v); });
}

// ---- Hour labels ---------------------------------------------------------------------------

void TServiceLibelleHeure::RecenserServices() {
  RecenserService(IServiceLibelleHeure::IID, TProxyAutoService::Pour<IServiceLibelleHeure>());
}

void TServiceLibelleHeure::ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const std::string& AHoraire) {
  TParametresLibelleHeure& l = LibellesHeure();
  // The label is kept cut to 6 characters: compare with what would be stored.
  ChangerParametre(l.LireLibelle(APosition, APlace), TypeChaineCourte<6>::De(AHoraire).Texte(),
          [&](const std::string&) { l.ModifierLibelle(APosition, APlace, AHoraire); });
}
void TServiceLibelleHeure::ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible) {
  TParametresLibelleHeure& l = LibellesHeure();
  ChangerParametre(l.EstVisibleEcran(APosition, APlace), AVisible,
          [&](bool v) { l.ModifierVisibleEcran(APosition, APlace, v); });
}
void TServiceLibelleHeure::ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible) {
  TParametresLibelleHeure& l = LibellesHeure();
  ChangerParametre(l.EstVisibleImpression(APosition, APlace), AVisible,
          [&](bool v) { l.ModifierVisibleImpression(APosition, APlace, v); });
}

void TServiceLibelleHeure::ModifierTableauHoraire(const TCardinalDynArray& ATableauPlaces,
                                                  const TStringDynArray& ATableauHorairesDebut,
                                                  const TStringDynArray& ATableauHorairesFin) {
  if (ATableauHorairesDebut.size() < ATableauPlaces.size() || ATableauHorairesFin.size() < ATableauPlaces.size())
    Refuser<TResultatBaseModificationElementImpossible>();
  for (size_t i = 0; i < ATableauPlaces.size(); ++i) {
    ModifierHoraire(H_Debut, ATableauPlaces[i], ATableauHorairesDebut[i]);
    ModifierHoraire(H_Fin, ATableauPlaces[i], ATableauHorairesFin[i]);
  }
}

void TServiceLibelleHeure::ModifierTableauVisible(const TCardinalDynArray& places, const TBooleanDynArray& debuts,
                                                  const TBooleanDynArray& fins,
                                                  void (TServiceLibelleHeure::*modifier)(TypePositionPlage, uint32_t,
                                                                                         bool)) {
  if (debuts.size() < places.size() || fins.size() < places.size())
    Refuser<TResultatBaseModificationElementImpossible>();
  const uint32_t derniere = PlacesParJour() - 1;
  bool avecZero = false;
  for (uint32_t p : places) avecZero |= p == 0;
  for (size_t i = 0; i < places.size(); ++i) {
    (this->*modifier)(H_Debut, places[i], debuts[i]);
    // The end of the place before comes from the screen's row of that place:
    // the row before when the screen shows place 0, else this row.
    if (i > 0 && places[i] != derniere && places[i] > 0)
      (this->*modifier)(H_Fin, places[i] - 1, avecZero ? fins[i - 1] : fins[i]);
  }
}

void TServiceLibelleHeure::ModifierTableauVisibleEcran(const TCardinalDynArray& ATableauPlaces,
                                                       const TBooleanDynArray& ATableauVisiblesDebut,
                                                       const TBooleanDynArray& ATableauVisiblesFin) {
  ModifierTableauVisible(ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin,
                         &TServiceLibelleHeure::ModifierVisibleEcran);
}
void TServiceLibelleHeure::ModifierTableauVisibleImpression(const TCardinalDynArray& ATableauPlaces,
                                                            const TBooleanDynArray& ATableauVisiblesDebut,
                                                            const TBooleanDynArray& ATableauVisiblesFin) {
  ModifierTableauVisible(ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin,
                         &TServiceLibelleHeure::ModifierVisibleImpression);
}

// ---- Configuration ---------------------------------------------------------------------------

void TServiceParametresConfiguration::RecenserServices() {
  RecenserService(IServiceParametresConfiguration::IID, TProxyAutoService::Pour<IServiceParametresConfiguration>());
}

void TServiceParametresConfiguration::ModifierLienSelonAutresClasses(bool ALiensSelonAutresClasses) {
  ChangerParametreDe(Configuration(), &TParametresConfiguration::LienSelonAutresClasses,
                     &TParametresConfiguration::ModifierLiensSelonAutresClasses, ALiensSelonAutresClasses);
}
void TServiceParametresConfiguration::ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) {
  ChangerParametreDe(Configuration(), &TParametresConfiguration::ModulesEtCursusActives,
                     &TParametresConfiguration::ModifierModulesEtCursusActives, AModulesEtCursusActives);
}
void TServiceParametresConfiguration::ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) {
  ChangerParametreDe(Configuration(), &TParametresConfiguration::SuiviModificationPageHTML,
                     &TParametresConfiguration::ModifierSuiviModificationPageHTML, ASuiviModificationPageHTML);
}
void TServiceParametresConfiguration::ModifierActivationCFA(bool AActivationCFA) {
  ChangerParametreDe(Configuration(), &TParametresConfiguration::ActivationCFA,
                     &TParametresConfiguration::ModifierActivationCFA, AActivationCFA);
}
void TServiceParametresConfiguration::ModifierFichierRacineHTML(const std::string& AFichierRacineHTML) {
  TParametresConfiguration& c = Configuration();
  ChangerParametre(c.NomFichierCompletHTML().Nom, AFichierRacineHTML,
                   [&](const std::string& v) { c.ModifierFichierHTML(v); });
}
void TServiceParametresConfiguration::ModifierGestionParEleves(bool AGestionParEleves) {
  TParametresConfiguration& c = Configuration();
  ChangerParametre(c.GestionParEleves(), AGestionParEleves, [&](bool v) { c.ModifierGestionParEleves(v); });
  if (Ports().MettreAJourEffectifsGroupes) Ports().MettreAJourEffectifsGroupes(Proxies());
  if (c.GestionParEleves() || !Ports().SupprimerLien) return;
  // Without management by students, parts of different partitions are no
  // longer linked.
  TCardinalDynArray liens;
  TousLesLiensPartie(liens);
  for (uint32_t lien : liens) {
    TypeLiensPartieXi l;
    TypeRessourceXi a, b;
    if (!LireEnregistrement(XiLiensPartie, lien, &l, sizeof l) || !LireEnregistrement(XiRessource, l.ressource1, &a, sizeof a) ||
        !LireEnregistrement(XiRessource, l.ressource2, &b, sizeof b))
      continue;
    if (a.identPartition != b.identPartition) Ports().SupprimerLien(Proxies(), l.ressource1, l.ressource2);
  }
}
void TServiceParametresConfiguration::ModifierGestionEffectif(bool AGestionEffectif) {
  TParametresConfiguration& c = Configuration();
  ChangerParametre(c.GestionEffectifSaisi(), AGestionEffectif, [&](bool v) { c.ModifierGestionEffectifSaisi(v); });
  if (Ports().MettreAJourEffectifsGroupes) Ports().MettreAJourEffectifsGroupes(Proxies());
}
void TServiceParametresConfiguration::ModifierConserverTrace(bool AConserverTrace) {
  ChangerParametreDe(Configuration(), &TParametresConfiguration::ConserverTrace,
                     &TParametresConfiguration::ModifierConserverTrace, AConserverTrace);
}
void TServiceParametresConfiguration::ModifierJoursConservationJournal(uint32_t ANbJoursConservations) {
  ChangerParametreDe(Configuration(), &TParametresConfiguration::JoursConservationJournaux,
                     &TParametresConfiguration::ModifierJoursConservationJournaux, ANbJoursConservations);
}
void TServiceParametresConfiguration::ModifierIndicatifSMSDefaut(const std::string& AIndicatifSMS) {
  ChangerParametreDe(Configuration(), &TParametresConfiguration::IndicatifSMSDefaut,
                     &TParametresConfiguration::ModifierIndicatifSMSDefaut, AIndicatifSMS);
}

// ---- Proxies for a kind of client --------------------------------------------------------

void TServiceGestionProxies::ApresConstruction() {
  TServiceInvocable::ApresConstruction();
  RecenserServices();
}

void TServiceGestionProxies::RecenserServices() {
  TProxyAutoService* proxy = TProxyAutoService::Pour<IServiceGestionProxies>();
  proxy->TypesClient = 1;
  RecenserService(IServiceGestionProxies::IID, proxy);
}

void TServiceGestionProxies::TableauProxies(TypeTableauProxies& Result, uint32_t ATypeDeClient) {
  Result = Proxies() ? Proxies()->TableauProxies(ATypeDeClient) : TypeTableauProxies{};
}

void EnregistrerServicesParametresBase() {
  EnregistrerFabrique<TServiceDemiPension>("TServiceDemiPension");
  EnregistrerFabrique<TServiceLibelleHeure>("TServiceLibelleHeure");
  EnregistrerFabrique<TServiceParametresConfiguration>("TServiceParametresConfiguration");
  EnregistrerFabriqueService(ServiceGestionProxies, [](TListeProxiesServicesInvocables* proxies, TNetBase*) {
    Nouveau<TServiceGestionProxies>(proxies);
  });
  TPortsServicesParametresBase& ports = Ports();
  if (!ports.MettreAJourEffectifsGroupes)
    ports.MettreAJourEffectifsGroupes = [](TListeProxiesServicesInvocables* proxies) {
      ServiceGroupeDeListe(proxies)->MettreAJourEffectifCalculeTousLesGroupes(OOT_ContinuerSiErreur);
    };
  if (!ports.SupprimerLien)
    ports.SupprimerLien = [](TListeProxiesServicesInvocables* proxies, uint32_t a, uint32_t b) {
      ServiceRessourceDeListe(proxies)->SupprimerLien(a, b, true);
    };
}

const TPortsServicesParametresBase& PortsServicesParametresBase() { return Ports(); }

}  // namespace vt
