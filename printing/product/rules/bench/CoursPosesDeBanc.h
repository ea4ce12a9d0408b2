#pragma once
// The placed courses the printed-timetable benchmarks draw: each course placed
// over a run of weeks and linked to one teacher, one class and one room, taken
// in turn, so that every grid holds courses of every length.

#include <cstdint>
#include <vector>

#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "data/relations/bench/CoursDeBanc.h"
#include "domain/cours/Cours.h"

namespace vt::banc {

inline void PoserCoursDeBanc(TBaseCoursDeBanc& banc, uint32_t nombre, const std::vector<uint32_t>& matieres,
                             const std::vector<uint32_t>& profs, const std::vector<uint32_t>& classes,
                             const std::vector<uint32_t>& salles) {
  TNetCours& table = *TableCours(banc.base.get());
  for (uint32_t i = 0; i < nombre; ++i) {
    TypeCoursXi c;
    InitialiserCours(table, c);
    c.etat = uint8_t(TypeEtatCours::Pose);
    c.duree = 2 + i % 3;
    c.place = (i * 7) % (NombrePlaces() - 4);
    c.matiere = matieres[i % matieres.size()];
    c.domaineCours.semaines = c.domainePotentiel.semaines = TypeDomaineHebdomadaire::Plage(1 + int(i % 10), 40);
    c.proprietaire.DepuisChaine("SPR");
    uint32_t n = 0;
    table.CreerArticle(&c, n);
    banc.Lier(n, profs[i % profs.size()]);
    banc.Lier(n, classes[i % classes.size()]);
    banc.Lier(n, salles[i % salles.size()]);
  }
}

}  // namespace vt::banc
