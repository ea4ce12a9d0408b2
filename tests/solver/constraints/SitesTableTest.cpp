// The site rules of the table evaluator, case by case: a teacher's course
// on one site beside the teacher's courses on others, under the site
// settings of each case.

#include "solver/constraints/EvaluateurTable.h"
#include "solver/constraints/SitesTable.h"
#include "tests/solver/constraints/BaseContraintes.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class SitesTable : public BaseContraintes {
 protected:
  void EnregistrerAutresTables() override {
    BaseContraintes::EnregistrerAutresTables();
    SitesEssai::EnregistrerTables();
  }
  void SetUp() override {
    BaseContraintes::SetUp();
    sites_.Installer(base_.get(), uint32_t(Places));
    for (const char* nom : {"A", "B", "C"}) sites.push_back(SitesEssai::Site(base_.get(), nom));
  }
  void TearDown() override {
    sites_.Desinstaller();
    BaseContraintes::TearDown();
    SitesEssai::OublierTables();
  }
  // The weeks of the symptom at the place for the evaluated course.
  uint64_t Semaines(uint32_t cours, uint32_t place, TypeSymptome s) {
    TValPlaces valeurs(uint32_t(Jours * Places));
    TypeOptionsEvaluationTable o;
    o.semaines = TypeDomaineHebdomadaire::DepuisEntier64(Sem(1, 10));
    o.placesParJour = Places;
    EvaluerPlacesParTable(valeurs, cours, o, nullptr);
    uint64_t r = 0;
    for (int w = 1; w <= 52; ++w)
      if (valeurs.SymptomesSemaine(place, w) & (1u << s)) r |= uint64_t(1) << w;
    return r;
  }
  void SiteDuCours(uint32_t cours, uint32_t site) {
    Modifier(cours, [&](TypeCoursXi& x) { x.site = site; });
  }

  SitesEssai sites_;
  std::vector<uint32_t> sites;  // A, B, C
};

struct Voisin {
  int32_t place, duree;
  int site;  // index in A, B, C
};
struct Cas {
  const char* nom;
  TypeGenreActivation activation;
  int32_t pause;       // the first pause's slot, -1 for none
  uint32_t maximum;    // changes a day for teachers
  int32_t minutes;     // travel from A to B and back, 0 for none, -n for n days
  int site;            // of the evaluated course
  std::vector<Voisin> voisins;
  int32_t debut;       // start slot checked
  TypeSymptome symptome;
  bool marque;
  int32_t jour = 1;    // of the start checked
};

TEST_F(SitesTable, TravelPausesAndChangesAsATable) {
  using A = TypeGenreActivation;
  const Cas cas[] = {
      {"management off", A::Aucune, -1, 20, 30, 0, {{6, 2, 1}}, 4, DSitesDureeTrajet, false},
      {"ends just before, one place of travel", A::ToutMoment, -1, 20, 30, 0, {{6, 2, 1}}, 4, DSitesDureeTrajet,
       true},
      {"one free place between", A::ToutMoment, -1, 20, 30, 0, {{6, 2, 1}}, 3, DSitesDureeTrajet, false},
      {"starts just after", A::ToutMoment, -1, 20, 30, 0, {{6, 2, 1}}, 8, DSitesDureeTrajet, true},
      {"same site needs no travel", A::ToutMoment, -1, 20, 30, 1, {{6, 2, 1}}, 4, DSitesDureeTrajet, false},
      {"change at the pause", A::SurPauses, 10, 20, 0, 0, {{10, 2, 1}}, 8, DSitesHeureTransition, false},
      {"change off the pause", A::SurPauses, 10, 20, 0, 0, {{11, 2, 1}}, 9, DSitesHeureTransition, true},
      {"two sites, course on the first", A::ToutMoment, -1, 1, 0, 0, {{2, 2, 0}, {6, 2, 1}}, 4, DSitesNbTransitions,
       false},
      {"two sites, course on the second", A::ToutMoment, -1, 1, 0, 1, {{2, 2, 0}, {6, 2, 1}}, 4, DSitesNbTransitions,
       false},
      {"a third site", A::ToutMoment, -1, 1, 0, 2, {{2, 2, 0}, {6, 2, 1}}, 4, DSitesNbTransitions, true},
      {"two days of travel: earlier that day", A::ToutMoment, -1, 20, -2, 0, {{6, 2, 1}}, 1, DSitesInterdiction,
       true},
      {"two days of travel: the day before", A::ToutMoment, -1, 20, -2, 0, {{6, 2, 1}}, 12, DSitesInterdiction, true,
       0},
      {"two days of travel: the day after", A::ToutMoment, -1, 20, -2, 0, {{6, 2, 1}}, 3, DSitesInterdiction, true, 2},
      {"two days of travel: two days after", A::ToutMoment, -1, 20, -2, 0, {{6, 2, 1}}, 3, DSitesInterdiction, false,
       3},
  };
  for (const Cas& c : cas) {
    sites_.parametres->Activation = c.activation;
    sites_.parametres->PauseActive[0] = c.pause >= 0;
    sites_.parametres->PausePosition[0] = uint32_t(std::max(c.pause, 0));
    sites_.parametres->MaxChangementsProf = c.maximum;
    // Changes at pauses only still need a travel record between the sites.
    const int32_t minutes = c.minutes ? c.minutes : (c.activation == A::SurPauses ? 30 : 0);
    if (minutes) {
      SitesEssai::Trajet(base_.get(), sites[0], sites[1], minutes);
      SitesEssai::Trajet(base_.get(), sites[1], sites[0], minutes);
    }
    const uint32_t prof = Prof();
    const uint32_t evalue = Evalue(2, {prof});
    SiteDuCours(evalue, sites[std::size_t(c.site)]);
    for (const Voisin& v : c.voisins) SiteDuCours(Place(1, v.place, v.duree, Sem(5, 5), {prof}), sites[std::size_t(v.site)]);
    EXPECT_EQ(Semaines(evalue, uint32_t(c.jour * Places + c.debut), c.symptome), c.marque ? Sem(5, 5) : 0u) << c.nom;
    // Taken off the grid so that the next case starts afresh.
    if (minutes) {
      SitesEssai::Trajet(base_.get(), sites[0], sites[1], 0);
      SitesEssai::Trajet(base_.get(), sites[1], sites[0], 0);
    }
  }
}

TEST_F(SitesTable, RoomsOnTwoSitesInTheSameWeeksMakeEveryPlaceIncoherent) {
  const uint32_t s1 = Salle("S1"), s2 = Salle("S2");
  for (auto [salle, site] : {std::pair(s1, sites[0]), std::pair(s2, sites[1])}) {
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(salle, r));
    r.salle.site = site;
    EXPECT_FALSE(Ressources()->ModifierArticle(salle, &r));
  }
  const uint32_t prof = Prof();
  const uint32_t evalue = Evalue(2, {prof, s1, s2});
  for (uint32_t p : {0u, uint32_t(Places + 7), uint32_t(Jours * Places - 3)})
    EXPECT_EQ(Semaines(evalue, p, DSitesIncoherence), Sem(1, 10)) << p;
}

// The changes of a row of courses, week by week: entries split where new
// changes cover part of their weeks, and never overlap.
TEST(ChangementsSites, AppendAndJoinCountWeekByWeek) {
  constexpr uint32_t A = 1, B = 2;
  auto compte = [](const TChangementsSites& l, int semaine) {
    uint32_t n = 0;
    uint64_t vues = 0;
    for (const TChangementSite& c : l.Changements()) {
      EXPECT_EQ(c.semaines & vues, 0u);
      vues |= c.semaines;
      if (c.semaines & (uint64_t(1) << semaine)) n += c.nombre;
    }
    return n;
  };
  TChangementsSites l;
  l.Ajouter({{A, Sem(1, 4)}});
  EXPECT_TRUE(l.Changements().empty());  // the first sites count nothing
  l.Ajouter({{B, Sem(3, 6)}});
  l.Ajouter({{A, Sem(1, 6)}});
  EXPECT_EQ(l.Derniers(), (TypeSitesSemaines{{A, Sem(1, 6)}}));
  const uint32_t attendus[] = {0, 0, 0, 2, 2, 1, 1, 0};  // weeks 0..7
  for (int w = 1; w <= 7; ++w) EXPECT_EQ(compte(l, w), attendus[w]) << w;

  TChangementsSites autre;
  autre.Ajouter({{B, Sem(4, 8)}});
  autre.Ajouter({{A, Sem(4, 5)}});
  l.Joindre(autre);
  const uint32_t joints[] = {0, 0, 0, 2, 3, 2, 1, 0, 0};
  for (int w = 1; w <= 8; ++w) EXPECT_EQ(compte(l, w), joints[w]) << w;
}

}  // namespace
}  // namespace vt::essai
