// The teaching services read from a small base (two places an hour, Monday
// to Saturday): the lines of each view, the weeks no resource of the view's
// kind covers, unplaced courses, father courses, the selected weeks, and
// the teachers' grand totals with a teacher who has no course.

#include "screens/curriculum/rules/CalculServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/matieres/SupMatiere.h"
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

// Extraction requests replayed in order. Three courses: DUPONT alone in
// maths (the one extracted), DUPONT with room B12 in English, MARTIN alone
// in maths; the teachers view lists "teacher:subject" per course line.
TEST_F(CalculServices, DemandesRejoueesDansLOrdre) {
  const uint32_t martin = Creer(G::Professeur, "MARTIN", "MAR");
  CoursPlace(2, 2, E::Pose, Sem(1, 2), {}, maths);
  const uint32_t c2 = CoursPlace(6, 2, E::Pose, Sem(1, 2), {salle}, anglais);
  const uint32_t c3 = Cours(Sem(1, 2), Sem(1, 2), E::Pose, false, 10);
  Changer(c3, [&](TypeCoursXi& c) { c.matiere = maths; });
  Relation(c3, martin, Sem(1, 2));
  // Courses are made extracted: only the first stays so.
  for (uint32_t c : {c2, c3}) Changer(c, [](TypeCoursXi& x) { x.extraction = 0; });
  auto lignes = [&](const std::vector<TDemandeService>& demandes) {
    TParametresCalculServices p;
    p.Vue.Mode = MS_Professeurs;
    p.Vue.Colonnes = {0, CS_Famille, CS_Professeur, CS_Matiere, CS_Diplome};
    p.Demandes = &demandes;
    std::vector<std::string> v;
    const TResultatServices r = CalculerServices(p);
    for (uint32_t n : r.Lignes.Ordre()) {
      const TLigneService& l = r.Lignes.Ligne(n);
      TypeMatiereXi m{};
      if (l.Niveau == 3)
        v.push_back(NomRessource(RessourceDuRang(l.RangRessource)) + ":" +
                    (TMatiere::Lire(MatiereDuRang(l.RangMatiere), m) ? m.Libelle.Texte() : std::string()));
    }
    std::sort(v.begin(), v.end());
    return v;
  };
  using D = TDemandeService;
  const TCriteresDemande rienQue{}, dupont{{}, {prof}, {}, {}}, martinSeul{{}, {martin}, {}, {}},
      lesMaths{{maths}, {}, {}, {}}, laSalle{{}, {}, {}, {salle}};
  const std::vector<std::string> tous{"DUPONT:Anglais", "DUPONT:Maths", "MARTIN:Maths"};
  struct Cas {
    const char* quoi;
    std::vector<D> demandes;
    std::vector<std::string> attendu;
  } cas[] = {
      {"no request: every course", {}, tous},
      {"extract a teacher", {D{DS_Extraire, false, dupont}}, {"DUPONT:Anglais", "DUPONT:Maths"}},
      {"extract, then add", {D{DS_Extraire, false, dupont}, D{DS_Ajouter, false, martinSeul}}, tous},
      {"extract a subject, then among a teacher's",
       {D{DS_Extraire, false, lesMaths}, D{DS_ExtraireParmi, false, dupont}},
       {"DUPONT:Maths"}},
      {"a first removal starts from every course", {D{DS_Enlever, false, dupont}}, {"MARTIN:Maths"}},
      // A teacher's line is not the room's: the room names none of its
      // resources.
      {"removing a room in the teachers view", {D{DS_Enlever, false, laSalle}}, tous},
      {"the extracted courses only", {D{DS_ExtraireParmi, true, rienQue}}, {"DUPONT:Maths"}},
      {"an addition counts a course once", {D{DS_Ajouter, false, lesMaths}}, tous},
  };
  for (const Cas& c : cas) EXPECT_EQ(lignes(c.demandes), c.attendu) << c.quoi;
}

// The dialog's buttons: a plain extraction drops what was not retained, an
// empty addition appends nothing, the display's own request stays first.
TEST(DemandesServices, AjoutsSelonLeBouton) {
  TDemandesServices d;
  d.DefinirUniquementExtraits(true);
  EXPECT_TRUE(d.Ajouter(DS_Ajouter, {{1}, {}, {}, {}}));
  EXPECT_FALSE(d.Ajouter(DS_Ajouter, {}));
  EXPECT_TRUE(d.Ajouter(DS_ExtraireParmi, {{}, {2}, {}, {}}));
  EXPECT_EQ(d.Liste().size(), 3u);
  EXPECT_TRUE(d.Ajouter(DS_Extraire, {{}, {}, {3}, {}}));
  ASSERT_EQ(d.Liste().size(), 2u);
  EXPECT_TRUE(d.Liste()[0].Retenue);
  EXPECT_EQ(d.Liste()[1].Criteres.Diplomes, std::vector<uint32_t>{3});
  d.DefinirUniquementExtraits(false);
  EXPECT_EQ(d.Liste().size(), 1u);
  std::vector<uint32_t> l;
  for (uint32_t v : {5u, 2u, 5u, 9u}) InsererTrie(l, v);
  EXPECT_EQ(l, (std::vector<uint32_t>{2, 5, 9}));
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
