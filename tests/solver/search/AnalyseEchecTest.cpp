// The failure analysis beyond the weeks without place: what each resource
// of a failed course already holds, week by week, against the places of a
// week, the resource's and the subject's maxima and the days left.
#include <gtest/gtest.h>

#include <functional>

#include "solver/bench/MondeRechercheMemoire.h"
#include "solver/search/AnalyseEchec.h"
#include "solver/search/Pilotes.h"

namespace vt {
namespace {

using banc::TMondeMemoire;
using G = TypeGenreRessource;
using R = TypeRaisonEchec;

// The domain of the analysed courses and, by default, of those that fill the week, so all four
// weeks give the same counts unless a case adds a course on fewer weeks.
const TypeDomaineHebdomadaire S1a4 = TypeDomaineHebdomadaire::Plage(1, 4);
// Resource numbers, except M, which is a subject number. M + 1, that is 11, serves as a second
// subject, so it must stay distinct from M.
constexpr uint32_t P = 1, Cl = 2, G1 = 3, G2 = 4, H1 = 5, Grp = 6, M = 10;

// A course of the subject on the resources, placed at the place on weeks 1-4.
uint32_t Place(TMondeMemoire& m, uint32_t place, std::vector<uint32_t> ressources, uint32_t matiere = 0,
               uint32_t duree = 1) {
  const uint32_t c = m.AjouterCours(duree, S1a4, std::move(ressources));
  m.Cours(c).c.matiere = matiere;
  m.Poser(c, place);
  return c;
}

// Each row builds its own small week, where the analysis must answer true and record both the
// reason and the resource it blames. The counts to follow are places held, plus places lost, plus
// the length of the failed course, against what the week allows.
TEST(AnalyserEchec, EachReasonOfAResource) {
  struct Cas {
    const char* nom;
    // Places are numbered through the days: with 2 days of 4 places, place 4 is the first of the
    // second day.
    int32_t jours, placesParJour;
    // Builds the world; answers the analysed course.
    std::function<uint32_t(TMondeMemoire&)> monde;
    R raison;
    uint32_t ressource;
  };
  // The failed course gets one place of length and no position. It cannot be split by default; the
  // splittable course of the next test gets no reason although one of its weeks is full.
  const auto echec = [](TMondeMemoire& m, std::vector<uint32_t> ressources, uint32_t matiere = 0,
                        TypeFractionnement f = TypeFractionnement::NonFractionnable) {
    const uint32_t c = m.AjouterCours(1, S1a4, std::move(ressources), f);
    m.Cours(c).c.matiere = matiere;
    return c;
  };
  const Cas cas[] = {
      {"no place left in the teacher's week", 1, 2,
       [&](TMondeMemoire& m) {
         // The week has 1 x 2 = 2 places and both are held, so the course would need a third.
         Place(m, 0, {P});
         Place(m, 1, {P});
         return echec(m, {P});
       },
       R::PasAssezPlacesDisponibles, P},
      {"a place taken, the other lost to an unavailability", 1, 2,
       [&](TMondeMemoire& m) {
         Place(m, 0, {P});
         // One place held, one lost and one needed make 3 against 2: lost places count like held
         // ones.
         m.Indisponible(P, 1, S1a4);
         return echec(m, {P});
       },
       R::PasAssezPlacesDisponibles, P},
      {"a place taken, the other day a public holiday", 2, 1,
       [&](TMondeMemoire& m) {
         Place(m, 0, {P});
         // With one place a day, the holiday removes place 1, and again 1 + 1 + 1 exceeds 2.
         m.feries[1] = S1a4;
         return echec(m, {P});
       },
       R::PasAssezPlacesDisponibles, P},
      {"the teacher's weekly maximum", 2, 4,
       [&](TMondeMemoire& m) {
         // Three places held plus one needed make 4, over the maximum of 3. Five of the 8 places
         // are still free, so a lack of places cannot be the reason.
         m.Ressource(P, G::Professeur).maxHeuresSemaine = 3;
         for (uint32_t p : {0u, 1u, 4u}) Place(m, p, {P});
         return echec(m, {P});
       },
       R::DebordementMHH, P},
      {"the teacher's daily maximum, tighter than the weekly one", 2, 4,
       [&](TMondeMemoire& m) {
         TypeRessourceAnalyse& r = m.Ressource(P, G::Professeur);
         // One place a day over 2 days allows 2 a week, below the weekly 5. The 2 held plus 1 make
         // 3, which breaks the daily limit while the weekly one still has room.
         r.maxHeuresJour = 1;
         r.maxHeuresSemaine = 5;
         Place(m, 0, {P});
         Place(m, 4, {P});
         return echec(m, {P});
       },
       R::DebordementMHJ, P},
      {"the subject's weekly maximum for the class", 2, 4,
       [&](TMondeMemoire& m) {
         m.Ressource(Cl, G::Classe);
         // The pair holds the daily maximum, then the weekly one, and zero sets no limit. Two
         // places of M plus one exceed 2; the course of M + 1 does not enter that count.
         m.limitesMatieres[M] = {0, 2};
         Place(m, 0, {Cl}, M);
         Place(m, 4, {Cl}, M);
         Place(m, 1, {Cl}, M + 1);
         return echec(m, {P, Cl}, M);
       },
       R::DebordementMMH, Cl},
      {"the subject's daily maximum for the class", 2, 4,
       [&](TMondeMemoire& m) {
         m.Ressource(Cl, G::Classe);
         // One place a day over 2 days gives 2 for the subject, both used, so a third has no day
         // to go to.
         m.limitesMatieres[M] = {1, 0};
         Place(m, 0, {Cl}, M);
         Place(m, 4, {Cl}, M);
         return echec(m, {Cl}, M);
       },
       R::DebordementMMJ, Cl},
      {"no day left for the subject in the class", 2, 4,
       [&](TMondeMemoire& m) {
         m.Ressource(Cl, G::Classe);
         // No maximum is set here: each day already holds a course of M + 1, which shuts M out of
         // it although 6 of the 8 places are free.
         m.incompatibles.insert({M, M + 1});
         Place(m, 0, {Cl}, M + 1);
         Place(m, 4, {Cl}, M + 1);
         return echec(m, {Cl}, M);
       },
       R::TropDeCoursMemeMatiere, Cl},
      {"no day left: one taken by a subject, one cut too short", 2, 3,
       [&](TMondeMemoire& m) {
         m.Ressource(Cl, G::Classe);
         // A subject paired with itself may not come twice in a day, so the course at place 0
         // closes the first day.
         m.incompatibles.insert({M, M});
         Place(m, 0, {Cl}, M);
         // The second day has places 3 to 5. Losing 4 leaves 3 and 5 apart, so no run of 2 places
         // remains for the length set below.
         m.Indisponible(Cl, 4, S1a4);
         const uint32_t c = echec(m, {Cl}, M);
         m.Cours(c).c.duree = 2;
         return c;
       },
       R::TropDeCoursMemeMatiere, Cl},
      {"the mobile courses still to place take what the week spares", 1, 4,
       [&](TMondeMemoire& m) {
         m.Ressource(P, G::Professeur).maxHeuresSemaine = 3;
         Place(m, 0, {P});
         // This course has no place yet but its 2 places are counted: 1 + 2 + 1 = 4 exceeds the
         // maximum of 3. Without it the total would be 2, and no reason would be found.
         const uint32_t mobile = m.AjouterCours(2, S1a4, {P});
         m.Cours(mobile).c.mobile = true;
         m.Cours(mobile).c.etat = TypeEtatCours::APoser;
         return echec(m, {P});
       },
       R::DebordementMHH, P},
      {"the smallest reason of the resource", 2, 2,
       [&](TMondeMemoire& m) {
         // Weeks 1-3 break the daily maximum; week 4 has no place left.
         m.Ressource(P, G::Professeur).maxHeuresJour = 1;
         // Both days reach their maximum of 1 on all four weeks, which alone would give the daily
         // reason.
         Place(m, 0, {P});
         Place(m, 2, {P});
         // Places 1 and 3 are filled on week 4 only, making 4 held out of 4. That week's reason
         // must win although three weeks point to the daily maximum.
         for (uint32_t p : {1u, 3u}) m.Poser(m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(4, 4), {P}), p);
         return echec(m, {P});
       },
       R::PasAssezPlacesDisponibles, P},
      {"the class's courses fill its TD group's week", 1, 2,
       [&](TMondeMemoire& m) {
         m.Ressource(Cl, G::Classe);
         m.Ressource(G1, G::TD);
         m.Lier(Cl, G1);
         // The group itself holds only place 1. The class's course also occupies it, which brings
         // the total to 2 out of 2.
         Place(m, 0, {Cl});
         Place(m, 1, {G1});
         return echec(m, {G1});
       },
       R::PasAssezPlacesDisponibles, G1},
      {"linked TD groups of two partitions add up", 1, 3,
       [&](TMondeMemoire& m) {
         m.Ressource(Cl, G::Classe);
         for (uint32_t g : {G1, G2, H1}) {
           m.Ressource(g, G::TD);
           m.Lier(Cl, g);
         }
         // H1 is linked to G1 and G2, which are not linked to each other. Linked groups cannot run
         // in parallel, so the class counts 1 + 1 + 1 held, and its own course makes 4 against 3.
         m.Lier(G1, H1);
         m.Lier(G2, H1);
         Place(m, 0, {Cl});
         Place(m, 1, {G1});
         Place(m, 2, {H1});
         return echec(m, {Cl});
       },
       R::PasAssezPlacesDisponibles, Cl},
  };
  for (const Cas& k : cas) {
    // A new world for each row keeps limits, links and recorded reasons from leaking into the next
    // one.
    TMondeMemoire m(k.jours, k.placesParJour);
    const uint32_t c = k.monde(m);
    EXPECT_TRUE(AnalyserEchec(m, c, S1a4, false)) << k.nom;
    EXPECT_EQ(m.RaisonEchec(c), k.raison) << k.nom;
    EXPECT_EQ(m.ressourcesEchec[c], k.ressource) << k.nom;
  }
}

// The counterpart of the test above: the analysis must answer false and leave the reason
// undetermined.
TEST(AnalyserEchec, NoReasonWhereTheResourcesLeaveRoom) {
  struct Cas {
    const char* nom;
    int32_t jours, placesParJour;
    std::function<uint32_t(TMondeMemoire&)> monde;
  };
  const Cas cas[] = {
      {"TD groups of one partition run in parallel", 1, 3,
       [](TMondeMemoire& m) {
         m.Ressource(Cl, G::Classe);
         for (uint32_t g : {G1, G2}) {
           m.Ressource(g, G::TD);
           m.Lier(Cl, g);
         }
         Place(m, 0, {Cl});
         // Both groups sit at place 1 and are not linked, so they take one place of the class's
         // week, not two: 1 + 1 + 1 = 3 fits. Adding them up would give 4 and a false reason.
         Place(m, 1, {G1});
         Place(m, 1, {G2});
         return m.AjouterCours(1, S1a4, {Cl});
       }},
      {"a splittable course with one full week", 1, 2,
       [](TMondeMemoire& m) {
         Place(m, 0, {P});
         // Only week 2 has both places held; the other weeks keep one free, enough for a course
         // whose weeks may be separated.
         const uint32_t plein = m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(2, 2), {P});
         m.Poser(plein, 1);
         return m.AjouterCours(1, S1a4, {P}, TypeFractionnement::SansSuperposition);
       }},
      {"a student group and a room group are not analysed", 1, 2,
       [](TMondeMemoire& m) {
         m.Ressource(Grp, G::Groupe);
         // P is a room group here. Both resources hold 2 places out of 2, which would be reported
         // if their kinds were analysed.
         m.Ressource(P, G::Salle).groupeDeSalles = true;
         Place(m, 0, {Grp, P});
         Place(m, 1, {Grp, P});
         return m.AjouterCours(1, S1a4, {Grp, P});
       }},
      {"a subject's maximum binds a class, never a teacher", 2, 4,
       [](TMondeMemoire& m) {
         // Same limit and same filling as the class's daily case, but no class is on the course,
         // so the limit does not apply.
         m.limitesMatieres[M] = {1, 0};
         Place(m, 0, {P}, M);
         Place(m, 4, {P}, M);
         const uint32_t c = m.AjouterCours(1, S1a4, {P});
         m.Cours(c).c.matiere = M;
         return c;
       }},
  };
  for (const Cas& k : cas) {
    TMondeMemoire m(k.jours, k.placesParJour);
    const uint32_t c = k.monde(m);
    EXPECT_FALSE(AnalyserEchec(m, c, S1a4, false)) << k.nom;
    EXPECT_EQ(m.RaisonEchec(c), R::Indetermine) << k.nom;
  }
}

TEST(PlacerCoursParPasses, ACourseBlockedEverywhereByUnavailabilitiesGetsItsReasonAtTheSecondPass) {
  // Weeks 1-2 fit at place 0; weeks 3-4 are blocked at both places. The
  // first pass places weeks 1-2 and leaves the rest for the next pass, where
  // the analysis finds no place at all for it.
  TMondeMemoire m(1, 2);
  // The course must be splittable, or weeks 1-2 could not be placed without weeks 3-4.
  const uint32_t c = m.AjouterCours(1, S1a4, {P}, TypeFractionnement::SansSuperposition);
  m.Indisponible(P, 0, TypeDomaineHebdomadaire::Plage(3, 4));
  m.Indisponible(P, 1, S1a4);
  TProgressionSansFenetre progression;
  TEnsembleCardinal deplaces;
  // False because weeks 3-4 stay without a place, even though part of the course was placed.
  EXPECT_FALSE(PlacerCoursParPasses(m, &progression, S1a4, 0, deplaces, 0));
  EXPECT_EQ(progression.passes, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(m.Cours(c).c.etat, TypeEtatCours::Pose);
  EXPECT_EQ(m.Cours(c).c.domaineCours, TypeDomaineHebdomadaire::Plage(1, 2));
  // The placed course keeps weeks 1-2; the remainder is a separate course under the same parent,
  // found by its failed state.
  const std::vector<uint32_t> reste = m.FilsFiltres(m.Cours(c).c.pere, {TypeEtatCours::EnEchec});
  ASSERT_EQ(reste.size(), 1u);
  // Nothing is held on weeks 3-4, so unavailabilities alone close them. With one place held and
  // the other lost, the reason would be the lack of places, as in the first test.
  EXPECT_EQ(m.RaisonEchec(reste[0]), R::TropDIndisponibilites);
  EXPECT_EQ(progression.echecs.back().sansSolution, 2);
}

TEST(PlacerCoursParPasses, AResourcesReasonStandsOverNoSolution) {
  // Both places of the teacher's week are held by locked courses: the
  // search fails below its level, and the analysis says why.
  TMondeMemoire m(1, 2);
  // Locked courses cannot be moved to make room, so the 2 places stay held and the third course
  // cannot fit.
  m.Poser(m.AjouterCours(1, S1a4, {P}), 0, TypeEtatCours::Impose);
  m.Poser(m.AjouterCours(1, S1a4, {P}), 1, TypeEtatCours::Impose);
  const uint32_t c = m.AjouterCours(1, S1a4, {P});
  TEnsembleCardinal deplaces;
  EXPECT_FALSE(PlacerCoursParPasses(m, nullptr, S1a4, 0, deplaces, 0));
  EXPECT_EQ(m.RaisonEchec(c), R::PasAssezPlacesDisponibles);
  EXPECT_EQ(m.ressourcesEchec[c], P);
}

}  // namespace
}  // namespace vt
