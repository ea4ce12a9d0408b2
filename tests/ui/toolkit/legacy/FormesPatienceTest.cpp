/*
 * Checks the wait windows shown while a task runs, and the gauge one of them carries. Each hook
 * opens its window, runs the routine it was given and frees the window, so the tests look at it
 * from inside the routine and check afterwards that it is gone. The fixture installs the default
 * hooks and puts the previous ones back. Layout, interruption and the gauge's bounds are tested on
 * objects built directly, without any task.
 */
#include "ui/toolkit/legacy/FormesPatience.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <stdexcept>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/MethodesMathematique.h"

namespace vt {
namespace {

// The wait window shown now, if any.
template <class T>
T* FenetreVisible() {
  // qobject_cast also accepts classes derived from T, so a base class finds any window built on
  // it. The first visible match is returned.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return f;
  return nullptr;
}

class Patiences : public testing::Test {
 protected:
  void SetUp() override { InstallerPatiencesParDefaut(); }
  void TearDown() override { InstallerCrochetsPatience(avant_); }
  // Read when the fixture is constructed, which gtest does before SetUp, so it holds the hooks as
  // they were before the defaults replaced them.
  TCrochetsPatience avant_ = CrochetsPatience();
};

TEST_F(Patiences, ChaqueCrochetMontreSaFenetrePendantLaTache) {
  struct Cas {
    const char* nom;
    std::function<void(const TRoutinePatience&)> appeler;
    std::function<QWidget*()> chercher;
  };
  // Only the address matters: the Patienter2Parametre case checks that the pointer reaches the
  // routine unchanged.
  int p = 0;
  const Cas cas[] = {
      {"Patienter", [](auto& t) { Patienter("Tri en cours", t); }, [] { return FenetreVisible<TPatienter>(); }},
      {"PatienterMethode", [](auto& t) { PatienterMethode("Tri", t); }, [] { return FenetreVisible<TPatienter>(); }},
      {"Patienter2", [](auto& t) { Patienter2("Traitement en cours", t); },
       [] { return FenetreVisible<TPatience2>(); }},
      {"Patienter2Parametre", [&](auto& t) { Patienter2Parametre("x", [&](void* q) { EXPECT_EQ(q, &p); t(); }, &p); },
       [] { return FenetreVisible<TPatience2>(); }},
      {"Patienter2Methode", [](auto& t) { Patienter2Methode("x", t); }, [] { return FenetreVisible<TPatience2>(); }},
      {"PatienterImp", [](auto& t) { PatienterImp("Calcul", t, false, true, {}); },
       [] { return FenetreVisible<TPatienterImp>(); }},
      {"PatienterImpMethode", [](auto& t) { PatienterImpMethode("Calcul", true, false, t, {}); },
       [] { return FenetreVisible<TPatienterImp>(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A QPointer turns null when its widget is destroyed. What has to be known about the live
    // window is therefore kept in vu and modale, read while the task runs.
    QPointer<QWidget> vue;
    bool vu = false, modale = false;
    c.appeler([&] {
      vue = c.chercher();
      vu = vue != nullptr;
      modale = vue && vue->windowModality() == Qt::ApplicationModal;
    });
    EXPECT_TRUE(vu);
    EXPECT_TRUE(modale);
    EXPECT_TRUE(vue.isNull());  // freed once the task has run
  }
}

TEST_F(Patiences, LeCompteurAppelleLaRoutineEnDecomptant) {
  std::vector<QString> comptes;
  // The counter shows the calls still to make, the current one included, so three calls read 3, 2
  // and 1.
  PatienterCompteur("Import", [&] { comptes.push_back(FenetreVisible<TPatienceCompteur>()->Compteur()->text()); }, 3);
  EXPECT_EQ(comptes, (std::vector<QString>{"3", "2", "1"}));
  // With 0 the window shows "0" and nothing is called: the counter is read
  // when the window shows.
  struct Espion : QObject {
    QString vu;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show)
        if (auto* f = qobject_cast<TPatienceCompteur*>(o)) vu = f->Compteur()->text();
      return false;
    }
  } espion;
  // The filter sits on the application because the window does not exist yet. It sees the events
  // of every object, hence the cast in eventFilter, and returns false so that they go on to their
  // receivers.
  qApp->installEventFilter(&espion);
  int appels = 0;
  PatienterCompteur("Rien", [&] { ++appels; }, 0);
  qApp->removeEventFilter(&espion);
  EXPECT_EQ(espion.vu, "0");
  EXPECT_EQ(appels, 0);
}

TEST_F(Patiences, UneExceptionMasqueEtLibereLaFenetrePuisPasse) {
  QPointer<QWidget> vue;
  bool vu = false;
  // The exception has to reach the caller with its type intact, yet only after the window is
  // freed; a modal window left behind would block the rest of the application.
  EXPECT_THROW(PatienterImp(
                   "Calcul",
                   [&] {
                     vue = FenetreVisible<TPatienterImp>();
                     vu = vue != nullptr;
                     throw std::runtime_error("echec");
                   },
                   true, true, {}),
               std::runtime_error);
  EXPECT_TRUE(vu);
  EXPECT_TRUE(vue.isNull());
  EXPECT_EQ(FenetreVisible<TFenetrePatience>(), nullptr);
  EXPECT_THROW(Patienter2("x", [] { throw std::logic_error("y"); }), std::logic_error);
  EXPECT_EQ(FenetreVisible<TFenetrePatience>(), nullptr);
}

TEST_F(Patiences, InterruptionConfirmeeUneSeuleFois) {
  int questions = 0;
  TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t boutons,
          uint8_t genre) {
        ++questions;
        EXPECT_EQ(boutons, 3u);
        EXPECT_EQ(genre, 1);
        EXPECT_FALSE(texte.empty());
        // The first question gets 7, No, and later ones get 6, Yes. Only 6 interrupts, so the
        // three clicks below give two questions and one call of the routine.
        return questions == 1 ? 7 : 6;  // No, then Yes
      });
  int interruptions = 0;
  TPatienterImp f("Calcul", [&] { ++interruptions; });
  f.InterrompreClick();  // answered No: nothing
  EXPECT_FALSE(f.Interrompu());
  f.Interrompre()->click();  // answered Yes
  EXPECT_TRUE(f.Interrompu());
  f.InterrompreClick();  // already interrupted: no question
  // The fixture restores only the wait hooks, so this one is put back here. Left installed, it
  // would keep a reference to the local questions counter.
  InstallerBoiteDeDialogue(avant);
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(interruptions, 1);
}

TEST_F(Patiences, DispositionDesFenetres) {
  TPatienterImp jauge("Génération des emplois du temps", {});
  // The gauge takes the place of the text, and the interrupt button is hidden too. The window is
  // never shown, so visibility is asked relative to it.
  jauge.AfficherJauge(false);
  EXPECT_FALSE(jauge.Texte()->isVisibleTo(&jauge));
  EXPECT_FALSE(jauge.Interrompre()->isVisibleTo(&jauge));
  EXPECT_TRUE(jauge.PanelJauge()->isVisibleTo(&jauge));
  EXPECT_EQ(jauge.Jauge()->BarreGauche()->Color(), QColor(255, 0, 0));
  TPatienterImp simple("Calcul", {});
  EXPECT_TRUE(simple.Texte()->isVisibleTo(&simple));
  EXPECT_TRUE(simple.Interrompre()->isVisibleTo(&simple));
  EXPECT_EQ(simple.width(), 172);
  // A long text widens the window to it.
  TPatienter large("Reconstruction de l'affichage des domaines de présence");
  // 172 is the width for a short text, as the previous window shows, and the label keeps at least
  // 4 pixels beyond the measured text.
  EXPECT_GT(large.width(), 172);
  EXPECT_GE(large.Texte()->width(),
            QFontMetrics(large.Texte()->font()).horizontalAdvance(large.Texte()->Caption()) + 4);
  TPatience2 bande("Traitement en cours...");
  EXPECT_EQ(bande.Texte()->x(), 48);
  EXPECT_EQ(bande.Texte()->width(), 160);
  // The label is centred in a height of 49; one 15 pixels high would sit at (49 - 15) / 2 = 17.
  EXPECT_EQ(bande.Texte()->y(), (49 - bande.Texte()->height()) / 2);
  jauge.Jauge()->SetProgress(5);
}

// The gauge keeps Depart below Arrive and the progress between them, both ends allowed. A value
// that would break this is ignored and not clamped, except that raising Depart pulls the progress
// up with it.
TEST(Jauge, BornesEtDisposition) {
  TJauge j;
  j.resize(300, 40);
  j.SetProgress(11);  // above Arrive (10): ignored
  EXPECT_EQ(j.Progress(), 0u);
  j.SetProgress(5);
  EXPECT_EQ(j.Progress(), 5u);
  j.SetDepart(7);  // raises the progress
  EXPECT_EQ(j.Progress(), 7u);
  j.SetDepart(10);  // not below Arrive: ignored
  EXPECT_EQ(j.Depart(), 7u);
  j.SetArrive(8);  // lowers nothing here
  j.SetProgress(8);
  j.SetArrive(20);
  j.SetArrive(7);  // not above Depart: ignored
  EXPECT_EQ(j.Arrive(), 20u);
  j.SetProgress(6);  // below Depart: ignored
  EXPECT_EQ(j.Progress(), 8u);

  // The done part is the rounded share of the frame's inner width.
  const int b = 2;
  // One step out of 13 is done. If the inner width were 130, the share would be 10 and the bar 11
  // wide: one pixel is added unless the share is zero.
  const int attendu = MulDiv(j.Cadre()->width() - 2 * b - 4, 8 - 7, 20 - 7);
  EXPECT_EQ(j.BarreGauche()->width(), attendu == 0 ? 0 : attendu + 1);
  j.SetProgressVisible(true);
  j.SetResteVisible(true);
  j.SetProgress(14);
  EXPECT_EQ(j.LabelReste()->text(), "6");
  // The bar's x is added to the frame's because the bar is placed inside the frame and the marker
  // in the gauge itself.
  EXPECT_EQ(j.Marqueur()->x(),
            j.BarreGauche()->x() + j.Cadre()->x() + j.BarreGauche()->width() - 2);
  EXPECT_TRUE(j.BarreDroite()->isVisibleTo(&j));
  // The remaining count depends on the progress display: hiding the progress turns it off as well.
  j.SetProgressVisible(false);
  EXPECT_FALSE(j.ResteVisible());
  EXPECT_FALSE(j.BarreDroite()->isVisibleTo(&j));
  j.SetResteVisible(true);  // not without the progress
  EXPECT_FALSE(j.ResteVisible());
}

}  // namespace
}  // namespace vt
