// The room-group sheet over a small base: the message without one group
// selected, the group's rooms with a red line per missing room, the free and
// partly free rooms, and the buttons the user's rights allow.

#include "screens/resources/sheets/FicheGeneration.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QDropEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/ressources/RelationRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/sheets/GroupeDeSalles.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class FicheGeneration : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    ParametresTraitement().SemainesTraitement = TypeDomaineHebdomadaire::Plage(1, 10);
    groupe = Salle("Labos", 3, 20);
    membre = Salle("Labo 1", 1, 25);
    libre = Salle("Labo 2", 1, 30);
    partielle = Salle("Labo 3");
    for (uint32_t s : {groupe, membre, libre, partielle}) liens.push_back(Lier(s, s));
    Lier(groupe, membre);
    CoursPlace(30, 2, E::Pose, Sem(1, 10), {groupe});
    CoursPlace(30, 2, E::Pose, Sem(1, 10), {groupe});
    CoursPlace(30, 1, E::Pose, Sem(1, 10), {partielle});
  }
  void TearDown() override {
    InfosListe(7) = {};
    BaseGrille::TearDown();
  }
  void Selectionner(std::vector<uint32_t> selection, uint32_t courant) {
    InfosListe(7).Selection = std::move(selection);
    InfosListe(7).ElementCourant = courant;
  }
  void Montrer(TFicheGeneration& f) {
    f.resize(700, 420);
    f.Disposer(TClasseTaille::Grande, QRect(0, 0, 700, 420), QRect(0, 0, 700, 420));
    f.show();
    f.Afficher();
    f.Actualiser(1);
  }
  uint32_t groupe = 0, membre = 0, libre = 0, partielle = 0;
  std::vector<uint32_t> liens;
};

TEST_F(FicheGeneration, SansGroupeUnMessageSeulement) {
  struct Cas {
    std::vector<uint32_t> selection;
    uint32_t courant;
    const char* quoi;
  };
  const Cas cas[] = {{{}, 0, "nothing selected"},
                     {{1, 2}, 0, "two rooms"},
                     {{2}, 0, "a single room"}};
  for (const Cas& c : cas) {
    Selectionner(c.selection, c.courant == 0 && c.selection.size() == 1 ? membre : c.courant);
    TFicheGeneration f;
    Montrer(f);
    EXPECT_TRUE(f.LabelMessageAucuneSelection()->isVisible()) << c.quoi;
    EXPECT_FALSE(f.PanelGenererSalle()->isVisible()) << c.quoi;
    EXPECT_EQ(f.LabelMessageAucuneSelection()->text().toStdString(), EcrGenerSelectionnezUnGroupeDeSalles.Texte());
  }
}

TEST_F(FicheGeneration, LignesNecessairesEtSallesDisponibles) {
  Selectionner({liens[0]}, groupe);
  TFicheGeneration f;
  Montrer(f);
  ASSERT_TRUE(f.PanelGenererSalle()->isVisible());
  EXPECT_FALSE(f.LabelMessageAucuneSelection()->isVisible());
  // A red line for the missing room, then the member.
  EXPECT_EQ(f.SalleDeLigne(f.ListeSallesDuGroupe(), 1), 0u);
  EXPECT_EQ(f.SalleDeLigne(f.ListeSallesDuGroupe(), 2), membre);
  EXPECT_EQ(f.SalleDeLigne(f.ListeSallesTotales(), 1), libre);
  EXPECT_EQ(f.SalleDeLigne(f.ListeSallesPartielles(), 1), partielle);
  EXPECT_EQ(f.ListeSallesDuGroupe()->LibelleExtraction().Caption().toStdString(), "1 / 3");
  EXPECT_FALSE(f.BtnGenerer()->isEnabled()) << "a room is missing";

  // Adding follows the right to modify rooms.
  f.ListeSallesTotales()->AjouterSelection(1);
  f.ListeSallesTotales()->SurSelection(f.ListeSallesTotales());
  EXPECT_EQ(f.BtnAjouterSalleTotale()->isEnabled(), DroitModifierSalles());
  f.AjouterSalleAuGroupe(f.ListeSallesTotales());
  const bool ajoutee = GestionGroupeDeSalles().EmplacementDe(libre) != 0;
  EXPECT_EQ(ajoutee, DroitModifierSalles());
  vt::essai::GarderCapture(f.grab(), "groupesalle.png");

  f.Masquer();
  EXPECT_FALSE(GestionGroupeDeSalles().Ouvert()) << "the computation lives while the sheet shows";
}

// A planner without the right to change rooms sees the buttons greyed; a
// drop or a double action on a row, which reach the same operations, tell
// him why nothing moves. They did nothing and said nothing.
TEST_F(FicheGeneration, SansLeDroitLesGestesDisentPourquoi) {
  ConnecterSuperviseurEssai();
  struct Fin {
    ~Fin() { TerminerUtilisateurs(); }
  } fin;
  ConnecterEnConsultation("LECTEUR");
  ASSERT_FALSE(DroitModifierSalles());
  std::vector<std::string> messages;
  const auto ancienne = InstallerBoiteDeDialogue([&](const std::string& texte, const std::string&, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t, uint8_t) {
    messages.push_back(texte);
    return BD_ReponseOK;
  });
  Selectionner({liens[0]}, groupe);
  TFicheGeneration f;
  Montrer(f);
  f.ListeSallesTotales()->AjouterSelection(1);
  f.AjouterSalleAuGroupe(f.ListeSallesTotales());
  f.ListeSallesDuGroupe()->AjouterSelection(2);
  f.RetirerSalleDuGroupe();
  InstallerBoiteDeDialogue(ancienne);
  EXPECT_EQ(GestionGroupeDeSalles().EmplacementDe(libre), 0u);
  EXPECT_NE(GestionGroupeDeSalles().EmplacementDe(membre), 0u);
  EXPECT_EQ(messages, std::vector<std::string>(2, EcrGenerSansDroitModifierSalles.Texte()));
}

// The red point of the title says that the group is closed to the planner:
// hidden for the administrator, who may change it, shown for a visitor.
TEST_F(FicheGeneration, LePointRougeDitUnGroupeFerme) {
  ConnecterSuperviseurEssai();
  struct Fin {
    ~Fin() { TerminerUtilisateurs(); }
  } fin;
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(groupe, r));
  r.salle.protection = uint32_t(TypeProtectionAcces::AccesProtege);
  ASSERT_FALSE(Ressources()->ModifierArticle(groupe, &r));
  for (const bool visiteur : {false, true}) {
    if (visiteur) ConnecterEnConsultation("visiteur");
    Selectionner({liens[0]}, groupe);
    TFicheGeneration f;
    Montrer(f);
    EXPECT_EQ(f.ImageProtection()->isVisible(), visiteur) << (visiteur ? "visitor" : "administrator");
    f.Masquer();
  }
}

// Between the lists a dragged room's ghost goes on following the pointer,
// in navy, and the panel takes no drop; it had stayed where the last list
// left it.
TEST_F(FicheGeneration, EntreLesListesLeFantomeSuitEnBleuMarine) {
  ConnecterSuperviseurEssai();
  struct Fin {
    ~Fin() { TerminerUtilisateurs(); }
  } fin;
  Selectionner({liens[0]}, groupe);
  TFicheGeneration f;
  Montrer(f);
  QWidget* panneau = f.PanelGenererSalle();
  QMimeData lignes;
  lignes.setData(TQLSkinListe::TypeMimeLignes, "1");
  const QPoint point = f.BtnGenerer()->geometry().center();
  QDragEnterEvent entree(point, Qt::MoveAction, &lignes, Qt::LeftButton, {});
  QApplication::sendEvent(panneau, &entree);
  EXPECT_TRUE(entree.isAccepted()) << "the panel takes the enter, so that the moves come";
  const QPoint ailleurs = point + QPoint(7, 3);
  QDragMoveEvent deplacement(ailleurs, Qt::MoveAction, &lignes, Qt::LeftButton, {});
  QApplication::sendEvent(panneau, &deplacement);
  EXPECT_FALSE(deplacement.isAccepted()) << "no drop between the lists";
  EXPECT_TRUE(f.Fantome()->isVisible());
  EXPECT_EQ(f.Fantome()->pos(), ailleurs + QPoint(2, 2));
  EXPECT_EQ(f.Fantome()->palette().color(QPalette::Window), QColor(0, 0, 128));
  QDropEvent depot(QPointF(ailleurs), Qt::MoveAction, &lignes, Qt::LeftButton, {});
  QApplication::sendEvent(panneau, &depot);
  EXPECT_FALSE(f.Fantome()->isVisible());
  f.Masquer();
}

// A room dragged with the mouse from the free rooms onto the group's list:
// press, move past the drag distance, over the group's list (the ghost turns
// green), release. The platform's drag carries it, so a display is needed:
// the offscreen platform drops nothing, and the test then starts its program
// again on the xcb platform in a virtual X server (xvfb-run, which
// tools/setup installs), where it runs for real; a missing xvfb-run fails.
TEST_F(FicheGeneration, UnVraiGlisserDeposerAjouteLaSalle) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    // The X platform plugin reaches the message bus library, whose memory is not ours.
    env.insert("LSAN_OPTIONS", "suppressions=" VT_FUITES_SYSTEME_X);
    QProcess enfant;
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    enfant.start("xvfb-run", {"-a", "-s", "-screen 0 1280x1024x24", QCoreApplication::applicationFilePath(),
                              "--gtest_filter=FicheGeneration.UnVraiGlisserDeposerAjouteLaSalle"});
    ASSERT_TRUE(enfant.waitForStarted(10000)) << "xvfb-run cannot be started (tools/setup installs xvfb)";
    ASSERT_TRUE(enfant.waitForFinished(120000)) << "the drag under xvfb-run did not end";
    const std::string sortie = enfant.readAll().toStdString();
    EXPECT_EQ(enfant.exitStatus(), QProcess::NormalExit) << sortie;
    EXPECT_EQ(enfant.exitCode(), 0) << sortie;
    EXPECT_NE(sortie.find("[  PASSED  ] 1 test."), std::string::npos) << "run and passed on the xcb platform:\n"
                                                                       << sortie;
    return;
  }
  // The supervisor may change rooms.
  ConnecterSuperviseurEssai();
  struct Fin {
    ~Fin() { TerminerUtilisateurs(); }
  } fin;
  ASSERT_TRUE(DroitModifierSalles());
  Selectionner({liens[0]}, groupe);
  TFicheGeneration f;
  Montrer(f);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  ASSERT_EQ(f.SalleDeLigne(f.ListeSallesTotales(), 1), libre);
  TKvdStringList* source = f.ListeSallesTotales()->Liste();
  TKvdStringList* cible = f.ListeSallesDuGroupe()->Liste();
  const QPoint depart = source->RectangleCellule(0, source->FixedRows()).center();
  const QPoint arrivee = cible->RectangleCellule(0, cible->FixedRows()).center();
  // The row chosen by a click, then pressed again to drag it.
  QTest::mouseClick(source->viewport(), Qt::LeftButton, {}, depart);
  QTest::qWait(300);
  ASSERT_EQ(f.ListeSallesTotales()->NombreSelections(), 1);
  QTest::mousePress(source->viewport(), Qt::LeftButton, {}, depart);
  // The drag runs its own loop: the pointer goes on from timers.
  bool fantomeVert = false;
  QTimer::singleShot(100, &f, [&] { QTest::mouseMove(cible->viewport(), arrivee); });
  QTimer::singleShot(200, &f, [&] { QTest::mouseMove(cible->viewport(), arrivee + QPoint(3, 1)); });
  QTimer::singleShot(300, &f, [&] {
    fantomeVert = f.Fantome()->isVisible() && f.Fantome()->palette().color(QPalette::Window) == QColor(0, 128, 0);
    QTest::mouseRelease(cible->viewport(), Qt::LeftButton, {}, arrivee + QPoint(3, 1));
  });
  QTest::mouseMove(source->viewport(), depart + QPoint(QApplication::startDragDistance() + 10, 0));
  QTest::qWait(400);
  EXPECT_TRUE(fantomeVert) << "a drag from the free rooms to the group shows a green ghost";
  EXPECT_FALSE(f.Fantome()->isVisible());
  EXPECT_NE(GestionGroupeDeSalles().EmplacementDe(libre), 0u) << "the dropped room joins the group";
  vt::essai::GarderCapture(f.grab(), "groupesalle-glisser.png");
}

}  // namespace
}  // namespace vt::essai
