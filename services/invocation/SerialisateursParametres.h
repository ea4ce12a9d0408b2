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

class TSerialisateurParametreCardinal : public TSerialisateurParametre {
  VT_CLASSE(TSerialisateurParametreCardinal, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
};

class TSerialisateurParametreInt64 : public TSerialisateurParametre {
  VT_CLASSE(TSerialisateurParametreInt64, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  int32_t Taille() const override { return 8; }
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
};

class TSerialisateurParametreReal : public TSerialisateurParametre {
  VT_CLASSE(TSerialisateurParametreReal, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  int32_t Taille() const override { return 8; }
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
};

class TSerialisateurParametreString : public TSerialisateurParametre {
  VT_CLASSE(TSerialisateurParametreString, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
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
  VT_CLASSE(TSerialisateurParametreRaw, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  static TSerialisateurParametreRaw* Creer(uint32_t taille);
  int32_t Taille() const override { return int32_t(taille_); }
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;
  void TracerInfos(IFormatter* formateur) override;
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;

 private:
  uint32_t taille_ = 0;
};

class TSerialisateurParametreObject : public TSerialisateurParametre {
  VT_CLASSE(TSerialisateurParametreObject, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  // The object read belongs to the call's holder (the caller frees it).
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
};

// A stream argument. It is sent and comes back (mode 3): what the service
// writes into the stream it is handed (a document it gives back) reaches the
// caller's own stream. The stream keeps its position on both sides; a nil
// stream cannot travel. Binary formatters only.
class TSerialisateurParametreStream : public TSerialisateurParametreObject {
  VT_CLASSE(TSerialisateurParametreStream, TSerialisateurParametreObject)
 public:
  using TSerialisateurParametreObject::TSerialisateurParametreObject;
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  // A new serialisable memory stream, belonging to the call's holder.
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
  // Replaces the content and position of the holder's stream; a damaged
  // value leaves it as it was.
  void LireValeurEnPlace(IFormatter* formateur, TValeurArgument& valeur) override;
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
  VT_CLASSE(TSerialisateurParametreInterface, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  static TSerialisateurParametreInterface* Creer(const TGUID& guid);
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;
  void TracerInfos(IFormatter* formateur) override;
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  // The object read is held by the interface of Guid when it answers it.
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
  TGUID Guid{};
};

class TSerialisateurParametreDynArray : public TSerialisateurParametre {
  VT_CLASSE(TSerialisateurParametreDynArray, TSerialisateurParametre)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  // Takes the element serialiser.
  static TSerialisateurParametreDynArray* Creer(TSerialisateurParametre* elements);
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;
  void TracerInfos(IFormatter* formateur) override;
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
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
  std::string NomNetTable;

 private:
  TNetXi* table_ = nullptr;
};

// Access options: 1 refuses a default article, 2 accepts 0 (no article).
class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  VT_CLASSE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
 public:
  using TSerialisateurParametreCardinal::TSerialisateurParametreCardinal;
  // (Factories rather than constructors: a text would convert to the
  // collect flag of the inherited constructor first.)
  static TSerialisateurNumeroArticle* Creer(std::string nomTable, uint8_t options);
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;
  void TracerInfos(IFormatter* formateur) override;
  // Refusals of the conversion are raised as results.
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
  const std::string& NomNetTable() const noexcept { return table_.NomNetTable; }

 private:
  TTableNumeros table_;

 public:
  uint8_t OptionsAcces = 0;
};

// Numbers converted without checks: one without a record travels as 0.
class TSerialisateurDynArrayNumerosArticles : public TSerialisateurParametreDynArray {
  VT_CLASSE(TSerialisateurDynArrayNumerosArticles, TSerialisateurParametreDynArray)
 public:
  using TSerialisateurParametreDynArray::TSerialisateurParametreDynArray;
  static TSerialisateurDynArrayNumerosArticles* Creer(std::string nomTable);
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;
  void TracerInfos(IFormatter* formateur) override;
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
  const std::string& NomNetTable() const noexcept { return table_.NomNetTable; }

 private:
  TTableNumeros table_;
};

// A TArrayOfNumero, numbers converted without checks; nil travels as -1.
class TSerialisateurTableauNumerosArticles : public TSerialisateurParametreObject {
  VT_CLASSE(TSerialisateurTableauNumerosArticles, TSerialisateurParametreObject)
 public:
  using TSerialisateurParametreObject::TSerialisateurParametreObject;
  static TSerialisateurTableauNumerosArticles* Creer(std::string nomTable);
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;
  void TracerInfos(IFormatter* formateur) override;
  void EcrireValeur(const TValeurArgument& valeur, IFormatter* formateur) override;
  // A new array owned by the caller, or nil.
  void LireValeur(IFormatter* formateur, TValeurArgument& valeur) override;
  const std::string& NomNetTable() const noexcept { return table_.NomNetTable; }

 private:
  TTableNumeros table_;
};

// Every kind joins the meta-information registry, so that a received proxy
// rebuilds its serialisers by class name.
void EnregistrerSerialisateursParametres();

}  // namespace vt
