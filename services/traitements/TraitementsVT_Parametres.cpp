/*
 * Forwards settings of the lunch break, the hour labels and the calendars to their three services.
 * Lunch-break and hour-label changes are plain one-method calls whose arguments go through as
 * given. Calendars need more: labels are cut to a shared width, a creation names the table where
 * the new calendar is read, and a full change wraps the caller's record in an article. The Courant
 * form finds its number in the calendar table and joins the numbered form.
 */
#include "services/traitements/TraitementsVT_Parametres.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
// Names the table for creation, for the current article and for the article that carries a full
// record; the three must agree.
constexpr std::string_view DonneeCalendrier = "CALENDRIER";
// Shared by creation and renaming, so a 35-character label is cut to 30 either way.
constexpr unsigned LargeurLibelleCalendrier = 30;
}  // namespace

// The last macro argument must equal the parameter type in the header. A different type would
// define another overload and leave the declared function without a body at link time.
VT_ENVELOPPE_VALEUR(ModifierDebutDemiPension, &IServiceDemiPension::ModifierDebut, uint32_t)
VT_ENVELOPPE_VALEUR(ModifierFinDemiPension, &IServiceDemiPension::ModifierFin, uint32_t)
VT_ENVELOPPE_VALEUR(ModifierDureeServiceDemiPension, &IServiceDemiPension::ModifierDureeService, uint32_t)
VT_ENVELOPPE_VALEUR(ModifierGenresRessourcesDemiPension, &IServiceDemiPension::ModifierGenresRessources, TypeListeGenreRessource)
VT_ENVELOPPE_VALEUR(ModifierRegroupementAutourDPDemiPension, &IServiceDemiPension::ModifierRegroupementAutourDP, bool)
VT_ENVELOPPE_VALEUR(ModifierEspacementMinimumClasseDemiPension, &IServiceDemiPension::ModifierEspacementMinimumClasse, uint32_t)
VT_ENVELOPPE_VALEUR(ModifierEspacementMinimumProfesseurDemiPension, &IServiceDemiPension::ModifierEspacementMinimumProfesseur, uint32_t)
VT_ENVELOPPE_VALEUR(ModifierPlaceDemiJourneeDemiPension, &IServiceDemiPension::ModifierPlaceDemiJournee, uint32_t)
bool ModifierPauseActiveDemiPension(TypePause pause, bool active) {
  // Handwritten because the method takes two values, while VT_ENVELOPPE_VALEUR is given a single
  // type.
  return AppelerMethode<&IServiceDemiPension::ModifierPauseActive>(pause, active);
}
bool ModifierPausePlaceDemiPension(TypePause pause, uint32_t place) {
  return AppelerMethode<&IServiceDemiPension::ModifierPausePlace>(pause, place);
}

// The label is chosen by position and place together. The time text is sent uncut, unlike calendar
// labels.
bool ModifierHoraireLibelleHeure(TypePositionPlage position, uint32_t place, const std::string& horaire) {
  return AppelerMethode<&IServiceLibelleHeure::ModifierHoraire>(position, place, horaire);
}
bool ModifierVisibleEcranLibelleHeure(TypePositionPlage position, uint32_t place, bool visible) {
  return AppelerMethode<&IServiceLibelleHeure::ModifierVisibleEcran>(position, place, visible);
}
bool ModifierVisibleImpressionLibelleHeure(TypePositionPlage position, uint32_t place, bool visible) {
  return AppelerMethode<&IServiceLibelleHeure::ModifierVisibleImpression>(position, place, visible);
}
// The three arrays are passed as they are, with no comparison of their lengths and no early return
// on an empty list in this function.
bool ModifierTableauHoraireLibelleHeures(const TCardinalDynArray& places, const TStringDynArray& debuts,
                                         const TStringDynArray& fins) {
  return AppelerMethode<&IServiceLibelleHeure::ModifierTableauHoraire>(places, debuts, fins);
}
bool ModifierTableauVisibleEcranLibelleHeures(const TCardinalDynArray& places, const TBooleanDynArray& debuts,
                                              const TBooleanDynArray& fins) {
  return AppelerMethode<&IServiceLibelleHeure::ModifierTableauVisibleEcran>(places, debuts, fins);
}
bool ModifierTableauVisibleImpressionLibelleHeures(const TCardinalDynArray& places, const TBooleanDynArray& debuts,
                                                   const TBooleanDynArray& fins) {
  return AppelerMethode<&IServiceLibelleHeure::ModifierTableauVisibleImpression>(places, debuts, fins);
}

bool CreerCalendrier(const std::string& libelle, uint32_t modele) {
  return CreerParMethode<&IServiceCalendrier::Creer>(DonneeCalendrier,
                                                     TexteCourt(libelle, LargeurLibelleCalendrier), modele);
}

// The record is untyped, so the compiler cannot check it: it must be a calendar record. The helper
// makes the article from it and the lambda receives that article for the call.
bool ModifierCalendrier(uint32_t numero, const void* calendrier) {
  return ModifierArticleParService<IServiceCalendrier>(
      std::string(DonneeCalendrier), calendrier,
      [&](IServiceCalendrier& s, TObjetNetArticle* article) { return s.Modifier(numero, article); });
}

bool ModifierLibelleCalendrier(uint32_t numero, const std::string& libelle) {
  const std::string court = TexteCourt(libelle, LargeurLibelleCalendrier);
  return AppelerService<IServiceCalendrier>([&](IServiceCalendrier& s) { return s.ModifierLibelle(numero, court); });
}

// Joins the numbered form with the uncut label, so the cut is made in one place.
bool ModifierLibelleCalendrierCourant(const std::string& libelle) {
  return ModifierLibelleCalendrier(ArticleCourantDe(DonneeCalendrier), libelle);
}

VT_ENVELOPPE_SUPPRESSION(SupprimerTableauCalendriers, &IServiceCalendrier::SupprimerTableau)

}  // namespace vt
