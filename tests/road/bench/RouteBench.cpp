// The road's steps the planner waits on, timed on a base of 400 teachers,
// 150 rooms, 100 diplomas and 3,000 courses: opening the base, each tab,
// the timetables, the teachers' occupation display with a resource command
// run from it and the refresh each command asks of it, the plannings,
// placing a course by hand, saving, the course sheet, a timetable and a
// list printed to PDF, the site published
// and saving with each automatic export or import on, each through the
// main window with the road's own mouse events. The baseline,
// in the same run, is reading the base's file into memory; each step is
// printed in seconds and as a ratio to it, and a step the planner waits on
// over 2 s is marked. The base is built by code first (through the
// program's services, on a copy of the converted sample base, which brings
// its grid of 24 places and its subjects): each diploma has 30 courses of
// one place, taught by 4 teachers of its own, in its room or, one course in
// five, in one of the 50 shared rooms; the course service places them one
// after the other over the diploma's week but for its last four places,
// the rest, and what the shared rooms refuse, staying unplaced.
//
// Built with VT_BENCHMARKS; not run by CTest. Run it in a build of
// RelWithDebInfo or Release, offscreen, pinned to a core:
//   QT_QPA_PLATFORM=offscreen taskset -c 3 build/tests/road/bench_road

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "app/Lancement.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "domain/fiche/FicheCours.h"
#include "exchange/autoexport/FicheExportAutomatique.h"
#include "exchange/autoimport/FicheImportAutomatique.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "exchange/windows/FenetresExportsAutomatiques.h"
#include "foundation/values/Indices.h"
#include "printing/Cibles.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "publishing/site/FicheHTML.h"
#include "publishing/site/RepertoireDestination.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/services/TraitementsCours.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/SaisiesSimples.h"
#include "tests/road/CoursEtVues.h"
#include "tests/road/PlacementALaMain.h"
#include "tests/road/Route.h"
#include "tests/road/Sorties.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::route {
namespace {

using Horloge = std::chrono::steady_clock;

constexpr uint32_t Professeurs = 400, Salles = 150, Diplomes = 100, CoursParDiplome = 30;

double Secondes(Horloge::time_point debut) { return std::chrono::duration<double>(Horloge::now() - debut).count(); }

class BancRoute : public Route {
 protected:
  void SetUp() override {
    // The bench's own folder, beside the road's.
    ::setenv("VT_ROUTE", (fs::path(VT_DOSSIER_ROUTE).parent_path() / "route-banc").c_str(), 1);
    fs::remove_all(Dossier());
    Route::SetUp();
  }

  // The base of the bench, built by code and saved from the Fichier menu;
  // then the program quits, as a planner's day ends.
  std::string Construire() {
    std::string base;
    {
      Programme programme;
      base = Remplir(programme);
      if (base.empty()) return {};
      // Saved: "Quitter" asks only whether to leave.
      reponse = "Oui";
      Choisir(QString::fromStdString(EcrMenusFichier.Texte()).remove('&'),
              QString::fromStdString(EcrMenusQuitter.Texte()).remove('&'));
      if (!QTest::qWaitFor([this] { return !ecran_->isVisible(); }, 10000)) return {};
    }
    // What the program's end leaves to a new start, as a new process has it.
    pilote_.stop();
    TFicheSelection::Liberer();
    TerminerSession();
    messages.clear();
    return base;
  }
  std::string Remplir(Programme& programme) {
    const std::string base = (Dossier() / "banc.vlt").string();
    fs::copy_file(fs::path(VT_DOSSIER_SOURCES) / "tests/tools/fet/PetitConverti.vlt", base);
    if (!Demarrer(programme, base)) return {};
    const auto t0 = Horloge::now();
    TCardinalDynArray matieres;
    ListerMatieres(matieres);
    if (matieres.empty()) return {};
    std::vector<uint32_t> profs, salles, diplomes;
    for (uint32_t i = 0; i < Professeurs; ++i)
      profs.push_back(CreerProfesseur("P" + std::to_string(i), "Professeur" + std::to_string(i), "Banc"));
    for (uint32_t i = 0; i < Salles; ++i) salles.push_back(CreerSalle("S" + std::to_string(i), "Salle" + std::to_string(i), 30));
    for (uint32_t i = 0; i < Diplomes; ++i)
      diplomes.push_back(CreerClasse("D" + std::to_string(i), "Diplome" + std::to_string(i), 25));
    // The weeks the planner works on; the year's first 30 when none is set.
    TypeDomaineHebdomadaire semaines = ParametresTraitement().DomaineTraitement(false);
    if (semaines.EstVide()) semaines = TypeDomaineHebdomadaire::Plage(1, 30);
    uint32_t crees = 0, places = 0;
    for (uint32_t d = 0; d < Diplomes; ++d)
      for (uint32_t k = 0; k < CoursParDiplome; ++k) {
        const uint32_t prof = profs[(d * 4 + k / 8) % Professeurs];
        const uint32_t salle = k % 5 == 4 ? salles[Diplomes + d % (Salles - Diplomes)] : salles[d];
        const uint32_t cours = CreerCoursDesRessourcesParService(matieres[k % matieres.size()], 1,
                                                                 {prof, diplomes[d], salle}, semaines, false);
        if (!cours) continue;
        ++crees;
        // The diploma's week filled from its first place, day after day,
        // but for its last four places; the rest stays unplaced.
        const uint32_t place = k;
        if (place + 4 < NombrePlaces() &&
            ModifierPlaceCoursParService(cours, place, TypeEtatCours::Pose, semaines, false, false, false, {},
                                         semaines))
          ++places;
      }
    std::printf("base built by code in %.1f s: %u courses, %u placed\n", Secondes(t0), crees, places);
    SignalerModificationBase();
    Enregistrer();
    return crees == Diplomes * CoursParDiplome ? base : std::string{};
  }

  // The menu's save, its events then handled; the save and the exports it
  // runs are done when the menu's entry returns.
  void Sauver() {
    Choisir("Fichier", "Enregistrer");
    QApplication::processEvents();
  }
  // The course on the list's `rang`th row in view (0: the first) clicked
  // (the caller has waited enough since the last press for it not to make
  // a double click); true once the sheet's record holds it alone.
  bool CliquerCours(int32_t rang) {
    TKvdCustomAbstractList* liste = TFicheListeCours2::Instance()->ListeCours()->Liste();
    const int32_t ligne = liste->LigneHaut() + rang;
    const uint32_t cours = TFicheListeCours2::CoursDeLaLigne(uint32_t(ligne - liste->FixedRows() + 1));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->RectangleCellule(1, ligne).center());
    return cours && QTest::qWaitFor([cours] { return FicheCours().Cours.Nombre == 1 && ContientIndice(FicheCours().Cours, cours); },
                                    20000);
  }
  // A field's text replaced as typed; a box, radio or button clicked on its
  // mark, its window made active first.
  static void Remplacer(QLineEdit* champ, const std::string& texte) {
    champ->setFocus();
    champ->selectAll();
    QTest::keyClicks(champ, QString::fromStdString(texte));
  }
  static void CliquerCase(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w->window());
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
  }

  struct Mesure {
    std::string etape;
    double secondes;
    bool attendue;  // the planner waits on it
  };
  std::vector<Mesure> mesures;
  template <class F>
  void Mesurer(const std::string& etape, F faire, bool attendue = true) {
    const auto t0 = Horloge::now();
    faire();
    mesures.push_back({etape, Secondes(t0), attendue});
  }
};

TEST_F(BancRoute, EtapesDuPlanificateur) {
  const std::string base = Construire();
  ASSERT_FALSE(base.empty()) << "the bench's base";

  // The baseline: the base's file read into memory.
  double lecture = 0;
  {
    const auto t0 = Horloge::now();
    std::ifstream f(base, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    lecture = Secondes(t0);
    ASSERT_GT(s.str().size(), 0u);
  }

  Programme programme;
  Mesurer("opening the base", [&] { ASSERT_NE(Demarrer(programme, base), nullptr); });
  ecran_->show();
  QApplication::setActiveWindow(ecran_);
  for (const char* onglet : {"PROFESSEURS", "CLASSES", "SALLES", "MATIERES", "COURS"})
    Mesurer(std::string("tab ") + onglet, [&] { ASSERT_TRUE(CliquerOnglet(ecran_, onglet)) << onglet; });
  for (const char* onglet : {"PROFESSEURS", "CLASSES", "SALLES"})
    Mesurer(std::string("timetable of ") + onglet, [&] {
      ASSERT_TRUE(CliquerAffichage(ecran_, onglet, "GRILLEEDT")) << onglet;
      auto* liste = dynamic_cast<QWidget*>(AffichageListeCourant());
      TQLSkinListe* lignes = liste ? liste->findChild<TQLSkinListe*>() : nullptr;
      ASSERT_NE(lignes, nullptr);
      lignes->CliquerLigne(1);
      QApplication::processEvents();
    });
  // The teachers' occupation display, computed once shown; a teacher's row
  // clicked, then a resource command run over it from the Ressources menu
  // (a maximum of days a week typed in its entry), whose refresh recomputes
  // the display; then that refresh alone, as every command asks it.
  TFicheListeSallesTauxOccupation* occupation = nullptr;
  Mesurer("teachers' occupation display", [&] {
    ASSERT_TRUE(CliquerAffichage(ecran_, "PROFESSEURS", "OCCUPATION"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          occupation = dynamic_cast<TFicheListeSallesTauxOccupation*>(AffichageListeCourant());
          return occupation && occupation->NombreLignesDonnees() > 0;
        },
        60000));
  });
  ASSERT_NE(occupation, nullptr);
  occupation->ListeNoms()->CliquerLigne(1);
  QApplication::processEvents();
  ASSERT_EQ(occupation->LireSelection().size(), 1u);
  Mesurer("maximum of days a week given from the occupation display", [&] {
    auto fait = std::make_shared<bool>(false);
    autre = UneFois<TFicheFenetreSaisie>(
        [](TFicheFenetreSaisie& f) {
          f.PanelApport()->selectAll();
          QTest::keyClicks(f.PanelApport(), "4");
          QApplication::setActiveWindow(&f);
          QTest::mouseClick(f.BtnValider(), Qt::LeftButton);
        },
        fait);
    Choisir("Ressources", "Affecter un maximum de jours par semaine...");
    ASSERT_TRUE(QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 60000));
    autre = nullptr;
  });
  Mesurer("occupation display refreshed", [&] { ActualiserAffichageCourant(true, true, true, 0); });
  Mesurer("teachers' weekly planning", [&] { ASSERT_TRUE(CliquerAffichage(ecran_, "PROFESSEURS", "PLANNINGHEBDO")); });
  Mesurer("general planning", [&] {
    Choisir("Cours", "Afficher le planning général");
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
          return ecran_->AffichageCompose() && ecran_->AffichageCompose()->GetNomComplet() == "PRINCIPAL.COURS.PLANNINGRESS";
        },
        20000));
  });

  // A course placed by hand: the courses' timetable, the course's row
  // clicked, its frame dragged to a free place and double-clicked.
  Mesurer("courses' timetable", [&] { ASSERT_TRUE(CliquerAffichage(ecran_, "COURS", "GRILLEEDT")); });
  std::vector<std::pair<uint32_t, int32_t>> aPlacer;
  Mesurer("unplaced course framed", [&] {
    aPlacer = CoursNonPlaces();
    ASSERT_FALSE(aPlacer.empty()) << "the base holds unplaced courses";
    ASSERT_NE(Encadrer(aPlacer.front().first, aPlacer.front().second), nullptr);
  });
  const uint32_t cours = aPlacer.front().first;
  TBlocDeplacement* cadre = Grille()->BlocDeplacement();
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  const uint32_t libre = PlaceDuJour(cadre, c.duree, true);
  ASSERT_LT(libre, NombrePlaces()) << "a free place in the frame's day";
  Glisser(cadre, int32_t(libre) - int32_t(cadre->Debut()));
  reponse = "Oui";
  Mesurer("course placed by hand", [&] {
    DoubleCliquer(cadre);
    ASSERT_TRUE(QTest::qWaitFor([cours] { return CoursPlace(cours); }, 20000));
  });
  // The save alone, before any automatic export is set: the menu's entry
  // runs it, its events then handled.
  Mesurer("saving", [&] { Sauver(); });

  // The course sheet: a course of the list clicked, the sheet shown from
  // the Cours menu; then another course clicked while it is shown.
  ASSERT_TRUE(CliquerAffichage(ecran_, "COURS", "LISTE"));
  messages.clear();
  const int pause = QApplication::doubleClickInterval() + 50;
  QTest::qWait(pause);
  Mesurer("course sheet opened", [&] {
    ASSERT_TRUE(CliquerCours(0));
    Choisir("Cours", "Fiche cours");
    ASSERT_TRUE(QTest::qWaitFor([] { return TFicheCours::Instance(false) && TFicheCours::Instance(false)->isVisible(); }, 20000));
    QApplication::processEvents();
  });
  QTest::qWait(pause);
  Mesurer("course sheet of a click", [&] {
    ASSERT_TRUE(CliquerCours(1));
    QApplication::processEvents();
  });
  TFicheCours::Instance(false)->hide();

  // The outputs, as the road's outputs step makes them, into the bench's
  // folder: the first teacher's timetable and the teachers' list to PDF.
  const fs::path sorties = Dossier() / "sorties";
  fs::remove_all(sorties);
  fs::create_directories(sorties);
  Choisir("Cours", "Emploi du temps");
  Attendre();
  Mesurer("timetable printed to PDF", [&] {
    nomFichier = (sorties / "emploi-du-temps.pdf").string();
    auto fait = std::make_shared<bool>(false);
    autre = UneFois<TFicheImpressionEmploi>(
        [](TFicheImpressionEmploi& f) {
          f.CadreCible()->BoutonGenre(kCiblePDF)->click();
          QTest::mouseClick(f.ButtonImprimer(), Qt::LeftButton);
        },
        fait);
    Choisir("Fichier", "Imprimer");
    ASSERT_TRUE(QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 120000));
    autre = nullptr;
  });
  EXPECT_GE(PagesPDF(sorties / "emploi-du-temps.pdf"), 1);
  ASSERT_TRUE(CliquerOnglet(ecran_, "PROFESSEURS"));
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.LISTE"));
  Attendre();
  Mesurer("teachers' list printed to PDF", [&] {
    nomFichier = (sorties / "liste-enseignants.pdf").string();
    auto fait = std::make_shared<bool>(false);
    autre = UneFois<TFicheImpressionListe>(
        [](TFicheImpressionListe& f) {
          f.Panneau()->BoutonDonnees(2)->click();
          QRadioButton* cible = f.Panneau()->BoutonCible(3);
          QTest::mouseClick(cible, Qt::LeftButton, {}, QPoint(5, cible->height() / 2));
          QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
        },
        fait);
    Choisir("Fichier", "Imprimer");
    ASSERT_TRUE(QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 120000));
    autre = nullptr;
  });
  EXPECT_GE(PagesPDF(sorties / "liste-enseignants.pdf"), 1);

  // The site: its folder chosen, the teachers' timetables published, the
  // supervision window that follows closed.
  const fs::path site = sorties / "site";
  fs::create_directories(site);
  nomFichier = (site / "index.htm").string();
  reponse = "Non";
  {
    auto dossier = std::make_shared<bool>(false);
    autre = UneFois<TFicheRepertoireDestination>(
        [](TFicheRepertoireDestination& f) {
          Cliquer(f.BtnModifier());
          Cliquer(f.findChild<QAbstractButton*>("ButtonFermer"));
        },
        dossier);
    Choisir("Fichier", "Dossier de publication...");
    ASSERT_TRUE(QTest::qWaitFor([&] { return *dossier && !QApplication::activeModalWidget(); }, 20000));
    autre = nullptr;
  }
  Mesurer("site published", [&] {
    auto publie = std::make_shared<bool>(false), supervise = std::make_shared<bool>(false);
    std::function<bool(QWidget*)> emplois = UneFois<TFicheImpressionEmploi>(
        [](TFicheImpressionEmploi& f) {
          QTest::mouseClick(f.CadreDonnees()->RadioButton(2), Qt::LeftButton);
          QTest::mouseClick(f.ButtonImprimer(), Qt::LeftButton);
        },
        publie);
    std::function<bool(QWidget*)> supervision = UneFois<TFicheHTML>([](TFicheHTML& f) { f.reject(); }, supervise);
    autre = [emplois, supervision](QWidget* w) { return emplois(w) || supervision(w); };
    Choisir("Fichier", "Création des pages Web");
    ASSERT_TRUE(QTest::qWaitFor([&] { return *publie && *supervise && !QApplication::activeModalWidget(); }, 120000));
    autre = nullptr;
  });
  EXPECT_TRUE(fs::exists(site / "enseignants.htm"));

  // The automatic exports of a save, each set from its window of the
  // Fichier menu as the road's outputs step sets them, then the base saved
  // with that one alone on; then all four on (set in turn, the teacher
  // import's window opened before the course export's was).
  const fs::path exports = sorties / "exports";
  fs::create_directories(exports / "verdane");
  const fs::path fichierProfs = exports / "enseignants.txt";
  {
    TCardinalDynArray professeurs;
    ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
    std::ofstream f(fichierProfs, std::ios::binary);
    // The school's file of its teachers: each one known by its code, name
    // and first name, given an identifier and an address.
    for (uint32_t i = 0; i < Professeurs; ++i)
      f << "M.\tP" << i << "\tProfesseur" << i << "\t\tBanc\t\t\t\t\tp" << i << "@banc.fr\t\t\t\t\t\t\t\tID-P" << i << "\n";
  }
  reponse = "Non";
  auto reglerCours = [&](bool actif) {
    auto fait = std::make_shared<bool>(false);
    autre = UneFois<TFicheExportAutomatique>(
        [&, actif](TFicheExportAutomatique& f) {
          // The folder by its browse button.
          nomFichier = exports.string();
          CliquerCase(f.findChild<QWidget*>("ParcourirChemin"));
          if (f.Declenchement->CheckBoxActiver->isChecked() != actif) CliquerCase(f.Declenchement->CheckBoxActiver);
          if (actif) CliquerCase(f.Declenchement->RadioSave);
          CliquerCase(f.RBExportTexteAvecSeparateur);
          CliquerCase(f.BtnValider);
        },
        fait);
    Choisir("Fichier", "Exportation automatique des cours...");
    ASSERT_TRUE(QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 20000));
    autre = nullptr;
  };
  auto reglerSQL = [&](bool actif) {
    auto fait = std::make_shared<bool>(false);
    autre = UneFois<TFicheExportAutoSQL>(
        [&, actif](TFicheExportAutoSQL& f) {
          Remplacer(f.EditChemin1Etab, (exports / "Banc.sql").string());
          if (f.Declenchement->CheckBoxActiver->isChecked() != actif) CliquerCase(f.Declenchement->CheckBoxActiver);
          if (actif) CliquerCase(f.Declenchement->RadioSave);
          CliquerCase(f.BtnValider);
        },
        fait);
    Choisir("Fichier", "Exportation automatique SQL...");
    ASSERT_TRUE(QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 20000));
    autre = nullptr;
  };
  auto reglerVerdane = [&](bool actif) {
    auto fait = std::make_shared<bool>(false);
    autre = UneFois<TFicheExportationAutoVerdane>(
        [&, actif](TFicheExportationAutoVerdane& f) {
          Remplacer(f.EditChemin1Etab, (exports / "verdane").string() + "/");
          if (f.Declenchement->CheckBoxActiver->isChecked() != actif) CliquerCase(f.Declenchement->CheckBoxActiver);
          if (actif) CliquerCase(f.Declenchement->RadioSave);
          // A run on save asks nobody: the groups it makes are dropped.
          if (actif) CliquerCase(f.RadioSupprimer);
          CliquerCase(f.BtnValider);
        },
        fait);
    Choisir("Fichier", "Exportation automatique vers Verdane...");
    ASSERT_TRUE(QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 20000));
    autre = nullptr;
  };
  auto reglerImport = [&](bool actif) {
    auto fait = std::make_shared<bool>(false);
    autre = UneFois<TFicheImportAutomatique>(
        [&, actif](TFicheImportAutomatique& f) {
          nomFichier = fichierProfs.string();
          CliquerCase(f.findChild<QWidget*>("ParcourirChemin"));
          if (f.Declenchement->CheckBoxActiver->isChecked() != actif) CliquerCase(f.Declenchement->CheckBoxActiver);
          if (actif) CliquerCase(f.Declenchement->RadioSave);
          CliquerCase(f.BtnValider);
        },
        fait);
    Choisir("Fichier", "Importation automatique des enseignants...");
    ASSERT_TRUE(QTest::qWaitFor([&] { return *fait && !QApplication::activeModalWidget(); }, 20000));
    autre = nullptr;
  };
  const std::vector<std::pair<std::string, std::function<void(bool)>>> echanges = {
      {"SQL script", reglerSQL}, {"export to Verdane", reglerVerdane},
      {"course export", reglerCours}, {"teacher import", reglerImport}};
  for (const auto& [nom, regler] : echanges) {
    ASSERT_NO_FATAL_FAILURE(regler(true));
    SignalerModificationBase();
    Mesurer("saving with the " + nom, [&] { Sauver(); });
    ASSERT_NO_FATAL_FAILURE(regler(false));
  }
  // All four on, one save running them in turn: the windows they show are
  // gone when the save returns, as after each alone.
  for (const auto& [nom, regler] : echanges) ASSERT_NO_FATAL_FAILURE(regler(true)) << nom;
  // The files the checks below find are this save's.
  for (const fs::path& f : {exports / "Banc.sql", exports / "EXPAUTO_CRS.TXT", exports / "verdane" / "KVD_MATIERE.DBF"})
    fs::remove(f);
  SignalerModificationBase();
  Mesurer("saving with all four", [&] { Sauver(); });
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != ecran_ && w->isVisible())
      ADD_FAILURE() << "left open after the save: " << w->metaObject()->className() << " \""
                    << w->windowTitle().toStdString() << "\"";
  for (const auto& [nom, regler] : echanges) ASSERT_NO_FATAL_FAILURE(regler(false)) << nom;
  EXPECT_TRUE(fs::exists(exports / "Banc.sql"));
  EXPECT_TRUE(fs::exists(exports / "EXPAUTO_CRS.TXT"));
  EXPECT_TRUE(fs::exists(exports / "verdane" / "KVD_MATIERE.DBF"));
  EXPECT_TRUE(ChercherRessourceParIdentifiant(TypeGenreRessource::Professeur, "ID-P0"));
  for (const std::string& m : messages) ADD_FAILURE() << "said: " << m;

  std::printf("\nbaseline: reading the base file (%.0f KiB) %.4f s\n", double(fs::file_size(base)) / 1024, lecture);
  std::printf("%-28s %10s %12s\n", "step", "seconds", "x baseline");
  for (const Mesure& m : mesures)
    std::printf("%-28s %10.3f %12.0f%s\n", m.etape.c_str(), m.secondes, m.secondes / (lecture > 0 ? lecture : 1e-9),
                m.attendue && m.secondes > 2 ? "  over 2 s" : "");
}

}  // namespace
}  // namespace vt::route
