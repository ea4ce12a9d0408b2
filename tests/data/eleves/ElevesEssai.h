#pragma once
// A student's membership made straight in a base's table, for the tests
// that need students in classes, TD groups and options.

#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "database/stores/NetXi.h"

namespace vt::essai {

// The student in the resource; the membership's number, 0 when refused.
inline uint32_t InscrireEleve(TNetXi& table, uint32_t eleve, uint32_t ressource) {
  TypeRelationRessourceEleveXi a;
  InitialiserRelationRessourceEleve(a);
  a.Genre = TRessource::Genre(ressource);
  a.Ressource = ressource;
  a.Eleve = eleve;
  uint32_t n = 0;
  return table.CreerArticle(&a, n) ? 0 : n;
}

}  // namespace vt::essai
