#pragma once
// A click of the mouse on the check box of a skinned tree's node, found by
// its value, as a user ticks it; the tree must be shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidgetItem>

#include "ui/lists/multi/ArbreSkinne.h"

namespace vt::essai {

inline void CliquerCocheNoeud(TQLSkinTreeControl& arbre, int32_t valeur) {
  TQLSkinTreeControlFixe* t = arbre.Arbre();
  QTreeWidgetItem* n = arbre.ChercherNoeud(valeur);
  ASSERT_NE(n, nullptr) << "no node of value " << valeur;
  int32_t niveau = 0;
  for (QTreeWidgetItem* p = n->parent(); p; p = p->parent()) ++niveau;
  // Past the expand button's room that a reducible tree keeps on every row.
  const QRect r = t->visualItemRect(n);
  ASSERT_FALSE(r.isEmpty()) << "node " << valeur << " not shown";
  const QPoint point(niveau * t->indentation() + 12, r.center().y());
  ASSERT_EQ(t->Zone(point), TZoneNoeud::Coche);
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, point);
  QApplication::processEvents();
}

}  // namespace vt::essai
