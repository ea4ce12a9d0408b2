// The number of sessions of one mobile course, typed beside its potential
// weeks in the main window's week bar: whichever way the planner enters
// the field, the digits typed are the number the course gets.

#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "data/cours/EnregistrementCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/services/TraitementsCours.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt::essai {
namespace {

class NombreDeSeancesALaSouris : public ListeProfesseurs {
 protected:
  // The session on the course list, its first course clicked then made
  // mobile with every week potential, so that up to 52 sessions may be
  // typed; the course, 0 when that failed.
  uint32_t OuvrirSurUnCoursMobile(Programme& programme) {
    if (!Ouvrir(programme) || !BarreDomainesPrincipale()) return 0;
    const uint32_t cours = ChoisirCours(1);
    if (!cours ||
        ModifierProprietesPlacementTableauParService(TCardinalDynArray{cours}, true, TypeMobiliteCours::Mobile) != 1)
      return 0;
    ActualiserBarreDomaines();
    TQLSkinCustomDomaine* p = Potentiel();
    QWidget* fleche = p->BoutonPeriode();
    Cliquer(fleche, fleche->rect().center());
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; },
                         2000))
      return 0;
    for (QAction* a : menu->actions())
      if (a->text() == "Remplir") QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    Attendre(300);
    // The question of the filled weeks gone, the main window is the one
    // that takes the keys again.
    ecran_->activateWindow();
    return QTest::qWaitForWindowActive(ecran_) ? cours : 0;
  }
  static TQLSkinCustomDomaine* Potentiel() { return BarreDomainesPrincipale()->EditeurDuGenre(GenreEditeurPotentiel); }
  void Taper(const char* texte) {
    for (const char* t = texte; *t; ++t) QTest::keyClick(ecran_->windowHandle(), *t);
  }
  // Return, then the question it raised answered: the offscreen platform
  // gives the main window its activation back only when asked.
  void Entree() {
    QTest::keyClick(ecran_->windowHandle(), Qt::Key_Return);
    Attendre(300);
    ecran_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(ecran_));
  }
  static uint32_t Seances(uint32_t cours) {
    TypeCoursXi x{};
    return TCours::Lire(cours, x) ? x.nombreSemaines : 0;
  }
};

// A click wherever it falls in the field, then digits, then Return: the
// digits replace the number shown rather than going in beside it. A double
// click does the same; a click in an entry already open puts the cursor
// there, as in any field, and what is then typed is taken as shown.
TEST_F(NombreDeSeancesALaSouris, LesChiffresTapesRemplacentLeNombre) {
  Programme programme;
  const uint32_t cours = OuvrirSurUnCoursMobile(programme);
  ASSERT_NE(cours, 0u);
  QLineEdit* champ = Potentiel()->ChampValeur();
  ASSERT_TRUE(champ->isVisible() && champ->isEnabled());
  ASSERT_EQ(Potentiel()->ValeurMaximale(), 52);
  const int y = champ->height() / 2;
  struct Cas {
    const char* comment;
    int x;
    bool doubleClic;
    const char* tape;
    uint32_t attendu;
  };
  for (const Cas& c : {Cas{"a click at the right end", champ->width() - 3, false, "12", 12},
                       Cas{"a click at the left end", 3, false, "5", 5},
                       Cas{"a click in the middle", champ->width() / 2, false, "31", 31},
                       Cas{"a double click", champ->width() / 2, true, "7", 7}}) {
    messages.clear();
    const QPoint p = champ->mapTo(ecran_, QPoint(c.x, y));
    if (c.doubleClic) {
      QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, p);
      QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, p);
      Attendre();
    } else {
      Cliquer(champ, QPoint(c.x, y));
    }
    ASSERT_EQ(QApplication::focusWidget(), champ) << c.comment;
    Taper(c.tape);
    EXPECT_EQ(champ->text().toStdString(), c.tape) << c.comment;
    Entree();
    EXPECT_EQ(Seances(cours), c.attendu) << c.comment;
    EXPECT_EQ(champ->text().toStdString(), std::to_string(c.attendu)) << c.comment;
    EXPECT_EQ(messages.size(), 1u) << c.comment << ": the change of sessions is asked";
  }

  // A second click in the open entry places the cursor after the digits:
  // one more digit goes in beside them, as the planner sees it done.
  messages.clear();
  Cliquer(champ, QPoint(champ->width() / 2, y));
  Cliquer(champ, QPoint(champ->width() - 3, y));
  Taper("2");
  EXPECT_EQ(champ->text().toStdString(), "72");
  QTest::keyClick(ecran_->windowHandle(), Qt::Key_Backspace);
  QTest::keyClick(ecran_->windowHandle(), Qt::Key_Backspace);
  Taper("9");
  Entree();
  EXPECT_EQ(Seances(cours), 9u);
  EXPECT_EQ(champ->text().toStdString(), "9");
  ecran_->close();
}

// Reached with Tab from the control before it, or typed in again once an
// entry is over, the field opens the entry as a click does: the number
// typed is the course's, not a text the field shows while the course keeps
// its former number.
TEST_F(NombreDeSeancesALaSouris, AuClavierLeNombreTapeEstPris) {
  Programme programme;
  const uint32_t cours = OuvrirSurUnCoursMobile(programme);
  ASSERT_NE(cours, 0u);
  QLineEdit* champ = Potentiel()->ChampValeur();
  ASSERT_TRUE(champ->isVisible() && champ->isEnabled());
  const uint32_t avant = Seances(cours);
  QWidget* precedent = champ->previousInFocusChain();
  while (precedent != champ &&
         !(precedent->isVisible() && precedent->isEnabled() && (precedent->focusPolicy() & Qt::TabFocus)))
    precedent = precedent->previousInFocusChain();
  ASSERT_NE(precedent, champ);
  precedent->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(ecran_->windowHandle(), Qt::Key_Tab);
  Attendre();
  ASSERT_EQ(QApplication::focusWidget(), champ);
  messages.clear();
  const std::string tape = avant == 4 ? "5" : "4";
  Taper(tape.c_str());
  EXPECT_EQ(champ->text().toStdString(), tape) << "the whole number is typed over";
  Entree();
  EXPECT_EQ(std::to_string(Seances(cours)), tape);
  EXPECT_EQ(champ->text().toStdString(), tape);
  EXPECT_EQ(messages.size(), 1u) << "the change of sessions is asked, as after a click";

  // The field keeps the focus after Return: a digit typed then opens a new
  // entry over the number shown, rather than going into a closed field.
  ASSERT_EQ(QApplication::focusWidget(), champ);
  messages.clear();
  Taper("6");
  EXPECT_EQ(champ->text().toStdString(), "6");
  Entree();
  EXPECT_EQ(Seances(cours), 6u);
  EXPECT_EQ(champ->text().toStdString(), "6");
  EXPECT_EQ(messages.size(), 1u);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
