// The printout of the occupation rates rendered to images: red only in
// colour, grey highlights in black and white, "?" without a computed table,
// the name column's width by what the cells show, months split inside a week.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "screens/planning/occupation/ImpressionTauxOccupation.h"
#include "tests/screens/planning/occupation/MondeOccupation.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;

int PixelsRouges(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
    }
  return n;
}

TEST(ImpressionOccupation, CouleursNoirEtBlancEtPages) {
  Monde m;
  m.ressources = {Ressource(1, 0, "Ada"), Ressource(2, 0, "Bob")};
  m.cours = {Cours(100, {Lien(1, 0)})};
  m.minutes[{100, 1, 40}] = 900;  // 30 places of 20
  m.places[{2, 41}] = {20, 0, 20};
  m.feriees = {42};
  TypeReglagesOccupation r;
  r.totale = false;
  r.semaines = D::Plage(38, 44);
  TTableOccupation t;
  ASSERT_EQ(t.Calculer(m.Port(), r, GenreListeProfesseurs), TypeIssueCalcul::Complet);
  TypeOptionsImpressionOccupation o;
  o.PremierJour = [](int s) { return QDate(2026, 8, 31).addDays(7 * (s - 1)); };
  std::vector<QImage> pages = ImprimerTauxOccupation(t, "Taux d'occupation des enseignants", o);
  ASSERT_EQ(pages.size(), 1u);
  vt::essai::GarderCapture(pages[0], "occupation_impression.png");
  EXPECT_GT(PixelsRouges(pages[0]), 0);
  o.noirEtBlanc = true;
  pages = ImprimerTauxOccupation(t, "Taux", o);
  EXPECT_EQ(PixelsRouges(pages[0]), 0);

  // A narrow page pages the week columns; a short one the rows.
  o.page = QSize(400, 140);
  EXPECT_GT(ImprimerTauxOccupation(t, "Taux", o).size(), 2u);

  // Nothing computed: every cell "?", still printed.
  TTableOccupation vide;
  EXPECT_EQ(vide.CelluleSemaine(1, 40).texte, "?");
  EXPECT_EQ(ImprimerTauxOccupation(vide, "Taux", TypeOptionsImpressionOccupation{}).size(), 1u);
}

TEST(ImpressionOccupation, LargeursEtMois) {
  const QFont police("Sans", 8);
  QFont gras = police;
  gras.setBold(true);
  TypeReglagesOccupation r;
  r.enTaux = false;
  r.dureeBrute = true;
  EXPECT_EQ(LargeurColonneNoms(r, police), int(3.5 * QFontMetrics(gras).horizontalAdvance("9999h99 ")));
  r.dureeBrute = false;
  EXPECT_EQ(LargeurColonneNoms(r, police), 2 * QFontMetrics(gras).horizontalAdvance("9999h99 / 9999h99"));
  EXPECT_EQ(JourChangementMois(QDate(2026, 9, 28)), 3);  // Thursday 1 October
  EXPECT_EQ(JourChangementMois(QDate(2026, 10, 5)), 0);
}

}  // namespace
}  // namespace vt::essai
