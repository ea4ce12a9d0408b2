/*
 * Sends orders to the interlocutor that handles them, writes and reads their requests and answers,
 * and holds the interlocutors. Envoyer settles on a behaviour, then either treats the order on the
 * spot or lets the behaviour find the matching interface on the interlocutor. Requests and answers
 * are made of the order's parameters, filtered by EstDansRequete and EstDansReponse, so both ends
 * must agree on these filters. A result held by a property is counted in resultats_ while the
 * parameter only points to it; DefinirResultatPropriete keeps the two together.
 */
#include "database/network/OrdreReseau.h"

#include "foundation/text/Format.h"

namespace vt {

// ---- Orders -----------------------------------------------------------------------

void TClasseOrdreReseau::EnregistrerInstanciateurs(IMetaInfo* meta) const {
  meta->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurOrdreReseau>(this));
  meta->AjouterExtension(IInstanciateurObjetSerialisable::IID, Nouveau<TInstanciateurOrdreReseau>(this));
}

// A null interlocutor is replaced by the default one at construction, so a server installed later
// does not change orders already made.
TOrdreReseau::TOrdreReseau(TInterlocuteur* interlocuteur)
    : TSerializable(true, false, nullptr),
      interlocuteur_(interlocuteur ? interlocuteur : TGestionnaireInterlocuteurs::InterlocuteurParDefaut()) {}

TOrdreReseau::TOrdreReseau(bool collecte, bool libererAZero, IInterface* controleur)
    : TSerializable(collecte, libererAZero, controleur),
      interlocuteur_(TGestionnaireInterlocuteurs::InterlocuteurParDefaut()) {}

TOrdreReseau::~TOrdreReseau() = default;

// True for a property whose class is TResultat or descends from it; a property without a class, or
// an index out of range, gives false.
bool TOrdreReseau::EstProprieteResultat(int32_t index) const {
  const auto& proprietes = ClassType().Proprietes();
  if (index < 0 || size_t(index) >= proprietes.size()) return false;
  TClass classe = proprietes[size_t(index)]->Classe();
  return classe && classe->HeriteDe(&TResultat::ReferenceClasse());
}

IPtr<IResultat> TOrdreReseau::ResultatPropriete(int32_t index) const {
  return index >= 0 && size_t(index) < resultats_.size() ? resultats_[size_t(index)] : nullptr;
}

void TOrdreReseau::DefinirResultatPropriete(int32_t index, IPtr<IResultat> resultat) {
  if (!EstProprieteResultat(index)) return;
  // The list grows only as far as needed: setting index 3 on an empty list makes four entries, the
  // first three null. ResultatPropriete answers null beyond the end.
  if (resultats_.size() <= size_t(index)) resultats_.resize(size_t(index) + 1);
  resultats_[size_t(index)] = std::move(resultat);
  auto& parametre = Parametre<TParametreObject>(index);
  // The count in resultats_ keeps the object alive, so the parameter must give up ownership before
  // it receives the pointer.
  parametre.LibererValeur = false;
  parametre.SetValeur(ObjetInterface(resultats_[size_t(index)].get()));
}

// Nothing is written here for a refused parameter, so LireProprietes must run with the same filter
// and the same parameter order to stay aligned with the stream.
template <class Predicat>
void TOrdreReseau::EcrireProprietes(IFormatter* formateur, TClasseFormat format, Predicat accepte) {
  const auto& parametres = Parametres();
  for (int32_t i = 0; i < int32_t(parametres.size()); ++i)
    if (accepte(i)) format->EcrireInstance(parametres[size_t(i)], formateur);
}

template <class Predicat>
void TOrdreReseau::LireProprietes(IFormatter* formateur, TClasseFormat format, Predicat accepte) {
  const auto& parametres = Parametres();
  for (int32_t i = 0; i < int32_t(parametres.size()); ++i) {
    if (!accepte(i)) continue;
    if (!EstProprieteResultat(i)) {
      format->LireInstance(parametres[size_t(i)], formateur);
      continue;
    }
    // The result read is handed to reference counting; the parameter never
    // owns it, whatever the stream says.
    auto& parametre = Parametre<TParametreObject>(i);
    // With the parameter emptied first, whatever it holds after the read came from the stream.
    parametre.SetValeur(nullptr);
    format->LireInstance(&parametre, formateur);
    parametre.LibererValeur = false;
    TObject* lu = parametre.GetValeur();
    // The object is taken out of the parameter before its fate is decided: a TResultat is adopted
    // and put back through DefinirResultatPropriete, anything else is destroyed and the property
    // becomes null.
    parametre.SetValeur(nullptr);
    if (auto* resultat = dynamic_cast<TResultat*>(lu)) {
      DefinirResultatPropriete(i, AdopterResultat(resultat));
    } else {
      Detruire(lu);
      DefinirResultatPropriete(i, nullptr);
    }
  }
}

void TOrdreReseau::EcrireRequete(IFormatter* formateur, TClasseFormat format) {
  // The flag comes ahead of the properties and LireRequete reads it first; answers carry no such
  // flag.
  formateur->EcrireBoolean(SynchroneEffectif != 0);
  EcrireProprietes(formateur, format, [this](int32_t i) { return EstDansRequete(i); });
}

void TOrdreReseau::LireRequete(IFormatter* formateur, TClasseFormat format) {
  bool synchrone = false;
  // A negative return means that the flag could not be read, and the properties behind it are then
  // not attempted.
  if (formateur->LireBoolean(synchrone) < 0) throw EReadError(Flux_RS_ErreurLecture.Texte());
  SynchroneEffectif = synchrone ? 1 : 0;
  LireProprietes(formateur, format, [this](int32_t i) { return EstDansRequete(i); });
}

void TOrdreReseau::EcrireReponse(IFormatter* formateur, TClasseFormat format) {
  EcrireProprietes(formateur, format, [this](int32_t i) { return EstDansReponse(i); });
}

void TOrdreReseau::LireReponse(IFormatter* formateur, TClasseFormat format) {
  LireProprietes(formateur, format, [this](int32_t i) { return EstDansReponse(i); });
}

// An explicit behaviour wins over the interlocutor's own. The result is null when neither exists,
// and Envoyer then returns null without treating the order.
TComportement TOrdreReseau::Comportement(TComportement comportement) const {
  if (comportement) return comportement;
  return interlocuteur_ ? interlocuteur_->Comportement : nullptr;
}

IPtr<IResultat> TOrdreReseau::Envoyer(TComportement comportement, uint32_t options) {
  TComportement b = Comportement(comportement);
  if (!b) return nullptr;
  // Settled before the order is executed, so that a request written during the send carries the
  // right flag. Synchrone at 1 sets it even under a behaviour that is not synchronous.
  SynchroneEffectif = Synchrone == 1 || b->HeriteDe(ComportementDe<TComportementSynchrone>()) ? 1 : 0;
  // Only the exact local class takes this shortcut, which needs no interlocutor; a class derived
  // from it goes through Executer.
  if (b == ComportementDe<TComportementLocal>()) return TraiterLocalement();
  return b->Executer(this, interlocuteur_, options);
}

IPtr<IResultat> TOrdreReseau::TraiterLocalement() {
  AvantTraiter();
  IPtr<IResultat> resultat = Traiter();
  // The result is recorded before ApresTraiter, so that step can already rely on it.
  DefinirResultatTraiter(resultat);
  ApresTraiter();
  return resultat;
}

// If that place is empty, the null pointer makes the TOrdreReseau constructor fall back on the
// default interlocutor.
TCommandeReseau::TCommandeReseau() : TCommandeReseau(TGestionnaireInterlocuteurs::Interlocuteur(1)) {}

TCommandeReseau::TCommandeReseau(TInterlocuteur* interlocuteur) : TOrdreReseau(interlocuteur) {
  Synchrone = SynchroneEffectif = 0;
}

TCommandeReseau::TCommandeReseau(bool collecte, bool libererAZero, IInterface* controleur)
    : TOrdreReseau(collecte, libererAZero, controleur) {
  Synchrone = SynchroneEffectif = 0;
}

// ---- Behaviours -----------------------------------------------------------------------

IPtr<IResultat> TComportementLocal::Executer(const TClasseComportementCS&, TObject* ordre, TInterlocuteur*,
                                             uint32_t) {
  // An object that is not an order gives an error result, not an exception; a null one appears as
  // "nil" in its text.
  if (auto* o = dynamic_cast<TOrdreReseau*>(ordre)) return o->TraiterLocalement();
  return NouvelleErreur(
      Format(OrdreReseau_RS_PasUnOrdre_S.Texte(), {ordre ? ordre->ClassName() : std::string("nil")}));
}

namespace {

// The order handed to the interlocutor that answers I; the errors of a
// behaviour that nobody implements.
template <class I>
IPtr<IResultat> ExecuterPar(const TClasseComportementCS& soi, TObject* ordre, TInterlocuteur* interlocuteur,
                            uint32_t options) {
  // Without an interlocutor the answer is null, not an error result, so callers must tell the two
  // apart.
  if (!interlocuteur) return nullptr;
  auto* o = dynamic_cast<TOrdreReseau*>(ordre);
  IPtr<I> traitement;
  if (o && Supports(interlocuteur->Identite(), traitement)) return traitement->TraiterOrdre(o, options);
  // Reached when the interlocutor lacks the interface or the object is not an order. If the object
  // itself implements the interface, the error speaks of an obsolete mechanism; otherwise it names
  // the behaviour and the interlocutor's class.
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(ordre);
      interfacable && Supports<I>(interfacable->Identite()))
    return NouvelleErreur(OrdreReseau_RS_MecanismeObsolete.Texte());
  return NouvelleErreur(
      Format(OrdreReseau_RS_ComportementNonImplemente_SS.Texte(), {soi.NomClasse(), interlocuteur->ClassName()}));
}

}  // namespace

// This differs from the asynchronous behaviour only in the interface sought on the interlocutor;
// neither falls back on the other's.
IPtr<IResultat> TComportementSynchrone::Executer(const TClasseComportementCS& soi, TObject* ordre,
                                                 TInterlocuteur* interlocuteur, uint32_t options) {
  return ExecuterPar<ITraitementOrdreSynchrone>(soi, ordre, interlocuteur, options);
}

IPtr<IResultat> TComportementAsynchrone::Executer(const TClasseComportementCS& soi, TObject* ordre,
                                                  TInterlocuteur* interlocuteur, uint32_t options) {
  return ExecuterPar<ITraitementOrdreAsynchrone>(soi, ordre, interlocuteur, options);
}

// ---- Interlocutors ----------------------------------------------------------------------

IPtr<IResultat> TInterlocuteurLocal::TraiterOrdre(TOrdreReseau* ordre, uint32_t) {
  return ordre ? ordre->TraiterLocalement() : nullptr;
}

namespace {
std::array<TPossede<TInterlocuteur>, TGestionnaireInterlocuteurs::NombreInterlocuteurs>& Emplacements() {
  static std::array<TPossede<TInterlocuteur>, TGestionnaireInterlocuteurs::NombreInterlocuteurs> emplacements;
  static bool initialises = false;
  if (!initialises) {
    // The flag is raised before the local interlocutor is made, so a nested call would not start
    // the filling again. The other places stay empty until DefinirInterlocuteur fills them.
    initialises = true;
    emplacements[TGestionnaireInterlocuteurs::IndexLocal].reset(Nouveau<TInterlocuteurLocal>());
    TClasseNonInstanciable::EnregistrerFinalisation(TGestionnaireInterlocuteurs::ReferenceClasse());
  }
  return emplacements;
}
}  // namespace

TInterlocuteur* TGestionnaireInterlocuteurs::Interlocuteur(int32_t index) {
  if (index < 0 || index >= NombreInterlocuteurs) return nullptr;
  return Emplacements()[size_t(index)].get();
}

void TGestionnaireInterlocuteurs::DefinirInterlocuteur(int32_t index, TInterlocuteur* interlocuteur) {
  if (index < 0 || index >= NombreInterlocuteurs) return;
  // The place takes ownership and frees its previous occupant. Passing null empties it; done to
  // the server's place, this sends the default back to the local interlocutor.
  Emplacements()[size_t(index)].reset(interlocuteur);
}

TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurParDefaut() {
  if (TInterlocuteur* serveur = Interlocuteur(IndexServeur)) return serveur;
  return Interlocuteur(IndexLocal);
}

void TGestionnaireInterlocuteurs::Finaliser() {
  // The places are emptied but not filled again on later calls, so from here on even the default
  // interlocutor is null unless a new one is set.
  for (auto& emplacement : Emplacements()) emplacement.reset();
}

}  // namespace vt
