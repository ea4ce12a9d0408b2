#pragma once
// The user's occupation choices as the computation reads them, and the set
// of places of the week that occupation never counts. The flags live in the
// user's parameters (rates or times in ModeTauxOccupation: 0 rates, 1 times
// with the available time, 2 the occupied time alone; the total mode in
// ModeOccupation); the places and their stream block are the domain's
// (domain/occupation/TauxOccupation.h).

#include <array>
#include <cstdint>

#include "screens/planning/occupation/CalculTauxOccupation.h"

namespace vt {

TypeReglagesOccupation ReglagesOccupationCourants();
// Writes the three display choices (rates / times / occupied time alone, total mode).
void DefinirAffichageOccupation(bool enTaux, bool dureeBrute);
void DefinirOccupationTotale(bool totale);

// The places' stream section (InstallerPlacesNonComptabilisees).
void InstallerReglagesOccupation();

}  // namespace vt
