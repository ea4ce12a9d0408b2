#include <QLineEdit>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/curriculum/listes/FicheApport.h"
#include "screens/curriculum/suivi/SuiviHebdomadaireCFA.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

class SuiviCFADuProgramme : public ListeProfesseurs {
 protected:
  TOnglet* OngletProfesseurs() { return ecran_->GroupePrincipal().Onglets().Rechercher("PROFESSEURS"); }
  // Another tab clicked, then the teachers tab again: its strip's buttons
  // are made at the visit.
  bool RevenirALOnglet() {
    TQLControleOngletsEtAffichages* controle = ecran_->ControleOnglets();
    TGraphicTab* professeurs = controle->OngletDe(OngletProfesseurs());
    TGraphicTab* autre = nullptr;
    for (TGraphicTab* t : controle->OngletsGraphiques())
      if (t != professeurs && t->isVisible()) autre = t;
    if (!professeurs || !autre) return false;
    for (TGraphicTab* t : {autre, professeurs}) {
      if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000)) return false;
      QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
      Attendre();
    }
    return QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000);
  }
  // The centre switched on, its displays come in the strip at the tab's next
  // visit: the first teacher's row clicked, then the follow-up's button.
  void MontrerLeSuiviDuPremierEnseignant() {
    bool modifie = false;
    ecran_->GroupePrincipal().Onglets().Actualiser(0, modifie);
    ASSERT_TRUE(RevenirALOnglet());
    auto* liste = dynamic_cast<TFicheListeProfesseur*>(AffichageListeCourant());
    ASSERT_NE(liste, nullptr);
    liste->Liste()->CliquerLigne(1);
    Attendre();
    ASSERT_EQ(AffichageListeCourant()->LireSelection().size(), 1u);
    ASSERT_TRUE(CliquerAffichage("CFASUIVIHEBDO"));
  }
  // Types the texts into the in-place entries opened one after another over
  // the list, then leaves the last one with Escape.
  static void TaperPuisEchap(QWidget* viewport, QStringList textes) {
    QTimer::singleShot(80, viewport, [viewport, textes]() mutable {
      QLineEdit* edit = nullptr;
      for (QLineEdit* e : viewport->findChildren<QLineEdit*>())
        if (e->isVisible()) edit = e;
      if (!edit) return;
      if (textes.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Escape);
        return;
      }
      edit->selectAll();
      QTest::keyClicks(edit, textes.takeFirst());
      QTest::keyClick(edit, Qt::Key_Return);
      TaperPuisEchap(viewport, textes);
    });
  }
};

// The centre switched on, a teacher selected in the teachers tab: the weekly
// follow-up display shows his 52 weeks; a quota typed over a week's cell and
// one given to two selected weeks through the main menu are stored.
TEST_F(SuiviCFADuProgramme, SuiviParSemaineDUnEnseignantDepuisLOnglet) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  // The session loads the user's settings: the columns are chosen after it.
  const uint32_t drapeaux = ParametresUtilisateur().ColonnesSuiviHebdomadaireCFA();
  ParametresUtilisateur().DefinirColonnesSuiviHebdomadaireCFA(DSC_TotalSelection | DSC_TotalAnnee);
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_NE(configuration, nullptr);
  configuration->ModifierActivationCFA(true);
  ASSERT_NO_FATAL_FAILURE(MontrerLeSuiviDuPremierEnseignant());
  TFicheSuiviHebdomadaireCFA* suivi = TFicheSuiviHebdomadaireCFA::Instance();
  ASSERT_NE(suivi, nullptr);
  EXPECT_TRUE(suivi->Liste()->isVisible());
  EXPECT_EQ(suivi->NombreLignes(), 52);
  EXPECT_FALSE(suivi->Message()->isVisible());
  EXPECT_TRUE(suivi->Totaux()->isVisible());
  EXPECT_EQ(suivi->TexteTotal(ColonneSuiviCFA::Semaine, 2).toStdString(), SuiviCFA_Total.Texte());

  // A double click on week 3's quota, "30h00" typed, Return goes on to week
  // 4, Escape leaves it.
  TKvdStringList* l = suivi->Liste()->Liste();
  const int32_t colonne = l->IndiceColonne(QStringLiteral("Quotite"));
  ASSERT_GE(colonne, 0);
  // Display positions count from 1, grid columns from 0.
  const QRect cellule = l->RectangleCellule(l->PositionAffichage(colonne) - 1, l->FixedRows() + 2);
  ASSERT_FALSE(cellule.isEmpty());
  TaperPuisEchap(l->viewport(), {QStringLiteral("30h00")});
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cellule.center());
  Attendre(400);
  EXPECT_EQ(suivi->TexteCellule(ColonneSuiviCFA::Quotite, 3), QStringLiteral("30h00"));
  // Week 4, left with Escape, holds what the untouched week 5 holds.
  EXPECT_EQ(suivi->TexteCellule(ColonneSuiviCFA::Quotite, 4), suivi->TexteCellule(ColonneSuiviCFA::Quotite, 5));
  Capturer("i107_suivi_cfa.png");

  // Weeks 1 and 2 selected, the main menu's command, 10h00 typed over the
  // dialog's value and validated.
  // Return left the cursor on week 4: a plain click on week 1, then Ctrl on
  // week 2.
  suivi->Liste()->CliquerLigne(1);
  QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    l->RectangleCellule(l->ColonneGauche(), l->FixedRows() + 1).center());
  Attendre();
  EXPECT_EQ(suivi->TexteTotal(ColonneSuiviCFA::Semaine, 1).toStdString(), SuiviCFA_Selection.Texte());
  QAction* commande = Commande("CmdModifierQuotiteSemaines");
  ASSERT_NE(commande, nullptr);
  ActualiserMenusPrincipaux();
  ASSERT_TRUE(commande->isEnabled());
  bool vue = false;
  TRepondeur repondeur({[&vue, this](QWidget* w) {
    auto* fiche = qobject_cast<TFicheSaisieQuotite*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    vue = true;
    TaperPuisEchap(fiche->Panneau(), {QStringLiteral("10h00")});
    QTest::mouseClick(fiche->Panneau(), Qt::LeftButton);
    Attendre(300);
    Capturer("i107_saisie_quotite.png");
    QTest::mouseClick(fiche->Valider(), Qt::LeftButton);
  }});
  commande->trigger();
  Attendre();
  EXPECT_TRUE(vue);
  for (int32_t ligne : {1, 2}) EXPECT_EQ(suivi->TexteCellule(ColonneSuiviCFA::Quotite, ligne), QStringLiteral("10h00"));
  EXPECT_EQ(suivi->TexteCellule(ColonneSuiviCFA::Quotite, 3), QStringLiteral("30h00"));
  EXPECT_EQ(suivi->TexteTotal(ColonneSuiviCFA::Quotite, 1), QStringLiteral("20h00"));
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
  ParametresUtilisateur().DefinirColonnesSuiviHebdomadaireCFA(drapeaux);
}

// The quota dialog from the main menu over week 1: a quota past what a week
// holds in hundredths is refused in words, the dialog keeps the former value
// and Valider writes that one.
TEST_F(SuiviCFADuProgramme, UnQuotaTropGrandEstRefuseEnLeDisant) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const uint32_t drapeaux = ParametresUtilisateur().ColonnesSuiviHebdomadaireCFA();
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_NE(configuration, nullptr);
  configuration->ModifierActivationCFA(true);
  ASSERT_NO_FATAL_FAILURE(MontrerLeSuiviDuPremierEnseignant());
  TFicheSuiviHebdomadaireCFA* suivi = TFicheSuiviHebdomadaireCFA::Instance();
  ASSERT_NE(suivi, nullptr);
  suivi->Liste()->CliquerLigne(1);
  Attendre();
  QAction* commande = Commande("CmdModifierQuotiteSemaines");
  ASSERT_NE(commande, nullptr);
  ActualiserMenusPrincipaux();
  ASSERT_TRUE(commande->isEnabled());
  messages.clear();
  bool vue = false;
  QString affiche, garde;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheSaisieQuotite*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    vue = true;
    garde = fiche->Panneau()->text();
    TaperPuisEchap(fiche->Panneau(), {QStringLiteral("30000000h00")});
    QTest::mouseClick(fiche->Panneau(), Qt::LeftButton);
    Attendre(300);
    affiche = fiche->Panneau()->text();
    // The message closed, the dialog takes the click again as its window's.
    QApplication::setActiveWindow(fiche);
    QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {},
                      fiche->Valider()->mapTo(fiche, fiche->Valider()->rect().center()));
  }});
  commande->trigger();
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 15000);
  ASSERT_TRUE(vue);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], EcrAffContenuDureeTropGrande.Texte());
  EXPECT_EQ(affiche, garde) << "the former value stays";
  EXPECT_EQ(suivi->TexteCellule(ColonneSuiviCFA::Quotite, 1), garde);
  ecran_->close();
  ParametresUtilisateur().DefinirColonnesSuiviHebdomadaireCFA(drapeaux);
}

}  // namespace
}  // namespace vt::essai
