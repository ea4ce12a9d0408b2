// Sorting 50,000 courses of a course table by a teacher and by the course
// number (one course in ten a group course of three children), then one
// type-ahead search: the row of a key found in the list's display index.
// Aims: the sort within nine frames of 60 Hz (150 ms), the search within a
// tenth of a frame (1.7 ms).
//
// Run it in a build of RelWithDebInfo or Release:
//   build/ui/lists/bench_ui_lists_columns

#include <chrono>
#include <cstdio>
#include <map>
#include <random>

#include "tests/domain/cours/BaseCours.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/TriCours.h"

int main() {
  using namespace vt;
  using Horloge = std::chrono::steady_clock;
  essai::BaseCours base;
  std::mt19937 alea(7);
  std::map<uint32_t, std::vector<uint32_t>> enfants;
  std::map<uint32_t, uint32_t> parent;
  std::vector<int64_t> prof(50'001);
  for (int32_t i = 0; i < 50'000;) {
    const bool groupe = i % 40 == 0 && i + 4 <= 50'000;
    const auto creer = [&](TypeParenteCours p) {
      const uint32_t n = base.Creer([&](TypeCoursXi& c) {
        c.parente = uint8_t(p);
        c.filtre = c.periode = c.extraction = 1;
      });
      prof.at(n) = int64_t(alea() % 3000);
      ++i;
      return n;
    };
    if (!groupe) {
      creer(TypeParenteCours::CoursSimple);
      continue;
    }
    const uint32_t pere = creer(TypeParenteCours::CoursPere);
    for (int k = 0; k < 3; ++k) {
      const uint32_t f = creer(TypeParenteCours::CoursFils);
      enfants[pere].push_back(f);
      parent[f] = pere;
    }
  }
  TPortsTriCours& p = PortsTriCours();
  p.Enfants = [&](uint32_t c) { return enfants.count(c) ? enfants[c] : std::vector<uint32_t>{}; };
  p.Parent = [&](uint32_t c) { return parent.count(c) ? parent[c] : 0u; };
  p.Valeur = [&](std::string_view, uint32_t c) -> std::optional<int64_t> { return prof.at(c); };
  p.PlacesSemaine = [] { return 100u; };
  p.PlacesJour = [] { return 10u; };
  EtatTriCours().Premier1 = uint8_t(NumeroColonneCours("ColCoursProf"));
  EtatTriCours().Second1 = uint8_t(NumeroColonneCours("ColCoursBidon"));

  double meilleur = 1e9;
  for (int essai = 0; essai < 5; ++essai) {
    bool enAttente = true;
    const auto t0 = Horloge::now();
    TrierListeCours(enAttente, 1, false, false, false);
    meilleur = std::min(meilleur, std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
  }
  // The search: the first row whose first key reaches a teacher's key.
  double recherche = 1e9;
  uint32_t rang = 0;
  for (int essai = 0; essai < 100; ++essai) {
    const auto t0 = Horloge::now();
    TypeCoursXi& c = CoursCourant();
    c = TypeCoursXi{};
    c.filtre = c.periode = c.extraction = 1;
    c.clesTri[0] = 1500 + essai;
    XiChercher(XiCours, 5);
    rang = XiStatut > 0 ? XiRang(XiCours, 5) : 0;
    recherche = std::min(recherche, std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
  }
  std::printf("tri de 50000 cours : %.1f ms (but 150 ms)\n", meilleur);
  std::printf("recherche dans la liste triee : %.4f ms (but 1.7 ms), rang %u\n", recherche, rang);
  return 0;
}
