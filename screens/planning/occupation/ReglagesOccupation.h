#pragma once
// The user's occupation choices as the computation reads them, and the set
// of places of the week that occupation never counts. The flags live in the
// user's parameters (rates or times in ModeTauxOccupation: 0 rates, 1 times
// with the available time, 2 the occupied time alone; the total mode in
// ModeOccupation); the places are kept here and travel in their own block of
// the user's parameters stream (a 32-bit length, 1008, then one byte per
// place of the week, nonzero for a place that does not count).

#include <array>
#include <cstdint>

#include "screens/planning/occupation/CalculTauxOccupation.h"

namespace vt {

class TStream;

inline constexpr uint32_t TaillePlacesNonComptabilisees = 1008;
using TypePlacesNonComptabilisees = std::array<uint8_t, TaillePlacesNonComptabilisees>;

TypePlacesNonComptabilisees& PlacesNonComptabilisees();
// Place of the week: day index × places per day + place of the day.
bool PlaceNonComptabilisee(const TypePlacesNonComptabilisees& places, uint32_t place);
void MarquerPlaceNonComptabilisee(TypePlacesNonComptabilisees& places, uint32_t place, bool nonComptee);

TypeReglagesOccupation ReglagesOccupationCourants();
// Writes the three display choices (rates / times / occupied time alone, total mode).
void DefinirAffichageOccupation(bool enTaux, bool dureeBrute);
void DefinirOccupationTotale(bool totale);

// The stream block of the places: false (and the places emptied) when the
// length is not 1008 or more bytes are announced than remain; the block is
// then passed over when it fits.
bool LirePlacesNonComptabilisees(TStream& flux);
void EcrirePlacesNonComptabilisees(TStream& flux);

// Fills the stream section of the user's parameters that carries the places.
void InstallerReglagesOccupation();

}  // namespace vt
