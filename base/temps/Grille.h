#pragma once
// The time grid of the open base: every working day has PlacesParJour
// places, PlacesParHeure of them per hour. One grid at a time for the whole
// program. While a base is converted into another grid, the grid it comes
// from (places per day and per hour, working days) is kept beside it, and
// ConvertirPlacesAncienneGrille moves stored ranges of places onto the
// current grid.
//
// A grid always has at least one hour a day, at least one place per hour,
// places per day a whole multiple of the hours, and at most
// PlacesParJourMaximum places a day (the hour labels hold one entry per
// place): the setters refuse anything else and leave the grid as it was.
// Products of places, hours and days are computed on 64 bits.

#include <cstdint>
#include <functional>
#include <string>

#include "base/temps/Jours.h"
#include "database/services/TypesNoyau.h"
#include "foundation/object/Exceptions.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(Grille_RS_GrilleInvalide_DD,
         "Grille horaire incorrecte : %d places et %d heures par jour (au moins une heure par jour, au moins une "
         "place par heure, un nombre entier de places par heure, au plus 144 places par jour)")

VT_EXCEPTION(EGrilleInvalide, Exception)

inline constexpr uint32_t PlacesParJourMaximum = 144;
inline constexpr uint32_t PlacesParJourDefaut = 20;
inline constexpr uint32_t HeuresParJourDefaut = 10;

uint32_t HeuresParJour() noexcept;
uint32_t PlacesParJour() noexcept;
uint32_t PlacesParHeure() noexcept;
uint32_t DernierePlaceJour() noexcept;
// Working days x places per day.
uint32_t NombrePlaces() noexcept;
uint32_t DernierePlace() noexcept;
// 32-bit words of a bit set over the places of the week: NombrePlaces div 32 + 1.
uint32_t NombreMotsPlaces() noexcept;

// Whether places and hours per day make a grid.
bool EstGrilleValide(uint32_t placesParJour, uint32_t heuresParJour) noexcept;
// The text of the refusal of that grid.
std::string TexteGrilleInvalide(uint32_t placesParJour, uint32_t heuresParJour);

// 20 places, 10 hours, then CalculerGrille.
void InitialiserGrille();
// Recomputes the derived values from the grid and the working days of the
// time context.
void CalculerGrille();
// Sets both values and recomputes; a grid that is not valid raises
// EGrilleInvalide and changes nothing.
void DefinirGrille(uint32_t placesParJour, uint32_t heuresParJour);
// The same for a grid read from a file: a grid that is not valid refuses
// the file (EExceptionLectureFichier).
void DefinirGrilleLue(uint32_t placesParJour, uint32_t heuresParJour);

// The grid a base is being converted from.
uint32_t PlacesParJourAncienneGrille() noexcept;
uint32_t PlacesParHeureAncienneGrille() noexcept;
const TJoursOuvres& JoursOuvresAncienneGrille() noexcept;
// Checked as the current grid (hours per day = places per day div places per
// hour); a grid read that is not valid refuses the file.
void DefinirAncienneGrille(uint32_t placesParJour, uint32_t placesParHeure, TypeEnsembleJours jours);

// Moves the range [premiere, derniere] of places of the old grid onto the
// current grid; false when no place of it is left (premiere may then have
// moved, as the stored records expect).
bool ConvertirPlacesAncienneGrille(uint32_t& premiere, uint32_t& derniere);

// The genre of an availability record (TypeGenreDisponibilite): "GRVoeu", "GRDisponibilite", else empty.
std::string NomGenreDisponibilite(int32_t genre);

// Deletes the availabilities of those resources in one call to the resource
// wrappers, which install the deletion here when they start.
using TSuppressionDisponibilitesRessources = std::function<bool(const TCardinalDynArray& ressources)>;
void InstallerSuppressionDisponibilitesRessources(TSuppressionDisponibilitesRessources suppression);
// Nothing for an empty list; otherwise the numbers, sorted and without
// duplicates, in one array.
void SupprimerDisponibilitesDesRessources(const TCardinalDynArray& ressources);

}  // namespace vt
