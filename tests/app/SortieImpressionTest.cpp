// The output frame of the print screens, as a planner sees it: the timetable
// print and the weekly planning print opened from "Fichier > Imprimer", each
// output kind chosen with the mouse, and every label and box of the frame
// shown whole at the program's font and a 1024 x 768 screen; the timetable,
// day planning and week planning print screens whole on such a screen, each
// tab's boxes at their sizes.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include "printing/Cibles.h"
#include "printing/dialogs/CibleGrille.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

struct TEcranImpressionVu {
  QRect place;
  std::vector<std::string> ecrases;
};

class SortieImpression : public ListeProfesseurs {
 protected:
  // The print screen that "Fichier > Imprimer" opens, each of its tabs
  // chosen with the mouse and saved as a picture under that name: its place
  // on the screen, the boxes and texts squeezed below their height or a
  // button's text cut, and the tabs wider than their room.
  void VoirEcranImpression(const QString& capture, TEcranImpressionVu& vu) {
    TRepondeur repondeur({[&](QWidget* fiche) {
      vu.place = fiche->frameGeometry();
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
        // The tab's boxes as wide as the tab: no bar to scroll them sideways.
        if (auto* defilement = qobject_cast<QScrollArea*>(onglets->currentWidget());
            defilement && defilement->widget()->minimumSizeHint().width() > defilement->viewport()->width()) {
          std::string large = onglets->tabText(i).toStdString() + ": " +
                              std::to_string(defilement->widget()->minimumSizeHint().width()) + " wide in " +
                              std::to_string(defilement->viewport()->width());
          for (QWidget* w : defilement->widget()->findChildren<QWidget*>())
            if (w->isVisible() && w->minimumSizeHint().width() > defilement->viewport()->width() - 30)
              large += std::string(" ") + w->metaObject()->className() + ":" + w->objectName().toStdString() + "=" +
                       std::to_string(w->minimumSizeHint().width());
          vu.ecrases.push_back(large);
        }
        vt::essai::GarderCapture(fiche->grab(), capture + "_" +
                           QString::number(i) + ".png");
        for (QWidget* w : fiche->findChildren<QWidget*>()) {
          // A spin box's own line is lower than a line alone; the weeks'
          // editor draws its calendar list at its own height.
          if (!w->isVisible() || qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || semaines->isAncestorOf(w) ||
              !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                qobject_cast<QComboBox*>(w)))
            continue;
          if (w->height() < w->minimumSizeHint().height())
            vu.ecrases.push_back(onglets->tabText(i).toStdString() + ": " + w->metaObject()->className() + " " +
                                 w->objectName().toStdString() + " " + std::to_string(w->height()) + " of " +
                                 std::to_string(w->minimumSizeHint().height()));
          // A box's, button's or label's text cut at its right.
          auto* bouton = qobject_cast<QAbstractButton*>(w);
          auto* label = qobject_cast<QLabel*>(w);
          const QString texte = bouton ? bouton->text() : label && !label->wordWrap() ? label->text() : QString();
          if (!texte.isEmpty() && w->width() < w->sizeHint().width())
            vu.ecrases.push_back(onglets->tabText(i).toStdString() + ": " + texte.toStdString() + " " +
                                 std::to_string(w->width()) + " wide of " + std::to_string(w->sizeHint().width()));
        }
      }
      QTest::keyClick(fiche, Qt::Key_Escape);
    }});
    Choisir(ecran_, "CmdImprimer");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  }
  // The program opened on a 1024 x 768 screen, with the base's teachers.
  void OuvrirSur1024x768(Programme& programme, TCardinalDynArray& profs) {
    ASSERT_NE(Ouvrir(programme), nullptr);
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1024, 768));
    profs = Professeurs();
    ASSERT_FALSE(profs.empty());
  }
  // The print screen seen as above stands whole on the screen, no box nor
  // text squeezed.
  void VerifierEcranImpressionEntier(const QString& capture) {
    TEcranImpressionVu vu;
    VoirEcranImpression(capture, vu);
    ASSERT_FALSE(vu.place.isEmpty());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(vu.place))
        << vu.place.left() << "," << vu.place.top() << " " << vu.place.width() << "x" << vu.place.height();
    EXPECT_EQ(vu.ecrases, std::vector<std::string>{});
  }
};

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
        vt::essai::GarderCapture(fiche->grab(), QString("i156_sortie_") + affichage + "_" +
                           QString::number(genre) + ".png");
      }
      vu = true;
      QTest::keyClick(fiche, Qt::Key_Escape);
    }});
    Choisir(ecran_, "CmdImprimer");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
    EXPECT_TRUE(vu);
  }
  ecran_->close();
}

// On a 1024 x 768 screen the timetable print screen, opened from the menu
// with a teacher clicked in the timetable display, stands whole on the screen
// (it measured 908 x 934), and none of its tabs squeezes a box or a text
// below its height or width, nor is wider than its room.
TEST_F(SortieImpression, LEmploiDuTempsTientSurUnEcranDe1024x768) {
  Programme programme(QSize(1024, 768));
  TCardinalDynArray profs;
  OuvrirSur1024x768(programme, profs);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(CliquerAffichage("GRILLEEDT"));
  CliquerProfesseur(profs.front());
  VerifierEcranImpressionEntier("i156_emploi_1024x768");
  ecran_->close();
}

// The same for the day and the week planning prints (they asked for 900 x
// 860, 910 with the diplomas' grouping of parts): of the teachers, a teacher
// clicked in the planning display, and of the diplomas, whose layout tab
// holds the grouping.
TEST_F(SortieImpression, LesPlanningsTiennentSurUnEcranDe1024x768) {
  Programme programme(QSize(1024, 768));
  TCardinalDynArray profs;
  OuvrirSur1024x768(programme, profs);
  if (HasFatalFailure()) return;
  // The teachers' displays first, while their tab is shown.
  const std::pair<const char*, const char*> cas[] = {{"PROFESSEURS", "PLANNINGJOUR"},
                                                     {"PROFESSEURS", "PLANNINGHEBDO"},
                                                     {"CLASSES", "PLANNINGJOUR"},
                                                     {"CLASSES", "PLANNINGHEBDO"}};
  for (const auto& [onglet, affichage] : cas) {
    SCOPED_TRACE(std::string(onglet) + "." + affichage);
    if (std::string(onglet) == "PROFESSEURS") {
      ASSERT_TRUE(CliquerAffichage(affichage));
      CliquerProfesseur(profs.front());
    } else {
      ASSERT_TRUE(ecran_->AfficherParNom(QString("PRINCIPAL.%1.%2").arg(onglet, affichage).toStdString()));
      Attendre();
    }
    VerifierEcranImpressionEntier(QString("i156_%1_%2_1024x768").arg(onglet, affichage).toLower());
  }
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
