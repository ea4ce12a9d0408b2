// Speed of the merge data of a list: the people behind all the rows of the
// diplomas list and of the groups list, 10,000 students in 100 diplomas and
// 20 groups of 5 diplomas. The baseline, in the same run, is a bare walk of
// every student-resource link gathering the students once each.
//
// Run it in a build of RelWithDebInfo or Release, pinned to a core:
//   taskset -c 3 build/messaging/rules/bench_messaging_donnees

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/commun/bench/BaseDeBanc.h"
#include "data/commun/bench/MedianeDeBanc.h"
#include "data/familles/bench/TablesElevesDeBanc.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "messaging/rules/DonneesPublipostage.h"

namespace vt {
namespace {

// The counts divide exactly: 10,000 students over 100 diplomas give 100 students each, and 100
// diplomas over 20 groups put each diploma in one group. Both lists therefore reach all the
// students, which the checks in main rely on.
constexpr uint32_t ElevesDuBanc = 10'000, DiplomesDuBanc = 100, GroupesDuBanc = 20;
constexpr int Tours = 15;

// CreerArticle hands the new record's number back through n. The links stored later name the
// resource by that number.
uint32_t Ressource(banc::TBaseVideDeBanc& banc, TypeGenreRessource genre, const std::string& nom) {
  TypeRessourceXi r;
  InitialiserRessource(r, genre, 0);
  r.nom.Definir(nom);
  uint32_t n = 0;
  banc.base->TableParNom("RESSOURCE")->CreerArticle(&r, n);
  return n;
}

void Lier(banc::TBaseVideDeBanc& banc, uint32_t a, uint32_t b) {
  TypeRelationRessourcesXi l;
  InitialiserRelationEntre(l, a, b);
  uint32_t n = 0;
  banc.base->TableParNom("RELATIONRESSOURCES")->CreerArticle(&l, n);
}

// Records are created in the order their links need: diplomas, then the groups that refer to them,
// then the students. A student is linked to a diploma alone, so the groups list can reach him only
// through the diplomas of the group.
void Remplir(banc::TBaseVideDeBanc& banc) {
  // The fixed seed gives the same names at each run, which keeps the timings comparable.
  std::mt19937 hasard(5);
  std::vector<uint32_t> diplomes;
  for (uint32_t d = 0; d < DiplomesDuBanc; ++d) {
    diplomes.push_back(Ressource(banc, TypeGenreRessource::Classe, "D" + std::to_string(d)));
    Lier(banc, diplomes.back(), diplomes.back());
  }
  for (uint32_t g = 0; g < GroupesDuBanc; ++g) {
    const uint32_t groupe = Ressource(banc, TypeGenreRessource::Groupe, "G" + std::to_string(g));
    Lier(banc, groupe, groupe);
    // Group 3 takes diplomas 15 to 19, and group 19 ends at index 99, the last one. The literal 5
    // must stay equal to DiplomesDuBanc / GroupesDuBanc, or groups would overlap, leave diplomas
    // out or read past the vector.
    for (uint32_t k = 0; k < DiplomesDuBanc / GroupesDuBanc; ++k) Lier(banc, groupe, diplomes[g * 5 + k]);
  }
  TNetXi* eleves = banc.base->TableParNom("ELEVE");
  TNetXi* liens = banc.base->TableParNom("RelationRessourceEleve");
  for (uint32_t i = 0; i < ElevesDuBanc; ++i) {
    TypeEleveXi e;
    InitialiserEleve(e);
    // Family names may repeat; the first name, taken from i, keeps each student distinct.
    e.Nom.Definir("E" + std::to_string(hasard() % 100'000));
    e.Prenom.Definir(std::to_string(i));
    uint32_t n = 0;
    eleves->CreerArticle(&e, n);
    TypeRelationRessourceEleveXi a;
    InitialiserRelationRessourceEleve(a);
    a.Genre = TypeGenreRessource::Classe;
    // Students are dealt out in turn: student 250 goes to the diploma at index 50.
    a.Ressource = diplomes[i % DiplomesDuBanc];
    a.Eleve = n;
    uint32_t l = 0;
    liens->CreerArticle(&a, l);
  }
}

}  // namespace
}  // namespace vt

int main() {
  using namespace vt;
  banc::EnregistrerTablesElevesDeBanc();
  banc::TBaseVideDeBanc banc("Banc.vlt");
  Remplir(banc);
  size_t personnes = 0;
  const double diplomes = banc::Mediane(Tours, [&] {
    personnes = CalculerDonneesPublipostage(GenreListeDiplomes, false, false).NombrePersonnes(2);
  });
  // A calculation that missed students could look fast, so a wrong count ends the run before any
  // ratio is printed. The count checked is that of the last round.
  if (personnes != ElevesDuBanc) {
    std::fprintf(stderr, "%zu students found for the diplomas, %u expected\n", personnes, ElevesDuBanc);
    return 1;
  }
  const double groupes = banc::Mediane(Tours, [&] {
    personnes = CalculerDonneesPublipostage(GenreListeGroupes, false, false).NombrePersonnes(2);
  });
  if (personnes != ElevesDuBanc) {
    std::fprintf(stderr, "%zu students found for the groups, %u expected\n", personnes, ElevesDuBanc);
    return 1;
  }
  size_t vus = 0;
  const double base = banc::Mediane(Tours, [&] {
    // The set is rebuilt in each round so that its cost is part of the baseline. Ranks run from 1
    // to n included.
    std::unordered_set<uint32_t> eleves;
    TypeRelationRessourceEleveXi a;
    for (uint32_t rang = 1, n = XiNombre(XiRelationRessourceEleve); rang <= n; ++rang)
      if (XiLireRang(XiRelationRessourceEleve, 0, rang, &a)) eleves.insert(a.Eleve);
    vus = eleves.size();
  });
  std::printf("merge data, all rows, %u students: diplomas list %.3f ms, groups list %.3f ms\n", ElevesDuBanc,
              diplomes, groupes);
  std::printf("baseline, bare walk of the %zu student-resource links: %.3f ms\n", vus, base);
  std::printf("ratios %.2fx and %.2fx (target 3x)\n", diplomes / base, groupes / base);
  return 0;
}
