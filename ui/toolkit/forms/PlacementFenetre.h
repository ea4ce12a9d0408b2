#pragma once
// A window's place, size and maximised state kept in the user's settings from
// one run to the next (TRegistre), and the place of a window shown for the
// first time: centred on the window it belongs to, never at the screen's
// corner over the main window's menus.
//
// Only the program keeps placements (RetenirPlacementsFenetres, at the start
// of its session): the tests and the tools that make windows outside a
// session neither read nor write the user's settings.

#include <string>

#include "ui/toolkit/legacy/Registre.h"

class QWidget;

namespace vt {

void RetenirPlacementsFenetres(bool retenir);
bool PlacementsFenetresRetenus();

// The placement kept under `cle` given back to the window when it still lies
// on a screen (one saved on a screen since gone would show it out of sight);
// false when none was, the window keeping its own.
bool RestaurerPlacementFenetre(QWidget& fenetre, const std::string& cle,
                               const TNomsPlacement& noms = NomsPlacementFenetre);
// A maximised window keeps the place it has when it is made normal again.
void SauverPlacementFenetre(const QWidget& fenetre, const std::string& cle,
                            const TNomsPlacement& noms = NomsPlacementFenetre);
// The window's placement saved under `cle` each time it is hidden (closed,
// or the program ending with it).
void SuivrePlacementFenetre(QWidget& fenetre, const std::string& cle,
                            const TNomsPlacement& noms = NomsPlacementFenetre);
// The key of a window's placement: "Fenetres/" and its name (its class's).
std::string ClePlacementFenetre(const std::string& fenetre);

// Centred on `autour` (the active window's, or the primary screen's, when
// null), kept whole on that screen.
void CentrerFenetreSur(QWidget& fenetre, const QWidget* autour);

}  // namespace vt
