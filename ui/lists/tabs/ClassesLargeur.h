#pragma once
// The finer width classes of the main window, for the sheets whose width
// follows the monitor more closely than the three size classes do.

#include <QSize>
#include <cstdint>

namespace vt {

// 1 for the narrowest to 7: how many of the widths 1, 640, 800, 1024, 1152,
// 1280 and 1600 the window's width reaches.
int32_t ClasseLargeurDe(const QSize& fenetre);
// The width most sheets ask for in each of those classes: 400, 540, 700, 850,
// 950, 1050 and 1300 (a class outside 1-7 takes the nearest end).
int32_t LargeurFicheSelonClasse(int32_t classe);

}  // namespace vt
