// The output frame of the print screens, as a planner sees it: the timetable
// print and the weekly planning print opened from "Fichier > Imprimer", each
// output kind chosen with the mouse, and every label and box of the frame
// shown whole at the program's font and a 1024 x 768 screen.
#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>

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

}  // namespace
}  // namespace vt::essai
