#pragma once
// The lunch break: every resource of a kind the half-board settings name
// keeps, on each day it works through the lunch window, a free stretch of at
// least the lunch duration inside the window. Each starting place of the
// window keeps, per relation and week, the free stretch left before and
// after a course there; the cousins narrow them once, at preparation.

#include <array>
#include <vector>

#include "solver/engine/Contraintes.h"

namespace vt {

class TOccupationDP {
 public:
  struct Entree {
    uint64_t semaines;
    // Per week: the free places of the window on that side, plus 1.
    std::array<int32_t, 52> avant;
    std::array<int32_t, 52> apres;
  };
  // Every entry to 0; the memory is kept for the next course.
  void Creer(const TypeZonePlaces& rectangle, int32_t relations);
  // Nil outside the rectangle or for an unknown relation.
  Entree* Trouver(const TypePointPlace& p, int32_t relation) noexcept;
  void Definir(const TypePointPlace& p, int32_t relation, int32_t apres, int32_t avant, uint64_t semaines);
  // Side 0 narrows the stretch after, side 1 the one before: per week, to
  // the larger of the value given and n, when smaller.
  void Restreindre(const TypePointPlace& p, int32_t relation, int cote, const std::array<int32_t, 52>& valeurs,
                   int32_t n, uint64_t semaines);

 private:
  TypeZonePlaces rectangle_;
  int32_t relations_ = 0;
  std::vector<Entree> entrees_;
};

class TContrainteDemiPension : public TContrainteCousins {
 public:
  bool Concerne(TContexteEvalCours& contexte) override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void Initialiser() override;
  void AjouterCousin(const TCousinageVT& c) override;
  void AjouterCousinTemporaire(const TCousinageVT&) override {}
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}

 private:
  int32_t RangRelation(uint32_t relation) const noexcept;
  TypeListeGenreRessource genres_;
  int32_t debut_ = 0, fin_ = 0, duree_ = 0;
  TypeZonePlaces fenetre_;
  std::vector<const TRelationCoursVT*> relations_;
  TOccupationDP occupation_;
};

}  // namespace vt
