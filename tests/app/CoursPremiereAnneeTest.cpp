// A planner's first year with the courses: the course list's rows dragged
// about and out of it, the period and sheet of courses of the list, the
// creation's constraint grid, each through the program's session, its menus
// clicked where they are drawn and its boxes answered as a planner answers
// them (Enter among them, which must lose nothing).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QWindow>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <map>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/ApplicationVT.h"
#include "app/Lancement.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/selection/FicheSelection.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "ui/lists/multi/MultiListes.h"
#include "screens/courses/liste/InfosListeCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/weeks/RaccourcisSemaines.h"
#include "screens/planning/affichage/OrdreAffichage.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/domaines/FicheSaisieDomaine.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "tests/AttenteQt.h"
#include "tests/app/SessionEssai.h"
#include "tests/app/TextesPeints.h"
#include "tests/road/CoursEtVues.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/legacy/BoutonRapide.h"
#include "ui/toolkit/skin/BoiteDeDialogueSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "tests/Captures.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using essai::Programme;

class CoursPremiereAnnee : public essai::SessionSurDisque {
 protected:
  void SetUp() override {
    SessionSurDisque::SetUp();
    // A small base with teachers, subjects and courses (5 in its list).
    fs::copy_file(fs::path(VT_DOSSIER_SOURCES) / "tests/tools/fet/PetitConverti.vlt", Chemin("PetitConverti.vlt"));
    pilote_.setInterval(20);
    QObject::connect(&pilote_, &QTimer::timeout, [this] { Piloter(); });
  }
  void TearDown() override {
    pilote_.stop();
    SessionSurDisque::TearDown();
  }

  // The program started on a base of the test folder, the supervisor logged
  // in with his empty password as a planner types it, and one of the main
  // window's displays shown. Null, with the failure recorded, when a step
  // fails.
  TEcranPrincipal* OuvrirSurAffichage(Programme& programme, const std::string& base, const char* affichage) {
    programme.application.Demarrer();
    // Started first: a box about the base may show before the session's start returns.
    pilote_.start();
    const int32_t statut = LancerSession(programme.application, Chemin(base), ConnexionParEntree());
    if (statut != -1) {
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


  // What the window in front gets, each time the pilot looks: `autre` first,
  // for a dialog a test deals with itself; a message box is read, then
  // answered by Enter when `entree` is set, else by the button `reponse`
  // names (its first one when empty).
  void Piloter() {
    QWidget* modale = QApplication::activeModalWidget();
    if (!modale || (autre && autre(modale))) return;
    auto* boite = qobject_cast<TQLBoiteMessageSkinnee*>(modale);
    if (!boite) return;
    messages.push_back(boite->LabelTexte()->text().toStdString());
    if (entree) {
      QTest::keyClick(boite, Qt::Key_Return);
      return;
    }
    TKvdSpeedButton* bouton = boite->Boutons().front();
    for (TKvdSpeedButton* b : boite->Boutons())
      if (!reponse.isEmpty() && b->Caption().remove('&').trimmed() == reponse) bouton = b;
    QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
  }
  // Lets the event loop run until the pilot has closed what came up.
  static void Attendre(int ms = 300) {
    QTest::qWait(ms);
    QApplication::processEvents();
  }

  QTimer pilote_;
  QString reponse;
  bool entree = false;
  std::function<bool(QWidget*)> autre;
};

// A course row pressed and moved about the list, the button held, asks
// nothing and deletes nothing, on the course list as beside the timetable;
// dropped outside the list, the question comes, Enter answers "Non" and the
// course stays; "Oui" deletes it.
TEST_F(CoursPremiereAnnee, GlisserUnCoursNeLeSupprimeQuHorsDeLaListe) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  const std::string question = "Voulez-vous supprimer les cours sélectionnés?";
  for (const char* affichage : {"PRINCIPAL.COURS.LISTE", "PRINCIPAL.COURS.GRILLEEDT"}) {
    SCOPED_TRACE(affichage);
    ASSERT_TRUE(ecran->AfficherParNom(affichage));
    Attendre();
    TFicheListeCours2* liste = TFicheListeCours2::Instance();
    ASSERT_NE(liste, nullptr);
    TKvdStringList* lignes = liste->ListeCours()->Liste();
    ASSERT_TRUE(lignes->isVisible());
    QWidget* vue = lignes->viewport();
    const uint32_t avant = CompterCoursListe().V;
    ASSERT_GT(avant, 1u);
    const QPoint ligne = lignes->RectangleCellule(1, lignes->FixedRows()).center();
    // Moved within the list, held, then let go there.
    messages.clear();
    entree = true;
    // Far enough from the last press not to make a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mousePress(vue, Qt::LeftButton, {}, ligne);
    for (int dy = 5; dy <= 15; dy += 5) QTest::mouseMove(vue, ligne + QPoint(0, dy));
    Attendre();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(CompterCoursListe().V, avant);
    QTest::mouseRelease(vue, Qt::LeftButton, {}, ligne + QPoint(0, 15));
    Attendre();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(CompterCoursListe().V, avant);
    // Dropped outside the list: the question, whose Enter is "Non".
    const QPoint dehors = vue->mapFrom(lignes, QPoint(-40, 10));
    // Far enough from the last press not to make a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mousePress(vue, Qt::LeftButton, {}, ligne);
    QTest::mouseMove(vue, ligne + QPoint(0, 15));
    QTest::mouseMove(vue, dehors);
    QTest::mouseRelease(vue, Qt::LeftButton, {}, dehors);
    Attendre();
    EXPECT_EQ(messages, std::vector<std::string>{question});
    EXPECT_EQ(CompterCoursListe().V, avant);
  }
  // "Oui" clicked deletes the dragged course.
  messages.clear();
  entree = false;
  reponse = "Oui";
  TKvdStringList* lignes = TFicheListeCours2::Instance()->ListeCours()->Liste();
  QWidget* vue = lignes->viewport();
  const uint32_t avant = CompterCoursListe().V;
  const QPoint ligne = lignes->RectangleCellule(1, lignes->FixedRows()).center();
  const QPoint dehors = vue->mapFrom(lignes, QPoint(-40, 10));
  // Far enough from the last press not to make a double click.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mousePress(vue, Qt::LeftButton, {}, ligne);
  QTest::mouseMove(vue, ligne + QPoint(0, 15));
  QTest::mouseMove(vue, dehors);
  QTest::mouseRelease(vue, Qt::LeftButton, {}, dehors);
  Attendre();
  EXPECT_EQ(messages, std::vector<std::string>{question});
  EXPECT_EQ(CompterCoursListe().V, avant - 1);
  vt::essai::GarderCapture(ecran->grab(), "vt-glisser-cours.png");
  ecran->close();
}

// A course alone in the sheet, Cours > Période des cours: the dialog states
// no bound of 0 sessions. Then every course of the list selected: the
// sheet shows each of their resources on one row, a room too.
TEST_F(CoursPremiereAnnee, PeriodeEtFicheDeCoursDeLaListe) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  TKvdStringList* lignes = TFicheListeCours2::Instance()->ListeCours()->Liste();
  QTest::mouseClick(lignes->viewport(), Qt::LeftButton, {}, lignes->RectangleCellule(1, lignes->FixedRows()).center());
  Attendre();
  std::string texte;
  autre = [&texte](QWidget* modale) -> bool {
    auto* periode = qobject_cast<TFicheSaisieDomaine*>(modale);
    if (!periode) return false;
    texte = periode->LabelMessage()->text().toStdString();
    vt::essai::GarderCapture(periode->grab(), "vt-periode-cours.png");
    QApplication::setActiveWindow(periode);
    QTest::mouseClick(periode->BoutonAnnuler(), Qt::LeftButton);
    return true;
  };
  Choisir(ecran, "Cours", "Période des cours...");
  Attendre();
  autre = nullptr;
  EXPECT_EQ(texte.find(EcrSaisieDomaineInfo20.Texte() + " 0."), std::string::npos) << texte;
  // Every row: the first clicked, the last Shift-clicked.
  const int32_t derniere = lignes->RowCount() - 1;
  QTest::mouseClick(lignes->viewport(), Qt::LeftButton, Qt::ShiftModifier, lignes->RectangleCellule(1, derniere).center());
  Attendre();
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  for (int categorie = 1; categorie < TFicheCours::NombreListes; ++categorie) {
    std::set<std::string> vues;
    for (int rang = 2; rang <= fiche->MultiListes()->NombreLignes(categorie + 1) + 1; ++rang) {
      const std::string nom = fiche->TexteLigne(categorie, rang).toStdString();
      if (nom.empty()) continue;
      EXPECT_TRUE(vues.insert(nom).second) << "row " << nom << " twice in list " << categorie;
    }
  }
  vt::essai::GarderCapture(ecran->grab(), "vt-fiche-tous-cours.png");
  ecran->close();
}

// Every course of the list selected and the sheet opened from the menu: two
// teachers' rows selected, the first clicked and the second Ctrl-clicked,
// give the main window's week bar the union of their weeks under
// "Enseignants (2)", not an empty row; these weeks are shown, not edited.
// One row clicked alone gives the bar that teacher again.
TEST_F(CoursPremiereAnnee, LaBarreDeSemainesMontreLesLignesSelectionnees) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  ecran->resize(1024, 768);
  TKvdStringList* lignes = TFicheListeCours2::Instance()->ListeCours()->Liste();
  QTest::mouseClick(lignes->viewport(), Qt::LeftButton, {}, lignes->RectangleCellule(1, lignes->FixedRows()).center());
  QTest::mouseClick(lignes->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    lignes->RectangleCellule(1, lignes->RowCount() - 1).center());
  Attendre();
  Choisir(ecran, "Cours", Q(EcrMenusFicheCours).remove('&'));
  Attendre();
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  VT_ATTENDRE_VRAI(fiche->isVisible(), 2000);
  ASSERT_GT(FicheCours().Cours.Nombre, 1u);
  const int professeurs = GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur));
  ASSERT_GE(fiche->MultiListes()->NombreLignes(professeurs + 1), 2) << "the courses have two teachers";
  TBarreDomaines* barre = BarreDomainesPrincipale();
  ASSERT_NE(barre, nullptr);
  TQLSkinCustomDomaine* ressource = barre->EditeurDuGenre(GenreEditeurRessource);
  ASSERT_NE(ressource, nullptr);

  TKvdStringList* profs = fiche->Liste(professeurs)->Liste();
  QTest::mouseClick(profs->viewport(), Qt::LeftButton, {}, profs->RectangleCellule(0, 1).center());
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(profs->viewport(), Qt::LeftButton, Qt::ControlModifier, profs->RectangleCellule(0, 2).center());
  Attendre();
  ASSERT_EQ(fiche->RangsSelectionnes(professeurs), (std::vector<uint32_t>{2, 3}));
  const TRubrique* premier = FicheCours().RubriqueDeCategorie(2, uint8_t(professeurs));
  const TRubrique* second = FicheCours().RubriqueDeCategorie(3, uint8_t(professeurs));
  ASSERT_TRUE(premier && second);
  const TypeDomaineHebdomadaire ensemble =
      TypeDomaineHebdomadaire::DepuisEntier64(premier->SemainesRelation.Semaines() | second->SemainesRelation.Semaines());
  ASSERT_FALSE(ensemble.EstVide());
  EXPECT_EQ(ressource->Libelle(), LibelleGenreOrdreAffichage(uint8_t(TypeGenreRessource::Professeur)) + " (2)");
  EXPECT_EQ(ressource->Domaine(), ensemble);
  EXPECT_NE(ressource->TexteBouton(), RaccourcisSemaines_Vide.Texte());
  EXPECT_TRUE(ressource->DomaineActif().EstVide()) << "several rows are not edited together";
  vt::essai::GarderCapture(ecran->grab(), "vt-barre-deux-enseignants.png");

  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(profs->viewport(), Qt::LeftButton, {}, profs->RectangleCellule(0, 2).center());
  Attendre();
  EXPECT_EQ(ressource->Domaine(), second->SemainesRelation);
  EXPECT_NE(ressource->Libelle(), LibelleGenreOrdreAffichage(uint8_t(TypeGenreRessource::Professeur)) + " (2)");
  EXPECT_FALSE(ressource->DomaineActif().EstVide()) << "one row is edited";
  ecran->close();
}

// The texts a list of a panel paints whole in their columns ("1" and "2").
void VerifierTextesEntiers(TQLMListe* liste) {
  TKvdStringList* l = liste->Liste();
  int32_t droite = 0;
  for (const char* id : {"1", "2"}) {
    if (liste->IndiceColonne(id) < 1) continue;
    const QRect c = l->RectangleCellule(liste->PositionAffichageColonne(liste->IndiceColonne(id)) - 1, 0);
    for (const essai::TTextePeint& t : essai::TEnregistreurTextes::De(l->viewport())) {
      if (t.Position.x() < c.left() || t.Position.x() >= c.right()) continue;
      EXPECT_LE(t.Position.x() + t.Largeur, c.right() + 1) << t.Texte.toStdString() << " cut in column " << id;
    }
    droite = std::max(droite, c.right());
  }
  EXPECT_LE(droite, l->viewport()->width()) << "the columns lie in the list";
}

// The course sheet opened from the menu on a course of the list: its lists
// paint their rows whole, a double click on a teacher's row opens the
// teachers' picker, the extended view puts a week editor over each row.
// Then "Nouveau cours": a teacher added from the "+" row, replaced by a
// double click on it, removed by Delete, the lists painted whole.
TEST_F(CoursPremiereAnnee, LesListesDeLaFicheEtDeLaCreation) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  ecran->resize(1024, 768);
  TKvdStringList* lignes = TFicheListeCours2::Instance()->ListeCours()->Liste();
  QTest::mouseClick(lignes->viewport(), Qt::LeftButton, {}, lignes->RectangleCellule(1, lignes->FixedRows()).center());
  Attendre();
  Choisir(ecran, "Cours", Q(EcrMenusFicheCours).remove('&'));
  Attendre();
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  VT_ATTENDRE_VRAI(fiche->isVisible(), 2000);
  const int professeurs = GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur));
  ASSERT_GE(fiche->MultiListes()->NombreLignes(professeurs + 1), 1) << "the course has a teacher";
  for (int kind = 0; kind < TFicheCours::NombreListes; ++kind) {
    VerifierTextesEntiers(fiche->Liste(kind));
    // The creation row draws the adding picture before the kind's name, no "+ ".
    TKvdStringList* l = fiche->Liste(kind)->Liste();
    const QString nom = Q(NomsListesFiche[kind]->Texte());
    bool titre = false;
    for (const essai::TTextePeint& t : essai::TEnregistreurTextes::De(l->viewport())) {
      EXPECT_FALSE(t.Texte.startsWith("+ ")) << t.Texte.toStdString();
      titre = titre || t.Texte == nom;
    }
    EXPECT_TRUE(titre) << nom.toStdString();
    EXPECT_TRUE(essai::ImageAjoutPeinte(l->viewport(), l->RectangleCellule(0, 0))) << nom.toStdString();
  }
  vt::essai::GarderCapture(fiche->grab(), "vt-fiche-listes.png");
  vt::essai::GarderCapture(fiche->grab(), "shots-y/fiche-cours-titres.png");

  // The picker's openings counted by its showings: the pilot may see it
  // again while its Annuler takes effect.
  int choix = 0;
  struct TCompteurAffichages : QObject {
    int* n;
    explicit TCompteurAffichages(int* compte) : n(compte) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Show) ++*n;
      return false;
    }
  } compteur(&choix);
  QPointer<QWidget> suivie;
  autre = [&](QWidget* modale) {
    auto* selection = qobject_cast<TFicheSelection*>(modale);
    if (!selection) return false;
    if (suivie != selection) {
      suivie = selection;
      selection->installEventFilter(&compteur);
      ++choix;
    }
    if (selection->isVisible()) QTest::mouseClick(selection->BoutonAnnuler(), Qt::LeftButton);
    return true;
  };
  TKvdStringList* profs = fiche->Liste(professeurs)->Liste();
  const QPoint prof = profs->RectangleCellule(0, 1).center();
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseDClick(profs->viewport(), Qt::LeftButton, {}, prof);
  Attendre();
  EXPECT_EQ(choix, 1) << "the teachers' picker opened";
  autre = nullptr;
  if (suivie) suivie->removeEventFilter(&compteur);
  // Far from the double click, or its press would make one of its own.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(profs->viewport(), Qt::LeftButton, {}, prof);
  EXPECT_EQ(fiche->RangsSelectionnes(professeurs), std::vector<uint32_t>{2});

  QTest::mouseClick(fiche->BoutonEtendre(), Qt::LeftButton);
  Attendre();
  TQLSkinCustomDomaine* semaines = fiche->EditeurLigne(professeurs, 2);
  ASSERT_NE(semaines, nullptr);
  EXPECT_TRUE(semaines->isVisible());
  EXPECT_TRUE(profs->viewport()->rect().contains(semaines->geometry())) << "over its row, in the list";
  EXPECT_LE(fiche->frameGeometry().right(), ecran->screen()->availableGeometry().right() + 1);
  vt::essai::GarderCapture(fiche->grab(), "vt-fiche-listes-etendue.png");
  QTest::mouseClick(fiche->BoutonEtendre(), Qt::LeftButton);
  Attendre();

  // The creation: each step once the pilot has returned, the pickers' modal
  // loops running outside its call; a step waits for the picker it opened.
  int etape = 0, pickers = 0, lignesProfs = -1;
  QElapsedTimer depuis;
  autre = [&](QWidget* modale) {
    if (auto* selection = qobject_cast<TFicheSelection*>(modale)) {
      ++pickers;
      route::ChoisirDerniereLigne(selection);
      return true;
    }
    auto* creation = qobject_cast<TFicheCreation*>(modale);
    if (!creation) return false;
    TKvdStringList* l = creation->Liste(professeurs)->Liste();
    const int n = creation->MultiListes()->NombreLignes(professeurs + 1);
    const auto poster = [l](int rangee, bool deux) {
      QTimer::singleShot(0, l, [l, rangee, deux] {
        const QPoint p = l->RectangleCellule(0, rangee).center();
        if (deux) QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
        else QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
      });
    };
    switch (etape) {
      case 0:  // "+" clicked: a teacher added.
        ++etape;
        poster(0, false);
        return true;
      case 1:
        if (pickers < 1 || n < 1) return true;
        for (int kind = 0; kind < TFicheCreation::NombreListes; ++kind) VerifierTextesEntiers(creation->Liste(kind));
        EXPECT_LE(creation->frameGeometry().height(), 768);
        vt::essai::GarderCapture(creation->grab(), "vt-creation-listes.png");
        ++etape;
        depuis.start();
        return true;
      case 2:  // Far from the last press, a double click on the row replaces it.
        if (depuis.elapsed() < QApplication::doubleClickInterval() + 50) return true;
        ++etape;
        poster(1, true);
        return true;
      case 3:
        if (pickers < 2) return true;
        lignesProfs = n;
        ++etape;
        depuis.start();
        return true;
      case 4:  // The row clicked, then Delete.
        if (depuis.elapsed() < QApplication::doubleClickInterval() + 50) return true;
        ++etape;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 1).center());
        EXPECT_NE(creation->RubriqueCourante(), nullptr);
        QTest::keyClick(l, Qt::Key_Delete);
        EXPECT_EQ(creation->MultiListes()->NombreLignes(professeurs + 1), 0) << "Delete removed the teacher";
        QTest::mouseClick(creation->BoutonAnnuler(), Qt::LeftButton);
        return true;
      default: return false;
    }
  };
  Choisir(ecran, "Cours", "Nouveau cours...");
  ASSERT_TRUE(QTest::qWaitFor([] { return !TFicheCreation::Instance(); }, 20000)) << "the creation screen closed";
  autre = nullptr;
  EXPECT_EQ(etape, 5);
  EXPECT_EQ(lignesProfs, 1) << "the teacher replaced, not added";
  ecran->close();
}

// Each week's number painted whole in its cell (week 52 read "2" once),
// between the cell's line and the next cell's (two digits crossed them).
void VerifierNumerosDesSemaines(TQLSkinCustomDomaine* semaines) {
  QStringList attendus, peints;
  for (int32_t s = 1; s <= semaines->NombreSemaines(); ++s) attendus << QString::fromStdString(semaines->LibelleSemaine(s));
  for (const essai::TTextePeint& t : essai::TEnregistreurTextes::De(semaines->Rangee())) {
    peints << t.Texte;
    const int32_t s = semaines->Rangee()->CelluleDeX(int32_t(t.Position.x() + t.Largeur / 2));
    const QRect cellule = semaines->Rangee()->RectCellule(s);
    EXPECT_GT(t.Position.x(), double(cellule.left())) << t.Texte.toStdString() << " over the line of its cell";
    EXPECT_LT(t.Position.x() + t.Largeur, double(cellule.right())) << t.Texte.toStdString() << " over the next line";
  }
  EXPECT_EQ(peints.join(' ').toStdString(), attendus.join(' ').toStdString());
}

// The creation dialog's constraint grid titled with the working days and
// the base's hours, every place of the day in view, and its week ruler
// numbering the weeks whole.
void VerifierGrilleEtSemaines(TFicheCreation* creation) {
  TQLCustomGrille* grille = creation->Grille();
  ASSERT_NE(grille, nullptr);
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  ASSERT_EQ(grille->ColCount(), ouvres.Nombre());
  ASSERT_EQ(grille->TitreColonnes().size(), ouvres.Nombre());
  for (int j = 0; j < grille->ColCount(); ++j)
    EXPECT_EQ(grille->TitreColonnes()[j].toStdString(), TJourVT::NomJour(ouvres.JourDIndice(j), false, false, false));
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(BaseCourante());
  ASSERT_NE(libelles, nullptr);
  EXPECT_EQ(grille->RowCount(), int32_t(PlacesParJour()));
  ASSERT_FALSE(grille->TitreLignes().isEmpty());
  EXPECT_EQ(grille->TitreLignes()[0].toStdString(), libelles->LireLibelle(H_Debut, 0));
  // No bar: the last place's cell lies inside the grid (its closing line on the edge).
  const TRect derniere = grille->RectangleCellule({grille->ColCount() - 1, grille->RowCount() - 1});
  EXPECT_LE(derniere.bottom, grille->CellArea()->height() + 1) << "the last place is out of view";
  EXPECT_LE(derniere.right, grille->CellArea()->width() + 1) << "the last day is out of view";
  TQLSkinCustomDomaine* semaines = creation->Editeur(1);
  ASSERT_NE(semaines, nullptr);
  EXPECT_FALSE(semaines->Sur1Chiffre());
  VerifierNumerosDesSemaines(semaines);
  vt::essai::GarderCapture(creation->grab(), "vt-creation-grille.png");
}

// The creation's constraint grid is titled with the working days and the
// base's hours, and its week ruler numbers the weeks whole.
TEST_F(CoursPremiereAnnee, LaCreationTitreSaGrilleEtSesSemaines) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  bool vue = false;
  autre = [&vue](QWidget* modale) -> bool {
    auto* creation = qobject_cast<TFicheCreation*>(modale);
    if (!creation) return false;
    if (!vue) {
      vue = true;
      VerifierGrilleEtSemaines(creation);
    }
    QTest::mouseClick(creation->BoutonAnnuler(), Qt::LeftButton);
    return true;
  };
  Choisir(ecran, "Cours", "Nouveau cours...");
  Attendre();
  autre = nullptr;
  EXPECT_TRUE(vue);
  ecran->close();
}

// The centre of a cell of the creation's day grid, in the dialog.
QPoint CentreCelluleCreation(TFicheCreation* creation, int32_t jour, int32_t place) {
  TQLCustomGrille* grille = creation->Grille();
  const TRect r = grille->RectangleCellule({jour, place});
  return grille->CellArea()->mapTo(creation, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

// "Nouveau cours" on a 1024 x 768 screen: the dialog opens over the main
// window and whole on the screen; a stroke of the red brush from the
// first day's second place to the second day's fourth makes those places
// unavailable, the green brush a wish on the third day, both painted on the
// grid; each list's adding row shows the adding picture before its title;
// mobile sessions make it higher, and it stays whole.
TEST_F(CoursPremiereAnnee, LaCreationSePlaceEtPeintSaGrilleALaSouris) {
  Programme programme(QSize(1024, 768));
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  bool vue = false;
  QElapsedTimer depuis;
  QRect place, zone, principale, mobiles;
  std::vector<std::string> titres;
  std::vector<uint32_t> indisponibles, voeux;
  QImage image;
  std::array<QPoint, 3> centres{};
  autre = [&](QWidget* modale) -> bool {
    auto* creation = qobject_cast<TFicheCreation*>(modale);
    if (!creation) return false;
    if (!creation->isVisible()) return true;
    if (vue) {
      // The third week editor of mobile sessions in place, the dialog higher.
      if (depuis.elapsed() < 300) return true;
      mobiles = creation->frameGeometry();
      vt::essai::GarderCapture(creation->grab(), "creation-mobiles.png");
      QTest::mouseClick(creation->BoutonAnnuler(), Qt::LeftButton);
      return true;
    }
    vue = true;
    place = creation->frameGeometry();
    zone = creation->screen()->availableGeometry();
    principale = ecran->frameGeometry();
    QWindow* fenetre = creation->windowHandle();
    QPushButton* rouge = creation->PinceauIndisponibilites();
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, rouge->mapTo(creation, rouge->rect().center()));
    QTest::mousePress(fenetre, Qt::LeftButton, {}, CentreCelluleCreation(creation, 0, 1));
    QTest::mouseMove(fenetre, CentreCelluleCreation(creation, 1, 3));
    QTest::mouseRelease(fenetre, Qt::LeftButton, {}, CentreCelluleCreation(creation, 1, 3));
    QPushButton* vert = creation->PinceauVoeux();
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, vert->mapTo(creation, vert->rect().center()));
    QTest::mousePress(fenetre, Qt::LeftButton, {}, CentreCelluleCreation(creation, 2, 0));
    QTest::mouseRelease(fenetre, Qt::LeftButton, {}, CentreCelluleCreation(creation, 2, 0));
    const uint32_t ppj = PlacesParJour();
    for (uint32_t p = 0; p < 3 * ppj; ++p) {
      if (PlaceDansOccupation(FicheCreation().IndisposCours, p)) indisponibles.push_back(p);
      if (PlaceDansOccupation(FicheCreation().VoeuxCours, p)) voeux.push_back(p);
    }
    QApplication::processEvents();
    image = creation->grab().toImage();
    centres = {CentreCelluleCreation(creation, 0, 2), CentreCelluleCreation(creation, 2, 0),
               CentreCelluleCreation(creation, 3, 0)};
    for (int k = 0; k < TFicheCreation::NombreListes; ++k)
      for (const essai::TTextePeint& t : essai::TEnregistreurTextes::De(creation->Liste(k)->Liste()->viewport()))
        titres.push_back(t.Texte.toStdString());
    vt::essai::GarderCapture(creation->grab(), "creation-1024x768.png");
    vt::essai::GarderCapture(creation->Grille()->grab(), "creation-grille.png");
    QCheckBox* mobile = creation->MobilesFixe();
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, mobile->mapTo(creation, QPoint(8, mobile->height() / 2)));
    depuis.start();
    return true;
  };
  Choisir(ecran, "Cours", "Nouveau cours...");
  ASSERT_TRUE(QTest::qWaitFor([] { return !TFicheCreation::Instance(); }, 20000)) << "the creation screen closed";
  autre = nullptr;
  ASSERT_TRUE(vue);
  EXPECT_TRUE(zone.contains(place)) << "dialog " << place.x() << "," << place.y() << " " << place.width() << "x"
                                    << place.height();
  EXPECT_TRUE(principale.contains(place.center())) << "the dialog is not over the main window";
  EXPECT_GT(mobiles.height(), place.height()) << "mobile sessions add a week editor";
  EXPECT_TRUE(zone.contains(mobiles)) << "with mobile sessions " << mobiles.y() << " " << mobiles.height();
  const uint32_t ppj = PlacesParJour();
  EXPECT_EQ(indisponibles, (std::vector<uint32_t>{1, 2, 3, ppj + 1, ppj + 2, ppj + 3}));
  EXPECT_EQ(voeux, (std::vector<uint32_t>{2 * ppj}));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.pixelColor(centres[0]), QColor(Qt::red)) << "an unavailable place is red";
  EXPECT_EQ(image.pixelColor(centres[1]).rgb() & 0xFFFFFFu, CouleurPeinteVoeu) << "a wished place is green";
  EXPECT_EQ(image.pixelColor(centres[2]).rgb() & 0xFFFFFFu, CouleurPeinteGrille) << "another place is grey";
  // The adding rows read their titles after a picture, no "+ " before them.
  EXPECT_NE(std::find(titres.begin(), titres.end(), "Enseignants"), titres.end());
  for (const std::string& t : titres) EXPECT_NE(t.rfind("+ ", 0), 0u) << t;
  ecran->close();
}

// The teachers' picker of the creation screen, opened by a click on its
// list's "+" row: each teacher's hours read whole before the course's
// addition, and the addition whole inside the column. Before, the figure
// had 65 pixels before a fixed start of the addition ("0h00/2600h0 + 66h00").
TEST_F(CoursPremiereAnnee, LeChoixDesEnseignantsMontreSesHeuresEntieres) {
  Programme programme(QSize(1024, 768));
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  bool ouvert = false, vu = false;
  QStringList coupes, figures;
  autre = [&](QWidget* modale) -> bool {
    if (auto* choix = qobject_cast<TFicheSelection*>(modale)) {
      if (!choix->isVisible()) return true;
      // Once read, the picker is cancelled again at each turn until it
      // closes: on a slow machine a click can come before it takes it.
      if (vu) {
        QTest::mouseClick(choix->BoutonAnnuler(), Qt::LeftButton);
        return true;
      }
      QWidget* vue = choix->ListeSelection()->Liste()->viewport();
      // Read once its rows are painted.
      if (essai::TEnregistreurTextes::De(vue).empty()) return true;
      vu = true;
      // The texts of a row, by their height: a figure, then "+ " and the
      // course's hours.
      std::map<int, std::vector<essai::TTextePeint>> lignes;
      for (const essai::TTextePeint& t : essai::TEnregistreurTextes::De(vue))
        lignes[int(t.Position.y())].push_back(t);
      for (const auto& [y, textes] : lignes)
        for (size_t i = 0; i < textes.size(); ++i) {
          const essai::TTextePeint& t = textes[i];
          if (!t.Texte.startsWith("+ ") || i == 0) continue;
          const essai::TTextePeint& figure = textes[i - 1];
          figures << figure.Texte + " " + t.Texte;
          if (figure.Position.x() + figure.Largeur > t.Position.x()) coupes << figure.Texte + " " + t.Texte;
          if (t.Position.x() + t.Largeur > vue->width()) coupes << t.Texte;
        }
      vt::essai::GarderCapture(choix->grab().toImage(), "choix-enseignants-creation.png");
      QTest::mouseClick(choix->BoutonAnnuler(), Qt::LeftButton);
      return true;
    }
    auto* creation = qobject_cast<TFicheCreation*>(modale);
    if (!creation) return false;
    if (!creation->isVisible()) return true;
    if (vu) {
      QTest::mouseClick(creation->BoutonAnnuler(), Qt::LeftButton);
      return true;
    }
    if (ouvert) return true;
    ouvert = true;
    TKvdStringList* l = creation->Liste(GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur)))->Liste();
    const QPoint ligne = l->RectangleCellule(0, 0).center();
    // Posted: the picker's modal loop must not run inside this call.
    QTimer::singleShot(0, l, [l, ligne] { QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ligne); });
    return true;
  };
  Choisir(ecran, "Cours", "Nouveau cours...");
  ASSERT_TRUE(QTest::qWaitFor([] { return !TFicheCreation::Instance(); }, 20000)) << "the creation screen closed";
  autre = nullptr;
  ASSERT_TRUE(vu) << "the teachers' picker opened";
  EXPECT_FALSE(figures.isEmpty()) << "each teacher's hours with the course's";
  EXPECT_TRUE(coupes.isEmpty()) << coupes.join(" | ").toStdString();
  ecran->close();
}

// The texts a painted widget shows whole: each text item lies within the
// widget, at the font it was drawn in.
void ExpectTextesEntiers(QWidget* w, const char* quoi) {
  for (const essai::TTextePeint& t : essai::TEnregistreurTextes::De(w)) {
    EXPECT_GE(t.Position.x(), 0.0) << quoi << ": \"" << t.Texte.toStdString() << "\" cut at its left";
    EXPECT_LE(t.Position.x() + t.Largeur, double(w->width()))
        << quoi << ": \"" << t.Texte.toStdString() << "\" cut at its right";
  }
}

// The main window's week bar at 1024 x 768: every month of its strip is
// named whole, the first one too, though its first days lie before the
// bar's first week.
TEST_F(CoursPremiereAnnee, LaBarreDesSemainesNommeSesMoisEntiers) {
  Programme programme(QSize(1024, 768));
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  ASSERT_NE(BarreDomainesPrincipale(), nullptr);
  TQLSkinCustomDomaine* editeur = BarreDomainesPrincipale()->Objet()->Domaine(1);
  ASSERT_NE(editeur, nullptr);
  ASSERT_TRUE(editeur->InfosMois());
  QWidget* bande = editeur->BandeMois();
  ASSERT_TRUE(bande->isVisible());
  vt::essai::GarderCapture(BarreDomainesPrincipale()->grab(), "shots-z/barre-semaines.png");
  const std::vector<essai::TTextePeint> mois = essai::TEnregistreurTextes::De(bande);
  ASSERT_FALSE(mois.empty());
  ExpectTextesEntiers(bande, "month strip");
  ecran->close();
}

// "Nouveau cours" at 1024 x 768, then with "Séances mobiles" ticked: the
// week editors' labels ("Nombre de séances" among them) are painted whole,
// and the period named beside the period button ("Période 1") reads on its
// panel, not greyed.
void VerifierTextesDesSemaines(TFicheCreation* creation, const char* etat) {
  SCOPED_TRACE(etat);
  TQLSkinObjetDomaine* domaines = creation->DomaineCreation();
  bool periode = false;
  for (int32_t n = 1; n <= domaines->NombreDomaines(); ++n) {
    TQLSkinCustomDomaine* e = domaines->Domaine(n);
    ExpectTextesEntiers(e->PanneauLibelle(), e->Libelle().c_str());
    QWidget* panneau = e->PanneauBouton();
    const QColor fond = panneau->palette().color(panneau->backgroundRole());
    for (const essai::TTextePeint& t : essai::TEnregistreurTextes::De(panneau)) {
      periode = periode || t.Texte.startsWith("Période");
      EXPECT_GT(std::abs(qGray(t.Couleur.rgb()) - qGray(fond.rgb())), 100)
          << "\"" << t.Texte.toStdString() << "\" in " << t.Couleur.name().toStdString() << " on "
          << fond.name().toStdString();
    }
  }
  EXPECT_TRUE(periode) << "no period named beside a period button";
}

TEST_F(CoursPremiereAnnee, LaCreationMontreSesLibellesDeSemainesEntiers) {
  Programme programme(QSize(1024, 768));
  TEcranPrincipal* ecran = OuvrirSurAffichage(programme, "PetitConverti.vlt", "PRINCIPAL.COURS.LISTE");
  ASSERT_NE(ecran, nullptr);
  bool cochee = false, vue = false;
  QElapsedTimer depuis;
  autre = [&](QWidget* modale) -> bool {
    auto* creation = qobject_cast<TFicheCreation*>(modale);
    if (!creation) return false;
    if (!creation->isVisible()) return true;
    if (!cochee) {
      vt::essai::GarderCapture(creation->grab(), "shots-z/creation.png");
      VerifierTextesDesSemaines(creation, "fixed sessions");
      VerifierNumerosDesSemaines(creation->Editeur(1));
      QCheckBox* mobile = creation->MobilesFixe();
      QTest::mouseClick(creation->windowHandle(), Qt::LeftButton, {},
                        mobile->mapTo(creation, QPoint(8, mobile->height() / 2)));
      cochee = true;
      depuis.start();
      return true;
    }
    if (vue || depuis.elapsed() < 300) return true;
    vue = true;
    vt::essai::GarderCapture(creation->grab(), "shots-z/creation-mobiles.png");
    EXPECT_EQ(creation->DomaineCreation()->NombreDomaines(), 3) << "mobile sessions add the potential's row";
    VerifierTextesDesSemaines(creation, "mobile sessions");
    QTest::mouseClick(creation->BoutonAnnuler(), Qt::LeftButton);
    return true;
  };
  Choisir(ecran, "Cours", "Nouveau cours...");
  ASSERT_TRUE(QTest::qWaitFor([] { return !TFicheCreation::Instance(); }, 20000)) << "the creation screen closed";
  autre = nullptr;
  EXPECT_TRUE(vue);
  ecran->close();
}

}  // namespace
}  // namespace vt
