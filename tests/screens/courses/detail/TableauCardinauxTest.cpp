// The table of a room group's rooms: bounds, growth, errors that leave the
// table as it was; the rooms a group lacks and the empty slots before its rooms.

#include <gtest/gtest.h>

#include <functional>

#include "screens/courses/detail/SallesCandidates.h"
#include "screens/courses/detail/TableauCardinaux.h"

namespace vt::essai {
namespace {

class TableauVisible : public TTableauCardinaux {
 public:
  using TTableauCardinaux::Grandir;
};

TEST(TableauCardinaux, BornesCroissanceEtErreurs) {
  TableauVisible t;
  t.FixerNombre(3);
  t.FixerElement(2, 7);
  t.FixerNombre(6);
  EXPECT_EQ(t.Element(6), 0u);
  EXPECT_EQ(t.IndiceDe(7), 2);
  EXPECT_EQ(t.IndiceDe(9), -1);
  EXPECT_THROW(t.Element(0), ETableauCardinauxError);
  EXPECT_THROW(t.FixerElement(7, 1), ETableauCardinauxError);
  try {
    t.Element(0);
  } catch (const ETableauCardinauxError& e) {
    EXPECT_STREQ(e.what(), "Indice de liste hors limites (0)");
  }
  struct Cas {
    int64_t avant, apres;
  };
  for (const Cas& c : {Cas{8, 12}, Cas{64, 80}, Cas{100, 125}, Cas{9, 25}}) {
    TableauVisible g;
    g.FixerCapacite(c.avant);
    g.Grandir();
    EXPECT_EQ(g.Capacite(), c.apres) << c.avant;
  }
  // Refused counts and capacities change nothing.
  const int64_t capacite = t.Capacite();
  EXPECT_THROW(t.FixerCapacite(2), ETableauCardinauxError);
  EXPECT_THROW(t.FixerCapacite(TTableauCardinaux::Maximum + 1), ETableauCardinauxError);
  EXPECT_THROW(t.FixerNombre(-1), ETableauCardinauxError);
  EXPECT_THROW(t.FixerNombre(TTableauCardinaux::Maximum + 1), ETableauCardinauxError);
  EXPECT_EQ(t.Capacite(), capacite);
  EXPECT_EQ(t.Nombre(), 6);
  EXPECT_EQ(t.Element(2), 7u);
  t.Vider();
  EXPECT_EQ(t.Nombre(), 0);
}

TEST(TableauCardinaux, SallesManquantesDuGroupe) {
  // Weeks 0 (summary), 1, 2; four places.
  TypeOccupationGroupe occupation(53, std::vector<uint32_t>(4, 0));
  occupation[1] = {1, 3, 2, 0};
  occupation[2] = {0, 4, 1, 0};
  occupation[0][1] = 1;  // one course of the chosen rooms already counted at place 1
  const TypeDomaineHebdomadaire traitement = TypeDomaineHebdomadaire::Plage(1, 1);
  EXPECT_EQ(SallesManquantes(occupation, traitement, 2), 0u);  // 3 - 1 = 2 rooms, the group has 2
  EXPECT_EQ(SallesManquantes(occupation, TypeDomaineHebdomadaire::Plage(1, 2), 2), 1u);
  EXPECT_EQ(SallesManquantes({}, traitement, 2), 0u);

  TTableauCardinaux salles;
  salles.FixerNombre(5);
  salles.FixerElement(1, 11);
  salles.FixerElement(2, 12);
  PlacerSallesManquantes(salles, 0);
  EXPECT_EQ(salles.Element(1), 11u);  // no room missing: the rooms keep position 1
  PlacerSallesManquantes(salles, 2);
  EXPECT_EQ(salles.Element(1), 0u);
  EXPECT_EQ(salles.Element(2), 0u);
  EXPECT_EQ(salles.Element(3), 11u);
  EXPECT_EQ(salles.Element(4), 12u);
  PlacerSallesManquantes(salles, 4);
  EXPECT_EQ(salles.Nombre(), 6);
  EXPECT_EQ(salles.Element(6), 12u);
}

TEST(TableauCardinaux, OccupationSansLesSallesChoisies) {
  // Weeks 1-3 processed out of 0..52; four places.
  const TypeDomaineHebdomadaire traitement = TypeDomaineHebdomadaire::Plage(1, 3);
  struct Cas {
    TypeCoursSalleChoisie cours;
    std::vector<uint32_t> semaine1, semaine4;
  };
  const auto S = [](std::initializer_list<int> w) {
    uint64_t r = 0;
    for (int x : w) r |= uint64_t{1} << x;
    return r;
  };
  const Cas cas[] = {
      {{S({1}), 1, 2}, {2, 1, 1, 2}, {2, 2, 2, 2}},          // places 1-2 of week 1
      {{S({1, 4}), 0, 1}, {1, 2, 2, 2}, {2, 2, 2, 2}},       // week 4 is not processed
      {{S({1}), 3, 5}, {2, 2, 2, 1}, {2, 2, 2, 2}},          // past the week's places: left alone
      {{S({1}), 0xFFFFFFFFu, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}}, // no wrap past the top
      {{S({2}), 0, 4}, {2, 2, 2, 2}, {2, 2, 2, 2}},          // another week
  };
  for (const Cas& c : cas) {
    TypeOccupationGroupe occupation(53, std::vector<uint32_t>(4, 2));
    RetirerOccupationCours(occupation, {c.cours}, traitement);
    EXPECT_EQ(occupation[1], c.semaine1) << "place " << c.cours.place;
    EXPECT_EQ(occupation[4], c.semaine4) << "place " << c.cours.place;
  }
  // Counts stop at 0 when two chosen rooms hold one course.
  TypeOccupationGroupe occupation(53, std::vector<uint32_t>(4, 1));
  RetirerOccupationCours(occupation, {{S({1}), 0, 1}, {S({1}), 0, 1}}, traitement);
  EXPECT_EQ(occupation[1][0], 0u);
}

// A candidate room: the plain refusals, then what its courses meet in the
// group's occupation (weeks 5-6 processed; the group has 3 rooms).
TEST(SallesCandidates, RefusPartageEtPlein) {
  using D = TypeDomaineHebdomadaire;
  TypeOccupationGroupe copie(53, std::vector<uint32_t>(10, 0));
  copie[5][2] = 2;
  copie[6][3] = 1;
  copie[20][4] = 1;
  copie[21][1] = 3;
  const D traitement = D::Plage(5, 6);
  const TypeMaximaGroupe maxima = MaximaOccupationGroupe(copie, traitement);
  EXPECT_EQ(maxima.annee, 3u);
  EXPECT_EQ(maxima.traitement, 2u);
  struct Cas {
    const char* nom;
    std::function<void(TypeSalleCandidate&)> regler;
    uint8_t attendu;
  };
  const Cas cas[] = {
      {"free everywhere", [](TypeSalleCandidate& s) { s.placesOccupees = {{7, 7}}; }, SalleApte},
      {"a group", [](TypeSalleCandidate& s) { s.groupe = true; }, SalleInapte},
      {"another site", [](TypeSalleCandidate& s) { s.memeSite = false; }, SalleInapte},
      {"too small", [](TypeSalleCandidate& s) { s.capacite = 20; }, SalleInapte},
      {"large enough", [](TypeSalleCandidate& s) { s.capacite = 30; }, SalleApte},
      {"in a group, not chosen", [](TypeSalleCandidate& s) { s.dansUnGroupe = true; }, SalleInapte},
      {"in a group, chosen", [](TypeSalleCandidate& s) { s.dansUnGroupe = s.choisie = true; }, SalleApte},
      {"already in the table", [](TypeSalleCandidate& s) { s.dansLeTableau = true; }, SalleInapte},
      {"unavailable", [](TypeSalleCandidate& s) { s.indisponibiliteGenante = true; }, SalleInapte},
      {"meets the processing maximum", [](TypeSalleCandidate& s) { s.placesOccupees = {{6, 3}, {5, 2}}; },
       SalleApteEnPartie},
      {"below the processing maximum", [](TypeSalleCandidate& s) { s.placesOccupees = {{6, 3}}; }, SalleApte},
      {"outside, below the year's maximum", [](TypeSalleCandidate& s) { s.placesOccupees = {{20, 4}}; }, SalleApte},
      {"where every room is taken", [](TypeSalleCandidate& s) { s.placesOccupees = {{5, 2}, {21, 1}}; }, SalleInapte},
  };
  for (const Cas& c : cas) {
    TypeSalleCandidate salle;
    c.regler(salle);
    EXPECT_EQ(EvaluerSalleCandidate(salle, 25, 3, copie, traitement, maxima), c.attendu) << c.nom;
  }
}

// A room's unavailabilities against a group of 2 rooms: a place the group
// fills in both rooms refuses the room at once; a place it partly uses
// refuses it when the unavailability holds every processing week, or when
// the group uses the range in one of its weeks.
TEST(SallesCandidates, IndisponibilitesGenantes) {
  TypeOccupationGroupe occupation(53, std::vector<uint32_t>(10, 0));
  occupation[0][2] = 2;  // full, in some week
  occupation[0][5] = 1;  // partly used, in week 4 only
  occupation[4][5] = 1;
  const TypeDomaineHebdomadaire traitement = TypeDomaineHebdomadaire::DepuisEntier64(0b11110);  // weeks 1..4
  struct TCas {
    const char* nom;
    TypeIndisponibiliteSalle d;
    bool genante;
  };
  const uint64_t s12 = 0b110, s14 = 0b11110, s4 = 0b10000;
  for (const TCas& c : {TCas{"full place", {0, 2, s12}, true},
                        TCas{"free range", {6, 9, s14}, false},
                        TCas{"partly used, every processing week", {5, 5, s14}, true},
                        TCas{"partly used, not in its weeks", {4, 5, s12}, false},
                        TCas{"partly used in one of its weeks", {5, 6, s4}, true},
                        TCas{"outside the processing weeks", {0, 9, uint64_t{1} << 30}, false},
                        TCas{"range past the arrays", {8, 4000, s14}, false}}) {
    EXPECT_EQ(IndisponibiliteGenante({c.d}, occupation, 2, traitement), c.genante) << c.nom;
  }
  EXPECT_FALSE(IndisponibiliteGenante({}, occupation, 2, traitement));
}

}  // namespace
}  // namespace vt::essai
