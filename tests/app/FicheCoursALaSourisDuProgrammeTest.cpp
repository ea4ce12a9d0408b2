// The course sheet's own controls driven with the mouse on the program: a
// course of the course list clicked, then the sheet's buttons and rows
// clicked where they are drawn. Each either does its work on the course of
// the sheet or tells the planner why not; Annuler changes nothing.

#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "data/relations/ParcoursCours.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/rules/RetraitRessourcesCours.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/selection/SaisiesSimples.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/multi/MultiListes.h"
#include "ui/toolkit/forms/SkinMemo.h"

namespace vt::essai {
namespace {

class FicheCoursALaSouris : public ListeProfesseurs {
 protected:
  // The course list's row clicked: the sheet shows the one course it brings.
  uint32_t ChoisirCours(int rang) {
    const uint32_t cours = ListeProfesseurs::ChoisirCours(rang);
    TFicheCours* fiche = TFicheCours::Instance(false);
    EXPECT_TRUE(fiche && fiche->isVisible()) << "the sheet is not shown";
    return cours;
  }
  // A click on a widget of the sheet, sent to the sheet's own window.
  static void CliquerSurFiche(QWidget* w) {
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
  }
  void SetUp() override {
    ListeProfesseurs::SetUp();
    memo_.setInterval(20);
    QObject::connect(&memo_, &QTimer::timeout, [this] {
      auto* memo = qobject_cast<TFicheMemo*>(QApplication::activeModalWidget());
      if (!memo || !memo->isVisible()) return;
      memo_.stop();
      ++memos;
      surMemo_(*memo);
    });
  }
  // A row of a list of the sheet (2 for the first after the creation row)
  // clicked where it is drawn, then Delete pressed on the list it gave the
  // focus to.
  void SupprimerAuClavier(int kind, int ligne) {
    TFicheCours* fiche = TFicheCours::Instance(false);
    TKvdStringList* l = fiche->Liste(kind)->Liste();
    const QPoint p = l->RectangleCellule(0, l->FixedRows() + ligne - 2).center();
    QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, l->viewport()->mapTo(fiche, p));
    Attendre();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == fiche ? focus : l, Qt::Key_Delete);
    Attendre(400);
  }
  void TearDown() override {
    memo_.stop();
    ListeProfesseurs::TearDown();
  }
  // The memo dialog, once it shows: `faire` runs on it, memos counts it.
  void QuandMemo(std::function<void(TFicheMemo&)> faire) {
    surMemo_ = std::move(faire);
    memo_.start();
  }
  int memos = 0;

 private:
  QTimer memo_;
  std::function<void(TFicheMemo&)> surMemo_;
};

// The memo button of the sheet opens the courses' memo, as the Courses
// menu's entry does: Annuler leaves the memo as it was; a text typed and
// validated with Enter, then confirmed, is the memo of the course that was
// on the sheet, and of no other course, and the button shows that it has one.
// Before, the button did nothing at all.
TEST_F(FicheCoursALaSouris, LeBoutonMemoSaisitLeMemoDuCoursDeLaFiche) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t cours = ChoisirCours(1);
  ASSERT_NE(cours, 0u);
  const uint32_t autre = ChoisirCours(5);
  ASSERT_NE(autre, 0u);
  ASSERT_NE(autre, cours);
  ASSERT_EQ(ChoisirCours(1), cours);
  const std::string avant = TexteMemoCours(cours, 0), avantAutre = TexteMemoCours(autre, 0);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);

  // Annuler: nothing asked, nothing stored.
  messages.clear();
  QuandMemo([](TFicheMemo& m) {
    QTest::keyClicks(m.MemoTexte(), "abandon");
    QTest::mouseClick(m.BtnAnnule(), Qt::LeftButton, {}, m.BtnAnnule()->rect().center());
  });
  CliquerSurFiche(fiche->BoutonMemo());
  Attendre(300);
  EXPECT_EQ(memos, 1) << "the memo button opened no memo";
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(TexteMemoCours(cours, 0), avant);

  // Typed, Enter, and the question answered Oui (the messages' pilot takes
  // its first button).
  QuandMemo([](TFicheMemo& m) {
    m.MemoTexte()->clear();
    m.MemoTexte()->setFocus();
    QTest::keyClicks(m.MemoTexte(), "Salle info");
    QTest::keyClick(m.MemoTexte(), Qt::Key_Return);
  });
  CliquerSurFiche(fiche->BoutonMemo());
  VT_ATTENDRE_VRAI(memos == 2, 3000);
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  Attendre(300);
  EXPECT_EQ(TexteMemoCours(cours, 0), "Salle info");
  EXPECT_EQ(TexteMemoCours(autre, 0), avantAutre);
  EXPECT_EQ(fiche->BoutonMemo()->text(), QStringLiteral("✎*"));
  ecran_->close();
}

// A teacher's row of the sheet clicked, then Delete: the planner is asked
// whether the teacher leaves the course; Escape leaves the course as it
// was, Oui takes that teacher from the course that was on the sheet only.
// Before, the click left the list ready to drag its row, and the Delete
// pressed after it was refused without a word.
TEST_F(FicheCoursALaSouris, SupprSurUneLigneDeLaFicheDemandePuisRetireLaRessource) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t autre = ChoisirCours(5);
  const uint32_t cours = ChoisirCours(1);
  ASSERT_NE(cours, 0u);
  ASSERT_NE(autre, 0u);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  const QString professeur = fiche->TexteLigne(1, 2);
  ASSERT_FALSE(professeur.isEmpty());
  const TRubrique* r = FicheCours().RubriqueDeCategorie(2, 1);
  ASSERT_NE(r, nullptr);
  const uint32_t ressource = r->Element;
  const auto Ressources = [](uint32_t c) {
    TCardinalDynArray siennes;
    RessourcesDuCours(c, true, 0, siennes);
    return siennes;
  };
  const TCardinalDynArray avant = Ressources(cours), avantAutre = Ressources(autre);
  ASSERT_NE(std::find(avant.begin(), avant.end(), ressource), avant.end());

  RepondreParTouche(Qt::Key_Escape);
  messages.clear();
  SupprimerAuClavier(1, 2);
  EXPECT_EQ(messages, std::vector<std::string>{Retrait_VoulezVousSupprimer.Texte()});
  EXPECT_EQ(Ressources(cours), avant);
  EXPECT_EQ(fiche->TexteLigne(1, 2), professeur);

  RepondreParTouche(0);
  messages.clear();
  SupprimerAuClavier(1, 2);
  VT_ATTENDRE_VRAI(!messages.empty(), 3000);
  Attendre(300);
  EXPECT_EQ(messages.front(), Retrait_VoulezVousSupprimer.Texte());
  TCardinalDynArray attendues;
  for (uint32_t x : avant)
    if (x != ressource) attendues.push_back(x);
  EXPECT_EQ(Ressources(cours), attendues);
  EXPECT_EQ(Ressources(autre), avantAutre);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
