/*
 * Keeps a break of duree_ consecutive slots possible between debut_ and fin_ for the chosen kinds
 * of resource, refusing a starting place on the weeks where the room is too short both before and
 * after the course. Concerne sets the window and the relations, Initialiser records both stretches
 * as if nothing else were placed, AjouterCousin shortens them around each cousin, and Evaluer
 * reads them. A stretch is stored as its free slots plus one, fin_ itself excluded, so it suffices
 * only when strictly greater than duree_.
 */
#include "solver/constraints/DemiPension.h"

#include <bit>

#include "solver/constraints/OutilsContraintes.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
// Stands for the stretch beyond a cousin when the entry to read lies outside the window: no room
// there.
constexpr std::array<int32_t, 52> Zeros{};
}  // namespace

// ---- Stretches per place ----------------------------------------------------------------------

void TOccupationDP::Creer(const TypeZonePlaces& rectangle, int32_t relations) {
  rectangle_ = rectangle;
  // With no relation, Trouver answers null for any request, so an empty rectangle needs no other
  // test.
  relations_ = EstZoneVide(rectangle) ? 0 : std::max(relations, 0);
  entrees_.assign(std::size_t(relations_) * std::size_t(NombreEntreesZone(rectangle)), Entree{});
}

TOccupationDP::Entree* TOccupationDP::Trouver(const TypePointPlace& p, int32_t relation) noexcept {
  const int32_t i = IndiceStockage(rectangle_, p);
  if (i < 0 || relation < 0 || relation >= relations_) return nullptr;
  return &entrees_[std::size_t(relation) * std::size_t(NombreEntreesZone(rectangle_)) + std::size_t(i)];
}

void TOccupationDP::Definir(const TypePointPlace& p, int32_t relation, int32_t apres, int32_t avant,
                            uint64_t semaines) {
  Entree* e = Trouver(p, relation);
  if (!e) return;
  // Only these weeks get values below, which is why Evaluer masks with them before reading avant
  // and apres.
  e->semaines = semaines;
  for (uint64_t m = semaines & D::MasqueSemaines; m; m &= m - 1) {
    const auto w = std::size_t(std::countr_zero(m) - 1);
    e->avant[w] = avant;
    e->apres[w] = apres;
  }
}

void TOccupationDP::Restreindre(const TypePointPlace& p, int32_t relation, int cote,
                                const std::array<int32_t, 52>& valeurs, int32_t n, uint64_t semaines) {
  Entree* e = Trouver(p, relation);
  if (!e) return;
  auto& cible = cote == 0 ? e->apres : e->avant;
  for (uint64_t m = semaines & D::MasqueSemaines; m; m &= m - 1) {
    const auto w = std::size_t(std::countr_zero(m) - 1);
    // The larger of the two, since the break may fall on either side of the cousin; then the
    // minimum, since a cousin can only shorten a stretch. With 6 stored, 3 beyond the cousin and 4
    // in the gap, 4 remains.
    cible[w] = std::min(cible[w], std::max(valeurs[w], n));
  }
}

// ---- The constraint ---------------------------------------------------------------------------

bool TContrainteDemiPension::Concerne(TContexteEvalCours& contexte) {
  fenetre_ = ZoneVide();
  relations_.clear();
  const TParametresDemiPension* p = ParametresDemiPensionCourants();
  if (!p || !p->Activation || p->Debut >= p->Fin) return false;
  // Slots of a day are small numbers: anything larger cannot concern a grid.
  const TypeZonePlaces& grille = contexte.ZoneGrille();
  // Tested before the conversions to int32_t, so that these values and their sums with small slot
  // numbers do not overflow.
  if (p->Fin > uint32_t(INT32_MAX / 4) || p->Duree > uint32_t(INT32_MAX / 4)) return false;
  genres_ = p->GenresRessources;
  debut_ = int32_t(p->Debut);
  fin_ = int32_t(p->Fin);
  duree_ = int32_t(p->Duree);
  const int32_t d = contexte.Duree();
  const TypeZonePlaces& z = contexte.ZoneEvaluation();
  if (EstZoneVide(z)) return false;
  // The earliest start whose last slot reaches debut_: with debut_ 4 and a course of 2, place 3,
  // which covers 3 and 4.
  const int32_t premiere = std::max(grille.premierePlace, debut_ - d + 1);
  const int32_t derniere = std::min(grille.dernierePlace, fin_);
  if (premiere > derniere) return false;
  fenetre_ = ZoneCoins(Point(z.premierJour, premiere), Point(z.dernierJour, derniere));
  const int64_t a = int64_t(d) + duree_;
  if (a > fin_ && a > int64_t(grille.dernierePlace) - debut_) return false;
  const uint64_t run = contexte.Semaines().Semaines();
  for (const TRelationCoursVT* r : contexte.Relations()) {
    const uint64_t semaines = r->relation.semaines;
    if ((semaines & run) && genres_.Contient(r->relation.genre)) relations_.push_back(r);
  }
  return !relations_.empty();
}

int32_t TContrainteDemiPension::RangRelation(uint32_t relation) const noexcept {
  for (std::size_t i = 0; i < relations_.size(); ++i)
    if (relations_[i]->numero == relation) return int32_t(i);
  return -1;
}

// The window is half-open: with debut_ 4, a cousin of 2 at place 2 ends before it and is left out,
// as is one starting at fin_.
bool TContrainteDemiPension::CousinConcerne(const TCousinageVT& c) {
  return TContrainteCousins::CousinConcerne(c) && JourEvalue(c) && genres_.Contient(GenreDuCousin(c)) &&
         c.point.place < fin_ && debut_ < c.point.place + c.duree && ZoneContientJour(fenetre_, c.point.jour);
}

// Has to come before the cousins are added: Restreindre only lowers values, so each entry must
// start from the whole room.
void TContrainteDemiPension::Initialiser() {
  occupation_.Creer(fenetre_, int32_t(relations_.size()));
  const int32_t d = Contexte().Duree();
  for (int32_t r = 0; r < int32_t(relations_.size()); ++r) {
    const uint64_t semaines = SemainesDeRelation(Contexte(), *relations_[std::size_t(r)]).Semaines();
    TypeParcoursZone parcours;
    DebuterParcours(parcours, fenetre_);
    while (PointSuivant(parcours)) {
      const int32_t s = parcours.point.place;
      // With a window from 4 to 8 and a course of 2 at place 5, slot 4 is free before and slot 7
      // after: both stretches are stored as 2.
      occupation_.Definir(parcours.point, r, std::max(0, fin_ - s - d + 1), std::max(0, s - debut_ + 1), semaines);
    }
  }
}

void TContrainteDemiPension::AjouterCousin(const TCousinageVT& c) {
  const int32_t r = RangRelation(c.relation);
  if (r < 0) return;
  const int32_t jour = c.point.jour, debut = c.point.place, k = c.duree, d = Contexte().Duree();
  // At this start the course would end where the cousin ends, so its apres is the room beyond the
  // cousin. Likewise, avant at the cousin's own start is the room ahead of it.
  const TOccupationDP::Entree* ea = occupation_.Trouver(Point(jour, debut + k - d), r);
  const TOccupationDP::Entree* eb = occupation_.Trouver(Point(jour, debut), r);
  // Copies: the narrowing below may reach the entries read.
  const std::array<int32_t, 52> apres = ea ? ea->apres : Zeros;
  const std::array<int32_t, 52> avant = eb ? eb->avant : Zeros;
  const uint64_t semaines = c.semaines.Semaines();
  // Starts that finish before the cousin. With a window from 4 to 10, a course of 1 at place 4 and
  // a cousin of 1 at place 7, the gap (5, 6) and the room beyond (8, 9) both give 3, so apres
  // falls from 6 to 3.
  for (int32_t t = fenetre_.premierePlace; t <= debut - d; ++t)
    occupation_.Restreindre(Point(jour, t), r, 0, apres, debut - t - d + 1, semaines);
  // The mirror case: starts after the cousin, whose room before is narrowed.
  for (int32_t t = debut + k; t <= fin_ - 1; ++t)
    occupation_.Restreindre(Point(jour, t), r, 1, avant, t - debut - k + 1, semaines);
}

void TContrainteDemiPension::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  if (!ZoneContientPoint(fenetre_, p)) return;
  const uint64_t restantes = d.SemainesRestantes().Semaines();
  if (!restantes) return;
  const bool auDebut = debut_ >= p.place;
  const bool aLaFin = p.place >= fin_ - 1;
  for (int32_t r = 0; r < int32_t(relations_.size()); ++r) {
    const TOccupationDP::Entree* e = occupation_.Trouver(p, r);
    if (!e) continue;
    // A course starting at or before debut_ leaves no room ahead of it, whatever the cousins, so
    // that side fails on all remaining weeks; the other side is treated alike from the last slot
    // on.
    uint64_t echecsAvant = auDebut ? restantes : 0;
    uint64_t echecsApres = aLaFin ? restantes : 0;
    for (uint64_t m = restantes & e->semaines & D::MasqueSemaines; m; m &= m - 1) {
      const auto w = std::size_t(std::countr_zero(m) - 1);
      const uint64_t bit = m & (~m + 1);
      // For a break of 2 in a window from 4 to 8, a course of 2 at place 5 has 2 on both sides and
      // fails; at place 6, avant is 3 and the break fits in slots 4 and 5.
      if (!auDebut && e->avant[w] <= duree_) echecsAvant |= bit;
      if (!aLaFin && e->apres[w] <= duree_) echecsApres |= bit;
    }
    const TRelationCoursVT& relation = *relations_[std::size_t(r)];
    // One sufficient side is enough, hence the intersection. The relation's weeks are applied
    // again because the two shortcuts above start from all the remaining weeks.
    const uint64_t echecs = echecsAvant & echecsApres & SemainesDeRelation(Contexte(), relation).Semaines();
    if (echecs) d.AjouterDiagnostic(relation.numero, DDemiPension, D::DepuisEntier64(echecs));
  }
}

}  // namespace vt
