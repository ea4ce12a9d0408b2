// Run by hand, never by CTest: the paint of a teacher's week of 40 courses
// at 1920 x 1080 into an image, and one drag step of the moving block
// (candidate change, target check and repaint of the frame), as medians and
// 99th percentiles over repeated runs, against the 60 Hz frame.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "tests/ui/grid/week/BasePlacement.h"
#include "ui/grid/week/BlocDeplacement.h"

namespace vt::essai {
namespace {

struct Mesures {
  std::vector<double> ms;
  double Rang(double q) {
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
  }
};

class GrilleCoursBanc : public BasePlacement {};

TEST_F(GrilleCoursBanc, PeintureEtPasDeGlissement) {
  constexpr double trame = 1000.0 / 60.0;
  uint32_t premier = 0;
  for (uint32_t i = 0; i < 40; ++i) {
    const uint32_t n = CoursDe30((i % 6) * 20 + (i / 6) * 3, 2);
    if (!premier) premier = n;
  }
  meilleure = 65;
  TGrilleZoom& g = Grille(1920, 1080);
  TBlocShape* bloc = ShapeDuBloc(g, 0);
  ASSERT_NE(bloc, nullptr);
  QTest::mouseClick(bloc, Qt::LeftButton, {}, bloc->rect().center());
  ASSERT_TRUE(g.BlocDeplacement()->EstVisible());

  QImage image(g.size(), QImage::Format_ARGB32_Premultiplied);
  Mesures peinture;
  // The first paints load the fonts: kept out of the figures.
  for (int i = 0; i < 5; ++i) g.render(&image);
  for (int i = 0; i < 60; ++i) {
    QElapsedTimer t;
    t.start();
    g.render(&image);
    peinture.ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
  }

  TBlocShape* s = g.BlocDeplacement()->ShapeCourante();
  const QPoint depart = s->rect().center();
  const QPoint origine = s->mapTo(g.CellArea(), depart);
  QTest::mousePress(s, Qt::LeftButton, {}, depart);
  Mesures pas;
  int32_t changements = 0;
  for (int i = 0; i < 200; ++i) {
    // Two places of the cell area in turn, each a new candidate.
    const QPoint cible = s->mapFrom(g.CellArea(), origine + QPoint(0, (i % 2 ? 2 : 5) * g.RowHeight()));
    const uint32_t avant = g.BlocDeplacement()->DebutCandidat;
    QElapsedTimer t;
    t.start();
    GlisserVers(s, cible);
    pas.ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    changements += g.BlocDeplacement()->DebutCandidat != avant;
  }
  EXPECT_EQ(changements, 200) << "every step changes the candidate";
  QTest::mouseRelease(s, Qt::LeftButton, {}, depart);

  const double p50 = peinture.Rang(0.5), p99 = peinture.Rang(0.99), d50 = pas.Rang(0.5), d99 = pas.Rang(0.99);
  std::printf("paint 1920x1080, 40 courses: median %.2f ms (%.2f frames), p99 %.2f ms (%.2f frames)\n", p50,
              p50 / trame, p99, p99 / trame);
  std::printf("drag step: median %.3f ms (%.3f frames), p99 %.3f ms\n", d50, d50 / trame, d99);
  EXPECT_LT(p50, trame / 3) << "a timetable paint within a third of a frame";
  EXPECT_LT(d50, trame / 2) << "a drag step within half a frame";
}

}  // namespace
}  // namespace vt::essai
