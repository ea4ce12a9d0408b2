#include <gtest/gtest.h>

#include "foundation/text/MethodesMathematique.h"
#include "tests/solver/engine/BaseEvaluation.h"

namespace vt {
namespace {

using essai::Sem;
using G = TypeGenreRessource;
using D = TypeDomaineHebdomadaire;

TEST(Cumuls, ContributionsByWeekWithTheirContributors) {
  TCumulParPlace t(7, ZoneGrillePleine(2, 4), true);
  TCousinageVT a{}, b{};
  const D s56 = D::Plage(5, 6);
  t.AjouterContribution(Point(1, 2), &a, 2, s56, 11);
  EXPECT_EQ(t.Cumul(Point(1, 2))->contributeurUnique, 11);
  t.AjouterContribution(Point(1, 2), &a, 3, D::Plage(6, 6), 11);
  EXPECT_EQ(t.Cumul(Point(1, 2))->contributeurUnique, 11) << "the same relation again";
  t.AjouterContribution(Point(1, 2), &b, 1, D::Plage(5, 5), 12);
  const TCumul& c = *t.Cumul(Point(1, 2));
  EXPECT_EQ(c.contributeurUnique, -1);
  EXPECT_EQ(c.valeurs[4], 3);
  EXPECT_EQ(c.valeurs[5], 5);
  EXPECT_EQ(c.maximum, 5);
  EXPECT_EQ(c.nombre, 3);
  EXPECT_EQ(c.details->montant, 1) << "newest first";
  // Nothing outside the zone, nothing read there.
  t.AjouterContribution(Point(2, 0), &a, 1, s56, 11);
  EXPECT_EQ(t.Cumul(Point(2, 0)), nullptr);
  EXPECT_EQ(t.Cumul(Point(0, 0)), nullptr);
  // A forced entry has no contributor and no usable maximum.
  t.Forcer(Point(0, 1), &a, 4, s56);
  EXPECT_EQ(t.Cumul(Point(0, 1))->contributeurUnique, 0);
  EXPECT_EQ(t.Cumul(Point(0, 1))->maximum, -1);
  // Strict limits: a week is beyond when above, not when at.
  EXPECT_EQ(TCumulParPlace::SemainesAuDela(c, 4, DomainePlein).Semaines(), Sem(6, 6));
  EXPECT_EQ(TCumulParPlace::SemainesAuDela(c, 5, DomainePlein).Semaines(), 0u);
  // Reset for another identifier: every cumul gone.
  t.Reinitialiser(8);
  EXPECT_EQ(t.Cumul(Point(1, 2)), nullptr);
  EXPECT_EQ(t.Ident(), 8u);
}

// Contributions kept aside for a zone reach each place as if given place by
// place, in the order they came with the place's own contributions: less the
// occupant's weeks where it occupies the place, nothing where it occupies all.
TEST(Cumuls, ContributionsKeptAsideEndAsThoseGivenPlaceByPlace) {
  const TypeZonePlaces zone = ZoneGrillePleine(2, 4);
  TDomaineParIdParPlace occupation(zone);
  occupation.AjouterOuUnir(Point(1, 2), 9, D::Plage(5, 5));
  occupation.AjouterOuUnir(Point(1, 3), 9, D::Plage(5, 6));
  const TypeZonePlaces jour1 = ZoneCoins(Point(1, 0), Point(1, 3));
  TCousinageVT a{}, b{}, c{};
  TCumulParPlace differe(7, zone, true), direct(7, zone, true);
  differe.AjouterContributionSurZone(jour1, &a, 2, Sem(5, 6), 11, &occupation, 9);
  differe.AjouterContribution(Point(1, 1), &b, 1, D::Plage(6, 6), 12);
  differe.AjouterContributionSurZone(zone, &c, 3, Sem(5, 5), 12, nullptr, 0);
  for (int32_t s = 0; s < 4; ++s) {
    const uint64_t m = Sem(5, 6) & ~occupation.Semaines(Point(1, s), 9).Semaines();
    if (m != 0) direct.AjouterContribution(Point(1, s), &a, 2, D::DepuisEntier64(m), 11);
  }
  direct.AjouterContribution(Point(1, 1), &b, 1, D::Plage(6, 6), 12);
  for (int32_t j = 0; j < 2; ++j)
    for (int32_t s = 0; s < 4; ++s) direct.AjouterContribution(Point(j, s), &c, 3, D::Plage(5, 5), 12);
  for (int32_t j = 0; j < 2; ++j)
    for (int32_t s = 0; s < 4; ++s) {
      SCOPED_TRACE(testing::Message() << j << "," << s);
      const TCumul* x = differe.Cumul(Point(j, s));
      const TCumul* y = direct.Cumul(Point(j, s));
      ASSERT_EQ(x == nullptr, y == nullptr);
      if (!x) continue;
      EXPECT_EQ(x->valeurs, y->valeurs);
      EXPECT_EQ(x->semaines.Semaines(), y->semaines.Semaines());
      EXPECT_EQ(x->maximum, y->maximum);
      EXPECT_EQ(x->nombre, y->nombre);
      EXPECT_EQ(x->contributeurUnique, y->contributeurUnique);
      const TDetailCumul *dx = x->details, *dy = y->details;
      for (; dx && dy; dx = dx->suivant, dy = dy->suivant) {
        EXPECT_EQ(dx->cousinage, dy->cousinage);
        EXPECT_EQ(dx->montant, dy->montant);
        EXPECT_EQ(dx->semaines.Semaines(), dy->semaines.Semaines());
      }
      EXPECT_EQ(dx, dy) << "as many details";
    }
  EXPECT_EQ(differe.Cumul(Point(1, 3))->nombre, 1) << "all its weeks occupied: only the zone-wide one";
  EXPECT_EQ(differe.Cumul(Point(1, 2))->valeurs[5], 2) << "week 6 alone left";
  // A reset drops what was kept aside.
  differe.Reinitialiser(8);
  EXPECT_EQ(differe.Cumul(Point(1, 0)), nullptr);
}

// After the preparation the tables stand as if each were made at the first
// request some place took: a relation whose first cousin was occupied
// everywhere comes after one taken meanwhile, one never taken goes, and a
// contribution given place by place counts from its request.
TEST(Cumuls, TablesKeptAreThoseTakenInTheOrderFirstTaken) {
  const TypeZonePlaces zone = ZoneGrillePleine(1, 2);
  const TypeZonePlaces jour = ZoneCoins(Point(0, 0), Point(0, 1));
  TDomaineParIdParPlace occupation(zone);
  occupation.AjouterOuUnir(Point(0, 0), 9, D::Plage(5, 6));
  occupation.AjouterOuUnir(Point(0, 1), 9, D::Plage(5, 6));
  TCumulParPlaceParId parId(zone, true);
  TCousinageVT a{};
  parId.Obtenir(3).AjouterContributionSurZone(jour, &a, 1, Sem(5, 6), 11, &occupation, 9);
  parId.Obtenir(4).AjouterContributionSurZone(jour, &a, 1, Sem(5, 6), 11, &occupation, 8);
  parId.Obtenir(5).AjouterContributionSurZone(jour, &a, 1, Sem(5, 5), 11, &occupation, 9);
  parId.Obtenir(3).AjouterContributionSurZone(jour, &a, 1, Sem(5, 7), 11, &occupation, 9);
  parId.Obtenir(6).AjouterContribution(Point(0, 1), &a, 1, D::Plage(1, 1), 11);
  parId.GarderLesPrises();
  ASSERT_EQ(parId.Nombre(), 3);
  EXPECT_EQ(parId.Element(0).Ident(), 4u);
  EXPECT_EQ(parId.Element(1).Ident(), 3u);
  EXPECT_EQ(parId.Element(2).Ident(), 6u);
  EXPECT_EQ(parId.Trouver(5), nullptr);
  EXPECT_EQ(parId.Element(1).Cumul(Point(0, 0))->semaines.Semaines(), Sem(7, 7));
  // The table dropped serves the next identifier, empty.
  EXPECT_EQ(parId.Obtenir(7).Cumul(Point(0, 0)), nullptr);
  EXPECT_EQ(parId.Nombre(), 4);
}

// The identifier given last is kept for the runs of one cousin; a reset
// forgets it, so that the next course starts from empty tables.
TEST(Cumuls, TablesByIdentifierAreEmptyForTheNextCourse) {
  TCumulParPlaceParId parId(ZoneGrillePleine(2, 4), true);
  TCousinageVT a{};
  parId.Obtenir(3);
  parId.Obtenir(5).AjouterContribution(Point(0, 1), &a, 2, D::Plage(5, 6), 11);
  EXPECT_EQ(&parId.Obtenir(5), parId.Trouver(5));
  EXPECT_EQ(&parId.Obtenir(3), &parId.Element(0));
  parId.Obtenir(5);
  parId.Reinitialiser();
  EXPECT_EQ(parId.Trouver(5), nullptr);
  TCumulParPlace& t = parId.Obtenir(5);
  EXPECT_EQ(parId.Nombre(), 1);
  EXPECT_EQ(t.Cumul(Point(0, 1)), nullptr) << "the previous course's amounts";
}

// The plain sum taken near the cells' bounds answers what the saturating one
// does: on both sides of where it hands over, at the infinity markers, and
// for values beyond 32 bits.
TEST(Cumuls, ACellAddsAsTheSaturatingSumDoes) {
  constexpr int64_t Loin = int64_t(1) << 30;
  constexpr int32_t Plus = TMethodesMathematique::PlusInfini, Moins = TMethodesMathematique::MoinsInfini;
  const int64_t cellules[] = {0, 5, -5, Loin - 1, Loin, -Loin + 1, -Loin, Plus - 1, Plus, Moins, Moins + 1};
  const int64_t valeurs[] = {0, 1, -1, Loin - 1, Loin, -Loin + 1, -Loin, Plus, Moins, INT64_MAX, INT64_MIN};
  for (const int64_t c : cellules)
    for (const int64_t v : valeurs) {
      int32_t rapide = int32_t(c), sature = int32_t(c);
      AjouterAuCumul(rapide, v);
      AjouterAuCumulSature(sature, v);
      EXPECT_EQ(rapide, sature) << c << " + " << v;
    }
  int32_t total = int32_t(Loin - 2);
  AjouterAuCumul(total, 3);
  EXPECT_EQ(total, Loin + 1);
  total = Moins + 2;
  AjouterAuCumul(total, -5);
  EXPECT_EQ(total, Moins + 1);  // one short of minus infinity
}

TEST(Cumuls, LimitsOfMaximaAreStrictAndZeroMeansNone) {
  struct Cas {
    int64_t maximum, duree, cumul;
    bool depasse;
  } cas[] = {{0, 2, 1000000, false}, {7, 2, 5, false}, {7, 2, 6, true}, {7, 2, 4, false},
             {1, 3, 0, true},        {INT64_C(5000000000), 1, INT32_MAX, false}};
  for (const Cas& c : cas)
    EXPECT_EQ(DepasseLimite(c.cumul, LimiteDuMaximum(c.maximum, c.duree)), c.depasse) << c.maximum << " " << c.cumul;
}

TEST(Cumuls, KeyedTablesOfWeekValues) {
  TCumuls t;
  TCousinageVT c{};
  c.relation = 3;
  c.semaines = D::Plage(1, 1);
  auto etendre = [&](int32_t debut, int32_t duree) {
    c.point = Point(0, debut);
    c.duree = duree;
    t.EtendrePlages(c, 1, DomainePlein, 9);
  };
  TypeValeursSemaines debuts, fins;
  etendre(4, 2);
  etendre(2, 1);
  ASSERT_NE(t.Bornes(3, 1, 9, debuts, fins), 0u);
  EXPECT_EQ(debuts[0], 2);
  EXPECT_EQ(fins[0], 6);
  t.Vider();
  etendre(4, 2);
  etendre(5, 4);
  t.Bornes(3, 1, 9, debuts, fins);
  EXPECT_EQ(debuts[0], 4);
  EXPECT_EQ(fins[0], 9);
  EXPECT_EQ(t.Bornes(3, 2, 9, debuts, fins), 0u);
  EXPECT_EQ(debuts[0], 0);

  // Keys sort by identifier, kind, then key; one record per key.
  t.Ajouter(2, 5, 1, D::Plage(3, 4), 1);
  t.Ajouter(2, 5, 2, D::Plage(4, 4), 1);
  t.Ajouter(1, 7, 1, D::Plage(4, 4), 0);
  EXPECT_EQ(t.Nombre(), 3);
  TypeValeursSemaines v;
  t.Valeurs(2, 5, 1, v);
  EXPECT_EQ(v[3], 3);
  EXPECT_EQ(t.SemainesAuDessus(t.Obtenir(2, 5, 1), 1, DomainePlein).Semaines(), Sem(4, 4));
  std::vector<uint32_t> idents;
  for (uint32_t n : t.Index()) idents.push_back(t[n].cle.ident);
  EXPECT_EQ(idents, (std::vector<uint32_t>{1, 2, 3}));

  auto s = ObtenirCumulsSynchrones();
  s->Ajouter(0, 1, 0, DomainePlein, 2, 3);
  EXPECT_EQ(s->Nombre(), 0) << "an amount of 0 changes nothing";
  s->Ajouter(1, 1, 2, D::Plage(8, 8), 2, 3);
  s->Valeurs(1, 1, v, 2, 3);
  EXPECT_EQ(v[7], 2);
  s->Valeurs(0, 1, v, 2, 3);
  EXPECT_EQ(v[7], 0);
  auto* brut = s.get();
  const std::size_t enReserve = NombreCumulsSynchronesEnReserve();
  s.reset();
  EXPECT_EQ(NombreCumulsSynchronesEnReserve(), enReserve + 1);
  auto encore = ObtenirCumulsSynchrones();
  EXPECT_EQ(encore.get(), brut);
  EXPECT_EQ(encore->Nombre(), 0) << "given back empty";
}

// A threshold kind of the tests: the cousins' durations against a limit.
int32_t limiteEssai = 0;
class TSeuilEssai : public TContrainteSeuilStd {
 public:
  int32_t Seuil(uint32_t, TContexteEvalCours&) override { return limiteEssai; }
  TypeSymptome Symptome() const override { return DMaxHeureJourRessource; }
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}
};
const TypeClasseContrainte ClasseSeuilEssai{
    TypeGenreContrainte::MaxHoraireJourRessource, [] { return std::unique_ptr<TContrainteEval>(new TSeuilEssai); },
    nullptr, true};

// The same kind seeing every cousin, on every week, as the yearly kinds do.
class TSeuilTousEssai : public TSeuilEssai {
 public:
  bool BesoinTous() const override { return true; }
};
const TypeClasseContrainte ClasseSeuilTousEssai{
    TypeGenreContrainte::MaxPresenceAnnuelle, [] { return std::unique_ptr<TContrainteEval>(new TSeuilTousEssai); },
    [](TContexteEvalCours* c) {
      for (TRelationCoursVT* r : c->Relations()) r->besoinTous = true;
      return true;
    },
    true};

class Seuils : public essai::BaseEvaluation {};

TEST_F(Seuils, AKindThatNeedsEveryCousinSeesThoseOutsideTheRun) {
  const uint32_t p = Creer(G::Professeur, "P");
  const uint32_t e = CoursA(0, 0, 2, Sem(1, 10), {p}, TypeEtatCours::APoser);
  CoursA(1, 3, 2, Sem(20, 21), {p});
  limiteEssai = 0;
  const TypeClassesContraintes seul{&ClasseSeuilEssai}, tous{&ClasseSeuilTousEssai};
  EXPECT_EQ(Evaluer(e, &seul, Sem(1, 10))->NombreContraintes(), 0) << "nothing on the weeks of the run";
  auto ev = Evaluer(e, &tous, Sem(1, 10));
  ASSERT_EQ(ev->NombreContraintes(), 1);
  const auto* c = static_cast<const TSeuilTousEssai&>(ev->Contrainte(0)).Cumuls();
  ASSERT_EQ(c->Nombre(), 1);
  EXPECT_EQ(c->Element(0).Cumul(Point(1, 0))->semaines.Semaines(), Sem(20, 21));
  // The run's weeks alone are examined: nothing to report there.
  auto d = ev->CreerDiagnostic();
  ev->EvaluerPlace(Point(1, 0), *d);
  EXPECT_EQ(d->Nombre(), 0);
}

TEST_F(Seuils, CousinsOfADayAddUpAtEveryPlaceOfThatDay) {
  const uint32_t p = Creer(G::Professeur, "P");
  const uint32_t e = CoursA(0, 0, 2, Sem(1, 10), {p}, TypeEtatCours::APoser);
  const uint32_t c2 = CoursA(1, 3, 2, Sem(5, 6), {p});
  const uint32_t c3 = CoursA(1, 12, 3, Sem(5, 6), {p});
  const TypeClassesContraintes classes{&ClasseSeuilEssai};
  struct Cas {
    int32_t limite;
    bool signale;
  } cas[] = {{4, true}, {5, false}, {6, false}, {-3, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.limite);
    limiteEssai = c.limite;
    auto ev = Evaluer(e, &classes);
    ASSERT_EQ(ev->NombreContraintes(), 1);
    auto d = ev->CreerDiagnostic();
    for (int32_t s : {0, 9, 17}) {
      ev->EvaluerPlace(Point(1, s), *d);
      ASSERT_EQ(d->Nombre(), c.signale ? 1 : 0);
      if (!c.signale) continue;
      const TypeDiagnostic& r = d->Diagnostic(0);
      EXPECT_EQ(r.symptome, DMaxHeureJourRessource);
      EXPECT_EQ(r.semaines.Semaines(), Sem(5, 6));
      TypeNumerosEtDomaines g;
      d->ListeGenants(r, g);
      ASSERT_EQ(g.nombre, 2);
      // Details newest first (3 then 2) are attached in that order, so the
      // list of obstructing courses reads them back oldest first.
      EXPECT_EQ(g.elements[0].numero, c2);
      EXPECT_EQ(g.elements[0].valeur, 2);
      EXPECT_EQ(g.elements[1].numero, c3);
      EXPECT_EQ(g.elements[1].valeur, 3);
    }
    // Another day holds nothing.
    ev->EvaluerPlace(Point(2, 0), *d);
    EXPECT_EQ(d->Nombre(), 0);
  }

  // A cousin on a day outside the evaluation zone is not concerned: without
  // any cumul the constraint is not kept.
  auto master = std::make_unique<TContexteMasterVT>(Jours, DomainePlein, Places);
  master->FixerZone(ZoneCoins(Point(2, 0), Point(3, Places - 1)));
  auto ev = TEvaluateurCours(classes).Evaluer(e, std::move(master), 0);
  EXPECT_EQ(ev->NombreContraintes(), 0);
}


TEST_F(Seuils, OnlyCoursesOnTheReportedWeeksObstruct) {
  // Both courses add to the day's cumul, but only week 7 goes over the limit:
  // the week-4 course is no cause of it and must not be named.
  const uint32_t p = Creer(G::Professeur, "P");
  const uint32_t e = CoursA(0, 0, 2, Sem(1, 10), {p}, TypeEtatCours::APoser);
  CoursA(1, 3, 2, Sem(4, 4), {p});
  const uint32_t c7 = CoursA(1, 12, 5, Sem(7, 7), {p});
  const TypeClassesContraintes classes{&ClasseSeuilEssai};
  limiteEssai = 4;
  auto ev = Evaluer(e, &classes);
  ASSERT_EQ(ev->NombreContraintes(), 1);
  auto d = ev->CreerDiagnostic();
  ev->EvaluerPlace(Point(1, 0), *d);
  ASSERT_EQ(d->Nombre(), 1);
  const TypeDiagnostic& r = d->Diagnostic(0);
  EXPECT_EQ(r.semaines.Semaines(), Sem(7, 7));
  TypeNumerosEtDomaines g;
  d->ListeGenants(r, g);
  ASSERT_EQ(g.nombre, 1);
  EXPECT_EQ(g.elements[0].numero, c7);
}

}  // namespace
}  // namespace vt
