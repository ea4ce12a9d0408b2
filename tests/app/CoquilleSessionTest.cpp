// What the program answers itself once a session runs with its main window:
// the calendar selector of the week bar, the menus after a change of file,
// the per-user parameters after a save, the working days a new base starts
// from, and the save-as dialog of the base.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "base/creation/ParametrageCreation.h"
#include "base/creation/TraitementApresLecture.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/commun/PortsTables.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/rules/CalendrierFiche.h"
#include "services/contrats/ServiceVT_Calendrier.h"
#include "tests/app/SessionEssai.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {
namespace {

using essai::Programme;

class CoquilleSession : public essai::SessionSurDisque {
 protected:
  // The supervisor logs in with his empty password; the session opens the
  // base named (none: the main window shows without a base).
  void Ouvrir(Programme& programme, const std::string& base) {
    programme.application.Demarrer();
    CapturerMessages();
    ASSERT_EQ(LancerSession(programme.application, base, Crochets([](TPasswordDlgSkinee& d) {
                              QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                              QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                            })),
              -1);
    ecran_ = programme.application.EcranPrincipal();
  }
  static uint32_t CreerCalendrier(const std::string& libelle) {
    uint32_t numero = 0;
    EXPECT_FALSE(ServiceCalendrierDeListe(NetBaseApplication(0)->ListeProxiesServices())->Creer(libelle, 0, numero));
    return numero;
  }
  static void Capturer(QWidget& w, const char* nom) {
    const char* dossier = std::getenv("VT_CAPTURES");
    w.grab().save(QString(dossier && *dossier ? dossier : "/tmp") + "/" + nom);
  }
  TEcranPrincipal* ecran_ = nullptr;
};

// The week bar offers the base's calendars in name order (the default one,
// with no name, first) on the user's calendar; what the course screens and
// the processing after reading ask of it goes through its hooks.
TEST_F(CoquilleSession, LeSelecteurDeCalendriersDeLaBarreDesSemaines) {
  Programme programme;
  Ouvrir(programme, Chemin("Base.vlt"));
  ASSERT_TRUE(PortsGestionnaireFichier().BaseChargee());
  TBarreDomaines* barre = BarreDomainesPrincipale();
  ASSERT_NE(barre, nullptr);
  TQLSkinObjetDomaine& objet = *barre->Objet();
  EXPECT_EQ(objet.NombreCalendriers(), 1);
  const TypePortSelecteurCalendrier& selecteur = PortSelecteurCalendrier();
  ASSERT_TRUE(selecteur.Position && selecteur.Choisir);
  EXPECT_EQ(selecteur.Position(), 1);

  const uint32_t zeta = CreerCalendrier("Zeta");
  const uint32_t alpha = CreerCalendrier("Alpha");
  ASSERT_TRUE(zeta && alpha);
  ASSERT_TRUE(PortsTables().RafraichirSelecteurCalendriers);
  PortsTables().RafraichirSelecteurCalendriers();
  EXPECT_EQ(objet.NombreCalendriers(), 3);

  // Chosen by position: the user works in that calendar from then on.
  selecteur.Choisir(3);
  EXPECT_EQ(objet.ItemIndexCalendriers(), 2);
  EXPECT_EQ(selecteur.Position(), 3);
  EXPECT_EQ(ParametresUtilisateur().CalendrierCourant(), zeta);

  // After a read, the selector shows the calendar the user kept; none kept
  // or one gone gives the first.
  const auto& remplir = PortsTraitementApresLecture().RemplirCalendriers;
  ASSERT_TRUE(remplir);
  const struct {
    uint32_t garde;
    int32_t position;
  } cas[] = {{alpha, 2}, {zeta, 3}, {0, 1}, {987654, 1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.garde);
    ParametresUtilisateur().DefinirCalendrierCourant(c.garde);
    remplir(*SupBaseCourante());
    EXPECT_EQ(selecteur.Position(), c.position);
  }
  selecteur.Choisir(2);
  ecran_->resize(1100, 700);
  QApplication::processEvents();
  Capturer(*ecran_, "vt-principal-calendriers.png");
  ecran_->close();
}

// Saving clears the per-user parameters' change with the base's; the menus
// follow the open file without being opened; a new base starts from the open
// base's working days.
TEST_F(CoquilleSession, CeQueLeGestionnaireDeFichiersDemandeALaFenetre) {
  Programme programme;
  Ouvrir(programme, std::string());
  QAction* enregistrer = ecran_->menuBar()->findChild<QAction*>("CmdEnregistrer");
  ASSERT_NE(enregistrer, nullptr);
  ActualiserMenusPrincipaux();
  EXPECT_FALSE(enregistrer->isEnabled());
  ASSERT_TRUE(TGestionnaireFichier::OuvrirBase(Chemin("Base.vlt")));
  EXPECT_TRUE(enregistrer->isEnabled());

  ParametresUtilisateur().MarquerModifie(true);
  SupBaseCourante()->MarquerModifie();
  ASSERT_TRUE(TGestionnaireFichier::EnregistrerBase());
  EXPECT_FALSE(ParametresUtilisateur().EstModifie());

  // The open base works Monday to Friday.
  const TJoursOuvres cinqJours(62);
  TTempsVT::InstallerContexte(&cinqJours, TTempsVT::PremiereDate(), TTempsVT::DerniereDate(), TTempsVT::DateMajSMS());
  TPortsGestionnaireFichier ports = PortsGestionnaireFichier();
  uint8_t proposes = 0;
  ports.ParametrerCreation = [&proposes](TSupParametrageCreationBase& p) {
    proposes = p.JoursOuvres;
    return false;
  };
  InstallerPortsGestionnaireFichier(ports);
  EXPECT_FALSE(TGestionnaireFichier::NouvelleBase());
  // The base closed before the question: its days left with it, as they
  // would have.
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  EXPECT_EQ(proposes, 62);
  ecran_->close();
}

// Save as: the program's dialog opens in the base's folder on its name; the
// name typed, without extension, becomes the base's new file.
TEST_F(CoquilleSession, EnregistrerSousParLeDialogueDuProgramme) {
  Programme programme;
  Ouvrir(programme, Chemin("Base.vlt"));
  std::string titre, dossier, propose;
  QTimer pilote;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nom, nullptr);
    // The dialog puts the proposed name in after it shows; a name typed
    // before that would be replaced by it.
    if (nom->text().isEmpty()) return;
    if (propose.empty()) {
      titre = d->windowTitle().toStdString();
      dossier = d->directory().absolutePath().toStdString();
      propose = nom->text().toStdString();
    }
    // The folder's listing comes in the background and may select the
    // proposed file again: accept only once the typed name is what the
    // dialog would give.
    const QStringList choisis = d->selectedFiles();
    if (nom->text() != "Copie" || choisis.isEmpty() || !choisis.first().endsWith("Copie.vlt")) {
      nom->setText("Copie");
      return;
    }
    static_cast<QDialog*>(d)->accept();
  });
  pilote.start(20);
  TGestionnaireFichierMonoposte gestionnaire(std::string(), PortsGestionnaireFichier().BaseApplication());
  const bool enregistre = gestionnaire.EnregistrerSous(std::string());
  pilote.stop();
  EXPECT_TRUE(enregistre) << (messages.empty() ? std::string() : messages.back());
  EXPECT_FALSE(titre.empty());
  EXPECT_EQ(propose, "Base.vlt");
  EXPECT_EQ(std::filesystem::path(dossier), std::filesystem::path(Chemin("Base.vlt")).parent_path());
  EXPECT_TRUE(std::filesystem::exists(Chemin("Copie.vlt")));
  EXPECT_EQ(NetBaseApplication(0)->NomFichier(), Chemin("Copie.vlt"));
  EXPECT_TRUE(ecran_->windowTitle().contains("Copie.vlt"));
  ecran_->close();
}

}  // namespace
}  // namespace vt
