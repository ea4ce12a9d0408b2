#pragma once
// Creation of a course from the course-creation sheet: the course with its
// resources and their weeks, then its typology and weightings, protection,
// placeability, availabilities and headcount, one call of the course
// contract each.
//
// The whole creation is one transaction: a step the course service refuses
// undoes the course and everything set before, so that a course asked
// protected (or kept out of placement) never stays created without it.

#include <cstdint>
#include <functional>
#include <vector>

#include "domain/occupation/Occupation.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

// What the creation reads of a blank course sheet.
struct TypeFicheCreationCours {
  struct Ressource {
    uint32_t ressource = 0;  // 0: a rubric without element
    TypeDomaineHebdomadaire semaines;  // the weeks in which it takes part
  };
  uint32_t matiere = 0;
  uint32_t duree = 0;
  uint32_t effectif = 0;
  std::vector<Ressource> ressources;
  TypeMobiliteCours mobilite = TypeMobiliteCours::Determine;
  uint32_t choixFractionnement = 0;  // 0: not splittable
  TypeDomaineHebdomadaire semainesCours;          // fixed weeks
  TypeDomaineHebdomadaire semainesPotentielles;   // of a mobile course
  int32_t nombreSemaines = 0;                     // of a mobile course
  uint32_t nombreProteges = 0;                    // not 0: protected
  uint32_t nombreNonPlacables = 0;                // not 0: kept out of placement
  TypeOccupation indisposCours;
  TypeOccupation voeuxCours;
};

// The course screens' step after a creation (the new course marked
// extracted and its period flag computed); nothing until installed.
void InstallerApresCreationCoursDeLaFiche(std::function<void(uint32_t cours)> apres);

// True when the course was created; it is then the current course. With
// appliquer, the current typology and the current weighting are given to it.
bool CreerCoursDeLaFiche(const TypeFicheCreationCours& fiche, bool appliquer);

}  // namespace vt
