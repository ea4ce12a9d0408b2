#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStackedWidget>
#include <QTest>
#include <filesystem>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/services/InstanceUnique.h"
#include "foundation/services/Patience.h"
#include "solver/ports/PortsCalcul.h"
#include "tests/app/ApplicationEssai.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::Programme;

// The program's start on the offscreen platform: the main window opens with
// a folded tab area and draws something at its own size; the start installs
// the skinned wait screens, the pump and the application's services.
TEST(EcranPrincipal, SOuvreHorsEcranEtSeDessine) {
  Programme programme;
  TApplicationVT& application = programme.application;
  const QString verrou = QString("veltaro-essai-%1").arg(QCoreApplication::applicationPid());
  ASSERT_TRUE(application.PremiereInstance(verrou));
  // A second start under the same name is refused.
  EXPECT_FALSE(application.PremiereInstance(verrou));
  // The mark of this test's own name goes with it (the lock stays held).
  std::filesystem::remove(std::filesystem::path(DossierMarquesInstance()) / (verrou.toStdString() + ".instance"));
  application.Demarrer();
  EXPECT_EQ(&ServicesApplicationToolkit(), static_cast<IServicesApplicationToolkit*>(&application));
  EXPECT_NE(application.GetSkinData(1), nullptr);

  TEcranPrincipal* ecran = application.EcranPrincipal();
  ecran->show();
  QApplication::processEvents();
  // No base open: the strip is folded and holds no tab.
  EXPECT_TRUE(ecran->ControleOnglets()->OngletsGraphiques().empty());
  EXPECT_EQ(ecran->ControleOnglets()->height(), 0);
  EXPECT_EQ(ecran->Pages()->count(), 0);
  const QImage image = ecran->grab().toImage();
  EXPECT_EQ(image.size(), ecran->size());
  EXPECT_GE(ecran->width(), 1024);
  // Not blank: more than one colour is drawn.
  const QRgb premier = image.pixel(0, 0);
  bool varie = false;
  for (int y = 0; y < image.height() && !varie; y += 3)
    for (int x = 0; x < image.width() && !varie; x += 3) varie = image.pixel(x, y) != premier;
  EXPECT_TRUE(varie);
  EXPECT_TRUE(vt::essai::GarderCapture(image, "veltaro-ecran-principal.png"));

  // The wait hook now opens a skinned screen, and the pump runs events.
  bool vu = false;
  PatienterImp("essai", [&] {
    vu = PatienceCourante() != nullptr;
    AvancerCalcul();
  }, false, true, nullptr);
  EXPECT_TRUE(vu);
  ecran->close();
}

// What the base's settings and the profile's rights show, once a base is open.
TEST(EcranPrincipal, OngletsSelonLaBaseEtLesDroits) {
  Programme programme;
  struct Cas {
    bool eleves, droits, demandes, consultation, modules;
  };
  for (const Cas c : {Cas{false, false, false, false, false}, Cas{true, true, true, true, true},
                      Cas{true, false, false, true, false}}) {
    TContexteOnglets contexte;
    contexte.GestionParEleves = [c] { return c.eleves; };
    contexte.ModulesEtCursusActives = [c] { return c.modules; };
    contexte.DemandesReservation = [c] { return c.demandes; };
    contexte.Droit = [c](int32_t) { return c.droits; };
    contexte.DroitNonRestreint = [c](int32_t) { return c.consultation; };
    TEcranPrincipal ecran(nullptr, contexte);
    ecran.BaseOuverte(true);
    TOnglets& onglets = ecran.GroupePrincipal().Onglets();
    auto visible = [&](const char* o, const char* a = nullptr) {
      TOnglet* t = onglets.Rechercher(o);
      if (!t) return false;
      return a ? t->Affichages().Rechercher(a)->Visible : t->Visible;
    };
    SCOPED_TRACE(std::to_string(c.eleves) + std::to_string(c.droits) + std::to_string(c.demandes) + std::to_string(c.consultation));
    EXPECT_EQ(onglets.Nombre(), c.demandes ? 10 : 9);
    EXPECT_EQ(visible("ETUDIANTS"), c.eleves);
    EXPECT_EQ(visible("MODULESCURSUS"), c.modules);
    EXPECT_EQ(visible("CLASSES", "LISTEELEVES"), c.eleves);
    EXPECT_EQ(visible("GROUPES", "LISTEELEVES"), c.eleves);
    EXPECT_EQ(visible("CLASSES", "SERVICE"), c.droits);
    EXPECT_EQ(visible("SALLES", "SERVICE"), c.droits);
    EXPECT_EQ(visible("COURS"), c.consultation);
    // A hidden tab's displays are left as they were.
    if (c.consultation) { EXPECT_EQ(visible("COURS", "RESERVATIONSALLE"), c.droits); }
    EXPECT_EQ(visible("CLASSES", "APPMATIERE"), c.modules);
    // Every tab shown has a painted tab; the strip opened to its height.
    EXPECT_EQ(static_cast<int>(ecran.ControleOnglets()->OngletsGraphiques().size()), onglets.NombreVisibles());
    EXPECT_EQ(ecran.ControleOnglets()->height(), 40);
    EXPECT_EQ(onglets.Rechercher("COURRIERS")->Affichages().Courant()->Nom(), "LETTRETYPE");
    EXPECT_EQ(onglets.Rechercher("SALLES")->Affichages().Courant()->Nom(), "LISTE");
  }
}

// A setting changed while the base is open shows or hides tabs and displays
// at the window's next idle pass; a composed display that went hidden gives
// way to another of its tab, and one still shown keeps its frames.
TEST(EcranPrincipal, OngletsSuiventLesReglagesBaseOuverte) {
  Programme programme;
  bool eleves = true;
  TContexteOnglets contexte;
  contexte.GestionParEleves = [&] { return eleves; };
  TEcranPrincipal ecran(nullptr, contexte);
  EXPECT_FALSE(ecran.MinuterieOnglets().isActive());
  ecran.BaseOuverte(true);
  EXPECT_TRUE(ecran.MinuterieOnglets().isActive());
  TOnglets& onglets = ecran.GroupePrincipal().Onglets();
  auto peint = [&](const char* o) { return ecran.ControleOnglets()->OngletDe(onglets.Rechercher(o)) != nullptr; };
  ASSERT_TRUE(ecran.AfficherParNom("PRINCIPAL.CLASSES.LISTEELEVES"));
  EXPECT_TRUE(peint("ETUDIANTS"));

  eleves = false;
  ecran.ActualiserOnglets();
  EXPECT_FALSE(peint("ETUDIANTS"));
  ASSERT_NE(ecran.AffichageCompose(), nullptr);
  EXPECT_EQ(ecran.AffichageCompose()->GetNomComplet(), "PRINCIPAL.CLASSES.LISTE");
  QWidget* cadres = ecran.Pages()->widget(0);

  eleves = true;
  ecran.ActualiserOnglets();
  EXPECT_TRUE(peint("ETUDIANTS"));
  EXPECT_EQ(ecran.AffichageCompose()->GetNomComplet(), "PRINCIPAL.CLASSES.LISTE");
  EXPECT_EQ(ecran.Pages()->widget(0), cadres);
  ecran.BaseOuverte(false);
  EXPECT_FALSE(ecran.MinuterieOnglets().isActive());
}

// The reservation-request tab follows the application's feature settings,
// off until something turns them on.
TEST(EcranPrincipal, DemandesDeReservationSelonLesFonctionnalites) {
  Programme programme;
  EXPECT_FALSE(programme.application.Fonctionnalites().DemandesReservation);
  for (const bool demandes : {false, true}) {
    programme.application.Fonctionnalites().DemandesReservation = demandes;
    TEcranPrincipal ecran(nullptr, ContexteOngletsDeLaBase());
    ecran.BaseOuverte(true);
    TOnglet* onglet = ecran.GroupePrincipal().Onglets().Rechercher("DEMANDE");
    EXPECT_EQ(onglet != nullptr, demandes);
    if (onglet) {
      EXPECT_TRUE(onglet->Visible);
    }
  }
}

// The tab and display kept in the user's parameters show when a base opens;
// a tab the base's settings hide, or one unknown, gives way to the subjects'
// tab, and a hidden display to the one its tab starts on.
TEST(EcranPrincipal, OngletEtAffichageDesParametresALOuverture) {
  Programme programme;
  struct Cas {
    const char* onglet;
    const char* affichage;
    bool eleves;
    const char* montre;
  };
  for (const Cas c : {Cas{"SALLES", "GRILLEEDT", false, "PRINCIPAL.SALLES.GRILLEEDT"},
                      Cas{"ETUDIANTS", "LISTE", true, "PRINCIPAL.ETUDIANTS.LISTE"},
                      Cas{"ETUDIANTS", "LISTE", false, "PRINCIPAL.MATIERES.LISTE"},
                      Cas{"INCONNU", "GRILLEEDT", true, "PRINCIPAL.MATIERES.LISTE"},
                      Cas{"CLASSES", "LISTEELEVES", false, "PRINCIPAL.CLASSES.LISTE"},
                      Cas{"CLASSES", "INCONNU", true, "PRINCIPAL.CLASSES.LISTE"}}) {
    SCOPED_TRACE(std::string(c.onglet) + "." + c.affichage);
    ParametresUtilisateur().DefinirOngletCourant(c.onglet);
    ParametresUtilisateur().DefinirAffichageCourant(c.affichage);
    TContexteOnglets contexte;
    contexte.GestionParEleves = [c] { return c.eleves; };
    TEcranPrincipal ecran(nullptr, contexte);
    ecran.BaseOuverte(true);
    ASSERT_NE(ecran.AffichageCompose(), nullptr);
    EXPECT_EQ(ecran.AffichageCompose()->GetNomComplet(), c.montre);
  }
  ParametresUtilisateur().DefinirOngletCourant("MATIERES");
  ParametresUtilisateur().DefinirAffichageCourant("LISTE");
}

// As a new user would: click a tab, wait for its buttons, pick a display; a
// switch during a cell entry is refused.
TEST(EcranPrincipal, OngletsEtAffichagesALaSouris) {
  Programme programme;
  TContexteOnglets contexte;
  contexte.GestionParEleves = [] { return true; };
  TEcranPrincipal ecran(nullptr, contexte);
  ecran.BaseOuverte(true);
  ecran.show();
  QApplication::processEvents();
  auto* controle = ecran.ControleOnglets();
  TOnglets& onglets = ecran.GroupePrincipal().Onglets();

  // The display is composed before any of its buttons shows.
  int boutonsVisibles = -1;
  auto composer = controle->OnAffichageActivate;
  controle->OnAffichageActivate = [&](TQLControleOngletsEtAffichages* c, TAffichage* a) {
    boutonsVisibles = 0;
    for (auto* b : c->Boutons()) boutonsVisibles += b->isVisible();
    composer(c, a);
  };
  TGraphicTab* salles = controle->OngletDe(onglets.Rechercher("SALLES"));
  QTest::mouseClick(salles, Qt::LeftButton, {}, QPoint(6, 8));
  EXPECT_EQ(boutonsVisibles, 0);
  ASSERT_NE(ecran.AffichageCompose(), nullptr);
  EXPECT_EQ(ecran.AffichageCompose()->GetNomComplet(), "PRINCIPAL.SALLES.LISTE");
  EXPECT_TRUE(PositionnementEnCours());
  // A click while the buttons are being placed is refused.
  QTest::mouseClick(controle->OngletDe(onglets.Rechercher("CLASSES")), Qt::LeftButton, {}, QPoint(6, 8));
  EXPECT_EQ(onglets.Courant()->Nom(), "SALLES");
  VT_ATTENDRE_VRAI(!PositionnementEnCours(), 3000);
  ASSERT_EQ(controle->Boutons().size(), 11u);
  for (auto* b : controle->Boutons()) EXPECT_TRUE(b->isVisible());

  QTest::mouseClick(controle->Boutons()[2], Qt::LeftButton);
  EXPECT_EQ(ecran.AffichageCompose()->GetNomComplet(), "PRINCIPAL.SALLES.GRILLEEDT");
  QApplication::processEvents();
  ASSERT_EQ(ecran.Pages()->count(), 1);

  // During a cell entry neither a tab nor a display switches.
  InstallerTesterSaisieEnCours([] { return true; });
  QTest::mouseClick(controle->Boutons()[0], Qt::LeftButton);
  QTest::mouseClick(controle->OngletDe(onglets.Rechercher("CLASSES")), Qt::LeftButton, {}, QPoint(6, 8));
  InstallerTesterSaisieEnCours(nullptr);
  EXPECT_EQ(ecran.AffichageCompose()->GetNomComplet(), "PRINCIPAL.SALLES.GRILLEEDT");
  EXPECT_EQ(controle->BoutonEnfonce(), controle->Boutons()[2]);

  // By name, as the menus do, even while buttons are still being placed.
  QTest::mouseClick(controle->OngletDe(onglets.Rechercher("CLASSES")), Qt::LeftButton, {}, QPoint(6, 8));
  ASSERT_TRUE(PositionnementEnCours());
  EXPECT_TRUE(ecran.AfficherParNom("PRINCIPAL.groupes.liste"));
  EXPECT_EQ(ecran.AffichageCompose()->GetNomComplet(), "PRINCIPAL.GROUPES.LISTE");
  EXPECT_FALSE(ecran.AfficherParNom("PRINCIPAL.INCONNU.LISTE"));
  VT_ATTENDRE_VRAI(!PositionnementEnCours(), 3000);
  QApplication::processEvents();
  const QImage image = ecran.grab().toImage();
  EXPECT_TRUE(vt::essai::GarderCapture(image, "veltaro-onglets.png"));
}

}  // namespace
}  // namespace vt
