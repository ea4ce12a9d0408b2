/*
 * Tests two ways to go from one resource to those tied to it: RessourcesAssociees fills a list,
 * and AppliquerAuxRessourcesLiees calls a routine on one resource after another until it returns
 * true. Both run on the same small graph of a class, its TD, a group and some rooms. The walk
 * starts from the resource under the shared cursor XiRessource and moves that cursor for the
 * routine, so each test places it with XiLire first.
 */
#include <stdexcept>

#include "data/ressources/RessourcesAssociees.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class RessourcesAssocieesTest : public BaseRessources {
 protected:
  // The td is reachable from groupe twice, directly and through its class, which is what produces
  // the duplicates tested below. The group of rooms is linked to itself as well as to s1 and s2,
  // and seule has no link at all.
  void SetUp() override {
    BaseRessources::SetUp();
    prof = Creer(G::Professeur, "P");
    classe = Creer(G::Classe, "C");
    td = Creer(G::TD, "T", "", "", Partition(classe, "Groupes"));
    Lier(classe, td);
    groupe = Creer(G::Groupe, "G");
    Lier(groupe, classe);
    Lier(groupe, td);
    groupeSalles = Salle("GS", 2);
    s1 = Salle("S1");
    s2 = Salle("S2");
    seule = Salle("S3");
    Lier(groupeSalles, groupeSalles);
    Lier(groupeSalles, s1);
    Lier(groupeSalles, s2);
  }
  uint32_t prof = 0, classe = 0, td = 0, groupe = 0, groupeSalles = 0, s1 = 0, s2 = 0, seule = 0;
};

TEST_F(RessourcesAssocieesTest, ExpansionByGenre) {
  struct Cas {
    uint32_t* ressource;
    uint32_t options;
    std::vector<uint32_t*> attendu;
  } cas[] = {
      {&prof, 7, {&prof}},
      {&classe, 0, {&classe, &td}},
      {&td, 0, {&classe, &td}},
      {&groupe, 0, {&groupe}},
      {&groupe, 1, {&groupe, &classe, &td, &classe, &td}},
      {&seule, 0, {&seule}},
      {&seule, 4, {&seule}},
      {&s1, 0, {&s1}},
      {&s1, 4, {&groupeSalles, &s1, &s2}},
      {&groupeSalles, 4, {&groupeSalles, &s1, &s2}},
  };
  // Order and duplicates both count in the comparison. With option 1, groupe gives itself, then
  // the pair classe and td for its component classe, then the same pair again for its component
  // td: five entries. With option 4, a room of a group is replaced by the whole group, while seule
  // stays alone.
  for (const auto& c : cas) {
    TCardinalDynArray r, attendu;
    for (uint32_t* a : c.attendu) attendu.push_back(*a);
    RessourcesAssociees(*c.ressource, c.options, r);
    EXPECT_EQ(r, attendu) << Nom(*c.ressource) << " options " << c.options;
  }
  // The list starts with a leftover 1: an unknown resource must still empty it.
  TCardinalDynArray r{1};
  RessourcesAssociees(9999, 7, r);
  EXPECT_TRUE(r.empty());
}

struct Visites {
  std::vector<uint32_t> ressources;
  // Left at 0, it matches no resource made here, and the walk runs to its end.
  uint32_t arret = 0;
};
// Receives no resource as an argument: it reads the one under the cursor, records it, and returns
// true when it is the one to stop at.
bool Noter(void* d) {
  auto* v = static_cast<Visites*>(d);
  v->ressources.push_back(XiArticleCourant(XiRessource));
  return v->ressources.back() == v->arret;
}

TEST_F(RessourcesAssocieesTest, AWalkReachingAClassTwiceThroughAGroupVisitsItOnce) {
  XiLire(XiRessource, groupe);
  Visites v;
  EXPECT_FALSE(AppliquerAuxRessourcesLiees(true, false, Noter, &v));
  EXPECT_EQ(v.ressources, (std::vector<uint32_t>{groupe, classe, td}));
  EXPECT_EQ(XiArticleCourant(XiRessource), groupe);
  // Without components a group is visited alone; a TD goes through its class.
  v = {};
  // The cursor is still on groupe, since the previous walk put it back.
  AppliquerAuxRessourcesLiees(false, false, Noter, &v);
  EXPECT_EQ(v.ressources, (std::vector<uint32_t>{groupe}));
  XiLire(XiRessource, td);
  v = {};
  AppliquerAuxRessourcesLiees(false, false, Noter, &v);
  EXPECT_EQ(v.ressources, (std::vector<uint32_t>{classe, td}));
  // The first true stops the walk.
  XiLire(XiRessource, groupe);
  v = {};
  v.arret = classe;
  EXPECT_TRUE(AppliquerAuxRessourcesLiees(true, false, Noter, &v));
  EXPECT_EQ(v.ressources, (std::vector<uint32_t>{groupe, classe}));
}

TEST_F(RessourcesAssocieesTest, ARaisingRoutineLeavesNoLevelBehind) {
  XiLire(XiRessource, classe);
  std::function<bool(void*)> leve = [](void*) -> bool { throw std::runtime_error("refus"); };
  // The exception must pass through to the caller and still take the level of this walk off the
  // depth counter.
  EXPECT_THROW(AppliquerAuxRessourcesLiees(true, false, leve, nullptr), std::runtime_error);
  EXPECT_EQ(ProfondeurParcoursRessourcesLiees(), 0u);
  // Nested walks keep their own visited resources.
  int appels = 0;
  std::function<bool(void*)> imbrique = [&](void*) {
    ++appels;
    if (appels == 1) {
      Visites v;
      AppliquerAuxRessourcesLiees(true, false, Noter, &v);
      EXPECT_EQ(v.ressources, (std::vector<uint32_t>{classe, td}));
      EXPECT_EQ(ProfondeurParcoursRessourcesLiees(), 1u);
    }
    return false;
  };
  AppliquerAuxRessourcesLiees(true, false, imbrique, nullptr);
  // The inner walk has already visited td, yet the outer one still goes on to it, which makes two
  // calls.
  EXPECT_EQ(appels, 2);
}

}  // namespace
}  // namespace vt::essai
