// Speed of the occupation values: a base of 400 teachers, 100 diplomas and
// 150 rooms (10 room groups of 4 rooms among them) over 3,000 placed courses,
// each with one teacher, one diploma and one room. Compared in the same run:
// recomputing every resource against the baseline, a bare walk of every
// course link of every resource (link and course read, nothing computed);
// and, after one course moved, the stale resources of a page brought up to
// date against recomputing every resource.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/bench/ProgrammeDeBanc.h"
#include "data/ressources/AccesRessources.h"
#include "domain/bench/CoursPlacesDeBanc.h"
#include "domain/bench/ParcoursLiensDeBanc.h"
#include "domain/occupation/TauxOccupation.h"

namespace {

using namespace vt;
using G = TypeGenreRessource;

struct Fixture : banc::TBaseCoursDeBanc {
  Fixture() : banc::TBaseCoursDeBanc("Taux.vlt") {
    Remplir();
  }
  uint32_t Creer(G genre, const std::string& nom, uint32_t salles = 1) {
    const uint32_t n = TBaseCoursDeBanc::Creer(genre, nom, [&](TypeRessourceXi& r) {
      if (genre == G::Salle) r.salle.nombreSalles = salles;
    });
    ressources.push_back(n);
    return n;
  }
  void Remplir() {
    std::vector<uint32_t> profs, classes, salles;
    for (uint32_t i = 0; i < 400; ++i) profs.push_back(Creer(G::Professeur, "P" + std::to_string(i)));
    for (uint32_t i = 0; i < 100; ++i) classes.push_back(Creer(G::Classe, "C" + std::to_string(i)));
    for (uint32_t g = 0; g < 10; ++g) {
      const uint32_t groupe = Creer(G::Salle, "G" + std::to_string(g), 4);
      for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t salle = Creer(G::Salle, "S" + std::to_string(g) + "_" + std::to_string(k));
        TypeRelationRessourcesXi l;
        InitialiserRelationEntre(l, groupe, salle);
        uint32_t n = 0;
        base->TableParNom("RELATIONRESSOURCES")->CreerArticle(&l, n);
        salles.push_back(salle);
      }
    }
    while (salles.size() < 140) salles.push_back(Creer(G::Salle, "S" + std::to_string(salles.size())));
    cours = banc::PoserCoursDeBanc(*this, 3000, {}, profs, classes, salles);
  }
  std::vector<uint32_t> ressources, cours;
};

std::unique_ptr<Fixture> fixture;
Fixture& LaFixture() {
  if (!fixture) fixture = std::make_unique<Fixture>();
  return *fixture;
}

// The baseline: every link of every resource and its course read.
void BM_ParcoursDesLiens(benchmark::State& etat) { banc::ParcourirLiensDeBanc(etat, LaFixture().ressources); }
BENCHMARK(BM_ParcoursDesLiens)->Unit(benchmark::kMillisecond);

void BM_RecalculerToutesRessources(benchmark::State& etat) {
  LaFixture();
  for (auto _ : etat) RecalculerVolumesToutesRessources();
  etat.SetItemsProcessed(int64_t(etat.iterations()) * int64_t(fixture->ressources.size()));
}
BENCHMARK(BM_RecalculerToutesRessources)->Unit(benchmark::kMillisecond);

// One course moved, then a page of 30 rows of every kind brought up to date:
// only the moved course's resources are recomputed.
void BM_CoursDeplacePuisPage(benchmark::State& etat) {
  Fixture& f = LaFixture();
  InstallerTauxOccupation();
  ReinitialiserRessourcesAMettreAJour();
  TNetCours& table = *TableCours(f.base.get());
  uint32_t i = 0, recalcules = 0;
  for (auto _ : etat) {
    const uint32_t n = f.cours[i++ % f.cours.size()];
    TypeCoursXi c;
    TCours::Lire(n, c);
    c.place = (c.place + 1) % (NombrePlaces() - 4);
    table.ModifierArticle(n, &c);
    recalcules += RessourcesAMettreAJour().Ressources.Nombre;
    for (uint32_t rang = 0; rang < 30; ++rang)
      for (uint32_t debut : {0u, 400u, 500u}) MettreAJourRessourceSiNecessaire(f.ressources[debut + rang]);
    MettreAJourRessources(false);
  }
  etat.counters["recalcules_par_changement"] = double(recalcules) / double(etat.iterations());
}
BENCHMARK(BM_CoursDeplacePuisPage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  banc::EnregistrerTablesCoursDeBanc();
  return banc::ExecuterBancs(argc, argv, [] { fixture.reset(); });
}
