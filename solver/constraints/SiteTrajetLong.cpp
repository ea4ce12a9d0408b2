/*
 * Turns the courses around the evaluated one, its cousins, into forbidden ranges of days when the
 * travel between two sites is counted in days or weeks, then reports those ranges at each place.
 * Concerne empties the list, AjouterCousin fills it through Decaler and Interdire, and Evaluer
 * only reads it, so the calls must come in that order. The records hold pointers to the cousins,
 * which must stay alive until the last Evaluer.
 */
#include "solver/constraints/SiteTrajetLong.h"

#include <bit>

#include "base/temps/Jours.h"
#include "domain/sites/SingletonSites.h"
#include "solver/constraints/OutilsContraintes.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
using G = TypeGenreRessource;
// Long enough for any year; keeps the day arithmetic within 32 bits.
constexpr int64_t JoursMax = 7 * 60;
}  // namespace

bool TContrainteSiteTrajetLong::EnregistrerBesoins(TContexteEvalCours* contexte) {
  if (contexte)
    for (TRelationCoursVT* r : contexte->Relations()) {
      const G g = r->relation.genre;
      if (g == G::Professeur || EstGenreEleves(g)) r->besoinTous = true;
    }
  // Without forbidden journeys the kind does not apply (Concerne) and reads
  // nothing outside the evaluated weeks.
  return Sites().AvecInterdictions();
}

bool TContrainteSiteTrajetLong::Concerne(TContexteEvalCours& contexte) {
  interdictions_.clear();
  return TContrainteSite::Concerne(contexte) && Sites().AvecInterdictions();
}

void TContrainteSiteTrajetLong::Decaler(int32_t jour, int64_t distance, int32_t& semaines, int32_t& indice) const {
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  const int32_t h = ouvres.JourDIndice(jour);  // 1 Monday .. 7 Sunday
  const int64_t x = h - 1 + distance;
  // Floor division, because x is negative before the cousin's week: a cousin on Monday (h = 1) at
  // distance -1 gives x = -1, semaines = -1 and j = 7, the Sunday before.
  semaines = int32_t(x >= 0 ? x / 7 : -((-x + 6) / 7));
  int32_t j = int32_t(x - int64_t(semaines) * 7) + 1;
  // Towards the cousin's weekday: forwards for a day before it, backwards
  // for a day after it.
  const int32_t pas = distance < 0 ? 1 : -1;
  // The walk stops on the cousin's own day at the latest, and after seven steps if no day is
  // worked. With Sunday off, the Sunday of that example becomes Monday and semaines returns to 0.
  for (int n = 0; n < 7 && !ouvres.EstJourOuvre(j) && !(semaines == 0 && j == h); ++n) {
    j += pas;
    if (j > 7) j = 1, ++semaines;
    if (j < 1) j = 7, --semaines;
  }
  indice = ouvres.RangJourOuvre(j, 1);
}

void TContrainteSiteTrajetLong::Interdire(int semaine, int32_t premier, int32_t dernier, const TCousinageVT& c) {
  // The cousin's ranges are the last ones: its weeks of one range gather
  // into one record.
  for (auto it = interdictions_.rbegin(); it != interdictions_.rend() && it->cousin == &c; ++it)
    if (it->premierJour == premier && it->dernierJour == dernier) {
      it->semaines |= uint64_t(1) << semaine;
      return;
    }
  interdictions_.push_back({uint64_t(1) << semaine, premier, dernier, &c});
}

void TContrainteSiteTrajetLong::AjouterCousin(const TCousinageVT& c) {
  const int32_t jour = c.point.jour;
  if (jour < 0) return;
  for (const auto& [s2, w2] : sitesCousin_)
    for (const auto& [s1, w1] : sitesCours_) {
      if (s1 == s2) continue;
      const TypeDelaiTrajetPlaces aller = Trajet(s1, s2), retour = Trajet(s2, s1);
      // Genre 2 gives the travel in days and genre 3 in weeks; other kinds leave both sides at 0
      // and forbid nothing here.
      int64_t av = aller.genre == 2 ? std::min<int64_t>(aller.valeur, JoursMax) : 0;
      int64_t ap = retour.genre == 2 ? std::min<int64_t>(retour.valeur, JoursMax) : 0;
      const int64_t sv = aller.genre == 3 ? std::min<int64_t>(aller.valeur, 8) : 0;
      const int64_t sp = retour.genre == 3 ? std::min<int64_t>(retour.valeur, 8) : 0;
      // Weeks reach back to the first day of the cousin's week, then over sv - 1 more: jour = 2
      // and sv = 2 give 3 + 7 = 10 days, the cousin's day included.
      if (sv > 0) av = std::max<int64_t>(av, jour + 1 + 7 * (sv - 1));
      if (sp > 0) ap = std::max<int64_t>(ap, 7 * sp - jour - 1);
      if (av == 0 && ap == 0) continue;
      int32_t semaineFin = 0, jourFin = jour, semaineDebut = 0, jourDebut = jour;
      // Both lengths include the cousin's day, hence the - 1: a length of 1 is distance 0.
      if (ap > 0) Decaler(jour, ap - 1, semaineFin, jourFin);
      if (av > 0) Decaler(jour, -(av - 1), semaineDebut, jourDebut);
      for (uint64_t m = w2 & c.semaines.Semaines() & D::MasqueSemaines; m; m &= m - 1) {
        const int i = std::countr_zero(m);
        const int j = i + semaineDebut, fin = i + semaineFin;
        // The bounds are tested before the shift, since w can fall outside the year and even below
        // 0.
        auto dans = [&](int w) { return w >= 1 && w <= 52 && ((w1 >> w) & 1); };
        if (j == fin) {
          if (dans(j)) Interdire(j, jourDebut, jourFin, c);
          continue;
        }
        // A range over several weeks is cut in three: the end of its first week, whole weeks
        // between, and the start of its last.
        if (dans(j)) Interdire(j, jourDebut, 6, c);
        for (int w = std::max(j + 1, 1); w < fin && w <= 52; ++w)
          if (dans(w)) Interdire(w, 0, 6, c);
        if (dans(fin)) Interdire(fin, 0, jourFin, c);
      }
    }
}

void TContrainteSiteTrajetLong::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  const uint64_t restantes = d.SemainesRestantes().Semaines();
  if (!restantes) return;
  for (const Interdiction& x : interdictions_)
    if (const uint64_t s = x.semaines & restantes; s && p.jour >= x.premierJour && p.jour <= x.dernierJour)
      SignalerCousinGenantSurSemaines(d, DSitesDureeTrajet, *x.cousin, D::DepuisEntier64(s));
}

}  // namespace vt
