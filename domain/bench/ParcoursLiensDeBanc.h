#pragma once
// The baseline of the benchmarks that compute over the courses of resources:
// every course link of each resource and its course read, nothing computed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/relations/RelationsCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"

namespace vt::banc {

inline void ParcourirLiensDeBanc(benchmark::State& etat, const std::vector<uint32_t>& ressources) {
  for (auto _ : etat) {
    uint64_t somme = 0;
    for (uint32_t r : ressources) {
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
  etat.SetItemsProcessed(int64_t(etat.iterations()) * int64_t(ressources.size()));
}

}  // namespace vt::banc
