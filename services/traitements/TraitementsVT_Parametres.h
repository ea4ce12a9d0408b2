#pragma once
// Call wrappers of the lunch break, the hour labels and the calendars: each
// obtains its contract with the default accessor, calls one method and
// answers true when nothing was refused or raised.

#include <cstdint>
#include <string>

#include "services/contrats/ServiceVT_Calendrier.h"
#include "services/contrats/ServiceVT_DemiPension.h"
#include "services/contrats/ServiceVT_LibelleHeure.h"

namespace vt {

bool ModifierDebutDemiPension(uint32_t debut);
bool ModifierFinDemiPension(uint32_t fin);
bool ModifierDureeServiceDemiPension(uint32_t duree);
bool ModifierGenresRessourcesDemiPension(TypeListeGenreRessource genres);
bool ModifierRegroupementAutourDPDemiPension(bool regroupement);
bool ModifierEspacementMinimumClasseDemiPension(uint32_t espacement);
bool ModifierEspacementMinimumProfesseurDemiPension(uint32_t espacement);
bool ModifierPlaceDemiJourneeDemiPension(uint32_t place);
bool ModifierPauseActiveDemiPension(TypePause pause, bool active);
bool ModifierPausePlaceDemiPension(TypePause pause, uint32_t place);

bool ModifierHoraireLibelleHeure(TypePositionPlage position, uint32_t place, const std::string& horaire);
bool ModifierVisibleEcranLibelleHeure(TypePositionPlage position, uint32_t place, bool visible);
bool ModifierVisibleImpressionLibelleHeure(TypePositionPlage position, uint32_t place, bool visible);
bool ModifierTableauHoraireLibelleHeures(const TCardinalDynArray& places, const TStringDynArray& debuts,
                                         const TStringDynArray& fins);
bool ModifierTableauVisibleEcranLibelleHeures(const TCardinalDynArray& places, const TBooleanDynArray& debuts,
                                              const TBooleanDynArray& fins);
bool ModifierTableauVisibleImpressionLibelleHeures(const TCardinalDynArray& places, const TBooleanDynArray& debuts,
                                                   const TBooleanDynArray& fins);

// The new calendar is left current in the calendar table; true only when it
// could be read there.
bool CreerCalendrier(const std::string& libelle, uint32_t modele);
// The whole record, carried by a temporary article named "CALENDRIER".
bool ModifierCalendrier(uint32_t numero, const void* calendrier);
bool ModifierLibelleCalendrier(uint32_t numero, const std::string& libelle);
bool ModifierLibelleCalendrierCourant(const std::string& libelle);
// Each calendar in turn, going on after a refusal; an empty array calls nothing.
bool SupprimerTableauCalendriers(const TCardinalDynArray& calendriers);

}  // namespace vt
