/*
 * Keeps a room group from holding more courses than it has rooms. Cousins are counted slot by slot
 * in cumuls_, while the evaluated course's own other rooms go to synchrones_, indexed by offset
 * from its start because they move with it. Evaluer then compares both counts with the group's
 * size at each slot the course would cover. Preparer must run first for every course, since the
 * tables are kept from one course to the next.
 */
#include "solver/constraints/PicOccupation.h"

#include <bit>

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
constexpr uint8_t GenreSalle = uint8_t(TypeGenreRessource::Salle);
uint8_t GenreCousinPic(const TCousinageVT& c) {
  return c.relationDuCousin ? uint8_t(c.relationDuCousin->relation.genre) : 0;
}
}  // namespace

bool TContraintePicOccupation::Preparer(TContexteEvalCours& contexte) {
  ecritOccupation_ = true;
  comptes_ = 0;
  avecSynchrones_ = false;
  groupes_.clear();
  // A table kept from the previous course is reused only when its dimensions match the grid;
  // otherwise it is dropped and AjouterCousin obtains another when the first cousin arrives.
  if (cumuls_ && !MemesDimensions(cumuls_->Zone(), contexte.ZoneGrille())) cumuls_.reset();
  if (cumuls_) cumuls_->Vider();
  if (synchrones_) synchrones_->Vider();
  return TContrainteCousins::Preparer(contexte);
}

bool TContraintePicOccupation::CousinConcerne(const TCousinageVT& c) {
  if (!TContrainteCousins::CousinConcerne(c) || !c.groupeSalles) return false;
  if (!c.relationDuCousin || c.relationDuCousin->relation.genre != TypeGenreRessource::Salle) return false;
  // The course's own relations go with it wherever it is tried; only the
  // other courses must stand on a day under evaluation.
  return c.coursCousin == Contexte().Cours() || JourEvalue(c);
}

void TContraintePicOccupation::NoterGroupe(const TRessourceVT* groupe) {
  for (const auto& g : groupes_)
    if (g.first == groupe->numero) return;
  // The size is capped before the cast, so that a huge unsigned number of rooms cannot turn into a
  // negative one.
  groupes_.emplace_back(groupe->numero, int32_t(std::min<uint32_t>(groupe->ressource.salle.nombreSalles, INT32_MAX)));
}

int32_t TContraintePicOccupation::NombreSalles(uint32_t groupe) const noexcept {
  for (const auto& g : groupes_)
    if (g.first == groupe) return g.second;
  return 0;
}

void TContraintePicOccupation::AjouterCousin(const TCousinageVT& c) {
  const TypeZonePlaces& grille = Contexte().ZoneGrille();
  if (!ZoneContientJour(grille, c.point.jour)) return;
  if (!cumuls_) cumuls_ = TPoolParPlace::Obtenir<TCumulsParPlace>(grille);
  NoterGroupe(c.groupeSalles);
  // The cousin is clipped to the grid: one at place 8 lasting 4, on a grid ending at 9, counts at
  // 8 and 9 only.
  const int32_t fin = std::min(grille.dernierePlace, c.point.place + c.duree - 1);
  for (int32_t s = std::max(c.point.place, grille.premierePlace); s <= fin; ++s)
    if (TCumuls* t = cumuls_->Cumuls(Point(c.point.jour, s), true))
      t->Ajouter(c.relation, GenreCousinPic(c), 1, c.semaines, c.groupeSalles->numero);
  ++comptes_;
}

void TContraintePicOccupation::AjouterCousinTemporaire(const TCousinageVT& c) {
  if (!c.groupeSalles) return;
  if (!synchrones_) synchrones_ = ObtenirCumulsSynchrones();
  NoterGroupe(c.groupeSalles);
  for (int32_t k = 0; k < Contexte().Duree(); ++k)
    synchrones_->Ajouter(k, c.relation, 1, c.semaines, c.groupeSalles->numero, GenreCousinPic(c));
  avecSynchrones_ = true;
  ++comptes_;
}

void TContraintePicOccupation::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  const uint64_t restantes = Masque64(d.SemainesRestantes());
  // Groups are reached through the records of cumuls_, so without a placed cousin there is nothing
  // to compare.
  if (!restantes || comptes_ == 0 || !cumuls_) return;
  const TypeZonePlaces& grille = Contexte().ZoneGrille();
  TypeValeursSemaines synchrones;
  for (int32_t k = 0; k < Contexte().Duree(); ++k) {
    if (p.place + k > grille.dernierePlace) break;
    const TCumuls* t = cumuls_->Cumuls(Point(p.jour, p.place + k), false);
    if (!t) continue;
    for (uint32_t n : t->Index()) {
      const TEnregistrementCumul& e = (*t)[n];
      if (e.cle.genre != GenreSalle) continue;
      const int64_t salles = NombreSalles(e.cle.cle);
      // synchrones_ stays null until a first temporary cousin comes, hence the flag is tested
      // before it is read.
      if (avecSynchrones_)
        synchrones_->Valeurs(k, e.cle.ident, synchrones, e.cle.cle, GenreSalle);
      else
        synchrones.fill(0);
      uint64_t saturees = 0;
      for (uint64_t m = restantes; m; m &= m - 1) {
        // Week w is bit w of the mask but entry w - 1 of the arrays, so bit 0 must never be set
        // here.
        const int w = std::countr_zero(m);
        // Signed: the course's own rooms may already fill the group.
        const int64_t permis = salles - synchrones[std::size_t(w - 1)] - 1;
        if (DepasseLimite(e.valeurs[std::size_t(w - 1)], permis)) saturees |= uint64_t(1) << w;
      }
      if (saturees) d.AjouterDiagnostic(e.cle.ident, DGroupeSature, Domaine64(saturees));
    }
  }
}

}  // namespace vt
