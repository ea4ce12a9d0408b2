// Step 5: the views. The timetables of a teacher, a diploma and a room, the
// teachers' weekly planning and the general planning, the occupation rates
// of teachers, diplomas and rooms, and the apprenticeship centre's weekly
// follow-up of a teacher, each reached from the tabs or the menus, each
// checked against what the base holds.


#include "base/parametres/ParametresConfiguration.h"
#include "database/bases/NetBaseApplication.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "screens/curriculum/suivi/SuiviHebdomadaireCFA.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "tests/road/CoursEtVues.h"
#include "tests/road/Route.h"

namespace vt::route {
namespace {

// The occupation window of a list genre opened last, once shown.
TFicheListeSallesTauxOccupation* FenetreOccupation(uint8_t genreListe) {
  TFicheListeSallesTauxOccupation* trouvee = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<TFicheListeSallesTauxOccupation*>(w); f && f->isVisible() && f->GenreListe() == genreListe)
      trouvee = f;
  return trouvee;
}

TEST_F(Route, Etape5_Vues) {
  Programme programme;
  ASSERT_NE(Reprendre(programme, 5), nullptr);
  ecran_->show();
  QApplication::setActiveWindow(ecran_);

  // The timetables: each tab's timetable display beside its list, the
  // list's first resource clicked.
  for (const char* onglet : {"PROFESSEURS", "CLASSES", "SALLES"}) {
    SCOPED_TRACE(onglet);
    ASSERT_TRUE(CliquerAffichage(ecran_, onglet, "GRILLEEDT"));
    // The tab's list beside the grid: its first resource clicked.
    auto* liste = dynamic_cast<QWidget*>(AffichageListeCourant());
    TQLSkinListe* lignes = liste ? liste->findChild<TQLSkinListe*>() : nullptr;
    ASSERT_NE(lignes, nullptr) << "the tab's list";
    lignes->CliquerLigne(1);
    Attendre();
    Capturer(5, std::string("emploi-") + onglet);
  }

  // The plannings: the teachers' weekly one from its tab, the general one
  // from the course menu.
  ASSERT_TRUE(CliquerAffichage(ecran_, "PROFESSEURS", "PLANNINGHEBDO"));
  Attendre();
  Capturer(5, "planning-hebdomadaire");
  Choisir("Cours", "Afficher le planning général");
  ASSERT_TRUE(QTest::qWaitFor(
      [this] { return ecran_->AffichageCompose() && ecran_->AffichageCompose()->GetNomComplet() == "PRINCIPAL.COURS.PLANNINGRESS"; },
      5000));
  Attendre();
  Capturer(5, "planning-general");

  // The occupation rates, one window per kind; its rows are resources of the kind.
  const struct {
    const char* entree;
    uint8_t genreListe;
    TypeGenreRessource genre;     // of the list's resources
    std::vector<uint8_t> genres;  // of the window's rows
  } taux[] = {{"Taux d'occupation des enseignants", 3, TypeGenreRessource::Professeur, {0}},
              {"Taux d'occupation des diplômes", 4, TypeGenreRessource::Classe, {2, 3, 4}},
              {"Taux d'occupation des salles", 7, TypeGenreRessource::Salle, {5}}};
  for (const auto& t : taux) {
    SCOPED_TRACE(t.entree);
    Choisir("Occupation", t.entree);
    ASSERT_TRUE(QTest::qWaitFor([&t] { return FenetreOccupation(t.genreListe) != nullptr; }, 5000));
    TFicheListeSallesTauxOccupation* fenetre = FenetreOccupation(t.genreListe);
    ASSERT_TRUE(QTest::qWaitFor([fenetre] { return !fenetre->Table().EnCours(); }, 30000));
    // A row for each resource of the kind the base holds (the teachers'
    // window has no sub-rows).
    const uint32_t nombre = NombreRessourcesDuGenre(t.genre, 0);
    if (t.genreListe == 3) {
      EXPECT_EQ(uint32_t(fenetre->NombreLignesAffichees()), nombre);
    } else {
      EXPECT_EQ(fenetre->NombreLignesAffichees() > 0, nombre > 0) << nombre;
    }
    for (const TypeRessourceOccupation& r : fenetre->Table().Ressources())
      EXPECT_NE(std::find(t.genres.begin(), t.genres.end(), r.genre), t.genres.end()) << r.libelle;
    Capturer(5, "occupation-" + std::to_string(t.genreListe), fenetre);
    fenetre->close();
    Attendre();
  }

  // The apprenticeship centre's weekly follow-up of the teachers list's
  // current teacher: its 52 weeks. Offered only when the base works as a
  // centre (the establishment's settings).
  const TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  if (configuration && configuration->ActivationCFA()) {
    ASSERT_TRUE(CliquerAffichage(ecran_, "PROFESSEURS", "CFASUIVIHEBDO"));
    TFicheSuiviHebdomadaireCFA* suivi = TFicheSuiviHebdomadaireCFA::Instance();
    ASSERT_NE(suivi, nullptr);
    EXPECT_EQ(suivi->NombreLignes(), 52);
    Capturer(5, "suivi-cfa");
  }
  Capturer(5, "vues");
}

}  // namespace
}  // namespace vt::route
