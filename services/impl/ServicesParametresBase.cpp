/*
 * Changes the half-board, hour label and configuration settings of the current base and lists the
 * proxies meant for a kind of client. A setter finds its parameter set in the current base, then
 * hands the present value, the wanted value and a way to store it to a common change routine.
 * Array methods check their sizes, then go row by row through the single-place setters. Two
 * configuration switches also act on groups and links between parts, through ports held in one
 * shared object. Registration fills the ports still empty, so it belongs before the first use of
 * those switches.
 */
#include "services/impl/ServicesParametresBase.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "foundation/object/ChaineCourte.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/object/InstanceStatique.h"
#include "services/contrats/ServiceVT_Groupe.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/Refus.h"
#include "services/invocation/InvocationServices.h"

namespace vt {

namespace {

// One instance shared by the whole program: installation and registration write it, the
// configuration service reads it. A port may be empty, so callers test it before calling.
VT_INSTANCE_STATIQUE(PortsParametresBase, TPortsServicesParametresBase)

// The set of the current base; a base without it refuses.
template <class T>
T& Jeu(T* (*de)(TNetBase*)) {
  // The base is looked up again at each call. The returned reference belongs to that base's set,
  // so use it within the method and don't keep it for later.
  T* jeu = de(BaseCourante());
  // Refuser must leave by raising: the next line dereferences the pointer without another test.
  if (!jeu) Refuser<TResultatBaseContexteIncorrect>();
  return *jeu;
}
TParametresDemiPension& DemiPension() { return Jeu(&ParametresDemiPensionDe); }
TParametresLibelleHeure& LibellesHeure() { return Jeu(&ParametresLibelleHeureDe); }
TParametresConfiguration& Configuration() { return Jeu(&ParametresConfigurationDe); }

// A setting of the half-board or configuration set, found in the current base.
template <class L, class M, class V>
void ChangerDemiPension(L lire, M modifier, const V& valeur) {
  // The getter and setter arrive as member pointers, so one routine serves settings of different
  // value types.
  TServicesVT::ChangerParametreDe(DemiPension(), lire, modifier, valeur);
}
template <class L, class M, class V>
void ChangerConfiguration(L lire, M modifier, const V& valeur) {
  TServicesVT::ChangerParametreDe(Configuration(), lire, modifier, valeur);
}
// A use gives the service method, its value type, then the set's own getter and setter. Those last
// two need not match the service's name: ModifierDureeService reads Duree and writes through
// ModifierDuree.
#define VT_REGLAGE_DEMI_PENSION(Methode, Type, Lecture, Modification) \
  VT_DEFINIR_REGLAGE(Methode, Type, Lecture, Modification, TServiceDemiPension, ChangerDemiPension, TParametresDemiPension)
#define VT_REGLAGE_CONFIGURATION(Methode, Type, Lecture, Modification)                           \
  VT_DEFINIR_REGLAGE(Methode, Type, Lecture, Modification, TServiceParametresConfiguration, ChangerConfiguration, \
                     TParametresConfiguration)

}  // namespace

// Replaces both ports at once, not just the filled ones. A port left empty here gets its default
// only if EnregistrerServicesParametresBase runs afterwards; installed after that call, it stays
// empty and its step is skipped.
void InstallerPortsServicesParametresBase(TPortsServicesParametresBase ports) { PortsParametresBase() = std::move(ports); }

// ---- Half-board --------------------------------------------------------------------------

VT_RECENSER_SANS_TABLE(TServiceDemiPension, IServiceDemiPension)

VT_REGLAGE_DEMI_PENSION(ModifierActivation, bool, Activation, ModifierActivation)
VT_REGLAGE_DEMI_PENSION(ModifierDebut, uint32_t, Debut, ModifierDebut)
VT_REGLAGE_DEMI_PENSION(ModifierFin, uint32_t, Fin, ModifierFin)
VT_REGLAGE_DEMI_PENSION(ModifierDureeService, uint32_t, Duree, ModifierDuree)
void TServiceDemiPension::ModifierGenresRessources(TypeListeGenreRessource AGenresRessourcesDemiPension) {
  ChangerParametreDe(DemiPension(), &TParametresDemiPension::GenresRessources,
                     &TParametresDemiPension::ModifierGenresRessources, AGenresRessourcesDemiPension);
  // The activation follows the kinds: an empty set switches the half-board off, any other switches
  // it on, whatever ModifierActivation had set before.
  ModifierActivation(!AGenresRessourcesDemiPension.EstVide());
}
VT_REGLAGE_DEMI_PENSION(ModifierRegroupementAutourDP, bool, RegroupementAutourDP, ModifierRegroupementAutourDP)
VT_REGLAGE_DEMI_PENSION(ModifierEspacementMinimumClasse, uint32_t, EspacementMinimumClasse, ModifierEspacementMinimumClasse)
VT_REGLAGE_DEMI_PENSION(ModifierEspacementMinimumProfesseur, uint32_t, EspacementMinimumProfesseur, ModifierEspacementMinimumProfesseur)
VT_REGLAGE_DEMI_PENSION(ModifierPlaceDemiJournee, uint32_t, PlaceDemiJournee, ModifierPlaceDemiJournee)
void TServiceDemiPension::ModifierPauseActive(uint8_t APause, bool AActive) {
  TParametresDemiPension& dp = DemiPension();
  // The pause number is bound in the lambda, since the common routine handles a single value and
  // knows nothing of an index.
  ChangerParametre(dp.PauseActive(APause), AActive, [&](bool v) { dp.ModifierPauseActive(APause, v); });
}
void TServiceDemiPension::ModifierPausePlace(uint8_t APause, uint32_t APlace) {
  TParametresDemiPension& dp = DemiPension();
  // The set keeps a place in one byte: a larger one is no place of a day.
  if (APlace > 0xFF) Refuser<TResultatBaseModificationElementImpossible>();
  // The narrowing is exact only thanks to the test above: 255 passes unchanged, while 256 would
  // become 0 and be stored as another place.
  ChangerParametre(dp.PausePlace(APause), uint8_t(APlace), [&](uint8_t v) { dp.ModifierPausePlace(APause, v); });
}

// ---- Hour labels ---------------------------------------------------------------------------

VT_RECENSER_SANS_TABLE(TServiceLibelleHeure, IServiceLibelleHeure)

void TServiceLibelleHeure::ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const std::string& AHoraire) {
  // With "10h30m" stored, a request for "10h30min" is cut to the same 6 characters and compares
  // equal. The lambda ignores the cut text it is given and passes the full one, leaving the
  // cutting to the set.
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
  // Checked before the loop, so a short array is refused with no label written. Longer arrays are
  // accepted and their extra entries ignored; an empty list of places changes nothing.
  if (ATableauHorairesDebut.size() < ATableauPlaces.size() || ATableauHorairesFin.size() < ATableauPlaces.size())
    Refuser<TResultatBaseModificationElementImpossible>();
  for (size_t i = 0; i < ATableauPlaces.size(); ++i) {
    ModifierHoraire(H_Debut, ATableauPlaces[i], ATableauHorairesDebut[i]);
    ModifierHoraire(H_Fin, ATableauPlaces[i], ATableauHorairesFin[i]);
  }
}

// The screen and print versions differ only in the setter passed as a member pointer, so the
// pairing of rows and places is written once.
void TServiceLibelleHeure::ModifierTableauVisible(const TCardinalDynArray& places, const TBooleanDynArray& debuts,
                                                  const TBooleanDynArray& fins,
                                                  void (TServiceLibelleHeure::*modifier)(TypePositionPlage, uint32_t,
                                                                                         bool)) {
  if (debuts.size() < places.size() || fins.size() < places.size())
    Refuser<TResultatBaseModificationElementImpossible>();
  // Last place of a day, counted from 0: with 10 places per day it is 9.
  const uint32_t derniere = PlacesParJour() - 1;
  bool avecZero = false;
  // The whole list is scanned first because place 0, wherever it stands, changes which row the
  // ends are read from in every later step.
  for (uint32_t p : places) avecZero |= p == 0;
  // Places 0, 1, 2: row 1 writes the end of place 0 from fins[0], row 2 that of place 1 from
  // fins[1]. Places 1, 2, 3: row 1 writes the end of place 1 from fins[1]. The first row writes no
  // end, which also keeps i - 1 valid, and place 0 is excluded because 0 - 1 would wrap around in
  // unsigned arithmetic.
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

VT_RECENSER_SANS_TABLE(TServiceParametresConfiguration, IServiceParametresConfiguration)

VT_REGLAGE_CONFIGURATION(ModifierLienSelonAutresClasses, bool, LienSelonAutresClasses, ModifierLiensSelonAutresClasses)
VT_REGLAGE_CONFIGURATION(ModifierActivationModuleEtCursus, bool, ModulesEtCursusActives, ModifierModulesEtCursusActives)
VT_REGLAGE_CONFIGURATION(ModifierSuiviModificationPageHTML, bool, SuiviModificationPageHTML, ModifierSuiviModificationPageHTML)
VT_REGLAGE_CONFIGURATION(ModifierActivationCFA, bool, ActivationCFA, ModifierActivationCFA)
void TServiceParametresConfiguration::ModifierFichierRacineHTML(const std::string& AFichierRacineHTML) {
  TParametresConfiguration& c = Configuration();
  // Only the Nom part of the complete file name is compared with the requested text.
  ChangerParametre(c.NomFichierCompletHTML().Nom, AFichierRacineHTML,
                   [&](const std::string& v) { c.ModifierFichierHTML(v); });
}
void TServiceParametresConfiguration::ModifierGestionParEleves(bool AGestionParEleves) {
  TParametresConfiguration& c = Configuration();
  ChangerParametre(c.GestionParEleves(), AGestionParEleves, [&](bool v) { c.ModifierGestionParEleves(v); });
  // Runs after the new mode is stored, and even when the requested value equals the old one.
  if (PortsParametresBase().MettreAJourEffectifsGroupes) PortsParametresBase().MettreAJourEffectifsGroupes(Proxies());
  // The mode is read back from the set, not taken from the argument. Managing by students keeps
  // the links as they are.
  if (c.GestionParEleves() || !PortsParametresBase().SupprimerLien) return;
  // Without management by students, parts of different partitions are no
  // longer linked.
  TCardinalDynArray liens;
  // The link numbers are gathered in a local list first, so removing links in the loop doesn't
  // disturb the walk.
  TousLesLiensPartie(liens);
  for (uint32_t lien : liens) {
    TypeLiensPartieXi l;
    TypeRessourceXi a, b;
    // The link gives the two resources, and each resource gives its partition. If one of the three
    // records can't be read, the link is left alone and the loop goes on.
    if (!LireEnregistrement(XiLiensPartie, lien, &l, sizeof l) || !LireEnregistrement(XiRessource, l.ressource1, &a, sizeof a) ||
        !LireEnregistrement(XiRessource, l.ressource2, &b, sizeof b))
      continue;
    // Parts of partitions 3 and 5 lose their link; two parts of partition 3 keep theirs.
    if (a.identPartition != b.identPartition) PortsParametresBase().SupprimerLien(Proxies(), l.ressource1, l.ressource2);
  }
}
void TServiceParametresConfiguration::ModifierGestionEffectif(bool AGestionEffectif) {
  TParametresConfiguration& c = Configuration();
  ChangerParametre(c.GestionEffectifSaisi(), AGestionEffectif, [&](bool v) { c.ModifierGestionEffectifSaisi(v); });
  // As for management by students, the group counts are refreshed once the switch is stored,
  // changed or not.
  if (PortsParametresBase().MettreAJourEffectifsGroupes) PortsParametresBase().MettreAJourEffectifsGroupes(Proxies());
}
VT_REGLAGE_CONFIGURATION(ModifierConserverTrace, bool, ConserverTrace, ModifierConserverTrace)
VT_REGLAGE_CONFIGURATION(ModifierJoursConservationJournal, uint32_t, JoursConservationJournaux, ModifierJoursConservationJournaux)
VT_REGLAGE_CONFIGURATION(ModifierIndicatifSMSDefaut, const std::string&, IndicatifSMSDefaut, ModifierIndicatifSMSDefaut)

// ---- Proxies for a kind of client --------------------------------------------------------

void TServiceGestionProxies::ApresConstruction() {
  // The inherited construction step comes first, then the service registers itself.
  TServiceInvocable::ApresConstruction();
  RecenserServices();
}

void TServiceGestionProxies::RecenserServices() {
  TProxyAutoService* proxy = TProxyAutoService::Pour<IServiceGestionProxies>();
  // Set before the proxy is handed to RecenserService, so that it is registered with its client
  // types already in place.
  proxy->TypesClient = 1;
  RecenserService(IServiceGestionProxies::IID, proxy);
}

void TServiceGestionProxies::TableauProxies(TypeTableauProxies& Result, uint32_t ATypeDeClient) {
  // The result is overwritten, not added to; without a proxy list it comes back empty.
  Result = Proxies() ? Proxies()->TableauProxies(ATypeDeClient) : TypeTableauProxies{};
}

void EnregistrerServicesParametresBase() {
  EnregistrerFabrique<TServiceDemiPension>("TServiceDemiPension");
  EnregistrerFabrique<TServiceLibelleHeure>("TServiceLibelleHeure");
  EnregistrerFabrique<TServiceParametresConfiguration>("TServiceParametresConfiguration");
  // This service gets its own factory, which passes on the proxy list and ignores the base.
  EnregistrerFabriqueService(ServiceGestionProxies, [](TListeProxiesServicesInvocables* proxies, TNetBase*) {
    Nouveau<TServiceGestionProxies>(proxies);
  });
  TPortsServicesParametresBase& ports = PortsParametresBase();
  // Defaults fill only empty ports, so those installed earlier survive and a second registration
  // changes nothing in them.
  if (!ports.MettreAJourEffectifsGroupes)
    ports.MettreAJourEffectifsGroupes = [](TListeProxiesServicesInvocables* proxies) {
      ServiceGroupeDeListe(proxies)->MettreAJourEffectifCalculeTousLesGroupes(OOT_ContinuerSiErreur);
    };
  // Each port is tested separately: installing just one still leaves the other to its default. The
  // services are fetched from the list given at call time, so the lambda captures nothing.
  if (!ports.SupprimerLien)
    ports.SupprimerLien = [](TListeProxiesServicesInvocables* proxies, uint32_t a, uint32_t b) {
      ServiceRessourceDeListe(proxies)->SupprimerLien(a, b, true);
    };
}

const TPortsServicesParametresBase& PortsServicesParametresBase() { return PortsParametresBase(); }

}  // namespace vt
