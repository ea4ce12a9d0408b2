#pragma once
// What every entity table shares (docs/data-and-rules.md, "Entity tables"):
// the choice of the reader of an older stored layout, the cursor helpers of
// the table units, the creation of the articles a base must always hold, and
// the helpers of the SQL description. A table unit holds its record layouts,
// its table class and readers, its handle variable and its routines; what it
// shares with every other table lives here, once.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/commun/DeclarationTable.h"
#include "database/formats/NetXiVT.h"
#include "database/formats/StructuresSQL.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/services/Version.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// ---- Readers of older layouts -------------------------------------------------

// One older layout: the files it serves are those earlier than `avant`
// (compared on three numbers), read by the class `classe` gives.
struct TypeLecteurAncien {
  uint32_t avant[3];
  const TClasseNetXi& (*classe)();
};
template <class T>
const TClasseNetXi& ClasseLecteur() {
  return T::ReferenceClasse();
}
// The first reader (thresholds ascending) whose threshold the version is
// earlier than; the table's own class when none. Every table's Table(version)
// is this call over its own list.
const TClasseNetXi& LecteurSelonVersion(const TypeVersion& version, std::initializer_list<TypeLecteurAncien> lecteurs,
                                        const TClasseNetXi& courante);

// ---- Cursor helpers of the table units -----------------------------------------

// Pushes the cursor of a handle for the life of the object and pops it at
// the end, whatever happens; nothing for a nil handle.
class TPositionXi {
 public:
  explicit TPositionXi(void* xi) : xi_(xi) {
    if (xi_) XiEmpiler(xi_);
  }
  ~TPositionXi() {
    if (xi_) XiDepiler(xi_);
  }
  TPositionXi(const TPositionXi&) = delete;
  TPositionXi& operator=(const TPositionXi&) = delete;

 private:
  void* xi_;
};

// Record n into the caller's buffer of `taille` bytes: false, the buffer
// zero-filled, when n is not a live record (or the table does not exist).
bool LireEnregistrement(const void* xi, uint32_t numero, void* tampon, uint32_t taille);
// The record at 1-based position p of index k and its number; false, 0 and a
// zero-filled buffer when there is none.
bool LireEnregistrementRang(const void* xi, int32_t index, uint32_t rang, void* tampon, uint32_t taille,
                            uint32_t& numero);
// Searches index k for the key in the current-record buffer: true on an
// exact match, the found record then being current.
bool ChercherExact(void* xi, int32_t index);
// The same, but a search that fails reads back the record that was current.
bool ChercherOuRevenir(void* xi, int32_t index);
// The first record of index k whose key is not below the key in `cle` (a
// buffer of the record's size), into `tampon`; 0 when none.
uint32_t PremierNonInferieur(const void* xi, int32_t index, const void* cle, void* tampon);
// The record after record n in index k, into `tampon`; 0 when none.
uint32_t SuivantDansIndex(const void* xi, int32_t index, uint32_t numero, void* tampon);
// The records of index k from the first whose key is not below `cle`, in key
// order, while `suite` holds for the record read; each goes to `f` with its
// number. The records of one key prefix, say.
template <class R, class Suite, class F>
void ParcourirDepuisCle(const void* xi, int32_t index, const R& cle, Suite&& suite, F&& f) {
  R r{};
  for (uint32_t n = PremierNonInferieur(xi, index, &cle, &r); n != 0 && suite(r);) {
    f(n, r);
    n = SuivantDansIndex(xi, index, n, &r);
  }
}

// The links of a link table that name one record: those of index k whose
// first key field, the member `champ`, holds `valeur`, in key order.
//
//   ParcourirLiensDe(XiLien, IndexLienDemande, &TypeLienXi::Demande, demande,
//                    [&](uint32_t n, const TypeLienXi& l) { ... });
template <class R, class F>
void ParcourirLiensDe(const void* xi, int32_t index, uint32_t R::*champ, uint32_t valeur, F&& f) {
  R cle{};
  cle.*champ = valeur;
  ParcourirDepuisCle(xi, index, cle, [&](const R& r) { return r.*champ == valeur; }, std::forward<F>(f));
}

// The numbers of the records of index k from the first whose key is not
// below `cle`, in index order, while `garder` holds for the record read.
template <class R, class F>
TCardinalDynArray PlageDeCle(const void* xi, int32_t k, const R& cle, F&& garder) {
  TCardinalDynArray numeros;
  if (!xi) return numeros;
  TOldXi& objet = ObjetXi(xi);
  TIndexXi* index = objet.Index(k);
  R r{};
  for (uint32_t rang = index->RangCle(&cle, 0); rang >= 1 && rang <= objet.Nombre(); ++rang) {
    const uint32_t numero = XiLireRang(xi, k, rang, &r);
    if (numero == 0 || !garder(r)) break;
    numeros.push_back(numero);
  }
  return numeros;
}

// The walk of every table: the cursor pushed, the records of index k in
// order (from its second entry when asked), the next record fetched before
// the routine is called so that it may delete the record it is given; the
// routine answers true to stop. Answers whether it stopped; false at once
// for a nil handle.
using TypeRoutineParcours = std::function<bool(void* pointeur)>;
bool ParcourirTable(void* xi, int32_t index, const TypeRoutineParcours& routine, void* pointeur,
                    bool depuisSecond = false);
// Records of the table (0 for a nil handle).
uint32_t NombreEnregistrements(const void* xi);

// ---- Articles a base must hold ------------------------------------------------

// Creates an article that the processing after reading adds (a default
// article) as internal processing: inside a transaction without journal of
// the table's base, so that no user's missing right keeps a base without it.
// The record number, 0 when the table refused it (the refusal is dropped, as
// every default creation drops it).
uint32_t CreerArticleInterne(TNetXi* table, void* xi);
// The same for a change that the processing after reading makes.
bool ModifierArticleInterne(TNetXi* table, uint32_t numero, const void* xi);
// The same for a deletion.
bool SupprimerArticleInterne(TNetXi* table, uint32_t numero);

// ---- Week sets and short strings of stored layouts -------------------------------

// An 8-byte week set from an older 7-byte week domain (the eighth byte 0).
inline uint64_t SemainesDeDomaine(const TypeDomaineHebdomadaire& domaine) noexcept { return domaine.EnEntier64(); }
// Weeks first to last as an 8-byte week set.
inline uint64_t SemainesDePlage(int premiere, int derniere) noexcept {
  return TypeDomaineHebdomadaire::Plage(premiere, derniere).EnEntier64();
}
// A week set is empty on weeks 1 to 52.
inline bool SemainesVides(uint64_t semaines) noexcept {
  return (semaines & TypeDomaineHebdomadaire::MasqueSemaines) == 0;
}
// A short string cut to N characters (code-page bytes, as stored).
template <unsigned N, unsigned M>
void CopierChaine(TypeChaineCourte<N>& cible, const TypeChaineCourte<M>& source) {
  cible = DepuisChaineCourte<N>(source);
}
// A short string from the stored bytes of another layout: the short string
// of `largeur` bytes at that offset (its length bounded by its width), cut to
// N characters.
template <unsigned N>
void ChaineDepuisOctets(TypeChaineCourte<N>& cible, const void* octets, uint32_t decalage, uint32_t largeur) {
  const auto* p = static_cast<const uint8_t*>(octets) + decalage;
  uint32_t longueur = std::min<uint32_t>(p[0], largeur - 1);
  longueur = std::min<uint32_t>(longueur, N);
  cible = TypeChaineCourte<N>{};
  std::memcpy(cible.caracteres, p + 1, longueur);
  cible.longueur = uint8_t(longueur);
}
// A little-endian 32-bit value at that offset of stored bytes.
inline uint32_t MotDepuisOctets(const void* octets, uint32_t decalage) {
  uint32_t v;
  std::memcpy(&v, static_cast<const uint8_t*>(octets) + decalage, 4);
  return v;
}
// Empty short strings (length byte 0), whatever the bytes after it.
template <unsigned N>
bool ChaineVide(const TypeChaineCourte<N>& chaine) noexcept {
  return chaine.longueur == 0;
}
// Two texts equal without case, each as its stored short string of N
// characters, in the kernel's short-string comparison.
template <unsigned N>
bool EgalSansCasse(const TypeChaineCourte<N>& a, const TypeChaineCourte<N>& b) noexcept {
  return ComparerChainesCourtesSansCasse(&a, &b, N + 1) == 0;
}

// A text without its surrounding blanks (control characters and spaces).
std::string Rogner(std::string_view texte);

// ---- SQL descriptions -----------------------------------------------------------

// Descriptions already built by the SQL export, by data-object name, so that
// a table can point its foreign keys at them; the export installs it.
using TFournisseurDescriptionsSQL = std::function<TStructureTable*(std::string_view nomDonnee)>;
void InstallerDescriptionsSQL(TFournisseurDescriptionsSQL fournisseur);
TStructureTable* DescriptionSQLConstruite(std::string_view nomDonnee);

// The column, taken by the table, declared not null when asked.
template <class C, class... A>
C* AjouterColonne(TStructureTable& table, bool nonNul, A&&... arguments) {
  C* champ = new C(std::forward<A>(arguments)...);
  champ->NonNul = nonNul;
  table.AjouterChamp(champ);
  return champ;
}
void DefinirClePrimaire(TStructureTable& table, std::string nom, std::vector<TStructureChamp*> champs);
void AjouterIndexUnique(TStructureTable& table, std::string nom, std::vector<TStructureChamp*> champs);
// A foreign key from the column to the "IDENT" column of the description of
// that data object; none when that description is not built.
// A mandatory reference of a link table between the stored IDENT and the
// record number of the referenced table; an absent table is a conversion
// error when reading and gives 0 when writing.
uint32_t ReferenceVersNumero(TNetXi* table, uint32_t ident, IPtr<IResultat>& erreur, TNetXi* demandeur);
uint32_t ReferenceVersIdent(TNetXi* table, uint32_t numero, IPtr<IResultat>& erreur, TNetXi* demandeur);

void AjouterCleEtrangere(TStructureTable& table, std::string nom, TStructureChampReference* champ,
                         std::string_view nomDonneeReferencee);

// The conversions of a table whose stored record is its in-memory record
// from the field Ident on, but for the references: the bytes are copied,
// then `references(s, x, erreur)` converts each reference between the stored
// IDENT and the record number (the in-memory record starts zero-filled).
//
//   return StockeVersXi<TypeLienStocke, TypeLienXi>(stocke, xi, [this](auto& s, auto& x, auto& erreur) {
//     x.Demande = ReferenceVersNumero(this, "DEMRESERVATION", s.IdentDemande, erreur);
//   });
template <class Stocke, class Xi, class F>
IPtr<IResultat> StockeVersXi(const void* stocke, void* xi, F&& references) {
  Stocke s;
  std::memcpy(&s, stocke, sizeof s);
  Xi x{};
  std::memcpy(&x.Ident, &s, sizeof s);
  IPtr<IResultat> erreur;
  references(static_cast<const Stocke&>(s), x, erreur);
  std::memcpy(xi, &x, sizeof x);
  return erreur;
}
template <class Xi, class Stocke, class F>
IPtr<IResultat> XiVersStocke(const void* xi, void* stocke, F&& references) {
  Xi x;
  std::memcpy(&x, xi, sizeof x);
  Stocke s;
  std::memcpy(static_cast<void*>(&s), &x.Ident, sizeof s);
  IPtr<IResultat> erreur;
  references(static_cast<const Xi&>(x), s, erreur);
  std::memcpy(stocke, &s, sizeof s);
  return erreur;
}

// The stored record of SQL row `ligne` (from 1, in the order of the IDENTs);
// false when there is no such row or it does not convert.
bool EnregistrementDeLigneSQL(TNetXi& table, int32_t ligne, std::vector<uint8_t>& stocke);

// The same, copied into the table's stored record: a row's values are read
// from its fields.
//
//   TypePaysStocke p;
//   if (!LireLigneSQL(*this, numeroLigne, p)) return;
//   ValeurTexte(ligne, "NOM", p.Nom);
template <class Stocke>
bool LireLigneSQL(TNetXi& table, int32_t ligne, Stocke& stocke) {
  std::vector<uint8_t> octets;
  if (!EnregistrementDeLigneSQL(table, ligne, octets)) return false;
  stocke = Stocke{};
  std::memcpy(static_cast<void*>(&stocke), octets.data(), std::min(sizeof stocke, octets.size()));
  return true;
}

// The row's column of that name (nil when the row has none) and its setters.
TStructureChamp* ColonneSQL(TDictionnaireStructureChamp& ligne, const std::string& nom);
void ValeurCardinal(TDictionnaireStructureChamp& ligne, const std::string& nom, uint32_t valeur);
void ValeurEntier(TDictionnaireStructureChamp& ligne, const std::string& nom, int32_t valeur);
void ValeurBooleen(TDictionnaireStructureChamp& ligne, const std::string& nom, bool valeur);
void ValeurDomaine(TDictionnaireStructureChamp& ligne, const std::string& nom, uint64_t semaines);
// A date (a TDateTime) or any other real number.
void ValeurReel(TDictionnaireStructureChamp& ligne, const std::string& nom, double valeur);
void ValeurTexte(TDictionnaireStructureChamp& ligne, const std::string& nom, const std::string& texte);
template <unsigned N>
void ValeurTexte(TDictionnaireStructureChamp& ligne, const std::string& nom, const TypeChaineCourte<N>& chaine) {
  ValeurTexte(ligne, nom, chaine.Texte());
}

// An unsigned number field of an index key, of 1 or 4 bytes, compared by its width.
inline void DeclarerChampNombre(void* xi, int32_t index, uint32_t rang, const void* adresse, uint32_t taille) {
  XiDeclarerChampIndex(xi, index, rang, adresse, taille, taille == 1 ? ComparerByte : ComparerCardinal);
}

// A 32-bit field of a packed record, read as bytes: it may sit at any offset.
template <class X>
uint32_t ChampDe(const X& r, uint32_t X::*champ) {
  uint32_t v;
  std::memcpy(&v, static_cast<const void*>(&(r.*champ)), sizeof v);
  return v;
}

// The records of an index whose first key field (a 32-bit number) equals the
// value, in index order: their numbers, or the field `resultat` of each.
template <class X>
uint32_t ListerParPremierChamp(void* xi, int32_t index, uint32_t X::*champ, uint32_t valeur,
                               TCardinalDynArray& numeros, uint32_t X::*resultat = nullptr) {
  numeros.clear();
  if (!xi) return 0;
  X cle{}, r{};
  std::memcpy(static_cast<void*>(&(cle.*champ)), &valeur, sizeof valeur);
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, xi, index, &cle);
  while (XiCurseurSuivantLire(curseur, &r) && ChampDe(r, champ) == valeur)
    numeros.push_back(resultat ? ChampDe(r, resultat) : curseur.article);
  return uint32_t(numeros.size());
}

// The records that name that record of another table through the index's
// first key field, as a new list; none for 0 (no record), and the handle's
// current record kept, since the callers walk their table meanwhile.
template <class X>
TCardinalDynArray ListerParReference(void* xi, int32_t index, uint32_t X::*champ, uint32_t reference) {
  TCardinalDynArray numeros;
  if (xi && reference != 0) {
    TPositionXi position(xi);
    ListerParPremierChamp(xi, index, champ, reference, numeros);
  }
  return numeros;
}

}  // namespace vt
