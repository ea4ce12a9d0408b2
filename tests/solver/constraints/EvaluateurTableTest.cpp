// The table evaluator of a course's places: the rules of its table, read
// from the place values and diagnostics it fills, its agreement with the
// course evaluator where both judge alike, the debug switch between them
// and the check of a block drawn by hand.

#include "domain/ParametresTaches.h"
#include "solver/constraints/EvaluateurTable.h"
#include "solver/engine/ContexteEval.h"
#include "tests/solver/constraints/BaseContraintes.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;
using G = TypeGenreRessource;

class EvaluateurTable : public BaseContraintes {
 protected:
  void SetUp() override {
    BaseContraintes::SetUp();
    InstallerPortDiagnosticsEssai();
  }
  void TearDown() override {
    InstallerPortCoursProtege({});
    InstallerPortDiagnostics({});
    OptionsDebug() = TOptionsDebug{};
    BaseContraintes::TearDown();
  }
  static TypeOptionsEvaluationTable Options(uint64_t semaines = Sem(1, 10)) {
    TypeOptionsEvaluationTable o;
    o.semaines = TypeDomaineHebdomadaire::DepuisEntier64(semaines);
    o.placesParJour = Places;
    o.jours = Jours;
    return o;
  }
  void Evaluer(uint32_t cours, const TypeOptionsEvaluationTable& o = Options()) {
    EvaluerPlacesParTable(valeurs_, cours, o, &diagnostics_);
  }
  static uint32_t N(int32_t jour, int32_t place) { return uint32_t(jour * Places + place); }
  // The weeks of the symptom at the place.
  uint64_t Semaines(uint32_t place, TypeSymptome s) const {
    uint64_t r = 0;
    for (int w = 1; w <= 52; ++w)
      if (valeurs_.SymptomesSemaine(place, w) & (1u << s)) r |= uint64_t(1) << w;
    return r;
  }

  TValPlaces valeurs_{uint32_t(Jours * Places)};
  TDiagnostics diagnostics_{uint32_t(Jours * Places)};
};

TEST_F(EvaluateurTable, OutOfGridOccupationAndLockedOrProtectedCousins) {
  const uint32_t p = Prof();
  std::vector<uint32_t> relations;
  const uint32_t evalue = Evalue(3, {p}, &relations);
  CoursA(1, 6, 2, Sem(2, 4), {p});
  CoursA(2, 6, 1, Sem(1, 10), {p}, E::Impose);
  CoursA(3, 6, 1, Sem(5, 5), {p}, E::Pose, /*protege*/ true);
  Evaluer(evalue);
  // A course of 3 places cannot start at the last two places of a day.
  for (int32_t j = 0; j < Jours; ++j) {
    EXPECT_EQ(Semaines(N(j, 17), DHorsGrille), 0u);
    EXPECT_EQ(Semaines(N(j, 18), DHorsGrille), Sem(1, 10));
    EXPECT_EQ(Semaines(N(j, 19), DHorsGrille), Sem(1, 10));
  }
  // The starts 4 to 7 meet the cousin at 6..7; 3 and 8 do not.
  struct Cas {
    uint32_t place;
    TypeSymptome symptome;
    uint64_t semaines;
  };
  const Cas cas[] = {
      {N(1, 3), DOccupe, 0},           {N(1, 4), DOccupe, Sem(2, 4)}, {N(1, 7), DOccupe, Sem(2, 4)},
      {N(1, 8), DOccupe, 0},           {N(2, 4), DOccupeVerrouille, Sem(1, 10)},
      {N(2, 6), DOccupeVerrouille, Sem(1, 10)},                       {N(2, 7), DOccupeVerrouille, 0},
      {N(3, 5), DOccupeProtege, Sem(5, 5)},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Semaines(c.place, c.symptome), c.semaines) << c.place;
    EXPECT_EQ(valeurs_.SemainesImpossibles(c.place).Semaines() & c.semaines, c.semaines) << c.place;
  }
  // Recorded for the teacher's relation, not for the course.
  EXPECT_EQ(diagnostics_.SemainesSymptomesRessource(N(1, 5), p, relations[0], 1u << DOccupe, DomainePlein).Semaines(),
            Sem(2, 4));
  EXPECT_EQ(diagnostics_.SymptomesCours(N(1, 5), DomainePlein), 0u);
  EXPECT_EQ(Semaines(N(0, 0), DOccupeVerrouilleSouple), 0u) << "never produced";

  // The flag set on a course that the current user may change protects
  // nothing: that cousin is a plain occupation.
  InstallerPortCoursProtege([](uint32_t) { return false; });
  Evaluer(evalue);
  InstallerPortCoursProtege({});
  EXPECT_EQ(Semaines(N(3, 5), DOccupeProtege), 0u);
  EXPECT_EQ(Semaines(N(3, 5), DOccupe), Sem(5, 5));
}

TEST_F(EvaluateurTable, ASonOfTheEvaluatedFatherIsACousinOnlyWhenLocked) {
  const uint32_t p = Prof();
  const uint32_t pere = Evalue(2, {p});
  const uint32_t pose = CoursA(1, 4, 2, Sem(1, 10), {p});
  const uint32_t impose = CoursA(2, 4, 2, Sem(1, 10), {p}, E::Impose);
  LierFils(pere, pose);
  LierFils(pere, impose);
  Evaluer(pere);
  EXPECT_EQ(Semaines(N(1, 4), DOccupe), 0u);
  EXPECT_EQ(Semaines(N(2, 4), DOccupeVerrouille), Sem(1, 10));
  // Under the own-sons rule the locked son counts only while the states allow it.
  TypeOptionsEvaluationTable o = Options();
  o.etats = {E::Pose};
  Evaluer(pere, o);
  EXPECT_EQ(Semaines(N(2, 4), DOccupeVerrouille), 0u);
}

TEST_F(EvaluateurTable, DailyMaximumOfATeacherSaturatesTheRestOfTheDay) {
  const uint32_t p = Ressource(G::Professeur, /*maxJour*/ 6);
  const uint32_t evalue = Evalue(2, {p});
  CoursA(2, 0, 3, Sem(1, 10), {p});
  CoursA(2, 10, 2, Sem(1, 10), {p});
  Evaluer(evalue);
  for (int32_t s = 0; s < Places - 1; ++s) {
    const bool collision = s <= 2 || (s >= 9 && s <= 11);
    EXPECT_EQ(Semaines(N(2, s), DMaxHeureJourRessource), collision ? 0u : Sem(1, 10)) << s;
    EXPECT_EQ(Semaines(N(3, s), DMaxHeureJourRessource), 0u) << s;
  }
}

TEST_F(EvaluateurTable, SubjectsSpacingUnavailabilitiesAndWishes) {
  DemiPension().EspacementMinimumProfesseur = 1;
  const uint32_t m = Matiere(/*jour*/ 3, 0), autre = Matiere(0, 0);
  Incompatibles(m, autre);
  const uint32_t p = Prof(), c = Ressource(G::Classe);
  const uint32_t evalue = Evalue(2, {p, c}, nullptr, m);
  Place(1, 6, 2, Sem(1, 10), {p});
  Place(3, 2, 2, Sem(1, 5), {c}, m);
  Place(4, 2, 1, Sem(6, 10), {c}, autre);
  Disponibilite(false, p, GRDisponibilite, N(5, 10), N(5, 11), Sem(1, 2));
  Disponibilite(true, evalue, GRVoeu, N(0, 15), N(0, 15), Sem(1, 10));
  TypeOptionsEvaluationTable o = Options();
  o.parametres[7] = 30;
  Evaluer(evalue, o);
  // Spacing of one place on either side of the teacher's course at 6..7.
  EXPECT_EQ(Semaines(N(1, 3), DEspacementCours), 0u);
  EXPECT_EQ(Semaines(N(1, 4), DEspacementCours), Sem(1, 10));
  EXPECT_EQ(Semaines(N(1, 8), DEspacementCours), Sem(1, 10));
  EXPECT_EQ(Semaines(N(1, 9), DEspacementCours), 0u);
  // Three places of the subject a day: a course of 2 beside one of 2 breaks it.
  EXPECT_EQ(Semaines(N(3, 10), DMaxHeureJourMatiere), Sem(1, 5));
  EXPECT_EQ(Semaines(N(4, 10), DMatieresIncompatibles), Sem(6, 10));
  EXPECT_EQ(Semaines(N(5, 9), DIndispoRessource), Sem(1, 2));
  EXPECT_EQ(Semaines(N(5, 12), DIndispoRessource), 0u);
  // A wish is a symptom that forbids nothing and adds its weight.
  EXPECT_EQ(Semaines(N(0, 14), DVoeuCours), Sem(1, 10));
  EXPECT_EQ(valeurs_.SemainesImpossibles(N(0, 14)).Semaines(), 0u);
  EXPECT_EQ(valeurs_.Valeur(N(0, 14), 3), 30);
}

TEST_F(EvaluateurTable, AgreesWithTheCourseEvaluatorOnOccupationAndTheDebugSwitchChoosesIt) {
  const uint32_t p = Prof(), c = Ressource(G::Classe);
  const uint32_t evalue = Evalue(2, {p, c});
  Place(1, 6, 2, Sem(2, 4), {p});
  Place(2, 3, 3, Sem(1, 10), {c});
  Place(4, 17, 1, Sem(5, 9), {p, c});
  Disponibilite(false, c, GRDisponibilite, N(5, 0), N(5, 4), Sem(3, 6));
  Disponibilite(true, evalue, GRDisponibilite, N(0, 8), N(0, 9), Sem(1, 1));
  TValPlaces calculateur(uint32_t(Jours * Places));
  EvaluerPlacesDeuxCalculateurs(valeurs_, evalue, Options(), &diagnostics_, calculateur);
  for (uint32_t n = 0; n < uint32_t(Jours * Places); ++n)
    EXPECT_EQ(valeurs_.SemainesImpossibles(n).Semaines(), calculateur.SemainesImpossibles(n).Semaines()) << n;

  // The switch of the debug options: the course evaluator when set. Only
  // the course evaluator counts a teacher's working days.
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(p, r));
  r.joursParSemaineMaximum = 1;
  EXPECT_FALSE(Ressources()->ModifierArticle(p, &r));
  auto symptomes = [](const TValPlaces& v) {
    std::vector<TypeEnsembleSymptomes> s;
    for (uint32_t n = 0; n < uint32_t(Jours * Places); ++n)
      for (int w = 1; w <= 10; ++w) s.push_back(v.SymptomesSemaine(n, w));
    return s;
  };
  TValPlaces choisi(uint32_t(Jours * Places));
  EvaluerPlacesParCalculateur(calculateur, evalue, Options(), nullptr);
  EvaluerPlacesParTable(valeurs_, evalue, Options(), nullptr);
  ASSERT_NE(symptomes(calculateur), symptomes(valeurs_));
  for (bool option : {true, false}) {
    OptionsDebug().NouveauCalculateurPermutationsEtCreationManuelle = option;
    EvaluerPlacesCours(choisi, evalue, Options(), nullptr);
    EXPECT_EQ(symptomes(choisi), symptomes(option ? calculateur : valeurs_)) << option;
  }
}

TEST_F(EvaluateurTable, ABlockDrawnByHandIsCheckedOnATemporaryCourseThatLeavesNothing) {
  OptionsDebug().NouveauCalculateurPermutationsEtCreationManuelle = false;
  const uint32_t p = Prof();
  CoursA(1, 4, 2, Sem(1, 4), {p});
  const uint32_t cours = Cours()->NombreArticles(), relations = Relations()->NombreArticles();
  const TypeEnsembleSymptomes bloquants = SymptomesBloquants();
  struct Cas {
    int32_t duree;
    uint32_t place;
    uint64_t semaines;
    bool possible;
    TypeEnsembleSymptomes trouves;
  };
  const Cas cas[] = {
      {1, N(1, 4), Sem(1, 4), false, 1u << DOccupe},
      {1, N(1, 4), Sem(1, 6), true, 1u << DOccupe},  // weeks 5 and 6 are free
      {2, N(1, 3), Sem(2, 2), false, 1u << DOccupe},
      {2, N(1, 6), Sem(1, 4), true, 0},
      {2, N(1, 19), Sem(1, 4), false, 1u << DHorsGrille},
      {Places + 1, N(0, 0), Sem(1, 4), false, 0},
  };
  for (const Cas& c : cas) {
    TypeEnsembleSymptomes trouves = 0;
    TypeOptionsEvaluationTable o = Options();
    EXPECT_EQ(EvaluerPlaceCoursManuelle(p, 0, bloquants, trouves, o, TypeDomaineHebdomadaire::DepuisEntier64(c.semaines),
                                        c.duree, int32_t(c.place)),
              c.possible)
        << c.place << " " << c.duree;
    EXPECT_EQ(trouves, c.trouves) << c.place << " " << c.duree;
    EXPECT_EQ(Cours()->NombreArticles(), cours);
    EXPECT_EQ(Relations()->NombreArticles(), relations);
  }
}

}  // namespace
}  // namespace vt::essai
