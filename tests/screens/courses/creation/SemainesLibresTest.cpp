// The free weeks of a resource for a course, as a table of unavailabilities
// and neighbouring courses (touching edges included), father courses and
// room groups.

#include <gtest/gtest.h>

#include "data/disponibilites/SupDisponibilite.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/EditionRubriques.h"
#include "screens/courses/creation/LiberteSelection.h"
#include "screens/courses/creation/SemainesLibres.h"
#include "tests/screens/courses/creation/BaseCreation.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;

class SemainesLibres : public BaseCreation {
 public:
  void EnregistrerAutresTables() override {
    BaseCreation::EnregistrerAutresTables();
    EnregistrerClasseTable("DISPONIBILITERESSOURCE", TNetDisponibiliteRessource::ReferenceClasse(),
                           &XiDisponibiliteRessource);
  }
  void TearDown() override {
    BaseCreation::TearDown();
    XiDisponibiliteRessource = nullptr;
  }
  void Indisponible(uint32_t ressource, uint32_t debut, uint32_t fin, uint64_t semaines) {
    TypeDisponibiliteXi d{};
    d.Genre = GRDisponibilite;
    d.Article = ressource;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.Domaine = semaines;
    uint32_t n = 0;
    ASSERT_FALSE(Table("DISPONIBILITERESSOURCE")->CreerArticle(&d, n));
  }
  uint64_t Libres(uint32_t ressource, uint32_t cours, uint32_t mode = 1, uint32_t occurrences = 0) {
    TypeDemandeSemainesLibres d;
    d.Ressource = ressource;
    d.Cours = cours;
    d.Mode = mode;
    d.Semaines = Sem(1, 10);
    d.Occurrences = occurrences;
    return SemainesLibresRessourceCours(d);
  }
};

// A placed course at places 4-5 in weeks 1 to 10, and around it the
// teacher's unavailabilities and courses.
TEST_F(SemainesLibres, UnavailabilitiesAndNeighbours) {
  struct Cas {
    const char* nom;
    std::function<void(SemainesLibres&)> voisinage;
    uint32_t mode;
    uint64_t attendu;
  };
  const std::vector<Cas> cas = {
      {"nothing around", [](SemainesLibres&) {}, 1, Sem(1, 10)},
      {"unavailable at the first place in week 5",
       [](SemainesLibres& t) { t.Indisponible(t.prof, 4, 4, Sem(5, 5)); }, 1, Sem(1, 10) & ~Sem(5, 5)},
      {"the same with mode 0", [](SemainesLibres& t) { t.Indisponible(t.prof, 4, 4, Sem(5, 5)); }, 0, Sem(1, 10)},
      {"unavailable just before", [](SemainesLibres& t) { t.Indisponible(t.prof, 2, 3, Sem(1, 10)); }, 1,
       Sem(1, 10)},
      {"another course overlapping one place in weeks 3 and 4",
       [](SemainesLibres& t) {
         t.Relation(t.Cours(Sem(3, 4), Sem(3, 4), E::Pose, false, 5), t.prof, Sem(3, 4));
       },
       1, Sem(1, 10) & ~Sem(3, 4)},
      {"another course ending where this one starts",
       [](SemainesLibres& t) {
         t.Relation(t.Cours(Sem(3, 4), Sem(3, 4), E::Pose, false, 2), t.prof, Sem(3, 4));
       },
       1, Sem(1, 10)},
      {"an unplaced course at the same place",
       [](SemainesLibres& t) { t.Relation(t.Cours(Sem(3, 4), Sem(3, 4), E::APoser), t.prof, Sem(3, 4)); }, 1,
       Sem(1, 10)},
  };
  for (const Cas& c : cas) {
    // A fresh base for each case.
    if (&c != &cas.front()) {
      TearDown();
      SetUp();
    }
    const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 4);
    c.voisinage(*this);
    EXPECT_EQ(Libres(prof, cours, c.mode), c.attendu) << c.nom;
  }
}

// An unplaced course: only the weeks a related resource already holds are
// taken; a TD cannot join where its class is.
TEST_F(SemainesLibres, UnplacedCourseAndRelatedRows) {
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10));
  Relation(cours, c1, Sem(1, 5));
  Indisponible(td, 0, 100, Sem(1, 10));
  EXPECT_EQ(Libres(td, cours), Sem(6, 10));
  EXPECT_EQ(Libres(c1, cours), Sem(1, 10));  // its own link is being widened
  EXPECT_EQ(SemainesRessourceDansCours(td, cours, {}), Sem(1, 5));  // through its class
  EXPECT_EQ(SemainesRessourceDansCours(prof, cours, {}), 0u);
  EXPECT_EQ(SemainesRessourceDansCours(c1, cours, {}), Sem(1, 5));
}

// A father course answers from its sons: weeks outside every son stay free.
TEST_F(SemainesLibres, FatherFromItsSons) {
  const uint32_t pere = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t a = Cours(Sem(1, 4), Sem(1, 10), E::Pose, false, 4);
  const uint32_t b = Cours(Sem(5, 7), Sem(1, 10), E::Pose, false, 10);
  LierFils(pere, a);
  LierFils(pere, b);
  Indisponible(prof, 10, 11, Sem(6, 6));  // at b's places only
  Indisponible(prof, 10, 11, Sem(2, 2));  // at b's places, outside its weeks
  EXPECT_EQ(Libres(prof, pere), Sem(1, 10) & ~Sem(6, 6));
}

// A group of three rooms of which the course holds two in week 7, asked for
// two: week 7 is not free (week 8, with one held, is).
TEST_F(SemainesLibres, RoomGroupAskedTwice) {
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 4);
  Relation(cours, salles[0], Sem(7, 7));
  Relation(cours, salles[1], Sem(7, 8));
  EXPECT_EQ(Libres(gs, cours, 1, 2), Sem(1, 10) & ~Sem(7, 7));
  EXPECT_EQ(Libres(gs, cours, 1, 1), Sem(1, 10));
  // Other courses at the same places take the three rooms in week 9; one
  // touching them takes none.
  const uint32_t autre = Cours(Sem(9, 9), Sem(9, 9), E::Pose, false, 5);
  Relation(autre, salles[0], Sem(9, 9));
  Relation(autre, salles[1], Sem(9, 9));
  Relation(Cours(Sem(9, 9), Sem(9, 9), E::Pose, false, 2), salles[2], Sem(9, 9));
  EXPECT_EQ(Libres(gs, cours, 1, 1), Sem(1, 10));
  Relation(Cours(Sem(9, 9), Sem(9, 9), E::Pose, false, 3), salles[2], Sem(9, 9));
  EXPECT_EQ(Libres(gs, cours, 1, 1), Sem(1, 10) & ~Sem(9, 9));
}

// The week-domain entry asks whether a resource is free in all the weeks
// it would add: one unavailable week among them is enough to say no.
TEST_F(SemainesLibres, FreeInEveryWeekAsked) {
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 4);
  Indisponible(prof, 4, 4, Sem(5, 5));
  EXPECT_TRUE(RessourceLibrePourCours(prof, cours, Sem(1, 4)));
  EXPECT_FALSE(RessourceLibrePourCours(prof, cours, Sem(4, 6)));
  EXPECT_TRUE(RessourceLibrePourCours(prof, cours, 0));
  EXPECT_TRUE(RessourceLibrePourCours(prof2, cours, Sem(1, 10)));
}

// Which resource may leave a course over weeks 1 to 5.
TEST_F(SemainesLibres, RemovableResources) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<uint32_t*, uint64_t>> liens;
    uint32_t* ressource;
    bool retirable;
  };
  const std::vector<Cas> cas = {
      {"the last resource", {{&prof, Sem(1, 10)}}, &prof, false},
      {"the last resource outside the weeks", {{&prof, Sem(6, 10)}}, &prof, true},
      {"a teacher beside a room", {{&prof, Sem(1, 10)}, {&petite, Sem(1, 10)}}, &prof, true},
      {"a grouping with its components only", {{&groupe, Sem(1, 10)}, {&c1, Sem(1, 5)}, {&c2, Sem(1, 5)}}, &groupe,
       false},
      {"a grouping whose component goes beyond the weeks",
       {{&groupe, Sem(1, 10)}, {&c1, Sem(1, 10)}, {&c2, Sem(1, 5)}}, &groupe, true},
      {"a grouping beside a teacher", {{&groupe, Sem(1, 10)}, {&c1, Sem(1, 5)}, {&prof, Sem(1, 5)}}, &groupe, true},
  };
  for (const Cas& c : cas) {
    const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10));
    for (const auto& [r, s] : c.liens) Relation(cours, *r, s);
    EXPECT_EQ(RessourceRetirableDuCours(*c.ressource, cours, Sem(1, 5)), c.retirable) << c.nom;
  }
}

// On a sheet of courses the choice list offers as many rooms of the group as
// leave a week free in some course.
TEST_F(SemainesLibres, RoomsOfferedOnASheetOfCourses) {
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 4);
  Relation(cours, salles[0], Sem(1, 10));
  TypeFicheCours fiche;
  fiche.Initialiser(D::Plage(1, 10));
  AjouterIndice(fiche.Cours, cours);
  EXPECT_EQ(OccurrencesDisponibles(fiche, gs), 2u);
  Relation(cours, salles[1], Sem(1, 10));
  EXPECT_EQ(OccurrencesDisponibles(fiche, gs), 1u);
  SetRessourceRemplacee(salles[1]);  // the row being replaced does not count
  EXPECT_EQ(OccurrencesDisponibles(fiche, gs), 2u);
  SetRessourceRemplacee(0);
}

// The selection dialog asks the sheets: on the course card, the courses a
// teacher can join wholly or in part over the processing weeks; on the
// creation sheet, the row being replaced (none when adding) refuses a
// teacher who already holds every week.
TEST_F(SemainesLibres, TheSelectionDialogAsksTheSheets) {
  const D avant = ParametresUtilisateur().SemainesSelectionnees();
  ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(1, 10));
  const TPortsFicheSelection anciens = PortsFicheSelection();
  InstallerLiberteSelection();
  const TPortsFicheSelection& p = PortsFicheSelection();
  const uint32_t cours = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 4);
  Relation(cours, prof, Sem(1, 10));
  // MARTIN teaches at the same time in weeks 1 to 5.
  Relation(Cours(Sem(1, 5), Sem(1, 5), E::Pose, false, 4), prof2, Sem(1, 5));
  const uint32_t durand = Creer(G::Professeur, "DURAND");
  FicheCours().Initialiser(D::Plage(1, 10));
  AjouterIndice(FicheCours().Cours, cours);
  {
    TGardeModeFiche carte(TypeModeFiche::Cours);
    EXPECT_EQ(p.Contexte(), TypeContexteFiche::Carte);
    const TLiberteSurFiche libre = p.Liberte(G::Professeur, durand), enPartie = p.Liberte(G::Professeur, prof2);
    EXPECT_EQ(std::make_tuple(libre.Examines, libre.Totalement, libre.Partiellement), std::make_tuple(1u, 1u, 0u));
    EXPECT_EQ(std::make_tuple(enPartie.Examines, enPartie.Totalement, enPartie.Partiellement),
              std::make_tuple(1u, 0u, 1u));
  }
  {
    TGardeModeFiche creation(TypeModeFiche::Creation);
    EXPECT_EQ(p.Contexte(), TypeContexteFiche::Creation);
    TEditeurRubriques(Fiche(), GenreVersCategorie(uint8_t(G::Professeur))).AjouterRessourceFiche(nullptr, prof);
    EXPECT_TRUE(p.RubriqueRefuse(G::Professeur, prof));
    EXPECT_FALSE(p.RubriqueRefuse(G::Professeur, durand));
    SetRessourceRemplacee(prof);  // in place of DUPONT's row
    EXPECT_FALSE(p.RubriqueRefuse(G::Professeur, prof2));
    SetRessourceRemplacee(0);
  }
  {
    TGardeModeFiche extraction(TypeModeFiche::Extraction);
    EXPECT_EQ(p.Contexte(), TypeContexteFiche::Extraction);
  }
  FicheCours().Initialiser(D{});
  PortsFicheSelection() = anciens;
  ParametresUtilisateur().DefinirSemainesSelectionnees(avant);
}

}  // namespace
}  // namespace vt::essai
