#pragma once
// Clicks of the mouse on the skinned file choice, as a user makes them: a
// folder of the tree on its expand button or on its name, a file's row of the
// list with the keys held; both must be shown.

#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidgetItem>

#include "ui/lists/files/ListesFichiers.h"

namespace vt::essai {

inline void CliquerDossier(TQLbsSkinDirTreeView& arbre, const QString& dossier, bool deployer) {
  QTreeWidgetItem* n = arbre.Noeud(dossier);
  ASSERT_NE(n, nullptr) << dossier.toStdString();
  TQLSkinTreeControlFixe* t = arbre.Arbre();
  t->scrollToItem(n);
  const QRect r = t->visualItemRect(n);
  ASSERT_FALSE(r.isEmpty()) << dossier.toStdString() << " not shown";
  int32_t niveau = 0;
  for (QTreeWidgetItem* p = n->parent(); p; p = p->parent()) ++niveau;
  // The expand button lies in the indentation before the node's picture.
  const QPoint point = deployer ? QPoint(niveau * t->indentation() + t->indentation() / 2, r.center().y()) : r.center();
  ASSERT_EQ(t->Zone(point), deployer ? TZoneNoeud::Deploiement : TZoneNoeud::Coche) << dossier.toStdString();
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, point);
}

inline void CliquerFichier(TQLbsSkinFileListView& liste, const QString& nom, Qt::KeyboardModifiers touches = {}) {
  const int32_t ligne = liste.LigneDuFichier(nom);
  ASSERT_GT(ligne, 0) << nom.toStdString() << " not listed";
  TKvdStringList* l = liste.Liste();
  const QRect r = l->RectangleCellule(l->ColonneGauche(), ligne + l->FixedRows() - 1);
  ASSERT_FALSE(r.isEmpty()) << nom.toStdString() << " not shown";
  QTest::mouseClick(l->viewport(), Qt::LeftButton, touches, r.center());
}

}  // namespace vt::essai
