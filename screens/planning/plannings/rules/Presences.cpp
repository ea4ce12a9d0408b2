/*
 * Builds, for each resource of the kind shown, the weeks in which it has placed courses and its
 * minutes in each of them. A rebuild empties the table, gathers the placed courses, then walks the
 * relations of each one and adds its length to every week shared by course and link. The readers
 * look up that table only, so they answer from the last rebuild.
 */
#include "screens/planning/plannings/rules/Presences.h"

#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "domain/relations/SupRelationCours.h"

namespace vt {

std::optional<int64_t> MinutesDePlaces(uint64_t places, uint32_t placesParHeure) {
  // A grid without places per hour has no time to give.
  if (placesParHeure == 0) return std::nullopt;
  // Multiplying before dividing keeps parts of an hour: 3 places at 2 per hour give 180 / 2 = 90
  // minutes, where dividing first would give 60.
  return static_cast<int64_t>(places * 60 / placesParHeure);
}

void TPresences::Reconstruire(TypeGenreRessource genreAffiche) {
  presences_.clear();
  if (!XiCours) return;
  // The courses are copied first, so that the relation walks do not run inside the walk over the
  // course index.
  std::vector<std::pair<uint32_t, TypeCoursXi>> cours;
  ParcourirIndex(XiCours, 1, static_cast<const TypeCoursXi*>(nullptr), [&](const TypeCoursXi& c, uint32_t n) {
    if (Parente(c) != TypeParenteCours::CoursPere && EstPlace(c.etat)) cours.emplace_back(n, c);
    return true;
  });
  for (const auto& [numero, c] : cours) {
    const std::optional<int64_t> minutes = MinutesDePlaces(c.duree, PlacesParHeure());
    ParcourirRelationsDuCours(
        numero,
        [&] {
          const TypeRelationCoursXi& r = RelationCoursCourante();
          // The mask keeps bits 1 to 52, the same weeks as the loop below, so a resource without a
          // shared week gets no entry.
          const uint64_t semaines = r.semaines & c.domaineCours.semaines.Semaines() & 0x001FFFFFFFFFFFFEull;
          if (!semaines) return false;
          const TypeGenreRessource g = TRessource::Genre(r.ressource);
          // For classes, a TD group or an option counts only when it has a reference resource, and
          // it is stored under its own number, not under that resource's.
          const bool retenue = genreAffiche == TypeGenreRessource::Classe
                                   ? (g == TypeGenreRessource::Classe ||
                                      ((g == TypeGenreRessource::TD || g == TypeGenreRessource::Option) &&
                                       TRessource::RessourceDeReference(r.ressource) != 0))
                                   : g == genreAffiche;
          if (!retenue) return false;
          TPresenceRessource& p = presences_[r.ressource];
          // Weeks are marked even when the grid gives no minutes, in which case the totals stay at
          // 0.
          p.semaines |= semaines;
          for (int w = 1; w <= 52; ++w)
            if ((semaines >> w) & 1u) p.minutes[static_cast<size_t>(w)] += minutes.value_or(0);
          return false;
        },
        true);
  }
}

// The pointer leads into the map, so it must not be kept across a rebuild or Vider.
const TPresenceRessource* TPresences::Presence(uint32_t ressource) const {
  const auto it = presences_.find(ressource);
  return it == presences_.end() ? nullptr : &it->second;
}

int64_t TPresences::Minutes(uint32_t ressource, int semaine) const {
  const TPresenceRessource* p = Presence(ressource);
  return p && semaine >= 1 && semaine <= 52 ? p->minutes[static_cast<size_t>(semaine)] : 0;
}

std::string TPresences::TexteDuree(uint32_t ressource, int semaine) const {
  return TexteMinutesPresence(Minutes(ressource, semaine));
}

std::string TexteMinutesPresence(int64_t m) {
  // The remainder is padded to two digits: 65 minutes give 1 and 5, written "1h05".
  const int64_t minutes = m % 60;
  return std::to_string(m / 60) + "h" + (minutes < 10 ? "0" : "") + std::to_string(minutes);
}

}  // namespace vt
