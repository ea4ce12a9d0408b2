/*
 * Accumulates, week by week, what the constraints add to a place's value, and grades blocked weeks
 * from the recorded diagnostics. Additions write a constraint row and, once weighted, the total
 * row; comparisons read only the totals. The weights are shared by the whole process and applied
 * at the moment of adding, so they must be set before values are built: a later change leaves
 * existing totals as they were.
 */
#include "solver/engine/ValeurPlaceCours.h"

#include <cstring>

#include "domain/placement/ParcoursSemaines.h"

namespace vt {

namespace {
constexpr TypePoidsLignes PoidsInitiaux{15, 50, 0, 0, 500, -10, 1, 0};
TypePoidsLignes& PoidsCourants() {
  static TypePoidsLignes p = PoidsInitiaux;
  return p;
}
// Week w of the set is at position w - 1 of a row.
template <class F>
void PourChaquePosition(const TypeDomaineHebdomadaire& semaines, F&& f) {
  PourChaqueSemaine(Masque64(semaines), [&](int w) { f(std::size_t(w - 1)); });
}
}  // namespace

const TypePoidsLignes& TValeurPlaceCours::Poids() noexcept { return PoidsCourants(); }

void TValeurPlaceCours::DefinirPoids(int32_t voeuCours, int32_t voeuRessource, int32_t superposerTD,
                                     int32_t maxHoraireJourMatiere) {
  // The course wish comes first among the arguments but second among the rows (row 1, after the
  // resource wish), so swapping two arguments would go unnoticed.
  TypePoidsLignes& p = PoidsCourants();
  p.fill(0);
  p[LVValeurPlace] = 1;
  p[LVVoeuCours] = voeuCours;
  p[LVVoeuRessource] = voeuRessource;
  p[LVSuperposerTD] = superposerTD;
  p[LVMaxHoraireJourMatiere] = maxHoraireJourMatiere;
}

void TValeurPlaceCours::FixerPoids(int32_t ligne, int32_t poids) {
  // Row 7 is the total itself: its weight cannot be set here and stays 0.
  if (ligne >= 0 && ligne < LVTotal) PoidsCourants()[std::size_t(ligne)] = poids;
}

void TValeurPlaceCours::PoidsParDefaut() { PoidsCourants() = PoidsInitiaux; }

// One clearing of the whole block: the rows filled one value at a time made
// a loop of 520 stores for every value of a place.
void TValeurPlaceCours::Reinitialiser() { std::memset(lignes_.data(), 0, sizeof lignes_); }

int64_t TValeurPlaceCours::Comparer(const TValeurPlaceCours& a, const TValeurPlaceCours& b,
                                    const TypeDomaineHebdomadaire& semaines) {
  int64_t r = 0;
  // On one week, totals of 50 for a and 15 for b give -35, which puts a first.
  PourChaquePosition(semaines, [&](std::size_t i) { r += int64_t(b.Totaux()[i]) - a.Totaux()[i]; });
  return r;
}

int32_t TValeurPlaceCours::Comparer(const TValeurPlace& autre) const {
  const auto* b = CommeValeurCours(autre);
  // A value of another type gives 0, the same answer as equal totals.
  if (!b) return 0;
  const int64_t r = Comparer(*this, *b, DomainePlein);
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

void TValeurPlaceCours::AjouterNombre(int32_t ligne, int32_t n, const TypeDomaineHebdomadaire& semaines) {
  if (ligne < 0 || ligne >= LVTotal) return;
  // With weight 50, an n of 2 adds 2 to the row and 100 to the total; with weight -10, an n of 3
  // adds 3 to the row and leaves the total alone.
  const int64_t pondere = int64_t(Poids()[std::size_t(ligne)]) * n;
  auto& l = lignes_[std::size_t(ligne)];
  auto& total = lignes_[LVTotal];
  PourChaquePosition(semaines, [&](std::size_t i) {
    AjouterAuCumul(l[i], n);
    if (pondere > 0) AjouterAuCumul(total[i], pondere);
  });
}

void TValeurPlaceCours::AjouterParSemaine(int32_t ligne, const TypeValeursSemaines& montants,
                                          const TypeDomaineHebdomadaire& semaines) {
  if (ligne < 0 || ligne >= LVTotal) return;
  const int32_t poids = Poids()[std::size_t(ligne)];
  auto& l = lignes_[std::size_t(ligne)];
  auto& total = lignes_[LVTotal];
  PourChaquePosition(semaines, [&](std::size_t i) {
    AjouterAuCumul(l[i], montants[i]);
    if (poids > 0) AjouterAuCumul(total[i], int64_t(poids) * montants[i]);
  });
}

void TValeurPlaceCours::CompterSemaines(const TypeDomaineHebdomadaire& premieres,
                                        const TypeDomaineHebdomadaire& secondes) {
  // Rows 8 and 9 have no weight and never reach the total; a week in both sets counts once in each
  // row.
  PourChaquePosition(premieres, [&](std::size_t i) { AjouterAuCumul(lignes_[LVPremieresSemaines][i], 1); });
  PourChaquePosition(secondes, [&](std::size_t i) { AjouterAuCumul(lignes_[LVSecondesSemaines][i], 1); });
}

void TDiagnosticPlaceCours::SemainesParNiveau(int semaine, std::array<bool, 3>& niveaux) const {
  TypeSymptomes s = 0;
  for (int32_t i = 0; i < Nombre(); ++i) {
    const TypeDiagnostic& d = Diagnostic(i);
    // The bound keeps the shift inside the 32-bit mask. Wishes (ordinals 9 and 10) are in none of
    // the three groups, so they raise no level.
    if (d.semaines.Contient(semaine) && d.symptome < 32) s |= Symptome(d.symptome);
  }
  niveaux = {(s & SymptomesGroupeA) != 0, (s & SymptomesGroupeC) != 0, (s & SymptomesGroupeB) != 0};
}

// Does for all weeks at once what SemainesParNiveau does for one, in the same order A, C, B:
// ordinal 5 on weeks 3 and 4 sets bits 3 and 4 of groupes[1].
bool TDiagnosticPlaceCours::SemainesDesGroupes(std::array<uint64_t, 3>& groupes) const {
  groupes = {};
  for (int32_t i = 0; i < Nombre(); ++i) {
    const TypeDiagnostic& d = Diagnostic(i);
    if (d.symptome >= 32) continue;
    const TypeSymptomes s = Symptome(d.symptome);
    const uint64_t w = Masque64(d.semaines);
    if (s & SymptomesGroupeA) groupes[0] |= w;
    if (s & SymptomesGroupeC) groupes[1] |= w;
    if (s & SymptomesGroupeB) groupes[2] |= w;
  }
  return true;
}

}  // namespace vt
