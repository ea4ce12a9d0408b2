/*
 * Runs consistency checks through nodes, which pass a request to their children, and through a
 * service, which passes it to its registered structures. Each Verifier intersects the request's
 * options with its own, hands the result down in a new options object and chains the failures that
 * come back into one result. A node then calls ApresEchec on itself, while the service publishes
 * an event. The static functions at the end reach one shared service, created on first need.
 */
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
  // Reached only by a value outside the enumeration, such as one cast from an integer.
  return "Inconnu";
}

std::string TChaineVerification::NomOption(TypeOptionVerification option) {
  switch (option) {
    case OV_AvecCorrection: return "OV_AvecCorrection";
    case OV_ArretSurErreur: return "OV_ArretSurErreur";
    case OV_AvecTrace: return "OV_AvecTrace";
    case OV_AvecMessage: return "OV_AvecMessage";
    // OV_Supplementaire has no case of its own and is named "Inconnu" too.
    default: return "Inconnu";
  }
}

std::string TChaineVerification::OptionsEnTexte(TypeOptionsVerification options) {
  return vt::OptionsEnTexte(options, NomOption);
}

// ---- TCustomVerifiable ---------------------------------------------------------------

VT_NOEUD_TRACABLE_DEFINI(TCustomVerifiable, IVerifiable)

void TCustomVerifiable::SetActive(bool valeur) {
  // Setting the same value again returns before the callback, so OnChangement fires on real
  // changes only; the flag is stored first so that the callback reads the new value.
  if (valeur == verificationActive_) return;
  verificationActive_ = valeur;
  if (OnChangement) OnChangement(this);
}

void TCustomVerifiable::AjouterOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  // An out-of-range scope makes at() throw before any child is touched. Children are updated even
  // when this node is inactive.
  options_.at(portee) = options_.at(portee) + options;
  for (int32_t i = 0; i < Count(); ++i)
    if (auto* enfant = Enfant(i)) enfant->AjouterOptions(portee, options);
}

void TCustomVerifiable::RetirerOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  // SetOptions changes this node alone, whereas this goes down the tree; a child keeps its other
  // options, even those its parent lacks.
  options_.at(portee) = options_.at(portee) - options;
  for (int32_t i = 0; i < Count(); ++i)
    if (auto* enfant = Enfant(i)) enfant->RetirerOptions(portee, options);
}

TResultat* TCustomVerifiable::Verifier(TOptionsVerification* options) {
  // Null is also the answer when no check ran, so it does not by itself prove consistency.
  if (!verificationActive_ || !options || options->Arret) return nullptr;
  // A node can only narrow the request. With the default options, a request for OV_ArretSurErreur
  // and OV_AvecTrace leaves OV_AvecTrace alone: the children never see the stop option and the
  // loop below goes on after a failure.
  TypeOptionsVerification communes = options_.at(options->Portee) * options->Options;
  if (communes.EstVide()) return nullptr;
  // The narrowed set goes into a new object so that the caller's options stay intact for the
  // siblings checked after this node.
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
      // This break leaves Arret unset. Enclosing nodes of this class still stop, because sets only
      // narrow on the way down, so they hold the option too.
      if (communes.Contient(OV_ArretSurErreur)) break;
    }
    // A child may ask for a stop without reporting a failure, hence a test apart from the result.
    if (sous->Arret) break;
  }
  // This runs before remonter is destroyed, so options->Arret does not yet show a stop asked by a
  // child.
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


// ---- TServiceVerifiables ---------------------------------------------------------------

VT_SERVICE_PARTIE_DEFINIE(TServiceVerifiables, TCustomVerifiable, IVerifiable)

void TServiceVerifiables::AjouterOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  PourChaque([&](IVerifiable* v) { v->AjouterOptions(portee, options); });
}

void TServiceVerifiables::RetirerOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  PourChaque([&](IVerifiable* v) { v->RetirerOptions(portee, options); });
}

TResultat* TServiceVerifiables::Verifier(TOptionsVerification* options) {
  if (!options || !GetActif()) return nullptr;
  // An option must be in the request, in the service's own set and in a node's set to reach that
  // node's children.
  TypeOptionsVerification communes = GetOptions(options->Portee) * options->Options;
  if (communes.EstVide()) return nullptr;
  auto* sous = Nouveau<TOptionsVerification>(options->Portee, true, communes);
  TResultat* reponse = nullptr;
  PourChaque([&](IVerifiable* v) { ChainerErreur(v->Verifier(sous), reponse, "TServiceVerifiables.Verifier"); });
  // ApresEchec is not called here, so a failure does not switch the service off as it does a node.
  if (reponse) Signaler(options, reponse);
  return reponse;
}

void TServiceVerifiables::Signaler(TOptionsVerification*, TResultat* resultat) {
  Notifier(EvenementVerificationEchec, resultat);
}

TObject* TServiceVerifiables::Traiter() {
  // The request carries the service's own options, so the intersection in Verifier removes none of
  // them.
  return Verifier(Nouveau<TOptionsVerification>(PorteeParDefaut, true, GetOptions(PorteeParDefaut)));
}

// ---- TSingletonVerifiables ---------------------------------------------------------------

namespace {
TServiceVerifiables* serviceVerifiables = nullptr;

TServiceVerifiables& ServiceCree() {
  // Called for its side effect: it fills the pointer that the next line dereferences.
  TSingletonVerifiables::Service(true);
  return *serviceVerifiables;
}
}  // namespace

IPtr<IServiceInterfaces> TSingletonVerifiables::Service(bool creer) {
  // With creer false this is a plain query, which answers null rather than creating the service.
  if (!serviceVerifiables && creer) Initialiser();
  return serviceVerifiables ? IPtr<IServiceInterfaces>(serviceVerifiables) : nullptr;
}

void TSingletonVerifiables::Initialiser() {
  InstallerService(serviceVerifiables, "TSingletonVerifiables", Nouveau<TStockageInterfacesParThread>(), 0, 0, false);
  EnregistrerFinalisation(ReferenceClasse());
}

void TSingletonVerifiables::Finaliser() { RetirerService(serviceVerifiables); }

// Even this read creates the service when there is none yet, as do the two functions below.
TypePorteeVerification TSingletonVerifiables::GetPorteeParDefaut() { return ServiceCree().PorteeParDefaut; }

TypeOptionsVerification TSingletonVerifiables::GetOptions(TypePorteeVerification portee) {
  return ServiceCree().GetOptions(portee);
}

void TSingletonVerifiables::SetOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  ServiceCree().SetOptions(portee, options);
}

}  // namespace vt
