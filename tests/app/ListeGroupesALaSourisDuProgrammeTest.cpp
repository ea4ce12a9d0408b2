// The group list reached with the mouse: a headcount typed in its cell, and
// while the entry is open the planner goes to the main menu's settings
// window, then closes it. Closing it reloads the current list, whose columns
// are declared anew: the column whose entry was open is gone when the entry
// comes back. Before, the change went on reading that column and the
// program fell. The same for the cells whose entry is not a plain text: the
// subject's label and the teacher's service quota.

#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <string>

#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ListeGroupe.h"
#include "screens/resources/lists/ListeMatiere.h"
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
  // A tab and its list, clicked; the list when it is of that class.
  template <class Liste>
  Liste* MontrerListe(const char* nom) {
    TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher(nom);
    TGraphicTab* bouton = onglet ? ecran_->ControleOnglets()->OngletDe(onglet) : nullptr;
    if (!bouton || !bouton->isVisible()) return nullptr;
    if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 10000)) return nullptr;
    Cliquer(bouton, bouton->rect().center());
    if (!CliquerAffichage("LISTE", nom)) return nullptr;
    Liste* liste = nullptr;
    (void)QTest::qWaitFor([&] { return (liste = dynamic_cast<Liste*>(AffichageListeCourant())); }, 10000);
    return liste;
  }
  TFicheListeGroupe* MontrerGroupes() { return MontrerListe<TFicheListeGroupe>("GROUPES"); }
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

// The entries of their own: the subject's label (its first data row, under
// the default subject) and the teacher's service quota. The column that
// held the entry is gone: the program stands and the text typed goes
// nowhere, as for a plain text's entry. Before, the change read the
// destroyed column and went on writing the value through it. Where the main
// window still held the focus when the settings window came up (as a test
// run before this one may leave it), the entry ended on that loss of focus,
// before its column went, and wrote the text to its own row: either is
// sound, any other value is not.
TEST_F(ListeGroupesALaSouris, LesSaisiesDeLeurPropreBoucleSArretentAvecLeurColonne) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t professeur = Professeurs().front();
  struct Cas {
    const char* onglet;
    uint8_t sorte, colonne;
    const char* texte;
    // What the row's record holds when the entry ended on the loss of focus.
    const char* ecrit;
    // The value the cell shows, read from the record of its row.
    std::function<std::string(uint32_t matiere)> Valeur;
  };
  const std::vector<Cas> cas = {
      {"MATIERES", SorteListeMatieres, CM_Libelle, "Chimie", "Chimie",
       [](uint32_t matiere) {
         TypeMatiereXi m{};
         EXPECT_TRUE(TMatiere::Lire(matiere, m));
         return m.Libelle.Texte();
       }},
      {"PROFESSEURS", SorteListeProfesseurs, CP_Apport, "12h30", "1250",
       [professeur](uint32_t) {
         TypeRessourceXi r{};
         EXPECT_TRUE(TRessource::Lire(professeur, r));
         return std::to_string(r.prof.quotiteService);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(IdentifiantColonneDeLaSorte(c.sorte, c.colonne).toStdString());
    auto* liste = MontrerListe<TFicheListeRessource>(c.onglet);
    ASSERT_NE(liste, nullptr);
    const uint8_t sorte = liste->Sorte();
    const QString id = IdentifiantColonneDeLaSorte(c.sorte, c.colonne);
    TKvdStringList* l = liste->Liste()->Liste();
    const int32_t indice = liste->Liste()->IndiceColonne(id);
    ASSERT_GE(indice, 0) << "the column is shown";
    // The subject list's first data row; the teacher's own row in his list.
    const bool matieres = c.sorte == SorteListeMatieres;
    const QRect cellule =
        matieres ? l->RectangleCellule(liste->Liste()->PositionAffichageColonne(indice) - 1, l->FixedRows())
                 : CelluleDe(liste, id.toUtf8().constData(), professeur);
    ASSERT_FALSE(cellule.isEmpty());
    ASSERT_TRUE(l->viewport()->rect().contains(cellule.center())) << "the cell is in view";
    uint32_t matiere = 0;
    if (matieres) {
      ASSERT_TRUE(liste->PositionnerLigne(1));
      matiere = XiArticleCourant(XiMatiere);
    }
    const std::string avant = c.Valeur(matiere);
    ASSERT_NE(avant, c.texte);
    SaisirPuisParametres(l->viewport()->mapTo(ecran_, cellule.center()), c.texte);
    // The program stands, the same list shown again.
    auto* apres = dynamic_cast<TFicheListeRessource*>(AffichageListeCourant());
    ASSERT_NE(apres, nullptr);
    EXPECT_EQ(apres->Sorte(), sorte);
    const std::string maintenant = c.Valeur(matiere);
    EXPECT_TRUE(maintenant == avant || maintenant == c.ecrit)
        << "nothing went through the column gone: " << maintenant;
  }
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
