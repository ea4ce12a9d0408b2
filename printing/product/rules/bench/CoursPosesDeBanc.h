#pragma once
// The placed courses the printed-timetable benchmarks draw: each course placed
// over a run of weeks and linked to one teacher, one class and one room, taken
// in turn, so that every grid holds courses of every length.

#include <cstdint>
#include <string>
#include <vector>

#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "data/matieres/SupMatiere.h"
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

// The usual base of the exchange and publishing benchmarks: 400 teachers, 100
// classes, 140 rooms and 30 subjects (named and coded "P1", "C1", "S1",
// "M1"...), then `cours` placed courses over them.
struct TRessourcesDeBanc {
  std::vector<uint32_t> profs, classes, salles, matieres;
};
inline TRessourcesDeBanc PeuplerBaseDeBanc(TBaseCoursDeBanc& banc, uint32_t cours) {
  TRessourcesDeBanc r;
  for (uint32_t i = 0; i < 400; ++i) r.profs.push_back(banc.Creer(TypeGenreRessource::Professeur, "P" + std::to_string(i)));
  for (uint32_t i = 0; i < 100; ++i) r.classes.push_back(banc.Creer(TypeGenreRessource::Classe, "C" + std::to_string(i)));
  for (uint32_t i = 0; i < 140; ++i) r.salles.push_back(banc.Creer(TypeGenreRessource::Salle, "S" + std::to_string(i)));
  for (uint32_t i = 0; i < 30; ++i) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir("M" + std::to_string(i));
    m.Code.Definir("M" + std::to_string(i));
    uint32_t n = 0;
    banc.base->TableParNom("MATIERE")->CreerArticle(&m, n);
    r.matieres.push_back(n);
  }
  PoserCoursDeBanc(banc, cours, r.matieres, r.profs, r.classes, r.salles);
  return r;
}

}  // namespace vt::banc
