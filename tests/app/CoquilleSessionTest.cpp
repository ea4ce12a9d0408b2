// What the program answers itself once a session runs with its main window:
// the calendar selector of the week bar, the menus after a change of file,
// the per-user parameters after a save, the working days a new base starts
// from, and the save-as dialog of the base.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/ChoixArchives.h"
#include "app/Lancement.h"
#include "base/creation/ParametrageCreation.h"
#include "base/creation/TraitementApresLecture.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/commun/PortsTables.h"
#include "domain/fiche/FicheCours.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/rules/CalendrierFiche.h"
#include "services/contrats/ServiceVT_Calendrier.h"
#include "tests/app/SessionEssai.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/EcranPatience.h"
#include "ui/toolkit/skin/BoutonAide.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "tests/Captures.h"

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
    vt::essai::GarderCapture(w.grab(), nom);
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
    // A typed name replaces the file selected in the dialog's lists only
    // while its entry has the focus, which a loaded machine may not have
    // given it yet: the test lets go of that selection itself.
    for (auto* vue : d->findChildren<QAbstractItemView*>())
      if (vue->selectionModel()) vue->selectionModel()->clearSelection();
    nom->setText("Copie");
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

// What the course screens and the lists ask of the display the main window
// shows: its name, whether it is the course list, the current list's kind
// (none without a list frame), the window's width class, and the list widths
// kept before a save.
TEST_F(CoquilleSession, LaFenetreDitLAffichageQuElleMontre) {
  Programme programme;
  Ouvrir(programme, Chemin("Base.vlt"));
  const TypeEcransFicheCours& ecrans = EcransFicheCours();
  ASSERT_TRUE(ecrans.EcranCourant && ecrans.EcranListeCoursActif && PortsColonnesProduit().NomAffichageCourant &&
              PortAffichagesCours().NomAffichageCourant);
  ASSERT_TRUE(PortsEditeurColonnes().GenreListeCourante && PortsEditeurColonnes().ClasseLargeur);
  // The course list and the grids open the course sheet window, which
  // outlives this test's application: the course list is composed as a
  // placeholder here (the next start registers its frame again); the rooms
  // tab's displays show the room list (genre 7).
  EnregistrerCadre("TFicheListeCours2", {});
  const struct {
    const char* nom;
    const char* affichage;
    bool listeCours;
    std::optional<int32_t> genre;  // none while the display holds no list frame
  } cas[] = {{"PRINCIPAL.COURS.LISTE", "LISTE", true, std::nullopt},
             {"PRINCIPAL.SALLES.LISTE", "LISTE", false, 7},
             {"PRINCIPAL.SALLES.GROUPESALLE", "GROUPESALLE", false, 7}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(ecran_->AfficherParNom(c.nom));
    // The frames left go as the event loop would have them go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ecrans.EcranCourant(), c.affichage);
    EXPECT_EQ(PortsColonnesProduit().NomAffichageCourant(), c.affichage);
    EXPECT_EQ(PortAffichagesCours().NomAffichageCourant(), c.affichage);
    EXPECT_EQ(ecrans.EcranListeCoursActif(), c.listeCours);
    EXPECT_EQ(PortsEditeurColonnes().GenreListeCourante(), c.genre);
  }
  EXPECT_FALSE(PortAffichagesCours().ConserverSelection());

  // From 640 pixels on, each of 640, 800, 1024, 1152, 1280 and 1600 a class more.
  for (const auto& [largeur, classe] : {std::pair{1100, 3}, std::pair{1700, 6}}) {
    ecran_->resize(largeur, 700);
    ASSERT_EQ(ecran_->width(), largeur);
    EXPECT_EQ(PortsEditeurColonnes().ClasseLargeur(), classe);
  }

  // The properties hold each display's list width, and nothing older.
  TAffichage* salles = ecran_->GroupePrincipal().Onglets().Rechercher("SALLES")->Affichages().Rechercher("LISTE");
  salles->LargeurListe = 321;
  TProprietes& proprietes = ParametresUtilisateur().ProprietesAffichages();
  proprietes.DefinirValeur("Ancienne", ValeurPropDepuisInteger(5));
  ASSERT_TRUE(PortsFluxParametresUtilisateur().ReconstruireProprietesAffichages);
  PortsFluxParametresUtilisateur().ReconstruireProprietesAffichages();
  EXPECT_EQ(proprietes.LireInteger(CleLargeurListe(*salles), 0), 321);
  EXPECT_EQ(proprietes.LireInteger("Ancienne", -1), -1);
  ecran_->close();
}

// The main menu's archive commands through their dialogs: the open base
// chosen and archived under a name typed, the options of external files
// offered unticked; then that archive chosen and restored as another base,
// which the program opens.
TEST_F(CoquilleSession, ArchiverPuisRecupererUneBaseParSesDialogues) {
  Programme programme;
  Ouvrir(programme, Chemin("Base.vlt"));
  std::vector<QString> reponses{QString::fromStdString(Chemin("Base.vlt")), "Archive",
                                QString::fromStdString(Chemin("Archive.zip")), "Recuperee"};
  std::vector<std::string> titres;
  int32_t options = -1;
  QTimer pilote;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    if (reponses.empty()) {
      d->reject();
      return;
    }
    auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nom, nullptr);
    if (auto* groupe = d->findChild<QGroupBox*>("OptionsArchive")) {
      options = 0;
      for (auto* c : groupe->findChildren<QCheckBox*>()) options += c->isChecked() ? 100 : 1;
    }
    for (auto* vue : d->findChildren<QAbstractItemView*>())
      if (vue->selectionModel()) vue->selectionModel()->clearSelection();
    titres.push_back(d->windowTitle().toStdString());
    nom->setText(reponses.front());
    reponses.erase(reponses.begin());
    static_cast<QDialog*>(d)->accept();
  });
  pilote.start(20);
  CommandeArchiverBase();
  EXPECT_TRUE(std::filesystem::exists(Chemin("Archive.zip")));
  EXPECT_EQ(options, 3) << "three options, none ticked";
  CommandeRestaurerBase();
  pilote.stop();
  EXPECT_TRUE(reponses.empty());
  const std::vector<std::string> attendus{EcrZipChoixBaseArchiver.Texte(), EcrZipChoixRepertoire.Texte(),
                                          EcrZipChoixUneArchiveRecuperer.Texte(),
                                          EcrZipChoixRepDecompacterArchive.Texte()};
  EXPECT_EQ(titres, attendus);
  EXPECT_TRUE(std::filesystem::exists(Chemin("Recuperee.vlt")));
  EXPECT_EQ(NetBaseApplication(0)->NomFichier(), Chemin("Recuperee.vlt"));
  ecran_->close();
}

// The exchange search of the sheet's course sits in the courses menu and
// in the block menus (group 30); it waits for the zoomed timetable and a
// sheet holding one course that is no father, and the block menus'
// preparation takes its state again.
TEST_F(CoquilleSession, LaRechercheDePermutationsAttendLeZoomEtLaFiche) {
  Programme programme;
  Ouvrir(programme, Chemin("Base.vlt"));
  auto* permuter = ecran_->findChild<QAction*>("CmdQuelCoursPlacePermuter");
  ASSERT_NE(permuter, nullptr);
  const auto& items = CatalogueMenuContextuel().Items();
  EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                          [permuter](const auto& i) { return i->MenuItem == permuter && i->Groupe == 30; }));
  permuter->setEnabled(true);
  ASSERT_TRUE(PortsGrilleCours().PreparerMenuBlocs);
  PortsGrilleCours().PreparerMenuBlocs();
  EXPECT_FALSE(permuter->isEnabled());
  ecran_->close();
}

// A help button whose sheet the language module does not hold says so when
// clicked, and the program answers that nothing was shown. It opened an empty
// long-message window, counted as the sheet shown.
TEST_F(CoquilleSession, UneFicheDAideAbsenteLeDit) {
  Programme programme;
  Ouvrir(programme, std::string());
  ASSERT_NE(ecran_, nullptr);
  // Whatever long-message window opens is closed, so that a former answer
  // shows in the checks below rather than as a wait without end.
  int32_t fenetresVides = 0;
  QTimer fermeture;
  fermeture.setInterval(20);
  QObject::connect(&fermeture, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFichePatience*>(w); f && f->isVisible()) {
        ++fenetresVides;
        f->hide();
      }
  });
  fermeture.start();
  TQLFlatBoutonImage* bouton = NouveauBoutonAide(ecran_, "MFicheAbsenteDuModule");
  bouton->move(10, 10);
  bouton->show();
  ecran_->show();
  QApplication::setActiveWindow(ecran_);
  messages.clear();
  QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
  QTest::qWait(100);
  EXPECT_EQ(fenetresVides, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("MFicheAbsenteDuModule"), std::string::npos) << messages[0];
  EXPECT_EQ(ServicesApplicationToolkit().EditerTraduction("MFicheAbsenteDuModule"), 0);
  EXPECT_EQ(ServicesApplicationToolkit().EditerTraduction(""), 0);
  EXPECT_EQ(fenetresVides, 0);
  delete bouton;
}

}  // namespace
}  // namespace vt
