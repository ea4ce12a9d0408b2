#pragma once
// The occurrences of some courses week by week, one row per course per week:
// a father gives way to its sons, a placed course is dated on the day of its
// place in each of its weeks, an unplaced one on the last working day of each
// potential week. Rows are ordered by date then course; a second row for the
// same date and course is refused. No widgets.

#include <cstdint>
#include <string>
#include <vector>

#include "base/users/Utilisateurs.h"
#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

struct TypeEntreeDetailPlaceCours {
  uint32_t cours = 0;
  TypeDomaineHebdomadaire semaines;
};

struct TypeFiltresDetailPlaceCours {
  bool avecJoursFeries = true;
  bool avecCoursNonPlaces = true;
  // Opened from the occupation display: an occurrence lying wholly on
  // uncounted places is left out.
  bool horsPlacesNonComptees = false;
};

struct TypeAffichageDetailPlaceCours {
  uint32_t cours = 0;
  TDateTime date = 0;
  int32_t semaine = 0;
  std::string nomJour;  // "Lundi " for a placed course
  std::string heure;    // " à 08h00" for a placed course
  std::string duree;
  bool approximative = false;
  TypeEtatCours etat = TypeEtatCours::APoser;
  uint32_t place = 0;
  std::string enseignants;
  uint32_t typologie = 0;
  std::string nomTypologie;
  std::string diplomes;
  std::string salles;
  std::string memoPremiereLigne;
  std::string memo;
  bool avecDocuments = false;
  // The programme contents planned that week, one per teacher who has one:
  // their names, each with " - " and its description, joined by ", ".
  std::vector<uint32_t> contenus;
  std::string contenu;
};

// The courses kept: existing ones whose weeks (actual when placed,
// potential otherwise) meet the requested weeks, a father replaced by its sons.
std::vector<TypeEntreeDetailPlaceCours> ConstruireListesDetail(const std::vector<TypeEntreeDetailPlaceCours>& entrees);
std::vector<TypeAffichageDetailPlaceCours> CalculerLignesDetail(const std::vector<TypeEntreeDetailPlaceCours>& entrees,
                                                                const TypeFiltresDetailPlaceCours& filtres);

}  // namespace vt
