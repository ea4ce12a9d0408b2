/*
 * Refuses starting places that leave too few free places to travel between the course's site and
 * that of a cousin. All the work is done as cousins arrive: AjouterCousin turns travel times into
 * ranges of forbidden starts, and Evaluer only reports what is registered at the place. It relies
 * on sitesCousin_, filled by CousinConcerne for the same cousin just before.
 */
#include "solver/constraints/SiteTrajet.h"

#include <bit>

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
// Travel times in places; a travel longer than a day reaches every place.
int32_t Places(const TypeDelaiTrajetPlaces& t) { return t.genre == 1 ? int32_t(std::min<uint32_t>(t.valeur, 100000)) : 0; }
}  // namespace

void TContrainteSiteTrajet::Initialiser() { inscriptions_.Vider(Contexte().ZoneEvaluation()); }

bool TContrainteSiteTrajet::CousinConcerne(const TCousinageVT& c) {
  return JourEvalue(c) && TContrainteSite::CousinConcerne(c);
}

// A range whose first place is after its last registers nothing, which covers a cousin too early
// in the day to have a start before it.
void TContrainteSiteTrajet::Inscrire(const TCousinageVT& c, int32_t premier, int32_t dernier, uint64_t semaines) {
  for (int32_t e = premier; e <= dernier; ++e) {
    const TypePointPlace p = Point(c.point.jour, e);
    inscriptions_.Inscrire(p, c, D::DepuisEntier64(semaines & ~SemainesOccupation(p, c).Semaines()));
  }
}

void TContrainteSiteTrajet::AjouterCousin(const TCousinageVT& c) {
  // Per week, the travel to the cousin's site and back from it.
  std::array<int32_t, 52> aller{}, retour{};
  uint64_t semaines = 0;
  for (const auto& [s2, w2] : sitesCousin_)
    for (const auto& [s1, w1] : sitesCours_) {
      const uint64_t w = w1 & w2 & c.semaines.Semaines();
      if (s1 == s2 || !w) continue;
      const int32_t a = Places(Trajet(s1, s2)), r = Places(Trajet(s2, s1));
      if (a == 0 && r == 0) continue;
      semaines |= w;
      for (uint64_t m = w; m; m &= m - 1) {
        const auto i = std::size_t(std::countr_zero(m) - 1);
        // When either course has several sites in a week, the longest travel in each direction is
        // kept.
        aller[i] = std::max(aller[i], a);
        retour[i] = std::max(retour[i], r);
      }
    }
  if (!semaines) return;
  const TypeZonePlaces& z = Contexte().ZoneEvaluation();
  const int32_t debut = c.point.place, k = c.duree, d = Contexte().Duree();
  // Weeks of equal travel share their registrations.
  uint64_t restantes = semaines;
  // Each pass takes the first week left and all those with the same two travel times, so the loop
  // ends once every week has been removed.
  while (restantes) {
    const auto i = std::size_t(std::countr_zero(restantes) - 1);
    uint64_t memes = 0;
    for (uint64_t m = restantes; m; m &= m - 1) {
      const auto j = std::size_t(std::countr_zero(m) - 1);
      if (aller[j] == aller[i] && retour[j] == retour[i]) memes |= m & (~m + 1);
    }
    restantes &= ~memes;
    // Before the cousin, the start must leave fewer than t free places: with a cousin at 8, a
    // course of 2 slots and a travel of 2, starts 5 and 6 are refused and 4 is allowed.
    if (const int32_t t = aller[i]; t > 0)
      Inscrire(c, std::max(z.premierePlace, debut + 1 - d - t), debut - d, memes);
    // After a cousin of 2 slots at 8, a return travel of 2 refuses starts 10 and 11.
    if (const int32_t t = retour[i]; t > 0)
      Inscrire(c, debut + k, std::min(z.dernierePlace, debut + k + t - 1), memes);
  }
}

void TContrainteSiteTrajet::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  inscriptions_.Signaler(p, d, DSitesDureeTrajet);
}

}  // namespace vt
