#pragma once
// Automatic service proxies and the invocation order.
//
// Every service registers, with itself, an automatic proxy of its contract
// whose method table comes from the contract's compile-time description
// (services/contrats/Contrat.h): number 0, 1 and 2 are the three IInterface
// operations, the contract's methods follow from 3 in declaration order.
// Each method lists its arguments with the position, the mode and the
// serialiser that a 32-bit call of the contract gives them (the layout
// travels with the proxies, so both sides number and place alike):
//   - a method answering IResultat first has the argument "Result" (mode 6,
//     the area holds a reference to the result variable) at position 8;
//   - the interface reference follows (PositionSelf), 4 bytes;
//   - then the declared parameters in order: by value mode 1; const mode 5
//     when the value is wider than 4 bytes (passed by reference), else 1;
//     out mode 6; a stream mode 3 (sent, and read back into the caller's
//     stream). A reference takes 4 bytes, a value its size rounded to 4.
// Mode bits: 1 the value is sent, 2 it comes back, 4 passed by reference.
//
// No entry points are generated in executable memory: the side that holds
// the implementation replays a call through a typed executor made for each
// method at compile time, and a client calls through Appeler<&I::Methode>,
// which writes the in-arguments, sends one TOrdreInvocationService and
// writes the out-arguments back. The wire form is the same either way.
//
// Invocation order, request: 1 byte (waits for the answer), Cible (16
// bytes, the list of proxies addressed), Service (16 bytes, the contract),
// the method number (4 bytes), then the in-arguments as a sized block
// (32-bit count, bytes). Answer: ResultatTraiter as a parameter object, then
// the out-arguments (the IResultat result first) as a sized block.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/model/Possede.h"
#include "database/stores/FluxSerialisable.h"
#include "foundation/object/Ensemble.h"
#include "database/network/OrdreReseau.h"
#include "database/network/ProxiesServices.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/text/Format.h"
#include "services/contrats/Contrat.h"
#include "services/contrats/TypesReference.h"
#include "services/invocation/SerialisateursParametres.h"

namespace vt {

VT_TEXTE(InvocationServices_RS_IndiceMethodeInvalide_D, "L'indice de méthode %d est invalide")
VT_TEXTE(InvocationServices_RS_CibleInconnue, "La liste de services visée par l'invocation n'existe pas")

// Mode bits of an argument.
inline constexpr uint8_t ModeEnvoye = 1, ModeRetourne = 2, ModeParReference = 4;

class TInfoParametre : public TObjetSerialisable, public ISerialisationTraceInfoInvocation {
  VT_CLASSE(TInfoParametre, TObjetSerialisable)
  VT_INTERFACES(ISerialisationTraceInfoInvocation)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  static constexpr int32_t SansPosition = -1;

  std::string Nom;
  int32_t Position = SansPosition;
  uint8_t Mode = 0;
  TPossede<TSerialisateurParametre> Serialisateur;

  // The serialisable part, Nom, Position, Mode, then the serialiser as an object.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;
  // "Classe", "Nom", "Serialisateur".
  void TracerInfos(IFormatter* formateur);
  void EcrireTraceInfoInvocation(IFormatter* f, TClasseFormat) override { TracerInfos(f); }
  void LireTraceInfoInvocation(IFormatter*, TClasseFormat) override {}
};

class TInfoMethode : public TObjetSerialisable, public ISerialisationTraceInfoInvocation {
  VT_CLASSE(TInfoMethode, TObjetSerialisable)
  VT_INTERFACES(ISerialisationTraceInfoInvocation)
 public:
  using TObjetSerialisable::TObjetSerialisable;

  std::string Nom;
  uint16_t TailleParametres = 0;
  bool ResultatEnRegistre = false;
  uint32_t Options = 0;
  int32_t PositionSelf = 0;
  std::vector<TPossede<TInfoParametre>> Parametres;

  // Places the argument after the others (see the header); takes the serialiser.
  TInfoParametre* AjouterParametre(std::string_view nom, uint8_t mode, TSerialisateurParametre* serialiseur,
                                   bool enRegistre = false);
  void ReserverSelf();
  TInfoParametre* ChercherParametre(std::string_view nom) const;
  // Gives the argument another serialiser (taken); false when there is no such argument.
  bool RemplacerSerialiseur(std::string_view nomParametre, TSerialisateurParametre* serialiseur);

  // The serialisable part, Nom, TailleParametres, ResultatEnRegistre,
  // Options, then the arguments (count, each as an object).
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;
  // "Classe", "Nom", then "Parametres" with one "Parametre" each.
  void TracerInfos(IFormatter* formateur);
  void EcrireTraceInfoInvocation(IFormatter* f, TClasseFormat) override { TracerInfos(f); }
  void LireTraceInfoInvocation(IFormatter*, TClasseFormat) override {}
};

namespace invocation {

// The values of a call go through these out-of-line accessors and makers:
// a method's executor and its client call then hold only the conversions of
// their own argument types, not the code of every kind of value a variant
// can hold (its copies, moves and destruction), which made each method cost
// a compiler pass over all of it.
uint32_t Cardinal(const TValeurArgument& a);
int64_t Int64(const TValeurArgument& a);
double Reel(const TValeurArgument& a);
const std::string& Chaine(const TValeurArgument& a);
const std::vector<uint8_t>& Octets(const TValeurArgument& a);
// Raises the readers' error unless the argument holds one byte, 0 or 1.
void VerifierOctetBooleen(const std::vector<uint8_t>& octets);
TObject* Objet(const TValeurArgument& a);
const IPtr<IInterface>& Interface(const TValeurArgument& a);
const std::vector<TValeurArgument>& Elements(const TValeurArgument& a);
void Poser(TValeurArgument& a, uint32_t v);
void Poser(TValeurArgument& a, int64_t v);
void Poser(TValeurArgument& a, double v);
void Poser(TValeurArgument& a, const std::string& v);
void Poser(TValeurArgument& a, const void* octets, size_t taille);
void Poser(TValeurArgument& a, TObject* v);
void Poser(TValeurArgument& a, const IPtr<IInterface>& v);
// Makes the value an array of `taille` empty elements, to be set in place.
std::vector<TValeurArgument>& PoserElements(TValeurArgument& a, size_t taille);

TSerialisateurParametre* SerialiseurCardinal();
TSerialisateurParametre* SerialiseurInt64();
TSerialisateurParametre* SerialiseurReel();
TSerialisateurParametre* SerialiseurChaine();
TSerialisateurParametre* SerialiseurFlux();
TSerialisateurParametre* SerialiseurObjet();

// What each C++ parameter type becomes: its serialiser, how a value is put
// into the holder of a call (Poser) and taken out of it (Prendre).
template <class T, class = void>
struct Argument;

// The value in a holder of its own (tests, traces).
template <class T>
TValeurArgument Valeur(const T& v) {
  TValeurArgument a;
  Argument<T>::Poser(a, v);
  return a;
}

template <class T>
  requires(std::is_same_v<T, uint32_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, uint16_t> ||
           std::is_same_v<T, TColor>)  // a colour travels as a 32-bit integer
struct Argument<T> {
  static TSerialisateurParametre* Serialiseur() { return SerialiseurCardinal(); }
  static TValeurArgument Valeur(const T& v) { return invocation::Valeur(v); }
  static void Poser(TValeurArgument& a, const T& v) { invocation::Poser(a, uint32_t(v)); }
  static void Prendre(const TValeurArgument& a, T& v) { v = T(Cardinal(a)); }
};
template <>
struct Argument<int64_t> {
  static TSerialisateurParametre* Serialiseur() { return SerialiseurInt64(); }
  static TValeurArgument Valeur(int64_t v) { return invocation::Valeur(v); }
  static void Poser(TValeurArgument& a, int64_t v) { invocation::Poser(a, v); }
  static void Prendre(const TValeurArgument& a, int64_t& v) { v = Int64(a); }
};
template <>
struct Argument<double> {
  static TSerialisateurParametre* Serialiseur() { return SerialiseurReel(); }
  static TValeurArgument Valeur(double v) { return invocation::Valeur(v); }
  static void Poser(TValeurArgument& a, double v) { invocation::Poser(a, v); }
  static void Prendre(const TValeurArgument& a, double& v) { v = Reel(a); }
};
template <>
struct Argument<std::string> {
  static TSerialisateurParametre* Serialiseur() { return SerialiseurChaine(); }
  static TValeurArgument Valeur(const std::string& v) { return invocation::Valeur(v); }
  static void Poser(TValeurArgument& a, const std::string& v) { invocation::Poser(a, v); }
  static void Prendre(const TValeurArgument& a, std::string& v) { v = Chaine(a); }
};
template <class T>
struct EstEnsemble : std::false_type {};
template <class E, unsigned Taille, unsigned NbOctets>
struct EstEnsemble<TEnsemble<E, Taille, NbOctets>> : std::true_type {};

// Enumerations, bytes and Booleans: raw, one byte; sets: raw, their bytes.
template <class T>
  requires(std::is_same_v<T, bool> || std::is_same_v<T, uint8_t> || (std::is_enum_v<T> && sizeof(T) == 1) ||
           std::is_same_v<T, TypeDomaineHebdomadaire> || EstEnsemble<T>::value)
struct Argument<T> {
  static TSerialisateurParametre* Serialiseur() { return TSerialisateurParametreRaw::Creer(uint32_t(sizeof(T))); }
  static TValeurArgument Valeur(const T& v) { return invocation::Valeur(v); }
  static void Poser(TValeurArgument& a, const T& v) { invocation::Poser(a, &v, sizeof(T)); }
  static void Prendre(const TValeurArgument& a, T& v) {
    // A Boolean's byte is 0 or 1: any other is a malformed request, refused
    // as the readers refuse every other malformed field.
    if constexpr (std::is_same_v<T, bool>) VerifierOctetBooleen(Octets(a));
    std::memcpy(&v, Octets(a).data(), sizeof(T));
  }
};
template <class E>
struct Argument<std::vector<E>> {
  static TSerialisateurParametre* Serialiseur() {
    return TSerialisateurParametreDynArray::Creer(Argument<E>::Serialiseur());
  }
  static TValeurArgument Valeur(const std::vector<E>& v) { return invocation::Valeur(v); }
  static void Poser(TValeurArgument& a, const std::vector<E>& v) {
    std::vector<TValeurArgument>& elements = PoserElements(a, v.size());
    for (size_t i = 0; i < v.size(); ++i) Argument<E>::Poser(elements[i], v[i]);
  }
  static void Prendre(const TValeurArgument& a, std::vector<E>& v) {
    const std::vector<TValeurArgument>& elements = Elements(a);
    v.assign(elements.size(), E{});
    for (size_t i = 0; i < elements.size(); ++i) {
      E x{};
      Argument<E>::Prendre(elements[i], x);
      v[i] = x;
    }
  }
};
template <class T>
constexpr bool EstFlux = std::is_pointer_v<T> && std::is_base_of_v<TStream, std::remove_pointer_t<T>>;

// Streams travel by their position and bytes, and come back into the
// caller's stream (see ModeArgument); one read for a call is a serialisable
// memory stream, freed after it.
template <class T>
  requires(EstFlux<T>)
struct Argument<T> {
  static_assert(std::is_convertible_v<TFluxSerialisable*, T>,
                "un flux d'argument se lit en flux mémoire sérialisable");
  static TSerialisateurParametre* Serialiseur() { return SerialiseurFlux(); }
  static TValeurArgument Valeur(T v) { return invocation::Valeur(v); }
  static void Poser(TValeurArgument& a, T v) { invocation::Poser(a, static_cast<TObject*>(v)); }
  static void Prendre(const TValeurArgument& a, T& v) { v = dynamic_cast<T>(Objet(a)); }
};
// Other objects travel by class name and content; an object read for a call
// is freed after it.
template <class T>
  requires(std::is_pointer_v<T> && std::is_base_of_v<TObject, std::remove_pointer_t<T>> && !EstFlux<T>)
struct Argument<T> {
  static TSerialisateurParametre* Serialiseur() { return SerialiseurObjet(); }
  static TValeurArgument Valeur(T v) { return invocation::Valeur(v); }
  static void Poser(TValeurArgument& a, T v) { invocation::Poser(a, static_cast<TObject*>(v)); }
  static void Prendre(const TValeurArgument& a, T& v) { v = dynamic_cast<T>(Objet(a)); }
};
template <class I>
struct Argument<IPtr<I>> {
  static TSerialisateurParametre* Serialiseur() { return TSerialisateurParametreInterface::Creer(I::IID); }
  static TValeurArgument Valeur(const IPtr<I>& v) { return invocation::Valeur(v); }
  static void Poser(TValeurArgument& a, const IPtr<I>& v) { invocation::Poser(a, IPtr<IInterface>(v)); }
  static void Prendre(const TValeurArgument& a, IPtr<I>& v) {
    const IPtr<IInterface>& i = Interface(a);
    v = i ? i.template Query<I>() : IPtr<I>();
  }
};

// "Service non recensé %s": the proxy holds no implementation of its contract.
[[noreturn]] void RefuserServiceNonRecense(const TGUID& service);

// The implementation side of one call, shared by every method's executor:
// the in-arguments read from the request into Valeurs (numbered as the
// method's arguments, the result first when there is one), the objects read
// for the call (freed with it), then the result and the out-arguments
// written to the answer.
struct TAppelLocal {
  // `premier` is 1 when the method answers a result, `arite` its count of
  // declared parameters.
  TAppelLocal(const TInfoMethode& methode, size_t premier, size_t arite, IFormatter* requete);
  ~TAppelLocal();
  bool Envoye(size_t i) const;
  bool Retourne(size_t i) const;
  void EcrireReponse(IFormatter* reponse) const;

  const TInfoMethode& Methode;
  const size_t Premier;
  std::vector<TValeurArgument> Valeurs;
  std::vector<TPossede<TObject>> Lus;
};

template <class A>
constexpr bool EstSortie = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;
template <class A>
constexpr bool EstConst = std::is_lvalue_reference_v<A> && std::is_const_v<std::remove_reference_t<A>>;

// A constant argument wider than 4 bytes travels by reference.
//
// The size is asked out of line on purpose, and must stay so: GCC 12 (seen
// with 12.2 at -O3, and at -O2 on smaller code) miscompiles it when it is
// asked in the function that has just made
// the serialiser inline (DecrireArgument, through Argument<T>::Serialiseur and
// Nouveau). There the serialiser's constructor is inlined down to the call of
// the out-of-line TObjetTemporaire constructor, followed by the six stores of
// its virtual-table pointers. The SLP vectoriser merges those pointer stores
// into stores of "vector(2) long unsigned int"; the later value-numbering pass
// then looks for the object's dynamic type to devirtualise Taille(), and with
// strict aliasing it takes a store of a non-pointer type for one that cannot
// write a virtual-table pointer. It so walks past the vector stores up to the
// TObjetTemporaire constructor call, records TObjetTemporaire as the dynamic
// type, finds no Taille() in it, and replaces the call with
// __builtin_unreachable(): the method table's construction runs off the end of
// the function into whatever code follows. (It needs the serialiser's
// virtual table to be defined in another unit, so the earlier pass could not
// fold the call, and several overriders of Taille(), so it was not guessed.)
// Out of line, no construction precedes the call and nothing is concluded.
[[gnu::noinline]] bool ParReferenceSiConstant(const TSerialisateurParametre& s);

// A stream handed to a service is sent and comes back (3), read back into
// the caller's stream: a service gives a document back by filling the
// stream its caller hands it.
template <class A>
uint8_t ModeArgument(const TSerialisateurParametre& s) {
  if constexpr (EstSortie<A>) return ModeRetourne | ModeParReference | 0;  // out: 6
  else if constexpr (EstFlux<std::remove_cvref_t<A>>) return ModeEnvoye | ModeRetourne;
  else if constexpr (EstConst<A>) return ParReferenceSiConstant(s) ? ModeEnvoye | ModeParReference : ModeEnvoye;
  else return ModeEnvoye;
}

}  // namespace invocation

class TProxyAutoService;
using TExecuteurMethode = void (*)(TProxyAutoService& proxy, const TInfoMethode& methode, IFormatter* requete,
                                   IFormatter* reponse);

// A proxy's method descriptions, read as a vector. Proxies of one contract
// made with the same argument tables share one list (see Partager): a base
// makes each service once per proxy list, and the descriptions are by far
// the largest part of a proxy, in making and in freeing.
//
// The list is made when it is first read, not with the proxy: a process
// registers every service of its base and may never call one (a placement
// run calls none), and making the descriptions of every contract was a
// noticeable part of opening a base. What follows the making (the argument
// tables, the modes of some methods) waits with it as steps, run in the
// order given, once the list is made. Proxies sharing a list share what
// waits for it as well: the first of them to read it makes it for all.
class TMethodesProxy {
 public:
  using Liste = std::vector<TPossede<TInfoMethode>>;
  // Makes the list and executors of the proxy it is given (its contract's methods).
  using Constructeur = void (*)(TProxyAutoService& proxy);
  using Etape = std::function<void(TProxyAutoService& proxy)>;

  // The list, the executors and what still waits for them.
  struct TEtat {
    Liste liste;
    std::vector<TExecuteurMethode> executeurs;
    std::atomic<bool> enAttente{false};
    std::recursive_mutex garde;
    Constructeur constructeur = nullptr;
    std::vector<Etape> etapes;
  };

  explicit TMethodesProxy(TProxyAutoService& proxy) : proxy_(&proxy) {}
  TMethodesProxy(const TMethodesProxy&) = delete;
  TMethodesProxy& operator=(const TMethodesProxy&) = delete;

  size_t size() const { return Lue().size(); }
  bool empty() const { return size() == 0; }
  const TPossede<TInfoMethode>& operator[](size_t i) const { return Lue()[i]; }
  Liste::const_iterator begin() const { return Lue().begin(); }
  Liste::const_iterator end() const { return Lue().end(); }
  const Liste& Lue() const {
    static const Liste vide;
    if (!etat_) return vide;
    Completer();
    return etat_->liste;
  }
  const std::vector<TExecuteurMethode>& Executeurs() const;

  // The list read back in whole: a proxy that shares one starts a list of
  // its own, empty, for a shared list is never changed.
  Liste& ALire();
  // The list to add to; a shared list raises (std::logic_error).
  Liste& AAjouter();
  std::weak_ptr<TEtat> Faible() const { return etat_; }
  void Partager(std::shared_ptr<TEtat> etat) { etat_ = std::move(etat); }

  // The list to be made by `constructeur` when first read, in place of this one.
  void Differer(Constructeur constructeur);
  // Runs `etape` on the proxy now, or once the list is made while it waits.
  void Appliquer(Etape etape);
  // Whether the list still waits to be made.
  bool EnAttente() const { return etat_ && etat_->enAttente.load(std::memory_order_acquire); }

 private:
  friend class TProxyAutoService;
  void Completer() const {
    if (EnAttente()) Construire();
  }
  void Construire() const;

  TProxyAutoService* proxy_;
  std::shared_ptr<TEtat> etat_;
};

// The automatic proxy of one contract.
class TProxyAutoService : public TProxyAutoServiceInvocable {
  VT_CLASSE(TProxyAutoService, TProxyAutoServiceInvocable)
 public:
  // Out of line: inline, every unit that makes a contract's proxy compiled them again.
  explicit TProxyAutoService(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr);
  ~TProxyAutoService() override;

  // The proxy of contract I with its method table; its Service is I's GUID.
  template <class I>
  static TProxyAutoService* Pour();

  std::string NomService;
  TMethodesProxy Methodes{*this};

  // What makes another proxy of the same contract, sharing this one's method
  // descriptions while a proxy still holds them.
  struct TGabarit {
    TGUID Service{};
    std::string NomService;
    std::weak_ptr<TMethodesProxy::TEtat> Methodes;
  };
  TGabarit Gabarit() const { return {Service, NomService, Methodes.Faible()}; }
  // A new proxy from the template, serving no service until registered; nil
  // when no proxy holds its descriptions any more.
  static TProxyAutoService* DepuisGabarit(const TGabarit& gabarit);

  TInfoMethode* ChercherMethode(std::string_view nom) const;
  TInfoMethode* AjouterMethode(std::string_view nom);

  // The part of TProxyServiceInvocable, NomService, then the methods.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;
  // Then "NomService" and "Methodes" (one "Methode" from number 3 on).
  void TracerInfos(IFormatter* formateur) override;

  // The implementation side: reads the in-arguments, calls the local
  // implementation, writes the out-arguments. A number outside the table
  // raises "L'indice de méthode %d est invalide"; an exception of the
  // implementation passes.
  void ExecuterLocalement(int32_t methode, IFormatter* requete, IFormatter* reponse) override;

  // The client side: sends the call through the invoker with the values of
  // the in-arguments (one per argument, in order) and puts the answer's
  // out-arguments back into them.
  void TraiterAppel(int32_t methode, std::vector<TValeurArgument>& valeurs);

  // A call of method M of the contract through this proxy, as if the
  // implementation were called.
  template <auto M, class... A>
  auto Appeler(A&&... arguments);

 private:
  // The list of contract I, made when first read (see TMethodesProxy).
  template <class I>
  static void Construire(TProxyAutoService& proxy);
  template <class I>
  static void AjouterMethodes(TProxyAutoService& proxy);
  template <class I, class M>
  static void DecrireMethode(TProxyAutoService& proxy);
  template <class M, size_t... K>
  static void DecrireArguments(TInfoMethode& m, std::index_sequence<K...>) {
    (DecrireArgument<M, K>(m), ...);
  }
  template <class M, size_t K>
  static void DecrireArgument(TInfoMethode& m) {
    using A = std::tuple_element_t<K, typename M::S::Arguments>;
    TSerialisateurParametre* s = invocation::Argument<std::remove_cvref_t<A>>::Serialiseur();
    m.AjouterParametre(M::Parametres[K].Nom, invocation::ModeArgument<A>(*s), s);
  }
  template <class M>
  static void Executer(TProxyAutoService& proxy, const TInfoMethode& methode, IFormatter* requete,
                       IFormatter* reponse);

  // Room for `nombre` method descriptions and executors.
  void Reserver(size_t nombre);
  // Each made while the list is made, straight into it: it may be shared already.
  TInfoMethode* NouvelleMethode(std::string_view nom);
  void AjouterExecuteur(TExecuteurMethode executeur) { Methodes.etat_->executeurs.push_back(executeur); }
};

// ---- Orders ---------------------------------------------------------------------------------

// An order that expects an answer; nil base here (no order addresses another base).
class TRequeteReseau : public TOrdreReseau {
  VT_CLASSE(TRequeteReseau, TOrdreReseau)
 public:
  using TOrdreReseau::TOrdreReseau;
  virtual IInterface* BaseDeDonnees() { return nullptr; }
};

class TOrdreInvocationService : public TRequeteReseau {
  VT_CLASSE(TOrdreInvocationService, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;

  TGUID Cible{};
  TGUID Service{};
  int32_t NumeroMethode = 0;
  TMemoryStream Flux;

  void EcrireRequete(IFormatter* formateur, TClasseFormat format) override;
  void LireRequete(IFormatter* formateur, TClasseFormat format) override;
  void EcrireReponse(IFormatter* formateur, TClasseFormat format) override;
  void LireReponse(IFormatter* formateur, TClasseFormat format) override;
  // Finds the list Cible names, its proxy for Service ("Service non recensé
  // %s" when absent) and runs the call there; the answer's arguments replace
  // Flux. A Cible that names no list fails.
  IPtr<IResultat> Traiter() override;
};

// The invoker of client proxies: each call is one invocation order.
class TNetInvocateurService : public TObjetInterfacable, public IInvocateurService {
  VT_CLASSE(TNetInvocateurService, TObjetInterfacable)
  VT_INTERFACES(IInvocateurService)
 public:
  TNetInvocateurService(TInterlocuteur* interlocuteur, const TGUID& cible, uint32_t typeClient);

  static IPtr<IInvocateurService> CreerInvocateur(TInterlocuteur* interlocuteur, const TGUID& cible,
                                                  uint32_t typeClient);
  // Addresses the well-known list of a server.
  static IPtr<IInvocateurService> CreerInvocateurParDefaut(TInterlocuteur* interlocuteur, uint32_t typeClient);
  static const TGUID& CibleParDefaut();

  // A failed sending raises its result; the stream then holds the answer at 0.
  void Invoquer(const TGUID& service, int32_t methode, TStream* flux, uint32_t options) override;
  uint32_t TypeClient() override { return typeClient_; }
  uint32_t Options() override { return options_; }
  void DefinirOptions(uint32_t options) override { options_ = options; }

 private:
  TInterlocuteur* interlocuteur_;
  TGUID cible_;
  uint32_t typeClient_;
  uint32_t options_ = 0;
};

void EnregistrerInvocationServices();

// A call as traces show it: "Methode(AArgument=valeur, ...)", each value in
// its serialiser's text (so that a secret argument reads as its mask). The
// values are those of TraiterAppel, the result's first when it has one.
std::string TexteAppel(const TInfoMethode& methode, const std::vector<TValeurArgument>& valeurs);

// ---- Templates --------------------------------------------------------------------------------

template <class I>
TProxyAutoService* TProxyAutoService::Pour() {
  auto* proxy = Nouveau<TProxyAutoService>();
  proxy->Service = I::IID;
  proxy->NomService = std::string(I::NomContrat);
  proxy->Methodes.Differer(&TProxyAutoService::Construire<I>);
  return proxy;
}

template <class I>
void TProxyAutoService::Construire(TProxyAutoService& proxy) {
  // The count is known here: the lists are not grown method by method.
  proxy.Reserver(size_t(PremierNumeroMethodeContrat) + contrat::NombreMethodesContrat<I>);
  for (auto [nom, taille] : {std::pair{"QueryInterface", 12}, {"_AddRef", 4}, {"_Release", 4}}) {
    proxy.NouvelleMethode(nom)->TailleParametres = uint16_t(taille);
    proxy.AjouterExecuteur(nullptr);
  }
  AjouterMethodes<I>(proxy);
}

template <class I>
void TProxyAutoService::AjouterMethodes(TProxyAutoService& proxy) {
  if constexpr (!std::is_void_v<typename I::ContratParent>) AjouterMethodes<typename I::ContratParent>(proxy);
  [&]<size_t... K>(std::index_sequence<K...>) {
    (DecrireMethode<I, std::tuple_element_t<K, typename I::MethodesPropres>>(proxy), ...);
  }(std::make_index_sequence<std::tuple_size_v<typename I::MethodesPropres>>());
}

template <class I, class M>
void TProxyAutoService::DecrireMethode(TProxyAutoService& proxy) {
  using S = typename M::S;
  TInfoMethode* m = proxy.NouvelleMethode(M::Description.Nom);
  m->Parametres.reserve(size_t(!std::is_void_v<typename S::Resultat>) + S::Arite);
  // An interface result comes back through a reference, never in a register.
  if constexpr (!std::is_void_v<typename S::Resultat>)
    m->AjouterParametre("Result", ModeRetourne | ModeParReference,
                        invocation::Argument<typename S::Resultat>::Serialiseur());
  m->ReserverSelf();
  DecrireArguments<M>(*m, std::make_index_sequence<S::Arite>());
  proxy.AjouterExecuteur(&TProxyAutoService::Executer<M>);
}

template <class M>
void TProxyAutoService::Executer(TProxyAutoService& proxy, const TInfoMethode& m, IFormatter* requete,
                                 IFormatter* reponse) {
  using S = typename M::S;
  using I = typename S::Interface;
  constexpr bool avecResultat = !std::is_void_v<typename S::Resultat>;
  constexpr size_t premier = avecResultat ? 1 : 0;
  IPtr<I> service = proxy.ServiceLocal ? proxy.ServiceLocal.template Query<I>() : IPtr<I>();
  if (!service) invocation::RefuserServiceNonRecense(proxy.Service);
  invocation::TAppelLocal appel(m, premier, S::Arite, requete);
  [&]<size_t... K>(std::index_sequence<K...>) {
    std::tuple<std::remove_cvref_t<std::tuple_element_t<K, typename S::Arguments>>...> valeurs{};
    ((appel.Envoye(premier + K) ? invocation::Argument<std::remove_cvref_t<std::tuple_element_t<
                                      K, typename S::Arguments>>>::Prendre(appel.Valeurs[premier + K],
                                                                           std::get<K>(valeurs))
                                : void()),
     ...);
    if constexpr (avecResultat) {
      typename S::Resultat r = ((*service).*(M::Pointeur))(std::get<K>(valeurs)...);
      invocation::Argument<typename S::Resultat>::Poser(appel.Valeurs[0], r);
    } else {
      ((*service).*(M::Pointeur))(std::get<K>(valeurs)...);
    }
    ((appel.Retourne(premier + K)
          ? invocation::Argument<std::remove_cvref_t<std::tuple_element_t<K, typename S::Arguments>>>::Poser(
                appel.Valeurs[premier + K], std::get<K>(valeurs))
          : void()),
     ...);
  }(std::make_index_sequence<S::Arite>());
  appel.EcrireReponse(reponse);
}

template <auto M, class... A>
auto TProxyAutoService::Appeler(A&&... arguments) {
  using S = contrat::Signature<decltype(M)>;
  constexpr bool avecResultat = !std::is_void_v<typename S::Resultat>;
  constexpr size_t premier = avecResultat ? 1 : 0;
  static_assert(sizeof...(A) == S::Arite, "un argument par paramètre");
  // The slot of a contract method is its number.
  const int32_t numero = contrat::SlotVirtuel(M);
  std::vector<TValeurArgument> valeurs(premier + S::Arite);
  auto references = std::forward_as_tuple(arguments...);
  [&]<size_t... K>(std::index_sequence<K...>) {
    (
        [&] {
          using T = std::remove_cvref_t<std::tuple_element_t<K, typename S::Arguments>>;
          if constexpr (invocation::EstSortie<std::tuple_element_t<K, typename S::Arguments>>)
            std::get<K>(references) = T{};  // out: cleared before the call
          invocation::Argument<T>::Poser(valeurs[premier + K], std::get<K>(references));
        }(),
        ...);
    TraiterAppel(numero, valeurs);
    (
        [&] {
          using P = std::tuple_element_t<K, typename S::Arguments>;
          if constexpr (invocation::EstSortie<P>)
            invocation::Argument<std::remove_cvref_t<P>>::Prendre(valeurs[premier + K], std::get<K>(references));
        }(),
        ...);
  }(std::make_index_sequence<S::Arite>());
  if constexpr (avecResultat) {
    typename S::Resultat r;
    invocation::Argument<typename S::Resultat>::Prendre(valeurs[0], r);
    return r;
  }
}

}  // namespace vt
