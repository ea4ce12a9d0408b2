/*
 * Keeps, for each place of a row, a sorted list of course numbers without duplicates, and joins
 * neighbouring places of a day into runs. Adding, removing and the shared-course test use binary
 * searches, so they depend on that sorting. Parcourir asks EtendreBloc for the run around each
 * place it reaches, then resumes after the end of that run.
 */
#include "ui/grid/week/OccupationLigne.h"

#include <algorithm>

namespace vt {

namespace {

// The set must already be sorted: each insertion at the lower bound keeps it so, while the other
// list may come in any order.
void Unir(std::vector<uint32_t>& ensemble, const std::vector<uint32_t>& autres) {
  for (uint32_t c : autres) {
    const auto it = std::lower_bound(ensemble.begin(), ensemble.end(), c);
    if (it == ensemble.end() || *it != c) ensemble.insert(it, c);
  }
}

}  // namespace

void TOccupationLigne::Redimensionner(int32_t nombreJours, int32_t placesParJour) {
  jours_ = std::max(nombreJours, 0);
  placesParJour_ = std::max(placesParJour, 0);
  places_.assign(static_cast<size_t>(jours_) * static_cast<size_t>(placesParJour_), {});
}

void TOccupationLigne::Vider() {
  for (auto& p : places_) p.clear();
}

void TOccupationLigne::AjouterCours(uint32_t cours, int64_t premiere, int64_t nombre) {
  if (cours == 0) return;
  // The sum is made in 64 bits and cut to the row: with 10 places, a course of 3 places starting
  // at 9 marks place 9 alone.
  const int64_t debut = std::max<int64_t>(premiere, 0), fin = std::min<int64_t>(premiere + nombre, NombrePlaces());
  for (int64_t p = debut; p < fin; ++p) Unir(places_[static_cast<size_t>(p)], {cours});
}

void TOccupationLigne::RetirerCours(uint32_t cours, int64_t premiere, int64_t nombre) {
  if (cours == 0) return;
  const int64_t debut = std::max<int64_t>(premiere, 0), fin = std::min<int64_t>(premiere + nombre, NombrePlaces());
  for (int64_t p = debut; p < fin; ++p) {
    auto& v = places_[static_cast<size_t>(p)];
    const auto it = std::lower_bound(v.begin(), v.end(), cours);
    if (it != v.end() && *it == cours) v.erase(it);
  }
}

const std::vector<uint32_t>& TOccupationLigne::Cours(int64_t place) const {
  static const std::vector<uint32_t> aucun;
  return place >= 0 && place < NombrePlaces() ? places_[static_cast<size_t>(place)] : aucun;
}

bool TOccupationLigne::Rencontre(int32_t place, const std::vector<uint32_t>& cours) const {
  const auto& ici = Cours(place);
  return std::any_of(ici.begin(), ici.end(), [&](uint32_t c) { return std::binary_search(cours.begin(), cours.end(), c); });
}

// With one day of 4 places holding {1}, {1, 2}, {2} and nothing, a start at place 2 goes back to
// 0, then forward to 3: courses 1 and 2, length 3.
TRunCours TOccupationLigne::EtendreBloc(int32_t p) const {
  TRunCours run;
  if (p < 0 || p >= NombrePlaces() || placesParJour_ <= 0) {
    run.Debut = p;
    return run;
  }
  Unir(run.Cours, Cours(p));
  // Backward while the previous place is in the same day and shares a course.
  while (!run.Cours.empty() && p > 0 && (p - 1) % placesParJour_ != placesParJour_ - 1 && Rencontre(p - 1, run.Cours)) {
    --p;
    Unir(run.Cours, Cours(p));
  }
  run.Debut = p;
  if (run.Cours.empty()) return run;
  // Forward up to the end of the day or the first place sharing nothing.
  do {
    Unir(run.Cours, Cours(p));
    ++p;
  } while (p < NombrePlaces() && p % placesParJour_ != 0 && Rencontre(p, run.Cours));
  run.Longueur = p - run.Debut;
  return run;
}

void TOccupationLigne::Parcourir(int32_t premiere, int32_t nombre, const std::function<void(const TRunCours&)>& bloc,
                                 const std::function<void(int32_t)>& vide) const {
  const int64_t fin = std::min<int64_t>(int64_t{premiere} + nombre, NombrePlaces());
  int64_t p = std::max(premiere, 0);
  while (p < fin) {
    const TRunCours run = EtendreBloc(static_cast<int32_t>(p));
    if (!run.Cours.empty()) {
      bloc(run);
      // The run contains p even when it began before the range, so the walk moves forward and
      // gives each run once.
      p = run.Debut + run.Longueur;
    } else {
      if (vide) vide(static_cast<int32_t>(p));
      ++p;
    }
  }
}

}  // namespace vt
