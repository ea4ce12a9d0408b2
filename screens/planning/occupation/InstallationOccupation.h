#pragma once
// Start-up of the occupation screens: the computation reads the open base,
// the week titles and months follow the school year, the settings dialog
// opens from the display, and the uncounted places travel with the user's
// parameters. OuvrirAffichageOccupation shows the display of a kind in a
// window of its own (the main window's Planning menu).

#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"

class QWidget;

namespace vt {

VT_TEXTE(EcrMenusTauxOccupation, "&Occupation")
VT_TEXTE(EcrMenusTauxOccupationEnseignants, "Taux d'occupation des &enseignants")
VT_TEXTE(EcrMenusTauxOccupationDiplomes, "Taux d'occupation des &diplômes")
VT_TEXTE(EcrMenusTauxOccupationSalles, "Taux d'occupation des &salles")
VT_TEXTE(EcrMenusExtraireRessourcesSurOccupees, "E&xtraire les ressources sur-occupées")
VT_TEXTE(EcrOccupationExtractionSansAffichage,
         "Affichez d'abord le taux d'occupation des enseignants, des diplômes ou des salles : l'extraction "
         "porte sur les ressources de cet affichage.")

void InstallerEcransOccupation();
// The print screen of the OCCUPATION keys of the teachers', diplomas' and
// rooms' tabs, registered with the print definitions (part of
// InstallerEcransOccupation): it prints the open display of the key's kind.
void EnregistrerImpressionOccupation();
// List genre 3 teachers, 4 diplomas, 7 rooms.
void OuvrirAffichageOccupation(uint8_t genreListe, QWidget* parent = nullptr);
// The main menu's extraction of the over-occupied resources, on the active
// occupation display (else the last one shown); without a display the
// planner is told to open one and nothing is extracted. Answers the
// resources extracted.
std::vector<uint32_t> ExtraireRessourcesSurOccupees();

}  // namespace vt
