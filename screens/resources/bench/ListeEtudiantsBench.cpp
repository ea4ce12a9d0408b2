// Speed of the student list's refresh over 10,000 students: its rows' store
// rebuilt from the student table (visible and extracted students) and
// sorted on two criteria (name, then first name), the keys read from each
// student. The baseline, in the same run, is the standard sort of the same
// key pairs, already in memory, in a shuffled order.
//
// Run it in a build of RelWithDebInfo or Release, on the offscreen platform,
// pinned to a core:
//   QT_QPA_PLATFORM=offscreen taskset -c 3 build/screens/resources/bench_screens_resources_eleves

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "data/commun/bench/BaseDeBanc.h"
#include "data/commun/bench/MedianeDeBanc.h"
#include "data/familles/bench/TablesElevesDeBanc.h"
#include "data/eleves/SupEleve.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/rules/ReglesEleves.h"
#include "ui/lists/columns/CatalogueColonnes.h"

namespace vt {
namespace {

constexpr uint32_t ElevesDuBanc = 10'000;
constexpr int Tours = 15;

std::string Mot(std::mt19937& hasard, size_t longueur) {
  static const char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string m;
  for (size_t i = 0; i < longueur; ++i) m += lettres[hasard() % 26];
  return m;
}

// Students written straight into their table, visible and extracted; many
// share a name so that the second key decides.
void RemplirEleves(banc::TBaseVideDeBanc& banc) {
  std::mt19937 hasard(12);
  std::vector<std::string> noms;
  for (int i = 0; i < 2'000; ++i) noms.push_back(Mot(hasard, 4 + hasard() % 8));
  TNetXi* table = banc.base->TableParNom("ELEVE");
  for (uint32_t i = 0; i < ElevesDuBanc; ++i) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(noms[hasard() % noms.size()]);
    e.Prenom.Definir(Mot(hasard, 3 + hasard() % 7));
    e.NaissanceDate = 36'000 + double(i % 3'000);
    uint32_t n = 0;
    table->CreerArticle(&e, n);
    TypeEleveXi lu{};
    XiLireDans(XiEleve, n, &lu);
    lu.Visible = 1;
    lu.Affiche = 1;
    XiModifierArticle(XiEleve, n, &lu);
  }
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  using namespace vt;
  QApplication application(argc, argv);
  banc::EnregistrerTablesElevesDeBanc();
  banc::TBaseVideDeBanc banc("Banc.vlt");
  RemplirEleves(banc);
  ConstruireTableColonnes(false);
  EnregistrerListeEtudiants();
  FiltreEleves() = {};
  CriteresTriEleves() = {1, 2};

  double refresh = 0;
  std::vector<std::pair<std::string, std::string>> cles;
  {
    TFicheListeEtudiants fiche(nullptr);
    refresh = banc::Mediane(Tours, [&] {
      fiche.ReconstruireLignes();
      fiche.Trier();
    });
    if (fiche.Lignes().size() != ElevesDuBanc) {
      std::fprintf(stderr, "%zu rows listed, %u expected\n", fiche.Lignes().size(), ElevesDuBanc);
      return 1;
    }
    for (const auto& l : fiche.Lignes()) cles.emplace_back(l.Cle1, l.Cle2);
  }
  // One shuffled copy per round, made before the clock runs.
  std::mt19937 hasard(7);
  std::vector<std::vector<std::pair<std::string, std::string>>> copies(Tours, cles);
  for (auto& c : copies) std::shuffle(c.begin(), c.end(), hasard);
  size_t tour = 0;
  const double base = banc::Mediane(Tours, [&] {
    auto& c = copies[tour++];
    std::sort(c.begin(), c.end());
  });
  std::printf("student list refresh, %u students (rows rebuilt, keys read, two-key sort): %.3f ms\n", ElevesDuBanc,
              refresh);
  std::printf("baseline, std::sort of the same key pairs (shuffled): %.3f ms\n", base);
  std::printf("ratio %.2fx (target 5x)\n", refresh / base);
  DetruireTableColonnes();
  return 0;
}
