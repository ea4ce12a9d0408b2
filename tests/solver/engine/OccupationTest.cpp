/*
 * Checks what evaluating a course at a place reports when a relation, an unavailability, a wish, a
 * public holiday or a full room group stands in the way. The tests build courses and resources
 * through the BaseEvaluation helpers, get an evaluator for one three-place course and read the
 * diagnosis it fills for a chosen day and starting place. One test also reads the weekly values
 * used to rank places, and another looks at the list of constraints the evaluator keeps. Holiday
 * port, protection port, time context and weights are static settings shared between tests, so
 * they are put back after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/temps/Jours.h"
#include "solver/constraints/JourFerie.h"
#include "solver/engine/ContexteEval.h"
#include "tests/solver/engine/BaseEvaluation.h"

namespace vt {
namespace {

using essai::Sem;
using G = TypeGenreRessource;
using E = TypeEtatCours;

class Occupation : public essai::BaseEvaluation {
 protected:
  // Runs even when an ASSERT leaves a test early, so the next test starts without ports and with
  // default weights. The context is replaced too because the tests give it the address of a
  // TJoursOuvres local to their body.
  void TearDown() override {
    InstallerPortJoursFeries({});
    InstallerPortCoursProtege({});
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    TValeurPlaceCours::PoidsParDefaut();
    BaseEvaluation::TearDown();
  }
  // The course under evaluation: 3 places long, not placed, weeks 1 to 10.
  uint32_t Evalue(std::vector<uint32_t> ressources, std::vector<uint32_t>* relations = nullptr) {
    // Created with no resources, so that each relation is made separately below and its number can
    // be handed back in the order of the resources.
    const uint32_t c = CoursA(0, 0, 3, Sem(1, 10), {}, E::APoser);
    for (uint32_t r : ressources) {
      const uint32_t n = Relation(c, r, Sem(1, 10));
      if (relations) relations->push_back(n);
    }
    return c;
  }
  // The records of the course at the point.
  std::vector<TypeDiagnostic> Diagnostics(uint32_t cours, TypePointPlace p) {
    auto e = Evaluer(cours);
    auto d = e->CreerDiagnostic();
    EXPECT_TRUE(e->EvaluerPlace(p, *d));
    std::vector<TypeDiagnostic> r;
    for (int32_t i = 0; i < d->Nombre(); ++i) r.push_back(d->Diagnostic(i));
    // The records outlive the diagnosis only as far as their heads go.
    for (auto& x : r) x.genants = nullptr;
    // genants_ runs parallel to the returned records: entry i is the first blocking course of
    // record i, or 0 when it has none. The next call overwrites it, so read it before evaluating
    // another place. The lists are asked for here because they need the diagnosis still alive.
    genants_.clear();
    for (int32_t i = 0; i < d->Nombre(); ++i) {
      TypeNumerosEtDomaines l;
      d->ListeGenants(d->Diagnostic(i), l);
      genants_.push_back(l.nombre ? l.elements[0].numero : 0);
    }
    return r;
  }
  // Names are unique within a kind.
  std::string Nom() { return std::to_string(++noms_) + "R"; }
  uint32_t Prof() { return Creer(G::Professeur, Nom()); }
  std::vector<uint32_t> genants_;
  int noms_ = 0;
};

// What a case expects of its single record; 0 in relation or genant means the record names none.
struct Attendu {
  uint32_t cours;
  TypePointPlace point;
  uint32_t relation;
  uint32_t genant;
};

TEST_F(Occupation, EachKindReportsItsSymptomOnItsWeeks) {
  TJoursOuvres joursOuvres;
  struct Cas {
    const char* nom;
    std::function<Attendu()> preparer;
    TypeSymptome symptome;
    uint64_t semaines;
  };
  // Both courses share one teacher. The evaluated course starts at place 9 and covers 9 to 11,
  // while the cousin holds 10 and 11 in weeks 3 and 4, so only those two of the ten weeks collide.
  auto cousin = [this](E etat, bool protege) {
    const uint32_t p = Prof();
    std::vector<uint32_t> rel;
    const uint32_t e = Evalue({p}, &rel);
    const uint32_t c = CoursA(1, 10, 2, Sem(3, 4), {p}, etat, protege);
    return Attendu{e, Point(1, 9), rel[0], c};
  };
  // The preparers are functions so that each case creates its data and installs its ports only
  // when its turn comes.
  const Cas cas[] = {
      {"placed cousin", [&] { return cousin(E::Pose, false); }, DOccupe, Sem(3, 4)},
      {"imposed cousin", [&] { return cousin(E::Impose, false); }, DOccupeVerrouille, Sem(3, 4)},
      {"protected cousin", [&] { return cousin(E::Pose, true); }, DOccupeProtege, Sem(3, 4)},
      {"protected cousin that the user may change",
       [&] {
         // With the port answering false, the same protected cousin is reported as an ordinary
         // occupation.
         InstallerPortCoursProtege([](uint32_t) { return false; });
         return cousin(E::Pose, true);
       },
       DOccupe, Sem(3, 4)},
      {"course unavailability",
       [&] {
         const uint32_t e = Evalue({Prof()});
         // Slots count through the week, day times Places plus place. Week 40 is expected back
         // although the course runs only in weeks 1 to 10: its own unavailability is not cut to
         // its weeks.
         Disponibilite(true, e, GRDisponibilite, 2 * Places + 5, 2 * Places + 6, Sem(7, 7) | Sem(40, 40));
         return Attendu{e, Point(2, 4), 0, 0};
       },
       DIndispoCours, Sem(7, 7) | Sem(40, 40)},
      {"resource unavailability within the relation's weeks",
       [&] {
         const uint32_t p = Prof();
         const uint32_t e = Evalue({});
         // Week 10 is a week of the course that the relation does not cover.
         const uint32_t r = Relation(e, p, Sem(1, 9));
         // Of weeks 9 to 12 only week 10 disappears, being a course week outside the relation.
         // Weeks 11 and 12 stay, since the course does not have them at all.
         Disponibilite(false, p, GRDisponibilite, 2 * Places + 5, 2 * Places + 5, Sem(9, 12));
         return Attendu{e, Point(2, 5), r, 0};
       },
       DIndispoRessource, Sem(9, 9) | Sem(11, 12)},
      {"class of a tutorial group",
       [&] {
         const uint32_t classe = Creer(G::Classe, Nom()), td = Creer(G::TD, Nom());
         Lier(classe, td);
         std::vector<uint32_t> rel;
         const uint32_t e = Evalue({td}, &rel);
         // The wish is set on the class while the course uses only the group, so it must arrive
         // through the link and be reported under the group's relation.
         Disponibilite(false, classe, GRVoeu, 3 * Places + 2, 3 * Places + 2, Sem(2, 2));
         return Attendu{e, Point(3, 0), rel[0], 0};
       },
       DVoeuRessource, Sem(2, 2)},
      {"public holiday",
       [&] {
         TTempsVT::InstallerContexte(&joursOuvres, 1000, 1364, 0);
         // Thursday of week 3 (offset 3) and a range that runs past the year.
         InstallerPortJoursFeries([](std::vector<TypePlageFeriee>& p) {
           // Day 17 is 2 * 7 + 3, hence week 3, and the fractions of a day do not matter. Day 38
           // is 5 * 7 + 3, so the second range starts in week 6 and is cut at week 52. The third
           // ends on day 3, which still counts, giving week 1.
           p = {{1000 + 17.5, 1000 + 17.9}, {1000 + 5 * 7 + 3, 1e12}, {-1e12, 1000 + 3}};
         });
         return Attendu{Evalue({Prof()}), Point(3, 4), 0, 0};
       },
       DJourFerie, Sem(1, 1) | Sem(3, 3) | Sem(6, 52)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Attendu a = c.preparer();
    const auto d = Diagnostics(a.cours, a.point);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].symptome, c.symptome);
    EXPECT_EQ(d[0].semaines.Semaines(), c.semaines);
    EXPECT_EQ(d[0].relation, a.relation);
    EXPECT_EQ(genants_[0], a.genant);
    // The time context is not reset here, so a case added after the holiday one would run with it
    // installed.
    InstallerPortJoursFeries({});
    InstallerPortCoursProtege({});
  }
}

TEST_F(Occupation, OverlapRangeOfAThreePlaceCourseAroundATwoPlaceCousin) {
  const uint32_t p = Prof();
  const uint32_t e = Evalue({p});
  CoursA(2, 10, 2, Sem(5, 5), {p});
  auto ev = Evaluer(e);
  auto d = ev->CreerDiagnostic();
  // The course covers s to s + 2 and the cousin 10 and 11, so they meet from s = 8 (8 to 10) to s
  // = 11 (11 to 13). The same diagnosis serves for every s, so the symptom must also vanish again
  // at 12.
  for (int32_t s = 5; s <= 14; ++s) {
    ev->EvaluerPlace(Point(2, s), *d);
    EXPECT_EQ(ContientSymptome(d->Symptomes(), DOccupe), s >= 8 && s <= 11) << s;
  }
  // The occupation record names the cousin where it collides.
  TypeNumerosEtDomaines l;
  ev->OccupationsALaPlace(Point(2, 8), l);
  EXPECT_EQ(l.nombre, 1);
  ev->OccupationsALaPlace(Point(2, 12), l);
  EXPECT_EQ(l.nombre, 0);
}

// Several occupants on two days, one at the end of the day: each place names
// exactly the occupants whose places meet the course's, each once, and any
// two occupants come in the same order wherever both are named.
TEST_F(Occupation, EachPlaceNamesItsOccupantsOnceInOneOrder) {
  const uint32_t p = Prof();
  const uint32_t e = Evalue({p});
  struct Occupant {
    int32_t jour, place, duree;
    uint32_t cours = 0;
  };
  // Places 3 to 7 of day 2 are held by overlapping occupants: a start at 3 covers 3 to 5 and must
  // name the first three. Day 1 has no occupant and must name none.
  std::vector<Occupant> occupants = {{2, 3, 2}, {2, 5, 1}, {2, 4, 4}, {2, Places - 2, 2}, {3, 5, 1}};
  for (Occupant& o : occupants) o.cours = CoursA(o.jour, o.place, o.duree, Sem(1, 10), {p});
  std::vector<std::vector<uint32_t>> ordres;
  for (int32_t jour = 1; jour <= 3; ++jour)
    for (int32_t s = 0; s + 3 <= Places; ++s) {
      const auto d = Diagnostics(e, Point(jour, s));
      std::vector<uint32_t> attendus, nommes(genants_.begin(), genants_.end());
      for (const Occupant& o : occupants)
        if (o.jour == jour && s <= o.place + o.duree - 1 && s + 2 >= o.place) attendus.push_back(o.cours);
      // Sorted copies compare the content alone, and a course named twice would make them differ.
      // The order as reported is kept in ordres for the pairwise check below.
      std::vector<uint32_t> tries = nommes;
      std::sort(tries.begin(), tries.end());
      std::sort(attendus.begin(), attendus.end());
      EXPECT_EQ(tries, attendus) << jour << "," << s;
      ordres.push_back(nommes);
    }
  for (const auto& a : ordres)
    for (const auto& b : ordres)
      for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = i + 1; j < a.size(); ++j) {
          const auto bi = std::find(b.begin(), b.end(), a[i]), bj = std::find(b.begin(), b.end(), a[j]);
          if (bi != b.end() && bj != b.end()) {
            EXPECT_LT(bi, bj) << a[i] << " before " << a[j];
          }
        }
}

TEST_F(Occupation, RoomGroupOfThreeSaturatesAtTheThirdRoom) {
  // The group holds three rooms. The course's first room is the one being judged, so saturation
  // needs three others in use: three from other courses, or two plus the course's own second room.
  struct Cas {
    const char* nom;
    int autresCours;
    bool salleDuCoursMeme;
    bool sature;
  } cas[] = {{"two placed", 2, false, false},
             {"three placed", 3, false, true},
             {"two placed and the course's own other room", 2, true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t gs = Salle(Nom(), 3);
    std::vector<uint32_t> salles;
    for (int i = 0; i < 5; ++i) salles.push_back(Salle(Nom()));
    Lier(gs, gs);
    for (uint32_t s : salles) Lier(gs, s);
    std::vector<uint32_t> rel;
    std::vector<uint32_t> propres{salles[0]};
    if (c.salleDuCoursMeme) propres.push_back(salles[1]);
    const uint32_t e = Evalue(propres, &rel);
    // Other courses take rooms from index 2 on, leaving 0 and 1 to the evaluated course; three of
    // them reach index 4, the last of the five rooms.
    for (int i = 0; i < c.autresCours; ++i) CoursA(4, 6, 2, Sem(2, 3), {salles[std::size_t(2 + i)]});
    auto ev = Evaluer(e);
    auto d = ev->CreerDiagnostic();
    ev->EvaluerPlace(Point(4, 6), *d);
    bool trouve = false;
    for (int32_t i = 0; i < d->Nombre(); ++i)
      if (d->Diagnostic(i).symptome == DGroupeSature) {
        trouve = true;
        EXPECT_EQ(d->Diagnostic(i).semaines.Semaines(), Sem(2, 3));
        EXPECT_EQ(d->Diagnostic(i).nombreGenants, 0u);
      }
    EXPECT_EQ(trouve, c.sature);
  }
}

TEST_F(Occupation, WishesOnlyLowerTheValueAndNeverForbid) {
  const uint32_t p = Prof();
  const uint32_t e = Evalue({p});
  // Slots 5 and 6 of day 0: a course of 3 starting at 4 covers both.
  Disponibilite(false, p, GRVoeu, 5, 6, Sem(5, 5));
  Disponibilite(true, e, GRVoeu, 5, 6, Sem(6, 6));
  Disponibilite(false, p, GRDisponibilite, 5, 6, Sem(7, 7));
  auto ev = Evaluer(e);
  auto d = ev->CreerDiagnostic();
  ev->EvaluerPlace(Point(0, 4), *d);
  EXPECT_EQ(d->Symptomes(), Symptome(DVoeuRessource) | Symptome(DVoeuCours) | Symptome(DIndispoRessource));
  TValeurPlaceCours v;
  ev->ValeurPlace(Point(0, 4), v);
  // Rows and totals are indexed by week minus one, so [4] is week 5. Two covered slots at 15 each
  // give 30, and in week 6 two at 50 give 100.
  EXPECT_EQ(v.Ligne(LVVoeuRessource)[4], 2);
  EXPECT_EQ(v.Totaux()[4], 30);
  EXPECT_EQ(v.Ligne(LVVoeuCours)[5], 2);
  EXPECT_EQ(v.Totaux()[5], 100);
  EXPECT_EQ(v.Ligne(LVIndispoRessource)[6], 2);
  EXPECT_EQ(v.Totaux()[6], 0) << "a hard unavailability only fills its row";
  // Starting at 6 the course covers slot 6 only.
  TValeurPlaceCours w6;
  ev->ValeurPlace(Point(0, 6), w6);
  EXPECT_EQ(w6.Ligne(LVVoeuRessource)[4], 1);
  // The synthesis puts the place of the higher totals first.
  EXPECT_EQ(TValeurPlaceCours::Comparer(v, w6, TypeDomaineHebdomadaire::Plage(4, 6)), 15 - 30 + 50 - 100);
  EXPECT_LT(v.Comparer(w6), 0);

  // A negative weight never lowers a total, whatever the sign of the amount.
  TValeurPlaceCours::DefinirPoids(-50, 15, 500, -10);
  TValeurPlaceCours w;
  w.AjouterNombre(LVVoeuCours, 2, TypeDomaineHebdomadaire::Plage(1, 1));
  w.AjouterNombre(LVMaxHoraireJourMatiere, 3, TypeDomaineHebdomadaire::Plage(1, 1));
  EXPECT_EQ(w.Totaux()[0], 0);
  EXPECT_EQ(w.Ligne(LVVoeuCours)[0], 2);
  // A week holding only a wish is graded free.
  TDiagnosticPlaceCours dc(DomainePlein);
  dc.AjouterDiagnostic(0, DVoeuCours, TypeDomaineHebdomadaire::Plage(3, 3));
  // Starts all true so that the call has to clear each level itself.
  std::array<bool, 3> niveaux{true, true, true};
  dc.SemainesParNiveau(3, niveaux);
  EXPECT_EQ(niveaux, (std::array<bool, 3>{false, false, false}));
  // The groups of all weeks at once grade as week by week.
  dc.AjouterDiagnostic(3, DIndispoRessource, TypeDomaineHebdomadaire::Plage(3, 5));
  dc.AjouterDiagnostic(0, DMaxHeureJourMatiere, TypeDomaineHebdomadaire::Plage(5, 6));
  dc.AjouterDiagnostic(0, DJourFerie, TypeDomaineHebdomadaire::Plage(6, 7));
  std::array<uint64_t, 3> groupes{};
  ASSERT_TRUE(dc.SemainesDesGroupes(groupes));
  for (int s = 1; s <= 52; ++s) {
    dc.SemainesParNiveau(s, niveaux);
    for (std::size_t g = 0; g < 3; ++g) EXPECT_EQ(niveaux[g], ((groupes[g] >> s) & 1) != 0) << s << " " << g;
  }
  // Bit s stands for week s. Only the resource unavailability enters this group: neither the daily
  // maximum nor the holiday brings in week 6.
  EXPECT_EQ(groupes[1], Sem(3, 5));
}

TEST_F(Occupation, AHolidayOnADayBeyondTheWorkingDaysIsIgnored) {
  TJoursOuvres joursOuvres;
  TTempsVT::InstallerContexte(&joursOuvres, 1000, 1364, 0);
  // Offset 6 of week 2: the grid has 6 days (offsets 0 to 5).
  InstallerPortJoursFeries([](std::vector<TypePlageFeriee>& p) { p = {{1000 + 13, 1000 + 13}}; });
  const uint32_t e = Evalue({Prof()});
  auto ev = Evaluer(e, nullptr);
  for (int32_t i = 0; i < ev->NombreContraintes(); ++i)
    EXPECT_EQ(dynamic_cast<TContrainteJourFerie*>(&ev->Contrainte(i)), nullptr) << "nothing to say: not kept";
}

}  // namespace
}  // namespace vt
