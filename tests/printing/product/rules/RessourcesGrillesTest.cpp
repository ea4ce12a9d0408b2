// The grids of a timetable print: which grids each mode builds, their walk,
// the page of each grid, and the texts of the tranches.

#include <gtest/gtest.h>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/Dates.h"
#include "domain/InstallationCrochets.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/product/rules/RessourcesGrilles.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using D = TypeDomaineHebdomadaire;

// Turns each pair of first and last week, both included, into a mask of its own. The masks are not
// merged, so adjacent runs such as 1-5 and 6-10 stay two elements.
std::vector<uint64_t> Runs(std::initializer_list<std::pair<int, int>> l) {
  std::vector<uint64_t> v;
  for (auto [a, b] : l) v.push_back(Sem(a, b));
  return v;
}

// A partition here is a list of week masks that do not overlap. Splitting by x cuts elements at
// the edges of x and adds the weeks of x that no element holds: {1-5} split by weeks 3 and 8 gives
// 1-2, 3, 4-5 and 8. Weeks 6 and 7 stay out because neither side has them.
TEST(PartitionSemaines, SplitAndComplete) {
  EXPECT_EQ(SequencesDeSemaines(Sem(1, 3) | Sem(6, 6) | Sem(9, 10)), Runs({{1, 3}, {6, 6}, {9, 10}}));
  EXPECT_TRUE(SequencesDeSemaines(0).empty());
  struct Cas {
    const char* nom;
    std::vector<uint64_t> p;
    uint64_t x;
    std::vector<uint64_t> attendu;
  };
  const Cas cas[] = {
      {"an element across x is cut", Runs({{1, 10}}), Sem(1, 5), Runs({{1, 5}, {6, 10}})},
      {"elements inside or outside stay", Runs({{1, 5}, {6, 10}}), Sem(6, 10), Runs({{1, 5}, {6, 10}})},
      {"x before and between the elements", Runs({{3, 4}, {8, 9}}), Sem(1, 1) | Sem(6, 6),
       Runs({{1, 1}, {3, 4}, {6, 6}, {8, 9}})},
      {"x beyond the last element: its own weeks only", Runs({{1, 5}}), Sem(3, 3) | Sem(8, 8),
       Runs({{1, 2}, {3, 3}, {4, 5}, {8, 8}})},
      {"an empty x changes nothing", Runs({{1, 5}}), 0, Runs({{1, 5}})},
  };
  for (const Cas& c : cas) EXPECT_EQ(ScinderPartition(c.p, c.x, Sem(1, 52)), c.attendu) << c.nom;
  // The elements are given out of order on purpose. The result comes back sorted, and the weeks
  // not yet covered, 11-12 and 14, are added as separate runs since week 13 lies between them.
  std::vector<uint64_t> p = Runs({{6, 10}, {1, 5}});
  CompleterPartition(p, Sem(1, 12) | Sem(14, 14));
  EXPECT_EQ(p, Runs({{1, 5}, {6, 10}, {11, 12}, {14, 14}}));
}

// Builds the grids of teachers from stored resources, links and courses. A source is fed with
// positions in the sorted list of links, not with resource numbers, which is why the fixture
// remembers the link of every shown resource. Initialiser then builds the grids from the current
// options, and the walk goes through them one by one.
class GrillesRessources : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    InstallerLecteurCoursMatierePerso(LireCoursPourMatierePerso);
    // Week 1 starts on Monday 7 September 2026.
    TTempsVT::InstallerContexte(&ouvres_, EncoderDate(2026, 9, 7), EncoderDate(2027, 7, 4), 0);
    DefinirGrille(20, 10);
    dupont = Professeur("DUPONT");
    martin = Professeur("MARTIN");
    // The rooms get a link of their own like the teachers, though the sources below are only
    // filled with teachers.
    salleA = Afficher(Salle("A"));
    salleB = Afficher(Salle("B"));
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir("Maths");
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, maths));
    // The whole day of 20 slots and all six working days are shown, so no course is left out
    // because of its place.
    options.RenduGrille.HeureDebut = 0;
    options.RenduGrille.HeureFin = 19;
    options.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
    options.FiltreCours = 1;
  }
  void TearDown() override {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    InstallerLecteurCoursMatierePerso({});
    InitialiserGrille();
    BaseRelations::TearDown();
  }
  // A resource shown in its list (its own composition link).
  uint32_t Afficher(uint32_t r) {
    // Linked only when the link does not exist yet, so a second call does not create a duplicate.
    if (!ExisteRelationEntreRessources(r, r)) Lier(r, r);
    // Besides checking the link, this lookup leaves it as the current article, which the next line
    // stores. Another read of the same table in between would store the wrong link.
    EXPECT_TRUE(ExisteRelationEntreRessources(r, r));
    entree[r] = XiArticleCourant(XiRelationRessources);
    return r;
  }
  uint32_t Professeur(const std::string& nom) { return Afficher(Creer(G::Professeur, nom)); }
  // The rank is asked for when needed and not stored, because a link added later can move the ones
  // already sorted.
  uint32_t Position(uint32_t r) { return XiRangArticle(XiRelationRessources, entree[r], IRR_Tri); }
  // A placed course on Monday slot 2 for two places.
  uint32_t CoursPlace(uint64_t semaines, std::vector<std::pair<uint32_t, uint64_t>> liens, uint32_t place = 2) {
    const uint32_t n = Cours(semaines, semaines, E::Pose, false, place);
    TypeCoursXi c;
    EXPECT_TRUE(TCours::Lire(n, c));
    c.duree = 2;
    c.matiere = maths;
    EXPECT_FALSE(Cours()->ModifierArticle(n, &c));
    // Each resource has its own weeks, which may be fewer than those of the course; this is how a
    // course changes room partway through.
    for (auto [r, s] : liens) Relation(n, r, s);
    return n;
  }
  // Call it after all the resources of the test exist: the positions it hands over are those of
  // the list at that moment.
  std::unique_ptr<TRessourcesGrilles> Source(std::vector<uint32_t> ressources) {
    auto source = std::make_unique<TRessourcesGrilles>(kGenreImpProfesseur);
    TTableauIndices positions;
    for (uint32_t r : ressources) positions.AjouterFin(Position(r));
    source->FixerRessources(positions);
    return source;
  }
  // A copy of what the walk shows at one step, since the current grid changes with Suivante. The
  // default comparison lets whole walks be compared at once.
  struct Vue {
    uint32_t ressource;
    uint64_t semaines;
    uint8_t periode;
    bool debutGroupe;
    friend bool operator==(const Vue&, const Vue&) = default;
  };
  // The grids in walk order.
  std::vector<Vue> Parcourir(TRessourcesGrilles& s) {
    std::vector<Vue> v;
    // Rebuilds the grids, so the same source can be walked again after a change of options.
    s.Initialiser(options);
    for (; !s.EstTermine(); s.Suivante())
      v.push_back({s.Courante()->Ressource, s.Courante()->Domaine.Semaines(), s.Courante()->Periode,
                   s.EstDebutGroupe()});
    return v;
  }

  TJoursOuvres ouvres_{JoursLundiASamedi};
  TOptionsImprimableEmploi options;
  // For each shown resource, the article number of its link to itself; Position reads it.
  std::map<uint32_t, uint32_t> entree;
  uint32_t dupont = 0, martin = 0, salleA = 0, salleB = 0, maths = 0;
};

// The expected runs come from cutting 1-12 twice. The rooms give 1-5, 6-10 and 11-12; the second
// course then cuts out 3-4 and 7, leaving 1-2, 3-4, 5, 6, 7, 8-10 and 11-12. Weeks 5 and 6 hold
// the same single course but stay apart because its room differs.
TEST_F(GrillesRessources, GridsOfEachMode) {
  // DUPONT: a course in room A for weeks 1-5 and room B for weeks 6-10,
  // and one in weeks 3-4 and 7 only.
  CoursPlace(Sem(1, 10), {{dupont, Sem(1, 10)}, {salleA, Sem(1, 5)}, {salleB, Sem(6, 10)}});
  // Place 24 is day index 1, slot 4, so it does not share a slot with the first course.
  CoursPlace(Sem(3, 4) | Sem(7, 7), {{dupont, Sem(3, 4) | Sem(7, 7)}}, 24);
  const uint64_t semaines1a4 = Sem(1, 4);
  struct Cas {
    const char* nom;
    uint8_t mode;
    uint64_t domaine;
    bool utiles;
    std::vector<uint64_t> grilles;
  };
  const Cas cas[] = {
      {"the whole weeks", kGrilleSemaineUnique, Sem(1, 12), false, {Sem(1, 12)}},
      {"runs split where the room or the courses change", kGrilleSemainesIdentiques, Sem(1, 12), false,
       Runs({{1, 2}, {3, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 10}, {11, 12}})},
      {"week by week", kGrilleParSemaine, Sem(3, 4) | Sem(9, 9), false, Runs({{3, 3}, {4, 4}, {9, 9}})},
      {"weeks as lines in chunks of four", kGrilleSemainesEnLignes, Sem(1, 10), false,
       Runs({{1, 4}, {5, 8}, {9, 10}})},
      {"chunks of useful weeks only", kGrilleSemainesEnLignes, Sem(1, 12), true, Runs({{1, 4}, {5, 8}, {9, 10}})},
      {"useful weeks only, some without course", kGrilleSemainesEnLignes, Sem(9, 14), true,
       Runs({{9, 10}})},
      {"an empty domain", kGrilleSemaineUnique, 0, false, {}},
  };
  (void)semaines1a4;
  for (const Cas& c : cas) {
    options.GrilleAImprimer = c.mode;
    // Only the modes with weeks as lines use it in these cases: ten weeks give 4, 4 and 2. With
    // useful weeks only, weeks without a course go before the cut, so 1-12 gives the same three
    // chunks as 1-10.
    options.NbLignesParGrille = 4;
    options.RenduGrille.SeulementTranchesUtiles = c.utiles;
    options.FixerDomaine(D::DepuisEntier64(c.domaine));
    auto s = Source({dupont});
    std::vector<uint64_t> vu;
    for (const Vue& v : Parcourir(*s)) vu.push_back(v.semaines);
    EXPECT_EQ(vu, c.grilles) << c.nom;
  }
}

// A grid of a month has no weeks in its domain and carries the month in Periode, hence the zeros
// in the expected lists. The group start marks a change of resource: by default MARTIN's first
// month opens a group, and when ordered by month the resource changes at each step, so all grids
// but the first do.
TEST_F(GrillesRessources, MonthsAndModifiedTimetables) {
  // October 2026 is month 2 of the year; DUPONT teaches in week 1 only.
  CoursPlace(Sem(1, 1), {{dupont, Sem(1, 1)}});
  options.GrilleAImprimer = kGrilleParMois;
  options.Mois[0] = (1 << 1) | (1 << 2);  // September and October
  auto s = Source({dupont, martin});
  std::vector<Vue> attendu = {{dupont, 0, 1, false}, {dupont, 0, 2, false}, {martin, 0, 1, true},
                              {martin, 0, 2, false}};
  EXPECT_EQ(Parcourir(*s), attendu);
  // Week 1 is in September, so DUPONT's October goes, and so do both months of MARTIN, who has no
  // course.
  options.RenduGrille.SeulementTranchesUtiles = true;
  attendu = {{dupont, 0, 1, false}};
  EXPECT_EQ(Parcourir(*s), attendu) << "months without a course left out";
  options.OrdonnerParMois = true;
  options.RenduGrille.SeulementTranchesUtiles = false;
  attendu = {{dupont, 0, 1, false}, {martin, 0, 1, true}, {dupont, 0, 2, true}, {martin, 0, 2, true}};
  EXPECT_EQ(Parcourir(*s), attendu) << "ordered by month";

  // Only the timetables modified in the printed weeks.
  options.GrilleAImprimer = kGrilleSemaineUnique;
  options.FixerDomaine(D::Plage(2, 5));
  options.GenererEmploisModifies = true;
  // The resource's own domain holds the weeks in which its timetable was modified. The print
  // covers weeks 2 to 5: DUPONT's week 1 is outside and leaves no grid, MARTIN's week 4 is inside.
  // The grid still covers all the printed weeks, not just the modified one.
  for (auto [ressource, modifiee] : {std::pair{dupont, 1}, {martin, 4}}) {
    TypeRessourceXi r;
    ASSERT_TRUE(TRessource::Lire(ressource, r));
    r.DefinirDomaine(D::Plage(modifiee, modifiee));
    ASSERT_FALSE(Table("RESSOURCE")->ModifierArticle(ressource, &r));
  }
  attendu = {{martin, Sem(2, 5), 0, false}};
  EXPECT_EQ(Parcourir(*s), attendu);
}

// Two orders live side by side. Grid numbers follow the building order, resource by resource,
// while the walk goes week by week: its first three steps are grids 1, 4 and 2. NoterPage,
// GrillesDeLaPage and Positionner all deal in grid numbers or the current grid, never in steps of
// the walk.
TEST_F(GrillesRessources, WalkByWeeksPagesAndPositioning) {
  options.GrilleAImprimer = kGrilleParSemaine;
  options.FixerDomaine(D::DepuisEntier64(Sem(3, 4) | Sem(9, 9)));
  options.OrdonnerParDomaine = true;
  auto s = Source({dupont, martin});
  const std::vector<Vue> attendu = {{dupont, Sem(3, 3), 0, false}, {martin, Sem(3, 3), 0, true},
                                    {dupont, Sem(4, 4), 0, true},  {martin, Sem(4, 4), 0, true},
                                    {dupont, Sem(9, 9), 0, true},  {martin, Sem(9, 9), 0, true}};
  EXPECT_EQ(Parcourir(*s), attendu);

  // Week 3 of both on page 1, DUPONT's week 4 on page 2; page 3 holds
  // only footnotes.
  s->Initialiser(options);
  const int32_t pages[] = {1, 1, 2};
  for (int32_t page : pages) {
    // The page is noted for the current grid, so it has to come before Suivante.
    s->NoterPage(page);
    s->Suivante();
  }
  EXPECT_EQ(s->RessourceDeLaPage(1), dupont);
  EXPECT_EQ(s->RessourceDeLaPage(2), dupont);
  EXPECT_EQ(s->RessourceDeLaPage(3), dupont) << "a page of footnotes belongs to the page before";
  // Page 0 comes before the first noted page, so no resource can be found and the result is 0.
  EXPECT_EQ(s->RessourceDeLaPage(0), 0u);
  EXPECT_EQ(s->RessourcesDeLaPage(1), (std::vector<uint32_t>{dupont, martin}));
  EXPECT_EQ(s->GrillesDeLaPage(1), (std::vector<uint32_t>{1, 4}));
  // Each resource's grids are made together: DUPONT's 1 to 3, MARTIN's 4 to 6.
  EXPECT_EQ(s->GrillesDeLaRessource(martin), (std::vector<uint32_t>{4, 5, 6}));

  // Positioning on a grid computes the group start against the grid before.
  s->Positionner(4);
  EXPECT_EQ(s->GrilleCourante(), 4u);
  EXPECT_TRUE(s->EstDebutGroupe());
  s->Positionner(1);
  EXPECT_FALSE(s->EstDebutGroupe());
  EXPECT_FALSE(s->EstTermine());
}

// What a tranche number means depends on the mode. Days count from 0, so 0 is Monday and 1
// Tuesday; weeks as lines count from 1, so 2 is week 2, from Monday 14 to Saturday 19 September;
// in a month the number is the day itself. A day carries its date only when the domain is a single
// week, as with several weeks it would stand for several dates.
TEST_F(GrillesRessources, TrancheLabels) {
  auto s = Source({dupont});
  struct Cas {
    const char* nom;
    uint8_t mode;
    uint64_t domaine;
    bool numero;
    bool longue;
    int32_t tranche;
    std::string attendu;
  };
  const Cas cas[] = {
      {"a day of one week with its date", kGrilleSemaineUnique, Sem(1, 1), false, true, 0, "lundi 07/09"},
      {"a day of several weeks", kGrilleSemaineUnique, Sem(1, 2), false, false, 1, "mar."},
      {"a week as its dates", kGrilleSemainesEnLignes, Sem(1, 2), false, false, 2, "14/09 - 19/09"},
      {"a week as its number", kGrilleSemainesEnLignes, Sem(1, 2), true, false, 2, "S 2"},
  };
  for (const Cas& c : cas) {
    options.GrilleAImprimer = c.mode;
    options.AvecLibelleSemaineEnNumero = c.numero;
    options.FixerDomaine(D::DepuisEntier64(c.domaine));
    // Needed after each change of options: the label of a week or a month depends on the current
    // grid, which Initialiser builds.
    s->Initialiser(options);
    EXPECT_EQ(s->LibelleTranche(c.tranche, c.longue, options), c.attendu) << c.nom;
  }
  options.GrilleAImprimer = kGrilleParMois;
  options.Mois[0] = 1 << 2;  // October 2026: the 1st is a Thursday
  s->Initialiser(options);
  EXPECT_EQ(s->LibelleTranche(1, true, options), "jeu. 1");
  EXPECT_EQ(s->LibelleTranche(1, false, options), "1");
  // October has 31 days, so 32 has no weekday and is written as a bare number even in the long
  // form.
  EXPECT_EQ(s->LibelleTranche(32, true, options), "32");
}

}  // namespace
}  // namespace vt::essai
