// The week bar above the main window's lists and grids, driven with the
// mouse: the working weeks' row, its shortcut menu and what the lists show
// afterwards.

#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/cours/EnregistrementCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/services/TraitementsCours.h"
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
  // The session on the course list with its first course clicked: the
  // course the sheet then holds alone, 0 when it does not.
  uint32_t OuvrirSurLePremierCours(Programme& programme) {
    if (!OuvrirListeDesCours(programme)) return 0;
    CliquerPremiereLigne();
    return FicheCours().Cours.Nombre == 1 ? IndiceA(FicheCours().Cours, 1) : 0;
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
  // The entry of the shortcut menu of a kind's row, opened with the row's small arrow
  // and clicked where the menu draws it.
  void ChoisirRaccourci(int32_t genre, const std::string& entree) {
    TQLSkinCustomDomaine* e = BarreDomainesPrincipale()->EditeurDuGenre(genre);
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
  ChoisirRaccourci(GenreEditeurTravail, "Affecter Période 4");
  EXPECT_EQ(ParametresUtilisateur().SemainesSelectionnees(), periode4);
  EXPECT_EQ(travail->Domaine(), periode4);
  VT_ATTENDRE_EGAL(LignesDeLaListe(), 0, 2000);

  ChoisirRaccourci(GenreEditeurTravail, "Remplir");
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
  const uint32_t cours = OuvrirSurLePremierCours(programme);
  ASSERT_NE(cours, 0u);
  const TQLSkinCustomDomaine* semainesCours = BarreDomainesPrincipale()->EditeurDuGenre(GenreEditeurCours);
  ASSERT_NE(semainesCours, nullptr);
  ASSERT_TRUE(semainesCours->Domaine().Contient(1));

  ChoisirRaccourci(GenreEditeurTravail, "Vider");
  EXPECT_TRUE(ParametresUtilisateur().SemainesSelectionnees().EstVide());
  VT_ATTENDRE_EGAL(LignesDeLaListe(), 0, 2000);
  EXPECT_EQ(FicheCours().Cours.Nombre, 0u);

  ChoisirRaccourci(GenreEditeurTravail, "Remplir");
  VT_ATTENDRE_EGAL(LignesDeLaListe(), 5, 2000);
  ASSERT_EQ(FicheCours().Cours.Nombre, 1u);
  EXPECT_EQ(IndiceA(FicheCours().Cours, 1), cours);
  EXPECT_TRUE(semainesCours->Domaine().Contient(1)) << "the bar shows the course's weeks again";
  EXPECT_TRUE(messages.empty());
  ecran_->close();
}

// The sessions of a mobile course typed beside its potential weeks: a click
// on the working weeks' row ends the entry with the number typed, which the
// course takes, rather than dropping it and changing the weeks behind it;
// the row's small arrow ends it the same way; an emptied field ended with
// Return shows the course's number again.
TEST_F(BarreDesSemainesDuProgramme, LeNombreDeSeancesTapeEstGardeParUnClicAilleurs) {
  Programme programme;
  const uint32_t cours = OuvrirSurLePremierCours(programme);
  ASSERT_NE(cours, 0u);
  ASSERT_EQ(ModifierProprietesPlacementTableauParService(TCardinalDynArray{cours}, true, TypeMobiliteCours::Mobile), 1u);
  ActualiserBarreDomaines();
  // Every week made potential, so that up to 52 sessions may be asked
  // (the question is answered yes).
  ChoisirRaccourci(GenreEditeurPotentiel, "Remplir");
  TQLSkinCustomDomaine* potentiel = BarreDomainesPrincipale()->EditeurDuGenre(GenreEditeurPotentiel);
  ASSERT_NE(potentiel, nullptr);
  QLineEdit* champ = potentiel->ChampValeur();
  ASSERT_TRUE(champ->isVisible() && champ->isEnabled());
  ASSERT_EQ(potentiel->ValeurMaximale(), 52);
  const TypeDomaineHebdomadaire travail = ParametresUtilisateur().SemainesSelectionnees();
  ASSERT_TRUE(travail.Contient(30));
  messages.clear();

  Cliquer(champ, champ->rect().center());
  QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(champ, "4");
  TQLSkinCustomDomaine* rangTravail = BarreDomainesPrincipale()->EditeurDuGenre(GenreEditeurTravail);
  Cliquer(rangTravail->Rangee(), rangTravail->Rangee()->RectCellule(30).center());
  Attendre(300);
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(cours, x));
  EXPECT_EQ(x.nombreSemaines, 4u);
  EXPECT_EQ(potentiel->Valeur(), 4);
  EXPECT_EQ(champ->text(), "4");
  EXPECT_EQ(messages.size(), 1u) << "the change of sessions is asked, as with Return";
  EXPECT_EQ(ParametresUtilisateur().SemainesSelectionnees(), travail) << "the click only ended the entry";

  Cliquer(champ, champ->rect().center());
  QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(champ, Qt::Key_Backspace);
  ASSERT_TRUE(champ->text().isEmpty());
  QTest::keyClick(champ, Qt::Key_Return);
  Attendre(300);
  EXPECT_EQ(champ->text(), "4");
  ASSERT_TRUE(TCours::Lire(cours, x));
  EXPECT_EQ(x.nombreSemaines, 4u);
  // The row's small arrow ends an entry the same way, before any menu.
  Cliquer(champ, champ->rect().center());
  QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(champ, "6");
  Cliquer(rangTravail->BoutonPeriode(), rangTravail->BoutonPeriode()->rect().center());
  Attendre(300);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  ASSERT_TRUE(TCours::Lire(cours, x));
  EXPECT_EQ(x.nombreSemaines, 6u);
  EXPECT_EQ(champ->text(), "6");
  // The entry is over: a click on a week changes the weeks again.
  Cliquer(rangTravail->Rangee(), rangTravail->Rangee()->RectCellule(30).center());
  EXPECT_FALSE(ParametresUtilisateur().SemainesSelectionnees().Contient(30));
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
