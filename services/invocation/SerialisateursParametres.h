#pragma once
// Parameter serialisers: each argument of a contract method has one. It
// knows the size of the argument in the argument area of a call (32-bit
// layout: the numbering and positions travel with the proxies), and writes
// and reads the argument's value in a stream. The automatic proxy chooses
// one per argument from its C++ type; a service then replaces the ones of
// arguments that hold article numbers by serialisers naming their table, so
// that numbers cross a connection as identifiers. Serialisers are themselves
// serialisable (a server sends its proxies to its clients) and are
// registered by class name.
//
// Values in a stream (little-endian):
//   Cardinal      4 bytes              Int64   8 bytes       Real 8-byte double
//   String        32-bit length, bytes WideString the UTF-8 text as a String
//   Raw (Taille)  32-bit length, then one byte per byte
//   Interface, Object  the meta-information name ("NIL" for none), content
//   Stream        its position (32-bit), then its size (32-bit) and all its bytes
//   DynArray      32-bit count, then each element by SerialisateurElements
//   article number     the article's identifier, 4 bytes
//   array of article numbers   32-bit count, one identifier each
//   TArrayOfNumero     32-bit count (-1: no array), its two flags (1 byte
//                      each), one identifier each

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "database/model/Possede.h"
#include "foundation/object/Guid.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"

namespace vt {

VT_TEXTE(Serialisateurs_RS_TableInconnue_S, "La table %s n'existe pas dans la base")
VT_TEXTE(Serialisateurs_RS_ValeurIncorrecte_S, "Valeur d'argument incorrecte pour %s")

class TNetXi;

// The value of one argument during a call (the holder of a call): what its
// serialiser writes and reads.
struct TValeurArgument {
  std::variant<std::monostate, uint32_t, int64_t, double, std::string, std::vector<uint8_t>, TObject*,
               IPtr<IInterface>, std::vector<TValeurArgument>>
      Valeur;
};

class TSerialisateurParametre : public TObjetSerialisable {
  VT_CLASSE(TSerialisateurParametre, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;

  // The block "Classe" (the class name); kinds append theirs.
  virtual void TracerInfos(IFormatter* formateur);
  // Size of the value in an argument area, and that size rounded up to 4.
  virtual int32_t Taille() const { return 4; }
  int32_t TaillePile() const { return (Taille() + 3) & ~3; }
  // The value in the stream; a value of the wrong kind raises.
  virtual void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur);
  virtual void LireValeur(IFormatter* formateur, TValeurArgument& valeur);
  // The value of an argument that is sent and comes back (mode 3) read back
  // into the object the holder already holds, the caller's own; as
  // LireValeur for kinds without such an object.
  virtual void LireValeurEnPlace(IFormatter* formateur, TValeurArgument& valeur) { LireValeur(formateur, valeur); }
  // The value as a trace shows it (numbers, quoted texts, bytes in
  // hexadecimal, an object's class, arrays in brackets).
  virtual std::string TexteValeur(const TValeurArgument& valeur) const;
};

// A kind declares its class reference, the inherited constructors and how
// it writes and reads a value; a kind that carries a description of its own
// (a size, a contract, a table) also writes, reads and traces that
// description after its parent's.
#define VT_SERIALISATEUR_VALEUR(Nom, Parent)                                     \
  VT_CLASSE(Nom, Parent)                                                           \
 public:                                                                           \
  using Parent::Parent;                                                            \
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override; \
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
#define VT_SERIALISATEUR_DECRIT(Nom, Parent)                           \
  VT_SERIALISATEUR_VALEUR(Nom, Parent)                                 \
  void Ecrire(IFormatter* formateur, TClasseFormat format) override; \
  void Lire(IFormatter* formateur, TClasseFormat format) override;   \
  void TracerInfos(IFormatter* formateur) override;

class TSerialisateurParametreCardinal : public TSerialisateurParametre {
  VT_SERIALISATEUR_VALEUR(TSerialisateurParametreCardinal, TSerialisateurParametre)
};

class TSerialisateurParametreInt64 : public TSerialisateurParametre {
  VT_SERIALISATEUR_VALEUR(TSerialisateurParametreInt64, TSerialisateurParametre)
  int32_t Taille() const override { return 8; }
};

class TSerialisateurParametreReal : public TSerialisateurParametre {
  VT_SERIALISATEUR_VALEUR(TSerialisateurParametreReal, TSerialisateurParametre)
  int32_t Taille() const override { return 8; }
};

class TSerialisateurParametreString : public TSerialisateurParametre {
  VT_SERIALISATEUR_VALEUR(TSerialisateurParametreString, TSerialisateurParametre)
};

// A text that travels as a String but is never shown: a trace writes a
// mask in its place (teachers' passwords, which must stay readable in the
// base, so that no digest can stand in for them).
class TSerialisateurParametreSecret : public TSerialisateurParametreString {
  VT_CLASSE(TSerialisateurParametreSecret, TSerialisateurParametreString)
 public:
  using TSerialisateurParametreString::TSerialisateurParametreString;
  static constexpr std::string_view Masque = "********";
  std::string TexteValeur(const TValeurArgument&) const override { return std::string(Masque); }
};

// The program's texts are UTF-8 already: a wide text travels as a String.
class TSerialisateurParametreWideString : public TSerialisateurParametreString {
  VT_CLASSE(TSerialisateurParametreWideString, TSerialisateurParametreString)
 public:
  using TSerialisateurParametreString::TSerialisateurParametreString;
};

class TSerialisateurParametreRaw : public TSerialisateurParametre {
  VT_SERIALISATEUR_DECRIT(TSerialisateurParametreRaw, TSerialisateurParametre)
  static TSerialisateurParametreRaw* Creer(uint32_t taille);
  int32_t Taille() const override { return int32_t(taille_); }

 private:
  uint32_t taille_ = 0;
};

// The object a value reads belongs to the call's holder (the caller frees it).
class TSerialisateurParametreObject : public TSerialisateurParametre {
  VT_SERIALISATEUR_VALEUR(TSerialisateurParametreObject, TSerialisateurParametre)
};

// A stream argument. It is sent and comes back (mode 3): what the service
// writes into the stream it is handed (a document it gives back) reaches the
// caller's own stream. The stream keeps its position on both sides; a nil
// stream cannot travel. Binary formatters only. A value read is a new
// serialisable memory stream, belonging to the call's holder.
class TSerialisateurParametreStream : public TSerialisateurParametreObject {
  VT_SERIALISATEUR_VALEUR(TSerialisateurParametreStream, TSerialisateurParametreObject)
  // Replaces the content and position of the holder's stream; a damaged
  // value leaves it as it was.
  void LireValeurEnPlace(IFormatter* formateur, TValeurArgument& valeur) override;
};

// The object a value reads is held by the interface of Guid when it answers it.
class TSerialisateurParametreInterface : public TSerialisateurParametre {
  VT_SERIALISATEUR_DECRIT(TSerialisateurParametreInterface, TSerialisateurParametre)
  static TSerialisateurParametreInterface* Creer(const TGUID& guid);
  TGUID Guid{};
};

class TSerialisateurParametreDynArray : public TSerialisateurParametre {
  VT_SERIALISATEUR_DECRIT(TSerialisateurParametreDynArray, TSerialisateurParametre)
  // Takes the element serialiser.
  static TSerialisateurParametreDynArray* Creer(TSerialisateurParametre* elements);
  TSerialisateurParametre* SerialisateurElements() const noexcept { return elements_.get(); }

 protected:
  TPossede<TSerialisateurParametre> elements_;
};

// The table of article-number serialisers, found by name in the base of the
// current context the first time it is needed, then kept. A name that names
// no table fails the call.
class TTableNumeros {
 public:
  TTableNumeros() = default;
  explicit TTableNumeros(std::string nom) : NomNetTable(std::move(nom)) {}
  TNetXi* Table();
  // The name in a serialiser's description, and in its trace.
  void Ecrire(IFormatter* formateur) const;
  void Lire(IFormatter* formateur);
  void TracerInfos(IFormatter* formateur) const;
  std::string NomNetTable;

 private:
  TNetXi* table_ = nullptr;
};

// A kind whose values are article numbers of a table, the table named in its
// description: the kind's declarations, the name and the table kept.
#define VT_SERIALISATEUR_NUMEROS(Nom, Parent)                                       \
  VT_SERIALISATEUR_DECRIT(Nom, Parent)                                              \
  const std::string& NomNetTable() const noexcept { return table_.NomNetTable; }    \
                                                                                    \
 private:                                                                           \
  TTableNumeros table_;                                                             \
                                                                                    \
 public:

// Access options: 1 refuses a default article, 2 accepts 0 (no article).
// Refusals of the conversion of a value are raised as results.
class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  VT_SERIALISATEUR_NUMEROS(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
  // (Factories rather than constructors: a text would convert to the
  // collect flag of the inherited constructor first.)
  static TSerialisateurNumeroArticle* Creer(std::string nomTable, uint8_t options);
  uint8_t OptionsAcces = 0;
};

// Numbers converted without checks: one without a record travels as 0.
class TSerialisateurDynArrayNumerosArticles : public TSerialisateurParametreDynArray {
  VT_SERIALISATEUR_NUMEROS(TSerialisateurDynArrayNumerosArticles, TSerialisateurParametreDynArray)
  static TSerialisateurDynArrayNumerosArticles* Creer(std::string nomTable);
};

// A TArrayOfNumero, numbers converted without checks; nil travels as -1. A
// value read is a new array owned by the caller, or nil.
class TSerialisateurTableauNumerosArticles : public TSerialisateurParametreObject {
  VT_SERIALISATEUR_NUMEROS(TSerialisateurTableauNumerosArticles, TSerialisateurParametreObject)
  static TSerialisateurTableauNumerosArticles* Creer(std::string nomTable);
};

// Every kind joins the meta-information registry, so that a received proxy
// rebuilds its serialisers by class name.
void EnregistrerSerialisateursParametres();

}  // namespace vt
