#pragma once
// The rows a print covers and their counts: the display entries (resource
// relations) or students of the selection, the extraction or all of a list,
// as the main window's lists give them (PortsImpression), the resources of
// those entries, and the counts the print screens show beside their data
// choices. A list re-sorted for printing is put back as it was by
// `TSauvegardeurRelationRessource`, also when the walk fails.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "data/ressources/RelationRessources.h"
#include "foundation/values/TableauxDynamiques.h"
#include "printing/product/rules/DecomptesDonnees.h"

namespace vt {

// A copy of every record of the resource relations, written back over the
// table's records when it ends.
class TSauvegardeurRelationRessource {
 public:
  TSauvegardeurRelationRessource();
  ~TSauvegardeurRelationRessource();
  TSauvegardeurRelationRessource(const TSauvegardeurRelationRessource&) = delete;
  TSauvegardeurRelationRessource& operator=(const TSauvegardeurRelationRessource&) = delete;
  size_t Nombre() const noexcept { return copie_.size(); }

 private:
  std::vector<std::pair<uint32_t, TypeRelationRessourcesXi>> copie_;
};

class TListeImp {
 public:
  // The list genre showing a resource genre: 3 teachers, 6 groups, 4
  // diplomas (classes, TD groups, options), 7 rooms; 0 for another genre.
  static uint8_t GenreListeDuGenre(uint8_t genreRessource);
  // Relation entries (record numbers) of the choice: the selection in its
  // order, the extraction, or all the entries shown of the genre (or with
  // their sub-entries when the list shows them).
  static void ListeRelations(uint8_t genreRessource, uint8_t choix, TCardinalDynArray& liste);
  // The same with the genre's list sorted for printing first: by
  // `trier(true)` when given, else by the print's criterion, which is the
  // one the print's column editor sets for the list kind (a change there
  // leaves the list to be sorted again, so its rows may not follow it yet).
  // The sort states of the four lists and the relations are put back
  // afterwards, also on failure, so that the lists find their own order.
  static void ListeRelationsTriee(uint8_t genreRessource, uint8_t choix, TCardinalDynArray& liste,
                                  const std::function<void(bool impression)>& trier = {});
  // The second resources of the entries whose link exists, in order.
  static void ListeRessources(uint8_t genreRessource, uint8_t choix, TCardinalDynArray& liste);
  static void ListeRessourcesTriee(uint8_t genreRessource, uint8_t choix, TCardinalDynArray& liste);
  // Student numbers of the choice.
  static void ListeEleves(uint8_t choix, TCardinalDynArray& liste);
  // The same in the order of the print's two student keys, compared as the
  // student list compares its own; the list itself keeps its order.
  static void ListeElevesTriee(uint8_t choix, TCardinalDynArray& liste);
  // By the kind of the entry's linked resource: 1 (group) counter 0, 2
  // (class) counter 1, 3 (TD) counter 2, 4 (option) counter 3.
  static void CompterRelation(const TypeRelationRessourcesXi& relation, TypeDecompteDonnees& decompte);
  static void DecompterDonnees(uint8_t genreRessource, TypeDecomptesChoix& decomptes);
  static void DecompterEleves(TypeDecomptesChoix& decomptes);
  // By list genre: 3 teachers, 4 diplomas, 5 students, 6 groups, 7 rooms;
  // the other genres count nothing.
  static void DecompterDonneesDuGenre(uint8_t genreListe, TypeDecomptesChoix& decomptes);
};

}  // namespace vt
