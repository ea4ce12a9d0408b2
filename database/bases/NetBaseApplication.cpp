#include "database/bases/NetBaseApplication.h"

#include <map>

#include "database/bases/NetBase.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/AvancerPatience.h"

namespace vt {

namespace {

struct Registre {
  std::map<int32_t, TNetBase*> bases;
  std::map<int32_t, TPossede<TNetBase>> fabriquees;
  TFabriqueNetBase fabrique;
  TFournisseurBase baseCourante;
  std::function<bool()> refusJournal;
  std::function<bool(const std::string&)> consentement;
  std::function<void()> traiterMessages;
  std::function<void()> signalerModification;
  std::function<void()> effacerModification;
};

VT_INSTANCE_STATIQUE(LeRegistre, Registre)

// The application's base (index 0), as the registry holds it: the services
// and the solver ask for it thousands of times a second. Null while the
// registry has none.
TNetBase* baseZero = nullptr;
// Whether the registry holds a base or a factory: without either, no index
// has a base (the tools that make their base themselves ask all the same).
bool registreOccupe = false;
// Whether a provider of the current base is installed; without one the
// current base is the application's.
bool avecFournisseur = false;

void Retenir(Registre& r, int32_t index, TNetBase* base) {
  if (base) r.bases[index] = base;
  else r.bases.erase(index);
  if (index == 0) baseZero = base;
  registreOccupe = !r.bases.empty() || bool(r.fabrique);
}

// The registry's answer, apart so that the frequent answer of
// NetBaseApplication stays a few instructions.
[[gnu::noinline]] TNetBase* ChercherNetBaseApplication(int32_t index) {
  if (!registreOccupe) return nullptr;
  Registre& r = LeRegistre();
  if (auto i = r.bases.find(index); i != r.bases.end()) return i->second;
  if (!r.fabrique) return nullptr;
  TNetBase* base = r.fabrique(index);
  if (!base) return nullptr;
  r.fabriquees[index].reset(base);
  Retenir(r, index, base);
  return base;
}

}  // namespace

TNetBase* NetBaseApplication(int32_t index) {
  if (index == 0 && baseZero) return baseZero;
  return ChercherNetBaseApplication(index);
}

void DefinirNetBaseApplication(int32_t index, TNetBase* base) { Retenir(LeRegistre(), index, base); }

void InstallerFabriqueNetBase(TFabriqueNetBase fabrique) {
  Registre& r = LeRegistre();
  r.fabrique = std::move(fabrique);
  registreOccupe = !r.bases.empty() || bool(r.fabrique);
}

void LibererNetBasesApplication() {
  Registre& r = LeRegistre();
  r.bases.clear();
  baseZero = nullptr;
  registreOccupe = bool(r.fabrique);
  auto fabriquees = std::move(r.fabriquees);
  r.fabriquees.clear();
}

TNetBase* BaseCourante() {
  if (!avecFournisseur) return NetBaseApplication(0);
  Registre& r = LeRegistre();
  return r.baseCourante ? r.baseCourante() : NetBaseApplication(0);
}

void InstallerBaseCourante(TFournisseurBase fournisseur) {
  avecFournisseur = bool(fournisseur);
  LeRegistre().baseCourante = std::move(fournisseur);
}

bool ApplicationRefuseJournal() {
  Registre& r = LeRegistre();
  return r.refusJournal && r.refusJournal();
}

void InstallerRefusJournal(std::function<bool()> refus) { LeRegistre().refusJournal = std::move(refus); }

bool ConsentementApplication(const std::string& action) {
  Registre& r = LeRegistre();
  return !r.consentement || r.consentement(action);
}

void InstallerConsentementApplication(std::function<bool(const std::string& action)> consentement) {
  LeRegistre().consentement = std::move(consentement);
}

void TraiterMessagesApplication() {
  Registre& r = LeRegistre();
  if (r.traiterMessages) r.traiterMessages();
  else AvancerPatience();
}

void InstallerTraitementMessagesApplication(std::function<void()> traiter) {
  LeRegistre().traiterMessages = std::move(traiter);
}

void SignalerModificationBase() {
  Registre& r = LeRegistre();
  if (r.signalerModification) r.signalerModification();
}

void InstallerSignalementModificationBase(std::function<void()> signaler) {
  LeRegistre().signalerModification = std::move(signaler);
}

void EffacerModificationBase() {
  Registre& r = LeRegistre();
  if (r.effacerModification) r.effacerModification();
}

void InstallerEffacementModificationBase(std::function<void()> effacer) {
  LeRegistre().effacerModification = std::move(effacer);
}

void SansModifierLaBase(const std::function<void()>& travail) {
  TNetBase* base = NetBaseApplication(0);
  const bool modifiee = base && base->EstModifie();
  travail();
  if (!modifiee) EffacerModificationBase();
}

}  // namespace vt
