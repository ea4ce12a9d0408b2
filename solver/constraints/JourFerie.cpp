/*
 * Reads the holiday ranges through an installed function and folds them into seven week sets, one
 * per day offset, so that testing a place is a single intersection of weeks. Preparer fills the
 * sets and returns false when no holiday falls on the run; Evaluer relies on them.
 */
#include "solver/constraints/JourFerie.h"

#include <algorithm>
#include <cmath>

#include "base/temps/Jours.h"

namespace vt {

namespace {
TypePortJoursFeries& Port() {
  static TypePortJoursFeries port;
  return port;
}
}  // namespace

void InstallerPortJoursFeries(TypePortJoursFeries port) { Port() = std::move(port); }

bool SemainesFerieesParJour(const TypeDomaineHebdomadaire& run, int32_t jours,
                            std::array<TypeDomaineHebdomadaire, 7>& parDecalage, std::vector<TypePlageFeriee>& plages) {
  parDecalage.fill(DomaineVide);
  plages.clear();
  if (Port()) Port()(plages);
  const double premier = std::floor(TTempsVT::PremiereDate());
  const uint64_t semaines = run.Semaines();
  bool ajoute = false;
  for (const TypePlageFeriee& h : plages) {
    if (!std::isfinite(h.debut) || !std::isfinite(h.fin)) continue;
    // Only the days of the year's 52 weeks: a range reaching outside is
    // clipped to them rather than read past them.
    const double debut = std::clamp(std::floor(h.debut) - premier, 0.0, 52.0 * 7);
    // Day 363 is the last of the 52 weeks. A range ending before the first date gives a negative
    // end, and the loop does not run.
    const double fin = std::min(std::floor(h.fin) - premier, 52.0 * 7 - 1);
    for (int64_t j = int64_t(debut); double(j) <= fin; ++j) {
      // Weeks count from 1 and offsets from 0: day 9 is week 2, offset 2.
      const int semaine = int(j / 7) + 1;
      const int32_t decalage = int32_t(j % 7);
      if (!((semaines >> semaine) & 1) || decalage >= jours) continue;
      parDecalage[std::size_t(decalage)].Inclure(semaine);
      ajoute = true;
    }
  }
  return ajoute;
}

bool TContrainteJourFerie::Preparer(TContexteEvalCours& contexte) {
  TContrainteEval::Preparer(contexte);
  return SemainesFerieesParJour(contexte.Semaines(), contexte.ZoneGrille().nombreJours, parDecalage_, plages_);
}

void TContrainteJourFerie::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  // The sets cover seven offsets only, so other days are turned away before indexing.
  if (p.jour < 0 || p.jour >= 7) return;
  const uint64_t s = parDecalage_[std::size_t(p.jour)].Semaines() & Contexte().Semaines().Semaines() &
                     d.SemainesRestantes().Semaines();
  if (s) d.AjouterDiagnostic(0, DJourFerie, TypeDomaineHebdomadaire::DepuisEntier64(s));
}

}  // namespace vt
