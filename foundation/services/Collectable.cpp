#include "foundation/services/Collectable.h"

#include "foundation/services/OptionsEnTexte.h"
#include "foundation/services/ServiceInstalle.h"

namespace vt {

// ---- TChaineCollectable ------------------------------------------------------------

std::string TChaineCollectable::NomOption(TypeOptionCollecte option) {
  switch (option) {
    case OC_Globale: return "OC_Globale";
    case OC_AvecDestruction: return "OC_AvecDestruction";
    case OC_AvecTrace: return "OC_AvecTrace";
    case OC_AvecMessage: return "OC_AvecMessage";
  }
  return "Inconnu";
}

std::string TChaineCollectable::OptionsEnTexte(TypeOptionsCollecte options) {
  return vt::OptionsEnTexte(options, NomOption);
}

// ---- TCustomCollectable ------------------------------------------------------------

VT_NOEUD_TRACABLE_DEFINI(TCustomCollectable, ICollectable)

void TCustomCollectable::SetCollecteActive(bool valeur) {
  if (valeur == collecteActive_) return;
  collecteActive_ = valeur;
  if (OnChangement) OnChangement(this);
}

void TCustomCollectable::AjouterOptions(TypeOptionsCollecte options) {
  options_ = options_ + options;
  for (int32_t i = 0; i < Count(); ++i)
    if (auto* enfant = Enfant(i)) enfant->AjouterOptions(options);
}

void TCustomCollectable::RetirerOptions(TypeOptionsCollecte options) {
  options_ = options_ - options;
  for (int32_t i = 0; i < Count(); ++i)
    if (auto* enfant = Enfant(i)) enfant->RetirerOptions(options);
}

void TCustomCollectable::Collecter(TypeOptionsCollecte options, TResultat*& resultat) {
  TypeOptionsCollecte communes = options * options_;
  if (!collecteActive_ || communes.EstVide()) return;
  for (int32_t i = 0; i < Count(); ++i) {
    auto* enfant = Enfant(i);
    if (!enfant) continue;
    TResultat* local = nullptr;
    enfant->Collecter(communes, local);
    ChainerErreur(local, resultat, "TCustomCollectable.Collecter");
  }
  if (resultat && OnCollecte) OnCollecte(this, resultat);
}

std::string TCustomCollectable::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
  return t.Propriete("Options", TChaineCollectable::OptionsEnTexte(options_)) +
         t.Propriete("CollecteActive", collecteActive_ ? "True" : "False");
}


// ---- TServiceCollectables ------------------------------------------------------------

TServiceCollectables::TServiceCollectables(std::string nom, TStockageDonnees* stockage)
    : TServiceInterfaces(std::move(nom), stockage) {
  SetOptions({OC_Globale});
}

VT_SERVICE_PARTIE_DEFINIE(TServiceCollectables, TCustomCollectable, ICollectable)

void TServiceCollectables::AjouterOptions(TypeOptionsCollecte options) {
  PourChaque([&](ICollectable* c) { c->AjouterOptions(options); });
}

void TServiceCollectables::RetirerOptions(TypeOptionsCollecte options) {
  PourChaque([&](ICollectable* c) { c->RetirerOptions(options); });
}

void TServiceCollectables::Collecter(TypeOptionsCollecte options, TResultat*& resultat) {
  TypeOptionsCollecte propres = GetOptions();
  if ((propres * options).EstVide()) return;
  PourChaque([&](ICollectable* c) {
    TResultat* local = nullptr;
    c->Collecter(propres, local);
    ChainerErreur(local, resultat, "TServiceCollectables.Collecter");
  });
}

TObject* TServiceCollectables::Traiter() {
  TResultat* resultat = nullptr;
  Collecter(GetOptions(), resultat);
  return resultat;
}

// ---- TSingletonCollectables ------------------------------------------------------------

namespace {
TServiceCollectables* serviceCollectables = nullptr;
}

IPtr<IServiceInterfaces> TSingletonCollectables::Service(bool creer) {
  if (!serviceCollectables && creer) Initialiser();
  return serviceCollectables ? IPtr<IServiceInterfaces>(serviceCollectables) : nullptr;
}

void TSingletonCollectables::Initialiser() {
  InstallerService(serviceCollectables, "TSingletonCollectables", Nouveau<TStockageInterfacesParThread>(), 0, 2, true);
  EnregistrerFinalisation(ReferenceClasse());
}

void TSingletonCollectables::Finaliser() { RetirerService(serviceCollectables); }

}  // namespace vt
