#pragma once
// The catalogue's constant data, shared by the units of this folder.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vt::catalogue {

// One identifier list: its screen kind and print kind (-1: none), the initial
// flags and the identifiers in catalogue order.
struct TypeListeCatalogue {
  int32_t sorteEcran;
  int32_t sorteImpression;
  uint8_t indicateurs;
  std::vector<std::string_view> identifiants;
};

// In build order: courses, subjects, modules, letters, sent letters, sent
// SMS, teachers, diplomas, groups, students, rooms, the four service views,
// reservation requests, course starts.
const std::vector<TypeListeCatalogue>& Listes();
// The list of a kind; nullptr for a kind without one.
const TypeListeCatalogue* ListeDeLaSorte(uint8_t sorte);
// The eight default widths of an identifier.
std::array<int32_t, 8> LargeursParDefaut(std::string_view identifiant);

}  // namespace vt::catalogue
