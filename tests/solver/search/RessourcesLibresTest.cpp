// The free resources of each place, by simulation over a real base, and
// the rooms whose site leaves a course no time to travel.
#include <gtest/gtest.h>

#include "domain/placement/Placement.h"
#include "solver/search/RessourcesLibres.h"
#include "tests/solver/constraints/BaseContraintes.h"
#include "tests/solver/engine/BaseEvaluation.h"
#include "tests/solver/search/PortsEssai.h"

namespace vt {
namespace {

using essai::Sem;

class RessourcesLibres : public essai::BaseEvaluation {
 protected:
  void SetUp() override {
    BaseEvaluation::SetUp();
    TypePortPlacement port;
    port.NombrePlaces = [] { return uint32_t(Jours * Places); };
    InstallerPortPlacement(port);
  }
  void TearDown() override {
    InstallerPortPlacement({});
    BaseEvaluation::TearDown();
  }
  uint32_t NombreArticles(void* xi) {
    uint32_t n = 0;
    XiEmpiler(xi);
    for (bool t = XiPremier(xi, 1); t; t = XiSuivant(xi, 1)) ++n;
    XiDepiler(xi);
    return n;
  }
};

TEST_F(RessourcesLibres, EachPlaceListsTheCandidatesNothingBlocksThere) {
  const uint32_t libre = Creer(TypeGenreRessource::Professeur, "Libre");
  const uint32_t occupe = Creer(TypeGenreRessource::Professeur, "Occupe");
  // Away on the same week and place as the other is taken: each is charged.
  const uint32_t aussi = Creer(TypeGenreRessource::Professeur, "Aussi");
  // A group of two rooms among three: two rooms taken saturate it.
  const uint32_t groupe = Salle("G", 2);
  std::vector<uint32_t> salles;
  for (const char* nom : {"S1", "S2", "S3"}) salles.push_back(Salle(nom));
  Lier(groupe, groupe);
  for (uint32_t s : salles) Lier(groupe, s);
  CoursA(0, 0, 2, Sem(1, 1), {occupe});
  Disponibilite(false, aussi, GRDisponibilite, 0, 0, Sem(1, 1));
  CoursA(0, 0, 1, Sem(1, 1), {salles[1]});
  CoursA(0, 0, 1, Sem(1, 1), {salles[2]});
  const uint32_t cours = NombreArticles(XiCours), relations = NombreArticles(XiRelationCours);
  const std::vector<uint32_t> candidats{libre, occupe, aussi, salles[0]};

  TypeListeParPlace liste;
  RessourcesLibresParPlace(candidats, 0, liste, 1);
  EXPECT_TRUE(liste.empty());

  RessourcesLibresParPlace(candidats, 1, liste, 1);
  ASSERT_EQ(liste.size(), std::size_t(Jours * Places));
  EXPECT_EQ(liste[0], TCardinalDynArray({libre}));
  EXPECT_EQ(liste[1], TCardinalDynArray({libre, aussi, salles[0]}));
  for (std::size_t p = 2; p < liste.size(); ++p) EXPECT_EQ(liste[p], candidats) << p;

  // The group searched with one of its rooms: where it is saturated the
  // group itself is taken, and its room with it.
  const std::vector<uint32_t> avecGroupe{groupe, salles[0]};
  RessourcesLibresParPlace(avecGroupe, 1, liste, 1);
  EXPECT_TRUE(liste[0].empty());
  EXPECT_EQ(liste[1], avecGroupe);

  // Another week is free everywhere, also at the last place of a day, where
  // a course of two places cannot start: only uses block a resource.
  RessourcesLibresParPlace(candidats, 2, liste, 2);
  EXPECT_EQ(liste[0], candidats);
  EXPECT_EQ(liste[Places - 1], candidats);
  EXPECT_EQ(liste[Places], candidats);

  // The simulations left nothing behind.
  EXPECT_EQ(NombreArticles(XiCours), cours);
  EXPECT_EQ(NombreArticles(XiRelationCours), relations);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// Two rooms on two sites a place of travel apart, and a teacher whose other
// course stands on the second site.
class RessourcesLibresSites : public essai::BaseContraintes {
 protected:
  void EnregistrerAutresTables() override {
    BaseContraintes::EnregistrerAutresTables();
    essai::SitesEssai::EnregistrerTables();
  }
  void SetUp() override {
    BaseContraintes::SetUp();
    sites_.Installer(base_.get(), uint32_t(Places));
    essai::InstallerPortPlacementEssai(Cours(), uint32_t(Jours * Places));
  }
  void TearDown() override {
    InstallerPortPlacement({});
    sites_.Desinstaller();
    BaseContraintes::TearDown();
    essai::SitesEssai::OublierTables();
  }
  uint32_t SalleSurSite(const char* nom, uint32_t site) {
    const uint32_t s = Salle(nom);
    TypeRessourceXi r{};
    EXPECT_TRUE(TRessource::Lire(s, r));
    r.salle.site = site;
    EXPECT_FALSE(Ressources()->ModifierArticle(s, &r));
    return s;
  }
  essai::SitesEssai sites_;
};

TEST_F(RessourcesLibresSites, ARoomIsChargedWhereItsSiteLeavesNoTimeToTravel) {
  const uint32_t a = essai::SitesEssai::Site(base_.get(), "A"), b = essai::SitesEssai::Site(base_.get(), "B");
  essai::SitesEssai::Trajet(base_.get(), a, b, 30);
  essai::SitesEssai::Trajet(base_.get(), b, a, 30);
  const uint32_t salleA = SalleSurSite("SA", a), salleB = SalleSurSite("SB", b);
  const uint32_t prof = Prof();
  const uint32_t autre = Place(0, 6, 2, Sem(1, 1), {prof});
  Modifier(autre, [&](TypeCoursXi& x) { x.site = b; });
  // The course looking for a room, placed elsewhere: taken off for each trial.
  const uint32_t cours = CoursA(3, 0, 2, Sem(1, 1), {prof});
  TypeCoursXi avant{};
  ASSERT_TRUE(TCours::Lire(cours, avant));
  const uint32_t relations = uint32_t(Relations()->NombreArticles());

  TDomaineParIdParPlace table(ZoneGrillePleine(Jours, Places));
  const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Plage(1, 1);
  SimulerRessources({salleA, salleB}, 2, table, semaine, cours);
  struct Cas {
    int32_t place;
    uint32_t salle;
    bool bloquee;
  };
  const Cas cas[] = {
      {4, salleA, true},  {4, salleB, false},  // ends just before the course on B
      {2, salleA, false}, {2, salleB, false},  // a free place between
      {8, salleA, true},  {8, salleB, false},  // starts just after it
  };
  for (const Cas& c : cas)
    EXPECT_EQ(table.Semaines(Point(0, c.place), c.salle).Semaines(), c.bloquee ? Sem(1, 1) : 0u)
        << c.place << " " << c.salle;
  // Without the course, no site is judged.
  TDomaineParIdParPlace sans(ZoneGrillePleine(Jours, Places));
  SimulerRessources({salleA, salleB}, 2, sans, semaine);
  EXPECT_TRUE(sans.Semaines(Point(0, 4), salleA).EstVide());

  TypeCoursXi apres{};
  ASSERT_TRUE(TCours::Lire(cours, apres));
  EXPECT_EQ(std::tuple(apres.place, apres.etat, apres.domaineCours.semaines.Semaines()),
            std::tuple(avant.place, avant.etat, avant.domaineCours.semaines.Semaines()));
  EXPECT_EQ(uint32_t(Relations()->NombreArticles()), relations);
}

}  // namespace
}  // namespace vt
