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

// The time parameters' rule: a value given again changes nothing; a change
// asks for the right to change the base's parameters.
template <class T, class F>
void Changer(const T& actuel, const T& valeur, F&& modifier) {
  if (actuel == valeur) return;
  TServicesVT::VerifierDroitModificationParametres();
  modifier(valeur);
}

}  // namespace

void InstallerPortsServicesParametresBase(TPortsServicesParametresBase ports) { Ports() = std::move(ports); }

// ---- Half-board --------------------------------------------------------------------------

void TServiceDemiPension::RecenserServices() {
  RecenserService(IServiceDemiPension::IID, TProxyAutoService::Pour<IServiceDemiPension>());
}

void TServiceDemiPension::ModifierActivation(bool AActivation) {
  TParametresDemiPension& dp = DemiPension();
  Changer(dp.Activation, AActivation, [&](bool v) { dp.ModifierActivation(v); });
}
void TServiceDemiPension::ModifierDebut(uint32_t ADebut) {
  TParametresDemiPension& dp = DemiPension();
  Changer(dp.Debut, ADebut, [&](uint32_t v) { dp.ModifierDebut(v); });
}
void TServiceDemiPension::ModifierFin(uint32_t AFin) {
  TParametresDemiPension& dp = DemiPension();
  Changer(dp.Fin, AFin, [&](uint32_t v) { dp.ModifierFin(v); });
}
void TServiceDemiPension::ModifierDureeService(uint32_t ADureeService) {
  TParametresDemiPension& dp = DemiPension();
  Changer(dp.Duree, ADureeService, [&](uint32_t v) { dp.ModifierDuree(v); });
}
void TServiceDemiPension::ModifierGenresRessources(TypeListeGenreRessource AGenresRessourcesDemiPension) {
  TParametresDemiPension& dp = DemiPension();
  Changer(dp.GenresRessources, AGenresRessourcesDemiPension,
          [&](TypeListeGenreRessource v) { dp.ModifierGenresRessources(v); });
  ModifierActivation(!AGenresRessourcesDemiPension.EstVide());
}
void TServiceDemiPension::ModifierRegroupementAutourDP(bool ARegroupement) {
  TParametresDemiPension& dp = DemiPension();
  Changer(dp.RegroupementAutourDP, ARegroupement, [&](bool v) { dp.ModifierRegroupementAutourDP(v); });
}
void TServiceDemiPension::ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) {
  TParametresDemiPension& dp = DemiPension();
  Changer(dp.EspacementMinimumClasse, AEspacementMinimum, [&](uint32_t v) { dp.ModifierEspacementMinimumClasse(v); });
}
void TServiceDemiPension::ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) {
  TParametresDemiPension& dp = DemiPension();
  Changer(dp.EspacementMinimumProfesseur, AEspacementMinimum,
          [&](uint32_t v) { dp.ModifierEspacementMinimumProfesseur(v); });
}
void TServiceDemiPension::ModifierPlaceDemiJournee(uint32_t APlaceDemiJournee) {
  TParametresDemiPension& dp = DemiPension();
  Changer(dp.PlaceDemiJournee, APlaceDemiJournee, [&](uint32_t v) { dp.ModifierPlaceDemiJournee(v); });
}
void TServiceDemiPension::ModifierPauseActive(uint8_t APause, bool AActive) {
  TParametresDemiPension& dp = DemiPension();
  Changer(dp.PauseActive(APause), AActive, [&](bool v) { dp.ModifierPauseActive(APause, v); });
}
void TServiceDemiPension::ModifierPausePlace(uint8_t APause, uint32_t APlace) {
  TParametresDemiPension& dp = DemiPension();
  // The set keeps a place in one byte: a larger one is no place of a day.
  if (APlace > 0xFF) Refuser<TResultatBaseModificationElementImpossible>();
  Changer(dp.PausePlace(APause), uint8_t(APlace), [&](uint8_t v) { dp.ModifierPausePlace(APause, v); });
}

// ---- Hour labels ---------------------------------------------------------------------------

void TServiceLibelleHeure::RecenserServices() {
  RecenserService(IServiceLibelleHeure::IID, TProxyAutoService::Pour<IServiceLibelleHeure>());
}

void TServiceLibelleHeure::ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const std::string& AHoraire) {
  TParametresLibelleHeure& l = LibellesHeure();
  // The label is kept cut to 6 characters: compare with what would be stored.
  Changer(l.LireLibelle(APosition, APlace), TypeChaineCourte<6>::De(AHoraire).Texte(),
          [&](const std::string&) { l.ModifierLibelle(APosition, APlace, AHoraire); });
}
void TServiceLibelleHeure::ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible) {
  TParametresLibelleHeure& l = LibellesHeure();
  Changer(l.EstVisibleEcran(APosition, APlace), AVisible,
          [&](bool v) { l.ModifierVisibleEcran(APosition, APlace, v); });
}
void TServiceLibelleHeure::ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible) {
  TParametresLibelleHeure& l = LibellesHeure();
  Changer(l.EstVisibleImpression(APosition, APlace), AVisible,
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
  TParametresConfiguration& c = Configuration();
  Changer(c.LienSelonAutresClasses(), ALiensSelonAutresClasses, [&](bool v) { c.ModifierLiensSelonAutresClasses(v); });
}
void TServiceParametresConfiguration::ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) {
  TParametresConfiguration& c = Configuration();
  Changer(c.ModulesEtCursusActives(), AModulesEtCursusActives, [&](bool v) { c.ModifierModulesEtCursusActives(v); });
}
void TServiceParametresConfiguration::ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) {
  TParametresConfiguration& c = Configuration();
  Changer(c.SuiviModificationPageHTML(), ASuiviModificationPageHTML,
          [&](bool v) { c.ModifierSuiviModificationPageHTML(v); });
}
void TServiceParametresConfiguration::ModifierActivationCFA(bool AActivationCFA) {
  TParametresConfiguration& c = Configuration();
  Changer(c.ActivationCFA(), AActivationCFA, [&](bool v) { c.ModifierActivationCFA(v); });
}
void TServiceParametresConfiguration::ModifierFichierRacineHTML(const std::string& AFichierRacineHTML) {
  TParametresConfiguration& c = Configuration();
  Changer(c.NomFichierCompletHTML().Nom, AFichierRacineHTML, [&](const std::string& v) { c.ModifierFichierHTML(v); });
}
void TServiceParametresConfiguration::ModifierGestionParEleves(bool AGestionParEleves) {
  TParametresConfiguration& c = Configuration();
  Changer(c.GestionParEleves(), AGestionParEleves, [&](bool v) { c.ModifierGestionParEleves(v); });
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
  Changer(c.GestionEffectifSaisi(), AGestionEffectif, [&](bool v) { c.ModifierGestionEffectifSaisi(v); });
  if (Ports().MettreAJourEffectifsGroupes) Ports().MettreAJourEffectifsGroupes(Proxies());
}
void TServiceParametresConfiguration::ModifierConserverTrace(bool AConserverTrace) {
  TParametresConfiguration& c = Configuration();
  Changer(c.ConserverTrace(), AConserverTrace, [&](bool v) { c.ModifierConserverTrace(v); });
}
void TServiceParametresConfiguration::ModifierJoursConservationJournal(uint32_t ANbJoursConservations) {
  TParametresConfiguration& c = Configuration();
  Changer(c.JoursConservationJournaux(), ANbJoursConservations,
          [&](uint32_t v) { c.ModifierJoursConservationJournaux(v); });
}
void TServiceParametresConfiguration::ModifierIndicatifSMSDefaut(const std::string& AIndicatifSMS) {
  TParametresConfiguration& c = Configuration();
  Changer(c.IndicatifSMSDefaut(), AIndicatifSMS, [&](const std::string& v) { c.ModifierIndicatifSMSDefaut(v); });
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
  EnregistrerFabriqueService("TServiceDemiPension", [](TListeProxiesServicesInvocables* proxies, TNetBase* base) {
    Nouveau<TServiceDemiPension>(proxies, base);
  });
  EnregistrerFabriqueService("TServiceLibelleHeure", [](TListeProxiesServicesInvocables* proxies, TNetBase* base) {
    Nouveau<TServiceLibelleHeure>(proxies, base);
  });
  EnregistrerFabriqueService("TServiceParametresConfiguration",
                             [](TListeProxiesServicesInvocables* proxies, TNetBase* base) {
                               Nouveau<TServiceParametresConfiguration>(proxies, base);
                             });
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
