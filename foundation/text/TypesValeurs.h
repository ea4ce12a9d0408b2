#pragma once
// Small value types shared by the records, the service signatures and the
// screens: one-byte enumerations, the operations of the fixed-length short
// strings (TypeChaineCourte<N>: a length byte and N Windows-1252 bytes), and
// the growable array of numbers with week domains.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/ChaineCourte.h"

namespace vt {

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

}  // namespace vt
