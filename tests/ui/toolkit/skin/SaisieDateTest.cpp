#include "ui/toolkit/skin/SaisieDate.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

const QString Format = QStringLiteral("dd/MM/yyyy");

bool Valide(const QString& texte, TJoursSemaine interdits = 0) {
  return EstTexteDateValide(texte, Format, u'/',
                            [interdits](const QDate& d) { return EstDateHorsBornes(d, {}, {}, interdits); });
}

// Keystrokes typed into the mask "!99/99/0000;1; ": each text is what the key
// would leave in the field, missing digits being spaces.
TEST(SaisieDate, FrappesDansLeMasque) {
  struct Cas {
    const char* texte;
    bool accepte;
  };
  const Cas cas[] = {
      {"4 /  /    ", false},  // no day starts with 4
      {"3 /  /    ", true},
      {"0 /  /    ", true},
      {"32/  /    ", false},
      {"31/  /    ", true},
      {"12/2 /    ", false},  // no month starts with 2
      {"12/0 /    ", true},
      {"12/1 /    ", true},
      {"12/13/    ", false},
      {"12/00/    ", false},
      {"12/11/2   ", true},
      {"31/02/2024", false},  // complete but not a date
      {"29/02/2024", true},
      {"29/02/2023", false},
      {"01/01/0000", false},  // year 0
      {"00/01/2024", false},
      {"1a/  /    ", false},  // not a digit
      {"15/06/2025", true},
  };
  for (const Cas& c : cas) EXPECT_EQ(Valide(QString::fromUtf8(c.texte)), c.accepte) << c.texte;
}

// Every unfinished field keeps a space while typing, so that no part is read
// as a number too early: "1" then spaces is a day in progress, not day 1.
TEST(SaisieDate, LesChampsEnCoursGardentUnEspace) {
  EXPECT_TRUE(Valide(QStringLiteral("  /  /    ")));
  EXPECT_TRUE(Valide(QStringLiteral("1 /  /    ")));
  EXPECT_TRUE(Valide(QStringLiteral("10/1 /    ")));
  EXPECT_TRUE(Valide(QStringLiteral("10/10/202 ")));
}

TEST(SaisieDate, JoursInterditsEtBornes) {
  // 16 June 2024 is a Sunday.
  EXPECT_FALSE(Valide(QStringLiteral("16/06/2024"), jsDim));
  EXPECT_TRUE(Valide(QStringLiteral("17/06/2024"), jsDim));
  EXPECT_TRUE(Valide(QStringLiteral("16/06/2024"), 0));
  const QDate d(2024, 6, 16);
  EXPECT_FALSE(EstDateHorsBornes(d, {}, {}, 0));  // null bounds bound nothing
  EXPECT_TRUE(EstDateHorsBornes(d, QDate(2024, 6, 17), {}, 0));
  EXPECT_TRUE(EstDateHorsBornes(d, {}, QDate(2024, 6, 15), 0));
  EXPECT_FALSE(EstDateHorsBornes(d, QDate(2024, 6, 16), QDate(2024, 6, 16), jsSam));
}

// ---- Month calendar ---------------------------------------------------------------------

TEST(GeometrieCalendrier, PremierJourDeLaSemaine) {
  struct Cas {
    int annee, mois, premierJour;
    int colonneDuUn;
  };
  const Cas cas[] = {
      {2024, 9, 1, 6},   // starts on a Sunday, weeks from Monday: last column
      {2024, 7, 1, 0},   // starts on a Monday: first column
      {2024, 5, 1, 2},   // a Wednesday
      {2024, 9, 0, 0},   // weeks from Sunday
      {2024, 7, 0, 1},
  };
  for (const Cas& c : cas) {
    const int premier = PremierNumeroGrille(c.annee, c.mois, c.premierJour);
    EXPECT_EQ(1 - premier, c.colonneDuUn) << c.annee << "-" << c.mois;
    EXPECT_LE(premier, 1);
    EXPECT_GT(premier, -6);
  }
}

TEST(GeometrieCalendrier, CellulesEtPointsTouches) {
  const TGeometrieCalendrier g = GeometrieCalendrier({0, 0, 200, 150}, 29, 16);
  EXPECT_EQ(g.largeurCellule, 28);
  EXPECT_EQ(g.yJours, 37);
  EXPECT_EQ(g.yLigne, 54);
  EXPECT_EQ(g.hauteurRangee, (150 - 54 - 4) / 6);
  // September 2024 from Monday: the 1 in the last column of the first row.
  const int premier = PremierNumeroGrille(2024, 9, 1);
  const auto centre = [&g](int r, int k) {
    const TRect c = g.Cellule(r, k);
    return TPoint{(c.left + c.right) / 2, (c.top + c.bottom) / 2};
  };
  EXPECT_EQ(JourSousPoint(g, premier, 30, centre(0, 6)), 1);
  EXPECT_EQ(JourSousPoint(g, premier, 30, centre(1, 0)), 2);
  EXPECT_EQ(JourSousPoint(g, premier, 30, centre(0, 0)), 0);  // empty cell before the 1st
  EXPECT_EQ(JourSousPoint(g, premier, 30, centre(5, 6)), 0);  // after the 30th
  EXPECT_EQ(JourSousPoint(g, premier, 30, {100, 10}), 0);     // in the header
  EXPECT_EQ(JourSousPoint(g, premier, 30, {250, 100}), 0);    // outside
}

TEST(GeometrieCalendrier, MoisOffertsParLesBornes) {
  const QDate min(2024, 3, 15), max(2025, 10, 2);
  const std::array<int32_t, 12> en2024 = MoisDisponibles(2024, min, max);
  EXPECT_EQ(en2024[0], 3);
  EXPECT_EQ(en2024[9], 12);
  EXPECT_EQ(en2024[10], 0);
  const std::array<int32_t, 12> en2025 = MoisDisponibles(2025, min, max);
  EXPECT_EQ(en2025[9], 10);
  EXPECT_EQ(en2025[10], 0);
  const std::array<int32_t, 12> libre = MoisDisponibles(2024, {}, {});
  EXPECT_EQ(libre[11], 12);
}

TEST(GeometrieCalendrier, ChangementsDeMoisEtDAnnee) {
  EXPECT_EQ(ChangerMois(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
  EXPECT_EQ(ChangerMois(QDate(2023, 1, 31), 1), QDate(2023, 2, 28));
  EXPECT_EQ(ChangerMois(QDate(2024, 12, 5), 1), QDate(2024, 1, 5));  // same year
  EXPECT_EQ(ChangerMois(QDate(2024, 1, 5), -1), QDate(2024, 12, 5));
  EXPECT_EQ(ChangerAnnee(QDate(2024, 2, 29), 1), QDate(2025, 2, 28));
  EXPECT_TRUE(ChangerAnnee(QDate(1762, 5, 1), -1).isValid());
  EXPECT_TRUE(ChangerAnnee(QDate(1761, 5, 1), -1).isNull());
  EXPECT_TRUE(ChangerAnnee(QDate(9999, 5, 1), 1).isNull());
}

}  // namespace
}  // namespace vt
