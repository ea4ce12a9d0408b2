/*
 * Carries a service call from a client proxy to an implementation and back, and describes the
 * methods that such calls name. On the calling side TraiterAppel writes the sent arguments to a
 * memory stream, and the invoker wraps it in a TOrdreInvocationService. On the receiving side
 * Traiter finds the addressed proxy and runs the method's executor, which reads and answers
 * through TAppelLocal; the answer then replaces the request in the same stream. Both sides walk
 * the same parameter list in the same order and let the mode bits decide what is on the wire, so
 * their method tables must agree. Those tables sit in a state that proxies may share and that is
 * built, under a lock, on first reading.
 */
#include "services/invocation/InvocationServices.h"

#include <stdexcept>

#include "database/model/MetaInfoAuDemarrage.h"
#include "database/transactions/Publisher.h"
#include "foundation/serialisation/Formats.h"
#include "foundation/services/OptionsWrapper.h"
#include "foundation/serialisation/IdentificationReseau.h"
#include "services/invocation/BlocBinaire.h"

namespace vt {

namespace {

// Reads one object and hands its ownership to the caller. An absent object and one of another
// class both end in the read error, so callers can rely on a non-null result.
template <class T>
T* LireObjetDe(IFormatter* f) {
  TObject* objet = f->LireObjet(ClasseFormat<TFSComplet>());
  auto* t = dynamic_cast<T*>(objet);
  if (!t) {
    // The object belongs to nobody yet, so it is destroyed before the throw or it would leak.
    if (objet) Detruire(objet);
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  }
  return t;
}

// A count read from a stream, bounded by the bytes that remain.
int32_t LireCompteObjets(IFormatter* f) {
  int32_t n = 0;
  invocation::VerifierLu(f->LireInteger(n), 4);
  TStream* flux = f->Flux();
  // The bound takes each object to need at least one byte: with 10 bytes left, a count of 10
  // passes and 11 is refused. Without a stream only the sign is checked. The comparison is made in
  // 64 bits because stream sizes can exceed a 32-bit count.
  if (n < 0 || (flux && int64_t(n) > flux->Size() - flux->Position())) throw EReadError(Flux_RS_ErreurLecture.Texte());
  return n;
}

// A list of owned objects: its count, then each object whole.
template <class T>
void EcrireObjets(IFormatter* f, const std::vector<TPossede<T>>& objets) {
  f->EcrireInteger(int32_t(objets.size()));
  for (const auto& o : objets) f->EcrireInstance(o.get(), ClasseFormat<TFSComplet>());
}
// Read back in place of the list; `vide` runs once it is emptied, before the
// first object is read.
template <class T, class F>
void LireObjets(IFormatter* f, std::vector<TPossede<T>>& objets, F&& vide) {
  // The count is checked before anything is cleared, so a bad count leaves the old list intact. A
  // failure further on leaves the objects read up to that point.
  const int32_t n = LireCompteObjets(f);
  objets.clear();
  vide();
  for (int32_t i = 0; i < n; ++i) objets.emplace_back(LireObjetDe<T>(f));
}

}  // namespace

// ---- TInfoParametre ----------------------------------------------------------------------------

void TInfoParametre::Ecrire(IFormatter* f, TClasseFormat format) {
  TObjetSerialisable::Ecrire(f, format);
  f->EcrireString(Nom);
  f->EcrireInteger(Position);
  f->EcrireByte(Mode);
  f->EcrireInstance(Serialisateur.get(), ClasseFormat<TFSComplet>());
}

void TInfoParametre::Lire(IFormatter* f, TClasseFormat format) {
  TObjetSerialisable::Lire(f, format);
  if (f->LireString(Nom) < 0) throw EReadError(Flux_RS_ErreurLecture.Texte());
  invocation::VerifierLu(f->LireInteger(Position), 4);
  invocation::VerifierLu(f->LireByte(Mode), 1);
  // LireObjetDe throws rather than give null, so a parameter that was read back has a serialiser.
  // TAppelLocal and TraiterAppel dereference it without testing.
  Serialisateur.reset(LireObjetDe<TSerialisateurParametre>(f));
}

void TInfoParametre::TracerInfos(IFormatter* f) {
  invocation::EcrireBlocTexte(f, "Classe", ClassName());
  invocation::EcrireBlocTexte(f, "Nom", Nom);
  // The block is opened and closed even without a serialiser, which keeps the shape of the trace
  // constant.
  f->OuvrirBloc("Serialisateur");
  if (Serialisateur) Serialisateur->TracerInfos(f);
  f->FermerBloc();
}

// ---- TInfoMethode ------------------------------------------------------------------------------

// ---- Values of a call ---------------------------------------------------------------------------

namespace invocation {

// The readers from here to Elements ask the variant for one exact kind, and std::get throws
// std::bad_variant_access when it holds another. No conversion takes place, so the kind stored
// must be the one the argument's type expects. Those returning a reference point into the argument
// itself, and the next Poser on it invalidates them.
uint32_t Cardinal(const TValeurArgument& a) { return std::get<uint32_t>(a.Valeur); }
int64_t Int64(const TValeurArgument& a) { return std::get<int64_t>(a.Valeur); }
double Reel(const TValeurArgument& a) { return std::get<double>(a.Valeur); }
const std::string& Chaine(const TValeurArgument& a) { return std::get<std::string>(a.Valeur); }
const std::vector<uint8_t>& Octets(const TValeurArgument& a) { return std::get<std::vector<uint8_t>>(a.Valeur); }
TObject* Objet(const TValeurArgument& a) { return std::get<TObject*>(a.Valeur); }
const IPtr<IInterface>& Interface(const TValeurArgument& a) { return std::get<IPtr<IInterface>>(a.Valeur); }
const std::vector<TValeurArgument>& Elements(const TValeurArgument& a) {
  return std::get<std::vector<TValeurArgument>>(a.Valeur);
}
void Poser(TValeurArgument& a, uint32_t v) { a.Valeur = v; }
void Poser(TValeurArgument& a, int64_t v) { a.Valeur = v; }
void Poser(TValeurArgument& a, double v) { a.Valeur = v; }
void Poser(TValeurArgument& a, const std::string& v) { a.Valeur = v; }
// The bytes are copied, so the source may go away afterwards. A Boolean true, for instance,
// becomes a vector holding the single byte 1.
void Poser(TValeurArgument& a, const void* octets, size_t taille) {
  const auto* debut = static_cast<const uint8_t*>(octets);
  a.Valeur = std::vector<uint8_t>(debut, debut + taille);
}
// Only the pointer is stored: the argument does not own the object. Objects read for a local call
// are owned by TAppelLocal::Lus instead.
void Poser(TValeurArgument& a, TObject* v) { a.Valeur = v; }
void Poser(TValeurArgument& a, const IPtr<IInterface>& v) { a.Valeur = v; }
// Whatever the argument held is destroyed first. The returned reference lets the caller fill the
// elements in place, and it lasts until the argument is given another value.
std::vector<TValeurArgument>& PoserElements(TValeurArgument& a, size_t taille) {
  return a.Valeur.emplace<std::vector<TValeurArgument>>(taille);
}

// Each of these makers returns a new object that the caller must hand to an owner, normally
// through AjouterParametre.
TSerialisateurParametre* SerialiseurCardinal() { return Nouveau<TSerialisateurParametreCardinal>(); }
TSerialisateurParametre* SerialiseurInt64() { return Nouveau<TSerialisateurParametreInt64>(); }
TSerialisateurParametre* SerialiseurReel() { return Nouveau<TSerialisateurParametreReal>(); }
TSerialisateurParametre* SerialiseurChaine() { return Nouveau<TSerialisateurParametreString>(); }
TSerialisateurParametre* SerialiseurFlux() { return Nouveau<TSerialisateurParametreStream>(); }
TSerialisateurParametre* SerialiseurObjet() { return Nouveau<TSerialisateurParametreObject>(); }

void VerifierOctetBooleen(const std::vector<uint8_t>& octets) {
  // The size is tested first, so an empty vector is refused before its first byte is looked at.
  if (octets.size() != 1 || octets[0] > 1) throw EReadError(Flux_RS_ErreurLecture.Texte());
}

void RefuserServiceNonRecense(const TGUID& service) {
  throw Exception(Format(ProxiesServices_RS_ServiceNonRecense_S.Texte(), {service.EnTexte()}));
}

// The slots follow the numbering of the method's parameters. With a result and two declared
// parameters, premier is 1 and arite 2, giving three slots: slot 0 waits for the result and
// reading starts at slot 1. The method is kept by reference and must outlive the call.
TAppelLocal::TAppelLocal(const TInfoMethode& methode, size_t premier, size_t arite, IFormatter* requete)
    : Methode(methode), Premier(premier), Valeurs(premier + arite) {
  // The table is this side's own, made from the same contract; a shorter one
  // is not a call this executor can answer.
  if (methode.Parametres.size() < Valeurs.size()) throw EReadError(Flux_RS_ErreurLecture.Texte());
  for (size_t i = premier; i < Valeurs.size(); ++i) {
    const TInfoParametre& p = *methode.Parametres[i];
    // An argument that is not sent takes no bytes in the request, so its slot stays empty.
    // TraiterAppel applies the same test when writing; if the two differed, every later argument
    // would be read from the wrong place.
    if (!(p.Mode & ModeEnvoye)) continue;
    p.Serialisateur->LireValeur(requete, Valeurs[i]);
    // Lus frees the object when the call ends, which is after the answer is written. A stream that
    // is sent and returned is therefore still alive when EcrireReponse reads it.
    if (auto* o = std::get_if<TObject*>(&Valeurs[i].Valeur); o && *o) Lus.emplace_back(*o);
  }
}

TAppelLocal::~TAppelLocal() = default;

// Mode 5 (1 + 4) is sent but does not come back, mode 6 (2 + 4) only comes back, and mode 3 (1 +
// 2) does both. The index counts the result, when there is one, as parameter 0.
bool TAppelLocal::Envoye(size_t i) const { return Methode.Parametres[i]->Mode & ModeEnvoye; }
bool TAppelLocal::Retourne(size_t i) const { return Methode.Parametres[i]->Mode & ModeRetourne; }

// The result goes first, then the returned arguments in parameter order. TraiterAppel reads the
// answer in that order, the result being parameter 0 with its return bit set.
void TAppelLocal::EcrireReponse(IFormatter* reponse) const {
  if (Premier) Methode.Parametres[0]->Serialisateur->EcrireValeur(Valeurs[0], reponse);
  for (size_t i = Premier; i < Valeurs.size(); ++i)
    if (Retourne(i)) Methode.Parametres[i]->Serialisateur->EcrireValeur(Valeurs[i], reponse);
}

}  // namespace invocation

// The limit is strict: a size of exactly 4 stays by value and 5 already goes by reference.
bool invocation::ParReferenceSiConstant(const TSerialisateurParametre& s) { return s.Taille() > 4; }

// The order of calls fixes the layout, the parameter numbers and the order on the wire. The
// serialiser now belongs to the parameter, and the returned pointer belongs to the method.
TInfoParametre* TInfoMethode::AjouterParametre(std::string_view nom, uint8_t mode,
                                               TSerialisateurParametre* serialiseur, bool enRegistre) {
  auto* p = Nouveau<TInfoParametre>();
  p->Nom.assign(nom);
  p->Mode = mode;
  p->Serialisateur.reset(serialiseur);
  // A parameter passed in a register takes no room in the argument area, so the running size does
  // not move.
  if (enRegistre) {
    p->Position = TInfoParametre::SansPosition;
  } else {
    // Positions start at 8 and follow the size used so far. With a result by reference at 8, the
    // size becomes 4; ReserverSelf then takes 12 and brings it to 8, so the first declared
    // parameter lands at 16.
    p->Position = TailleParametres + 8;
    TailleParametres = uint16_t(TailleParametres + ((mode & ModeParReference) ? 4 : serialiseur->TaillePile()));
  }
  Parametres.emplace_back(p);
  return p;
}

// Must be called after the result is added and before the declared parameters, since it takes the
// next free place. Called on a method without a result, it gives position 8.
void TInfoMethode::ReserverSelf() {
  PositionSelf = TailleParametres + 8;
  TailleParametres = uint16_t(TailleParametres + 4);
}

TInfoParametre* TInfoMethode::ChercherParametre(std::string_view nom) const {
  for (const auto& p : Parametres)
    if (p->Nom == nom) return p.get();
  return nullptr;
}

bool TInfoMethode::RemplacerSerialiseur(std::string_view nomParametre, TSerialisateurParametre* serialiseur) {
  // Ownership is taken before the search, so the serialiser is freed even when no parameter has
  // that name.
  TPossede<TSerialisateurParametre> garde(serialiseur);
  TInfoParametre* p = ChercherParametre(nomParametre);
  if (!p) return false;
  p->Serialisateur = std::move(garde);
  return true;
}

// PositionSelf is not written: Lire works it out again from the first parameter.
void TInfoMethode::Ecrire(IFormatter* f, TClasseFormat format) {
  TObjetSerialisable::Ecrire(f, format);
  f->EcrireString(Nom);
  f->EcrireWord(TailleParametres);
  f->EcrireBoolean(ResultatEnRegistre);
  f->EcrireCardinal(Options);
  EcrireObjets(f, Parametres);
}

// Restores the fields in the order Ecrire gives them, then derives PositionSelf: 12 when the first
// parameter is "Result" at position 8, otherwise 8. This agrees with what ReserverSelf computes
// when the method is first described.
void TInfoMethode::Lire(IFormatter* f, TClasseFormat format) {
  TObjetSerialisable::Lire(f, format);
  if (f->LireString(Nom) < 0) throw EReadError(Flux_RS_ErreurLecture.Texte());
  invocation::VerifierLu(f->LireWord(TailleParametres), 2);
  invocation::VerifierLu(f->LireBoolean(ResultatEnRegistre), 1);
  invocation::VerifierLu(f->LireCardinal(Options), 4);
  LireObjets(f, Parametres, [] {});
  // The interface reference follows the result's reference when there is one.
  PositionSelf = 8 + ((!Parametres.empty() && Parametres.front()->Nom == "Result" &&
                       Parametres.front()->Position == 8)
                          ? 4
                          : 0);
}

void TInfoMethode::TracerInfos(IFormatter* f) {
  invocation::EcrireBlocTexte(f, "Classe", ClassName());
  invocation::EcrireBlocTexte(f, "Nom", Nom);
  f->OuvrirBloc("Parametres");
  for (const auto& p : Parametres) {
    f->OuvrirBloc("Parametre");
    p->TracerInfos(f);
    f->FermerBloc();
  }
  f->FermerBloc();
}

// ---- TProxyAutoService ------------------------------------------------------------------------

TProxyAutoService::TProxyAutoService(bool collecte, bool libererAZero, IInterface* controleur)
    : TProxyAutoServiceInvocable(collecte, libererAZero, controleur) {}
TProxyAutoService::~TProxyAutoService() = default;

// Reading Methodes first builds a list that is still waiting. When several methods share a name,
// the one with the lowest number is returned.
TInfoMethode* TProxyAutoService::ChercherMethode(std::string_view nom) const {
  for (const auto& m : Methodes)
    if (m->Nom == nom) return m.get();
  return nullptr;
}

TInfoMethode* TProxyAutoService::AjouterMethode(std::string_view nom) {
  // The list first: a shared list refuses, and the description made before
  // the refusal would have been lost.
  Methodes.AAjouter();
  return NouvelleMethode(nom);
}

// Needs an existing state and writes straight to it, because the list is still marked as waiting
// while it is being built. No executor is added here: the builder must push one for each method,
// null if need be, so that both lists keep the same numbering.
TInfoMethode* TProxyAutoService::NouvelleMethode(std::string_view nom) {
  TMethodesProxy::Liste& liste = Methodes.etat_->liste;
  TPossede<TInfoMethode> m(Nouveau<TInfoMethode>());
  m->Nom = std::string(nom);
  liste.push_back(std::move(m));
  return liste.back().get();
}

void TProxyAutoService::Reserver(size_t nombre) {
  Methodes.etat_->liste.reserve(nombre);
  Methodes.etat_->executeurs.reserve(nombre);
}

TProxyAutoService* TProxyAutoService::DepuisGabarit(const TGabarit& gabarit) {
  // Locking turns the weak reference into a real one, so the descriptions cannot disappear between
  // the test and the sharing. It comes before the proxy is made, leaving nothing to free on the
  // null return.
  std::shared_ptr<TMethodesProxy::TEtat> methodes = gabarit.Methodes.lock();
  if (!methodes) return nullptr;
  auto* proxy = Nouveau<TProxyAutoService>();
  proxy->Service = gabarit.Service;
  proxy->NomService = gabarit.NomService;
  proxy->Methodes.Partager(std::move(methodes));
  return proxy;
}

// ---- TMethodesProxy -----------------------------------------------------------------------------

const std::vector<TExecuteurMethode>& TMethodesProxy::Executeurs() const {
  // Gives the returned reference something lasting to point to when the proxy has no state.
  static const std::vector<TExecuteurMethode> aucun;
  if (!etat_) return aucun;
  Completer();
  return etat_->executeurs;
}

TMethodesProxy::Liste& TMethodesProxy::ALire() {
  // Made first: a read that fails before its first method leaves the list as it was.
  Completer();
  // Other proxies keep the old state while this one starts afresh. An unshared state is reused
  // with its methods still in it; LireObjets clears them once the count is known. The weak pointer
  // in a template does not count as sharing.
  if (!etat_ || etat_.use_count() > 1) etat_ = std::make_shared<TEtat>();
  return etat_->liste;
}

TMethodesProxy::Liste& TMethodesProxy::AAjouter() {
  Completer();
  if (etat_ && etat_.use_count() > 1) throw std::logic_error("liste de méthodes partagée");
  if (!etat_) etat_ = std::make_shared<TEtat>();
  return etat_->liste;
}

// A new state is made rather than the old one reset, so proxies that shared the old one are
// unaffected. The flag is stored last, with release order, so a thread that sees it set also sees
// the constructor.
void TMethodesProxy::Differer(Constructeur constructeur) {
  etat_ = std::make_shared<TEtat>();
  etat_->constructeur = constructeur;
  etat_->enAttente.store(true, std::memory_order_release);
}

void TMethodesProxy::Appliquer(Etape etape) {
  if (etat_) {
    // Testing and queuing happen under the lock that Construire holds, so a step cannot be queued
    // just after the last round and be forgotten. During the building the flag is still set: a
    // step that calls Appliquer on the same thread queues another one, which Construire picks up.
    const std::lock_guard<std::recursive_mutex> verrou(etat_->garde);
    if (etat_->enAttente.load(std::memory_order_relaxed)) {
      etat_->etapes.push_back(std::move(etape));
      return;
    }
  }
  // Reached when there is no state or the list is already built. The lock has been released, so
  // the step runs without it.
  etape(*proxy_);
}

void TMethodesProxy::Construire() const {
  // The state is held for the making: a step may leave the proxy that makes it.
  const std::shared_ptr<TEtat> etat = etat_;
  // Recursive: the steps read the list through the proxy, and so come back here.
  const std::lock_guard<std::recursive_mutex> verrou(etat->garde);
  // A null constructor means that another thread finished the work while this one waited, or that
  // this thread has come back from inside the building. In the second case the caller reads the
  // list as far as it has got.
  if (!etat->constructeur) return;
  // Cleared before the call so that a nested read stops at the test above instead of building
  // again.
  const Constructeur constructeur = std::exchange(etat->constructeur, nullptr);
  // Every step taken, in order, so that a making that raises leaves the
  // state as it found it: the next read makes it again and raises again,
  // rather than serving a list made in part.
  std::vector<Etape> prises;
  try {
    constructeur(*proxy_);
    // In the order given; one queued by a step runs after the others.
    while (!etat->etapes.empty()) {
      // Marks where this round starts. If A and B wait and A queues C, the first round runs
      // indexes 0 and 1, and the second starts at 2 and runs C. Steps are moved out before they
      // run because running one may add to the queue.
      const size_t debut = prises.size();
      for (Etape& etape : etat->etapes) prises.push_back(std::move(etape));
      etat->etapes.clear();
      for (size_t i = debut; i < prises.size(); ++i) prises[i](*proxy_);
    }
  } catch (...) {
    // The partial descriptions must go, or a second attempt would append after them and shift
    // every method number.
    etat->liste.clear();
    etat->executeurs.clear();
    for (Etape& etape : etat->etapes) prises.push_back(std::move(etape));
    etat->etapes = std::move(prises);
    etat->constructeur = constructeur;
    throw;
  }
  // Stored last: a reader that sees the flag down uses the list without taking the lock, so
  // everything must be in place by then.
  etat->enAttente.store(false, std::memory_order_release);
}

void TProxyAutoService::Ecrire(IFormatter* f, TClasseFormat format) {
  TProxyAutoServiceInvocable::Ecrire(f, format);
  f->EcrireString(NomService);
  EcrireObjets(f, Methodes.Lue());
}

void TProxyAutoService::Lire(IFormatter* f, TClasseFormat format) {
  TProxyAutoServiceInvocable::Lire(f, format);
  if (f->LireString(NomService) < 0) throw EReadError(Flux_RS_ErreurLecture.Texte());
  // The executors go with the old list, since they belong to its numbering. They are not part of
  // the stream, so a proxy read back can describe and send calls, but ExecuterLocalement refuses
  // every number on it.
  LireObjets(f, Methodes.ALire(), [this] { Methodes.etat_->executeurs.clear(); });
}

void TProxyAutoService::TracerInfos(IFormatter* f) {
  TProxyAutoServiceInvocable::TracerInfos(f);
  invocation::EcrireBlocTexte(f, "NomService", NomService);
  f->OuvrirBloc("Methodes");
  // The three interface operations at the head of the list are left out of the trace.
  for (size_t i = PremierNumeroMethodeContrat; i < Methodes.size(); ++i) {
    f->OuvrirBloc("Methode");
    Methodes[i]->TracerInfos(f);
    f->FermerBloc();
  }
  f->FermerBloc();
}

void TProxyAutoService::ExecuterLocalement(int32_t methode, IFormatter* requete, IFormatter* reponse) {
  const std::vector<TExecuteurMethode>& executeurs = Methodes.Executeurs();
  // The lower bound is tested before the conversion to size_t, which would turn a negative number
  // into a huge one. A null executor is refused too, as a method without one cannot be run here.
  if (methode < PremierNumeroMethodeContrat || size_t(methode) >= executeurs.size() || !executeurs[size_t(methode)])
    throw Exception(Format(InvocationServices_RS_IndiceMethodeInvalide_D.Texte(), {methode}));
  executeurs[size_t(methode)](*this, *Methodes[size_t(methode)], requete, reponse);
}

void TProxyAutoService::TraiterAppel(int32_t methode, std::vector<TValeurArgument>& valeurs) {
  if (methode < PremierNumeroMethodeContrat || size_t(methode) >= Methodes.size())
    throw Exception(Format(InvocationServices_RS_IndiceMethodeInvalide_D.Texte(), {methode}));
  const TInfoMethode& m = *Methodes[size_t(methode)];
  // One value per parameter is required, the result included: a method with a result and two
  // parameters needs three, with slot 0 free for the result.
  if (valeurs.size() != m.Parametres.size())
    throw Exception(Format(InvocationServices_RS_IndiceMethodeInvalide_D.Texte(), {methode}));
  if (OptionsLibrairies.TraceActif) EcrireSortieDebogueur(TexteAppel(m, valeurs));
  TMemoryStream flux;
  {
    TBinaryFormatter f(&flux);
    f.LeverExceptions = true;
    // Values are written one after another with nothing to identify them; only the order and the
    // modes tell the other side what they are.
    for (size_t i = 0; i < valeurs.size(); ++i)
      if (m.Parametres[i]->Mode & ModeEnvoye) m.Parametres[i]->Serialisateur->EcrireValeur(valeurs[i], &f);
  }
  // The stream goes out holding the request and comes back holding the answer. If this throws, no
  // value of the caller has been replaced yet.
  Invoquer(methode, &flux, m.Options);
  flux.SetPosition(0);
  TBinaryFormatter f(&flux);
  f.LeverExceptions = true;
  for (size_t i = 0; i < valeurs.size(); ++i) {
    const TInfoParametre& p = *m.Parametres[i];
    if (!(p.Mode & ModeRetourne)) continue;
    // An argument sent and given back (3) comes back into the caller's object.
    if (p.Mode == (ModeEnvoye | ModeRetourne)) p.Serialisateur->LireValeurEnPlace(&f, valeurs[i]);
    else p.Serialisateur->LireValeur(&f, valeurs[i]);
  }
}

// ---- TOrdreInvocationService --------------------------------------------------------------------

void TOrdreInvocationService::EcrireRequete(IFormatter* f, TClasseFormat format) {
  TRequeteReseau::EcrireRequete(f, format);
  f->EcrireGuid(Cible);
  f->EcrireGuid(Service);
  f->EcrireInteger(NumeroMethode);
  invocation::EcrireBloc(f, Flux);
}

void TOrdreInvocationService::LireRequete(IFormatter* f, TClasseFormat format) {
  TRequeteReseau::LireRequete(f, format);
  invocation::VerifierLu(f->LireGuid(Cible), 16);
  invocation::VerifierLu(f->LireGuid(Service), 16);
  invocation::VerifierLu(f->LireInteger(NumeroMethode), 4);
  invocation::LireBloc(f, Flux);
}

// Only the block travels back: the order that sent the request still has its target, service and
// method number.
void TOrdreInvocationService::EcrireReponse(IFormatter* f, TClasseFormat format) {
  TRequeteReseau::EcrireReponse(f, format);
  invocation::EcrireBloc(f, Flux);
}

void TOrdreInvocationService::LireReponse(IFormatter* f, TClasseFormat format) {
  TRequeteReseau::LireReponse(f, format);
  invocation::LireBloc(f, Flux);
}

IPtr<IResultat> TOrdreInvocationService::Traiter() {
  // The cast refuses an identifier that finds nothing as well as one that finds some other kind of
  // object.
  auto* liste = dynamic_cast<TListeProxiesServicesInvocables*>(TGestionnaireIdentificationReseau::Chercher(Cible));
  if (!liste) throw Exception(InvocationServices_RS_CibleInconnue.Texte());
  TProxyServiceInvocable* proxy = liste->Proxy(Service);
  Flux.SetPosition(0);
  // The answer needs its own stream because the executor is still reading the request from Flux.
  // If the executor throws, Flux keeps the request.
  TMemoryStream reponse;
  {
    TBinaryFormatter requete(&Flux);
    requete.LeverExceptions = true;
    TBinaryFormatter sortie(&reponse);
    sortie.LeverExceptions = true;
    proxy->ExecuterLocalement(NumeroMethode, &requete, &sortie);
  }
  Flux.Clear();
  Flux.Write(reponse.Memory(), reponse.Size());
  Flux.SetPosition(0);
  // Null tells the sender that the call was carried out, as Invoquer throws on any other result. A
  // result returned by the service itself travels inside the block.
  return nullptr;
}

// ---- TNetInvocateurService -------------------------------------------------------------------

TNetInvocateurService::TNetInvocateurService(TInterlocuteur* interlocuteur, const TGUID& cible, uint32_t typeClient)
    : interlocuteur_(interlocuteur), cible_(cible), typeClient_(typeClient) {}

const TGUID& TNetInvocateurService::CibleParDefaut() {
  static constexpr TGUID cible = GuidDe("{B4FEE8AA-5808-40FE-8EDE-5ABFC6984C61}");
  return cible;
}

IPtr<IInvocateurService> TNetInvocateurService::CreerInvocateur(TInterlocuteur* interlocuteur, const TGUID& cible,
                                                                uint32_t typeClient) {
  auto* invocateur = Nouveau<TNetInvocateurService>(interlocuteur, cible, typeClient);
  // The pointer takes its hold before Liberer gives up the one from the creation; in the other
  // order the object could be destroyed before being returned.
  IPtr<IInvocateurService> r(invocateur);
  invocateur->Liberer();
  return r;
}

IPtr<IInvocateurService> TNetInvocateurService::CreerInvocateurParDefaut(TInterlocuteur* interlocuteur,
                                                                         uint32_t typeClient) {
  return CreerInvocateur(interlocuteur, CibleParDefaut(), typeClient);
}

void TNetInvocateurService::Invoquer(const TGUID& service, int32_t methode, TStream* flux, uint32_t options) {
  TPossede<TOrdreInvocationService> ordre(Nouveau<TOrdreInvocationService>(interlocuteur_));
  ordre->Cible = cible_;
  ordre->Service = service;
  ordre->NumeroMethode = methode;
  // The whole stream is sent, wherever its position stood.
  flux->SetPosition(0);
  std::vector<uint8_t> octets(size_t(flux->Size()));
  if (!octets.empty()) flux->Read(octets.data(), int64_t(octets.size()));
  ordre->Flux.Write(octets.data(), int64_t(octets.size()));
  // The options of the invoker and those of the method are combined. On failure the throw comes
  // before the stream is touched, so it still holds the request.
  if (IPtr<IResultat> resultat = ordre->Envoyer(nullptr, options_ | options)) throw EResultat(resultat);
  // Emptied first, or a 20-byte answer to a 100-byte request would be followed by 80 bytes of that
  // request.
  flux->SetSize(0);
  flux->SetPosition(0);
  flux->Write(ordre->Flux.Memory(), ordre->Flux.Size());
  flux->SetPosition(0);
}

std::string TexteAppel(const TInfoMethode& methode, const std::vector<TValeurArgument>& valeurs) {
  std::string texte = methode.Nom + "(";
  bool premier = true;
  // The shorter of the two lists sets the limit. Parameters that are not sent are skipped, so the
  // result and the out arguments do not appear.
  for (size_t i = 0; i < methode.Parametres.size() && i < valeurs.size(); ++i) {
    const TInfoParametre& p = *methode.Parametres[i];
    if (!(p.Mode & ModeEnvoye) || !p.Serialisateur) continue;
    texte += (premier ? "" : ", ") + p.Nom + "=" + p.Serialisateur->TexteValeur(valeurs[i]);
    // Tracked apart from the index because skipped parameters would otherwise leave a leading
    // comma.
    premier = false;
  }
  return texte + ")";
}

void EnregistrerInvocationServices() {
  EnregistrerSerialisateursParametres();
  // The classes listed are those with their own stream reading and writing here; the invoker has
  // none and is left out.
  CompleterMetaInfos<TInfoParametre, TInfoMethode, TProxyAutoService, TOrdreInvocationService>();
}

}  // namespace vt
