// The group list reached with the mouse: a headcount typed in its cell, and
// while the entry is open the planner goes to the main menu's settings
// window, then closes it. Closing it reloads the current list, whose columns
// are declared anew: the column whose entry was open is gone when the entry
// comes back. Before, the change went on reading that column and the
// program fell.

#include <QMenu>
#include <QMenuBar>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ListeGroupe.h"
#include "screens/resources/rules/CreationsAffichees.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt::essai {
namespace {

class ListeGroupesALaSouris : public ListeProfesseurs {
 protected:
  // The groups' tab and its list, clicked.
  TFicheListeGroupe* MontrerGroupes() {
    TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher("GROUPES");
    TGraphicTab* bouton = onglet ? ecran_->ControleOnglets()->OngletDe(onglet) : nullptr;
    if (!bouton || !bouton->isVisible()) return nullptr;
    if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 10000)) return nullptr;
    Cliquer(bouton, bouton->rect().center());
    if (!CliquerAffichage("LISTE", "GROUPES")) return nullptr;
    TFicheListeGroupe* liste = nullptr;
    (void)QTest::qWaitFor([&] { return (liste = dynamic_cast<TFicheListeGroupe*>(AffichageListeCourant())); }, 10000);
    return liste;
  }
  // The entry of the settings menu's sub-menu of that caption, 0 when none.
  QAction* EntreeDesParametres(const QString& sousMenu, const QString& entree) const {
    for (QMenu* m : ecran_->menuBar()->findChildren<QMenu*>()) {
      if (m->title() != sousMenu) continue;
      for (QAction* a : m->actions())
        if (a->text() == entree) return a;
    }
    return nullptr;
  }
  // The cell at that point of the main window double-clicked; in its entry
  // the text typed, then the settings window opened from the main menu
  // while the entry is open, and closed by its button.
  void SaisirPuisParametres(QPoint ici, const char* texte) {
    QAction* calendriers = EntreeDesParametres("Autres", "Calendriers");
    ASSERT_NE(calendriers, nullptr);
    bool fermee = false;
    QTimer fenetre;
    fenetre.setInterval(50);
    QObject::connect(&fenetre, &QTimer::timeout, [&] {
      auto* f = Modale<TFicheOnglets>();
      if (!f || !f->isVisible() || !f->BtnFermer()) return;
      fenetre.stop();
      fermee = true;
      QTest::mouseClick(f->BtnFermer(), Qt::LeftButton, {}, f->BtnFermer()->rect().center());
    });
    bool choisie = false;
    QTimer pilote;
    pilote.setInterval(20);
    QObject::connect(&pilote, &QTimer::timeout, [&] {
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (!e || !e->isVisible() || choisie) return;
      choisie = true;
      pilote.stop();
      ecran_->activateWindow();
      e->setFocus(Qt::OtherFocusReason);
      e->clear();
      QTest::keyClicks(e, texte);
      fenetre.start();
      calendriers->trigger();
    });
    pilote.start();
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici);
    QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici);
    VT_ATTENDRE_VRAI(choisie, 3000);
    VT_ATTENDRE_VRAI(fermee, 5000);
    VT_ATTENDRE_VRAI(!TChampsSaisieSimple::Ouvert() && !QApplication::activeModalWidget(), 5000);
    Attendre();
  }
};

TEST_F(ListeGroupesALaSouris, LaFenetreDesParametresFermeePendantUneSaisieNeFaitPasTomberLeProgramme) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t groupe = CreerGroupeAffiche("GA", "Groupe A", 0);
  ASSERT_NE(groupe, 0u);
  TFicheListeGroupe* liste = MontrerGroupes();
  ASSERT_NE(liste, nullptr);
  const QRect cellule = CelluleDe(liste, "ColGroupeEffSaisi", groupe);
  ASSERT_FALSE(cellule.isEmpty());
  SaisirPuisParametres(liste->Liste()->Liste()->viewport()->mapTo(ecran_, cellule.center()), "12");

  // The program stands, its group list shown again, the group in it.
  auto* apres = dynamic_cast<TFicheListeGroupe*>(AffichageListeCourant());
  ASSERT_NE(apres, nullptr);
  EXPECT_FALSE(CelluleDe(apres, "ColGroupeEffSaisi", groupe).isEmpty());
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
