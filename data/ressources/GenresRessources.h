#pragma once
// The kinds of resource that the resource tables' sources test alike.

#include "database/services/TypesNoyau.h"

namespace vt::genres_ressources {

// A class or one of its parts (a group of a class, an option).
inline bool EstClasseOuPartie(TypeGenreRessource g) {
  return g == TypeGenreRessource::Classe || g == TypeGenreRessource::TD || g == TypeGenreRessource::Option;
}

// A group or a class or one of its parts: the kinds whose members are
// students.
inline bool EstGroupeOuPartie(TypeGenreRessource g) { return g == TypeGenreRessource::Groupe || EstClasseOuPartie(g); }

}  // namespace vt::genres_ressources
