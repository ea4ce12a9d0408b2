#pragma once
// Questions on a resource list's selection (display links) and the colours
// of rows being dragged out of a list.

#include <cstdint>
#include <vector>

#include "foundation/values/Tableaux.h"

namespace vt {

// The diplomas among the resources the links show; false when a link is
// gone (the diplomas of the links before it are kept).
bool DiplomesDeLaSelection(const std::vector<uint32_t>& liens, TCardinalDynArray& diplomes);
uint32_t NombreDiplomesDeLaSelection(const std::vector<uint32_t>& liens);
// The resource table on the parent row of the selection: the first resource
// of the link that comes first in display order. False for no selection or
// when that resource is gone.
bool PositionnerSurParentSelection(const std::vector<uint32_t>& liens);

// Where the pointer is while rows are dragged.
enum class TPositionGlisser : uint8_t { SurLaListe, SurPremiereGrille, SurAutreGrille, Ailleurs };
// $BBGGRR colours. The text is white; the background navy over the list or
// the first grid (nothing happens), green over another grid (shown there)
// or when the drag does not delete, red elsewhere (the drop deletes).
struct TCouleursGlisser {
  uint32_t fond;
  uint32_t texte;
};
TCouleursGlisser CouleursFantomeListe(bool glisserPourSupprimer, TPositionGlisser position);

}  // namespace vt
