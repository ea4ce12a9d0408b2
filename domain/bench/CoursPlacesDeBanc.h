#pragma once
// What the benchmarks over placed courses share: the tables their bases open
// with, registered as the program registers them, and the courses placed over
// runs of weeks, each linked in turn to one resource of each list given, so
// that every resource holds courses of every length.

#include <cstdint>
#include <functional>
#include <vector>

#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "data/commun/EnregistrementTables.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/relations/bench/CoursDeBanc.h"
#include "data/ressources/EnregistrementRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/relations/SupRelationCours.h"

namespace vt::banc {

// Once at start, before any base opens: the grid, the reference and resource
// tables, the courses and their links.
inline void EnregistrerTablesCoursDeBanc() {
  InitialiserGrille();
  EnregistrerTablesReference();
  EnregistrerTablesRessources();
  EnregistrerClasseTable("COURS", TNetCours::ReferenceClasse(), &XiCours);
  EnregistrerClasseTable("RELATIONPARENTECOURS", TNetRelationParenteCours::ReferenceClasse(), &XiRelationParenteCours);
  EnregistrerTableRelationsCours();
}

// `nombre` placed courses of 2 to 4 places, the subjects (when there are any)
// taken in turn too; completer changes what a benchmark wants otherwise of
// the course of that rank before it is written. The courses' numbers.
inline std::vector<uint32_t> PoserCoursDeBanc(TBaseCoursDeBanc& banc, uint32_t nombre,
                                              const std::vector<uint32_t>& matieres,
                                              const std::vector<uint32_t>& profs,
                                              const std::vector<uint32_t>& classes,
                                              const std::vector<uint32_t>& salles,
                                              const std::function<void(TypeCoursXi&, uint32_t)>& completer = {}) {
  std::vector<uint32_t> cours;
  TNetCours& table = *TableCours(banc.base.get());
  for (uint32_t i = 0; i < nombre; ++i) {
    TypeCoursXi c;
    InitialiserCours(table, c);
    c.etat = uint8_t(TypeEtatCours::Pose);
    c.duree = 2 + i % 3;
    c.place = (i * 7) % (NombrePlaces() - 4);
    if (!matieres.empty()) c.matiere = matieres[i % matieres.size()];
    c.domaineCours.semaines = c.domainePotentiel.semaines = TypeDomaineHebdomadaire::Plage(1 + int(i % 10), 40);
    c.proprietaire.DepuisChaine("SPR");
    if (completer) completer(c, i);
    uint32_t n = 0;
    table.CreerArticle(&c, n);
    cours.push_back(n);
    banc.Lier(n, profs[i % profs.size()]);
    banc.Lier(n, classes[i % classes.size()]);
    banc.Lier(n, salles[i % salles.size()]);
  }
  return cours;
}

}  // namespace vt::banc
