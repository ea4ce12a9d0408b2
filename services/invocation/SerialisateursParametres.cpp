/*
 * Carries the argument values of a service call through a formatter, with one serializer class per
 * kind of value. A serializer has two streams of data: its own description, handled by Ecrire and
 * Lire, and the values, handled by EcrireValeur and LireValeur, so the description must be loaded
 * or set by Creer before values pass. A value is a variant, and each serializer insists on the
 * alternative it was made for. Article numbers are turned into identifiers on writing and back
 * into numbers on reading, through a table looked up by name. Reads must follow the order of the
 * writes exactly, since the code here writes no field names into those streams.
 */
#include "services/invocation/SerialisateursParametres.h"

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/MetaInfoAuDemarrage.h"
#include "database/stores/FluxSerialisable.h"
#include "database/stores/NetXi.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/text/Format.h"
#include "services/invocation/BlocBinaire.h"

namespace vt {

namespace {

// Raises EReadError on the writing side as well, so a caller that sends values must expect it too.
// The message names the class of the serializer that refused.
[[noreturn]] void ValeurIncorrecte(const TObject& serialiseur) {
  throw EReadError(Format(Serialisateurs_RS_ValeurIncorrecte_S.Texte(), {serialiseur.ClassName()}));
}

// Gives a reference into the variant, valid only while `v` keeps that value. Nothing is converted:
// an int64_t holding 5 is refused where a uint32_t is expected.
template <class T>
const T& Valeur(const TValeurArgument& v, const TObject& serialiseur) {
  const T* p = std::get_if<T>(&v.Valeur);
  if (!p) ValeurIncorrecte(serialiseur);
  return *p;
}

uint32_t CardinalLu(IFormatter* f) {
  uint32_t n = 0;
  invocation::VerifierLu(f->LireCardinal(n), 4);
  return n;
}

// A count read from a stream, bounded by the bytes that remain (each element
// takes one byte at least).
uint32_t LireCompte(IFormatter* f) {
  // The check comes before the caller sizes a vector, so a damaged count of four billion raises an
  // error instead of a huge allocation. With 10 bytes left, a count of 10 passes and 11 fails. A
  // formatter without a stream gets no bound.
  const uint32_t n = CardinalLu(f);
  TStream* flux = f->Flux();
  if (flux && int64_t(n) > flux->Size() - flux->Position()) throw EReadError(Flux_RS_ErreurLecture.Texte());
  return n;
}

// A number of the stream into the value: `taille` bytes, or the stream is damaged.
template <class T>
void LireNombre(IFormatter* f, int32_t (IFormatter::*lire)(T&), int32_t taille, TValeurArgument& v) {
  // T comes from the reader passed in, and it also chooses the variant's alternative, which must
  // be the one EcrireValeur asks for. `v` is assigned only after the length check, so a short read
  // leaves it as it was.
  T n{};
  invocation::VerifierLu((f->*lire)(n), taille);
  v.Valeur = n;
}

}  // namespace

// ---- Base and plain kinds -----------------------------------------------------------------

void TSerialisateurParametre::TracerInfos(IFormatter* f) { invocation::EcrireBlocTexte(f, "Classe", ClassName()); }
// The base class has no value format of its own: a serializer that inherits these two without
// overriding them refuses to write or read.
void TSerialisateurParametre::EcrireValeur(const TValeurArgument&, IFormatter*) { ValeurIncorrecte(*this); }
void TSerialisateurParametre::LireValeur(IFormatter*, TValeurArgument&) { ValeurIncorrecte(*this); }

// Visits the variant and calls itself again for nested arrays, so an array holding 1 and the
// string ab gives [1, 'ab']. Quotes inside strings are not escaped: the text is for display and
// cannot be parsed back reliably.
std::string TSerialisateurParametre::TexteValeur(const TValeurArgument& v) const {
  struct Texte {
    std::string operator()(std::monostate) const { return "nil"; }
    std::string operator()(uint32_t n) const { return std::to_string(n); }
    std::string operator()(int64_t n) const { return std::to_string(n); }
    std::string operator()(double d) const { return Format("%g", {d}); }
    std::string operator()(const std::string& s) const { return "'" + s + "'"; }
    std::string operator()(const std::vector<uint8_t>& octets) const {
      std::string t = "(";
      // Bytes 1 and 255 give ($01, $FF), and an empty block gives (). The cast to int32_t makes
      // the byte format as a number.
      for (size_t i = 0; i < octets.size(); ++i) t += (i ? ", $" : "$") + Format("%.2X", {int32_t(octets[i])});
      return t + ")";
    }
    std::string operator()(TObject* o) const { return o ? std::string(o->ClassName()) : "NIL"; }
    std::string operator()(const IPtr<IInterface>& i) const {
      // An interface has no class name of its own, so the name shown is that of the object behind
      // it.
      return i ? std::string(ObjetInterface(i.get())->ClassName()) : "NIL";
    }
    std::string operator()(const std::vector<TValeurArgument>& elements) const {
      std::string t = "[";
      for (size_t i = 0; i < elements.size(); ++i) t += (i ? ", " : "") + std::visit(*this, elements[i].Valeur);
      return t + "]";
    }
  };
  return std::visit(Texte{}, v.Valeur);
}

void TSerialisateurParametreCardinal::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  f->EcrireCardinal(Valeur<uint32_t>(v, *this));
}
void TSerialisateurParametreCardinal::LireValeur(IFormatter* f, TValeurArgument& v) {
  LireNombre(f, &IFormatter::LireCardinal, 4, v);
}

void TSerialisateurParametreInt64::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  f->EcrireInt64(Valeur<int64_t>(v, *this));
}
void TSerialisateurParametreInt64::LireValeur(IFormatter* f, TValeurArgument& v) {
  LireNombre(f, &IFormatter::LireInt64, 8, v);
}

void TSerialisateurParametreReal::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  f->EcrireDouble(Valeur<double>(v, *this));
}
void TSerialisateurParametreReal::LireValeur(IFormatter* f, TValeurArgument& v) {
  LireNombre(f, &IFormatter::LireDouble, 8, v);
}

void TSerialisateurParametreString::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  f->EcrireString(Valeur<std::string>(v, *this));
}
void TSerialisateurParametreString::LireValeur(IFormatter* f, TValeurArgument& v) {
  std::string s;
  // A string has no fixed length to compare with, so failure is recognised by a negative result. A
  // result of zero is accepted.
  if (f->LireString(s) < 0) throw EReadError(Flux_RS_ErreurLecture.Texte());
  v.Valeur = std::move(s);
}

// ---- Raw ------------------------------------------------------------------------------------

void TSerialisateurParametreRaw::Ecrire(IFormatter* f, TClasseFormat format) {
  TSerialisateurParametre::Ecrire(f, format);
  f->EcrireCardinal(taille_);
}
void TSerialisateurParametreRaw::Lire(IFormatter* f, TClasseFormat format) {
  TSerialisateurParametre::Lire(f, format);
  // Read after the parent's part, as Ecrire wrote it. LireValeur compares incoming blocks with
  // this size, so it has to be loaded first.
  taille_ = CardinalLu(f);
}
void TSerialisateurParametreRaw::TracerInfos(IFormatter* f) {
  TSerialisateurParametre::TracerInfos(f);
  invocation::EcrireBlocTexte(f, "Taille", std::to_string(taille_));
}
void TSerialisateurParametreRaw::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  const auto& octets = Valeur<std::vector<uint8_t>>(v, *this);
  // Checked before the first write, so a block of the wrong size puts nothing in the stream. The
  // size still goes ahead of the bytes, which lets the reader detect a mismatch: with a size of
  // 16, a block announced as 12 is refused.
  if (octets.size() != taille_) ValeurIncorrecte(*this);
  f->EcrireCardinal(taille_);
  for (uint8_t o : octets) f->EcrireByte(o);
}
void TSerialisateurParametreRaw::LireValeur(IFormatter* f, TValeurArgument& v) {
  const uint32_t n = LireCompte(f);
  // The announced size must equal the described one, not merely fit in the stream. Reading on with
  // another size would shift whatever follows.
  if (n != taille_) ValeurIncorrecte(*this);
  std::vector<uint8_t> octets(n);
  for (uint8_t& o : octets) invocation::VerifierLu(f->LireByte(o), 1);
  v.Valeur = std::move(octets);
}

// ---- Objects and interfaces -------------------------------------------------------------------

void TSerialisateurParametreObject::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  f->EcrireInstance(Valeur<TObject*>(v, *this), ClasseFormat<TFSComplet>());
}
void TSerialisateurParametreObject::LireValeur(IFormatter* f, TValeurArgument& v) {
  // The variant holds a bare pointer, which by itself neither owns nor frees the object read.
  v.Valeur = f->LireObjet(ClasseFormat<TFSComplet>());
}

// ---- Streams ---------------------------------------------------------------------------------

namespace {

// A stream travels through binary formatters only.
IPtr<IFormatterBinaire> Binaire(IFormatter* f, const TObject& serialiseur) {
  // Query yields a counted reference, so the binary interface stays usable for as long as the
  // caller keeps the result.
  auto binaire = IPtr<IFormatter>(f).Query<IFormatterBinaire>();
  if (!binaire) ValeurIncorrecte(serialiseur);
  return binaire;
}

TStream* FluxDe(const TValeurArgument& v, const TObject& serialiseur) {
  // The cast also gives null for a null pointer, so a missing stream is refused just like an
  // object of another class.
  auto* flux = dynamic_cast<TStream*>(Valeur<TObject*>(v, serialiseur));
  if (!flux) ValeurIncorrecte(serialiseur);
  return flux;
}

// The position, then the sized block into an empty stream. The block's size
// is bounded by the bytes that remain (the formatter's count), and a
// position past the block is refused: a service writing at it would grow the
// stream to any size.
void LireFlux(IFormatter* f, TStream& flux, const TObject& serialiseur) {
  uint32_t position = 0;
  invocation::VerifierLu(f->LireCardinal(position), 4);
  if (Binaire(f, serialiseur)->LireFlux(flux) < 0) throw EReadError(Flux_RS_ErreurLecture.Texte());
  // Tested after the block is loaded, because the size is known only then. For a block of 4 bytes,
  // position 4 is accepted, being the end, and 5 is refused.
  if (int64_t(position) > flux.Size()) throw EReadError(Flux_RS_ErreurLecture.Texte());
  flux.SetPosition(position);
}

}  // namespace

void TSerialisateurParametreStream::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  // The stream and the formatter are both checked before the position is written, so a refusal
  // leaves no half value behind.
  TStream* flux = FluxDe(v, *this);
  IPtr<IFormatterBinaire> binaire = Binaire(f, *this);
  const int64_t position = flux->Position();
  f->EcrireCardinal(uint32_t(uint64_t(position)));
  if (binaire->EcrireFlux(*flux) < 0) throw EWriteError(Flux_RS_ErreurEcriture.Texte());
  // Writing reads the stream from its start: its owner finds it where it was.
  flux->SetPosition(position);
}

void TSerialisateurParametreStream::LireValeur(IFormatter* f, TValeurArgument& v) {
  // The owner frees the new stream if LireFlux throws. On success, release hands the pointer to
  // the value, which then carries it bare.
  TPossede<TFluxSerialisable> flux(Nouveau<TFluxSerialisable>());
  LireFlux(f, *flux, *this);
  v.Valeur = static_cast<TObject*>(flux.release());
}

// Refills the stream that `v` already holds instead of replacing it, so pointers the caller has to
// it stay valid. `v` must therefore hold a stream on entry.
void TSerialisateurParametreStream::LireValeurEnPlace(IFormatter* f, TValeurArgument& v) {
  TStream* flux = FluxDe(v, *this);
  TMemoryStream lu;
  // The data goes into a temporary stream first: if it is damaged, the exception leaves the
  // caller's stream with its old content.
  LireFlux(f, lu, *this);
  // Emptied first so that no old tail survives: 4 new bytes over 10 old ones must leave 4.
  flux->SetSize(0);
  flux->SetPosition(0);
  // An empty block skips the write, and the stream simply stays at size 0.
  if (lu.Size() && flux->Write(lu.Memory(), lu.Size()) != lu.Size()) throw EWriteError(Flux_RS_ErreurEcriture.Texte());
  // LireFlux left the transmitted position on the temporary stream. It is copied last because the
  // write above moves the target's own position.
  flux->SetPosition(lu.Position());
}

void TSerialisateurParametreInterface::Ecrire(IFormatter* f, TClasseFormat format) {
  TSerialisateurParametre::Ecrire(f, format);
  f->EcrireGuid(Guid);
}
void TSerialisateurParametreInterface::Lire(IFormatter* f, TClasseFormat format) {
  TSerialisateurParametre::Lire(f, format);
  invocation::VerifierLu(f->LireGuid(Guid), 16);
}
void TSerialisateurParametreInterface::TracerInfos(IFormatter* f) {
  TSerialisateurParametre::TracerInfos(f);
  f->OuvrirBloc("Guid");
  f->EcrireGuid(Guid);
  f->FermerBloc();
}
void TSerialisateurParametreInterface::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  // What travels is the whole object behind the interface, not a pointer. The reader rebuilds the
  // object and asks it for the interface again by Guid.
  f->EcrireInstance(ObjetInterface(Valeur<IPtr<IInterface>>(v, *this).get()), ClasseFormat<TFSComplet>());
}
void TSerialisateurParametreInterface::LireValeur(IFormatter* f, TValeurArgument& v) {
  // Rebuilds the object, then looks for the interface named by Guid, falling back on the object's
  // identity if it does not offer it. A null object gives a null interface.
  TObject* objet = f->LireObjet(ClasseFormat<TFSComplet>());
  IPtr<IInterface> interface;
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet)) {
    void* demandee = nullptr;
    // The IPtr takes its own reference, so the one that came with ChercherInterface is given back
    // at once. Without that _Release the count would stay one too high and the object would never
    // go away.
    if (interfacable->ChercherInterface(Guid, &demandee) && demandee)
      interface = IPtr<IInterface>(static_cast<IInterface*>(demandee)), static_cast<IInterface*>(demandee)->_Release();
    else
      interface = IPtr<IInterface>(interfacable->Identite());
    // The object now lives by its references.
    if (auto* temporaire = dynamic_cast<TObjetTemporaire*>(objet)) temporaire->SetCollecte(false);
    // Must come after `interface` has taken its reference, which is what keeps the object alive
    // from here on.
    interfacable->Liberer();
  } else if (objet) {
    // An object that cannot be held through an interface would have no owner, so it is destroyed
    // and the value becomes a null interface.
    Detruire(objet);
  }
  v.Valeur = std::move(interface);
}

// ---- Dynamic arrays -----------------------------------------------------------------------------

void TSerialisateurParametreDynArray::Ecrire(IFormatter* f, TClasseFormat format) {
  TSerialisateurParametre::Ecrire(f, format);
  // The element serializer is written as a complete object with its own description, so arrays of
  // arrays describe themselves to whatever depth they have.
  f->EcrireInstance(elements_.get(), ClasseFormat<TFSComplet>());
}
void TSerialisateurParametreDynArray::Lire(IFormatter* f, TClasseFormat format) {
  TSerialisateurParametre::Lire(f, format);
  TObject* objet = f->LireObjet(ClasseFormat<TFSComplet>());
  auto* elements = dynamic_cast<TSerialisateurParametre*>(objet);
  // An object of another class is destroyed and leaves elements_ null. Lire raises nothing for
  // this: the first value written or read is refused instead.
  if (objet && !elements) Detruire(objet);
  elements_.reset(elements);
}
void TSerialisateurParametreDynArray::TracerInfos(IFormatter* f) {
  TSerialisateurParametre::TracerInfos(f);
  f->OuvrirBloc("SerialisateurElements");
  if (elements_) elements_->TracerInfos(f);
  f->FermerBloc();
}
void TSerialisateurParametreDynArray::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  const auto& elements = Valeur<std::vector<TValeurArgument>>(v, *this);
  // Tested before the count goes out. One serializer handles all the elements, so cardinals 5 and
  // 7 are written as 2, 5, 7, and an element of another type raises an error after the count is
  // already written.
  if (!elements_) ValeurIncorrecte(*this);
  f->EcrireCardinal(uint32_t(elements.size()));
  for (const TValeurArgument& e : elements) elements_->EcrireValeur(e, f);
}
void TSerialisateurParametreDynArray::LireValeur(IFormatter* f, TValeurArgument& v) {
  if (!elements_) ValeurIncorrecte(*this);
  const uint32_t n = LireCompte(f);
  // Elements are read into a local vector and moved at the end, so an error midway leaves `v`
  // unchanged.
  std::vector<TValeurArgument> elements(n);
  for (TValeurArgument& e : elements) elements_->LireValeur(f, e);
  v.Valeur = std::move(elements);
}

// ---- Article numbers ----------------------------------------------------------------------------

TNetXi* TTableNumeros::Table() {
  // The table is looked up at first use and then kept, so NomNetTable must be set before the first
  // call. A failed lookup is not remembered: the next call tries again. The result is never null,
  // which lets callers use it directly.
  if (!table_) {
    TNetBase* base = NetBaseApplication(0);
    table_ = base ? base->TableParNom(NomNetTable) : nullptr;
    if (!table_) throw Exception(Format(Serialisateurs_RS_TableInconnue_S.Texte(), {NomNetTable}));
  }
  return table_;
}
void TTableNumeros::Ecrire(IFormatter* f) const { f->EcrireString(NomNetTable); }
void TTableNumeros::Lire(IFormatter* f) {
  if (f->LireString(NomNetTable) < 0) throw EReadError(Flux_RS_ErreurLecture.Texte());
}
void TTableNumeros::TracerInfos(IFormatter* f) const { invocation::EcrireBlocTexte(f, "NomNetTable", NomNetTable); }

void TSerialisateurNumeroArticle::Ecrire(IFormatter* f, TClasseFormat format) {
  TSerialisateurParametreCardinal::Ecrire(f, format);
  table_.Ecrire(f);
  f->EcrireCardinal(OptionsAcces);
}
void TSerialisateurNumeroArticle::Lire(IFormatter* f, TClasseFormat format) {
  TSerialisateurParametreCardinal::Lire(f, format);
  table_.Lire(f);
  // Travels as a four-byte cardinal although the field is one byte. What Ecrire wrote always fits,
  // so the narrowing loses nothing.
  OptionsAcces = uint8_t(CardinalLu(f));
}
void TSerialisateurNumeroArticle::TracerInfos(IFormatter* f) {
  TSerialisateurParametreCardinal::TracerInfos(f);
  table_.TracerInfos(f);
}
void TSerialisateurNumeroArticle::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  const uint32_t numero = Valeur<uint32_t>(v, *this);
  // The stream carries the identifier, not the number, and LireValeur turns it back through its
  // own table. OptionsAcces goes into the conversion both ways.
  f->EcrireCardinal(table_.Table()->IdentDeNumeroVerifie(numero, OptionsAcces));
}
void TSerialisateurNumeroArticle::LireValeur(IFormatter* f, TValeurArgument& v) {
  v.Valeur = table_.Table()->NumeroDIdentVerifie(CardinalLu(f), OptionsAcces);
}

TSerialisateurParametreRaw* TSerialisateurParametreRaw::Creer(uint32_t taille) {
  auto* s = Nouveau<TSerialisateurParametreRaw>();
  s->taille_ = taille;
  return s;
}
TSerialisateurParametreInterface* TSerialisateurParametreInterface::Creer(const TGUID& guid) {
  auto* s = Nouveau<TSerialisateurParametreInterface>();
  s->Guid = guid;
  return s;
}
// Takes ownership of `elements`: the caller must not free it or give it to a second array. Null is
// accepted here but makes the value methods refuse.
TSerialisateurParametreDynArray* TSerialisateurParametreDynArray::Creer(TSerialisateurParametre* elements) {
  auto* s = Nouveau<TSerialisateurParametreDynArray>();
  s->elements_.reset(elements);
  return s;
}
TSerialisateurNumeroArticle* TSerialisateurNumeroArticle::Creer(std::string nomTable, uint8_t options) {
  auto* s = Nouveau<TSerialisateurNumeroArticle>();
  s->table_.NomNetTable = std::move(nomTable);
  s->OptionsAcces = options;
  return s;
}
TSerialisateurDynArrayNumerosArticles* TSerialisateurDynArrayNumerosArticles::Creer(std::string nomTable) {
  auto* s = Nouveau<TSerialisateurDynArrayNumerosArticles>();
  // Gives the inherited description an element serializer to write. The value methods of this
  // class convert the numbers themselves and do not use it.
  s->elements_.reset(Nouveau<TSerialisateurParametreCardinal>());
  s->table_.NomNetTable = std::move(nomTable);
  return s;
}
TSerialisateurTableauNumerosArticles* TSerialisateurTableauNumerosArticles::Creer(std::string nomTable) {
  auto* s = Nouveau<TSerialisateurTableauNumerosArticles>();
  s->table_.NomNetTable = std::move(nomTable);
  return s;
}

// The two array kinds of article numbers describe themselves as their
// parent does, then by their table's name.
#define VT_DESCRIPTION_PUIS_TABLE(Nom, Parent)                \
  void Nom::Ecrire(IFormatter* f, TClasseFormat format) {      \
    Parent::Ecrire(f, format);                                 \
    table_.Ecrire(f);                                          \
  }                                                            \
  void Nom::Lire(IFormatter* f, TClasseFormat format) {        \
    Parent::Lire(f, format);                                   \
    table_.Lire(f);                                            \
  }                                                            \
  void Nom::TracerInfos(IFormatter* f) {                       \
    Parent::TracerInfos(f);                                    \
    table_.TracerInfos(f);                                     \
  }

// The parent's part here includes the element serializer, and the table's name follows it. Lire
// needs that name for later conversions by LireValeur.
VT_DESCRIPTION_PUIS_TABLE(TSerialisateurDynArrayNumerosArticles, TSerialisateurParametreDynArray)
void TSerialisateurDynArrayNumerosArticles::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  const auto& elements = Valeur<std::vector<TValeurArgument>>(v, *this);
  f->EcrireCardinal(uint32_t(elements.size()));
  // Returns before the table lookup, so an empty array can be written even when the table cannot
  // be found.
  if (elements.empty()) return;
  TNetXi* table = table_.Table();
  for (const TValeurArgument& e : elements) f->EcrireCardinal(table->IdentDeNumero(Valeur<uint32_t>(e, *this)));
}
void TSerialisateurDynArrayNumerosArticles::LireValeur(IFormatter* f, TValeurArgument& v) {
  const uint32_t n = LireCompte(f);
  std::vector<TValeurArgument> elements(n);
  // Null only when there are no elements, and then the loop that uses it does not run.
  TNetXi* table = n ? table_.Table() : nullptr;
  for (TValeurArgument& e : elements) e.Valeur = table->NumeroDIdent(CardinalLu(f));
  v.Valeur = std::move(elements);
}

VT_DESCRIPTION_PUIS_TABLE(TSerialisateurTableauNumerosArticles, TSerialisateurParametreObject)
void TSerialisateurTableauNumerosArticles::EcrireValeur(const TValeurArgument& v, IFormatter* f) {
  auto* tableau = dynamic_cast<TArrayOfNumero*>(Valeur<TObject*>(v, *this));
  if (!tableau) {
    // The count -1 stands for no array, as distinct from 0 for an empty one, and nothing follows
    // it. A null pointer and an object of another class both end here.
    f->EcrireInteger(-1);
    return;
  }
  const int32_t n = tableau->GetNombreElements();
  f->EcrireInteger(n);
  // The two flags go between the count and the identifiers, because the reader needs them to
  // create the array before adding to it.
  f->EcrireBoolean(tableau->ToujoursTrie());
  f->EcrireBoolean(tableau->DoublonsAutorises());
  TNetXi* table = n ? table_.Table() : nullptr;
  for (int32_t i = 0; i < n; ++i) f->EcrireCardinal(table->IdentDeNumero(tableau->Element(i)));
}
void TSerialisateurTableauNumerosArticles::LireValeur(IFormatter* f, TValeurArgument& v) {
  int32_t n = 0;
  invocation::VerifierLu(f->LireInteger(n), 4);
  // Only -1 means a null array. Other negative counts fall through to the error below.
  if (n == -1) {
    v.Valeur = static_cast<TObject*>(nullptr);
    return;
  }
  bool trie = false, doublons = false;
  invocation::VerifierLu(f->LireBoolean(trie), 1);
  invocation::VerifierLu(f->LireBoolean(doublons), 1);
  TStream* flux = f->Flux();
  // Each identifier takes four bytes, and the flags are already read, so the rest can be compared
  // directly: 1000 elements need 4000 bytes. The product is computed in 64 bits because a count of
  // 1073741824 times 4 would overflow 32 bits and could slip past the test.
  if (n < 0 || (flux && int64_t(n) * 4 > flux->Size() - flux->Position())) throw EReadError(Flux_RS_ErreurLecture.Texte());
  // Create takes the duplicates flag first, the reverse of the stream's order. The owner frees the
  // partly filled array if a later read or conversion throws.
  TPossede<TArrayOfNumero> tableau(TArrayOfNumero::Create(doublons, trie));
  TNetXi* table = n ? table_.Table() : nullptr;
  for (int32_t i = 0; i < n; ++i) tableau->Ajouter(table->NumeroDIdent(CardinalLu(f)));
  v.Valeur = static_cast<TObject*>(tableau.release());
}

// Registers the serializer classes of this family in a single call. A new serializer class needs
// its place in this list too.
void EnregistrerSerialisateursParametres() {
  CompleterMetaInfos<TSerialisateurParametre, TSerialisateurParametreCardinal, TSerialisateurParametreInt64,
                     TSerialisateurParametreReal, TSerialisateurParametreString, TSerialisateurParametreWideString,
                     TSerialisateurParametreSecret, TSerialisateurParametreRaw, TSerialisateurParametreObject,
                     TSerialisateurParametreStream, TSerialisateurParametreInterface, TSerialisateurParametreDynArray,
                     TSerialisateurNumeroArticle, TSerialisateurDynArrayNumerosArticles,
                     TSerialisateurTableauNumerosArticles>();
}

#undef VT_DESCRIPTION_PUIS_TABLE

}  // namespace vt
