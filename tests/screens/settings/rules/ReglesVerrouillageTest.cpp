// The period-locking rules: the weeks still to come and the next run of the
// automatic closing.

#include <gtest/gtest.h>

#include "screens/settings/rules/ReglesVerrouillage.h"

namespace vt {
namespace {

TEST(ReglesVerrouillage, SemainesAVenir) {
  struct Cas {
    int32_t semaine, premiere, derniere;
  };
  // Before the first date the whole year is still to come; after week 52 nothing.
  const Cas cas[] = {{-3, 1, 52}, {0, 1, 52}, {1, 1, 52}, {30, 30, 52}, {52, 52, 52}, {53, 0, -1}};
  for (const Cas& c : cas) {
    const TypeDomaineHebdomadaire d = SemainesAVenir(c.semaine);
    EXPECT_EQ(d, TypeDomaineHebdomadaire::Plage(c.premiere, c.derniere)) << c.semaine;
  }
  EXPECT_TRUE(SemainesAVenir(53).EstVide());
}

TEST(ReglesVerrouillage, ProchaineClotureUneHeureApresLeDebutDeLaSemaineSuivante) {
  const TDateTime debut = 45173;  // the base's first date
  struct Cas {
    TDateTime maintenant, attendu;
  };
  const double heure = 1.0 / 24.0;
  const Cas cas[] = {{debut, debut + 7 + heure},
                     {debut + 6.99, debut + 7 + heure},
                     {debut + 7, debut + 14 + heure},
                     {debut + 7 + 0.01, debut + 14 + heure},
                     {debut + 100.5, debut + 105 + heure},
                     // Before the first date: the start of the next week counted from it.
                     {debut - 1, debut + heure},
                     {debut - 8, debut - 7 + heure}};
  for (const Cas& c : cas) EXPECT_DOUBLE_EQ(ProchaineClotureAutomatique(debut, c.maintenant), c.attendu) << c.maintenant;
}

}  // namespace
}  // namespace vt
