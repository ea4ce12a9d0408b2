// Walks from resources to courses and back, with room groups whose
// consecutive relations with one course form a run; counts of a kind.

#include <gtest/gtest.h>

#include <set>

#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// The walks pass nothing to their callbacks: what they have reached is read from the current
// articles of the course, resource and relation tables. The tests record those three numbers at
// each call and compare the whole sequence, order included.
class ParcoursCours : public BaseRelations {
 protected:
  // The course, resource and relation current at each call.
  struct Vu {
    uint32_t cours, ressource, relation;
    bool operator==(const Vu&) const = default;
  };
  // The returned callback keeps a reference to the vector, which must outlive it, and adds to what
  // is already there. It answers false so that the walk goes on to its end.
  TAppelParcours Noter(std::vector<Vu>& vus) {
    return [&vus] {
      vus.push_back({XiArticleCourant(XiCours), XiArticleCourant(XiRessource), XiArticleCourant(XiRelationCours)});
      return false;
    };
  }
};

TEST_F(ParcoursCours, CoursDUneRessourceEtRunsDeGroupeDeSalles) {
  const uint32_t prof = Creer(G::Professeur, "DUPONT");
  const uint32_t groupe = Salle("Amphis", 2);
  const uint32_t a = Cours(Sem(1, 30), Sem(1, 30));
  const uint32_t horsPotentiel = Cours(Sem(40, 45), Sem(40, 45));
  Relation(a, prof, Sem(1, 10));
  Relation(a, prof, Sem(20, 30));
  // These two relations follow each other for the same course and room group, so they form one run
  // covering weeks 1, 2, 20 and 21.
  const uint32_t g1 = Relation(a, groupe, Sem(1, 2));
  const uint32_t g2 = Relation(a, groupe, Sem(20, 21));
  Relation(horsPotentiel, prof, Sem(1, 30));

  TCardinalDynArray cours;
  CoursDeLaRessource(prof, false, false, false, Sem(1, 52), false, cours);
  EXPECT_EQ(cours, (TCardinalDynArray{a, a})) << "one entry per relation; a relation whose weeks miss the "
                                                 "course's potential weeks is left out";
  // Week 20 belongs only to the second relation, yet the run answers as a whole. The result also
  // replaces the two entries left by the call before.
  CoursDeLaRessource(groupe, false, false, false, Sem(20, 20), false, cours);
  EXPECT_EQ(cours, (TCardinalDynArray{a})) << "the run once, its union tested";
  CoursDeLaRessource(groupe, true, false, false, Sem(1, 52), false, cours);
  EXPECT_EQ(cours, (TCardinalDynArray{a, a})) << "separately: each relation";
  CoursDeLaRessource(prof, false, false, false, 0, false, cours);
  EXPECT_TRUE(cours.empty()) << "an empty domain";
  // Cours makes courses still to be placed unless told otherwise, so the placed-only flag leaves
  // nothing here.
  CoursDeLaRessource(prof, false, true, false, 0, true, cours);
  EXPECT_TRUE(cours.empty()) << "placed only: none is";

  // The method form: the relation cursor on the run's last relation; the
  // cursors restored afterwards.
  XiLire(XiRessource, groupe);
  // A course the walk does not visit, so finding it current again afterwards proves that the
  // cursor was put back and not merely left where the walk ended.
  XiLire(XiCours, horsPotentiel);
  std::vector<Vu> vus;
  EXPECT_FALSE(ParcourirCoursDeLaRessource(Noter(vus), false, Sem(1, 52), false, false));
  EXPECT_EQ(vus, (std::vector<Vu>{{a, groupe, g2}}));
  EXPECT_EQ(XiArticleCourant(XiCours), horsPotentiel);
  EXPECT_FALSE(ParcourirCoursDeLaRessource(Noter(vus), false, 0, false, false)) << "empty domain";
  // The vector was not cleared, so a size still at one means the empty domain made no call.
  EXPECT_EQ(vus.size(), 1u);
  (void)g1;
}

TEST_F(ParcoursCours, RessourcesDUnCours) {
  const uint32_t prof = Creer(G::Professeur, "DUPONT");
  const uint32_t groupe = Salle("Amphis", 2);
  const uint32_t a = Cours(Sem(1, 5), Sem(1, 5));
  // The relation of the teacher meets the domain but not the course's weeks:
  // walks from a course do not look at the course's weeks.
  const uint32_t rp = Relation(a, prof, Sem(30, 31));
  const uint32_t g1 = Relation(a, groupe, Sem(30, 30));
  const uint32_t g2 = Relation(a, groupe, Sem(40, 40));

  TCardinalDynArray ressources;
  // The group is listed through its week 30 relation, and once only, although it has two relations
  // with the course.
  RessourcesDuCours(a, false, Sem(30, 30), ressources);
  EXPECT_EQ(ressources, (TCardinalDynArray{prof, groupe}));
  RessourcesDuCours(a, false, 0, ressources);
  EXPECT_TRUE(ressources.empty());
  // Counts the teacher's relation and the group's two.
  EXPECT_EQ(NombreRessourcesDuCours(a), 3u) << "relations, not resources";

  XiLire(XiCours, a);
  XiLire(XiRessource, prof);
  std::vector<Vu> vus;
  // The group is reported on g2, whose own week is 40: the domain is tested against the run's
  // union, weeks 30 and 40, and the cursor then rests on the last relation.
  ParcourirRessourcesDuCours(Noter(vus), false, Sem(30, 30), false);
  EXPECT_EQ(vus, (std::vector<Vu>{{a, prof, rp}, {a, groupe, g2}})) << "the room group once, on its run's last";
  vus.clear();
  // Taking relations separately changes how many calls are made, not the test of weeks: g2 is
  // still visited although week 40 alone misses the domain, because its run meets it.
  ParcourirRessourcesDuCours(Noter(vus), true, Sem(30, 30), false);
  EXPECT_EQ(vus, (std::vector<Vu>{{a, prof, rp}, {a, groupe, g1}, {a, groupe, g2}}));
  vus.clear();
  // The domain is empty, yet both relations are visited: here the last argument lifts the
  // condition on weeks.
  ParcourirRessourcesDuGenreDuCours(G::Salle, Noter(vus), 0, true);
  EXPECT_EQ(vus, (std::vector<Vu>{{a, groupe, g2}, {a, groupe, g2}}))
      << "once per relation, each time on the run's last";
  EXPECT_EQ(XiArticleCourant(XiRessource), prof);
  EXPECT_EQ(XiArticleCourant(XiCours), a);
}

TEST_F(ParcoursCours, ParcoursDesRessourcesSansArret) {
  const uint32_t p1 = Creer(G::Professeur, "A"), p2 = Creer(G::Professeur, "B");
  const uint32_t a = Cours(Sem(1, 5), Sem(1, 5));
  Relation(a, p1, Sem(1, 1));
  Relation(a, p2, Sem(1, 1));
  int32_t appels = 0;
  // Number 999 stands for no resource and brings no call, while the two teachers have one relation
  // each, hence two calls.
  ParcourirCoursDesRessources({p1, 999, p2}, Sem(1, 52), [&] {
    ++appels;
    return true;
  });
  EXPECT_EQ(appels, 2) << "every listed resource, even after a true answer";
}

TEST_F(ParcoursCours, LiensEtComptes) {
  EXPECT_EQ(NombreRessourcesDuGenre(G::Professeur, 0), 0u) << "only the default article";
  const uint32_t classe = Creer(G::Classe, "1A");
  const uint32_t td = Creer(G::TD, "TD1");
  Lier(classe, td);
  const uint32_t groupe = Salle("Amphis", 2), s1 = Salle("S1"), s2 = Salle("S2");
  // The group is linked to itself on purpose, to check that the walk over its rooms does not
  // report the group as one of them.
  Lier(groupe, groupe);
  Lier(groupe, s1);
  Lier(groupe, s2);
  EXPECT_EQ(NombreRessourcesDuGenre(G::Classe, 0), 1u);
  EXPECT_EQ(NombreRessourcesDuGenreEtendu(G::Professeur, 0, true), 0u);
  EXPECT_EQ(NombreRessourcesDuGenre(G::TD, 1), 1u) << "the link class-TD, shown";

  XiLire(XiRessource, groupe);
  std::vector<uint32_t> salles;
  ParcourirSallesDuGroupeCourant([&] {
    salles.push_back(XiArticleCourant(XiRessource));
    return false;
  });
  EXPECT_EQ(salles, (std::vector<uint32_t>{s1, s2})) << "the group's own link left out";
  EXPECT_EQ(XiArticleCourant(XiRessource), groupe);

  // The courses of the room group and of each of its rooms.
  const uint32_t x = Cours(Sem(1, 5), Sem(1, 5)), y = Cours(Sem(1, 5), Sem(1, 5));
  // One course uses a room of the group and the other the group itself, so both must come out of a
  // single walk started from the group.
  Relation(x, s2, Sem(1, 1));
  Relation(y, groupe, Sem(1, 1));
  std::vector<Vu> vus;
  XiLire(XiRessource, groupe);
  ParcourirCoursDeLaSalleEtDeSesSalles(Noter(vus), false, Sem(1, 52), false, false);
  // Stops the test before the two entries are indexed. The comparison that follows uses sets, so
  // the order of the two courses is left open.
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ((std::set<uint32_t>{vus[0].cours, vus[1].cours}), (std::set<uint32_t>{x, y}));
  EXPECT_EQ(XiArticleCourant(XiRessource), groupe);

  XiLire(XiRessource, td);
  uint32_t trouvee = 0;
  // The walk returns true because the callback did, with the class as current resource during the
  // call.
  EXPECT_TRUE(ParcourirClasseDeLaPartieCourante([&] {
    trouvee = XiArticleCourant(XiRessource);
    return true;
  }));
  EXPECT_EQ(trouvee, classe);
  int32_t appels = 0;
  // Relies on the walk above having put the TD group back as current resource; the class does have
  // a partition, so a cursor left on it would not suit this check.
  EXPECT_FALSE(ParcourirPartitionsDeLaClasseCourante(G::TD, IncrementerCompteur(appels)))
      << "the current resource is a TD group";
  EXPECT_EQ(appels, 0);
}

}  // namespace
}  // namespace vt::essai
