#include "solver/screens/EcransCalcul.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include "ui/lists/skin/ListeSkinnee.h"
#include <functional>
#include <stdexcept>

#include "foundation/services/BoiteDeDialogue.h"
#include "solver/screens/EcranPreferencePlacement.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/SkinCtrls.h"

namespace vt {
namespace {

// A port whose placement runs a script against the window.
struct PortEssaiEcrans : IPortCalculateur {
  TFiguresHeures figures;
  TOptionsCalcul options;
  int64_t volumeEchecs = 0;
  std::function<void(IProgressionCalculCours&)> placement;
  std::function<void(IProgressionSolutionneur&)> resolution;
  bool ficheCours = true;
  uint32_t coursActualise = 99;
  TypeDomaineHebdomadaire SemainesTraitees() override { return TypeDomaineHebdomadaire::Plage(1, 10); }
  TOptionsCalcul Options() override { return options; }
  void DefinirFractionnerFixes(bool v) override { options.fractionnerFixes = v; }
  void DefinirReinitialiserFamille(bool) override {}
  int comptages = 0;
  TParametresUtilisateur* parametres = nullptr;
  TParametresUtilisateur* ParametresUtilisateur() override { return parametres; }
  TFiguresHeures CompterHeures(const TypeDomaineHebdomadaire&) override {
    ++comptages;
    return figures;
  }
  void PlacerAutomatiquement(IProgressionCalculCours& p, uint32_t, const TypeDomaineHebdomadaire&) override {
    if (placement) placement(p);
  }
  void ActualiserApresCalcul(uint32_t cours) override { coursActualise = cours; }
  void ReinitialiserEchecs(const TypeDomaineHebdomadaire&) override {}
  void ResoudreEchecs(IProgressionSolutionneur& p, const TypeDomaineHebdomadaire&) override {
    if (resolution) resolution(p);
  }
  int64_t VolumeEchecs(const TypeDomaineHebdomadaire&, bool) override { return volumeEchecs; }
  int32_t PlacesParHeure() override { return 2; }
  std::string TexteDuree(double demiHeures) override { return std::to_string(int(demiHeures)); }
  bool FicheCoursVisible() override { return ficheCours; }
  void AfficherFicheCours(bool v) override { ficheCours = v; }
};

// Answers every box with `reponse` and counts them.
struct Boites {
  int32_t reponse;
  int nombre = 0;
  TBoiteDeDialogue avant;
  explicit Boites(int32_t r) : reponse(r) {
    avant = InstallerBoiteDeDialogue([this](auto&&...) {
      ++nombre;
      return reponse;
    });
  }
  ~Boites() { InstallerBoiteDeDialogue(avant); }
};

TEST(FicheCalcul, SansCoursExtraitLeLancementResteInterdit) {
  PortEssaiEcrans port;
  TParametresUtilisateur parametres;
  port.parametres = &parametres;
  TFicheCalcul f(port);
  f.show();
  EXPECT_FALSE(f.BoutonLancerCalcul()->isEnabled());
  EXPECT_FALSE(port.ficheCours);  // the course sheet is hidden while shown
  port.figures.coursExtraitCompte = true;
  port.figures.extraits = {2, 0, 3, 5, 0};
  port.figures.totalExtraits = 10;
  f.Actualiser();
  EXPECT_TRUE(f.BoutonLancerCalcul()->isEnabled());
  EXPECT_EQ(f.GaugeCalculateur()->maximum(), 10);
  EXPECT_EQ(f.GaugeCalculateur()->value(), 5);
  EXPECT_EQ(f.Figure(2, true)->text(), "6");  // twice the hours
  // The placement tab's split-fixed option recounts the window.
  auto* preference = static_cast<TFichePreferencePlacement*>(f.FramePreference());
  ASSERT_NE(preference, nullptr);
  const int comptages = port.comptages;
  preference->CBFractionnerFixes()->click();
  EXPECT_EQ(port.comptages, comptages + 1);
  EXPECT_TRUE(parametres.FractionnerFixes());
  f.hide();
  EXPECT_TRUE(port.ficheCours);
}

// As a picture: each heading over its right-aligned figures, every criterion
// row whole, the texts in the buttons' font.
TEST(FicheCalcul, TitresListeEtPolicesALeurPlace) {
  PortEssaiEcrans port;
  TParametresUtilisateur parametres;
  port.parametres = &parametres;
  TFicheCalcul f(port);
  f.show();
  QApplication::processEvents();
  for (bool extraits : {true, false})
    EXPECT_EQ(f.TitreColonne(extraits)->alignment() & Qt::AlignHorizontal_Mask,
              f.Figure(0, extraits)->alignment() & Qt::AlignHorizontal_Mask);
  TQLSkinListe* liste = static_cast<TFichePreferencePlacement*>(f.FramePreference())->GrilleCriteres();
  const QRect derniere = liste->Liste()->RectangleCellule(0, liste->Liste()->RowCount() - 1);
  EXPECT_LE(derniere.bottom(), liste->Liste()->viewport()->height() - 1);
  const QFontInfo bouton(f.BoutonLancerCalcul()->font());
  for (QWidget* texte : std::initializer_list<QWidget*>{f.TitreColonne(true), f.Figure(2, false), liste}) {
    const QFontInfo police(texte->font());
    EXPECT_EQ(police.family(), bouton.family());
    EXPECT_EQ(police.pixelSize(), bouton.pixelSize());
  }
}

// The settings pages handed over at start come as tabs before the window's
// own "Placement" tab, which stays the one shown first; a page is made when
// its tab is clicked and dropped when another tab is.
TEST(FicheCalcul, LesOngletsDesParametresPrecedentPlacement) {
  int pagesFaites = 0;
  InstallerOngletsParametresCalcul({{"Pause déjeuner", [&](QWidget* p) {
                                       ++pagesFaites;
                                       auto* l = new QLabel(QStringLiteral("page"), p);
                                       l->setObjectName(QStringLiteral("PageEssai"));
                                       return l;
                                     }}});
  PortEssaiEcrans port;
  TParametresUtilisateur parametres;
  port.parametres = &parametres;
  {
    TFicheCalcul f(port);
    f.show();
    QApplication::processEvents();
    auto* onglets = f.findChild<QTabBar*>();
    ASSERT_TRUE(onglets);
    ASSERT_EQ(onglets->count(), 2);
    EXPECT_EQ(onglets->tabText(0), QStringLiteral("Pause déjeuner"));
    EXPECT_EQ(onglets->currentIndex(), 1);
    EXPECT_TRUE(f.FramePreference()->isVisible());
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center());
    QApplication::processEvents();
    auto* page = f.findChild<QLabel*>(QStringLiteral("PageEssai"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(f.FramePreference()->isVisible());
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_FALSE(f.findChild<QLabel*>(QStringLiteral("PageEssai")));
    EXPECT_TRUE(f.FramePreference()->isVisible());
    EXPECT_EQ(pagesFaites, 1);
    // While an entry runs on the page shown, its tab stays, and the entry
    // learns that the change was refused.
    InstallerTesterSaisieEnCours([] { return true; });
    EtatSaisie() = 0;
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center());
    QApplication::processEvents();
    InstallerTesterSaisieEnCours(nullptr);
    EXPECT_EQ(onglets->currentIndex(), 1);
    EXPECT_TRUE(f.FramePreference()->isVisible());
    EXPECT_EQ(pagesFaites, 1);
    EXPECT_TRUE(EtatSaisie() & SaisieAnnulee);
    EtatSaisie() = 0;
  }
  InstallerOngletsParametresCalcul({});
}

// A settings page is drawn for the wider settings window, its parts placed
// by hand: its tab shows it whole, the window widening for it, where it was
// cut at the window's right edge.
TEST(FicheCalcul, UnePageDeParametresSeVoitEntiere) {
  InstallerOngletsParametresCalcul({{"Sites", [](QWidget* p) {
                                       auto* page = new QWidget(p);
                                       auto* titre = new QLabel(QStringLiteral("Sites"), page);
                                       titre->setGeometry(0, 0, 640, 24);
                                       auto* droite = new QLabel(QStringLiteral("droite"), page);
                                       droite->setObjectName(QStringLiteral("PartieDroite"));
                                       droite->setGeometry(540, 40, 100, 20);
                                       return page;
                                     }}});
  PortEssaiEcrans port;
  TParametresUtilisateur parametres;
  port.parametres = &parametres;
  {
    TFicheCalcul f(port);
    f.show();
    QApplication::processEvents();
    auto* onglets = f.findChild<QTabBar*>();
    ASSERT_TRUE(onglets);
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center());
    QApplication::processEvents();
    auto* droite = f.findChild<QLabel*>(QStringLiteral("PartieDroite"));
    ASSERT_TRUE(droite);
    EXPECT_EQ(droite->visibleRegion().boundingRect().size(), droite->size());
  }
  InstallerOngletsParametresCalcul({});
}

// An unconfirmed stop cuts only the phase in hand: the counting ends early,
// the placement goes on to its next phase, not interrupted.
TEST(FicheCalcul, ArretNonConfirmeCoupeSeulementLaPhase) {
  PortEssaiEcrans port;
  port.figures.coursExtraitCompte = true;
  TFicheCalcul f(port);
  f.show();
  Boites non(MR_Non);
  int comptes = 0;
  bool interrompuApres = true;
  port.placement = [&](IProgressionCalculCours& p) {
    p.Phase(PC_ComptagePlaces, true);
    for (uint32_t i = 0; i < 100 && !p.Interrompu(); ++i) {
      ++comptes;
      if (i == 4) f.Abandonner();
    }
    p.Phase(PC_ComptagePlaces, false);
    interrompuApres = p.Interrompu();
  };
  f.LancerCalcul();
  EXPECT_EQ(non.nombre, 1);
  EXPECT_EQ(comptes, 5);
  EXPECT_FALSE(interrompuApres);
  EXPECT_FALSE(f.EnCours());
  EXPECT_TRUE(f.BoutonAnnuler()->isEnabled());

  // Confirmed, the stop holds past the phase's end.
  Boites oui(MR_Oui);
  port.placement = [&](IProgressionCalculCours& p) {
    p.Phase(PC_ComptagePlaces, true);
    f.Abandonner();
    p.Phase(PC_ComptagePlaces, false);
    interrompuApres = p.Interrompu();
  };
  f.LancerCalcul();
  EXPECT_TRUE(interrompuApres);
  EXPECT_TRUE(f.StopConfirme());
}

// The solver phase of one course stops by itself when its five minutes are
// spent; the clock is moved by hand.
TEST(FicheCalcul, LePhaseSolutionneurSArreteAuBoutDuBudget) {
  PortEssaiEcrans port;
  uint64_t maintenant = 5000;
  TFicheCalcul f(port, [&] { return maintenant; });
  f.show();
  port.placement = [&](IProgressionCalculCours& p) {
    p.Phase(PC_Solutionneur, true);
    maintenant += 999;
    EXPECT_FALSE(p.Interrompu());
    EXPECT_TRUE(f.JaugeResolution()->isHidden());
    maintenant += 1;
    EXPECT_FALSE(p.Interrompu());
    EXPECT_FALSE(f.JaugeResolution()->isHidden());
    maintenant = 5000 + BudgetSolutionneurCoursMs - 1;
    EXPECT_FALSE(p.Interrompu());
    maintenant += 1;
    EXPECT_TRUE(p.Interrompu());
    p.Phase(PC_Solutionneur, false);
    EXPECT_FALSE(p.Interrompu());  // the next course gets its own budget
    p.Phase(PC_ArretSurEchec, true);
    p.AfficherNombre(42);
  };
  f.LancerCalcul();
  EXPECT_EQ(port.coursActualise, 42u);
}

// The improvement phase asks its own wait screen.
TEST(FicheCalcul, PhaseAmeliorationInterrompueParSonEcran) {
  PortEssaiEcrans port;
  TFicheCalcul f(port);
  port.placement = [&](IProgressionCalculCours& p) {
    p.Phase(PC_Amelioration, true);
    ASSERT_NE(f.PatiencePhase(), nullptr);
    EXPECT_FALSE(p.Interrompu());
    static_cast<TQLSkinPatience*>(f.PatiencePhase())->Interrompre();
    EXPECT_TRUE(p.Interrompu());
    p.Phase(PC_Amelioration, false);
    EXPECT_EQ(f.PatiencePhase(), nullptr);
  };
  f.LancerCalcul();
}

TEST(FicheSolutioneur, TempsEcoule) {
  struct Cas {
    uint32_t ticks;
    const char* attendu;
  };
  const Cas cas[] = {{0, ""}, {29, ""}, {30, "1mn"}, {1799, "59mn"}, {1800, "1h0mn"}, {61 * 30, "1h1mn"},
                     {2 * 1800 + 59, "2h1mn"}};
  for (const Cas& c : cas) EXPECT_EQ(TexteTempsEcoule(c.ticks, "h", "mn"), c.attendu) << c.ticks;

  PortEssaiEcrans port;
  TFicheSolutioneur f(port);
  for (int i = 0; i < 61 * 30; ++i) f.Tic();
  EXPECT_EQ(f.LabelTemps()->text(), "1h1mn");
}

TEST(FicheSolutioneur, SansEchecOnNePeutPasLancer) {
  PortEssaiEcrans port;
  TFicheSolutioneur f(port);
  EXPECT_EQ(TFicheSolutioneur::Ouverte(), &f);
  f.show();
  EXPECT_FALSE(f.BtnLancer()->isEnabled());
  EXPECT_EQ(f.Label1()->text(), "Aucun cours en échec");
  f.hide();
  port.volumeEchecs = 8;
  port.resolution = [&](IProgressionSolutionneur& p) {
    p.AfficherPasse(2, 0);
    EXPECT_EQ(f.LabelPasse()->text(), "(2ème passe) :");
    port.volumeEchecs = 1;
  };
  f.show();
  EXPECT_TRUE(f.BtnLancer()->isEnabled());
  f.Lancer();
  EXPECT_TRUE(f.BtnLancer()->isEnabled());
  EXPECT_FALSE(f.BtnInterrompre()->isEnabled());
}

// A search that fails (the base refused a write) leaves the window as it was
// before the run, not stuck with only "Interrompre" usable.
TEST(FicheSolutioneur, UneRechercheEnErreurRendLaFenetre) {
  PortEssaiEcrans port;
  port.volumeEchecs = 8;
  port.resolution = [](IProgressionSolutionneur&) { throw std::runtime_error("base refusée"); };
  TFicheSolutioneur f(port);
  f.show();
  EXPECT_THROW(f.Lancer(), std::runtime_error);
  EXPECT_TRUE(f.BtnLancer()->isEnabled());
  EXPECT_FALSE(f.BtnInterrompre()->isEnabled());
  EXPECT_TRUE(f.BtnFermer()->isEnabled());
}

}  // namespace
}  // namespace vt
