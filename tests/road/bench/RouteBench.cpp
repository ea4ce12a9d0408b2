// The road's steps the planner waits on, timed on a base of 400 teachers,
// 150 rooms, 100 diplomas and 3,000 courses: opening the base, each tab,
// the timetables, the plannings, placing a course by hand and saving, each
// through the main window with the road's own mouse events. The baseline,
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

#include "app/Lancement.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/services/TraitementsCours.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "screens/selection/FicheSelection.h"
#include "tests/road/CoursEtVues.h"
#include "tests/road/PlacementALaMain.h"
#include "tests/road/Route.h"
#include "ui/lists/tabs/CompositionAffichage.h"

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
  Mesurer("saving", [&] { Enregistrer(); });

  std::printf("\nbaseline: reading the base file (%.0f KiB) %.4f s\n", double(fs::file_size(base)) / 1024, lecture);
  std::printf("%-28s %10s %12s\n", "step", "seconds", "x baseline");
  for (const Mesure& m : mesures)
    std::printf("%-28s %10.3f %12.0f%s\n", m.etape.c_str(), m.secondes, m.secondes / (lecture > 0 ? lecture : 1e-9),
                m.attendue && m.secondes > 2 ? "  over 2 s" : "");
}

}  // namespace
}  // namespace vt::route
