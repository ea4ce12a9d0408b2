// The placement windows of the program driven with the mouse: the
// calculator, the search for solutions of failures and place and arrange,
// opened from the course menu, their buttons and boxes clicked where they
// are drawn.

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "domain/placement/Placement.h"
#include "screens/planning/zoom/CommandePlacerEtAmenager.h"
#include "solver/screens/EcranPreferencePlacement.h"
#include "solver/screens/EcransCalcul.h"
#include "solver/screens/TextesCalcul.h"
#include "tests/AttenteQt.h"
#include "tests/app/FenetresDePlacementEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/road/CoursEtVues.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

namespace vt::essai {
namespace {

class CalculateurALaSouris : public FenetresDePlacement {
 protected:
  static TFichePreferencePlacement* Onglet(TFicheCalcul* calcul) {
    return static_cast<TFichePreferencePlacement*>(calcul->FramePreference());
  }
};

// The solver window's box sets the same option as the calculator's tab: the
// tab, opened again, shows the option as it stands, and a click on it turns
// the option the way the planner sees it turn.
TEST_F(CalculateurALaSouris, LOngletPlacementMontreLOptionChangeeDansLaRechercheDesEchecs) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ParametresUtilisateur().DefinirFractionnerFixes(false);
  TFicheCalcul* calcul = OuvrirParMenu(ecran_, programme.application.FicheCalcul(), "CmdCalculateur");
  ASSERT_NE(calcul, nullptr);
  ASSERT_NE(Onglet(calcul), nullptr);
  EXPECT_FALSE(Onglet(calcul)->CBFractionnerFixes()->isChecked());
  CliquerDans(calcul->BoutonAnnuler());
  VT_ATTENDRE_VRAI(!calcul->isVisible(), 3000);

  TFicheSolutioneur* solveur =
      OuvrirParMenu(ecran_, programme.application.FicheSolutioneur(), "CmdRechercheSolutionEchecs");
  ASSERT_NE(solveur, nullptr);
  CliquerDans(solveur->CheckBoxFractionnerFixes());
  ASSERT_TRUE(ParametresUtilisateur().FractionnerFixes());
  CliquerDans(solveur->BtnFermer());
  VT_ATTENDRE_VRAI(!solveur->isVisible(), 3000);

  ASSERT_EQ(OuvrirParMenu(ecran_, calcul, "CmdCalculateur"), calcul);
  QCheckBox* fractionner = Onglet(calcul)->CBFractionnerFixes();
  EXPECT_TRUE(fractionner->isChecked()) << "the tab shows the option of its first showing";
  CliquerDans(fractionner);
  EXPECT_FALSE(fractionner->isChecked());
  EXPECT_FALSE(ParametresUtilisateur().FractionnerFixes());
  CliquerDans(calcul->BoutonAnnuler());
  VT_ATTENDRE_VRAI(!calcul->isVisible(), 3000);
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// What the program writes on its error output about fonts, while a test runs.
QStringList& AvertissementsPolices() {
  static QStringList avertissements;
  return avertissements;
}
QtMessageHandler& AncienGestionnaireMessages() {
  static QtMessageHandler ancien = nullptr;
  return ancien;
}
void NoterAvertissementPolice(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
  if (message.startsWith(QStringLiteral("QFont::"))) AvertissementsPolices() << message;
  if (AncienGestionnaireMessages()) AncienGestionnaireMessages()(type, contexte, message);
}

// The calculator opened from the course menu with its placement tab drawn:
// the criteria's bounds are written in a fixed-width font of the list's
// size, and no font is given a size it refuses. Before, each drawn criterion
// wrote "QFont::setPointSizeF: Point size <= 0" on the error output.
TEST_F(CalculateurALaSouris, LOngletPlacementSeDessineSansAvertissementDePolice) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  AvertissementsPolices().clear();
  AncienGestionnaireMessages() = qInstallMessageHandler(NoterAvertissementPolice);
  TFicheCalcul* calcul = OuvrirParMenu(ecran_, programme.application.FicheCalcul(), "CmdCalculateur");
  if (calcul && Onglet(calcul)) Onglet(calcul)->grab();
  qInstallMessageHandler(AncienGestionnaireMessages());
  ASSERT_NE(calcul, nullptr);
  ASSERT_NE(Onglet(calcul), nullptr);
  EXPECT_TRUE(AvertissementsPolices().isEmpty())
      << AvertissementsPolices().size() << " x " << AvertissementsPolices().value(0).toStdString();
  CliquerDans(calcul->BoutonAnnuler());
  VT_ATTENDRE_VRAI(!calcul->isVisible(), 3000);
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// The calculator's window stays while the placement runs: Escape (as the
// close box does) meanwhile asks whether to stop, as "Arrêter le calcul"
// does, and Oui stops it; the courses it placed stay placed and the window
// counts them.
TEST_F(CalculateurALaSouris, FermerLeCalculateurPendantLeCalculDemandeDeLArreter) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TFicheCalcul* calcul = OuvrirParMenu(ecran_, programme.application.FicheCalcul(), "CmdCalculateur");
  ASSERT_NE(calcul, nullptr);
  ASSERT_TRUE(calcul->BoutonLancerCalcul()->isEnabled());
  bool pendant = false;
  QTimer guet;
  guet.setInterval(0);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    if (pendant || !calcul->EnCours() || calcul->PhaseCourante() != PC_EnCours) return;
    pendant = true;
    QTest::keyClick(calcul, Qt::Key_Escape);
  });
  guet.start();
  messages.clear();
  CliquerDans(calcul->BoutonLancerCalcul());
  VT_ATTENDRE_VRAI(!calcul->EnCours(), 5000);
  guet.stop();
  ASSERT_TRUE(pendant) << "the placement gave the planner no turn";
  EXPECT_TRUE(calcul->isVisible());
  ASSERT_EQ(messages.size(), 1u) << "Escape during the placement said nothing";
  EXPECT_EQ(messages.front(), ecrcalcu::SupConstVoulezVousInterrompreLePlacement.Texte());
  EXPECT_TRUE(calcul->StopConfirme());
  // The figures are the base's: what is placed is counted placed.
  double places = 0;
  for (uint32_t c : route::CoursDeLaBase()) {
    TypeCoursXi x{};
    if (TCours::Lire(c, x) && Etat(x) == TypeEtatCours::Pose) places += x.duree;
  }
  EXPECT_EQ(calcul->Figure(int(TypeEtatCours::Pose), false)->text().toStdString(),
            LibelleHeure(uint32_t(2 * places)));
  CliquerDans(calcul->BoutonAnnuler());
  EXPECT_FALSE(calcul->isVisible());
}

// The search runs with its window shown, the one place its stop is: the
// main window waits meanwhile (a click on its menu bar opens no menu), and
// closing the window (Escape, as the close box does) asks to stop; the
// window stays until the search has ended and says so.
TEST_F(CalculateurALaSouris, LaRechercheDesEchecsTientSaFenetreEtLesAutresAttendent) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // A course of the base still to place, made a failure to solve.
  uint32_t echec = 0;
  for (uint32_t c : route::CoursDeLaBase()) {
    TypeCoursXi x{};
    if (echec == 0 && TCours::Lire(c, x) && Etat(x) == TypeEtatCours::APoser) {
      x.etat = uint8_t(TypeEtatCours::EnEchec);
      ASSERT_TRUE(XiModifierArticle(XiCours, c, &x));
      echec = c;
    }
  }
  ASSERT_NE(echec, 0u);
  TFicheSolutioneur* solveur =
      OuvrirParMenu(ecran_, programme.application.FicheSolutioneur(), "CmdRechercheSolutionEchecs");
  ASSERT_NE(solveur, nullptr);
  ASSERT_TRUE(solveur->BtnLancer()->isEnabled()) << solveur->Label1()->text().toStdString();

  bool pendant = false, menuOuvert = false;
  QTimer guet;
  guet.setInterval(0);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    if (pendant || !solveur->EnCours()) return;
    pendant = true;
    QMenuBar* barre = ecran_->menuBar();
    const QPoint titre = barre->actionGeometry(barre->actions().front()).center();
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, barre->mapTo(ecran_, titre));
    if (QWidget* menu = QApplication::activePopupWidget()) {
      menuOuvert = true;
      menu->close();
    }
    QTest::keyClick(solveur, Qt::Key_Escape);
  });
  guet.start();
  messages.clear();
  CliquerDans(solveur->BtnLancer());
  VT_ATTENDRE_VRAI(!solveur->EnCours() && solveur->BtnFermer()->isEnabled(), 5000);
  guet.stop();
  ASSERT_TRUE(pendant) << "the search gave the planner no turn";
  EXPECT_FALSE(menuOuvert) << "the main window's menu opened while the search ran";
  EXPECT_TRUE(ecran_->isEnabled());
  EXPECT_TRUE(solveur->isVisible()) << "the window went while its search ran";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front(), ecrcalcu::SupConstVoulezVousInterrompreLaRecherche.Texte());
  EXPECT_FALSE(solveur->Label1()->text().isEmpty());
  CliquerDans(solveur->BtnFermer());
  EXPECT_FALSE(solveur->isVisible());
}

// Place and arrange searches with its window over the others, which wait: a
// click on the main window's menu bar meanwhile opens no menu, so that
// nothing changes the base under the search.
TEST_F(CalculateurALaSouris, PlacerEtAmenagerTientLesAutresFenetresPendantSaRecherche) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // A course's row of the courses' timetable clicked: the grid frames it.
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.GRILLEEDT"));
  VT_ATTENDRE_VRAI(!PositionnementEnCours(), 3000);
  Attendre();
  TKvdStringList* k = nullptr;
  QWidget* page = ecran_->Pages()->currentWidget();
  for (TQLSkinListe* l : page->findChildren<TQLSkinListe*>())
    if (!k && l->isVisible() && l->Liste() && l->Liste()->isVisible()) k = l->Liste();
  ASSERT_NE(k, nullptr);
  ASSERT_GT(k->RowCount(), k->FixedRows());
  Cliquer(k->viewport(), k->RectangleCellule(k->FixedCols(), k->FixedRows()).center());
  ASSERT_NE(GrillePlacerEtAmenager(), nullptr);

  bool vue = false, menuOuvert = false;
  QTimer guet;
  guet.setInterval(0);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    if (vue) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* fenetre = qobject_cast<TFichePlacerEtAmenager*>(w);
      if (!fenetre || !fenetre->isVisible()) continue;
      vue = true;
      QMenuBar* barre = ecran_->menuBar();
      const QPoint titre = barre->actionGeometry(barre->actions().front()).center();
      QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, barre->mapTo(ecran_, titre));
      if (QWidget* menu = QApplication::activePopupWidget()) {
        menuOuvert = true;
        menu->close();
      }
    }
  });
  guet.start();
  // Its question (with a box to tick, and no text label of its own: its
  // labels are read) answered Oui, then the result.
  pilote_.stop();
  std::vector<std::string> boites;
  const auto repondre = [&boites](QWidget* w) {
    auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(w);
    if (!boite) return;
    std::string texte;
    for (QLabel* l : boite->findChildren<QLabel*>()) texte += l->text().toStdString() + " ";
    boites.push_back(texte);
    QApplication::setActiveWindow(boite);
    TKvdSpeedButton* choisi = boite->Boutons().front();
    for (TKvdSpeedButton* b : boite->Boutons())
      if (b->Caption().remove('&').trimmed() == "Oui") choisi = b;
    QTest::mouseClick(choisi, Qt::LeftButton, {}, choisi->rect().center());
  };
  TRepondeur repondeur({repondre, repondre, repondre});
  Choisir(ecran_, "CmdPlacerEtAmenager");
  VT_ATTENDRE_VRAI(boites.size() >= 2, 10000);
  guet.stop();
  ASSERT_TRUE(vue) << "the search gave the planner no turn: " << boites.back();
  EXPECT_FALSE(menuOuvert) << "the main window's menu opened while the search ran";
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
