#pragma once
// The failures of the automatic exchanges (run after a save or at a close,
// nobody waiting on them): a line of the main window's status bar shows
// them until the planner clicks it. Until then they are kept in the user's
// settings, so that a failure at the program's close is shown at its next
// start; the journal keeps them all.

#include <string>
#include <vector>

#include "foundation/text/Textes.h"

class QMainWindow;

namespace vt {

VT_TEXTE(EchecsEchanges_RS_Masquer, "Cliquer pour masquer ce message.")

// The settings' key and name of the failures not yet seen.
inline constexpr const char* CleEchecsEchanges = "EchangesAutomatiques";
inline constexpr const char* NomEchecsEchanges = "Echecs";

// Fills the exchanges' hook that tells the planner: the failure is kept and
// shown on the main window when it is there.
void InstallerEchecsEchanges();
// Shows on the window the failures not yet seen; nothing when there is none.
void MontrerEchecsEchanges(QMainWindow& fenetre);
// The failures not yet seen, oldest first.
std::vector<std::string> EchecsEchangesNonVus();

}  // namespace vt
