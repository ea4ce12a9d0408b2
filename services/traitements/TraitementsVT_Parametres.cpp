#include "services/traitements/TraitementsVT_Parametres.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view DonneeCalendrier = "CALENDRIER";
constexpr unsigned LargeurLibelleCalendrier = 30;

template <class F>
bool DemiPension(F&& appel) {
  return AppelerService<IServiceDemiPension>(std::forward<F>(appel));
}
template <class F>
bool LibelleHeure(F&& appel) {
  return AppelerService<IServiceLibelleHeure>(std::forward<F>(appel));
}
}  // namespace

bool ModifierDebutDemiPension(uint32_t v) {
  return DemiPension([&](IServiceDemiPension& s) { s.ModifierDebut(v); });
}
bool ModifierFinDemiPension(uint32_t v) {
  return DemiPension([&](IServiceDemiPension& s) { s.ModifierFin(v); });
}
bool ModifierDureeServiceDemiPension(uint32_t v) {
  return DemiPension([&](IServiceDemiPension& s) { s.ModifierDureeService(v); });
}
bool ModifierGenresRessourcesDemiPension(TypeListeGenreRessource v) {
  return DemiPension([&](IServiceDemiPension& s) { s.ModifierGenresRessources(v); });
}
bool ModifierRegroupementAutourDPDemiPension(bool v) {
  return DemiPension([&](IServiceDemiPension& s) { s.ModifierRegroupementAutourDP(v); });
}
bool ModifierEspacementMinimumClasseDemiPension(uint32_t v) {
  return DemiPension([&](IServiceDemiPension& s) { s.ModifierEspacementMinimumClasse(v); });
}
bool ModifierEspacementMinimumProfesseurDemiPension(uint32_t v) {
  return DemiPension([&](IServiceDemiPension& s) { s.ModifierEspacementMinimumProfesseur(v); });
}
bool ModifierPlaceDemiJourneeDemiPension(uint32_t v) {
  return DemiPension([&](IServiceDemiPension& s) { s.ModifierPlaceDemiJournee(v); });
}
bool ModifierPauseActiveDemiPension(TypePause pause, bool active) {
  return DemiPension([&](IServiceDemiPension& s) { s.ModifierPauseActive(pause, active); });
}
bool ModifierPausePlaceDemiPension(TypePause pause, uint32_t place) {
  return DemiPension([&](IServiceDemiPension& s) { s.ModifierPausePlace(pause, place); });
}

bool ModifierHoraireLibelleHeure(TypePositionPlage position, uint32_t place, const std::string& horaire) {
  return LibelleHeure([&](IServiceLibelleHeure& s) { s.ModifierHoraire(position, place, horaire); });
}
bool ModifierVisibleEcranLibelleHeure(TypePositionPlage position, uint32_t place, bool visible) {
  return LibelleHeure([&](IServiceLibelleHeure& s) { s.ModifierVisibleEcran(position, place, visible); });
}
bool ModifierVisibleImpressionLibelleHeure(TypePositionPlage position, uint32_t place, bool visible) {
  return LibelleHeure([&](IServiceLibelleHeure& s) { s.ModifierVisibleImpression(position, place, visible); });
}
bool ModifierTableauHoraireLibelleHeures(const TCardinalDynArray& places, const TStringDynArray& debuts,
                                         const TStringDynArray& fins) {
  return LibelleHeure([&](IServiceLibelleHeure& s) { s.ModifierTableauHoraire(places, debuts, fins); });
}
bool ModifierTableauVisibleEcranLibelleHeures(const TCardinalDynArray& places, const TBooleanDynArray& debuts,
                                              const TBooleanDynArray& fins) {
  return LibelleHeure([&](IServiceLibelleHeure& s) { s.ModifierTableauVisibleEcran(places, debuts, fins); });
}
bool ModifierTableauVisibleImpressionLibelleHeures(const TCardinalDynArray& places, const TBooleanDynArray& debuts,
                                                   const TBooleanDynArray& fins) {
  return LibelleHeure([&](IServiceLibelleHeure& s) { s.ModifierTableauVisibleImpression(places, debuts, fins); });
}

bool CreerCalendrier(const std::string& libelle, uint32_t modele) {
  return CreerParMethode<&IServiceCalendrier::Creer>(DonneeCalendrier,
                                                     TexteCourt(libelle, LargeurLibelleCalendrier), modele);
}

bool ModifierCalendrier(uint32_t numero, const void* calendrier) {
  return ModifierArticleParService<IServiceCalendrier>(
      std::string(DonneeCalendrier), calendrier,
      [&](IServiceCalendrier& s, TObjetNetArticle* article) { return s.Modifier(numero, article); });
}

bool ModifierLibelleCalendrier(uint32_t numero, const std::string& libelle) {
  const std::string court = TexteCourt(libelle, LargeurLibelleCalendrier);
  return AppelerService<IServiceCalendrier>([&](IServiceCalendrier& s) { return s.ModifierLibelle(numero, court); });
}

bool ModifierLibelleCalendrierCourant(const std::string& libelle) {
  return ModifierLibelleCalendrier(ArticleCourantDe(DonneeCalendrier), libelle);
}

bool SupprimerTableauCalendriers(const TCardinalDynArray& calendriers) {
  return AppelerServiceSurTableau<IServiceCalendrier>(calendriers, [&](IServiceCalendrier& s) {
    return s.SupprimerTableau(calendriers, OOT_ContinuerSiErreur);
  });
}

}  // namespace vt
