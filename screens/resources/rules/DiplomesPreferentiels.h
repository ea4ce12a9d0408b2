#pragma once
// What validating the preferred diplomas of the selected teachers does with
// a row of the tick window: a TD or option row ticked is added to every
// teacher, unticked taken from every one; a diploma row ticked is added,
// neither ticked nor partial taken away, partial left as it is. Rows the
// user did not touch do nothing.

#include <cstdint>

namespace vt {

enum class TActionDiplomePreferentiel : uint8_t { Aucune, Ajouter, Retirer };

TActionDiplomePreferentiel ActionDiplomePreferentiel(bool partie, bool modifie, bool coche, bool partiel);

}  // namespace vt
