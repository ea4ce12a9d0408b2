#pragma once
// TypeVersion: the version of the program or of stored data, kept in one
// 272-byte record stored byte for byte (the header of a base file holds the
// version of the program that wrote it): a 255-character short string, the
// name, then four unsigned 32-bit components, most significant first.
//
// Comparisons look at the first N components only (N from 0 to 4); the name
// never takes part. With N = 0 every comparison answers false.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/object/ChaineCourte.h"

namespace vt {

#pragma pack(push, 1)
struct TypeVersion {
  TypeChaineCourte255 Nom;
  uint32_t Composantes[4] = {};

  static TypeVersion De(std::string_view nom, uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4) {
    TypeVersion v;
    v.Nom.Definir(nom);
    v.Composantes[0] = v1;
    v.Composantes[1] = v2;
    v.Composantes[2] = v3;
    v.Composantes[3] = v4;
    return v;
  }
};
#pragma pack(pop)
static_assert(sizeof(TypeVersion) == 272);
static_assert(offsetof(TypeVersion, Composantes) == 256);

// Version strictly lower than autre over its first n components.
bool EstAnterieureA(const TypeVersion& version, const TypeVersion& autre, int32_t n);
// The same against 1 to 4 given components (n is their count); more than 4
// components are not looked at.
bool EstAnterieureA(const TypeVersion& version, std::initializer_list<uint32_t> composantes);
bool EstAnterieureAValeurs(const TypeVersion& version, uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4,
                           int32_t n);
// Lower or equal.
bool EstAnterieureOuEgaleA(const TypeVersion& version, const TypeVersion& autre, int32_t n);
bool EstAnterieureOuEgaleA(const TypeVersion& version, std::initializer_list<uint32_t> composantes);
// The first n components are equal.
bool EgaleA(const TypeVersion& version, const TypeVersion& autre, int32_t n);

// "Nom Libelle 7.0.7.5" when avecNom is set and the name is not empty, else
// "7.0.7.5"; n (0 to 4) components are written.
std::string EnTexte(const TypeVersion& version, bool avecNom, int32_t n, std::string_view libelle);

}  // namespace vt
