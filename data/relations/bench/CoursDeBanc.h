#pragma once
// A benchmark's base that is filled with resources and the links of courses
// to them, written straight into their tables: the timetable benchmarks make
// thousands of both, and only the work they measure goes through the services.

#include <functional>
#include <string>

#include "data/commun/bench/BaseDeBanc.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"

namespace vt::banc {

struct TBaseCoursDeBanc : TBaseVideDeBanc {
  using TBaseVideDeBanc::TBaseVideDeBanc;

  // A resource of that kind and name; completer sets what else it holds.
  uint32_t Creer(TypeGenreRessource genre, const std::string& nom,
                 const std::function<void(TypeRessourceXi&)>& completer = {}) {
    TypeRessourceXi r;
    InitialiserRessource(r, genre, 0);
    r.nom.Definir(nom);
    if (completer) completer(r);
    uint32_t n = 0;
    base->TableParNom("RESSOURCE")->CreerArticle(&r, n);
    return n;
  }
  // The course's link to the resource, over every week.
  void Lier(uint32_t cours, uint32_t ressource) {
    TypeRelationCoursXi r{};
    r.cours = cours;
    r.ressource = ressource;
    r.genre = TRessource::Genre(ressource);
    r.semaines = TypeDomaineHebdomadaire::MasqueSemaines;
    uint32_t n = 0;
    base->TableParNom("RELATIONCOURS")->CreerArticle(&r, n);
  }
};

}  // namespace vt::banc
