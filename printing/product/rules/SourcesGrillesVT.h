#pragma once
// The grid sources of the product: the resources to print, the walk's two
// flags, the weeks of the current grid, and the marking of one availability
// cell of a printed grid from the resources' availability records.

#include <cstdint>
#include <memory>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/values/TableauIndices.h"
#include "printing/rules/grille/ContenuGrille.h"

namespace vt {

// Kind 0 of a cell: the unavailabilities; kind 1: the wishes. Present: a
// record of the kind covers the cell's place in at least one printed week;
// complete: one such record covers every printed week.
class TDisponibilitesImp : public TCelluleDisponibilite {
 public:
  bool Present(int32_t genre) const { return genre == 0 || genre == 1 ? present_[size_t(genre)] : false; }
  void FixerPresent(int32_t genre, bool valeur) {
    if (genre == 0 || genre == 1) present_[size_t(genre)] = valeur;
  }
  bool Complet(int32_t genre) const { return genre == 0 || genre == 1 ? complet_[size_t(genre)] : false; }
  void FixerComplet(int32_t genre, bool valeur) {
    if (genre == 0 || genre == 1) complet_[size_t(genre)] = valeur;
  }

 private:
  bool present_[2] = {false, false};
  bool complet_[2] = {false, false};
};

class TMatriceDisponibilitesVT : public TMatriceDisponibilites {
 protected:
  std::unique_ptr<TCelluleDisponibilite> CreerCellule() override { return std::make_unique<TDisponibilitesImp>(); }
};

class TSourcesGrillesVT : public TSourcesGrilles {
 public:
  bool EstTermine() override { return Termine; }
  bool EstDebutGroupe() override { return DebutGroupe; }
  // The weeks of the current grid.
  virtual void DomaineGrille(TypeDomaineHebdomadaire& semaines) = 0;

  // A copy of the list; the given list stays the caller's.
  void FixerRessources(const TTableauIndices& ressources);
  // A copy owned by the caller; empty without a list.
  std::unique_ptr<TTableauIndices> CopieRessources() const;
  const TTableauIndices* Ressources() const { return ressources_.get(); }

  // Marks the availabilities of the resources at a place of the week (day x
  // places per day + slot) over the printed weeks, the kinds looked at
  // being those of "RenduGrille.Disponibilites" (bit 0 the unavailabilities,
  // bit 1 the wishes); answers whether an unavailability is present.
  static bool MarquerDisponibilite(const TOptionsImprimableGrille& options, const TTableauIndices& ressources,
                                   TDisponibilitesImp& cellule, const TypeDomaineHebdomadaire& semaines,
                                   uint32_t place);

  bool DebutGroupe = true;
  bool Termine = true;

 private:
  std::unique_ptr<TTableauIndices> ressources_;
};

}  // namespace vt
