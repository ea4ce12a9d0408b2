#pragma once
// A small grid on the offscreen platform, sized so that its cells are 40 by
// 10 pixels, and the helpers that drive it as a user would.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "ui/grid/control/Grille.h"

namespace vt::essai {

// 5 x 8 cells all shown: frames 30 wide and 20 high, bevel 1, no bar.
inline void Dimensionner(TCustomGrille& g, int32_t colonnes = 5, int32_t lignes = 8) {
  g.SetEpaisseurTitreColonnes(20);
  g.SetEpaisseurTitreLignes(30);
  g.SetVisibleCol(colonnes);
  g.SetVisibleRow(lignes);
  g.SetColCount(colonnes);
  g.SetRowCount(lignes);
  g.resize(30 + 2 + 4 + 40 * colonnes, 20 + 2 + 4 + 10 * lignes);
  // A hidden widget gets its resize event only when shown.
  g.CalculerDisposition();
}

// Mouse events on the cell area, in cell-area pixels (the grid is not
// scrolled), with the buttons held during a move.
inline void Envoyer(TCustomGrille& g, QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons tenus) {
  QWidget* cible = g.CellArea();
  QMouseEvent e(type, QPointF(p), QPointF(cible->mapToGlobal(p)), bouton, tenus, Qt::NoModifier);
  QApplication::sendEvent(cible, &e);
}
inline void Appuyer(TCustomGrille& g, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::MouseButtons autres = {}) {
  Envoyer(g, QEvent::MouseButtonPress, p, b, autres | b);
}
inline void Deplacer(TCustomGrille& g, QPoint p, Qt::MouseButtons tenus = Qt::LeftButton) {
  Envoyer(g, QEvent::MouseMove, p, Qt::NoButton, tenus);
}
inline void Relacher(TCustomGrille& g, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::MouseButtons restent = {}) {
  Envoyer(g, QEvent::MouseButtonRelease, p, b, restent);
}

}  // namespace vt::essai
