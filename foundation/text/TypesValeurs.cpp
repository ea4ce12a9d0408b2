/*
 * Implements small value types: bounds-checked bytes of short strings, a growing array of numbers
 * with week domains, and user references tying a scrambled login to a cached number. An
 * administered item builds on such a reference; its transfer form leaves the number out, so
 * reading it back resolves the number again from the login. The contribution reference reaches the
 * bases through one shared table of function pointers, which InstallerAccesArticles must fill
 * before numbers and stable identifiers can be exchanged.
 */
#include "foundation/text/TypesValeurs.h"

#include <algorithm>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Format.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(TypesValeurs_RS_ErreurEtendue, "Erreur de vérification d'étendue")

uint8_t OctetChaineCourte(const uint8_t* octets, unsigned taille, unsigned position) {
  // The template callers pass N + 1 as the size, counting the length byte: for N = 3, positions 0
  // to 3 pass and 4 raises.
  if (position >= taille) throw ERangeError(TypesValeurs_RS_ErreurEtendue);
  return octets[position];
}

void DefinirOctetChaineCourte(uint8_t* octets, unsigned taille, unsigned position, uint8_t octet) {
  if (position >= taille) throw ERangeError(TypesValeurs_RS_ErreurEtendue);
  octets[position] = octet;
}

void TypeNumerosEtDomaines::Vider() noexcept {
  // Both are reset together, as `nombre` must not exceed the array's length.
  elements = {};
  nombre = 0;
}

void TypeNumerosEtDomaines::Ajouter(uint32_t numero, const TypeDomaineHebdomadaire& domaine, int32_t valeur) {
  // Entries past `nombre` are spare slots, so the array grows only when they run out: from empty,
  // its length goes 10, 20, 30, then 130, 230.
  if (size_t(nombre) >= elements.size()) elements.resize(elements.size() + (nombre <= 29 ? 10 : 100));
  elements[size_t(nombre++)] = {numero, domaine, valeur};
}

// ---- User reference ----------------------------------------------------------

void TypeReferenceUtilisateur::AffecterNomProtege(const TypeLoginCrypte& nom) {
  nomProtege = nom;
  numero = NumeroUtilisateurDeLogin(nom);
}

uint32_t TypeReferenceUtilisateur::Numero() {
  // The cached number is checked again at each call, because its user may be gone. When the login
  // finds nobody either, the answer is 0 but the field keeps its old number.
  if (numero != 0 && UtilisateurExiste(numero)) return numero;
  uint32_t trouve = NumeroUtilisateurDeLogin(nomProtege);
  if (trouve != 0) numero = trouve;
  return trouve;
}

void TypeReferenceUtilisateur::AffecterNumero(uint32_t n) {
  numero = n;
  nomProtege = LoginDeNumeroUtilisateur(n);
}

bool TypeReferenceUtilisateur::Egal(const TypeReferenceUtilisateur& a, const TypeReferenceUtilisateur& b) {
  // Compares the stored numbers without refreshing them through Numero(): an unresolved reference
  // (0) differs from a resolved one with the same login.
  if (a.numero != b.numero) return false;
  return a.numero != 0 || LoginCrypteEgal(a.nomProtege, b.nomProtege);
}

// The length argument is ignored: both keys are read as whole references, copied into typed
// locals.
int32_t ComparerReferencesUtilisateurs(const void* a, const void* b, uint32_t) {
  if (a == b || std::memcmp(a, b, sizeof(TypeReferenceUtilisateur)) == 0) return 0;
  TypeReferenceUtilisateur ra, rb;
  std::memcpy(&ra, a, sizeof ra);
  std::memcpy(&rb, b, sizeof rb);
  if (ra.numero != rb.numero) return ra.numero < rb.numero ? -1 : 1;
  if (ra.numero != 0) return 0;
  return LoginCrypteComparer(ra.nomProtege, rb.nomProtege);
}

// ---- Administered item ---------------------------------------------------------

namespace {
IPtr<IResultat> ErreurGenre(unsigned genre) {
  return NouvelleErreur(Format(SupAdmin_RS_GenreHorsBornes_D.Texte(), {genre}));
}
// Relies on User being the last kind: one added after it is refused until this bound moves.
bool GenreValide(unsigned genre) noexcept { return genre <= unsigned(TypeGenreAdministre::User); }
}  // namespace

std::string TypeAdministre::EnChaine() const {
  switch (genre) {
    case TypeGenreAdministre::Grp: return nomGroupe.Texte();
    case TypeGenreAdministre::User: return utilisateur.EnChaine();
  }
  // Reached only when the kind holds a value outside the enumeration.
  return {};
}

void TypeAdministre::DepuisChaine(std::string_view nom) {
  switch (genre) {
    case TypeGenreAdministre::Grp: nomGroupe.Definir(nom); break;
    case TypeGenreAdministre::User: utilisateur.DepuisChaine(nom); break;
  }
}

bool TypeAdministre::EstUtilisateur(const TypeReferenceUtilisateur& reference) const {
  return genre == TypeGenreAdministre::User && TypeReferenceUtilisateur::Egal(utilisateur, reference);
}

IPtr<IResultat> TypeAdministre::VersTransfert(const TypeAdministre& administre, TypeAdministreTransfert& transfert) {
  // Clearing first gives the zero padding of a group: its name fills 33 of the 36 data bytes,
  // while a login fills them all.
  transfert = {};
  const unsigned genre = unsigned(administre.genre);
  if (!GenreValide(genre)) return ErreurGenre(genre);
  transfert.genre = uint8_t(genre);
  if (administre.genre == TypeGenreAdministre::Grp)
    std::memcpy(transfert.donnees, &administre.nomGroupe, sizeof administre.nomGroupe);
  else
    std::memcpy(transfert.donnees, administre.utilisateur.nomProtege.octets, TypeLoginCrypte::Taille);
  return nullptr;
}

IPtr<IResultat> TypeAdministre::DepuisTransfert(const TypeAdministreTransfert& transfert, TypeAdministre& administre) {
  administre = {};
  if (!GenreValide(transfert.genre)) return ErreurGenre(transfert.genre);
  administre.genre = TypeGenreAdministre(transfert.genre);
  if (administre.genre == TypeGenreAdministre::Grp) {
    std::memcpy(&administre.nomGroupe, transfert.donnees, sizeof administre.nomGroupe);
  } else {
    TypeLoginCrypte login;
    std::memcpy(login.octets, transfert.donnees, TypeLoginCrypte::Taille);
    // Goes through the setter rather than a plain copy, so that the number, absent from the
    // transfer form, is looked up from the login.
    administre.utilisateur.AffecterNomProtege(login);
  }
  return nullptr;
}

IPtr<IResultat> TypeAdministre::Creer(uint8_t genre, std::string_view nom, TypeAdministre& administre) {
  administre = {};
  if (!GenreValide(genre)) return ErreurGenre(genre);
  // The kind must be set before DepuisChaine, which uses it to choose the field to fill.
  administre.genre = TypeGenreAdministre(genre);
  administre.DepuisChaine(nom);
  return nullptr;
}

int32_t ComparerAdministres(const void* a, const void* b, uint32_t) {
  if (a == b) return 0;
  TypeAdministre ta, tb;
  std::memcpy(&ta, a, sizeof ta);
  std::memcpy(&tb, b, sizeof tb);
  if (ta.genre != tb.genre) return ta.genre < tb.genre ? -1 : 1;
  // Users are compared by login in clear, not by cached number, so a resolved and an unresolved
  // reference to the same login rank as equal.
  return ComparerTexteSansCasse(ta.EnChaine(), tb.EnChaine());
}

// ---- Reference to a contribution's element -------------------------------------

namespace {
// Constant initialisation puts null pointers here before any run-time initialiser runs; the
// methods below test each pointer before calling it.
constinit TypeAccesArticles accesArticles{};
}  // namespace

void InstallerAccesArticles(const TypeAccesArticles& acces) { accesArticles = acces; }

std::string_view TNumeroEtGenreApport::NomTable(uint8_t genre) noexcept {
  switch (genre) {
    case GA_Cursus: return "CURSUS";
    case GA_Ressource: return "RESSOURCE";
    case GA_Module: return "MODULE";
    default: return {};
  }
}

void TNumeroEtGenreApport::Ecrire(IFormatter* formateur, TClasseFormat format) {
  TObjetSerialisable::Ecrire(formateur, format);
  // With no access installed, the IDENT is written as 0 and the stream keeps its layout.
  const uint32_t ident = accesArticles.IdentDeNumero ? accesArticles.IdentDeNumero(NomTable(Genre), Numero) : 0;
  formateur->EcrireCardinal(ident);
  formateur->EcrireCardinal(Genre);
}

void TNumeroEtGenreApport::Lire(IFormatter* formateur, TClasseFormat format) {
  TObjetSerialisable::Lire(formateur, format);
  uint32_t ident = 0, genre = 0;
  // Same order as in Ecrire: the IDENT comes first, although it can be resolved only once the kind
  // is known.
  formateur->LireCardinal(ident);
  formateur->LireCardinal(genre);
  Genre = uint8_t(genre);
  // Needs Genre already set, since the kind names the table in which the IDENT is searched.
  Numero = accesArticles.NumeroDIdent ? accesArticles.NumeroDIdent(NomTable(Genre), ident) : 0;
}

void TNumeroEtGenreApport::Verifier(uint32_t options) const {
  if (accesArticles.VerifierArticle) accesArticles.VerifierArticle(NomTable(Genre), Numero, options);
}

}  // namespace vt
