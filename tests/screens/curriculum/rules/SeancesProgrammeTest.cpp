#include "screens/curriculum/rules/SeancesProgramme.h"

#include <gtest/gtest.h>

#include <map>

namespace vt {
namespace {

using D = TypeDomaineHebdomadaire;

TEST(SeancesProgramme, SessionsACourseGivesATeacher) {
  const D quatre = D::Plage(1, 4);
  auto tous = [](int32_t) { return true; };
  struct Cas {
    const char* nom;
    bool place;
    D semaines;
    int32_t demande;
    bool superposable;
    std::function<bool(int32_t)> present;
    std::vector<TSeanceCours> attendu;
  };
  const Cas cas[] = {
      {"place", true, D::Plage(3, 4), 9, false, tous, {{3, 1}, {4, 2}}},
      {"non place", false, quatre, 2, false, tous, {{1, 1}, {2, 2}}},
      {"plus que ses semaines", false, quatre, 6, false, tous, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      // Superposable: 6 sessions over 4 weeks, the first two weeks twice.
      {"superposable", false, quatre, 6, true, tous, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {1, 5}, {2, 6}}},
      // Positions count every week, sessions only the teacher's.
      {"present en partie", true, quatre, 0, false, [](int32_t w) { return w % 2 == 0; }, {{2, 2}, {4, 4}}},
      {"aucune demandee", false, quatre, 0, true, tous, {}},
      {"sans semaine", false, DomaineVide, 3, true, tous, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(SeancesDuCours(c.place, c.semaines, c.demande, c.superposable, c.present), c.attendu);
  }
}

TLigneSeanceService Ligne(int32_t niveau, uint32_t cours, double date, int32_t rang, bool place, uint32_t programme) {
  TLigneSeanceService l;
  l.niveau = niveau;
  l.enseignants = "Martin";
  l.matiere = niveau >= 1 ? "Maths" : "";
  l.publicLibelle = niveau >= 2 ? "BTS1" : "";
  l.date = niveau == 3 ? date : 0;
  l.cours = cours;
  l.rang = niveau == 3 ? rang : 0;
  l.place = place;
  l.programme = niveau >= 2 ? programme : 0;
  return l;
}

TEST(SeancesProgramme, SessionsOfAServiceNumberedTogetherByDate) {
  // Monday (course 1) and Thursday (course 2) of one service, weeks 1 and 2;
  // an unplaced course 3 of the same service in week 1.
  std::vector<TLigneSeanceService> lignes;
  const double lundi1 = 10.3, jeudi1 = 13.3, lundi2 = 17.3, jeudi2 = 20.3;
  for (auto [cours, date, rang] : {std::tuple{1u, lundi1, 1}, {1u, lundi2, 2}, {2u, jeudi1, 1}, {2u, jeudi2, 2}}) {
    for (int32_t niveau = 3; niveau >= 0; --niveau) lignes.push_back(Ligne(niveau, cours, date, rang, true, 7));
  }
  for (int32_t niveau = 3; niveau >= 0; --niveau) lignes.push_back(Ligne(niveau, 3, 14.999, 1, false, 7));
  // Contents covering sessions 1-2 and 3 of programme 7.
  const std::map<int32_t, std::string> contenus = {{1, "Intro"}, {2, "Intro"}, {3, "Suites"}};
  NumeroterSeancesService(
      lignes, [](uint32_t p) { return p == 7 ? std::string("Prog") : std::string(); },
      [&](int32_t n, uint32_t) { return contenus.count(n) ? contenus.at(n) : std::string(); });
  // One teachers row, one subject row, one group row, then five sessions.
  ASSERT_EQ(lignes.size(), 8u);
  EXPECT_EQ(lignes[2].niveau, 2);
  EXPECT_EQ(lignes[2].contenu, "Prog");
  struct Attendu {
    uint32_t cours;
    int32_t numero;
    const char* contenu;
  };
  const Attendu attendus[] = {{1, 1, "Intro"}, {2, 2, "Intro"}, {3, 0, ""}, {1, 3, "Suites"}, {2, 4, ""}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lignes[3 + i].cours, attendus[i].cours);
    EXPECT_EQ(lignes[3 + i].numero, attendus[i].numero);
    EXPECT_EQ(lignes[3 + i].contenu, attendus[i].contenu);
  }
}

// The teachers' labels sort as they read: "Élise" with the E's, before
// "Martin", whatever the case; a label differing only by case is the same
// service.
TEST(SeancesProgramme, ServicesTriesSansCasseNiAccents) {
  TLigneSeanceService elise = Ligne(0, 1, 0, 0, true, 0), martin = Ligne(0, 2, 0, 0, true, 0);
  elise.enseignants = "Élise";
  EXPECT_TRUE(AvantLigneService(elise, martin));
  EXPECT_FALSE(AvantLigneService(martin, elise));
  std::vector<TLigneSeanceService> lignes{Ligne(0, 1, 0, 0, true, 0), martin};
  lignes[0].enseignants = "MARTIN";
  NumeroterSeancesService(lignes, [](uint32_t) { return std::string(); }, [](int32_t, uint32_t) { return std::string(); });
  EXPECT_EQ(lignes.size(), 1u);
}

}  // namespace
}  // namespace vt
