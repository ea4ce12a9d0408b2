// Speed of the check of parts sharing students without a link, over 100
// diplomas (VT_BANC_DIPLOMES, to see the growth over other sizes) of 8 TD
// groups (two partitions of 4) and 30 students each, every
// student in one TD group of each partition; the links of the first TD
// group of each partition are taken off, so that pairs are found. The base
// is filled through the services. The check runs forced (as when a
// diploma's links are switched to follow its students) over the first 50,
// then all 100 diplomas, the two timed in turn: it should grow as the
// students do. The baseline, timed in turn with the whole check in the same
// run, is a bare walk of every student-resource link gathering each
// resource's students.
//
// Built with VT_BENCHMARKS; not run by CTest. Run it in a build of
// RelWithDebInfo or Release, pinned to a core:
//   taskset -c 3 build/screens/resources/rules/bench_screens_resources_elevesencommun

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/commun/bench/MedianeDeBanc.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "database/xi/Xi.h"
#include "screens/resources/rules/ElevesEnCommun.h"
#include "tests/services/impl/eleves/BaseServicesEleves.h"

namespace vt::essai {
namespace {

constexpr uint32_t TDParPartition = 4, ElevesParDiplome = 30;
const uint32_t DiplomesDuBanc = [] {
  const char* demande = std::getenv("VT_BANC_DIPLOMES");
  const long n = demande ? std::strtol(demande, nullptr, 10) : 0;
  return n >= 2 && n <= 10000 ? uint32_t(n) : 100u;
}();
constexpr int Tours = 21;

class BancElevesEnCommun : public BaseServicesEleves {
 protected:
  void SetUp() override {
    BaseServicesEleves::SetUp();
    const auto debut = std::chrono::steady_clock::now();
    for (uint32_t d = 0; d < DiplomesDuBanc; ++d) {
      const std::string nom = "D" + std::to_string(d);
      const uint32_t diplome = NouvelleClasse(nom);
      diplomes.push_back(diplome);
      std::vector<uint32_t> p1, p2;
      for (uint32_t t = 0; t < TDParPartition; ++t) {
        p1.push_back(NouveauTD(diplome, nom + "A" + std::to_string(t), "P1"));
        p2.push_back(NouveauTD(diplome, nom + "B" + std::to_string(t), "P2"));
      }
      for (uint32_t i = 0; i < ElevesParDiplome; ++i) {
        const uint32_t e = NouvelEleve(nom + "E" + std::to_string(i));
        Inscrire(e, diplome);
        Inscrire(e, p1[i % TDParPartition]);
        Inscrire(e, p2[(i / TDParPartition) % TDParPartition]);
      }
      // Joining made the links; those of the first group of each partition
      // are taken off.
      for (uint32_t b : p2) ressources->SupprimerLien(p1[0], b, true);
      for (uint32_t a : p1) ressources->SupprimerLien(a, p2[0], true);
    }
    remplissage = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  }
  TCardinalDynArray diplomes;
  double remplissage = 0;
};

TEST_F(BancElevesEnCommun, ControleContreParcoursDesLiens) {
  const TCardinalDynArray moitie(diplomes.begin(), diplomes.begin() + DiplomesDuBanc / 2);
  size_t lignes = 0, lignesMoitie = 0;
  const banc::TContreBase croissance =
      banc::ContreBase(Tours, [&] { lignesMoitie = ChercherPairesParties(moitie, true, false).Nombre(); },
                       [&] { lignes = ChercherPairesParties(diplomes, true, false).Nombre(); });
  const double demi = croissance.Base;
  size_t liens = 0;
  auto parcourir = [&] {
    std::unordered_map<uint32_t, TCardinalDynArray> parRessource;
    TypeRelationRessourceEleveXi a;
    const uint32_t n = XiNombre(XiRelationRessourceEleve);
    for (uint32_t rang = 1; rang <= n; ++rang)
      if (XiLireRang(XiRelationRessourceEleve, 0, rang, &a)) parRessource[a.Ressource].push_back(a.Eleve);
    liens = n;
  };
  // The machine is shared: the baseline and the whole check are timed in
  // turn, round after round, and the ratio is the median of each round's
  // own.
  const banc::TContreBase mesure = banc::ContreBase(
      Tours, parcourir, [&] { lignes = ChercherPairesParties(diplomes, true, false).Nombre(); });
  const double tout = mesure.Mesure, base = mesure.Base;
  // 7 pairs per diploma (the first group of each partition with the four of
  // the other, counted once) and its heading.
  EXPECT_EQ(lignes, size_t(DiplomesDuBanc) * 8);
  EXPECT_EQ(lignesMoitie, size_t(DiplomesDuBanc / 2) * 8);
  const uint32_t eleves = DiplomesDuBanc * ElevesParDiplome;
  std::printf("base filled through the services in %.1f s: %u diplomas, %u students, %zu student-resource links\n",
              remplissage, DiplomesDuBanc, eleves, liens);
  std::printf("check, forced, %u diplomas (%u students): %.3f ms, %zu rows\n", DiplomesDuBanc / 2, eleves / 2, demi,
              lignesMoitie);
  std::printf("check, forced, %u diplomas (%u students): %.3f ms, %zu rows\n", DiplomesDuBanc, eleves, tout, lignes);
  std::printf("baseline, bare walk of the %zu student-resource links: %.3f ms\n", liens, base);
  std::printf("ratio %.2fx (target 3x); growth from %u to %u students %.2fx (linear: 2x); %.2f us per diploma\n",
              mesure.Rapport, eleves / 2, eleves, croissance.Rapport, 1000 * tout / DiplomesDuBanc);
}

}  // namespace
}  // namespace vt::essai
