/*
 * Works out the occupation of one resource as minutes and as display text. The three entry points
 * form a chain: the room version builds the settings, the text version drops the minutes, and the
 * last one filters by kind, computes the total and formats it.
 */
#include "screens/planning/occupation/TexteOccupationSalle.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "data/ressources/AccesRessources.h"
#include "domain/occupation/TauxOccupation.h"
#include "screens/planning/occupation/ReglagesOccupation.h"

namespace vt {

namespace {

// The kind of resource an occupation display of that list counts.
bool CompteeParLaListe(uint32_t ressource, uint8_t genreListe) {
  using G = TypeGenreRessource;
  // Checked first, so the kind is not asked of a number that isn't in the base.
  if (!TRessource::Existe(ressource)) return false;
  const G g = TRessource::Genre(ressource);
  switch (genreListe) {
    case GenreListeProfesseurs: return g == G::Professeur;
    case GenreListeDiplomes: return g == G::Classe || g == G::TD || g == G::Option;
    case GenreListeSalles: return g == G::Salle;
    default: return false;
  }
}

}  // namespace

std::string TexteOccupationSalle(uint32_t salle) {
  TypeReglagesOccupation reglages = ReglagesOccupationCourants();
  // The list shows the weeks being worked on, not those of the rates display.
  reglages.semaines = ParametresTraitement().DomaineTraitement(true);
  return TexteOccupationRessource(salle, GenreListeSalles, reglages);
}

std::string TexteOccupationRessource(uint32_t ressource, uint8_t genreListe, const TypeReglagesOccupation& reglages) {
  return OccupationRessource(ressource, genreListe, reglages).Texte;
}

TypeOccupationRessource OccupationRessource(uint32_t ressource, uint8_t genreListe,
                                            const TypeReglagesOccupation& reglages) {
  if (!CompteeParLaListe(ressource, genreListe)) return {};
  // The user's options are the starting point; the caller's settings then override these three.
  TypeOptionsOccupation options = OptionsOccupationUtilisateur();
  options.joursFeries = reglages.joursFeries;
  options.coursNonPlaces = reglages.coursNonPlaces;
  options.surTotalite = reglages.totale;
  const int64_t minutes = VolumeRessourceSurSemaines(ressource, reglages.semaines, options);
  // The text function numbers its modes differently from the stored parameter: a stored 0 (rates)
  // becomes 1 here, a stored 1 (times) becomes 0, and 2 stays 2.
  const int mode = reglages.dureeBrute ? 2 : reglages.enTaux ? 1 : 0;
  return {TexteTauxOccupation(ressource, minutes, reglages.semaines, mode, "", false, false, options), minutes};
}

}  // namespace vt
