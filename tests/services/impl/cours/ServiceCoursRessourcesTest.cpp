// The course service: resources added to, removed from and replaced in
// courses, and one resource's weeks changed in courses.

#include "services/impl/ServiceCours.h"
#include "tests/services/impl/cours/BaseServiceCours.h"

namespace vt::essai {
namespace {

class RessourcesCours : public ServiceCours {
 protected:
  void SetUp() override {
    ServiceCours::SetUp();
    classe = Creer(G::Classe, "6A");
    autre = Creer(G::Professeur, "MARTIN");
  }
  // The teacher "MARTIN" busy on those weeks.
  void Occuper(uint64_t semaines) {
    TPortsServiceCours ports;
    ports.SemainesLibresRessource = [this, semaines](uint32_t r, uint32_t, uint64_t s) {
      return r == autre ? s & ~semaines : s;
    };
    InstallerPortsServiceCours(ports);
  }
  // The weeks of the resource in the course (0: no relation).
  uint64_t Semaines(uint32_t ressource, uint32_t cours) {
    TypeRelationCoursXi r;
    const uint32_t n = PremiereRelationRessourceCours(ressource, cours);
    return n && TRelationCours::Lire(n, r) ? uint64_t(r.semaines) : 0;
  }
  uint32_t CoursFixe() {
    const uint32_t c = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
    uint32_t n = 0;
    EXPECT_FALSE(service->CreerRelationCours(c, classe, Dom(1, 10), false, n));
    return c;
  }
  uint32_t classe = 0, autre = 0;
};

TEST_F(RessourcesCours, AjoutEtRetraitDUneRessource) {
  const uint32_t c = CoursFixe();
  Occuper(Sem(3, 4));
  struct Cas {
    const char* pourquoi;
    uint64_t ajout;
    bool partiel;
    uint64_t apres;
  };
  const Cas cas[] = {
      {"busy on some weeks, not partial: nothing", Sem(1, 5), false, 0},
      {"busy on some weeks, partial: the free ones", Sem(1, 5), true, Sem(1, 2) | Sem(5, 5)},
      {"more weeks: the relation grows", Sem(6, 8), false, Sem(1, 2) | Sem(5, 8)},
      {"weeks outside the course are dropped", Sem(20, 22), false, Sem(1, 2) | Sem(5, 8)},
  };
  for (const Cas& k : cas) {
    ASSERT_FALSE(service->AjouterRessourceNumero(c, autre, TD::DepuisEntier64(k.ajout), k.partiel)) << k.pourquoi;
    EXPECT_EQ(Semaines(autre, c), k.apres) << k.pourquoi;
  }
  // Already there on every week asked.
  EXPECT_THROW(service->AjouterRessourceNumero(c, autre, Dom(6, 7), false), EResultat);

  ASSERT_FALSE(service->SoustraireRessourceNumero(c, autre, Dom(1, 6), Dom(1, 52), 0, false));
  EXPECT_EQ(Semaines(autre, c), Sem(7, 8));
  ASSERT_FALSE(service->SoustraireRessourceNumero(c, autre, Dom(1, 52), Dom(7, 7), 0, false));
  EXPECT_EQ(Semaines(autre, c), Sem(8, 8));
  ASSERT_FALSE(service->SoustraireRessourceNumero(c, autre, Dom(1, 52), Dom(1, 52), 0, false));
  EXPECT_EQ(Semaines(autre, c), 0u);
  // The teacher and the class left: neither goes while it is one of the last two... of one.
  ASSERT_FALSE(service->SoustraireRessourceNumero(c, classe, Dom(1, 52), Dom(1, 52), 0, false));
  EXPECT_EQ(Semaines(classe, c), 0u);
  ASSERT_FALSE(service->SoustraireRessourceNumero(c, prof, Dom(1, 52), Dom(1, 52), 0, false));
  EXPECT_EQ(Semaines(prof, c), Sem(1, 10));
}

TEST_F(RessourcesCours, RemplacementDansUnTableau) {
  Occuper(Sem(3, 4));
  const uint32_t a = CoursFixe(), b = CoursFixe();
  TCardinalDynArray dest;
  // Not partial: the old teacher leaves the weeks where the new one is free; the new one is not added.
  ASSERT_FALSE(service->RemplacerRessourcesPourTableau({a}, dest, prof, {autre}, Dom(1, 52), false,
                                                       OOT_AnnulerSiErreur));
  EXPECT_EQ(Semaines(prof, a), Sem(3, 4));
  EXPECT_EQ(Semaines(autre, a), 0u);
  EXPECT_EQ(dest, TCardinalDynArray{a});
  // Partial: added where free.
  ASSERT_FALSE(service->RemplacerRessourcesPourTableau({b}, dest, prof, {autre}, Dom(1, 52), true,
                                                       OOT_AnnulerSiErreur));
  EXPECT_EQ(Semaines(prof, b), Sem(3, 4));
  EXPECT_EQ(Semaines(autre, b), Sem(1, 2) | Sem(5, 10));
  // A removal that would leave a course without resources leaves it as it was; the others go on.
  const uint32_t seul = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  ASSERT_FALSE(service->RemplacerRessourcesPourTableau({seul, b}, dest, classe, {}, Dom(1, 52), false,
                                                       OOT_AnnulerSiErreur));
  EXPECT_EQ(Semaines(prof, seul), Sem(1, 10));
  EXPECT_EQ(Semaines(classe, b), 0u);
  EXPECT_EQ(dest, (TCardinalDynArray{b, seul}));
}

// A resource taken out of a son that then matches its brother: the family is
// compacted once the removal is done, not under it, where the son vanished in
// the middle of the removal and the removal was undone.
TEST_F(RessourcesCours, RetraitDUnFilsQuiRejointSonFrere) {
  const uint32_t c = CoursFixe();
  ASSERT_FALSE(service->AjouterRessourceNumero(c, autre, Dom(1, 10), false));
  uint32_t dans = 0, hors = 0;
  ASSERT_FALSE(service->Fractionner(c, Dom(3, 4), 0, dans, hors));
  ASSERT_EQ(Semaines(autre, dans), Sem(3, 4));
  TCardinalDynArray dest;
  ASSERT_FALSE(service->RemplacerRessourcesPourTableau({dans}, dest, autre, {}, Dom(1, 52), false,
                                                       OOT_AnnulerSiErreur));
  EXPECT_EQ(dest, TCardinalDynArray{c});
  EXPECT_EQ(Parente(LireCours(c)), P::CoursSimple);
  EXPECT_EQ(Semaines(autre, c), Sem(1, 2) | Sem(5, 10));
  EXPECT_EQ(Semaines(prof, c), Sem(1, 10));
}

// A group of rooms may be on a course once for each of its rooms: adding it
// again where it already is opens another relation, until every room of the
// group is used on those weeks.
TEST_F(RessourcesCours, UnGroupeDeSallesAjouteUneFoisParSalle) {
  const uint32_t groupe = Salle("G", 2);
  const uint32_t c = CoursFixe();
  ASSERT_FALSE(service->AjouterRessourceNumero(c, groupe, Dom(1, 10), false));
  ASSERT_FALSE(service->AjouterRessourceNumero(c, groupe, Dom(1, 4), false));
  EXPECT_EQ(SemainesRelations(groupe, c), (std::vector<uint64_t>{Sem(1, 10), Sem(1, 4)}));
  // Both rooms are used on weeks 1 to 4: only weeks 5 and 6 are left to take.
  ASSERT_FALSE(service->AjouterRessourceNumero(c, groupe, Dom(3, 6), false));
  EXPECT_EQ(SemainesRelations(groupe, c), (std::vector<uint64_t>{Sem(1, 10), Sem(1, 6)}));
}

TEST_F(RessourcesCours, SemainesDUneRessourceDansDesCours) {
  const uint32_t c = CoursFixe();
  const uint32_t sans = CoursDe(false, Sem(1, 10), Sem(1, 10), 10);
  uint32_t traites = 9;
  ASSERT_FALSE(service->ModifierDomaineRessourceNumeroTableau(classe, {c}, TD{}, Dom(1, 3), false, false, false,
                                                              traites, OOT_AnnulerSiErreur));
  EXPECT_EQ(traites, 1u);
  EXPECT_EQ(Semaines(classe, c), Sem(4, 10));
  // Weeks added without creation: the course without the class fails, the other goes on.
  IPtr<IResultat> r = service->ModifierDomaineRessourceNumeroTableau(classe, {c, sans}, Dom(3, 3), TD{}, false,
                                                                     false, false, traites, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(traites, 1u);
  EXPECT_EQ(Semaines(classe, c), Sem(3, 10));
  EXPECT_EQ(Semaines(classe, sans), 0u);
  // Added where missing when asked.
  ASSERT_FALSE(service->ModifierDomaineRessourceNumeroTableau(classe, {sans}, Dom(2, 3), TD{}, true, false, false,
                                                              traites, OOT_AnnulerSiErreur));
  EXPECT_EQ(traites, 1u);
  EXPECT_EQ(Semaines(classe, sans), Sem(2, 3));
  // On a father: its sons change (the one whose weeks the change misses
  // fails), its own relation follows.
  uint32_t dans = 0, hors = 0;
  ASSERT_FALSE(service->Fractionner(c, Dom(1, 5), 0, dans, hors));
  r = service->ModifierDomaineRessourceNumeroTableau(classe, {c}, Dom(1, 3), TD{}, false, false, false, traites,
                                                     OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(traites, 1u);
  EXPECT_EQ(Semaines(classe, dans), Sem(1, 5));
  EXPECT_EQ(Semaines(classe, c), Sem(1, 10));
}

}  // namespace
}  // namespace vt::essai
