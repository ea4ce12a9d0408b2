#pragma once
// The titles of a day grid as the screens show them: a column per working
// day, by its name; a row per place of the day, each hour's first place
// titled with the time of day the base gives it ("08h00", not a duration
// from the start of the day), the places between left untitled.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"

namespace vt {

// The short names ("Lu"), or their initials.
inline std::vector<std::string> TitresJoursOuvres(bool initiale) {
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  std::vector<std::string> jours;
  for (int32_t j = 0; j < ouvres.Nombre(); ++j)
    jours.push_back(TJourVT::NomJour(ouvres.JourDIndice(j), false, false, initiale));
  return jours;
}

inline std::vector<std::string> TitresPlacesJournee() {
  const uint32_t places = PlacesParJour(), parHeure = std::max<uint32_t>(PlacesParHeure(), 1);
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(BaseCourante());
  std::vector<std::string> heures;
  for (uint32_t p = 0; p < places; ++p)
    heures.push_back(p % parHeure == 0 && libelles ? libelles->LireLibelle(H_Debut, p) : std::string());
  return heures;
}

}  // namespace vt
