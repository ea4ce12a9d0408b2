// The week bar above the main window's lists and grids, driven with the
// mouse: the working weeks' row, its shortcut menu and what the lists show
// afterwards.

#include <QMenu>
#include <QStackedWidget>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "domain/fiche/FicheCours.h"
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
  // The session opened on the course list, under the week bar.
  bool OuvrirListeDesCours(Programme& programme) {
    if (!Ouvrir(programme) || !BarreDomainesPrincipale() || !ecran_->AfficherParNom("PRINCIPAL.COURS.LISTE"))
      return false;
    Attendre(500);
    return true;
  }
  // A click on the first course of the list shown.
  void CliquerPremiereLigne() {
    QWidget* page = ecran_->Pages()->currentWidget();
    for (TQLSkinListe* l : page->findChildren<TQLSkinListe*>()) {
      if (!l->isVisible() || !l->Liste() || !l->Liste()->isVisible()) continue;
      TKvdStringList* k = l->Liste();
      Cliquer(k->viewport(), k->RectangleCellule(k->FixedCols(), k->FixedRows()).center());
      return;
    }
    ADD_FAILURE() << "no list shown";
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
// out (the calendar's fourth period, from the row's menu) hide them from
// the course list; all the weeks show them again, as the list follows the
// weeks the planner works on.
TEST_F(BarreDesSemainesDuProgramme, LaListeDesCoursSuitLesSemainesDeTravail) {
  Programme programme;
  ASSERT_TRUE(OuvrirListeDesCours(programme));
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

// The working weeks emptied, then filled again: the course the sheet held
// leaves it with the list while no week is worked, and comes back to it
// with the weeks, rather than being lost on the way.
TEST_F(BarreDesSemainesDuProgramme, LaFicheRetrouveSesCoursApresDesSemainesVides) {
  Programme programme;
  ASSERT_TRUE(OuvrirListeDesCours(programme));
  CliquerPremiereLigne();
  ASSERT_EQ(FicheCours().Cours.Nombre, 1u);
  const uint32_t cours = IndiceA(FicheCours().Cours, 1);
  const TQLSkinCustomDomaine* semainesCours = BarreDomainesPrincipale()->EditeurDuGenre(GenreEditeurCours);
  ASSERT_NE(semainesCours, nullptr);
  ASSERT_TRUE(semainesCours->Domaine().Contient(1));

  ChoisirRaccourci(1, "Vider");
  EXPECT_TRUE(ParametresUtilisateur().SemainesSelectionnees().EstVide());
  VT_ATTENDRE_EGAL(LignesDeLaListe(), 0, 2000);
  EXPECT_EQ(FicheCours().Cours.Nombre, 0u);

  ChoisirRaccourci(1, "Remplir");
  VT_ATTENDRE_EGAL(LignesDeLaListe(), 5, 2000);
  ASSERT_EQ(FicheCours().Cours.Nombre, 1u);
  EXPECT_EQ(IndiceA(FicheCours().Cours, 1), cours);
  EXPECT_TRUE(semainesCours->Domaine().Contient(1)) << "the bar shows the course's weeks again";
  EXPECT_TRUE(messages.empty());
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
