/*
 * Checks the zoom grid in two stages. The first tests call free functions for minimum sizes, day
 * separators, line positions, hour texts and titles; the label-entry test replaces dialog, storage
 * and refusal message by lambdas. The later ones use real widgets, and those that need screen
 * positions wait until the window is exposed. In orientation 2 the places run down the rows, in
 * orientation 1 across the columns. A place number counts on from day to day: with 20 places a
 * day, place 28 is slot 8 of the second day.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QPainter>
#include <map>
#include <set>
#include <QMouseEvent>
#include <QTest>

#include "ui/grid/control/Libelles.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "ui/toolkit/forms/ControleHeure.h"
#include "tests/Captures.h"

namespace vt {
namespace {

TEST(Zoom, TaillesMinimalesParGenreEtOrientation) {
  struct Cas {
    uint8_t mode, genre;
    int32_t pph;
    uint8_t orientation;
    bool applique;
    int32_t col, row;
  };
  const Cas cas[] = {
      {0, GG_PlanningJour, 2, 2, true, 5, 15},      {0, GG_PlanningJour, 2, 1, true, 15, 25},
      {0, GG_EmploiDuTemps, 6, 1, true, 20, 5},     {0, GG_PlanningGeneral, 1, 2, true, 25, 30},
      {0, GG_PlanningHebdo, 6, 2, true, 5, 5},      {0, GG_PlanningJour, 3, 2, false, 1, 1},  // 3 per hour: none
      {0, 9, 2, 2, false, 1, 1},                    {1, GG_EmploiDuTemps, 6, 2, true, 1, 7},  // mode 1: rows only
      {1, GG_PlanningJour, 2, 2, false, 1, 1},      {2, GG_EmploiDuTemps, 2, 2, false, 1, 1},
  };
  for (const Cas& c : cas) {
    // Both sizes start at 1 so that an untouched one shows: a refused case leaves 1 and 1, and
    // mode 1 sets the row to 7 while the column keeps its 1.
    int32_t col = 1, row = 1;
    EXPECT_EQ(TaillesMinimales(c.mode, c.genre, c.pph, c.orientation, col, row), c.applique)
        << int(c.mode) << " " << int(c.genre) << " " << c.pph;
    EXPECT_EQ(col, c.col);
    EXPECT_EQ(row, c.row);
  }
}

TEST(Zoom, SeparateurAuxLimitesDesJours) {
  // Cells are column, row. Row 20 is a multiple of the 20 places, so a day starts there; row 21
  // falls inside a day.
  EXPECT_EQ(SeparateurJour(ssHorizontal, 2, {3, 20}, 20), ssSeparateur);
  EXPECT_EQ(SeparateurJour(ssHorizontal, 2, {3, 21}, 20), ssDefaut);
  EXPECT_EQ(SeparateurJour(ssVertical, 2, {0, 0}, 20), ssDefaut);  // across the time axis: never
  EXPECT_EQ(SeparateurJour(ssVertical, 1, {40, 0}, 20), ssSeparateur);
  EXPECT_EQ(SeparateurJour(ssVertical, 1, {40, 0}, 0), ssDefaut);
}

TEST(Zoom, LignesDeDemiPensionDemiJourneeEtPauses) {
  TLimitesJournee l;
  l.placesParJour = 20;
  l.debutDemiPension = 8;
  // The end is exclusive: slots 8 and 9 are lunch, so the closing line belongs to slot 9.
  l.finDemiPension = 10;
  l.pauses = {20, 5};
  // Left, top, right, bottom. In orientation 2 a two-pixel line lies at top + 1 = 101 or bottom -
  // 2 = 110, and runs from left - 1 = 9 to right - 1 = 59.
  const TRect r{10, 100, 60, 112};
  // Lunch: the start edge of its first slot, the end edge of its last, on every day.
  EXPECT_EQ(TraitsDemiPension(l, 28, r, 2, false), (std::vector<TTrait>{{{9, 101}, {59, 101}, CouleurDemiPension, 2}}));
  EXPECT_EQ(TraitsDemiPension(l, 9, r, 1, false), (std::vector<TTrait>{{{58, 100}, {58, 112}, CouleurDemiPension, 1}}));
  EXPECT_TRUE(TraitsDemiPension(l, 11, r, 2, false).empty());
  // A half-day at 0 or at places per day draws nothing.
  for (int32_t d : {0, 20}) {
    l.placeDemiJournee = d;
    for (int32_t place = 0; place < 20; ++place) EXPECT_TRUE(TraitsDemiJournee(l, place, r, 2).empty()) << d;
  }
  l.placeDemiJournee = 10;
  // The limit at 10 falls between places 9 and 10. Orientation 2 draws it at the bottom of place 9
  // (112 - 2 = 110), orientation 1 at the left of place 10 (x = 10).
  EXPECT_EQ(TraitsDemiJournee(l, 9, r, 2), (std::vector<TTrait>{{{10, 110}, {60, 110}, CouleurDemiJournee, 1}}));
  EXPECT_EQ(TraitsDemiJournee(l, 10, r, 1), (std::vector<TTrait>{{{10, 100}, {10, 112}, CouleurDemiJournee, 1}}));
  // A pause at places per day: the end edge of the last slot of each day.
  EXPECT_EQ(TraitsPauses(l, 39, r, 2, false), (std::vector<TTrait>{{{9, 110}, {59, 110}, CouleurPause, 2}}));
  EXPECT_EQ(TraitsPauses(l, 25, r, 2, false), (std::vector<TTrait>{{{9, 101}, {59, 101}, CouleurPause, 2}}));
  EXPECT_TRUE(TraitsPauses(l, 26, r, 2, false).empty());
}

TEST(Zoom, HeureSaisie) {
  struct Cas {
    const char* saisi;
    bool valide;
    const char* normal;
  };
  const Cas cas[] = {{"08h30", true, "08h30"}, {"8 h15", true, "08h15"}, {" 8h 5", true, "08h05"},
                     {"  h  ", true, ""},      {"23H59", true, "23h59"}, {"25h00", false, ""},
                     {"30h00", false, ""},     {"12h60", false, ""},     {"12:30", false, ""},
                     {"1h30", false, ""},      {"ab h1", false, ""}};
  for (const Cas& c : cas) {
    // HeureValide rewrites its argument, hence the copy. Accepted entries have five characters
    // with the h third, in either case, and blanks beside a digit count as zeros: " 8h 5" becomes
    // "08h05". "1h30" is one character short and fails. The h alone among blanks is valid and
    // gives an empty text.
    std::string t = c.saisi;
    EXPECT_EQ(HeureValide(t), c.valide) << c.saisi;
    if (c.valide) {
      EXPECT_EQ(t, c.normal) << c.saisi;
    }
  }
}

// The texts are held by reference, so the map has to outlive the result and later changes to it
// are seen; the set of visible places is copied. Reading an absent key adds an empty text to the
// map.
TLibellesHoraires Libelles(std::map<std::pair<int, int>, std::string>& stock, std::set<std::pair<int, int>> visibles) {
  return {[&stock](TypePositionPlage p, uint32_t place) { return stock[{p, static_cast<int>(place)}]; },
          [visibles](TypePositionPlage p, uint32_t place) { return visibles.count({p, static_cast<int>(place)}) > 0; }};
}

TEST(Zoom, TitresDesHeures) {
  std::map<std::pair<int, int>, std::string> stock{{{H_Debut, 0}, "08h00"}, {{H_Debut, 2}, "09h00"},
                                                   {{H_Fin, 2}, "09h30"}};
  const TLibellesHoraires l = Libelles(stock, {{H_Debut, 0}, {H_Debut, 2}, {H_Fin, 2}});
  std::vector<std::optional<TInfosLibelleHoraire>> infos;
  // Three places give four titles: the start of each, then the end of the last. Place 1 is not
  // visible, so it keeps its index with an empty title and no info.
  EXPECT_EQ(RemplirTitresHeures(3, l, infos), (QStringList{"08h00", "", "09h00", "09h30"}));
  ASSERT_EQ(infos.size(), 4u);
  EXPECT_FALSE(infos[1].has_value());
  EXPECT_EQ(infos[3]->Position, H_Fin);
  EXPECT_EQ(infos[3]->Place, 2);
}

TEST(Zoom, TitresDesJoursSelonLesSemaines) {
  const TDateTime lundi = QDate(1899, 12, 30).daysTo(QDate(2026, 8, 31));
  // Two weeks: the weekday's name; one week: the date in that week.
  EXPECT_EQ(TitreJour(2, 0b11, "ddd dd MMMM", lundi).toStdString(), TJourVT::NomJour(2, true, false, true));
  // A week set holds week n at bit n: bit 1 is the first week, bit 2 the second.
  EXPECT_EQ(TitreJour(2, 0b10, "dd MM", lundi), "01 09");
  // Day 2 falls on lundi + 1 in the first week and on lundi + 8 in the second, hence "01 09" then
  // "08 09".
  EXPECT_EQ(TitreJour(2, 0b100, "dd MM", lundi), "08 09");
  EXPECT_EQ(TitreJour(1, 0, "dd MM", lundi), "31 08");  // no week: week 1
  TJoursOuvres ouvres(JoursLundiASamedi);
  EXPECT_EQ(RemplirTitresJours(0b11, "dd", 0b10000110 & 0x7E, ouvres, lundi).size(), 2);
  // Eight places at four a day make two days. Each day's title goes to its third place, index 2
  // and then 4 + 2 = 6; the others stay empty.
  const QStringList places = RemplirTitresPlaces(8, 0b10, "dd", ouvres, 1, 4, lundi);
  EXPECT_EQ(places, (QStringList{"", "", "31", "", "", "", "01", ""}));
}

TEST(Zoom, SaisieDUnLibelleHoraire) {
  std::map<std::pair<int, int>, std::string> stock{{{H_Debut, 4}, "10h00"}};
  const TLibellesHoraires l = Libelles(stock, {});
  QString saisi;
  QRect ouvert;
  QString refus;
  std::vector<std::string> enregistres;
  TSaisieHoraire m;
  // Plays the entry dialog. Both openings must be offered "10h00", which also proves that the
  // refused entry between them left the stock unchanged.
  m.saisir = [&](QWidget*, const QRect& r, QString& texte) {
    ouvert = r;
    EXPECT_EQ(texte, "10h00");
    texte = saisi;
    return true;
  };
  m.enregistrer = [&](TypePositionPlage p, uint32_t place, const std::string& h) {
    enregistres.push_back(h);
    stock[{p, static_cast<int>(place)}] = h;
    return true;
  };
  m.refuser = [&](const QString& message) { refus = message; };
  QString libelle;
  saisi = "25h00";
  EXPECT_FALSE(SaisirLibelleHoraire(nullptr, QRect(0, 10, 30, 8), {H_Debut, 4}, l, m, libelle));
  EXPECT_FALSE(refus.isEmpty());
  EXPECT_TRUE(enregistres.empty());
  // A height of 8 becomes 12 around the same middle: 10 + 4 = 8 + 6 = 14.
  EXPECT_EQ(ouvert, QRect(0, 8, 30, 12));  // a low title opens taller
  saisi = "  h  ";
  EXPECT_TRUE(SaisirLibelleHoraire(nullptr, QRect(0, 10, 30, 20), {H_Debut, 4}, l, m, libelle));
  EXPECT_EQ(enregistres, (std::vector<std::string>{""}));
  EXPECT_EQ(libelle, "");
}

TEST(Zoom, GrilleEtCalqueTranslucide) {
  TCustomGrilleZoom g;
  EXPECT_EQ(g.font().family(), "Arial");
  EXPECT_FALSE(g.Cell3D());
  EXPECT_FALSE(g.InitialiserGrille(5, JoursLundiASamedi, 0));  // no place per hour: refused
  EXPECT_FALSE(g.InitialiserGrilleJour(5, JoursLundiASamedi, 20, 0));  // no hour a day
  EXPECT_FALSE(g.InitialiserGrilleJour(5, JoursLundiASamedi, 0, 10));  // no place a day
  EXPECT_EQ(g.RowCount(), 20);  // nothing changed
  EXPECT_EQ(g.ColCount(), 6);
  ASSERT_TRUE(g.InitialiserGrille(20, JoursLundiASamedi, 2));
  EXPECT_EQ(g.CellulesParLigne(), 2);
  g.SetGenreGrille(GG_PlanningJour);
  g.AjusterTaillesMinimales(0, 2);
  EXPECT_EQ(g.MinColWidth(), 5);
  EXPECT_EQ(g.MinRowHeight(), 15);

  QWidget fond;
  fond.resize(40, 40);
  fond.setAutoFillBackground(true);
  QPalette p = fond.palette();
  p.setColor(QPalette::Window, Qt::white);
  fond.setPalette(p);
  // Declared after its parent so that it is destroyed first; a parent destroyed earlier would
  // delete this child, which lives on the stack.
  TGrilleBlendControl calque(&fond);
  EXPECT_TRUE(calque.isHidden());
  EXPECT_TRUE(calque.testAttribute(Qt::WA_TransparentForMouseEvents));
  calque.setGeometry(0, 0, 20, 40);
  calque.show();
  const QImage image = fond.grab().toImage();
  const QColor voile = image.pixelColor(10, 10), clair = image.pixelColor(30, 10);
  EXPECT_EQ(clair, QColor(Qt::white));
  // (255 - 0xB5) * 141 / 255 = 74 * 141 / 255 = 40, so white drops to about 215 in red under the
  // layer; the 2 allows for rounding.
  EXPECT_NEAR(voile.red(), 255 - (255 - 0xB5) * 141 / 255, 2);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// A resource's empty week as the screens show it: days across, half-hours
// down, the hour labels on the left, lunch, half-day and pause lines in the
// cells, and the translucent layer over one day.
TEST(Zoom, CaptureDUneSemaineVide) {
  std::map<std::pair<int, int>, std::string> stock;
  std::set<std::pair<int, int>> visibles;
  for (int32_t i = 0; i < 20; ++i) {
    // Half-hour i starts at 8 + i / 2: 0 gives 08h00, 19 gives 17h30. Only the even ones, the full
    // hours, are made visible.
    stock[{H_Debut, i}] = QString("%1h%2").arg(8 + i / 2, 2, 10, QChar('0')).arg(i % 2 ? "30" : "00").toStdString();
    if (i % 2 == 0) visibles.insert({H_Debut, i});
  }
  stock[{H_Fin, 19}] = "18h00";
  visibles.insert({H_Fin, 19});
  TCustomGrilleZoom g;
  g.SetEpaisseurTitreColonnes(22);
  g.SetEpaisseurTitreLignes(44);
  g.SetVertCadreAdjust(caBarre);
  g.SetHorzCadreAdjust(caCenter);
  g.SetGrilleColor(QColor(0xFB, 0xF8, 0xEE));
  InitialiserGrilleJours(g, 0b11, 20, JoursLundiASamedi, 2, TJoursOuvres(JoursLundiASamedi), 0,
                         Libelles(stock, visibles));
  TLimitesJournee limites;
  // In half-hours from 08h00: lunch from 12h00 to 13h00, the half-day at 13h00, pauses at 10h00
  // and 15h00.
  limites.debutDemiPension = 8;
  limites.finDemiPension = 10;
  limites.placeDemiJournee = 10;
  limites.pauses = {4, 14};
  g.SetLimites(limites);
  g.SurRequeteSeparateurGrille = [&g](QObject*, TDirectionStyle d, TCoordonneeGrille c) {
    return SeparateurJourGrille(g, d, c, 20);
  };
  g.OnDrawCell = [&g](QWidget*, int32_t c, int32_t r, const QRect& rect) {
    QPainter& p = *g.Canvas();
    // Each column is a day of 20 places, so column 2, row 3 is place 43; the drawing calls take
    // this running number, not the cell.
    const int32_t place = c * 20 + r;
    g.DessinerDemiPension(p, place, rect);
    g.DessinerDemiJournee(p, place, rect);
    g.DessinerPauses(p, place, rect);
  };
  g.resize(660, 470);
  TGrilleBlendControl calque(g.CellArea());
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  const TRect mercredi = g.RectangleBloc({2, 0, 2, 19});
  calque.setGeometry(mercredi.left, mercredi.top, mercredi.Largeur(), mercredi.Hauteur() - 2);
  calque.show();
  const QImage image = g.grab().toImage();
  EXPECT_EQ(g.TitreLignes().size(), 21);
  EXPECT_EQ(g.TitreLignes().front(), "08h00");
  vt::essai::GarderCapture(image, "grille_semaine_zoom.png");
}

// A grid built the plain way, the rows' alignment left as it stands: each
// hour still sits on the line it names, the first on the top of the first
// place, the end label on the bottom of the last.
TEST(Zoom, ChaqueHeureSurLaLigneQuElleNomme) {
  std::map<std::pair<int, int>, std::string> stock{
      {{H_Debut, 0}, "08h00"}, {{H_Debut, 1}, "09h00"}, {{H_Debut, 2}, "10h00"}, {{H_Fin, 2}, "11h00"}};
  TCustomGrilleZoom g;
  g.SetEpaisseurTitreColonnes(22);
  g.SetEpaisseurTitreLignes(44);
  // Only a frame whose titles answer a double click keeps where it drew them.
  g.SurTitreLigneDblClickOnLibelle = [](QObject*, const QRect&, int32_t, bool&) {};
  InitialiserGrilleJours(g, 0b1, 3, JoursLundiASamedi, 1, TJoursOuvres(JoursLundiASamedi), 0,
                         Libelles(stock, {{H_Debut, 0}, {H_Debut, 1}, {H_Debut, 2}, {H_Fin, 2}}));
  g.resize(500, 300);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  // Label rectangles are kept when the titles are drawn, so the frame is painted once before they
  // are read.
  g.CadreLignes()->grab();
  const int32_t haut = g.DepuisCellules({0, 0}).y();
  for (int32_t i = 0; i <= 3; ++i) {
    const auto r = g.CadreLignes()->RectangleLibelle(i);
    ASSERT_TRUE(r.has_value()) << i;
    // The rectangle is in the frame's coordinates; adding the frame's y makes it comparable with
    // haut. Label 3 is the end of place 2, expected three rows below haut.
    const int32_t milieu = g.CadreLignes()->y() + (r->top + r->bottom) / 2;
    EXPECT_NEAR(milieu, haut + i * g.RowHeight(), 2) << g.TitreLignes().value(i).toStdString();
  }
}

}  // namespace
}  // namespace vt
