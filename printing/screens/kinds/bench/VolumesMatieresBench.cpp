// The weekly hours per subject of 100 diplomas over 3,000 courses (one in
// three not placed, each of one diploma, twenty subjects), computed as the
// print computes them, against the bare walk of the same diplomas' courses
// (each course read) in the same run. Aim: within 2x the bare walk.
//
// Run it in a build of RelWithDebInfo or Release:
//   build/printing/screens/kinds/bench_printing_screens_kinds

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "base/parametres/ParametresUtilisateur.h"
#include "printing/screens/kinds/EcrImpOccupationMatiere.h"
#include "tests/printing/product/EmploisEssai.h"

namespace vt::essai {
namespace {

class BancVolumes : public BaseImpressions {};

TEST_F(BancVolumes, CentDiplomesTroisMilleCours) {
  using Horloge = std::chrono::steady_clock;
  std::vector<uint32_t> diplomes, matieres;
  for (int i = 0; i < 100; ++i) diplomes.push_back(Creer(G::Classe, "D" + std::to_string(i)));
  for (int i = 0; i < 20; ++i) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir("M" + std::to_string(i));
    uint32_t n = 0;
    ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    matieres.push_back(n);
  }
  for (int i = 0; i < 3000; ++i) {
    const bool place = i % 3 != 0;
    const int debut = 1 + i % 20;
    const uint64_t semaines = Sem(debut, debut + 20);
    const uint32_t n = Cours(place ? semaines : 0, semaines, place ? TypeEtatCours::Pose : TypeEtatCours::APoser,
                             false, place ? uint32_t(i % 100) : 0);
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(n, c));
    c.matiere = matieres[size_t(i % 20)];
    c.nombreSemaines = 7;
    ASSERT_FALSE(Cours()->ModifierArticle(n, &c));
    Relation(n, diplomes[size_t(i % 100)], semaines);
  }
  double volumes = 1e9, parcours = 1e9;
  int64_t total = 0, lus = 0;
  for (int essai = 0; essai < 5; ++essai) {
    auto t0 = Horloge::now();
    const auto v = CalculerVolumesMatieres(diplomes, DomainePlein);
    volumes = std::min(volumes, std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
    total = v.Total();
    t0 = Horloge::now();
    lus = 0;
    for (uint32_t d : diplomes) {
      TCardinalDynArray cours;
      CoursDeLaRessource(d, false, true, false, TypeDomaineHebdomadaire::MasqueSemaines, false, cours);
      for (uint32_t n : cours) {
        TypeCoursXi c{};
        if (LireEnregistrement(XiCours, n, &c, sizeof c)) lus += c.duree;
      }
    }
    parcours = std::min(parcours, std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
  }
  ParametresUtilisateur().DefinirComptabiliserJoursFeries(true);
  double sansFeries = 1e9;
  for (int essai = 0; essai < 5; ++essai) {
    const auto t0 = Horloge::now();
    CalculerVolumesMatieres(diplomes, DomainePlein);
    sansFeries = std::min(sansFeries, std::chrono::duration<double, std::milli>(Horloge::now() - t0).count());
  }
  std::printf("jours feries comptes : %.2f ms\n", sansFeries);
  std::printf("volumes horaires de 100 diplomes sur 3000 cours : %.2f ms\n", volumes);
  std::printf("parcours nu des memes cours : %.2f ms ; rapport %.2f (but 2)\n", parcours, volumes / parcours);
  std::printf("(%lld minutes, %lld places lues)\n", static_cast<long long>(total), static_cast<long long>(lus));
  EXPECT_GT(total, 0);
}

}  // namespace
}  // namespace vt::essai
