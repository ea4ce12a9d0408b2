#pragma once
// The relations of each resource, as the walk of the relation index by
// resource gives them, kept between evaluations. Every evaluation walks the
// relations of its resources and of their associated resources, and the
// courses evaluated one after the other share most of them: a list is read
// from the store once and read again only after a relation of that resource
// was added, changed or removed (a placement, a split, the rollback of a
// trial: the store tells its indexes of each, undoing included).
//
// The store is watched through an index of its own (EcouteStore.h), added to
// the current relation store when it is first seen; a store that goes away,
// or whose indexes are replaced, takes every kept list with it.

#include <cstdint>
#include <utility>
#include <vector>

#include "data/relations/RelationsCours.h"
#include "domain/placement/EcouteStore.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

using TypeRelationsLues = std::vector<std::pair<uint32_t, TypeRelationCoursXi>>;

class TRelationsParRessource final : public IGardienStore {
 public:
  static TRelationsParRessource& Instance();

  // The resource's relations whose weeks meet the given weeks, with their
  // records, in the index's order (the list emptied first).
  void Lire(uint32_t ressource, uint64_t semaines, TypeRelationsLues& relations);

  // The resource's kept relations on every week, in the index's order, read
  // in place rather than copied: the list Lire filters. It holds until the
  // next Lire or Liste: another resource's list may move the kept ones, and
  // a list read again from the store is emptied first.
  const TypeRelationsLues& Liste(uint32_t ressource);

  // The course's relations with their records, in the order of the index by
  // course (the list emptied first). Kept like a resource's; the numbers of
  // temporary courses (from the top of the range down) are read each time.
  void LireDuCours(uint32_t cours, TypeRelationsLues& relations);
  // The same list read in place rather than copied. It holds until the next
  // DuCours or LireDuCours, and while no relation changes: Liste leaves it be.
  const TypeRelationsLues& DuCours(uint32_t cours);

  // The resources a course on this one also occupies (linked resources, parts
  // of classes and room groups), as RessourcesAssociees gives them, kept
  // while the resource and link tables do not change.
  const TCardinalDynArray& Associees(uint32_t ressource);

  // Every kept list dropped: the next evaluation reads the tables again.
  void Reinitialiser() noexcept;

  // Told by the watching index.
  void RelationChangee(const void* relation) noexcept;
  void ArticleChange(uint32_t, const void* relation) noexcept override { RelationChangee(relation); }
  void ToutOublier(const void* store) noexcept override;

 private:
  void Suivre();

  struct TAssociees {
    uint64_t generation = 0;
    TCardinalDynArray ressources;
  };

  TListesParNumero<TypeRelationsLues> parRessource_;
  TListesParNumero<TypeRelationsLues> parCours_;
  std::vector<TAssociees> associees_;
  TypeRelationsLues temporaires_;  // DuCours of a temporary course
  const void* store_ = nullptr;
};

}  // namespace vt
