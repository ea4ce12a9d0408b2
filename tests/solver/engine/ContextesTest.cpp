#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "foundation/services/Resultat.h"
#include "solver/engine/ContexteEval.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt {
namespace {

TEST(Contextes, PlaceNumbersAndStartingZone) {
  TContexteMasterVT m(6, DomainePlein, 20);
  struct Cas {
    int64_t numero;
    TypePointPlace point;
  } cas[] = {{45, Point(2, 5)}, {0, Point(0, 0)}, {119, Point(5, 19)}, {120, PointHorsGrille()},
             {130, PointHorsGrille()}, {-1, PointHorsGrille()}, {int64_t(1) << 40, PointHorsGrille()}};
  for (const auto& c : cas) EXPECT_EQ(m.PointDePlace(c.numero), c.point) << c.numero;
  EXPECT_EQ(m.NumeroDePlace(PointHorsGrille()), 120);
  EXPECT_EQ(m.NumeroDePlace(Point(2, 5)), 45);
  EXPECT_EQ(m.ZoneDebuts(3).dernierePlace, 17);
  EXPECT_EQ(m.ZoneDebuts(3).dernierJour, 5);
  m.RestreindreAPlace(45);
  EXPECT_EQ(m.ZoneEvaluation().premierJour, 2);
  EXPECT_EQ(m.ZoneEvaluation().nombrePlaces, 1);
  // A grid without a place per day cannot number its places.
  EXPECT_THROW(TContexteMasterVT(6, DomainePlein, 0), EResultat);
  EXPECT_THROW(TContexteMasterVT(0, DomainePlein, 12), EResultat);
}

TEST(Contextes, FamiliesAndTheManagerKeepUnplacedCousinsForTheOwnGroupOnly) {
  const auto s3 = TypeDomaineHebdomadaire().Inclure(3);
  TRessourceVT groupe{10, {}, nullptr};
  groupe.groupeSalles = &groupe;
  TRessourceVT s1{11, {}, &groupe}, s2{12, {}, &groupe}, prof{20, {}, nullptr};
  auto relation = [](const TRessourceVT* r) {
    TRelationCoursVT v{};
    v.ressource = r;
    v.relation.ressource = r->numero;
    return v;
  };
  TRelationCoursVT r1 = relation(&s1), r2 = relation(&s2), rg = relation(&groupe), rp = relation(&prof);
  auto cousinage = [&](const TRelationCoursVT& a, const TRelationCoursVT& b, TypeEtatCours etat) {
    TCousinageVT c{};
    c.semaines = s3;
    c.etat = etat;
    const TRessourceVT* g = a.ressource->groupeSalles;
    if (g && g == b.ressource->groupeSalles) {
      c.groupeSalles = g;
      c.memeRessource = a.relation.ressource == b.relation.ressource && a.relation.ressource != g->numero;
    } else {
      c.memeRessource = true;
    }
    return c;
  };
  struct Cas {
    TCousinageVT c;
    uint32_t familles;
  } cas[] = {
      {cousinage(r1, r2, TypeEtatCours::Pose), 2},
      {cousinage(r1, r1, TypeEtatCours::Pose), 3},
      {cousinage(rg, rg, TypeEtatCours::Impose), 2},
      {cousinage(rp, rp, TypeEtatCours::Pose), 1},
      {cousinage(rp, rp, TypeEtatCours::APoser), 5},
  };
  for (const auto& c : cas) EXPECT_EQ(c.c.Familles(), c.familles);
  TGestionCousinages g;
  g.Enregistrer(&cas[4].c, 0);
  EXPECT_EQ(g.Nombre(), 0);
  g.Enregistrer(&cas[4].c, 1);
  g.Enregistrer(&cas[1].c, 0);
  EXPECT_EQ(g.Nombre(), 2);
  EXPECT_EQ(g.Liste(1, 0).size(), 1u);
  EXPECT_EQ(g.Liste(0, 0).size(), 1u);
  EXPECT_EQ(g.Liste(0, 1).size(), 1u);
  TCousinageVT vide = cas[3].c;
  vide.semaines = DomaineVide;
  g.Enregistrer(&vide, 0);
  EXPECT_EQ(g.Nombre(), 2);
  g.Enregistrer(&vide, 2);  // every cousin counts for those who need them all
  EXPECT_EQ(g.Nombre(), 3);

  // Cousinages by day, by start slot.
  TCousinagesParJour parJour(ZoneGrillePleine(6, 12));
  TCousinageVT c[4] = {};
  const int debuts[4] = {5, 2, 5, 9};
  for (int i = 0; i < 4; ++i) {
    c[i].point = Point(1, debuts[i]);
    parJour.Ajouter(&c[i], s3);
  }
  std::vector<const TCousinageVT*> ordre;
  for (auto* n = parJour.Premier(1); n; n = n->suivant) ordre.push_back(n->cousinage);
  EXPECT_EQ(ordre, (std::vector<const TCousinageVT*>{&c[1], &c[0], &c[2], &c[3]}));  // 2, 5, 5, 9
  EXPECT_EQ(parJour.Nombre(1), 4);
  EXPECT_EQ(parJour.Nombre(9), 0);

  // A cousin's symptom names it as obstructing course.
  struct Diag : TDiagnosticPlace {
    using TDiagnosticPlace::TDiagnosticPlace;
    void SemainesParNiveau(int, std::array<bool, 3>& n) const override { n = {}; }
  } d(DomainePlein);
  TCousinageVT cc = cas[3].c;
  cc.relation = 7;
  cc.coursCousin = 42;
  const int32_t i = SignalerCousinGenant(d, DOccupe, cc);
  EXPECT_EQ(d.Diagnostic(i).relation, 7u);
  ASSERT_NE(d.Diagnostic(i).genants, nullptr);
  EXPECT_EQ(d.Diagnostic(i).genants->cours, 42u);
  EXPECT_EQ(d.Diagnostic(i).genants->semaines, s3);
}

using essai::Sem;
using G = TypeGenreRessource;

class ContexteCours : public essai::BaseRelations {};

TEST_F(ContexteCours, PlacementsSeenThroughTemporaryChanges) {
  TContexteMasterVT m(6, DomainePlein, 12);
  const uint32_t place = Cours(Sem(3, 5), Sem(1, 52), TypeEtatCours::Pose, false, 17);
  const uint32_t aPoser = Cours(Sem(3, 5), Sem(2, 8));
  m.AjouterPlacementsTemporaires({place}, TypeDomaineHebdomadaire::Plage(4, 5));
  TypeNumerosEtDomaines l;
  TypeDomaineHebdomadaire np;
  m.Placements(place, DomainePlein, l, np);
  ASSERT_EQ(l.nombre, 1);
  EXPECT_EQ(l.elements[0].numero, 17u);
  EXPECT_EQ(l.elements[0].domaine.Semaines(), Sem(3, 3));
  EXPECT_EQ(np.Semaines(), Sem(4, 5));
  m.Placements(aPoser, TypeDomaineHebdomadaire::Plage(1, 4), l, np);
  EXPECT_EQ(l.nombre, 0);
  EXPECT_EQ(np.Semaines(), Sem(2, 4));
}

TEST_F(ContexteCours, CousinsOfAPlacedCoursePartlyRemovedAndOfARoomGroup) {
  const uint32_t prof = Creer(G::Professeur, "P");
  const uint32_t gs = Salle("GS", 2), s1 = Salle("S1"), s2 = Salle("S2");
  Lier(gs, gs);
  Lier(gs, s1);
  Lier(gs, s2);
  const uint32_t evalue = Cours(Sem(1, 10), Sem(1, 52));
  const uint32_t rProf = Relation(evalue, prof, Sem(1, 10));
  const uint32_t rSalle = Relation(evalue, s1, Sem(1, 10));
  const uint32_t cousin = Cours(Sem(3, 5), Sem(1, 52), TypeEtatCours::Pose, false, 17);
  Relation(cousin, prof, Sem(3, 5));
  const uint32_t voisin = Cours(Sem(6, 6), Sem(1, 52), TypeEtatCours::Impose, false, 30);
  Relation(voisin, s2, Sem(6, 6));
  const uint32_t loin = Cours(Sem(20, 21), Sem(1, 52), TypeEtatCours::Pose, false, 3);
  Relation(loin, prof, Sem(20, 21));

  auto master = std::make_unique<TContexteMasterVT>(6, TypeDomaineHebdomadaire::Plage(1, 10), 12);
  master->AjouterPlacementsTemporaires({cousin}, TypeDomaineHebdomadaire::Plage(4, 5));
  TContexteEvalCours ctx(std::move(master), 2, evalue);
  ASSERT_EQ(ctx.Relations().size(), 2u);
  EXPECT_EQ(ctx.ZoneEvaluation().dernierePlace, 10);
  EXPECT_EQ(ctx.Ressource(s1)->groupeSalles, ctx.Ressource(gs));
  EXPECT_EQ(ctx.Ressource(prof)->groupeSalles, nullptr);
  ctx.DecouvrirCousins();

  // The teacher's cousin: placed on 3 only, its removed weeks refused as unplaced.
  const auto& memes = ctx.Cousinages().Liste(0, 0);
  ASSERT_EQ(memes.size(), 1u);
  EXPECT_EQ(memes[0]->coursCousin, cousin);
  EXPECT_EQ(memes[0]->relation, rProf);
  EXPECT_EQ(memes[0]->semaines.Semaines(), Sem(3, 3));
  EXPECT_EQ(memes[0]->point, Point(1, 5));
  EXPECT_EQ(memes[0]->Familles(), 1u);
  // The other room of the group.
  const auto& groupe = ctx.Cousinages().Liste(0, 1);
  ASSERT_EQ(groupe.size(), 1u);
  EXPECT_EQ(groupe[0]->coursCousin, voisin);
  EXPECT_EQ(groupe[0]->relation, rSalle);
  EXPECT_EQ(groupe[0]->Familles(), 2u);
  EXPECT_EQ(groupe[0]->point, Point(2, 6));
  EXPECT_EQ(ctx.Cousinages().Nombre(), 2);
  EXPECT_TRUE(ctx.Cousinages().Liste(2, 0).empty());

  // A relation that needs every cousin also sees courses outside the run's weeks.
  ctx.Relations()[0]->besoinTous = ctx.Relations()[0]->numero == rProf;
  ctx.Relations()[1]->besoinTous = ctx.Relations()[1]->numero == rProf;
  ctx.DecouvrirCousins();
  const auto& tous = ctx.Cousinages().Liste(2, 0);
  // Group 2 takes every occurrence, even one left without weeks there.
  ASSERT_EQ(tous.size(), 2u);
  EXPECT_EQ(tous[0]->coursCousin, cousin);
  EXPECT_TRUE(tous[0]->semaines.EstVide());
  EXPECT_EQ(tous[1]->coursCousin, loin);
  EXPECT_EQ(tous[1]->semaines.Semaines(), Sem(20, 21));

  // When no constraint reads them, the other weeks make no cousinage; the
  // evaluated weeks' cousins stay as the relation marked whole finds them.
  const auto resume = [&](int groupe, int famille) {
    std::vector<std::tuple<uint32_t, uint32_t, uint64_t>> r;
    for (const TCousinageVT* c : ctx.Cousinages().Liste(groupe, famille))
      r.emplace_back(c->coursCousin, c->relation, c->semaines.Semaines());
    return r;
  };
  const auto memesTous = resume(0, 0), groupeTous = resume(0, 1), propresTous = resume(1, 0);
  ctx.LireAutresSemaines(false);
  ctx.DecouvrirCousins();
  EXPECT_TRUE(ctx.Cousinages().Liste(2, 0).empty());
  EXPECT_TRUE(ctx.Cousinages().Liste(2, 1).empty());
  EXPECT_EQ(resume(0, 0), memesTous);
  EXPECT_EQ(resume(0, 1), groupeTous);
  EXPECT_EQ(resume(1, 0), propresTous);
}

TEST_F(ContexteCours, ResourcesReadAsTheTablesAreAndHeldWholeThroughAChange) {
  const uint32_t gs = Salle("GS", 2), s1 = Salle("S1");
  Lier(gs, gs);
  const uint32_t evalue = Cours(Sem(1, 10), Sem(1, 52));
  Relation(evalue, s1, Sem(1, 10));
  const auto contexte = [&] {
    return std::make_unique<TContexteEvalCours>(
        std::make_unique<TContexteMasterVT>(6, TypeDomaineHebdomadaire::Plage(1, 10), 12), 2, evalue);
  };
  auto avant = contexte();
  const TRessourceVT* seule = avant->Ressource(s1);
  ASSERT_NE(seule, nullptr);
  EXPECT_EQ(seule->groupeSalles, nullptr);

  // The room joins the group while the first context still lives: a context
  // made after sees the link, the first one's copy stays as it was read.
  ASSERT_NE(Lier(gs, s1), 0u);
  auto apres = contexte();
  EXPECT_EQ(apres->Ressource(s1)->groupeSalles, apres->Ressource(gs));
  EXPECT_EQ(seule->numero, s1);
  EXPECT_EQ(seule->groupeSalles, nullptr);
  EXPECT_EQ(avant->Ressource(s1), seule);

  // Once every context is gone, a change of the record is read again.
  avant.reset();
  apres.reset();
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(gs, r));
  r.salle.nombreSalles = 3;
  EXPECT_FALSE(Ressources()->ModifierArticle(gs, &r));
  EXPECT_EQ(contexte()->Ressource(gs)->ressource.salle.nombreSalles, 3u);
  EXPECT_EQ(contexte()->Ressource(0), nullptr);
}

TEST_F(ContexteCours, UsefulWeeksAndTheOccupationRecord) {
  const uint32_t evalue = Cours(Sem(1, 10), Sem(3, 6));
  TContexteEvalCours ctx(std::make_unique<TContexteMasterVT>(6, TypeDomaineHebdomadaire::Plage(1, 10), 12), 2, evalue);
  // Potential weeks count only where X covers them; weeks outside the run never.
  const TypeDomaineHebdomadaire x = TypeDomaineHebdomadaire().Inclure(5).Inclure(9).Inclure(30);
  EXPECT_EQ(ctx.SemainesUtiles(x).Semaines(), Sem(1, 2) | Sem(5, 5) | Sem(7, 10));
  EXPECT_EQ(ctx.SemainesUtiles(DomaineVide).Semaines(), Sem(1, 2) | Sem(7, 10));

  EXPECT_EQ(ctx.Occupation(), nullptr);  // made on first use only
  ctx.EnregistrerOccupation(ZoneCoins(Point(1, 4), Point(1, 4)), 5, TypeDomaineHebdomadaire::Plage(1, 2));
  ctx.EnregistrerOccupation(ZoneCoins(Point(1, 4), Point(1, 4)), 9, TypeDomaineHebdomadaire::Plage(4, 4));
  ctx.EnregistrerOccupation(ZoneCoins(Point(1, 4), Point(1, 4)), 5, TypeDomaineHebdomadaire::Plage(3, 3));
  ASSERT_NE(ctx.Occupation(), nullptr);
  EXPECT_EQ(ctx.Occupation()->Semaines(Point(1, 4), 5).Semaines(), Sem(1, 3));  // united, not duplicated
  EXPECT_EQ(ctx.Occupation()->Semaines(Point(1, 4), 9).Semaines(), Sem(4, 4));
  EXPECT_TRUE(ctx.Occupation()->Semaines(Point(1, 5), 5).EstVide());
  TypeNumerosEtDomaines l;
  ctx.Occupation()->Liste(Point(1, 4), l);
  EXPECT_EQ(l.nombre, 2);
}

// The same occupant comes again through each relation it shares with the
// evaluated course: what the occupation already holds is not entered again,
// and whatever it lacks (a place, a week, another context's) still is.
TEST_F(ContexteCours, AnOccupantEnteredAgainAddsWhatTheOccupationLacks) {
  const uint32_t evalue = Cours(Sem(1, 10), Sem(1, 10));
  const auto maitre = [] { return std::make_unique<TContexteMasterVT>(6, TypeDomaineHebdomadaire::Plage(1, 10), 12); };
  const auto zone = [](int jour, int de, int a) { return ZoneCoins(Point(jour, de), Point(jour, a)); };
  const auto semaines = [](const TContexteEvalCours& ctx, int jour, int place) {
    return ctx.Occupation()->Semaines(Point(jour, place), 5).Semaines();
  };
  TContexteEvalCours ctx(maitre(), 1, evalue);
  ctx.EnregistrerOccupation(zone(1, 3, 5), 5, TypeDomaineHebdomadaire::Plage(1, 4));
  struct Cas {
    TypeZonePlaces z;
    int premiere, derniere;
    int jour, place;
    uint64_t attendues;
  };
  const Cas cas[] = {
      {zone(1, 4, 4), 2, 3, 1, 4, Sem(1, 4)},  // within: as it was
      {zone(1, 2, 4), 1, 1, 1, 2, Sem(1, 1)},  // a place before the first zone
      {zone(1, 4, 6), 1, 2, 1, 6, Sem(1, 2)},  // a place beyond the last zone
      {zone(1, 5, 5), 5, 5, 1, 5, Sem(1, 5)},  // within the last zone, a week more
      {zone(1, 5, 5), 5, 5, 1, 5, Sem(1, 5)},  // the same again
      {zone(2, 3, 3), 1, 1, 2, 3, Sem(1, 1)},  // another day
  };
  for (const Cas& c : cas) {
    ctx.EnregistrerOccupation(c.z, 5, TypeDomaineHebdomadaire::Plage(c.premiere, c.derniere));
    EXPECT_EQ(semaines(ctx, c.jour, c.place), c.attendues) << c.jour << "/" << c.place;
  }
  EXPECT_EQ(semaines(ctx, 1, 3), Sem(1, 4));
  EXPECT_EQ(semaines(ctx, 1, 4), Sem(1, 4));

  // A later context of the thread enters the same occupant anew, on what the
  // former one entered last.
  TContexteEvalCours suivant(maitre(), 1, evalue);
  suivant.EnregistrerOccupation(zone(2, 3, 3), 5, TypeDomaineHebdomadaire::Plage(1, 1));
  ASSERT_NE(suivant.Occupation(), nullptr);
  EXPECT_EQ(semaines(suivant, 2, 3), Sem(1, 1));
}

}  // namespace
}  // namespace vt
