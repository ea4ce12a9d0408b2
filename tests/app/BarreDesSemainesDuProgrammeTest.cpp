// The week bar above the main window's lists and grids, driven with the
// mouse: the working weeks' row, its shortcut menu and what the lists show
// afterwards.

#include <QMenu>
#include <QStackedWidget>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt::essai {
namespace {

class BarreDesSemainesDuProgramme : public ListeProfesseurs {
 protected:
  // The rows of the list shown, its fixed rows left out.
  int LignesDeLaListe() {
    QWidget* page = ecran_->Pages() ? ecran_->Pages()->currentWidget() : nullptr;
    if (!page) return -1;
    for (TQLSkinListe* l : page->findChildren<TQLSkinListe*>())
      if (l->isVisible() && l->Liste() && l->Liste()->isVisible()) return l->Liste()->RowCount() - l->Liste()->FixedRows();
    return -1;
  }
  // The entry of a row's shortcut menu, opened with the row's small arrow
  // and clicked where the menu draws it.
  void ChoisirRaccourci(int editeur, const std::string& entree) {
    TQLSkinCustomDomaine* e = BarreDomainesPrincipale()->Objet()->Domaine(editeur);
    ASSERT_NE(e, nullptr);
    QWidget* fleche = e->BoutonPeriode();
    Cliquer(fleche, fleche->rect().center());
    QMenu* menu = nullptr;
    VT_ATTENDRE_VRAI((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr, 2000);
    QAction* choisie = nullptr;
    for (QAction* a : menu->actions())
      if (a->text().toStdString() == entree) choisie = a;
    ASSERT_NE(choisie, nullptr) << entree;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choisie).center());
    Attendre(300);
  }
};

// The base's five courses all lie in week 1. Working weeks that leave it
// out (the calendar's fourth period, from the row's menu) hide them from the course list; all the weeks again show them again,
// as the list follows the weeks the planner works on.
TEST_F(BarreDesSemainesDuProgramme, LaListeDesCoursSuitLesSemainesDeTravail) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NE(BarreDomainesPrincipale(), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE"));
  Attendre(500);
  ASSERT_EQ(LignesDeLaListe(), 5);
  const TQLSkinCustomDomaine* travail = BarreDomainesPrincipale()->EditeurDuGenre(GenreEditeurTravail);
  ASSERT_NE(travail, nullptr);

  // The base's calendar puts its fourth period after week 1.
  const TypeDomaineHebdomadaire periode4 = BarreDomainesPrincipale()->Objet()->Raccourcis().Domaine(BoutonP4);
  ASSERT_FALSE(periode4.EstVide());
  ASSERT_FALSE(periode4.Contient(1));
  ChoisirRaccourci(1, "Affecter Période 4");
  EXPECT_EQ(ParametresUtilisateur().SemainesSelectionnees(), periode4);
  EXPECT_EQ(travail->Domaine(), periode4);
  VT_ATTENDRE_EGAL(LignesDeLaListe(), 0, 2000);

  ChoisirRaccourci(1, "Remplir");
  EXPECT_EQ(ParametresUtilisateur().SemainesSelectionnees(), DomainePlein);
  VT_ATTENDRE_EGAL(LignesDeLaListe(), 5, 2000);
  EXPECT_TRUE(messages.empty());
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
