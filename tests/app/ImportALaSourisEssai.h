#pragma once
// The import and export screens of the Fichier menu worked with the mouse
// and the keys: the separator "Autre" typed, the kind of data chosen.
#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>

#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/FicheImport.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt::essai {

inline void CliquerAuMilieu(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// "Autre" ticked, then the character typed in its edit.
inline void TaperAutre(QWidget& fiche, const QString& caractere) {
  auto* autre = fiche.findChild<QRadioButton*>("SelAutre");
  if (!autre) autre = fiche.findChild<QRadioButton*>("RBSeparateurAutre");
  ASSERT_NE(autre, nullptr);
  QTest::mouseClick(autre, Qt::LeftButton, {}, QPoint(8, autre->height() / 2));
  auto* edit = fiche.findChild<QLineEdit*>("EditAutre");
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(edit->isEnabled());
  CliquerAuMilieu(edit);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, caractere);
  ASSERT_EQ(edit->text(), caractere);
}

// The kind chosen in the screen's list: the list opened with the mouse, the
// kind reached with the arrow keys and taken with Return.
inline void ChoisirDonnee(QWidget& fiche, int32_t type) {
  auto* choix = fiche.findChild<QComboBox*>("CBChoixDonnees");
  // The export screen's list.
  if (!choix) choix = fiche.findChild<QComboBox*>("CBTypeDonnees");
  ASSERT_NE(choix, nullptr);
  if (choix->currentData().toInt() == type) return;
  const int indice = choix->findData(type);
  ASSERT_GE(indice, 0) << type;
  CliquerAuMilieu(choix);
  QAbstractItemView* vue = choix->view();
  VT_ATTENDRE_VRAI(vue->isVisible(), 3000);
  const int depart = vue->currentIndex().row();
  for (int i = depart; i != indice; i += indice > depart ? 1 : -1)
    QTest::keyClick(vue, indice > depart ? Qt::Key_Down : Qt::Key_Up);
  QTest::keyClick(vue, Qt::Key_Return);
  VT_ATTENDRE_VRAI(choix->currentData().toInt() == type, 3000);
}

// The catalogue's options and default positions, as the program starts
// with them: the export screen keeps what the one before it chose.
inline void CatalogueParDefaut() {
  TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
  liste.Reinitialiser();
  for (int32_t i = 1; i <= liste.NombreDonnees(GIE_Export); ++i)
    liste.NiemeDonnee(GIE_Export, i)->ReinitialiserPositions(true);
}

// A file imported from the Fichier menu's screen: the dialogue takes the
// file on Return, the kind is chosen and the separator typed in "Autre",
// "Importer" clicked with the screen kept open, then left with Escape, its
// closing box ticked again for the next sessions. `ouvrir` picks the menu
// entry.
inline void ImporterDepuisLeMenu(const std::string& fichier, int32_t donnee, const QString& separateur,
                                 const std::function<void()>& ouvrir) {
  TRegistre().EcrireChaine("Session", "Fichier Import", fichier);
  TRepondeur repondeur({[&](QWidget* w) {
                          auto* d = qobject_cast<QFileDialog*>(w);
                          ASSERT_NE(d, nullptr);
                          QTest::keyClick(d, Qt::Key_Return);
                        },
                        [&](QWidget* w) {
                          QPointer<TFicheImport> f = qobject_cast<TFicheImport*>(w);
                          ASSERT_NE(f, nullptr);
                          auto* fermer = f->findChild<QCheckBox*>("CheckBoxFermerImport");
                          if (fermer->isChecked())
                            QTest::mouseClick(fermer, Qt::LeftButton, {}, QPoint(5, fermer->height() / 2));
                          ChoisirDonnee(*f, donnee);
                          TaperAutre(*f, separateur);
                          CliquerAuMilieu(f->findChild<QPushButton*>("BtnImporter"));
                          QApplication::processEvents();
                          ASSERT_TRUE(f && f->isVisible());
                          QTest::mouseClick(fermer, Qt::LeftButton, {}, QPoint(5, fermer->height() / 2));
                          QTest::keyClick(f, Qt::Key_Escape);
                        }});
  ouvrir();
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
}

}  // namespace vt::essai
