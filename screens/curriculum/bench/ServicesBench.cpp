// Speed of the teaching services: 5,000 courses over 400 teachers, 100
// diplomas and 60 rooms, each course with one teacher, one diploma and one
// room, a quarter of them unplaced. Compared in the same run, timed in turn
// round after round: the services computed in the teachers view (detail
// lines and totals) against the baseline, one walk reading every course's
// links and their weeks; then
// the texts of a page of 50 rows, as a refresh of the display reads them;
// and the memory a line takes.
//
// Built with VT_BENCHMARKS; not run by CTest. Run it in a build of
// RelWithDebInfo or Release, pinned to a core:
//   taskset -c 3 build/screens/curriculum/bench_screens_curriculum_services

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/commun/bench/MedianeDeBanc.h"
#include "database/xi/Xi.h"
#include "domain/bench/CoursPlacesDeBanc.h"
#include "screens/curriculum/rules/CalculServices.h"
#include "screens/curriculum/rules/TextesServices.h"

namespace {

using namespace vt;
using namespace vt::services;
using G = TypeGenreRessource;

constexpr uint32_t CoursDuBanc = 5000, ProfesseursDuBanc = 400;
constexpr int Tours = 15;

struct Fixture : banc::TBaseCoursDeBanc {
  Fixture() : banc::TBaseCoursDeBanc("Services.vlt") {
    std::vector<uint32_t> profs, classes, salles;
    for (uint32_t i = 0; i < ProfesseursDuBanc; ++i)
      profs.push_back(Creer(G::Professeur, "P" + std::to_string(i), [](TypeRessourceXi& r) {
        r.prof.quotiteService = 64800;  // 648 hours
      }));
    for (uint32_t i = 0; i < 100; ++i) classes.push_back(Creer(G::Classe, "C" + std::to_string(i)));
    for (uint32_t i = 0; i < 60; ++i) salles.push_back(Creer(G::Salle, "S" + std::to_string(i)));
    // A quarter of the courses unplaced.
    banc::PoserCoursDeBanc(*this, CoursDuBanc, {}, profs, classes, salles, [](TypeCoursXi& c, uint32_t i) {
      if (i % 4 == 3) c.etat = uint8_t(TypeEtatCours::APoser);
      c.nombreSemaines = 20;
    });
  }
};

}  // namespace

int main() {
  banc::EnregistrerTablesCoursDeBanc();
  Fixture f;

  TParametresCalculServices p;
  p.Vue.Mode = MS_Professeurs;
  p.Vue.Colonnes = {0, CS_Famille, CS_Professeur, CS_Matiere, CS_Diplome, CS_Rien};
  size_t lignes = 0, details = 0;
  // The first computation of the process takes memory never touched yet:
  // shown apart, the later ones reuse the lines' storage.
  const double premier = banc::Mediane(1, [&] { CalculerServices(p); });
  auto calculer = [&] {
    const TResultatServices r = CalculerServices(p);
    lignes = r.Lignes.Nombre();
    details = r.CoursLus;
  };

  // The baseline: every course read with each of its links and their weeks.
  uint64_t somme = 0;
  auto parcourir = [&] {
    const uint32_t n = XiNombre(XiCours);
    for (uint32_t rang = 1; rang <= n; ++rang) {
      const uint32_t cours = XiArticleDeRang(XiCours, rang, 0);
      TypeCoursXi c{};
      if (!TCours::Lire(cours, c)) continue;
      TCardinalDynArray relations;
      TRelationCours::RelationsDuCours(cours, relations);
      for (uint32_t r : relations) {
        TypeRelationCoursXi l{};
        if (TRelationCours::Lire(r, l)) somme += uint64_t(l.semaines) & 1u;
      }
    }
  };
  // The machine is shared: the two are timed in turn, round after round,
  // and the ratio is the median of each round's own.
  const banc::TContreBase mesure = banc::ContreBase(Tours, parcourir, calculer);
  const double calcul = mesure.Mesure, base = mesure.Base;

  // A refresh of 50 rows: the order walked and each row's figures and texts.
  TResultatServices r = CalculerServices(p);
  r.Lignes.AfficherNiveau(3);
  const std::vector<uint32_t> ordre = r.Lignes.Ordre();
  const TFormatDuree format = [](int64_t s) { return std::to_string(s / 3600) + "h" + std::to_string(s / 60 % 60); };
  size_t caracteres = 0;
  const double page = banc::Mediane(Tours, [&] {
    for (size_t i = 0; i < 50 && i < ordre.size(); ++i) {
      const TLigneService& l = r.Lignes.Ligne(ordre[i]);
      for (TFigureService fig : {FS_Placee, FS_NonPlacee, FS_Ponderee, FS_Totale, FS_Apport, FS_EcartApport})
        if (const auto v = FigureService(l, fig)) caracteres += format(*v).size();
    }
  });
  size_t octets = 0;
  for (uint32_t n = 1; n <= r.Lignes.Nombre(); ++n) {
    const TLigneService& l = r.Lignes.Ligne(n);
    octets += sizeof l + (l.SousRessources.capacity() + l.AutresRessources.capacity()) * sizeof(uint32_t) +
              l.Cellules.capacity() * sizeof(TCelluleRubrique);
  }
  std::printf("%u courses, %u teachers: %zu courses counted, %zu lines (%zu visible at level 3)\n", CoursDuBanc,
              ProfesseursDuBanc, details, lignes, ordre.size());
  std::printf("services computed, teachers view: %.2f ms (first of the process: %.2f ms)\n", calcul, premier);
  std::printf("baseline, one walk of every course's links and weeks: %.2f ms (%llu)\n", base,
              static_cast<unsigned long long>(somme));
  std::printf("ratio %.2fx (target: within 20x, under 1500 ms)\n", mesure.Rapport);
  std::printf("refresh of 50 rows: %.3f ms (target under 10 ms; %zu characters)\n", page, caracteres);
  std::printf("memory: %.0f bytes a line (target at most 2048)\n", double(octets) / double(std::max<size_t>(lignes, 1)));
  return 0;
}
