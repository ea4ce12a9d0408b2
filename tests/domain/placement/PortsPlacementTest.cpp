// The ports filled from the tables at start: a course with its family for the
// week summaries, the incoherent course relations, and a placement written
// into the course table.

#include "domain/placement/PortsPlacement.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/domain/placement/ViderPorts.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;
using D = TypeDomaineHebdomadaire;

class PortsTables : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    InstallerPortsPlacement();
  }
  void TearDown() override {
    ViderPortsPlacement();
    BaseRelations::TearDown();
  }
};

TEST_F(PortsTables, CourseWithItsFamily) {
  const uint32_t pere = Cours(Sem(1, 10), Sem(1, 20), E::APoser, true);
  const uint32_t a = Cours(Sem(2, 8), Sem(1, 12), E::Pose, true, 1);
  const uint32_t b = Cours(Sem(5, 9), Sem(3, 20), E::APoser, true);
  LierFils(pere, a);
  LierFils(pere, b);
  for (auto [n, semaines] : {std::pair{a, 3u}, std::pair{b, 4u}}) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(n, c));
    c.nombreSemaines = semaines;
    ASSERT_FALSE(Cours()->ModifierArticle(n, &c));
  }
  TypeCoursPourSynthese s;
  XiLire(XiCours, pere);
  ASSERT_TRUE(CoursPourSyntheseCourant(s));
  EXPECT_EQ(s.nombreFils, 2u);
  EXPECT_EQ(s.nombreFilsPoses, 1u);
  EXPECT_EQ(s.intersectionSemainesFils.Semaines(), Sem(5, 8));
  EXPECT_EQ(s.intersectionPotentielFils.Semaines(), Sem(3, 12));
  EXPECT_EQ(XiArticleCourant(XiCours), pere);

  XiLire(XiCours, a);
  ASSERT_TRUE(CoursPourSyntheseCourant(s));
  EXPECT_EQ(s.pere.domainePotentiel.semaines.Semaines(), Sem(1, 20));
  EXPECT_EQ(s.semainesAutresFils, 4u);
  EXPECT_EQ(XiArticleCourant(XiCours), a);
}

TEST_F(PortsTables, IncoherentRelationsFromTheTables) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t juste = Cours(Sem(1, 10), Sem(1, 10));
  const uint32_t court = Cours(Sem(1, 10), Sem(1, 10));
  Relation(juste, prof, Sem(1, 10));
  Relation(court, prof, Sem(1, 8));
  EXPECT_EQ(CoursRelationsIncoherentes(false), std::set<uint32_t>{court});
}

// The record put straight into the store: a record the store holds already
// leaves it as it is, but the buffer of the current course still ends up
// holding the record, as after a write; a changed record is written. The read
// answers the stored bytes, and zeros for a course that is not there.
TEST_F(PortsTables, DirectWriteAndReadOfTheStore) {
  const uint32_t c = Cours(Sem(1, 4), Sem(1, 4));
  TypeCoursXi lu, attendu;
  ASSERT_TRUE(PortPlacement().Lire(c, lu));
  ASSERT_TRUE(TCours::Lire(c, attendu));
  EXPECT_EQ(std::memcmp(&lu, &attendu, sizeof lu), 0);
  TypeCoursXi absent;
  absent.place = 9;
  EXPECT_FALSE(PortPlacement().Lire(c + 100, absent));
  EXPECT_EQ(uint32_t(absent.place), 0u);  // a copy: the record is packed

  XiLire(XiCours, c);
  CoursCourant().memo = 7;  // the buffer changed, not written
  PortPlacement().EcrireDirect(c, lu);
  EXPECT_EQ(uint32_t(CoursCourant().memo), 0u) << "the buffer holds the record again";
  lu.periode = uint8_t(!lu.periode);
  PortPlacement().EcrireDirect(c, lu);
  ASSERT_TRUE(TCours::Lire(c, attendu));
  EXPECT_EQ(attendu.periode, lu.periode);
  EXPECT_EQ(CoursCourant().periode, lu.periode);
}

TEST_F(PortsTables, PlacementWrittenIntoTheTable) {
  const uint32_t c = Cours(Sem(1, 4), Sem(1, 4));
  TypeCoursXi x;
  ASSERT_TRUE(TCours::Lire(c, x));
  x.nombreSemaines = 4;
  x.secondePlace = 0;
  x.travail[0] = 3;
  ASSERT_FALSE(Cours()->ModifierArticle(c, &x));
  PlacerEtEcrire(c, E::Pose, 5, D::Plage(1, 4), 0, DomainePlein, false);
  ASSERT_TRUE(TCours::Lire(c, x));
  EXPECT_EQ(Etat(x), E::Pose);
  EXPECT_EQ(x.place, 5u);
  EXPECT_TRUE(CoursDeplace(x));
  EXPECT_EQ(RaisonEchecCours(x), 0);
}

TEST_F(PortsTables, PreviewLeavesNoTrace) {
  const uint32_t c = Cours(Sem(1, 4), Sem(1, 4));
  TypeCoursXi avant;
  ASSERT_TRUE(TCours::Lire(c, avant));
  uint32_t vu = 0;
  // Whatever the simulation writes, and even when it raises, is undone.
  for (bool lever : {false, true}) {
    auto simuler = [&] {
      PortImpactModification().Simuler(c, TypeParametresModificationDomaines{}, [&](uint32_t modifie) {
        vu = modifie;
        TypeCoursXi x;
        ASSERT_TRUE(TCours::Lire(modifie, x));
        x.place = 7;
        x.etat = uint8_t(E::Pose);
        ASSERT_FALSE(Cours()->ModifierArticle(modifie, &x));
        if (lever) throw std::runtime_error("simulation");
      });
    };
    if (lever) EXPECT_THROW(simuler(), std::runtime_error);
    else simuler();
    EXPECT_EQ(vu, c);
    TypeCoursXi apres;
    ASSERT_TRUE(TCours::Lire(c, apres));
    EXPECT_EQ(apres.place, avant.place);
    EXPECT_EQ(apres.etat, avant.etat);
  }
}

// The courses to look at again after a placement: those of the course's
// resources and of their linked resources over the weeks, each once, in
// number order, the course itself included; hidden, unextracted and sons
// left out, and a relation off the weeks leads nowhere.
TEST_F(PortsTables, CoursesOfTheResourcesOfACourse) {
  const auto G = TypeGenreRessource::Professeur;
  const uint32_t prof = Creer(G, "Martin");
  const uint32_t classe = Creer(TypeGenreRessource::Classe, "6A");
  const uint32_t td = Creer(TypeGenreRessource::TD, "6A1");
  const uint32_t lien = Lier(classe, td);
  ASSERT_NE(lien, 0u);
  const uint32_t salle = Salle("B12");
  auto cours = [&](std::initializer_list<std::pair<uint32_t, uint64_t>> relations, bool visible = true,
                   bool extrait = true) {
    const uint32_t n = Cours(Sem(1, 30), Sem(1, 30));
    TypeCoursXi c;
    EXPECT_TRUE(TCours::Lire(n, c));
    c.periode = c.filtre = visible ? 1 : 0;
    c.extraction = extrait ? 1 : 0;
    XiModifierArticle(XiCours, n, &c);
    for (auto [ressource, semaines] : relations) Relation(n, ressource, semaines);
    return n;
  };
  const uint32_t x = cours({{prof, Sem(1, 10)}, {classe, Sem(1, 10)}, {salle, Sem(20, 30)}});
  const uint32_t memeProfEtClasse = cours({{prof, Sem(3, 4)}, {classe, Sem(3, 4)}});
  const uint32_t duTd = cours({{td, Sem(5, 5)}});
  cours({{prof, Sem(15, 20)}});                  // off the weeks
  cours({{prof, Sem(1, 10)}}, false);            // hidden
  cours({{classe, Sem(1, 10)}}, true, false);    // not extracted
  cours({{salle, Sem(1, 10)}});                  // only through the relation off the weeks
  const uint32_t pere = cours({{classe, Sem(1, 10)}});
  const uint32_t fils = cours({{classe, Sem(1, 10)}});
  LierFils(pere, fils);
  const auto& trouver = PortPlacement().CoursDesRessources;
  ASSERT_TRUE(trouver);
  EXPECT_EQ(trouver(x, D::Plage(1, 10)), (std::vector<uint32_t>{x, memeProfEtClasse, duTd, pere}));
  EXPECT_EQ(trouver(x, D::Plage(5, 5)), (std::vector<uint32_t>{x, duTd, pere}));
  EXPECT_EQ(trouver(x, D::Plage(20, 30)), (std::vector<uint32_t>{x}));
  // The linked resources are kept from one call to the next: a link removed,
  // then made again, is seen at the next call.
  EXPECT_FALSE(Liens()->SupprimerArticle(lien));
  EXPECT_EQ(trouver(x, D::Plage(1, 10)), (std::vector<uint32_t>{x, memeProfEtClasse, pere}));
  ASSERT_NE(Lier(classe, td), 0u);
  EXPECT_EQ(trouver(x, D::Plage(1, 10)), (std::vector<uint32_t>{x, memeProfEtClasse, duTd, pere}));
  // Each resource's relations are kept too: a relation added, moved to
  // another resource or back, or removed is seen at the next call.
  const uint32_t nouveau = cours({});
  const uint32_t r = Relation(nouveau, td, Sem(2, 2));
  const std::vector<uint32_t> avec{x, memeProfEtClasse, duTd, pere, nouveau}, sans{x, memeProfEtClasse, duTd, pere};
  EXPECT_EQ(trouver(x, D::Plage(1, 10)), avec);
  const auto deplacer = [&](uint32_t ressource) {
    TypeRelationCoursXi rel{};
    ASSERT_TRUE(TRelationCours::Lire(r, rel));
    rel.ressource = ressource;
    EXPECT_FALSE(Relations()->ModifierArticle(r, &rel));
  };
  deplacer(Creer(G, "Durand"));
  EXPECT_EQ(trouver(x, D::Plage(1, 10)), sans);
  deplacer(td);
  EXPECT_EQ(trouver(x, D::Plage(1, 10)), avec);
  EXPECT_FALSE(Relations()->SupprimerArticle(r));
  EXPECT_EQ(trouver(x, D::Plage(1, 10)), sans);
}

}  // namespace
}  // namespace vt::essai
