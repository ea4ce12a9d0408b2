// The table of a room group's rooms: bounds, growth, errors that leave the
// table as it was; the rooms a group lacks and the empty slots before its rooms.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vt::essai
