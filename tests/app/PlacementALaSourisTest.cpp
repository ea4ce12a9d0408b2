// A course placed by hand in the program as a planner places it: the main
// window the session builds on a converted base, the courses' tab and its
// zoomed timetable reached with clicks, the unplaced course's frame dragged
// to another free place and double-clicked, the program's own confirmation
// box answered with its keys. Also the calculation windows' entries of the
// courses menu, each opening its window.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "solver/screens/EcransCalcul.h"
#include "tests/app/SessionEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/legacy/BoutonRapide.h"
#include "ui/toolkit/skin/BoiteDeDialogueSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/JourneeRessource.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::Programme;

class PlacementALaSouris : public essai::SessionSurDisque {
 protected:
  // The supervisor logs in on a copy of the converted base.
  TEcranPrincipal* Ouvrir(Programme& programme) {
    const std::string base = Chemin("Petit.vlt");
    std::filesystem::copy_file(std::string(VT_DOSSIER_SOURCES) + "/tests/tools/fet/PetitConverti.vlt", base,
                               std::filesystem::copy_options::overwrite_existing);
    programme.application.Demarrer();
    EXPECT_EQ(LancerSession(programme.application, base, Crochets([](TPasswordDlgSkinee& d) {
                              QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                              QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                            })),
              -1);
    TEcranPrincipal* ecran = programme.application.EcranPrincipal();
    ecran->show();
    QApplication::setActiveWindow(ecran);
    QApplication::processEvents();
    return ecran;
  }
  // A click, a press, a move or a release at a point of a widget, sent to
  // the main window's system window at that point, as the windowing system
  // sends it: the window finds the widget under it (QTest's widget calls
  // would give the event to the main window itself).
  static QPoint Dans(TEcranPrincipal* ecran, const QWidget* w, QPoint p) { return w->mapTo(ecran, p); }
  static void Capturer(QWidget& w, const char* nom) {
    vt::essai::GarderCapture(w.grab(), nom);
  }
  // Answers a message box by a click on its button of that caption, the
  // click sent where the button stands; its text kept in `questions`.
  static std::function<void(QWidget*)> Repondre(const QString& reponse, std::vector<std::string>& questions) {
    return [reponse, &questions](QWidget* modale) {
      auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(modale);
      ASSERT_NE(boite, nullptr) << modale->metaObject()->className();
      questions.push_back(boite->LabelTexte()->text().toStdString());
      for (TKvdSpeedButton* b : boite->Boutons())
        if (b->Caption().remove('&').trimmed() == reponse)
          QTest::mouseClick(boite->windowHandle(), Qt::LeftButton, {}, b->mapTo(boite, b->rect().center()));
    };
  }
  static bool Place(uint32_t cours, TypeCoursXi& c) {
    return TCours::Lire(cours, c) && c.place < NombrePlaces() && EstPlace(c.etat);
  }
};

TEST_F(PlacementALaSouris, UnCoursNonPlaceGlisseEtDoubleCliqueEstPlace) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  auto* controle = ecran->ControleOnglets();
  TOnglets& onglets = ecran->GroupePrincipal().Onglets();
  // The tab and the display's button are painted controls of the tab strip,
  // clicked where they stand.
  QTest::mouseClick(controle->OngletDe(onglets.Rechercher("COURS")), Qt::LeftButton, {}, QPoint(6, 8));
  VT_ATTENDRE_VRAI(!PositionnementEnCours(), 3000);
  ASSERT_EQ(onglets.Courant(), onglets.Rechercher("COURS")) << (onglets.Courant() ? onglets.Courant()->Nom() : "");
  // The zoomed timetable beside the course list.
  ASSERT_GT(controle->Boutons().size(), 2u);
  QTest::mouseClick(controle->Boutons()[2], Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_NE(ecran->AffichageCompose(), nullptr);
  EXPECT_EQ(ecran->AffichageCompose()->GetNomComplet(), "PRINCIPAL.COURS.GRILLEEDT");

  // The first unplaced course of the list, by a click on its row.
  TFicheListeCours2* fiche = TFicheListeCours2::Instance();
  ASSERT_NE(fiche, nullptr);
  TKvdCustomAbstractList* liste = fiche->ListeCours()->Liste();
  uint32_t cours = 0;
  int32_t ligne = 0;
  for (uint32_t r = 1; !cours && int32_t(r) < liste->RowCount() - liste->FixedRows() + 1; ++r) {
    TypeCoursXi c{};
    const uint32_t n = TFicheListeCours2::CoursDeLaLigne(r);
    if (n && TCours::Lire(n, c) && c.place >= NombrePlaces() && c.duree > 0) {
      cours = n;
      ligne = liste->FixedRows() + int32_t(r) - 1;
    }
  }
  ASSERT_NE(cours, 0u) << "the base has unplaced courses";
  const QRect cellule = liste->RectangleCellule(1, ligne);
  QTest::mouseClick(ecran->windowHandle(), Qt::LeftButton, {}, Dans(ecran, liste->viewport(), cellule.center()));
  QApplication::processEvents();

  // Its frame stands on the grid of its teacher.
  TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
  ASSERT_NE(zoom, nullptr);
  TGrilleZoom* grille = zoom->Grille(1)->Grille();
  // The list hands its selection on to the sheet and the displays when the
  // click has been taken in.
  VT_ATTENDRE_VRAI(grille->isVisible() && grille->BlocDeplacement() && grille->BlocDeplacement()->EstVisible(), 3000);
  Capturer(*ecran, "vt-placement-choisi.png");
  // With one course chosen the week bar shows its potential: each label
  // whole before its strip ("Potentiel" beside its value box was cut).
  auto* barre = ecran->findChild<TQLSkinObjetDomaine*>("ObjetDomaine");
  ASSERT_NE(barre, nullptr);
  int32_t libelles = 0;
  for (int32_t i = 1; i <= barre->NombreDomaines(); ++i) {
    const TQLSkinCustomDomaine* e = barre->Domaine(i);
    if (!e || !e->isVisible() || e->Libelle().empty()) continue;
    ++libelles;
    const QString texte = QString::fromStdString(e->Libelle());
    EXPECT_LE(QFontMetrics(e->FontLibelle).horizontalAdvance(texte) + 20, e->PanneauLibelle()->width()) << e->Libelle();
  }
  EXPECT_GE(libelles, 3);
  TBlocDeplacement* cadre = grille->BlocDeplacement();
  ASSERT_EQ(cadre->NumeroCours, cours);
  QWidget* forme = cadre->ShapeCourante();
  ASSERT_NE(forme, nullptr);
  const TKvdJourneeRessource* jour = cadre->Ligne();
  ASSERT_NE(jour, nullptr);
  // Another place of the frame's day, free for the course.
  const uint32_t depart = cadre->Debut();
  TypeCoursXi avant{};
  ASSERT_TRUE(TCours::Lire(cours, avant));
  uint32_t cible = NombrePlaces();
  for (uint32_t p = jour->PremierePlace(); p + avant.duree <= jour->PremierePlace() + uint32_t(jour->PlacesParJour());
       ++p)
    if (p != depart && grille->PlacePossible(p)) {
      cible = p;
      break;
    }
  ASSERT_LT(cible, NombrePlaces()) << "a free place in the frame's day";
  const bool vertical = grille->Orientation() == 2;
  const int32_t pas = int32_t(cible) - int32_t(depart);
  const QPoint decalage = vertical ? QPoint(0, pas * grille->RowHeight()) : QPoint(pas * grille->ColWidth(), 0);
  const QPoint prise = Dans(ecran, forme, forme->rect().center());
  const QPoint lacher = prise + decalage;

  // Pressed, dragged by steps and released: the frame stands there, the
  // course not yet.
  QTest::mousePress(ecran->windowHandle(), Qt::LeftButton, {}, prise);
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(ecran->windowHandle(), prise + decalage * i / 4);
  QTest::mouseRelease(ecran->windowHandle(), Qt::LeftButton, {}, lacher);
  EXPECT_EQ(cadre->Debut(), cible);
  TypeCoursXi c{};
  EXPECT_FALSE(Place(cours, c));

  // A double click places it there, once the program's box is answered yes.
  std::vector<std::string> questions;
  TRepondeur repondeur({Repondre("Oui", questions)});
  QTest::mouseDClick(ecran->windowHandle(), Qt::LeftButton, {}, lacher);
  QApplication::processEvents();
  EXPECT_TRUE(repondeur.Fini()) << "the confirmation was shown";
  EXPECT_EQ(questions.size(), 1u);
  ASSERT_TRUE(Place(cours, c));
  EXPECT_EQ(c.place, cible);
  // The list shows it placed: it still lists it, in its placed colour.
  bool liste_ = false;
  for (uint32_t r = 1; int32_t(r) < liste->RowCount() - liste->FixedRows() + 1; ++r)
    liste_ |= TFicheListeCours2::CoursDeLaLigne(r) == cours;
  EXPECT_TRUE(liste_);
  Capturer(*ecran, "vt-placement-a-la-souris.png");
  // The placement is a change of the base: closing asks to save it, "Non".
  TRepondeur fermeture({Repondre("Non", questions)});
  ecran->close();
  EXPECT_TRUE(fermeture.Fini());
}

// The courses menu opens the calculation window and the failures' solver
// window, each once a base is open.
TEST_F(PlacementALaSouris, LeMenuDesCoursOuvreLesFenetresDeCalcul) {
  Programme programme;
  TEcranPrincipal* ecran = Ouvrir(programme);
  ASSERT_NE(ecran, nullptr);
  const struct {
    const char* entree;
    QWidget* fenetre;
  } cas[] = {{"CmdCalculateur", programme.application.FicheCalcul()},
             {"CmdRechercheSolutionEchecs", programme.application.FicheSolutioneur()}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.entree);
    auto* action = ecran->menuBar()->findChild<QAction*>(c.entree);
    ASSERT_NE(action, nullptr);
    QMenu* menu = nullptr;
    for (QAction* a : ecran->menuBar()->actions())
      if (a->menu() && a->menu()->actions().contains(action)) menu = a->menu();
    ASSERT_NE(menu, nullptr);
    // Opened with the mouse: the courses menu, then its entry.
    QTest::mouseClick(ecran->menuBar(), Qt::LeftButton, {},
                      ecran->menuBar()->actionGeometry(menu->menuAction()).center());
    VT_ATTENDRE_VRAI(menu->isVisible(), 2000);
    EXPECT_TRUE(action->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    VT_ATTENDRE_VRAI(c.fenetre->isVisible(), 2000);
    c.fenetre->hide();
    QApplication::processEvents();
  }
  ecran->FermerSansQuestion();
}

}  // namespace
}  // namespace vt
