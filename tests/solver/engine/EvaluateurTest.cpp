/*
 * Runs the evaluator of a single course on small timetables that each test builds: the choice of
 * weeks at a place, the search for the best place, the tables of values and symptoms for the whole
 * grid, and the occupants of one place. A test creates its courses and wishes first, then the
 * evaluator, then asks its questions. Expected results are either worked out by hand from the
 * slots taken, or read a second time, place by place, through another path of the evaluator.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/temps/Grille.h"

#include "domain/placement/MeilleurePlace.h"
#include "domain/placement/Placement.h"
#include "tests/solver/engine/BaseEvaluation.h"

namespace vt {
namespace {

using essai::Sem;
using G = TypeGenreRessource;
using E = TypeEtatCours;
using D = TypeDomaineHebdomadaire;
using GC = TypeGenreContrainte;

TEST(ClassesEvaluateur, KindsInTheirOrderLessThoseLeftOut) {
  std::vector<GC> attendus;
  // The expected list follows the numeric order of the kinds, so the classes must be listed in
  // that order too and not just be present.
  for (int i = 0; i < NombreGenresContraintes; ++i)
    if (GC(i) != GC::DJT && GC(i) != GC::Pause) attendus.push_back(GC(i));
  std::vector<GC> genres;
  const auto sans = TEvaluateurCours::CreerSansClasses({GC::DJT, GC::Pause});
  for (const auto* c : sans->Classes()) genres.push_back(c->genre);
  EXPECT_EQ(genres, attendus);
  EXPECT_EQ(TEvaluateurCours().Classes().size(), 20u);
  genres.clear();
  const auto occupation = TEvaluateurCours::CreerOccupation();
  for (const auto* c : occupation->Classes()) genres.push_back(c->genre);
  EXPECT_EQ(genres, (std::vector<GC>{GC::SuperpositionCours, GC::PicOccupation}));
}

TEST(ClassesEvaluateur, DebuggerTraceLineByLine) {
  std::vector<std::string> lignes;
  InstallerSortieDebogage([&](const std::string& l) { lignes.push_back(l); });
  // A carriage return ends a line and takes a line feed right after it along; a line feed alone
  // stays in the text. In the third case the first break uses two characters, and the next
  // carriage return closes an empty line before y.
  struct Cas {
    std::string texte;
    std::vector<std::string> lignes;
  } cas[] = {{"a\r\nb", {"a", "b"}}, {"sans retour\n", {"sans retour\n"}}, {"x\r\n\ry", {"x", "", "y"}}};
  for (const Cas& c : cas) {
    lignes.clear();
    TraceDebogage(c.texte);
    EXPECT_EQ(lignes, c.lignes) << c.texte;
  }
  // The installed function refers to the local vector of lines, so it must be taken out before
  // that vector goes.
  InstallerSortieDebogage({});
}

class Evaluateur : public essai::BaseEvaluation {
 protected:
  void TearDown() override {
    // The ports outlive a test. They are emptied before the base is torn down, so that functions
    // installed by one test do not answer in the next.
    InstallerPortEvaluateur({});
    InstallerPortPlacement({});
    InstallerPortDiagnostics({});
    BaseEvaluation::TearDown();
  }
  uint32_t Prof() { return Creer(G::Professeur, "P" + std::to_string(++noms_)); }
  int noms_ = 0;
};

TEST_F(Evaluateur, AMobileSonTakesItsNumberOfWeeksItsFormerOnesFirst) {
  const uint32_t fixe = CoursA(0, 0, 2, Sem(1, 10), {Prof()}, E::APoser);
  EXPECT_EQ(Evaluer(fixe)->Evaluateurs().size(), 1u) << "only the possibility of the weeks";

  const uint32_t fils = CoursA(0, 0, 2, Sem(5, 7), {Prof()}, E::APoser);
  // Turns the course into a movable son that needs 3 weeks out of 1 to 10. Its present weeks, 5 to
  // 7, sit in the middle of that range so that they cannot be confused with the first weeks
  // available.
  Modifier(fils, [](TypeCoursXi& x) {
    x.parente = uint8_t(TypeParenteCours::CoursFils);
    x.coursMobile = 1;
    x.nombreSemaines = 3;
    x.domainePotentiel.semaines = D::Plage(1, 10);
  });
  auto ev = Evaluer(fils, nullptr, Sem(1, 10));
  EXPECT_EQ(ev->Evaluateurs().size(), 3u);
  D choisies, bloquees;
  // Nothing blocks any of the ten weeks here. Taking them in plain ascending order would give 1 to
  // 3, so 5 to 7 shows that the former weeks go first.
  ev->ChoisirSemaines(Point(2, 2), D::Plage(1, 10), choisies, bloquees, false);
  EXPECT_EQ(choisies.Semaines(), Sem(5, 7));
  // A search that wants 2 weeks lowers the limit while it runs.
  TypePointPlace p;
  D trouvees;
  // Among the former weeks the earliest win, hence 5 and 6. If the lowered limit outlived the
  // call, later choices on the same evaluator would stop at 2 weeks instead of 3.
  ASSERT_TRUE(ev->MeilleurePlace(D::Plage(1, 10), 2, {}, trouvees, p, {}, false));
  EXPECT_EQ(trouvees.Semaines(), Sem(5, 6));
  EXPECT_EQ(ev->NombreSemainesVoulu(), 0u) << "back after the search";
}

TEST_F(Evaluateur, OrderOfTheCandidatesForTheBestPlace) {
  const uint32_t p = Prof();
  const uint32_t evalue = CoursA(0, 0, 2, Sem(1, 4), {p}, E::APoser);
  // Slots 0 to 3 of day 0 are taken on every week: a course of 2 fits from slot 4.
  CoursA(0, 0, 4, Sem(1, 4), {p});
  // Week 1 of every slot of day 1 is taken, by a course on one of its weeks only.
  for (int32_t s = 0; s < Places; s += 2) CoursA(1, s, 2, Sem(1, 1), {p});
  // A place number is the day times the slots per day, plus the slot: this one is day 3, slot 5.
  const uint32_t placeDe = uint32_t(3 * Places + 5);
  struct Cas {
    const char* nom;
    std::set<uint32_t> preferees;
    bool placeCourante;
    TypePointPlace attendu;
  } cas[] = {
      // Day 0 from slot 4 holds 4 weeks at distance 4; day 1 only 3 weeks;
      // day 2 slot 0 holds 4 weeks at distance 0 and, first of its equals
      // (slot 0 of days 3 to 5) in walk order, wins.
      {"most weeks, then the earliest slot", {}, false, Point(2, 0)},
      {"a preferred place before the earliest slot", {placeDe}, false, Point(3, 5)},
      {"the current place", {}, true, Point(4, 7)},
      {"a preferred place before the current one", {placeDe}, true, Point(3, 5)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The same course serves all the cases, so its state and place are rewritten each time. In the
    // cases with a current place it stands at day 4, slot 7, which then beats the earliest slot.
    Modifier(evalue, [&](TypeCoursXi& x) {
      x.etat = uint8_t(c.placeCourante ? E::Pose : E::APoser);
      x.place = c.placeCourante ? uint32_t(4 * Places + 7) : 0;
    });
    // Created after the change above, so that the evaluator works from the course as this case
    // sets it.
    auto ev = Evaluer(evalue, nullptr, Sem(1, 4));
    TypeDomaineParPlace bloquees, choisies;
    // Both tables take their dimensions from the zone of this evaluator, so they can be set up
    // only once it exists.
    bloquees.Initialiser(ev->Contexte().ZoneGrille());
    choisies.Initialiser(ev->Contexte().ZoneGrille());
    TIntegerParSemaineParPlace valeurs(ev->Contexte().ZoneGrille());
    TypePointPlace meilleure;
    D trouvees;
    EXPECT_TRUE(ev->MeilleurePlace(D::Plage(1, 4), 4, {&valeurs, &bloquees, &choisies}, trouvees, meilleure,
                                   c.preferees, true));
    EXPECT_EQ(meilleure, c.attendu);
    EXPECT_EQ(trouvees.Semaines(), Sem(1, 4));
    // The tables also hold the places that did not win. A course of 2 starting at slot 3 of day 1
    // covers slots 3 and 4 and so meets two of the courses there, both on week 1: week 1 is
    // blocked and 2 to 4 are chosen.
    EXPECT_EQ(bloquees.Lire(Point(1, 3)).Semaines(), Sem(1, 1));
    EXPECT_EQ(choisies.Lire(Point(1, 3)).Semaines(), Sem(2, 4));
    EXPECT_EQ(choisies.Lire(Point(0, 1)).Semaines(), Sem(1, 4)) << "taken on every week: the weeks of that level";
    EXPECT_EQ(bloquees.Lire(Point(0, 1)).Semaines(), Sem(1, 4));
  }
}

// Reads every course and relation record as bytes, to check that an
// evaluation writes nothing.
std::vector<std::string> Instantane(TNetXi* cours, TNetXi* relations, uint32_t nombreCours, uint32_t nombreRelations) {
  std::vector<std::string> r;
  for (uint32_t n = 1; n <= nombreCours; ++n) {
    // The members are zeroed before the read, so those it leaves unset compare equal between two
    // snapshots.
    TypeCoursXi c{};
    TCours::Lire(n, c);
    r.emplace_back(reinterpret_cast<const char*>(&c), sizeof c);
  }
  for (uint32_t n = 1; n <= nombreRelations; ++n) {
    TypeRelationCoursXi x{};
    TRelationCours::Lire(n, x);
    r.emplace_back(reinterpret_cast<const char*>(&x), sizeof x);
  }
  (void)cours;
  (void)relations;
  return r;
}

TEST_F(Evaluateur, FilledValuesAndDiagnosticsAgreeWithEachPlaceAndWriteNothing) {
  const uint32_t p = Prof();
  // The course lasts 3 slots, so it meets an obstacle from starts up to two slots before it. The
  // checks at the end of the test rely on this.
  const uint32_t evalue = CoursA(0, 0, 3, Sem(1, 8), {p}, E::APoser);
  CoursA(1, 4, 2, Sem(2, 5), {p});
  CoursA(3, 10, 4, Sem(6, 8), {p}, E::Impose);
  Disponibilite(false, p, GRVoeu, 2 * Places + 3, 2 * Places + 4, Sem(1, 8));
  Disponibilite(true, evalue, GRDisponibilite, 5 * Places, 5 * Places + 1, Sem(3, 3));
  const auto avant = Instantane(Cours(), Relations(), 3, 3);
  TypePortDiagnostics port;
  port.RessourceExiste = [](uint32_t r) { return TRessource::Existe(r); };
  port.GenreRessource = [](uint32_t r) { return TRessource::Genre(r); };
  InstallerPortDiagnostics(port);

  // The 20 and 40 are the weights of a resource wish and of a course wish, as read back below.
  const TypeParametresEvaluation parametres{0, 0, 0, 0, 0, 0, 20, 40, -5};
  auto ev = Evaluer(evalue, nullptr, Sem(1, 8));
  TValPlaces valeurs(uint32_t(Jours * Places));
  TDiagnostics diagnostics(uint32_t(Jours * Places));
  RemplirValeursEtDiagnostics(valeurs, *ev, &diagnostics, parametres);
  EXPECT_EQ(TValeurPlaceCours::Poids()[LVVoeuRessource], 20);
  EXPECT_EQ(TValeurPlaceCours::Poids()[LVVoeuCours], 40);

  // The second reading: each place is evaluated alone with one diagnostic and one value object,
  // and must agree with the tables filled in a single call above.
  auto d = ev->CreerDiagnostic();
  TValeurPlaceCours v;
  int32_t places = 0;
  TypeParcoursZone parcours;
  DebuterParcours(parcours, ev->Contexte().ZoneGrille());
  while (PointSuivant(parcours)) {
    const uint32_t n = uint32_t(parcours.point.jour * Places + parcours.point.place);
    const bool dans = ev->EvaluerPlace(parcours.point, *d);
    ev->ValeurPlace(parcours.point, v);
    for (int w = 1; w <= 52; ++w) {
      // The table must hold, for each week, the union of the symptoms of the records whose weeks
      // contain it.
      TypeEnsembleSymptomes attendus = 0;
      for (int32_t i = 0; i < d->Nombre(); ++i)
        if (d->Diagnostic(i).semaines.Contient(w)) attendus |= Symptome(d->Diagnostic(i).symptome);
      // Where the course cannot start, the table marks the 8 weeks evaluated and leaves the others
      // empty. The expectation is therefore set by hand instead of being taken from the
      // diagnostic.
      if (!dans) attendus = w <= 8 ? Symptome(DHorsGrille) : 0;
      ASSERT_EQ(valeurs.SymptomesSemaine(n, w), attendus) << n << " week " << w;
      // Totals are indexed from 0 and weeks from 1, so week w is read at w - 1. Beyond week 8, or
      // where the course does not fit, the table must hold 0.
      EXPECT_EQ(valeurs.Valeur(n, w), dans && w <= 8 ? v.Totaux()[std::size_t(w - 1)] : 0) << n << " week " << w;
    }
    ++places;
  }
  // Without this count a walk that ended early would pass unnoticed, since the checks sit inside
  // the loop.
  EXPECT_EQ(places, Jours * Places);
  // The evaluation saw each kind at least once.
  EXPECT_TRUE(valeurs.SymptomesSemaine(uint32_t(Places + 3), 2) & Symptome(DOccupe));
  // A start at slot 9 covers 9 to 11 and meets the course at slots 10 to 13. That course is
  // imposed, which gives the locked symptom instead of the ordinary one.
  EXPECT_TRUE(valeurs.SymptomesSemaine(uint32_t(3 * Places + 9), 6) & Symptome(DOccupeVerrouille));
  // A start at slot 2 covers 2 to 4, and the wish lies on slots 3 and 4: 2 x 20 = 40.
  EXPECT_EQ(valeurs.Valeur(uint32_t(2 * Places + 2), 4), 40) << "two places of a resource wish at 20";
  EXPECT_TRUE(valeurs.SymptomesSemaine(uint32_t(5 * Places), 3) & Symptome(DIndispoCours));
  EXPECT_FALSE(valeurs.SemainesImpossibles(uint32_t(2 * Places + 2)).Contient(4)) << "a wish forbids nothing";
  EXPECT_TRUE(valeurs.SemainesImpossibles(uint32_t(Places + 3)).Contient(2));
  EXPECT_TRUE(diagnostics.SemainesOccupees(uint32_t(Places + 3), 0).Contient(2));
  EXPECT_EQ(Instantane(Cours(), Relations(), 3, 3), avant);
  // The weights are shared by all the values and were changed by the filling, so the defaults are
  // put back for the tests that follow.
  TValeurPlaceCours::PoidsParDefaut();
}

TEST_F(Evaluateur, OnePlaceZoneAndTheOccupantsOfAPlace) {
  const uint32_t p = Prof();
  const uint32_t evalue = CoursA(0, 0, 2, Sem(1, 3), {p}, E::APoser);
  const uint32_t cousin = CoursA(2, 6, 3, Sem(2, 3), {p});
  // The zone is the single place at day 1, slot 1, while the table still covers the whole grid.
  // Every other place must therefore come out as outside the grid.
  const TypeZonePlaces une = ZoneCoins(Point(1, 1), Point(1, 1));
  auto ev = EvaluerCoursSurZone(evalue, D::Plage(1, 3), nullptr, une, Jours * Places, Places);
  TValPlaces valeurs(uint32_t(Jours * Places));
  RemplirValeursEtDiagnostics(valeurs, *ev, nullptr, ParametresEvaluationParDefaut());
  for (uint32_t n = 0; n < uint32_t(Jours * Places); ++n)
    EXPECT_EQ(valeurs.SymptomesSemaine(n, 2) == Symptome(DHorsGrille), n != uint32_t(Places + 1)) << n;
  TValeurPlaceCours::PoidsParDefaut();

  TypeNumerosEtDomaines occupants;
  // The cousin holds slots 6 to 8 of day 2. A course of 2 starting at slot 5 covers 5 and 6 and
  // meets it; starting at slot 9 it just misses it.
  OccupantsDeLaPlace(evalue, 2 * Places + 5, Jours * Places, Places, occupants);
  ASSERT_EQ(occupants.nombre, 1);
  EXPECT_EQ(occupants.elements[0].numero, cousin);
  EXPECT_EQ(occupants.elements[0].domaine.Semaines(), Sem(2, 3));
  OccupantsDeLaPlace(evalue, 2 * Places + 9, Jours * Places, Places, occupants);
  EXPECT_EQ(occupants.nombre, 0);

  // Leaving the cousin out of the run frees its place.
  auto sans = EvaluerCoursAvecParametres(evalue, Jours, Places, ParametresEvaluationParDefaut(), cousin, {},
                                         D::Plage(1, 3));
  auto d = sans->CreerDiagnostic();
  sans->EvaluerPlace(Point(2, 6), *d);
  EXPECT_TRUE(d->EstPossible());
}

// The occupants of one place leave out, from the discovery on, the cousins
// that meet no start at that place: at every place of the grid they are still
// those an occupation evaluation of the whole grid records there, in its order.
TEST_F(Evaluateur, TheOccupantsOfEachPlaceAreThoseOfTheWholeGrid) {
  const uint32_t p = Prof(), q = Prof();
  // With 3 slots and both teachers, the course meets cousins through either teacher, and from
  // starts as early as two slots before them.
  const uint32_t evalue = CoursA(1, 4, 3, Sem(1, 6), {p, q}, E::APoser);
  CoursA(1, 0, 1, Sem(1, 2), {p});
  CoursA(1, 6, 4, Sem(3, 6), {p, q});
  CoursA(1, 9, 2, Sem(2, 5), {q});
  CoursA(2, 0, 3, Sem(1, 6), {q}, E::Impose);
  CoursA(2, Places - 2, 2, Sem(4, 4), {p});
  CoursA(4, 7, 1, Sem(1, 6), {p}, E::Pose, true);
  // Keeps the order of the list, so that comparing two results also compares the order of the
  // occupants.
  const auto liste = [](const TypeNumerosEtDomaines& l) {
    std::vector<std::pair<uint32_t, uint64_t>> t;
    for (int32_t i = 0; i < l.nombre; ++i) t.emplace_back(l.elements[std::size_t(i)].numero, l.elements[std::size_t(i)].domaine.Semaines());
    return t;
  };
  // The reference is evaluated once for the whole grid and then asked at each place, whereas
  // OccupantsDeLaPlace starts again from the course for every place.
  auto grille = TEvaluateurCours::CreerOccupation()->Evaluer(
      evalue, std::make_unique<TContexteMasterVT>(Jours, DomainePlein, Places), 0);
  int32_t occupees = 0;
  for (int32_t n = 0; n < Jours * Places; ++n) {
    TypeNumerosEtDomaines attendus, occupants;
    grille->OccupationsALaPlace(Point(n / Places, n % Places), attendus);
    OccupantsDeLaPlace(evalue, n, Jours * Places, Places, occupants);
    EXPECT_EQ(liste(occupants), liste(attendus)) << "place " << n;
    if (attendus.nombre > 1) ++occupees;
  }
  // On day 1 the cousin at slots 6 to 9 is met by starts 4 to 9 and the one at slots 9 and 10 by
  // starts 7 to 10. Both are met by starts 7, 8 and 9.
  EXPECT_EQ(occupees, 3) << "places where several cousins meet";
}

TEST_F(Evaluateur, TheDomainsBestPlaceRunsOnThisEvaluator) {
  // The domain reaches the evaluator through an installed function and reads courses through the
  // port, so both are installed before MeilleurePlace is called.
  InstallerEvaluateurPlacement();
  TypePortPlacement port;
  port.Lire = [](uint32_t c, TypeCoursXi& x) { return TCours::Lire(c, x); };
  port.NombrePlaces = [] { return uint32_t(Jours * Places); };
  InstallerPortPlacement(port);
  ASSERT_EQ(PlacesParJour(), uint32_t(Places));
  const uint32_t p = Prof();
  const uint32_t evalue = CoursA(0, 0, 2, Sem(1, 4), {p}, E::APoser);
  CoursA(0, 0, 4, Sem(1, 4), {p});
  // Not placed: the place past the last of the grid.
  Modifier(evalue, [](TypeCoursXi& x) { x.place = uint32_t(Jours * Places); });
  TValPlaces valeurs(uint32_t(Jours * Places));
  TDiagnostics diagnostics(uint32_t(Jours * Places));
  TypeMeilleurePlace r;
  MeilleurePlace(evalue, D::Plage(1, 4), &valeurs, r, 0, 0, false, false, true, &diagnostics);
  EXPECT_TRUE(r.trouve);
  EXPECT_TRUE(r.toutesSemainesTrouvees);
  // On day 0 slots 0 to 3 are taken, so the first start free on all four weeks is slot 4. Slot 0
  // of day 1 offers as many weeks at an earlier hour and wins.
  EXPECT_EQ(r.place, uint32_t(Places)) << "day 1, slot 0";
  EXPECT_EQ(r.semaines.Semaines(), Sem(1, 4));
  EXPECT_TRUE(valeurs.SymptomesSemaine(1, 3) & Symptome(DOccupe));
  EXPECT_FALSE(valeurs.EstPossible(1));
  EXPECT_TRUE(valeurs.EstPossible(uint32_t(Places)));
}

}  // namespace
}  // namespace vt
