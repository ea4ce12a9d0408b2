#pragma once
// What the timetable rules answer for the layers below them, installed once
// at start by the program's registration: the values a new resource takes
// from the base's parameters and the connected user, the working days of a
// new base, the teacher values of the reference tables, the availability
// writes of the grids through the services, the course places of the
// processing after reading, and the courses left without resources on some
// of their weeks that older user parameters point out.

#include <cstdint>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupParametreUtilisateurActiverExtraire,
         "Des cours n'ont de ressource que sur une partie de leurs semaines : extrayez-les pour les corriger.")
VT_TEXTE(SupParametreUtilisateurCoursVides, "Cours vides")

class TSupNetBase;

void InstallerCrochetsDomaine();

struct TypeCoursPourMatierePerso;
// A course's subject and relations (resource, weeks) for the personalised
// subjects; false when the course cannot be read.
bool LireCoursPourMatierePerso(uint32_t cours, TypeCoursPourMatierePerso& lu);

// The walks of a resource's courses and of the current course's rooms and
// sites that the grids, the resource tables and the course relations use.
void InstallerCrochetsRessourcesDuCours();

// The weeks among those in which a placed course of the resource, other than
// the one left out, takes a place of [place, place + duree).
uint64_t SemainesRessourcePrise(uint32_t ressource, uint32_t place, uint32_t duree, uint64_t semaines,
                                uint32_t coursExclu);

// The processing after reading's course places: a course read without
// duration takes a day's places and fails; in a grid conversion, a placed
// course takes back its converted place when it is a real one and its
// resources are free there, else it fails. True when a course changed.
bool CorrigerPlacesDesCours(TSupNetBase& base, bool conversion);

}  // namespace vt
