#pragma once
// The decorated tick dialog driven as a planner drives it: a row clicked
// with the mouse where it is drawn, a row reached by typing its first
// letters, and the tick a row shows read from its pixels (0 none, 1 green,
// 2 grey, the frame's own numbering).

#include <QApplication>
#include <QImage>
#include <QTest>

#include "screens/selection/DecoSelection.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt::essai {

// The rectangle of a row on screen (from 1), in the list's viewport.
inline QRect RectangleLigneDeco(TQLSelecAvecHandlers& d, int32_t ligne) {
  TKvdStringList* g = d.ListeSelection()->Liste();
  return g->RectangleCellule(0, g->FixedRows() - 1 + ligne);
}

inline void CliquerLigneDeco(TQLSelecAvecHandlers& d, int32_t ligne) {
  QTest::mouseClick(d.ListeSelection()->Liste()->viewport(), Qt::LeftButton, {}, RectangleLigneDeco(d, ligne).center());
  QApplication::processEvents();
}

// The letters typed in the list; the row they reached (from 1), 0 for none.
inline int32_t TaperDansDeco(TQLSelecAvecHandlers& d, const QString& debut) {
  TKvdStringList* g = d.ListeSelection()->Liste();
  QTest::keyClicks(g, debut);
  QApplication::processEvents();
  return d.ListeSelection()->NombreSelections() ? int32_t(d.ListeSelection()->LigneSelectionnee(1)) : 0;
}

// The tick drawn in the row's tick square: green lines, grey lines, or none.
inline uint8_t CocheDessinee(TQLSelecAvecHandlers& d, int32_t ligne) {
  const QRect r = RectangleLigneDeco(d, ligne);
  if (r.isEmpty()) return 0;
  const QRect carre(r.left() + 4, r.center().y() - 5, 12, 12);
  const QImage image = d.ListeSelection()->Liste()->viewport()->grab(carre).toImage();
  int verts = 0, gris = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() > 100 && c.red() < 60 && c.blue() < 60) ++verts;
      else if (c.red() == c.green() && c.green() == c.blue() && c.red() > 120 && c.red() < 180) ++gris;
    }
  return verts > 4 ? DecoCoche : gris > 4 ? DecoCocheGrise : DecoSansCoche;
}

}  // namespace vt::essai
