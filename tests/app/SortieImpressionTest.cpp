// The output frame of the print screens, as a planner sees it: the timetable
// print and the weekly planning print opened from "Fichier > Imprimer", each
// output kind chosen with the mouse, and every label and box of the frame
// shown whole at the program's font and a 1024 x 768 screen.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "printing/Cibles.h"
#include "printing/dialogs/CibleGrille.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

namespace vt::essai {
namespace {

class SortieImpression : public ListeProfesseurs {};

// The texts of the frame that do not show whole: narrower than they need,
// or reaching past the frame.
std::vector<std::string> TextesCoupes(TFrameImpGrilleCible* cadre) {
  std::vector<std::string> coupes;
  auto verifier = [&](QWidget* w, const QString& texte) {
    if (!w->isVisibleTo(cadre) || texte.trimmed().isEmpty()) return;
    const QRect dans(w->mapTo(cadre, QPoint()), w->size());
    if (w->width() < w->sizeHint().width() || !cadre->rect().contains(dans))
      coupes.push_back(texte.toStdString() + ": " + std::to_string(w->width()) + " of " +
                       std::to_string(w->sizeHint().width()) + " at " + std::to_string(dans.right()) + " in " +
                       std::to_string(cadre->width()));
  };
  for (QAbstractButton* b : cadre->findChildren<QAbstractButton*>()) verifier(b, b->text());
  for (QLabel* l : cadre->findChildren<QLabel*>()) verifier(l, l->text());
  return coupes;
}

TEST_F(SortieImpression, LesChoixDeLaSortieSeLisentEntiers) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_FALSE(profs.empty());
  for (const char* affichage : {"LISTE", "GRILLEEDT", "PLANNINGHEBDO"}) {
    SCOPED_TRACE(affichage);
    ASSERT_TRUE(CliquerAffichage(affichage));
    CliquerProfesseur(profs.front());
    bool vu = false;
    TRepondeur repondeur({[&](QWidget* fiche) {
      auto* cadre = fiche->findChild<TFrameImpGrilleCible*>();
      ASSERT_NE(cadre, nullptr);
      auto cliquer = [fiche](QWidget* w) {
        QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, w->mapTo(fiche, QPoint(6, w->height() / 2)));
        QApplication::processEvents();
      };
      for (uint8_t genre : {kCibleImprimante, kCibleMail, kCiblePDF}) {
        SCOPED_TRACE(int(genre));
        QRadioButton* bouton = cadre->BoutonGenre(genre);
        ASSERT_NE(bouton, nullptr);
        if (!bouton->isVisible()) continue;
        cliquer(bouton);
        // The custom format opens its sizes.
        if (auto* perso = cadre->findChild<QRadioButton*>("RB_Personnalise"); perso && perso->isVisible())
          cliquer(perso);
        EXPECT_EQ(TextesCoupes(cadre), std::vector<std::string>{});
        const char* dossier = std::getenv("VT_CAPTURES");
        fiche->grab().save(QString(dossier && *dossier ? dossier : "/tmp") + "/i156_sortie_" + affichage + "_" +
                           QString::number(genre) + ".png");
      }
      vu = true;
      QTest::keyClick(fiche, Qt::Key_Escape);
    }});
    Choisir(ecran_, "CmdImprimer");
    ASSERT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 30000));
    EXPECT_TRUE(vu);
  }
  ecran_->close();
}

// On a 1024 x 768 screen the timetable print screen, opened from the menu
// with a teacher clicked in the timetable display, stands whole on the screen
// (it measured 908 x 934), and none of its tabs squeezes a box or a text
// below its height.
TEST_F(SortieImpression, LEmploiDuTempsTientSurUnEcranDe1024x768) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(ecran.size(), QSize(1024, 768));
  const TCardinalDynArray profs = Professeurs();
  ASSERT_FALSE(profs.empty());
  ASSERT_TRUE(CliquerAffichage("GRILLEEDT"));
  CliquerProfesseur(profs.front());
  QRect place;
  std::vector<std::string> ecrases;
  TRepondeur repondeur({[&](QWidget* fiche) {
    place = fiche->frameGeometry();
    // Each tab chosen with the mouse: no box or text squeezed below its height.
    auto* onglets = fiche->findChild<QTabWidget*>("PageControl1");
    auto* semaines = fiche->findChild<QWidget*>("GroupBoxParSemaine");
    ASSERT_NE(onglets, nullptr);
    ASSERT_NE(semaines, nullptr);
    for (int i = 0; i < onglets->count(); ++i) {
      if (!onglets->isTabVisible(i)) continue;
      QTabBar* barre = onglets->tabBar();
      QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, barre->mapTo(fiche, barre->tabRect(i).center()));
      QApplication::processEvents();
      EXPECT_EQ(onglets->currentIndex(), i);
      const char* dossier = std::getenv("VT_CAPTURES");
      fiche->grab().save(QString(dossier && *dossier ? dossier : "/tmp") + "/i156_emploi_1024x768_" +
                         QString::number(i) + ".png");
      for (QWidget* w : fiche->findChildren<QWidget*>()) {
        // A spin box's own line is lower than a line alone; the weeks'
        // editor draws its calendar list at its own height.
        if (!w->isVisible() || qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || semaines->isAncestorOf(w) ||
            !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
              qobject_cast<QComboBox*>(w)))
          continue;
        if (w->height() < w->minimumSizeHint().height())
          ecrases.push_back(onglets->tabText(i).toStdString() + ": " + w->metaObject()->className() + " " +
                            w->objectName().toStdString() + " " + std::to_string(w->height()) + " of " +
                            std::to_string(w->minimumSizeHint().height()));
      }
    }
    QTest::keyClick(fiche, Qt::Key_Escape);
  }});
  Choisir(ecran_, "CmdImprimer");
  ASSERT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 30000));
  ASSERT_FALSE(place.isEmpty());
  EXPECT_TRUE(ecran.contains(place)) << place.left() << "," << place.top() << " " << place.width() << "x"
                                     << place.height();
  EXPECT_EQ(ecrases, std::vector<std::string>{});
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
