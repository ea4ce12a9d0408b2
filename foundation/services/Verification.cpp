#include "foundation/services/Verification.h"

#include "foundation/services/OptionsEnTexte.h"
#include "foundation/services/ServiceInstalle.h"
#include "foundation/text/Format.h"

namespace vt {

const TypeEventId EvenementVerificationEchec = NouvelEventId();

// ---- TChaineVerification -------------------------------------------------------------

std::string TChaineVerification::NomPortee(TypePorteeVerification portee) {
  switch (portee) {
    case OV_Globale: return "OV_Globale";
    case OV_Partielle: return "OV_Partielle";
  }
  return "Inconnu";
}

std::string TChaineVerification::NomOption(TypeOptionVerification option) {
  switch (option) {
    case OV_AvecCorrection: return "OV_AvecCorrection";
    case OV_ArretSurErreur: return "OV_ArretSurErreur";
    case OV_AvecTrace: return "OV_AvecTrace";
    case OV_AvecMessage: return "OV_AvecMessage";
    default: return "Inconnu";
  }
}

std::string TChaineVerification::OptionsEnTexte(TypeOptionsVerification options) {
  return vt::OptionsEnTexte(options, NomOption);
}

// ---- TCustomVerifiable ---------------------------------------------------------------

TCustomVerifiable::~TCustomVerifiable() { Detruire(tracable_); }

HRESULT TCustomVerifiable::QueryInterface(const TGUID& iid, void** obj) {
  if (controleur_) return controleur_->QueryInterface(iid, obj);
  *obj = nullptr;
  if (ChercherParmi<TCustomVerifiable, ITracable, IVerifiable>(this, iid, obj)) return S_OK;
  return TListeObjetsInterfacable::QueryInterface(iid, obj);
}

TCustomTracable& TCustomVerifiable::Tracable() {
  if (!tracable_) tracable_ = Nouveau<TCustomTracable>();
  return *tracable_;
}

void TCustomVerifiable::SetActive(bool valeur) {
  if (valeur == verificationActive_) return;
  verificationActive_ = valeur;
  if (OnChangement) OnChangement(this);
}

void TCustomVerifiable::AjouterOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  options_.at(portee) = options_.at(portee) + options;
  for (int32_t i = 0; i < Count(); ++i)
    if (auto* enfant = Enfant(i)) enfant->AjouterOptions(portee, options);
}

void TCustomVerifiable::RetirerOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  options_.at(portee) = options_.at(portee) - options;
  for (int32_t i = 0; i < Count(); ++i)
    if (auto* enfant = Enfant(i)) enfant->RetirerOptions(portee, options);
}

TResultat* TCustomVerifiable::Verifier(TOptionsVerification* options) {
  if (!verificationActive_ || !options || options->Arret) return nullptr;
  TypeOptionsVerification communes = options_.at(options->Portee) * options->Options;
  if (communes.EstVide()) return nullptr;
  auto* sous = Nouveau<TOptionsVerification>(options->Portee, true, communes);
  TResultat* reponse = nullptr;
  // The stop is handed up whatever happens below, an exception included.
  struct RemonterArret {
    TOptionsVerification* options;
    TOptionsVerification* sous;
    ~RemonterArret() { options->Arret = sous->Arret; }
  } remonter{options, sous};
  for (int32_t i = 0; i < Count(); ++i) {
    auto* enfant = Enfant(i);
    if (!enfant) continue;
    TResultat* resultat = enfant->Verifier(sous);
    if (resultat) {
      ChainerErreur(resultat, reponse, "TCustomVerifiable.Verifier");
      if (communes.Contient(OV_ArretSurErreur)) break;
    }
    if (sous->Arret) break;
  }
  if (reponse) ApresEchec(options, reponse);
  return reponse;
}

std::string TCustomVerifiable::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
  std::string texte = t.Propriete("VerificationActive", verificationActive_ ? "True" : "False");
  for (auto portee : {OV_Globale, OV_Partielle})
    texte += t.Propriete(Format("Options [%s]", {TChaineVerification::NomPortee(portee)}),
                         TChaineVerification::OptionsEnTexte(options_.at(portee)));
  return texte;
}

std::string TCustomVerifiable::TracerParametres(uint8_t detail, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  std::string texte;
  for (int32_t i = 0; i < Count(); ++i)
    if (auto* enfant = Enfant(i)) texte += enfant->Tracer(detail, traceur);
  return texte;
}

std::string TCustomVerifiable::Tracer(uint8_t detail, TCustomTraceur* traceur) {
  return TracerClasse(*this, ClassName(), detail, traceur);
}

std::string TCustomVerifiable::EnTexte() { return GetTraceActive() ? Tracer(0, nullptr) : std::string(); }

// ---- TServiceVerifiables ---------------------------------------------------------------

void TServiceVerifiables::AvantDestruction() {
  FreeAndNil(partie_);
  TServiceInterfaces::AvantDestruction();
}

TCustomVerifiable& TServiceVerifiables::Partie() {
  if (!partie_) partie_ = Nouveau<TCustomVerifiable>(false, static_cast<IVerifiable*>(this));
  return *partie_;
}

bool TServiceVerifiables::Ajouter(IInterface* interface) {
  IPtr<IVerifiable> verifiable;
  return Supports(interface, verifiable) && TServiceInterfaces::Ajouter(verifiable.get());
}

bool TServiceVerifiables::Retirer(IInterface* interface) {
  IPtr<IVerifiable> verifiable;
  return Supports(interface, verifiable) && TServiceInterfaces::Retirer(verifiable.get());
}

template <class Action>
void TServiceVerifiables::PourChaque(Action action) {
  TListeInterfaces* liste = Interfaces();
  for (int32_t i = 0; i < liste->Count(); ++i) action(static_cast<IVerifiable*>(liste->Items(i)));
}

void TServiceVerifiables::AjouterOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  PourChaque([&](IVerifiable* v) { v->AjouterOptions(portee, options); });
}

void TServiceVerifiables::RetirerOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  PourChaque([&](IVerifiable* v) { v->RetirerOptions(portee, options); });
}

TResultat* TServiceVerifiables::Verifier(TOptionsVerification* options) {
  if (!options || !GetActif()) return nullptr;
  TypeOptionsVerification communes = GetOptions(options->Portee) * options->Options;
  if (communes.EstVide()) return nullptr;
  auto* sous = Nouveau<TOptionsVerification>(options->Portee, true, communes);
  TResultat* reponse = nullptr;
  PourChaque([&](IVerifiable* v) { ChainerErreur(v->Verifier(sous), reponse, "TServiceVerifiables.Verifier"); });
  if (reponse) Signaler(options, reponse);
  return reponse;
}

void TServiceVerifiables::Signaler(TOptionsVerification*, TResultat* resultat) {
  Notifier(EvenementVerificationEchec, resultat);
}

TObject* TServiceVerifiables::Traiter() {
  return Verifier(Nouveau<TOptionsVerification>(PorteeParDefaut, true, GetOptions(PorteeParDefaut)));
}

// ---- TSingletonVerifiables ---------------------------------------------------------------

namespace {
TServiceVerifiables* serviceVerifiables = nullptr;

TServiceVerifiables& ServiceCree() {
  TSingletonVerifiables::Service(true);
  return *serviceVerifiables;
}
}  // namespace

IPtr<IServiceInterfaces> TSingletonVerifiables::Service(bool creer) {
  if (!serviceVerifiables && creer) Initialiser();
  return serviceVerifiables ? IPtr<IServiceInterfaces>(serviceVerifiables) : nullptr;
}

void TSingletonVerifiables::Initialiser() {
  InstallerService(serviceVerifiables, "TSingletonVerifiables", Nouveau<TStockageInterfacesParThread>(), 0, 0, false);
  EnregistrerFinalisation(ReferenceClasse());
}

void TSingletonVerifiables::Finaliser() { RetirerService(serviceVerifiables); }

TypePorteeVerification TSingletonVerifiables::GetPorteeParDefaut() { return ServiceCree().PorteeParDefaut; }

TypeOptionsVerification TSingletonVerifiables::GetOptions(TypePorteeVerification portee) {
  return ServiceCree().GetOptions(portee);
}

void TSingletonVerifiables::SetOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  ServiceCree().SetOptions(portee, options);
}

}  // namespace vt
