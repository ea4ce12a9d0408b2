#pragma once
// The course texts' tree of a print screen driven by keys, as the planner
// does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "foundation/text/Textes.h"
#include "printing/dialogs/RubriquesCours.h"

namespace vt::essai {

// A rubric of the course texts' tree switched with a key press on its node
// (found by its text), its tab shown.
inline void BasculerRubrique(QTabWidget* onglets, TCadreRubriquesCours& cadre, const TChaineRessource& rubrique) {
  for (int i = 0; i < onglets->count(); ++i)
    if (onglets->widget(i)->isAncestorOf(&cadre)) onglets->setCurrentIndex(i);
  QApplication::processEvents();
  QTreeWidget* arbre = cadre.Arbre()->Arbre();
  QTreeWidgetItem* noeud = nullptr;
  for (int i = 0; i < arbre->topLevelItemCount(); ++i)
    if (arbre->topLevelItem(i)->text(0).toStdString() == rubrique.Texte()) noeud = arbre->topLevelItem(i);
  ASSERT_NE(noeud, nullptr) << rubrique.Texte();
  arbre->setCurrentItem(noeud);
  QTest::keyClick(arbre, Qt::Key_Space);
}

}  // namespace vt::essai
