/*
 * Checks how the public-holiday service merges, cuts and trims date ranges so that the table holds
 * separate, valid ones. Tests write ranges as pairs of day numbers, which Mars turns into dates
 * and Remplir stores through the service; Lues turns the table back into sorted pairs to compare.
 * Cases that share one test empty the table between them by trimming to a day later than any they
 * use. A returned result that tests false means success.
 */
#include "services/impl/ImplServiceVT_JourFerie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "data/joursferies/SupJourFerie.h"
#include "tests/data/tables/BaseTables.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"

namespace vt {
namespace {

using essai::Refus;
using Plages = std::vector<std::pair<int, int>>;  // days of March, both included

class ServiceJoursFeries : public essai::BaseTables {
 protected:
  void SetUp() override {
    // The table is registered before the base fixture sets up, and the service is created after it
    // because it takes base_.
    EnregistrerTableJoursFeries();
    BaseTables::SetUp();
    service = Nouveau<TServiceJourFerie>(base_->ListeProxiesServices(), base_.get());
    garde = IPtr<IInterface>(static_cast<IServiceJourFerie*>(service));
  }
  void TearDown() override {
    // The service holds a bare pointer to the base, so it is released first.
    garde = nullptr;
    BaseTables::TearDown();
  }
  // Day 1 is 1 March and the count runs on past the month: Mars(40) is 9 April.
  static TDateTime Mars(int jour) { return EncoderDate(2027, 3, 1) + (jour - 1); }
  // Ranges go in through Ajouter, so those that touch are merged on the way in. A failed assertion
  // here leaves this helper only, not the calling test.
  void Remplir(const Plages& plages) {
    for (auto [d, f] : plages) {
      uint32_t n = 0;
      ASSERT_FALSE(service->Ajouter(Mars(d), Mars(f), n));
      ASSERT_NE(n, 0u);
    }
  }
  // Undoes Mars: a start on 1 March is 0 days from Mars(1) and gives 1. The callback returns false
  // to go on to the next record, and sorting frees the comparison from the table's order.
  static Plages Lues() {
    Plages plages;
    ParcourirJoursFeries([&] {
      const TypeJourFerieXi j = JourFerieCourant();
      plages.emplace_back(int(double(j.DateDebut) - Mars(1)) + 1, int(double(j.DateFin) - Mars(1)) + 1);
      return false;
    });
    std::sort(plages.begin(), plages.end());
    return plages;
  }

  TServiceJourFerie* service = nullptr;
  IPtr<IInterface> garde;
};

// Adding absorbs every range it overlaps or touches by a day, never one a
// day apart; a range inside another comes back whole under a new number.
TEST_F(ServiceJoursFeries, AddingMergesOverlappingAndTouchingRanges) {
  // With 1-5 and 7-9 stored, adding day 6 touches both and leaves 1-9; with 1-5 stored, adding 7-8
  // leaves two ranges, because day 6 lies between them.
  struct Cas {
    Plages avant;
    std::pair<int, int> ajout;
    Plages apres;
  } const cas[] = {
      {{{1, 5}, {7, 9}}, {6, 6}, {{1, 9}}},
      {{{1, 5}, {7, 9}}, {3, 8}, {{1, 9}}},
      {{{1, 5}}, {2, 3}, {{1, 5}}},
      {{{1, 5}}, {7, 8}, {{1, 5}, {7, 8}}},
      {{{10, 12}}, {1, 9}, {{1, 12}}},
      {{{2, 3}, {6, 7}, {12, 14}}, {1, 20}, {{1, 20}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.avant));
    // Keeps nothing but day 40, which no case reaches, so each case starts from an empty table.
    ASSERT_FALSE(service->SupprimerHorsDates(Mars(40), Mars(40)));
    ASSERT_EQ(Lues(), Plages{});
    Remplir(c.avant);
    uint32_t n = 0;
    ASSERT_FALSE(service->Ajouter(Mars(c.ajout.first), Mars(c.ajout.second), n));
    EXPECT_EQ(Lues(), c.apres);
    EXPECT_NE(n, 0u);
    TypeJourFerieXi j{};
    // The number given back must name a record that exists after the merge, not one that was
    // absorbed.
    ASSERT_TRUE(LireEnregistrement(XiJourFerie, n, &j, sizeof j));
  }
  // The range inside another: the same days under a new identifier.
  ASSERT_FALSE(service->SupprimerHorsDates(Mars(40), Mars(40)));
  uint32_t ancien = 0, nouveau = 0;
  ASSERT_FALSE(service->Ajouter(Mars(20), Mars(25), ancien));
  // The first record is read before the second addition, which replaces it. Identifiers are
  // compared because a record number may be given again after a deletion.
  TypeJourFerieXi avant{}, apres{};
  ASSERT_TRUE(LireEnregistrement(XiJourFerie, ancien, &avant, sizeof avant));
  ASSERT_FALSE(service->Ajouter(Mars(21), Mars(22), nouveau));
  ASSERT_TRUE(LireEnregistrement(XiJourFerie, nouveau, &apres, sizeof apres));
  EXPECT_NE(uint32_t(apres.Ident), uint32_t(avant.Ident));
  EXPECT_EQ(Lues(), (Plages{{20, 25}}));
}

// Removing a period cuts, shortens, splits or deletes what it meets.
TEST_F(ServiceJoursFeries, RemovingAPeriodCutsShortensOrSplits) {
  // Removing 4-9 from 1-5 and 8-12 shortens both, to 1-3 and 10-12. Unlike an addition, a removal
  // that merely touches a range, 6-9 beside 1-5, leaves it whole.
  struct Cas {
    Plages avant;
    std::pair<int, int> retrait;
    Plages apres;
  } const cas[] = {
      {{{1, 9}}, {3, 4}, {{1, 2}, {5, 9}}},
      {{{3, 4}, {10, 12}}, {2, 5}, {{10, 12}}},
      {{{1, 5}, {8, 12}}, {4, 9}, {{1, 3}, {10, 12}}},
      {{{1, 5}}, {6, 9}, {{1, 5}}},
      {{{1, 5}}, {1, 1}, {{2, 5}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.avant));
    ASSERT_FALSE(service->SupprimerHorsDates(Mars(40), Mars(40)));
    Remplir(c.avant);
    ASSERT_FALSE(service->SupprimerPeriode(Mars(c.retrait.first), Mars(c.retrait.second)));
    EXPECT_EQ(Lues(), c.apres);
  }
}

// The year is trimmed to the days from ADebut to AFin, both kept, at both
// ends alike, and no range is left ending before it begins.
TEST_F(ServiceJoursFeries, TrimmingOutsideTheYearKeepsRangesValid) {
  // Filling already merges 1-3 with 4-6 and 24 with 25, so the table holds 1-6, 8-9, 18-22 and
  // 24-25 before the trim, which then cuts the first and the last.
  Remplir({{1, 3}, {4, 6}, {8, 9}, {18, 22}, {24, 24}, {25, 25}});
  ASSERT_FALSE(service->SupprimerHorsDates(Mars(5), Mars(24)));
  EXPECT_EQ(Lues(), (Plages{{5, 6}, {8, 9}, {18, 22}, {24, 24}}));

  // Emptied first, so that 1-30 does not merge with what the first trim left.
  ASSERT_FALSE(service->SupprimerHorsDates(Mars(40), Mars(40)));
  Remplir({{1, 30}});
  ASSERT_FALSE(service->SupprimerHorsDates(Mars(5), Mars(24)));
  EXPECT_EQ(Lues(), (Plages{{5, 24}})) << "a range over both dates keeps what lies between them";
  // Equal limits are valid and keep that one day.
  ASSERT_FALSE(service->SupprimerHorsDates(Mars(24), Mars(24)));
  EXPECT_EQ(Lues(), (Plages{{24, 24}}));
}

// Dates in the wrong order and missing ranges are refused; nothing changes.
TEST_F(ServiceJoursFeries, RefusalsLeaveTheTableAsItWas) {
  Remplir({{1, 9}, {12, 14}});
  // Starts at 7 so that the 0 read below shows the refused call cleared it.
  uint32_t n = 7;
  EXPECT_EQ(Refus([&] { service->Ajouter(Mars(5), Mars(4), n); }), "TResultatBaseModificationImpossible");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(Refus([&] { service->SupprimerPeriode(Mars(6), Mars(4)); }), "TResultatBaseModificationImpossible");
  EXPECT_EQ(Refus([&] { service->SupprimerHorsDates(Mars(13), Mars(5)); }), "TResultatBaseModificationImpossible");
  EXPECT_EQ(Refus([&] { service->Supprimer(999); }), "TResultatBaseArticleInexistant");
  EXPECT_EQ(Lues(), (Plages{{1, 9}, {12, 14}}));

  // Returning true stops at the first record, whose number is then used for the deletion.
  uint32_t numero = 0;
  ParcourirJoursFeries([&] {
    numero = XiArticleCourant(XiJourFerie);
    return true;
  });
  EXPECT_EQ(Refus([&] { service->Supprimer(numero); }), "");
  // Which of the two ranges came first is not assumed, so only the count is checked.
  EXPECT_EQ(Lues().size(), 1u);
}

TEST_F(ServiceJoursFeries, EachArticleNumberArgumentHasItsTable) {
  TProxyAutoService* proxy = essai::ProxyDe(base_->ListeProxiesServices(), IServiceJourFerie::IID);
  essai::VerifierTables<IServiceJourFerie>(proxy);
  EXPECT_EQ(essai::TableArgument(proxy, "Ajouter", "ANumeroCree"), "JOURFERIE");
}

}  // namespace
}  // namespace vt
