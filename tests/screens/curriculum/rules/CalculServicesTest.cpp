// The teaching services read from a small base (two places an hour, Monday
// to Saturday): the lines of each view, the weeks no resource of the view's
// kind covers, unplaced courses, father courses, the selected weeks, and
// the teachers' grand totals with a teacher who has no course.

#include "screens/curriculum/rules/CalculServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "tests/ui/grid/week/BaseGrille.h"

namespace vt::essai {
namespace {

using namespace vt::services;
constexpr int64_t HeureCalcul = 3600;

class CalculServices : public BaseGrille {
 protected:
  TResultatServices Calculer(TModeServices mode, uint64_t semaines = Sem(1, 52), bool nonPlaces = true) {
    TParametresCalculServices p;
    p.Vue.Mode = mode;
    p.Vue.Colonnes = {0, CS_Famille, uint8_t(mode == MS_Salles ? CS_Salle : CS_Professeur), CS_Matiere, CS_Diplome};
    p.SemainesCourantes = semaines;
    p.CompterNonPlaces = nonPlaces;
    return CalculerServices(p);
  }
  // The course lines as "resource name:weeks:placed hours:unplaced hours".
  static std::vector<std::string> Details(const TResultatServices& r) {
    std::vector<std::string> v;
    for (uint32_t n : r.Lignes.Ordre()) {
      const TLigneService& l = r.Lignes.Ligne(n);
      if (l.Niveau != 3) continue;
      const uint32_t res = RessourceDuRang(l.RangRessource);
      std::string semaines;
      for (int w = 1; w <= 52; ++w)
        if ((l.Semaines >> w) & 1u) semaines += std::to_string(w) + ",";
      v.push_back((res ? NomRessource(res) : std::string("-")) + ":" + semaines + ":" +
                  std::to_string(l.Enseignee() / HeureCalcul) + ":" + std::to_string(l.NonPlaces() / 60));
    }
    return v;
  }
  void Service(uint32_t professeur, int32_t centiemes) {
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(professeur, r));
    r.prof.quotiteService = centiemes;
    ASSERT_TRUE(XiModifierArticle(XiRessource, professeur, &r));
  }
};

// Four places (two hours) on Monday, weeks 1-4, with the diploma on weeks
// 1-2 only: each view lists its own resource, and the diplomas view a line
// without diploma for weeks 3-4.
TEST_F(CalculServices, LignesParVueEtSemainesSansRessource) {
  const uint32_t c = CoursPlace(2, 4, E::Pose, Sem(1, 4), {salle});
  Relation(c, classe, Sem(1, 2));
  EXPECT_EQ(Details(Calculer(MS_Professeurs)), (std::vector<std::string>{"DUPONT:1,2,3,4,:8:0"}));
  EXPECT_EQ(Details(Calculer(MS_Salles)), (std::vector<std::string>{"B12:1,2,3,4,:8:0"}));
  EXPECT_EQ(Details(Calculer(MS_Diplomes)), (std::vector<std::string>{"-:3,4,:4:0", "3A:1,2,:4:0"}));
  // The selected weeks bound everything.
  EXPECT_EQ(Details(Calculer(MS_Diplomes, Sem(2, 3))), (std::vector<std::string>{"-:3,:2:0", "3A:2,:2:0"}));
}

// An unplaced course counts its minutes in the unplaced column, and
// nothing (no line) when unplaced courses are not counted; a father course
// never counts, its son does.
TEST_F(CalculServices, NonPlacesEtCoursPeres) {
  const uint32_t aPlacer = Cours(Sem(1, 4), Sem(1, 4), E::APoser);
  Changer(aPlacer, [](TypeCoursXi& c) { c.nombreSemaines = 4; });
  Relation(aPlacer, prof, Sem(1, 4));
  const TResultatServices avec = Calculer(MS_Professeurs);
  EXPECT_EQ(Details(avec), (std::vector<std::string>{"DUPONT:1,2,3,4,:0:240"})) << "an hour in each of four weeks";
  EXPECT_EQ(avec.Lignes.Totaux().NonPlaces, 4 * HeureCalcul);
  EXPECT_EQ(avec.Lignes.Totaux().Enseignee, 0);
  EXPECT_TRUE(Details(Calculer(MS_Professeurs, Sem(1, 52), false)).empty());

  const uint32_t pere = CoursPlace(2, 4, E::Pose, Sem(1, 2));
  const uint32_t fils = CoursPlace(22, 2, E::Pose, Sem(1, 2));
  LierFils(pere, fils);
  const TResultatServices r = Calculer(MS_Professeurs, Sem(1, 52), false);
  EXPECT_EQ(Details(r), (std::vector<std::string>{"DUPONT:1,2,:2:0"})) << "the son's hour on two weeks";
  EXPECT_EQ(r.CoursLus, 2u) << "the father is not read as a course";
}

// Grand totals of the teachers view: hours once, every teacher's statutory
// service, a teacher without course included.
TEST_F(CalculServices, TotauxGenerauxDesEnseignants) {
  CoursPlace(2, 4, E::Pose, Sem(1, 3));
  Service(prof, 300);
  const uint32_t autre = Creer(G::Professeur, "MARTIN", "MAR");
  Service(autre, 150);
  const TResultatServices r = Calculer(MS_Professeurs);
  EXPECT_EQ(r.Lignes.Totaux().Enseignee, 6 * HeureCalcul);
  EXPECT_EQ(r.Lignes.Totaux().Apport, 3 * HeureCalcul + HeureCalcul * 3 / 2);
  // Another view has no grand totals.
  EXPECT_EQ(Calculer(MS_Salles).Lignes.Totaux().Apport, 0);
}

// The interrupt hook ends the walk: no totals.
TEST_F(CalculServices, Interruption) {
  CoursPlace(2, 4, E::Pose, Sem(1, 3));
  TParametresCalculServices p;
  p.Vue.Mode = MS_Professeurs;
  p.Interrompre = [] { return true; };
  const TResultatServices r = CalculerServices(p);
  EXPECT_TRUE(r.Interrompu);
  EXPECT_EQ(r.Lignes.Nombre(), 0u);
}

}  // namespace
}  // namespace vt::essai
