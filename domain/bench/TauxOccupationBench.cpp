// Speed of the occupation values: a base of 400 teachers, 100 diplomas and
// 150 rooms (10 room groups of 4 rooms among them) over 3,000 placed courses,
// each with one teacher, one diploma and one room. Compared in the same run:
// recomputing every resource against the baseline, a bare walk of every
// course link of every resource (link and course read, nothing computed);
// and, after one course moved, the stale resources of a page brought up to
// date against recomputing every resource.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Grille.h"
#include "data/commun/EnregistrementTables.h"
#include "data/relations/bench/CoursDeBanc.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/EnregistrementRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/relations/SupRelationCours.h"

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
    TNetCours& table = *TableCours(base.get());
    for (uint32_t i = 0; i < 3000; ++i) {
      TypeCoursXi c;
      InitialiserCours(table, c);
      c.etat = uint8_t(TypeEtatCours::Pose);
      c.duree = 2 + i % 3;
      c.place = (i * 7) % (NombrePlaces() - 4);
      c.domaineCours.semaines = c.domainePotentiel.semaines = TypeDomaineHebdomadaire::Plage(1 + int(i % 10), 40);
      c.proprietaire.DepuisChaine("SPR");
      uint32_t n = 0;
      table.CreerArticle(&c, n);
      cours.push_back(n);
      Lier(n, profs[i % profs.size()]);
      Lier(n, classes[i % classes.size()]);
      Lier(n, salles[i % salles.size()]);
    }
  }
  std::vector<uint32_t> ressources, cours;
};

std::unique_ptr<Fixture> fixture;
Fixture& LaFixture() {
  if (!fixture) fixture = std::make_unique<Fixture>();
  return *fixture;
}

// The baseline: every link of every resource and its course read.
void BM_ParcoursDesLiens(benchmark::State& etat) {
  Fixture& f = LaFixture();
  for (auto _ : etat) {
    uint64_t somme = 0;
    for (uint32_t r : f.ressources) {
      TCardinalDynArray relations;
      TRelationCours::RelationsDeLaRessource(r, relations);
      for (uint32_t n : relations) {
        TypeRelationCoursXi l{};
        TypeCoursXi c{};
        if (TRelationCours::Lire(n, l) && TCours::Lire(l.cours, c)) somme += c.duree;
      }
    }
    benchmark::DoNotOptimize(somme);
  }
  etat.SetItemsProcessed(int64_t(etat.iterations()) * int64_t(f.ressources.size()));
}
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
  InitialiserGrille();
  EnregistrerTablesReference();
  EnregistrerTablesRessources();
  EnregistrerClasseTable("COURS", TNetCours::ReferenceClasse(), &XiCours);
  EnregistrerClasseTable("RELATIONPARENTECOURS", TNetRelationParenteCours::ReferenceClasse(), &XiRelationParenteCours);
  EnregistrerTableRelationsCours();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  fixture.reset();
  benchmark::Shutdown();
  return 0;
}
