#pragma once
// Small helpers the sheet editing, the creation rules and the free weeks
// share.

#include <cstdint>

#include "data/fiche/Rubriques.h"
#include "data/ressources/AccesRessources.h"

namespace vt::rubriques {

// The bit of a week in a week set.
constexpr uint64_t Bit(int semaine) { return uint64_t{1} << semaine; }

// A class, TD or option: the parts a grouping is made of.
inline bool EstPartie(TypeGenreRessource g) {
  return g == TypeGenreRessource::Classe || g == TypeGenreRessource::TD || g == TypeGenreRessource::Option;
}

inline uint8_t CategorieDe(uint32_t ressource) { return GenreVersCategorie(uint8_t(TRessource::Genre(ressource))); }

inline bool EstGroupeDeSalles(uint32_t ressource) {
  return TRessource::Genre(ressource) == TypeGenreRessource::Salle && TSalle::NombreSalles(ressource) > 1;
}

}  // namespace vt::rubriques
