#pragma once
// The pictures the self-tests hand to the services that keep pictures
// (attached documents, the header's logo): a white bitmap of the size asked
// with a word written on it from (10, 10), as the bytes of a BMP file. The
// word is drawn in the application's font, so a GUI application must exist.

#include <cstdint>
#include <string>

#include "database/stores/FluxSerialisable.h"

namespace vt {

std::string OctetsImageMot(int32_t largeur, int32_t hauteur, const std::string& mot);
// The stream emptied, filled with those bytes and put back at its start.
void EcrireImageMot(TFluxSerialisable& flux, int32_t largeur, int32_t hauteur, const std::string& mot);

}  // namespace vt
