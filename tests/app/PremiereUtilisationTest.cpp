// A first use of the program, as a planner goes through it: the session
// with its main window, its menus clicked where they are drawn, its file
// dialog typed into and its message boxes answered by their buttons (the
// program's own skinned boxes, not a stand-in).

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "data/fiche/Rubriques.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/calendar/Calendrier.h"
#include "screens/courses/creation/FicheCreation.h"
#include "tests/road/CoursEtVues.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/liste/InfosListeCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/planning/occupation/InstallationOccupation.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "tests/app/DroitsCours.h"
#include "tests/app/ProgrammeEssai.h"
#include "tests/app/SessionEssai.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/grid/control/Libelles.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/legacy/BoutonRapide.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/BoiteDeDialogueSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/legacy/NomProgramme.h"
#include "tests/Captures.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using essai::Programme;

class PremiereUtilisation : public essai::SessionSurDisque {
 protected:
  void SetUp() override {
    SessionSurDisque::SetUp();
    // The test folder's copy of the small base the program's start is tried on.
    fs::copy_file(fs::path(VT_DOSSIER_SOURCES) / "tests/app/programme/Petite.vlt", Chemin("Petite.vlt"));
    // A small base with teachers, subjects and courses (5 in its list).
    fs::copy_file(fs::path(VT_DOSSIER_SOURCES) / "tests/tools/fet/PetitConverti.vlt", Chemin("PetitConverti.vlt"));
    pilote_.setInterval(20);
    QObject::connect(&pilote_, &QTimer::timeout, [this] { Piloter(); });
  }
  void TearDown() override {
    pilote_.stop();
    // The picker outlives a test's application, whose skin it would keep.
    TFicheSelection::Liberer();
    SessionSurDisque::TearDown();
  }

  // The supervisor logs in with his empty password, as a planner types it.
  int32_t Session(Programme& programme, const std::string& base) {
    // Started first: a box about the base given may be shown before the
    // session's start returns.
    pilote_.start();
    const int32_t statut = LancerSession(programme.application, base, ConnexionParEntree());
    return statut;
  }

  // The program started on a base of the test folder, its session open and
  // one of the main window's displays shown: where most tests begin. Null,
  // with the failure recorded, when either step fails.
  TEcranPrincipal* OuvrirSurAffichage(Programme& programme, const std::string& base, const char* affichage) {
    programme.application.Demarrer();
    if (const int32_t statut = Session(programme, Chemin(base)); statut != -1) {
      ADD_FAILURE() << "the session on " << base << " ended with " << statut;
      return nullptr;
    }
    TEcranPrincipal* ecran = programme.application.EcranPrincipal();
    Attendre();
    if (!ecran->AfficherParNom(affichage)) {
      ADD_FAILURE() << "no display " << affichage;
      return nullptr;
    }
    Attendre();
    return ecran;
  }


  // What the windows in front get, each time the pilot looks: the file
  // dialog gets the name to open typed in, a message box is read and closed
  // by the button `reponse` names (its first one when empty).
  void Piloter() {
    QWidget* modale = QApplication::activeModalWidget();
    if (modale && surModale && surModale(modale)) return;
    if (auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(modale)) {
      messages.push_back(boite->LabelTexte()->text().toStdString());
      titres.push_back(boite->windowTitle().toStdString());
      TKvdSpeedButton* bouton = boite->Boutons().front();
      for (TKvdSpeedButton* b : boite->Boutons())
        if (!reponse.isEmpty() && b->Caption().remove('&').trimmed() == reponse) bouton = b;
      QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
    } else if (auto* dialogue = qobject_cast<QFileDialog*>(modale)) {
      auto* nom = dialogue->findChild<QLineEdit*>("fileNameEdit");
      if (!nom) return;
      dossiersDialogues.push_back(dialogue->directory().canonicalPath().toStdString());
      textesDialogue.clear();
      for (const QLabel* l : dialogue->findChildren<QLabel*>()) textesDialogue << l->text();
      for (const QAbstractButton* b : dialogue->findChildren<QAbstractButton*>()) textesDialogue << b->text();
      if (aOuvrir.empty()) {
        dialogue->reject();
        return;
      }
      // The name put in whole (typed key by key, the completer's list may
      // take the keys), then Enter as a planner presses it.
      nom->setText(QString::fromStdString(aOuvrir));
      QTest::keyClick(nom, Qt::Key_Return);
    } else if (auto* choix = qobject_cast<TFicheSelection*>(modale)) {
      // A picker: its last row (the subjects' opens its letter first, then
      // the last subject under it), then its OK button.
      TQLSkinListe* lignes = choix->ListeSelection();
      for (int essai = 0; essai < 2 && !choix->BoutonValider()->isEnabled(); ++essai)
        lignes->CliquerLigne(uint32_t(lignes->Liste()->RowCount() - lignes->Liste()->FixedRows()));
      QTest::mouseClick(choix->BoutonValider()->isEnabled() ? choix->BoutonValider() : choix->BoutonAnnuler(),
                        Qt::LeftButton);
    } else if (auto* creation = qobject_cast<TFicheCreation*>(modale)) {
      // Cancelled when asked, or when the pickers gave nothing after a few tries.
      if (!creer || ++essaisCreation > 12) {
        QTest::mouseClick(creation->BoutonAnnuler(), Qt::LeftButton);
        return;
      }
      // A subject and a teacher first, then "Créer".
      if (route::AjouterMatiereEtProfesseur(creation)) return;
      if (avantCreer) std::exchange(avantCreer, nullptr)(creation);
      QTest::mouseClick(creation->BoutonCreer(), Qt::LeftButton);
    }
  }
  // Lets the event loop run until the pilot has closed what came up.
  static void Attendre(int ms = 300) {
    QTest::qWait(ms);
    QApplication::processEvents();
  }

  static void Capturer(QWidget* w, const std::string& nom) {
    vt::essai::GarderCapture(w->grab(), QString::fromStdString(nom) + ".png");
  }

  QTimer pilote_;
  // Given first each window in front; true when it answered it.
  std::function<bool(QWidget*)> surModale;
  std::vector<std::string> titres;
  QStringList textesDialogue;
  std::string aOuvrir;
  // The folder each file dialog opened in.
  std::vector<std::string> dossiersDialogues;
  QString reponse;
  bool creer = false;
  int essaisCreation = 0;
  // Given the creation screen once, before its "Créer" is clicked.
  std::function<void(TFicheCreation*)> avantCreer;
};

bool BaseOuverte() { return PortsGestionnaireFichier().BaseChargee && PortsGestionnaireFichier().BaseChargee(); }

// A damaged base (random bytes) and a file of another kind (a text file),
// named on the command line or chosen with "Ouvrir": each time a message
// says so, and the program stays up without a base.
TEST_F(PremiereUtilisation, UneBaseQuiNeSeLitPasLeDit) {
  {
    std::ofstream abimee(Chemin("Abimee.vlt"), std::ios::binary);
    std::mt19937 hasard(94);
    for (int i = 0; i < 4096; ++i) abimee.put(char(hasard() & 0xFF));
  }
  std::ofstream(Chemin("Texte.vlt")) << "Ceci est un texte, pas une base.\n";
  Programme programme;
  programme.application.Demarrer();
  ASSERT_EQ(Session(programme, Chemin("Abimee.vlt")), -1);
  TEcranPrincipal* ecran = programme.application.EcranPrincipal();
  Attendre();
  ASSERT_EQ(messages.size(), 1u) << "the command line's base";
  EXPECT_FALSE(messages[0].empty());
  EXPECT_FALSE(BaseOuverte());
  for (const char* nom : {"Texte.vlt", "Abimee.vlt"}) {
    SCOPED_TRACE(nom);
    messages.clear();
    aOuvrir = Chemin(nom);
    Choisir(ecran, "Fichier", "Ouvrir une base...");
    Attendre();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(BaseOuverte());
  }
  // A good base opens after them.
  messages.clear();
  aOuvrir = Chemin("Petite.vlt");
  Choisir(ecran, "Fichier", "Ouvrir une base...");
  Attendre();
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_TRUE(BaseOuverte());
  ecran->close();
}

// "Ouvrir une base" opens where a planner keeps his bases: in his documents
// while no base is open, then in the folder of the open base; never in the
// folder the program was started from.
TEST_F(PremiereUtilisation, OuvrirUneBaseOuvreDansLesDocumentsPuisLeDossierDeLaBase) {
  fs::create_directories(Chemin("bases"));
  for (const char* nom : {"bases/Petite.vlt", "bases/Autre.vlt"}) fs::copy_file(Chemin("Petite.vlt"), Chemin(nom));
  fs::current_path(fs::temp_directory_path());
  Programme programme;
  programme.application.Demarrer();
  ASSERT_EQ(Session(programme, ""), -1);
  TEcranPrincipal* ecran = programme.application.EcranPrincipal();
  Attendre();
  // The first base's changes of its opening are not kept.
  reponse = "Non";
  for (const char* nom : {"bases/Petite.vlt", "bases/Autre.vlt"}) {
    aOuvrir = Chemin(nom);
    Choisir(ecran, "Fichier", "Ouvrir une base...");
    Attendre();
  }
  ASSERT_TRUE(BaseOuverte());
  EXPECT_EQ(fs::path(NetBaseApplication(0)->NomFichier()), fs::path(Chemin("bases/Autre.vlt")));
  EXPECT_EQ(dossiersDialogues, (std::vector<std::string>{fs::canonical(documents_).string(),
                                                         fs::canonical(Chemin("bases")).string()}));
  ecran->close();
}

// A base named by a path relative to where the program was started, with a
// folder in it, opens as an absolute one does.
TEST_F(PremiereUtilisation, UneBaseNommeeParUnCheminRelatifSOuvre) {
  fs::create_directories(Chemin("bases"));
  fs::copy_file(Chemin("Petite.vlt"), Chemin("bases/Petite.vlt"));
  // Where the program starts from (an open also moves into its base's folder).
  fs::current_path(dossier_);
  Programme programme;
  programme.application.Demarrer();
  EXPECT_EQ(Session(programme, "bases/Petite.vlt"), -1);
  Attendre();
  fs::current_path(fs::temp_directory_path());
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_TRUE(BaseOuverte());
  EXPECT_EQ(fs::path(NetBaseApplication(0)->NomFichier()), fs::path(Chemin("bases/Petite.vlt")));
  programme.application.EcranPrincipal()->close();
}


// The room search labels its rows with the base's own hours (its day runs
// from 08h00), not with durations from the start of the day.
TEST_F(PremiereUtilisation, LaRechercheDeSallesDitLesHeuresDeLaBase) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.RESERVATIONSALLE");
  ASSERT_NE(ecran, nullptr);
  TFicRechercheSallesLibres* recherche = TFicRechercheSallesLibres::Instance();
  ASSERT_NE(recherche, nullptr);
  const QStringList titres = recherche->GrilleSalles()->TitreLignes();
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(BaseCourante());
  ASSERT_NE(libelles, nullptr);
  ASSERT_EQ(titres.size(), int(PlacesParJour()));
  EXPECT_EQ(titres.front().trimmed().toStdString(), "08h00");
  for (int p = 0; p < titres.size(); ++p) {
    if (!titres[p].isEmpty()) {
      EXPECT_EQ(titres[p].toStdString(), libelles->LireLibelle(H_Debut, uint32_t(p))) << p;
    }
  }
  vt::essai::GarderCapture(ecran->grab(), "vt-recherche-salles-heures.png");
  ecran->close();
}

// A course created with "Nouveau cours" is in the course list at once, and
// counted with the extracted courses.
TEST_F(PremiereUtilisation, UnCoursCreeEstDansLaListeAussitot) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  TFicheListeCours2* liste = TFicheListeCours2::Instance();
  ASSERT_NE(liste, nullptr);
  const TComptesCours avant = CompterCoursListe();
  const int32_t lignes = liste->ListeCours()->Liste()->RowCount();
  creer = true;
  Choisir(ecran, "Cours", "Nouveau cours...");
  Attendre();
  const TComptesCours apres = CompterCoursListe();
  EXPECT_EQ(apres.V, avant.V + 1);
  EXPECT_EQ(apres.VP, avant.VP + 1);
  EXPECT_EQ(apres.VPE, avant.VPE + 1);
  EXPECT_EQ(liste->ListeCours()->Liste()->RowCount(), lignes + 1);
  EXPECT_EQ(liste->ListeCours()->LibelleExtraction().Caption().toStdString(), InfosListeCours(apres).Extraction);
  EXPECT_TRUE(messages.empty()) << messages.front();
  vt::essai::GarderCapture(ecran->grab(), "vt-cours-cree-liste.png");
  ecran->close();
}

// Two copies of a protected course made with the default access (the
// user's group): each copy gives its right to the group and to each user
// of the group, its creator among them.
TEST_F(PremiereUtilisation, DesCopiesProtegeesDonnentLeurDroitAuGroupeEtACesUtilisateurs) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  // Two planners of the modification group, the second at work.
  essai::ConnecterUtilisateurEnModification("DUPONT");
  essai::ConnecterUtilisateurEnModification("MARTIN");
  std::set<uint32_t> avant;
  for (uint32_t rang = 1; rang <= XiNombre(XiCours); ++rang) avant.insert(XiArticleDeRang(XiCours, rang, 0));
  creer = true;
  avantCreer = [](TFicheCreation* creation) {
    QCheckBox* protege = creation->Protection();
    QTest::mouseClick(protege, Qt::LeftButton, {}, QPoint(8, protege->height() / 2));
    // Two copies: the next entry of the list.
    creation->Exemplaires()->setFocus();
    QTest::keyClick(creation->Exemplaires(), Qt::Key_Down);
  };
  Choisir(ecran, "Cours", "Nouveau cours...");
  Attendre();
  ASSERT_EQ(avantCreer, nullptr) << "the creation screen came";
  std::vector<uint32_t> nouveaux;
  for (uint32_t rang = 1; rang <= XiNombre(XiCours); ++rang)
    if (const uint32_t c = XiArticleDeRang(XiCours, rang, 0); !avant.count(c)) nouveaux.push_back(c);
  ASSERT_EQ(nouveaux.size(), 2u);
  const std::set<std::string> attendus{"G:" + NomGroupeModification(), "U:DUPONT", "U:MARTIN"};
  for (uint32_t c : nouveaux) EXPECT_EQ(essai::DroitsDuCours(c), attendus) << c;
  EXPECT_TRUE(messages.empty()) << messages.front();
  reponse = "Non";
  ecran->close();
}

// Fichier > Quitter with a change not saved: the question is asked;
// "Annuler" keeps the program open on the base. Closing the window asks
// again, and "Oui" saves the base and closes.
TEST_F(PremiereUtilisation, QuitterDemandeDEnregistrer) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  const auto avant = fs::last_write_time(Chemin("PetitConverti.vlt"));
  creer = true;
  Choisir(ecran, "Cours", "Nouveau cours...");
  Attendre();
  const TComptesCours crees = CompterCoursListe();
  creer = false;
  reponse = "Annuler";
  Choisir(ecran, "Fichier", "Quitter");
  Attendre();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), GestionnaireFichier_SupFichiSauvegardeDernieresModifs.Texte());
  EXPECT_TRUE(ecran->isVisible());
  EXPECT_TRUE(BaseOuverte());
  // The window's own close (its title bar's button) asks the same.
  reponse = "Oui";
  ecran->close();
  Attendre();
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_FALSE(ecran->isVisible());
  EXPECT_FALSE(BaseOuverte());
  EXPECT_NE(fs::last_write_time(Chemin("PetitConverti.vlt")), avant);
  EXPECT_GT(crees.V, 0u);
}

// "Ouvrir" right after a course creation was cancelled, with a change of the
// session not saved yet (a course created before): the question to save it
// is asked (it was answered "Annuler" before being shown, and the open
// stopped), and the base chosen opens on "Non".
TEST_F(PremiereUtilisation, OuvrirApresUneCreationAnnulee) {
  fs::copy_file(Chemin("Petite.vlt"), Chemin("Autre.vlt"));
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  creer = true;
  Choisir(ecran, "Cours", "Nouveau cours...");
  Attendre();
  creer = false;
  Choisir(ecran, "Cours", "Nouveau cours...");
  Attendre();
  ASSERT_TRUE(messages.empty()) << messages.front();
  aOuvrir = Chemin("Autre.vlt");
  reponse = "Non";
  Choisir(ecran, "Fichier", "Ouvrir une base...");
  Attendre();
  EXPECT_EQ(messages, std::vector<std::string>{GestionnaireFichier_SupFichiSauvegardeDernieresModifs.Texte()});
  EXPECT_TRUE(BaseOuverte());
  EXPECT_EQ(fs::path(NetBaseApplication(0)->NomFichier()), fs::path(Chemin("Autre.vlt")));
  EXPECT_TRUE(ecran->windowTitle().contains("Autre.vlt")) << ecran->windowTitle().toStdString();
  ecran->close();
}

// On a new base the course sheet holds no course: the courses' list leaves
// it hidden, "Cours > Fiche cours" shows it all the same, and a double click
// on its "+ Matières" or "+ Enseignants" row says there is none to change.
TEST_F(PremiereUtilisation, FicheVideDitQuIlNYAAucunCours) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "Base.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  QApplication::processEvents();
  TFicheCours* fiche = TFicheCours::Instance(false);
  EXPECT_TRUE(fiche == nullptr || !fiche->isVisible());
  Choisir(ecran, "Cours", Q(EcrMenusFicheCours).remove('&'));
  fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  VT_ATTENDRE_VRAI(fiche->isVisible(), 2000);
  for (const uint8_t categorie : {uint8_t(CategorieMatiere), GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur))}) {
    SCOPED_TRACE(int(categorie));
    messages.clear();
    // A planner's click on the list's creation row.
    TKvdStringList* l = fiche->Liste(categorie)->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 0).center());
    Attendre();
    EXPECT_EQ(messages, std::vector<std::string>{SupAffDomaineAucunCoursAModifier.Texte()});
  }
  vt::essai::GarderCapture(ecran->grab(), "vt-fiche-vide.png");
  ecran->close();
}

// "Quitter" right after a base was opened, nothing changed: nothing to save,
// the planner is asked whether to leave. Enter (the default, "Non") and "Non"
// keep the program open on its base; "Oui" closes it.
class QuitterApresOuverture : public PremiereUtilisation, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuitterApresOuverture, DemandeConfirmation) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, GetParam(), "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  // Enter pressed once on the box; a box that stays is left to the pilot.
  QPointer<QWidget> pressee;
  surModale = [&](QWidget* modale) {
    auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(modale);
    if (!boite || boite == pressee) return false;
    pressee = boite;
    messages.push_back(boite->LabelTexte()->text().toStdString());
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(boite, &entree);
    return true;
  };
  Choisir(ecran, "Fichier", "Quitter");
  Attendre();
  surModale = nullptr;
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), SupConstVoulezVousVraimentQuitter.Texte());
  EXPECT_TRUE(ecran->isVisible()) << "Enter answers Non";
  EXPECT_TRUE(BaseOuverte());
  reponse = "Non";
  Choisir(ecran, "Fichier", "Quitter");
  Attendre();
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(ecran->isVisible());
  reponse = "Oui";
  Choisir(ecran, "Fichier", "Quitter");
  Attendre();
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_FALSE(ecran->isVisible());
  EXPECT_FALSE(BaseOuverte());
  if (ecran->isVisible()) ecran->close();
}

INSTANTIATE_TEST_SUITE_P(Bases, QuitterApresOuverture, ::testing::Values("Base.vlt", "Petite.vlt", "PetitConverti.vlt"));

// "Ouvrir" on a file that is no base, with a changed base open: the file is
// refused before anything is asked or closed, by a message naming it with
// the reason; the open base and its course sheet stay as they were.
TEST_F(PremiereUtilisation, OuvrirUnFichierQuiNEstPasUneBaseGardeLaBaseOuverte) {
  std::ofstream(Chemin("faux.vlt")) << "Ceci est un texte, pas une base.\n";
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  creer = true;
  Choisir(ecran, "Cours", "Nouveau cours...");
  Attendre();
  creer = false;
  ASSERT_TRUE(messages.empty()) << messages.front();
  const std::string ouverte = NetBaseApplication(0)->NomFichier();
  aOuvrir = Chemin("faux.vlt");
  reponse = "Annuler";
  Choisir(ecran, "Fichier", "Ouvrir une base...");
  Attendre();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0], GestionnaireFichier_SupFichiSauvegardeDernieresModifs.Texte());
  EXPECT_NE(messages[0].find(Chemin("faux.vlt")), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find(NetBase_RS_FichierInvalide.Texte()), std::string::npos) << messages[0];
  EXPECT_TRUE(BaseOuverte());
  EXPECT_EQ(NetBaseApplication(0)->NomFichier(), ouverte);
  EXPECT_TRUE(NetBaseApplication(0)->EstModifie());
  vt::essai::GarderCapture(ecran->grab(), "vt-ouvrir-faux.png");
  reponse = "Non";
  ecran->close();
}

// The texts of a window's labels each whole in its box.
std::vector<std::string> TextesCoupes(const QWidget* fenetre) {
  std::vector<std::string> coupes;
  for (const QLabel* l : fenetre->findChildren<QLabel*>())
    if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty() && l->textFormat() != Qt::RichText &&
        l->width() < l->fontMetrics().horizontalAdvance(l->text()))
      coupes.push_back(l->text().toStdString());
  return coupes;
}

// The windows open where the planner left them, from one start to the next:
// the main window with its size, then maximised; the course sheet and the
// occupation window, which open away from the menus the first time. Their
// titles name the program, and the sheet's title is whole.
TEST_F(PremiereUtilisation, LesFenetresGardentLeurPlace) {
  const QRect principale(30, 20, 740, 540);
  const QPoint coinFiche(320, 180), coinOccupation(60, 70);
  const QString occupation = QString::fromStdString(EcrMenusTauxOccupationEnseignants.Texte()).remove('&');
  auto fenetreOccupation = []() -> QWidget* {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->inherits("vt::TFicheListeSallesTauxOccupation")) return w;
    return nullptr;
  };
  for (int lancement = 1; lancement <= 3; ++lancement) {
    SCOPED_TRACE(lancement);
    {
      Programme programme;
      TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
      ASSERT_NE(ecran, nullptr);
      // A course of the list clicked: the sheet shows it (with none selected
      // it stays hidden). Waited for by gtest: Qt's own wait returns quietly
      // from the test on failure, which then passed having checked nothing.
      TKvdStringList* lignes = TFicheListeCours2::Instance()->ListeCours()->Liste();
      QTest::mouseClick(lignes->viewport(), Qt::LeftButton, {},
                        lignes->RectangleCellule(1, lignes->FixedRows()).center());
      ASSERT_TRUE(QTest::qWaitFor(
          [] { return TFicheCours::Instance(false) && TFicheCours::Instance(false)->isVisible(); }, 2000));
      TFicheCours* fiche = TFicheCours::Instance(false);
      // A tool window of the main window, not above every window: it covered
      // the buttons of the dialogs the main window opens.
      EXPECT_EQ(fiche->parentWidget(), ecran);
      EXPECT_TRUE(fiche->isWindow());
      EXPECT_FALSE(fiche->windowFlags() & Qt::WindowStaysOnTopHint);
      EXPECT_EQ(ecran->windowTitle().toStdString(), "VELTARO - PetitConverti.vlt");
      EXPECT_EQ(NomProgramme().toStdString(), "VELTARO");
      // No display name of Qt's: on X11 Qt adds it to every title, which
      // named the program twice.
      EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
      EXPECT_EQ(TextesCoupes(fiche), std::vector<std::string>{});
      Choisir(ecran, "Occupation", occupation);
      Attendre();
      QWidget* taux = fenetreOccupation();
      ASSERT_NE(taux, nullptr);
      EXPECT_EQ(taux->windowTitle(), occupation);
      if (lancement == 1) {
        // Away from the menus: the sheet under the menu bar, inside the main
        // window; the occupation window centred on it.
        const int basMenus = ecran->menuBar()->mapToGlobal(QPoint(0, ecran->menuBar()->height())).y();
        EXPECT_GT(fiche->frameGeometry().top(), basMenus);
        EXPECT_GT(fiche->frameGeometry().left(), ecran->frameGeometry().left());
        EXPECT_GT(taux->frameGeometry().top(), basMenus);
        Capturer(ecran, "vt-fenetres-premier-lancement");
        ecran->setGeometry(principale);
        fiche->move(coinFiche);
        // Smaller than the test's screen (800 x 600), so that it lies on it whole.
        taux->setGeometry(QRect(coinOccupation, QSize(500, 400)));
      } else {
        EXPECT_EQ(fiche->pos(), coinFiche);
        // Its inside where it was put: pos() is its frame's corner, a border away.
        EXPECT_EQ(taux->geometry().topLeft(), coinOccupation);
        EXPECT_EQ(ecran->isMaximized(), lancement == 3);
        EXPECT_EQ(lancement == 3 ? ecran->normalGeometry() : ecran->geometry(), principale);
        if (lancement == 2) ecran->showMaximized();
      }
      taux->close();
      Attendre();
      // Nothing to save: "Quitter" asks whether to leave.
      reponse = "Oui";
      Choisir(ecran, "Fichier", "Quitter");
      Attendre();
      EXPECT_FALSE(ecran->isVisible());
      pilote_.stop();
      TerminerSession();
      TFicheSelection::Liberer();
    }
  }
}

// The teachers' occupation window from the Occupation menu: its totals row
// is the program's skinned list with a column per selected week, each cell
// showing the week's total with it as hint; a click on a week's total opens
// the detail of that week's sessions, and the week list scrolled to the
// right takes the totals along.
TEST_F(PremiereUtilisation, LesTotauxDeLOccupationOuvrentLeurSemaine) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  Choisir(ecran, "Occupation", QString::fromStdString(EcrMenusTauxOccupationEnseignants.Texte()).remove('&'));
  TFicheListeSallesTauxOccupation* taux = nullptr;
  VT_ATTENDRE_VRAI(([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFicheListeSallesTauxOccupation*>(w); f && f->isVisible()) taux = f;
    return taux != nullptr;
  }()), 3000);
  ASSERT_NE(taux, nullptr);
  taux->resize(700, 400);
  Attendre();
  TQLSkinListe* totaux = taux->ListeTotaux();
  ASSERT_TRUE(totaux->isVisible());
  ASSERT_GT(totaux->NombreColonnes(), 1);
  EXPECT_EQ(totaux->IdentifiantColonneAffichee(1).toStdString(), "Occ1");
  EXPECT_EQ(totaux->LargeurColonneNommee("Occ1"), taux->LargeurColonne());
  // The first week whose total counts something.
  int colonne = -1;
  for (int c = 0; c < totaux->NombreColonnes() && colonne < 0; ++c) {
    const QString t = taux->TexteTotalColonne(c).trimmed();
    if (!t.isEmpty() && t != "F" && t != "-" && !t.startsWith("0 ")) colonne = c;
  }
  ASSERT_GE(colonne, 0) << "no week with sessions in the base";
  QString nom;
  int32_t largeur = 0;
  EXPECT_EQ(totaux->SurAccederHint(totaux, uint32_t(colonne + 1), 1, nom, largeur), taux->TexteTotalColonne(colonne));
  vt::essai::GarderCapture(taux->grab(), "shots-w/occupation_totaux.png");

  size_t lignes = 0;
  bool ouverte = false;
  QTimer fermeture;
  fermeture.setInterval(30);
  QObject::connect(&fermeture, &QTimer::timeout, [&] {
    auto* detail = qobject_cast<TFicheDetailPlaceCours*>(QApplication::activeModalWidget());
    if (!detail || ouverte) return;
    ouverte = true;
    lignes = detail->Lignes().size();
    vt::essai::GarderCapture(detail->grab(), "shots-w/occupation_detail_semaine.png");
    QTest::mouseClick(detail->BoutonFermer(), Qt::LeftButton);
  });
  fermeture.start();
  TKvdStringList* l = totaux->Liste();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(l->FixedCols() + colonne, 0).center());
  VT_ATTENDRE_VRAI(ouverte, 3000);
  fermeture.stop();
  EXPECT_GT(lignes, 0u) << "the week's sessions";

  // The names and the weeks are skinned lists too, one row per teacher; a
  // click on a name chooses that teacher in both.
  TQLSkinListe* noms = taux->ListeNoms();
  TQLSkinListe* semaines = taux->ListeSemaines();
  ASSERT_GT(taux->NombreLignesAffichees(), 0);
  EXPECT_EQ(noms->Liste()->RowCount() - noms->Liste()->FixedRows(), taux->NombreLignesAffichees());
  EXPECT_EQ(semaines->Liste()->RowCount() - semaines->Liste()->FixedRows(), taux->NombreLignesAffichees());
  EXPECT_EQ(semaines->IdentifiantColonneAffichee(1).toStdString(), "Occ1");
  TKvdStringList* n = noms->Liste();
  QTest::mouseClick(n->viewport(), Qt::LeftButton, {}, n->RectangleCellule(0, n->FixedRows()).center());
  ASSERT_EQ(taux->Selection().size(), 1u);
  EXPECT_EQ(taux->Selection()[0], taux->Table().Ressources()[0].numero);
  EXPECT_EQ(semaines->NombreSelections(), 1);
  taux->resize(1024, 768);
  Attendre();
  vt::essai::GarderCapture(taux->grab(), "shots-D/occupation_enseignants_1024.png");
  taux->resize(700, 400);
  Attendre();

  // The week list scrolled by a click in its bar's zone: whole weeks, the
  // totals showing the same first week.
  TQLbsSkinScrollBar* barre = semaines->AscenseurH()->Barre();
  ASSERT_TRUE(barre->isVisible());
  QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() - 30, barre->height() / 2));
  Attendre();
  TKvdStringList* s = semaines->Liste();
  EXPECT_GT(s->ColonneGauche(), s->FixedCols());
  EXPECT_EQ(l->ColonneGauche() - l->FixedCols(), s->ColonneGauche() - s->FixedCols());
  vt::essai::GarderCapture(taux->grab(), "shots-D/occupation_totaux_defiles.png");
  taux->close();
  Attendre();
  // Nothing to save: "Quitter" asks whether to leave.
  reponse = "Oui";
  Choisir(ecran, "Fichier", "Quitter");
  Attendre();
  pilote_.stop();
  TerminerSession();
}

// The course sheet put against the screen's right edge, then extended by
// its "»" button and reduced again: it grows to the left, whole on the
// screen with its buttons in sight (it grew out of sight to the right).
TEST_F(PremiereUtilisation, LaFicheEtendueResteSurLEcran) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  // A course of the list clicked: the sheet shows it.
  TKvdStringList* lignes = TFicheListeCours2::Instance()->ListeCours()->Liste();
  QTest::mouseClick(lignes->viewport(), Qt::LeftButton, {}, lignes->RectangleCellule(1, lignes->FixedRows()).center());
  Attendre();
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  ASSERT_TRUE(fiche->isVisible());
  const QRect ecranFiche = fiche->screen()->availableGeometry();
  fiche->move(ecranFiche.right() + 1 - fiche->frameGeometry().width(), ecranFiche.top() + 40);
  const int droite = fiche->frameGeometry().right();
  for (const bool etendue : {true, false}) {
    SCOPED_TRACE(etendue);
    QTest::mouseClick(fiche->BoutonEtendre(), Qt::LeftButton);
    Attendre();
    EXPECT_EQ(fiche->Etendue(), etendue);
    const QRect place = fiche->frameGeometry();
    EXPECT_TRUE(ecranFiche.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                            << place.height();
    if (etendue) {
      EXPECT_EQ(place.right(), droite);
      Capturer(fiche, "vt-fiche-etendue-au-bord");
    }
  }
  ecran->close();
}

// The settings window and the preferences window, each opened from its
// menu, have the client size of their own: the preferences' is the taller.
TEST_F(PremiereUtilisation, ParametresEtPreferencesOntChacunSaTaille) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  const struct {
    const char* menu;
    const char* groupe;
    const char* onglet;
    QSize taille;
  } cas[] = {{"Paramètres", "Généraux", "Jours fériés", {776, 566}},
             {"Préférences", "Affichage", "Affichage", {776, 586}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.menu);
    QSize vue;
    surModale = [&vue](QWidget* modale) {
      auto* fiche = qobject_cast<TFicheOnglets*>(modale);
      if (!fiche) return false;
      vue = fiche->Client()->size();
      QTest::mouseClick(fiche->BtnFermer(), Qt::LeftButton);
      return true;
    };
    ChoisirDans(ecran, c.menu, c.groupe, c.onglet);
    Attendre();
    surModale = nullptr;
    EXPECT_EQ(vue, c.taille);
  }
  reponse = "Non";
  ecran->close();
}

// Qt's own windows speak French as the program does, whatever the locale
// (the file dialog's buttons and labels); the holiday calendar's months are
// the program's French names; the lunch and breaks grids show each day's
// title whole in its column, and lie whole in their page down to their last
// row.
TEST_F(PremiereUtilisation, LesTextesSontEnFrancaisEtTiennentDansLeurCase) {
  const QLocale avant;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  QLocale::setDefault(avant);
  ASSERT_NE(ecran, nullptr);
  aOuvrir.clear();
  Choisir(ecran, "Fichier", "Ouvrir une base...");
  Attendre();
  ASSERT_FALSE(textesDialogue.isEmpty());
  for (const char* anglais : {"Open", "&Open", "Cancel", "Look in:", "File name:", "Files of type:"})
    EXPECT_FALSE(textesDialogue.contains(anglais)) << anglais;
  EXPECT_TRUE(textesDialogue.contains("&Annuler") || textesDialogue.contains("Annuler"))
      << textesDialogue.join('|').toStdString();

  struct Cas {
    const char* onglet;
    const char* image;
  } cas[] = {{"Jours fériés", "vt-parametres-feries"},
             {"Pause déjeuner", "vt-parametres-dejeuner"},
             {"Intercours", "vt-parametres-intercours"}};
  std::set<QString> moisFrancais;
  for (int32_t m = 1; m <= 12; ++m) moisFrancais.insert(QString::fromStdString(TMethodesCalendrier::NomDuMois(m, false, false)));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.onglet);
    bool vue = false;
    surModale = [&](QWidget* modale) {
      auto* fiche = qobject_cast<TFicheOnglets*>(modale);
      if (!fiche || !fiche->Page()) return false;
      vue = true;
      QWidget* page = fiche->Page();
      Capturer(fiche, c.image);
      for (const QTabBar* mois : page->findChildren<QTabBar*>())
        for (int i = 0; i < mois->count(); ++i) EXPECT_TRUE(moisFrancais.count(mois->tabText(i))) << mois->tabText(i).toStdString();
      // The page whole in the window, each grid whole in the page, and the
      // grid's last row whole in it (the grids ran 22 pixels past the page).
      EXPECT_TRUE(QRect(QPoint(), page->parentWidget()->size()).contains(page->geometry()));
      for (TCustomGrilleZoom* g : page->findChildren<TCustomGrilleZoom*>()) {
        if (!g->isVisible()) continue;
        EXPECT_TRUE(QRect(QPoint(), page->size()).contains(g->geometry()))
            << g->objectName().toStdString() << " at " << g->geometry().bottom() << " in " << page->height();
        // The rectangle's bottom lies past its row, on the line under it,
        // which the grid's frame may draw.
        const TRect derniere = g->RectangleCellule({0, g->RowCount() - 1});
        EXPECT_LE(derniere.bottom - 1, g->CellArea()->height()) << g->objectName().toStdString();
        const QFontMetrics mesure(g->CadreColonnes()->font());
        for (int32_t col = 0; col < g->TitreColonnes().size(); ++col) {
          const TRect cellule = g->RectangleCellule({col, 0});
          EXPECT_LE(mesure.horizontalAdvance(g->TitreColonnes()[col]), cellule.right - cellule.left)
              << g->TitreColonnes()[col].toStdString();
        }
      }
      QTest::mouseClick(fiche->BtnFermer(), Qt::LeftButton);
      return true;
    };
    ChoisirDans(ecran, "Paramètres", "Généraux", c.onglet);
    Attendre();
    EXPECT_TRUE(vue);
    surModale = nullptr;
  }
  reponse = "Non";
  ecran->close();
}

}  // namespace
}  // namespace vt
