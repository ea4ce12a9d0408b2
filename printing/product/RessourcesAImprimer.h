#pragma once
// What a grid print screen prints, from its data choice (0 the selection, 1
// the extraction, 2 everything shown) and the genre of its list: display
// positions of the resources (the resource relations' index 7, the order of
// the main window's lists), or student numbers for the students' list.

#include <cstdint>

#include "foundation/values/TableauIndices.h"

namespace vt {

inline constexpr uint8_t kChoixSelection = 0, kChoixExtraction = 1, kChoixTout = 2;

// The positions are added sorted and without duplicates. For the courses'
// list the choice is ignored: the rows of the general planning when it is
// open, else the entry of the given resource.
void ListeRessourcesAImprimer(uint8_t choix, uint8_t genreListe, TTableauIndices& positions, uint32_t ressource);
// Adds the position of the resource's own entry (first and second resource
// both the resource), when there is one.
void AjouterEntreeDeRessource(uint8_t genre, uint32_t ressource, TTableauIndices& positions);

}  // namespace vt
