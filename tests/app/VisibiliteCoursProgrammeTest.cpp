// The course list counts the courses the user sees. Their visible mark is
// working data kept in memory: a base read from its file must have it worked
// out, or a planner opening a base full of courses is told none was created.

#include <gtest/gtest.h>

#include "app/VisibiliteCoursProgramme.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/TableRessources.h"
#include "data/ressources/VisibiliteCours.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "domain/cours/OperationUtilisateur.h"
#include "domain/sites/ServiceSite.h"
#include "domain/sites/SingletonSites.h"
#include "screens/courses/liste/InfosListeCours.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "tests/app/ProgrammeCoursEssai.h"

namespace vt::essai {
namespace {

using TD = TypeDomaineHebdomadaire;

class VisibiliteCoursProgramme : public ProgrammeAvecCours {
 protected:
  void TearDown() override {
    ParametresUtilisateur().DefinirRessourcesVisualisables(0);
    ProgrammeAvecCours::TearDown();
  }
};

TEST_F(VisibiliteCoursProgramme, UneBaseRelueMontreSesCours) {
  const uint32_t a = Professeur("A"), classe = Classe("6A");
  const uint32_t premier = CoursAPoser({a, classe}, TD::Plage(1, 10), 2);
  CoursAPoser({a}, TD::Plage(1, 10), 2);
  ASSERT_EQ(CompterCoursListe().V, 2u);

  ASSERT_FALSE(Relire());
  EXPECT_EQ(CompterCoursListe().V, 2u);
  EXPECT_EQ(InfosListeCours(CompterCoursListe()).Titre, SupConstCoursListe.Texte());
  EXPECT_EQ(Lu(premier).filtre, 1);

  // With the visibility applied, a course is hidden when neither its subject
  // nor any of its resources is seen, and shown again by one resource.
  ParametresUtilisateur().DefinirRessourcesVisualisables(1);
  ModifierVisibiliteToutesMatieres(false);
  ModifierVisibiliteDuGenre(TypeGenreRessource::Professeur, false);
  ModifierVisibiliteDuGenre(TypeGenreRessource::Classe, false);
  RecalculerVisibiliteTousCours();
  EXPECT_EQ(CompterCoursListe().V, 0u);
  EXPECT_EQ(InfosListeCours(CompterCoursListe()).Titre, EcrCoursAucunCoursCree.Texte());
  ModifierVisibiliteDuGenre(TypeGenreRessource::Classe, true);
  RecalculerVisibiliteTousCours();
  EXPECT_EQ(CompterCoursListe().V, 1u);
  EXPECT_EQ(Lu(premier).filtre, 1);
}

// A course created or changed has its mark worked out at once: one the user
// sees nothing of is hidden from its creation, and shown once a resource he
// sees is in it.
TEST_F(VisibiliteCoursProgramme, UnCoursCreeOuModifieEstFiltreAussitot) {
  const uint32_t a = Professeur("A");
  ParametresUtilisateur().DefinirRessourcesVisualisables(1);
  ModifierVisibiliteToutesMatieres(false);
  ModifierVisibiliteDuGenre(TypeGenreRessource::Professeur, false);
  const uint32_t cours = CoursAPoser({a}, TD::Plage(1, 10), 2);
  EXPECT_EQ(Lu(cours).filtre, 0);

  ModifierVisibiliteDuGenre(TypeGenreRessource::Professeur, true);
  TypeCoursXi c = Lu(cours);
  c.duree = 3;
  ASSERT_FALSE(base_->TableParNom("COURS")->ModifierArticle(cours, &c));
  EXPECT_EQ(Lu(cours).filtre, 1);
}

// A resource added to a course or taken from it: the course's mark follows,
// worked out once per change (the course's own change works it out), and the
// course is stamped with the operation that changed it.
TEST_F(VisibiliteCoursProgramme, UneRessourceAjouteeOuRetireeRefaitLaMarqueUneFois) {
  const uint32_t a = Professeur("A"), classe = Classe("6A");
  ParametresUtilisateur().DefinirRessourcesVisualisables(1);
  ModifierVisibiliteToutesMatieres(false);
  ModifierVisibiliteDuGenre(TypeGenreRessource::Professeur, false);
  ModifierVisibiliteDuGenre(TypeGenreRessource::Classe, true);
  const uint32_t cours = CoursAPoser({a}, TD::Plage(1, 10), 2);
  ASSERT_EQ(Lu(cours).filtre, 0);
  ASSERT_NE(uint32_t(Lu(cours).derniereModif), uint32_t(OU_ModificationPeriode));

  IPtr<IServiceCours> service = ServiceCoursDeListe(Proxies());
  uint32_t relation = 0;
  const uint64_t avant = ActualisationsVisibilite().Nombre;
  ASSERT_FALSE(service->CreerRelationCours(cours, classe, TD::Plage(1, 10), false, relation));
  ASSERT_NE(relation, 0u);
  // The course is written once, by the relation's stamp, which works its
  // mark out: neither the relation nor the service asks for it again.
  EXPECT_EQ(ActualisationsVisibilite().Nombre - avant, 1u);
  EXPECT_EQ(Lu(cours).filtre, 1);  // the class is seen
  EXPECT_EQ(uint32_t(Lu(cours).derniereModif), uint32_t(OU_ModificationPeriode));

  ASSERT_FALSE(service->SupprimerRelationCours(relation, false));
  EXPECT_EQ(Lu(cours).filtre, 0);
}

// The sites detail of a course without a site of its own: its rooms' sites
// over the weeks asked, none over weeks its room is not in; seen from the
// room itself, nothing (the course has no site of its own to tell apart).
TEST_F(VisibiliteCoursProgramme, LesSitesDUnCoursSontCeuxDeSesSallesSurLesSemaines) {
  ASSERT_TRUE(CreerSiteParService(TypeChaineCourte<30>::De("Nord"), 0));
  const uint32_t site = XiArticleCourant(Sites().TableSites());
  const uint32_t a = Professeur("A"), salle = Salle("S1", 30);
  ASSERT_FALSE(PortRessources().ModifierSiteSalle(salle, site));
  const uint32_t cours = CoursAPoser({a, salle}, TD::Plage(1, 10), 1);

  TPrecisionsDuCours sites;
  sites.CalculerPourCours(DC_Sites, cours, TD::Plage(1, 52), a);
  ASSERT_EQ(sites.Nombre(), 1u);
  EXPECT_EQ(sites.Element(1), site);
  sites.CalculerPourCours(DC_Sites, cours, TD::Plage(20, 21), a);
  EXPECT_EQ(sites.Nombre(), 0u);
  sites.CalculerPourCours(DC_Sites, cours, TD::Plage(1, 52), salle);
  EXPECT_EQ(sites.Nombre(), 0u);
}

}  // namespace
}  // namespace vt::essai
