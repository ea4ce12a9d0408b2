#pragma once
// The unavailability and wish records of each resource, as the walk of the
// owner index gives them, kept between evaluations. Every evaluation reads
// those of each of its resources (and of the classes of its groups), and the
// courses evaluated one after the other share most resources, whereas the
// records change only when the user edits them. A list is read from the
// store once and read again only after a record of that resource was added,
// changed or removed (the store tells its indexes of each, undoing included;
// EcouteStore.h); a store that goes away, or whose indexes are replaced,
// takes every kept list with it.

#include <cstdint>
#include <utility>
#include <vector>

#include "data/disponibilites/SupDisponibilite.h"
#include "domain/placement/EcouteStore.h"

namespace vt {

using TypeDisponibilitesLues = std::vector<std::pair<uint32_t, TypeDisponibiliteXi>>;

class TDisponibilitesGardees final : public IGardienStore {
 public:
  static TDisponibilitesGardees& Instance();

  // Every record of the resource (number and record), in the order of the
  // owner index from the wishes on, whatever its weeks: the weeks are the
  // caller's to filter, as DisponibilitesDeLaRessourceSurDomaine does.
  const TypeDisponibilitesLues& DeLaRessource(uint32_t ressource);

  void ArticleChange(uint32_t, const void* article) noexcept override;
  void ToutOublier(const void* store) noexcept override;

 private:
  TListesParNumero<TypeDisponibilitesLues> parRessource_;
  const void* store_ = nullptr;
  TypeDisponibilitesLues vide_;
};

}  // namespace vt
