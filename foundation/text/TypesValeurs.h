#pragma once
// Small value types shared by the records, the service signatures and the
// screens: one-byte enumerations, the operations of the fixed-length short
// strings (TypeChaineCourte<N>: a length byte and N Windows-1252 bytes), the
// growable array of numbers with week domains, the reference to a user, the
// administered item (a user group or a user) and the reference to the element
// that receives a subject contribution.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/ChaineCourte.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/LoginCrypte.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupAdmin_RS_GenreHorsBornes_D, "Valeur hors bornes TypeGenreAdministre (%d)")

enum class TypeStatusExportationVerdane : uint8_t {
  SVD_ExporterNotation, SVD_ExporterKVD, SVD_NonExporte, SVD_ExporterSeulementNotation
};
enum class TypeGenreDisponibilite : uint8_t { GRVoeu, GRDisponibilite };
enum class TypeModeCalculHS : uint8_t { AvecT3Min, CalculReel };
enum class TypeResultatModificationDisponibilite : uint8_t { RMI_OK, RMI_Partielle, RMI_Protege, RMI_Erreur };
enum class TypeGenreAdministre : uint8_t { Grp, User };
enum class TypeMobiliteCours : uint8_t { Determine, Mobile, Cumulable };
enum class TypeStructureTypologie : uint8_t { ST_Aucune, ST_Classe, ST_Td, ST_Option };

using TypeChaineCourte3 = TypeChaineCourte<3>;
using TypeChaineCourte5 = TypeChaineCourte<5>;
using TypeChaineCourte6 = TypeChaineCourte<6>;
using TypeChaineCourte12 = TypeChaineCourte<12>;
using TypeChaineCourte13 = TypeChaineCourte<13>;
using TypeChaineCourte16 = TypeChaineCourte<16>;
using TypeChaineCourte20 = TypeChaineCourte<20>;
using TypeChaineCourte25 = TypeChaineCourte<25>;
using TypeChaineCourte40 = TypeChaineCourte<40>;
using TypeChaineCourte50 = TypeChaineCourte<50>;
using TypeChaineCourte80 = TypeChaineCourte<80>;

template <unsigned N>
std::string EnChaine(const TypeChaineCourte<N>& valeur) {
  return valeur.Texte();
}
template <unsigned N>
std::string EnChaineExplicite(const TypeChaineCourte<N>& valeur) {
  return valeur.Texte();
}
// Every byte zeroed, then the first N characters of the text kept.
template <unsigned N>
TypeChaineCourte<N> DepuisChaine(std::string_view texte) {
  return TypeChaineCourte<N>::De(texte);
}
template <unsigned N, unsigned M>
TypeChaineCourte<N> DepuisChaineCourte(const TypeChaineCourte<M>& autre) {
  TypeChaineCourte<N> c;
  std::string_view octets = autre.Octets().substr(0, N);
  std::memcpy(c.caracteres, octets.data(), octets.size());
  c.longueur = uint8_t(octets.size());
  return c;
}
// The 4 bytes of a 3-character short string as one little-endian 32-bit value.
inline uint32_t EnEntier32(const TypeChaineCourte3& valeur) noexcept {
  uint32_t v;
  std::memcpy(&v, &valeur, 4);
  return v;
}

template <unsigned N>
std::string ConcatenerChaine(const TypeChaineCourte<N>& valeur, std::string_view texte) {
  return valeur.Texte() + std::string(texte);
}
template <unsigned N>
std::string ConcatenerAChaine(std::string_view texte, const TypeChaineCourte<N>& valeur) {
  return std::string(texte) + valeur.Texte();
}

// Byte comparison of the length and the characters: letter case counts.
template <unsigned N>
bool Egal(const TypeChaineCourte<N>& a, const TypeChaineCourte<N>& b) noexcept {
  return a.longueur == b.longueur && a.Octets() == b.Octets();
}
template <unsigned N>
bool Different(const TypeChaineCourte<N>& a, const TypeChaineCourte<N>& b) noexcept {
  return !Egal(a, b);
}

// The byte at a position, 0 being the length byte. Raises ERangeError outside
// 0 to N.
uint8_t OctetChaineCourte(const uint8_t* octets, unsigned taille, unsigned position);
void DefinirOctetChaineCourte(uint8_t* octets, unsigned taille, unsigned position, uint8_t octet);

template <unsigned N>
char CaractereA(const TypeChaineCourte<N>& valeur, unsigned position) {
  return char(OctetChaineCourte(reinterpret_cast<const uint8_t*>(&valeur), N + 1, position));
}
template <unsigned N>
void DefinirCaractere(TypeChaineCourte<N>& valeur, unsigned position, char caractere) {
  DefinirOctetChaineCourte(reinterpret_cast<uint8_t*>(&valeur), N + 1, position, uint8_t(caractere));
}

// Numbers (of articles) each with a week domain and a value of the caller's.
struct TypeNumeroEtDomaine {
  uint32_t numero = 0;
  TypeDomaineHebdomadaire domaine;
  int32_t valeur = 0;
};

struct TypeNumerosEtDomaines {
  // The array's length is its capacity; the first `nombre` entries are used.
  std::vector<TypeNumeroEtDomaine> elements;
  int32_t nombre = 0;

  void Vider() noexcept;
  // When full, the array grows by 10 entries up to 29, by 100 beyond.
  void Ajouter(uint32_t numero, const TypeDomaineHebdomadaire& domaine, int32_t valeur);
};

#pragma pack(push, 1)

// A user as records name him: his login in its scrambled form, which is what
// is stored, and his number, cached in memory (0: not known yet). The number
// follows the users table: a reference whose user was deleted and another
// created with the same login finds the new one by name.
struct TypeReferenceUtilisateur {
  TypeLoginCrypte nomProtege;
  uint32_t numero = 0;

  TypeLoginCrypte NomProtege() const { return nomProtege; }
  // Stores the login and resolves its number (0 when no user has it).
  void AffecterNomProtege(const TypeLoginCrypte& nom);
  // The cached number while it is a user's; otherwise the number found by
  // login, cached when there is one.
  uint32_t Numero();
  // Stores the number and takes that user's login (the empty login for 0 or
  // an unknown number).
  void AffecterNumero(uint32_t n);
  // The login in clear.
  std::string EnChaine() const { return LoginCrypteVersChaine(nomProtege); }
  // The login trimmed and upper-cased, stored as AffecterNomProtege does.
  void DepuisChaine(std::string_view nom) { AffecterNomProtege(LoginCrypteDeChaine(nom)); }
  template <unsigned N>
  void DepuisChaineCourte(const TypeChaineCourte<N>& nom) {
    DepuisChaine(nom.Texte());
  }

  // Equal numbers; when both are 0, logins equal without case.
  static bool Egal(const TypeReferenceUtilisateur& a, const TypeReferenceUtilisateur& b);
};
static_assert(sizeof(TypeReferenceUtilisateur) == 40);

// The same order as a key comparison: identical bytes, then by number, and by
// login when both numbers are 0.
int32_t ComparerReferencesUtilisateurs(const void* a, const void* b, uint32_t longueur = 40);

// What is stored and sent of an administered item (37 bytes): the kind, then
// for a group its name as a 32-character short string and 3 zero bytes, for a
// user his scrambled login.
struct TypeAdministreTransfert {
  uint8_t genre = 0;
  uint8_t donnees[36] = {};
};
static_assert(sizeof(TypeAdministreTransfert) == 37);

// An administered item in memory (76 bytes): the kind, the group name and the
// user reference, each meaningful by the kind.
struct TypeAdministre {
  TypeGenreAdministre genre = TypeGenreAdministre::Grp;
  TypeChaineCourte32 nomGroupe;
  uint8_t remplissage[2] = {};
  TypeReferenceUtilisateur utilisateur;

  // The group name, or the user's login in clear; empty for another kind.
  std::string EnChaine() const;
  // Sets the group name (cut at 32 characters) or the user, by the kind.
  void DepuisChaine(std::string_view nom);

  uint32_t NumeroUtilisateur() { return utilisateur.Numero(); }
  void AffecterNumeroUtilisateur(uint32_t n) { utilisateur.AffecterNumero(n); }
  TypeLoginCrypte NomProtegeUtilisateur() const { return utilisateur.NomProtege(); }
  void AffecterNomProtegeUtilisateur(const TypeLoginCrypte& nom) { utilisateur.AffecterNomProtege(nom); }

  // The item is that user.
  bool EstUtilisateur(const TypeReferenceUtilisateur& reference) const;

  // Each zeroes its result first and answers nil, or the error "Valeur hors
  // bornes TypeGenreAdministre (%d)" for a kind other than Grp and User.
  static IPtr<IResultat> VersTransfert(const TypeAdministre& administre, TypeAdministreTransfert& transfert);
  static IPtr<IResultat> DepuisTransfert(const TypeAdministreTransfert& transfert, TypeAdministre& administre);
  // From a kind and a name in clear (a user's login is scrambled).
  static IPtr<IResultat> Creer(uint8_t genre, std::string_view nom, TypeAdministre& administre);
};
static_assert(sizeof(TypeAdministre) == 76);

#pragma pack(pop)

// Two administered items as a key comparison: by kind, then their names
// without case.
int32_t ComparerAdministres(const void* a, const void* b, uint32_t longueur = 76);

// What the reference to a contribution's element needs of the bases. Tables
// are named by their data object's name; the base layer installs the access.
struct TypeAccesArticles {
  // In the application's own base: the stable identifier (IDENT) of an
  // article and back; 0 when the table or the article is missing.
  uint32_t (*IdentDeNumero)(std::string_view table, uint32_t numero) = nullptr;
  uint32_t (*NumeroDIdent)(std::string_view table, uint32_t ident) = nullptr;
  // In the current base: raises the table's refusal when the article is not
  // acceptable under the options of the transactional services.
  void (*VerifierArticle)(std::string_view table, uint32_t numero, uint32_t options) = nullptr;
};
void InstallerAccesArticles(const TypeAccesArticles& acces);

// The element that receives a subject contribution: a cursus, a resource or
// a module. It crosses streams by IDENT, so that it names the same article
// wherever the article's number changed.
class TNumeroEtGenreApport : public TObjetSerialisable {
  VT_CLASSE(TNumeroEtGenreApport, TObjetSerialisable)
 public:
  enum : uint8_t { GA_Cursus = 0, GA_Ressource = 1, GA_Module = 2 };

  using TObjetSerialisable::TObjetSerialisable;
  TNumeroEtGenreApport(uint32_t numero, uint8_t genre) : Numero(numero), Genre(genre) {}

  // "CURSUS", "RESSOURCE" or "MODULE"; empty for an unknown kind.
  static std::string_view NomTable(uint8_t genre) noexcept;

  // After the serialisable part: the IDENT and the kind, each as a cardinal.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;
  // Raises the refusal of the table when the article is not acceptable.
  void Verifier(uint32_t options) const;

  uint32_t Numero = 0;
  uint8_t Genre = GA_Cursus;
};

}  // namespace vt
