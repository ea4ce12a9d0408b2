/*
 * Builds, reads and changes trees of typed values addressed by dotted paths, and converts them to
 * and from XML. A value travels as a tagged record; once stored it sits in a TValeurProp, which
 * owns any sub-tree the record points to, while records copied out only borrow that pointer. Path
 * operations split off the first segment, find it by binary search in the sorted entries, and
 * recurse into the sub-tree with the rest. The XML side walks entries by index to write, and puts
 * each element back through Placer to read, so loading obeys the same path and duplicate rules as
 * any other insertion.
 */
#include "foundation/serialisation/Proprietes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "foundation/text/Collation.h"
#include "foundation/text/Cryptage.h"
#include "foundation/text/Format.h"
#include "foundation/text/Nombres.h"

namespace vt {

VT_TEXTE(Proprietes_RS_EntierInvalide_S, "'%s' n'est pas une valeur entière valide")
VT_TEXTE(Proprietes_RS_ReelInvalide_S, "'%s' n'est pas une valeur en virgule flottante correcte")
VT_TEXTE(Proprietes_RS_BooleenInvalide_S, "'%s' n'est pas une valeur booléenne valide")

namespace {

// Indexed by the numeric value of TypeGenreValeurProp, in both directions: the order must follow
// the enumeration exactly, or saved elements would be read back as another kind.
constexpr const char* NomsBalises[NombreGenresValeurProp] = {"Integer", "Cardinal", "Int64", "Extended", "String",
                                                             "Boolean", "Proprietes", "Set", "Blob", "TDateTime"};

// The typed readers go through this check, and no kind is converted to another: asking for an
// Integer (0) where a String (4) is held raises with the message numbers 0 and 4.
void VerifierGenre(const TypeValeurProp& v, TypeGenreValeurProp attendu) {
  if (v.genre != attendu)
    throw EExceptionProprieteTypeMismatch(Format(Proprietes_RS_TypeMismatch_DD.Texte(), {int(attendu), int(v.genre)}));
}

// Cuts spaces and control characters at both ends. The casts to unsigned char matter where char is
// signed: the bytes of an accented letter would otherwise be negative, compare below the space and
// be cut too.
std::string_view RognerValeurTexte(std::string_view t) {
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
  return t;
}

// Reads in 64 bits first so that the range can be tested before narrowing. "2147483648" raises,
// and so does "$FFFFFFFF", which is 4294967295 here and not -1.
int32_t LireEntier32(std::string_view texte) {
  int64_t v = vt::LireEntier(texte);  // qualified: a grouped unit may see another file-local LireEntier
  if (v < INT32_MIN || v > INT32_MAX) throw EConvertError(Format(Proprietes_RS_EntierInvalide_S.Texte(), {texte}));
  return int32_t(v);
}

// Accepts True and False in any case, then any number, where zero is false: "-1", the form
// Sauvegarder writes, gives true.
bool LireBooleen(std::string_view texte) {
  std::string_view t = RognerValeurTexte(texte);
  if (TextesEgauxSansCasse(t, "True")) return true;
  if (TextesEgauxSansCasse(t, "False")) return false;
  try {
    return LireReel(t) != 0;
  } catch (const EConvertError&) {
    // Replaces the number error of LireReel by one that speaks of booleans and quotes the text
    // before trimming.
    throw EConvertError(Format(Proprietes_RS_BooleenInvalide_S.Texte(), {texte}));
  }
}

// Decodes pairs of hexadecimal digits into at most `max` bytes, stopping at
// the first pair that is not one; answers the bytes decoded.
size_t OctetsDepuisHexa(std::string_view texte, uint8_t* octets, size_t max) {
  // The value of one digit, or -1 for any other character, which ends the decoding in the loop
  // below.
  auto chiffre = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  size_t n = 0;
  // The second condition requires a complete pair, so an odd last digit is ignored. "0AFF7" gives
  // the two bytes 10 and 255.
  for (; n < max && 2 * n + 1 < texte.size(); ++n) {
    int h = chiffre(texte[2 * n]), b = chiffre(texte[2 * n + 1]);
    if (h < 0 || b < 0) break;
    octets[n] = uint8_t(h * 16 + b);
  }
  return n;
}

// An empty prefix adds no dot, so the names at the root of an enumeration come out bare: "" and
// "B" give "B", then "B" and "C" give "B.C".
std::string Joindre(const std::string& prefixe, const std::string& nom) {
  return prefixe.empty() ? nom : prefixe + "." + nom;
}

}  // namespace

// ---- Records ----------------------------------------------------------------

namespace {
// A value of one kind, held in the one field of that kind.
template <class Champ, class V>
TypeValeurProp ValeurDe(TypeGenreValeurProp genre, Champ TypeValeurProp::*champ, V valeur) {
  TypeValeurProp r;
  r.genre = genre;
  // Only the field of the kind is set; the others keep their defaults. The integer kinds share the
  // 64-bit field, wide enough for a Cardinal: 4294967295 is held as a positive number and narrowed
  // back unchanged.
  r.*champ = valeur;
  return r;
}
}  // namespace

TypeValeurProp ValeurPropDepuisInteger(int32_t v) { return ValeurDe(tvInteger, &TypeValeurProp::entier, v); }
TypeValeurProp ValeurPropDepuisCardinal(uint32_t v) { return ValeurDe(tvCardinal, &TypeValeurProp::entier, v); }
TypeValeurProp ValeurPropDepuisInt64(int64_t v) { return ValeurDe(tvInt64, &TypeValeurProp::entier, v); }
TypeValeurProp ValeurPropDepuisExtended(long double v) { return ValeurDe(tvExtended, &TypeValeurProp::reel, v); }
TypeValeurProp ValeurPropDepuisString(std::string_view v) { return ValeurDe(tvString, &TypeValeurProp::chaine, v); }
TypeValeurProp ValeurPropDepuisBoolean(bool v) { return ValeurDe(tvBoolean, &TypeValeurProp::entier, v ? 1 : 0); }
TypeValeurProp ValeurPropDepuisProprietes(TProprietes* v) { return ValeurDe(tvProprietes, &TypeValeurProp::proprietes, v); }
TypeValeurProp ValeurPropDepuisDateTime(double v) { return ValeurDe(tvDateTime, &TypeValeurProp::dateTime, v); }
// A set holds 32 bytes at most: longer input is cut there, and a shorter one fills only the first
// bytes. A null pointer or a count of zero or less copies nothing.
TypeValeurProp ValeurPropDepuisEnsemble(const uint8_t* octets, int32_t nombre) {
  TypeValeurProp r;
  r.genre = tvSet;
  if (octets && nombre > 0) std::memcpy(r.ensemble.Octets(), octets, size_t(std::min(nombre, 32)));
  return r;
}
// The bytes are copied, so the caller keeps its buffer. Null or zero-sized input gives an empty
// blob.
TypeValeurProp ValeurPropDepuisBlob(const void* octets, uint32_t taille) {
  TypeValeurProp r;
  r.genre = tvBlob;
  if (octets && taille) r.blob.assign(static_cast<const char*>(octets), taille);
  return r;
}

int32_t ValeurPropVersInteger(const TypeValeurProp& v) {
  VerifierGenre(v, tvInteger);
  return int32_t(v.entier);
}
uint32_t ValeurPropVersCardinal(const TypeValeurProp& v) {
  VerifierGenre(v, tvCardinal);
  return uint32_t(v.entier);
}
int64_t ValeurPropVersInt64(const TypeValeurProp& v) {
  VerifierGenre(v, tvInt64);
  return v.entier;
}
long double ValeurPropVersExtended(const TypeValeurProp& v) {
  VerifierGenre(v, tvExtended);
  return v.reel;
}
std::string ValeurPropVersString(const TypeValeurProp& v) {
  VerifierGenre(v, tvString);
  return v.chaine;
}
bool ValeurPropVersBoolean(const TypeValeurProp& v) {
  VerifierGenre(v, tvBoolean);
  return v.entier != 0;
}
TProprietes* ValeurPropVersProprietes(const TypeValeurProp& v) {
  VerifierGenre(v, tvProprietes);
  return v.proprietes;
}
double ValeurPropVersDateTime(const TypeValeurProp& v) {
  VerifierGenre(v, tvDateTime);
  return v.dateTime;
}
TypeEnsembleOctets ValeurPropVersEnsemble(const TypeValeurProp& v) {
  VerifierGenre(v, tvSet);
  return v.ensemble;
}

// Meant for a record that was never stored. A record filled by Chercher or ProprieteA points to a
// sub-tree its tree still owns, and freeing it here would leave that tree with a dangling pointer.
// The kind and the numeric fields are left as they were.
void LibererValeurProp(TypeValeurProp& v) {
  if (v.genre == tvProprietes) Detruire(v.proprietes);
  v.proprietes = nullptr;
  v.chaine.clear();
  v.blob.clear();
}

// Compares only the field that belongs to the kind. The kinds must match first, so an Integer 1
// and an Int64 1 are different.
bool ValeursEgales(const TypeValeurProp& a, const TypeValeurProp& b) {
  if (a.genre != b.genre) return false;
  switch (a.genre) {
    case tvInteger:
    case tvCardinal:
    case tvInt64:
    case tvBoolean: return a.entier == b.entier;
    case tvExtended: return a.reel == b.reel;
    case tvString: return a.chaine == b.chaine;
    case tvProprietes: return a.proprietes == b.proprietes;
    case tvSet: return a.ensemble == b.ensemble;
    case tvBlob: return a.blob == b.blob;
    case tvDateTime: return a.dateTime == b.dateTime;
  }
  return false;
}

// Cuts at the first dot only; callers recurse to split the remainder. A path ending in a dot gives
// an empty remainder, so "a." designates the same entry as "a".
std::pair<std::string, std::string> SeparerChemin(std::string_view chemin) {
  size_t point = chemin.find('.');
  if (point == 0)
    throw EExceptionProprietePathInvalide(Format(Proprietes_RS_SeparateurMalPlace_SS.Texte(), {".", chemin}));
  if (point == std::string_view::npos) return {std::string(chemin), {}};
  return {std::string(chemin.substr(0, point)), std::string(chemin.substr(point + 1))};
}

std::string TexteReelGeneral(long double v) { return NombreGeneral(v); }

// The sign is taken off before the base prefix, so "-$10" gives -16. The magnitude is parsed as an
// unsigned number, which also makes a second sign invalid, since from_chars takes no minus for
// unsigned types.
int64_t LireEntier(std::string_view texte) {
  std::string_view t = RognerValeurTexte(texte);
  bool negatif = !t.empty() && t.front() == '-';
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
  int base = 10;
  if (t.starts_with("$")) {
    base = 16;
    t.remove_prefix(1);
  } else if (t.starts_with("0x") || t.starts_with("0X")) {
    base = 16;
    t.remove_prefix(2);
  }
  uint64_t v = 0;
  auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v, base);
  // The whole text must be consumed, and something must remain after the sign and prefix. A
  // negative magnitude may reach 2^63, a positive decimal one 2^63 - 1. Hexadecimal without a sign
  // may use all 64 bits and is taken as a bit pattern: "$FFFFFFFFFFFFFFFF" gives -1.
  bool valide = !t.empty() && erreur == std::errc() && fin == t.data() + t.size() &&
                v <= (negatif ? uint64_t(INT64_MAX) + 1 : (base == 16 ? UINT64_MAX : uint64_t(INT64_MAX)));
  if (!valide) throw EConvertError(Format(Proprietes_RS_EntierInvalide_S.Texte(), {texte}));
  // The negation is done on the unsigned value because 2^63, the magnitude of the smallest
  // int64_t, has no positive signed counterpart to negate.
  return negatif ? int64_t(0 - v) : int64_t(v);
}

long double LireReel(std::string_view texte) {
  std::string_view t = RognerValeurTexte(texte);
  long double v = 0;
  // from_chars ignores the locale, so the separator is "." on every machine. "3,5" stops at the
  // comma and is refused by the test on the end position.
  auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || erreur != std::errc() || fin != t.data() + t.size())
    throw EConvertError(Format(Proprietes_RS_ReelInvalide_S.Texte(), {texte}));
  return v;
}

// ---- TValeurProp ------------------------------------------------------------

TProprietes::TValeurProp::~TValeurProp() {
  // The stored value is the owner of its sub-tree, so erasing or replacing an entry frees
  // everything below it. Code that hands the sub-tree elsewhere must first set the pointer to
  // null, as Placer and Extraire do.
  if (valeur_.genre == tvProprietes) Detruire(valeur_.proprietes);
}

TProprietes::TValeurProp* TProprietes::TValeurProp::CreateEnsemble(const uint8_t* octets, int32_t nombre) {
  return Nouveau<TValeurProp>(ValeurPropDepuisEnsemble(octets, nombre));
}

TProprietes::TValeurProp* TProprietes::TValeurProp::CreateBlob(const void* octets, uint32_t taille) {
  return Nouveau<TValeurProp>(ValeurPropDepuisBlob(octets, taille));
}

// ---- TProprietes ------------------------------------------------------------

TProprietes::~TProprietes() { Vider(); }

// The entries are moved to a local vector and destroyed on return, so the tree is already empty
// while their destructors run.
void TProprietes::Vider() {
  std::vector<TEntree> anciennes;
  anciennes.swap(entrees_);
}

// Binary search, valid only while the entries stay sorted by this same comparison. When the name
// is missing, the position is where it must be inserted to keep that order, possibly the end.
bool TProprietes::Position(std::string_view nom, size_t& position) const {
  auto it = std::lower_bound(entrees_.begin(), entrees_.end(), nom,
                             [](const TEntree& e, std::string_view n) { return ComparerTexteSansCasse(e.first, n) < 0; });
  position = size_t(it - entrees_.begin());
  return it != entrees_.end() && ComparerTexteSansCasse(it->first, nom) == 0;
}

const TProprietes::TValeurProp* TProprietes::Entree(std::string_view nom) const {
  size_t p;
  return Position(nom, p) ? entrees_[p].second.get() : nullptr;
}

void TProprietes::Placer(std::string_view chemin, TValeurProp* valeur, bool remplacer) {
  // Takes ownership before anything can raise: a bad path, a segment that is not a sub-tree or a
  // duplicate all free the value on the way out.
  std::unique_ptr<TValeurProp> garde(valeur);
  auto [premier, reste] = SeparerChemin(chemin);
  size_t p;
  bool existe = Position(premier, p);
  if (!reste.empty()) {
    if (existe && entrees_[p].second->valeur_.genre != tvProprietes)
      throw EExceptionProprietePathInvalide(
          Format(Proprietes_RS_PathInvalideEcriture_DD.Texte(), {int(entrees_[p].second->valeur_.genre), int(tvProprietes)}));
    // A missing intermediate segment is created as an empty sub-tree at its sorted place, so p
    // designates it in the recursive call below. Placing "a.b" in an empty tree creates "a", then
    // stores "b" inside it.
    if (!existe)
      entrees_.emplace(entrees_.begin() + std::ptrdiff_t(p), premier,
                       std::make_unique<TValeurProp>(ValeurPropDepuisProprietes(Nouveau<TProprietes>())));
    entrees_[p].second->valeur_.proprietes->Placer(reste, garde.release(), remplacer);
    return;
  }
  // Replacing destroys the old value along with its sub-tree. When the new record carries that
  // very sub-tree, as after a Chercher followed by a DefinirValeur, the old value must let go of
  // it first, or the new one would own freed memory.
  if (existe && remplacer) {
    TValeurProp* ancienne = entrees_[p].second.get();
    // The same sub-tree stored again stays alive.
    if (ancienne->valeur_.genre == tvProprietes && valeur->valeur_.genre == tvProprietes &&
        ancienne->valeur_.proprietes == valeur->valeur_.proprietes)
      ancienne->valeur_.proprietes = nullptr;
    entrees_[p].second = std::move(garde);
    return;
  }
  if (existe) throw EListError(Proprietes_RS_Doublon.Texte());
  entrees_.emplace(entrees_.begin() + std::ptrdiff_t(p), premier, std::move(garde));
}

void TProprietes::AjouterValeur(std::string_view chemin, const TypeValeurProp& valeur) {
  Placer(chemin, Nouveau<TValeurProp>(valeur), false);
}

void TProprietes::DefinirValeur(std::string_view chemin, const TypeValeurProp& valeur) {
  Placer(chemin, Nouveau<TValeurProp>(valeur), true);
}

void TProprietes::AjouterEnsemble(std::string_view chemin, const uint8_t* octets, int32_t nombre) {
  Placer(chemin, TValeurProp::CreateEnsemble(octets, nombre), false);
}

// A missing segment answers false and leaves the output untouched, whereas a segment that exists
// but is not a sub-tree raises. A sub-tree found this way is only lent: the record holds the
// tree's own pointer.
bool TProprietes::Chercher(std::string_view chemin, TypeValeurProp& valeur) const {
  auto [premier, reste] = SeparerChemin(chemin);
  const TValeurProp* e = Entree(premier);
  if (!e) return false;
  if (reste.empty()) {
    valeur = e->valeur_;
    return true;
  }
  if (e->valeur_.genre != tvProprietes)
    throw EExceptionProprietePathInvalide(
        Format(Proprietes_RS_PathInvalideLecture_DD.Texte(), {int(e->valeur_.genre), int(tvProprietes)}));
  return e->valeur_.proprietes->Chercher(reste, valeur);
}

void TProprietes::LireValeur(std::string_view chemin, TypeValeurProp& valeur) const {
  if (!Chercher(chemin, valeur)) throw EExceptionProprieteInexistante(Format(Proprietes_RS_NonTrouvee_S.Texte(), {chemin}));
}

// Unlike Chercher, a path that goes through a plain value answers false here instead of raising.
bool TProprietes::Existe(std::string_view chemin) const {
  auto [premier, reste] = SeparerChemin(chemin);
  const TValeurProp* e = Entree(premier);
  if (!e || reste.empty()) return e != nullptr;
  return e->valeur_.genre == tvProprietes && e->valeur_.proprietes->Existe(reste);
}

// The default serves only for an absent path. A value of another kind raises, in this reader and
// in the three that follow.
int32_t TProprietes::LireInteger(std::string_view chemin, int32_t defaut) const {
  TypeValeurProp v;
  return Chercher(chemin, v) ? ValeurPropVersInteger(v) : defaut;
}

uint32_t TProprietes::LireCardinal(std::string_view chemin, uint32_t defaut) const {
  TypeValeurProp v;
  return Chercher(chemin, v) ? ValeurPropVersCardinal(v) : defaut;
}

bool TProprietes::LireBoolean(std::string_view chemin, bool defaut) const {
  TypeValeurProp v;
  return Chercher(chemin, v) ? ValeurPropVersBoolean(v) : defaut;
}

std::string TProprietes::LireString(std::string_view chemin, std::string_view defaut) const {
  TypeValeurProp v;
  return Chercher(chemin, v) ? ValeurPropVersString(v) : std::string(defaut);
}

bool TProprietes::LireEnsemble(std::string_view chemin, uint8_t* destination, int32_t nombre) const {
  TypeValeurProp v;
  if (!Chercher(chemin, v)) return false;
  TypeEnsembleOctets e = ValeurPropVersEnsemble(v);
  // The destination receives at most 32 bytes. With a larger count, the bytes after them keep what
  // the caller had there, as the whole buffer does when the path is absent.
  if (nombre > 0) std::memcpy(destination, e.Octets(), size_t(std::min(nombre, 32)));
  return true;
}

namespace {
// Mode 0 reads, mode 1 adds.
template <class T, class Lire, class Faire>
void Echanger(TProprietes& p, std::string_view chemin, T& variable, int32_t mode, Lire lire, Faire faire) {
  // One call describes both directions, so a settings routine can list its fields once. Reading
  // leaves the variable alone when the path is absent, which keeps the caller's default. Writing
  // uses AjouterValeur, so a path already present raises instead of being overwritten.
  if (mode == 0) {
    TypeValeurProp v;
    if (p.Chercher(chemin, v)) variable = T(lire(v));
  } else if (mode == 1) {
    p.AjouterValeur(chemin, faire(variable));
  }
}
}  // namespace

void TProprietes::EchangerInteger(std::string_view c, int32_t& v, int32_t mode) {
  Echanger(*this, c, v, mode, ValeurPropVersInteger, ValeurPropDepuisInteger);
}
void TProprietes::EchangerCardinal(std::string_view c, uint32_t& v, int32_t mode) {
  Echanger(*this, c, v, mode, ValeurPropVersCardinal, ValeurPropDepuisCardinal);
}
void TProprietes::EchangerInt64(std::string_view c, int64_t& v, int32_t mode) {
  Echanger(*this, c, v, mode, ValeurPropVersInt64, ValeurPropDepuisInt64);
}
void TProprietes::EchangerExtended(std::string_view c, long double& v, int32_t mode) {
  Echanger(*this, c, v, mode, ValeurPropVersExtended, ValeurPropDepuisExtended);
}
void TProprietes::EchangerDateTime(std::string_view c, double& v, int32_t mode) {
  Echanger(*this, c, v, mode, ValeurPropVersDateTime, ValeurPropDepuisDateTime);
}
void TProprietes::EchangerString(std::string_view c, std::string& v, int32_t mode) {
  Echanger(*this, c, v, mode, ValeurPropVersString, [](const std::string& s) { return ValeurPropDepuisString(s); });
}
void TProprietes::EchangerBoolean(std::string_view c, bool& v, int32_t mode) {
  Echanger(*this, c, v, mode, ValeurPropVersBoolean, ValeurPropDepuisBoolean);
}
void TProprietes::EchangerOctet(std::string_view c, uint8_t& v, int32_t mode) {
  // Takes the integer field without checking the kind and keeps its low byte: a stored 300 reads
  // back as 44.
  Echanger(*this, c, v, mode, [](const TypeValeurProp& x) { return uint8_t(x.entier); },
           [](uint8_t o) { return ValeurPropDepuisInteger(o); });
}
void TProprietes::EchangerEnsemble(std::string_view c, uint8_t* octets, int32_t mode, int32_t nombre) {
  if (mode == 0) LireEnsemble(c, octets, nombre);
  else if (mode == 1) AjouterEnsemble(c, octets, nombre);
}

// Only the final entry is removed; the sub-trees leading to it stay, even when this empties them.
TProprietes* TProprietes::Extraire(std::string_view chemin) {
  auto [premier, reste] = SeparerChemin(chemin);
  size_t p;
  if (!Position(premier, p)) return nullptr;
  TypeValeurProp& v = entrees_[p].second->valeur_;
  if (!reste.empty()) {
    if (v.genre != tvProprietes)
      throw EExceptionProprietePathInvalide(
          Format(Proprietes_RS_PathInvalideLecture_DD.Texte(), {int(v.genre), int(tvProprietes)}));
    return v.proprietes->Extraire(reste);
  }
  TProprietes* sousArbre = nullptr;
  // Detached before the erase, because destroying the stored value would free the sub-tree about
  // to be returned. The reference v is no longer valid once the entry is erased.
  if (v.genre == tvProprietes) sousArbre = std::exchange(v.proprietes, nullptr);
  entrees_.erase(entrees_.begin() + std::ptrdiff_t(p));
  return sousArbre;
}

// The entries are appended without any search, since the source is already in sorted order.
TProprietes* TProprietes::Cloner() const {
  auto* clone = Nouveau<TProprietes>();
  clone->entrees_.reserve(entrees_.size());
  for (const auto& [nom, valeur] : entrees_) {
    TypeValeurProp v = valeur->valeur_;
    // The record copy still points to the source's sub-tree. It is replaced by a deep copy, as
    // otherwise both trees would own and free the same one.
    if (v.genre == tvProprietes) v.proprietes = v.proprietes->Cloner();
    clone->entrees_.emplace_back(nom, std::make_unique<TValeurProp>(v));
  }
  return clone;
}

// Indexes follow the name order, so they shift when entries are added or removed. A sub-tree in
// the record remains the property of this tree.
void TProprietes::ProprieteA(int32_t index, std::string& nom, TypeValeurProp& valeur) const {
  if (index < 0 || index >= NombreProprietes())
    throw EExceptionProprieteInexistante(Format(Proprietes_RS_IndexHorsLimites_D.Texte(), {index}));
  nom = entrees_[size_t(index)].first;
  valeur = entrees_[size_t(index)].second->valeur_;
}

// ---- Enumeration ------------------------------------------------------------

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes& arbre, std::string prefixe)
    : arbre_(arbre), prefixe_(std::move(prefixe)) {}

// Moves to the next leaf. With A a plain value and B a sub-tree holding C, the first call stops on
// A, the second opens B and stops on C, and the third exhausts B and answers false. The enumerator
// keeps references to the tree and its sub-trees, so these must outlive it and stay unchanged
// during the walk.
bool TProprietes::TEnumerateurProprietes::Suivant() {
  for (;;) {
    if (sousEnumerateur_) {
      if (sousEnumerateur_->Suivant()) return true;
      sousEnumerateur_.reset();
    }
    if (++position_ >= arbre_.NombreProprietes()) {
      // Pinned to the count so that further calls keep answering false and the position does not
      // run on.
      position_ = arbre_.NombreProprietes();
      return false;
    }
    const TEntree& e = arbre_.entrees_[size_t(position_)];
    if (e.second->valeur_.genre != tvProprietes) return true;
    // The sub-tree itself is not a leaf: the loop goes round again to look for its first one, and
    // an empty sub-tree is passed over without being reported.
    sousEnumerateur_ = std::make_unique<TEnumerateurProprietes>(*e.second->valeur_.proprietes, Joindre(prefixe_, e.first));
  }
}

// Delegates to the innermost open enumerator, whose prefix already holds the full path. Needs a
// successful Suivant first: before the first call and after the last leaf, it raises.
void TProprietes::TEnumerateurProprietes::Courant(TypeCoupleEnumere& couple) const {
  if (sousEnumerateur_) return sousEnumerateur_->Courant(couple);
  if (position_ < 0 || position_ >= arbre_.NombreProprietes())
    throw EExceptionProprieteInexistante(Format(Proprietes_RS_IndexHorsLimites_D.Texte(), {position_}));
  const TEntree& e = arbre_.entrees_[size_t(position_)];
  couple.nom = Joindre(prefixe_, e.first);
  couple.valeur = e.second->valeur_;
}

// ---- XML --------------------------------------------------------------------

const char* TSauvegardeurXML::NomBalise(TypeGenreValeurProp genre) {
  return genre < NombreGenresValeurProp ? NomsBalises[genre] : "";
}

// The comparison is exact, case included, unlike that of property names.
TypeGenreValeurProp TSauvegardeurXML::GenreDeBalise(std::string_view nom) {
  for (int g = 0; g < NombreGenresValeurProp; ++g)
    if (nom == NomsBalises[g]) return TypeGenreValeurProp(g);
  throw EExceptionSauvegardeurXML(Format(SauvegardeurXML_RS_TagInconnu_S.Texte(), {nom}));
}

void TSauvegardeurXML::Sauvegarder(const TProprietes& arbre, pugi::xml_node noeud) {
  for (int32_t i = 0; i < arbre.NombreProprietes(); ++i) {
    std::string nom;
    TypeValeurProp v;
    arbre.ProprieteA(i, nom, v);
    pugi::xml_node enfant = noeud.append_child(NomBalise(v.genre));
    std::string val;
    switch (v.genre) {
      case tvInteger:
      case tvInt64: val = std::to_string(v.entier); break;
      // Printed from the unsigned 32-bit value, so a Cardinal never shows a minus sign.
      case tvCardinal: val = std::to_string(uint32_t(v.entier)); break;
      case tvExtended: val = TexteReelGeneral(v.reel); break;
      case tvDateTime: val = TexteReelGeneral(v.dateTime); break;
      // True is written as -1, which LireBooleen reads as any nonzero number.
      case tvBoolean: val = v.entier ? "-1" : "0"; break;
      case tvString: enfant.text().set(v.chaine.c_str()); break;
      case tvSet: enfant.text().set(EnHexa(v.ensemble.Octets(), 32).c_str()); break;
      case tvBlob:
        enfant.text().set(EnHexa(v.blob.data(), v.blob.size()).c_str());
        break;
      case tvProprietes: Sauvegarder(*v.proprietes, enfant); break;
    }
    enfant.append_attribute("nom") = nom.c_str();
    // Texts, sets, blobs and sub-trees leave val empty and so get no such attribute; their content
    // is in the element itself.
    if (!val.empty()) enfant.append_attribute("val") = val.c_str();
  }
}

void TSauvegardeurXML::Charger(TProprietes& arbre, pugi::xml_node noeud) {
  arbre.Vider();
  for (pugi::xml_node enfant : noeud.children()) {
    // Passes over comments and loose text between the elements.
    if (enfant.type() != pugi::node_element) continue;
    std::string_view nomBalise = enfant.name();
    // Drops a namespace prefix, so "x:Integer" is read as "Integer".
    if (size_t deuxPoints = nomBalise.find(':'); deuxPoints != std::string_view::npos)
      nomBalise.remove_prefix(deuxPoints + 1);
    TypeGenreValeurProp genre = GenreDeBalise(nomBalise);
    std::string_view val = enfant.attribute("val").value();
    std::string_view texte = enfant.text().get();
    TypeValeurProp v;
    switch (genre) {
      case tvInteger: v = ValeurPropDepuisInteger(LireEntier32(val)); break;
      // Uses the 64-bit reader because the upper half of the Cardinal range, such as 4294967295,
      // would be refused by LireEntier32.
      case tvCardinal: v = ValeurPropDepuisCardinal(uint32_t(uint64_t(LireEntier(val)))); break;
      case tvInt64: v = ValeurPropDepuisInt64(LireEntier(val)); break;
      case tvExtended: v = ValeurPropDepuisExtended(LireReel(val)); break;
      case tvString: v = ValeurPropDepuisString(texte); break;
      case tvBoolean: v = ValeurPropDepuisBoolean(LireBooleen(val)); break;
      case tvProprietes: {
        // Held by a smart pointer during the recursion: if a nested element raises, the partly
        // filled sub-tree is freed and never reaches the parent.
        auto sousArbre = std::unique_ptr<TProprietes>(Nouveau<TProprietes>());
        Charger(*sousArbre, enfant);
        v = ValeurPropDepuisProprietes(sousArbre.release());
        break;
      }
      case tvSet:
        v = ValeurPropDepuisEnsemble(nullptr, 0);
        OctetsDepuisHexa(texte, v.ensemble.Octets(), 32);
        break;
      case tvBlob: {
        v = ValeurPropDepuisBlob(nullptr, 0);
        // Sized from the text, two digits to a byte, and zero-filled. Decoding stops at the first
        // bad pair, so the bytes from there on remain zero.
        v.blob.resize(texte.size() / 2);
        OctetsDepuisHexa(texte, reinterpret_cast<uint8_t*>(v.blob.data()), v.blob.size());
        break;
      }
      case tvDateTime: v = ValeurPropDepuisDateTime(double(LireReel(val))); break;
    }
    // Ownership of the record's sub-tree passes to the tree here. The name is treated as a path,
    // so a dotted one creates sub-trees, and a name that appears twice under the same parent
    // raises EListError.
    arbre.Placer(enfant.attribute("nom").value(), Nouveau<TProprietes::TValeurProp>(v), false);
  }
}

}  // namespace vt
