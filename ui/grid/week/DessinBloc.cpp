/*
 * Works out the measures of a course block and keeps the state of its button strip. The free
 * functions are plain arithmetic with no state. In TBoutonsBloc, a new course count or zone goes
 * through CalculerCases, which sets the slot count, the scrolling and the first position shown;
 * the slot and arrow methods then read those values. Positions count from 1, and Selectionnes must
 * stay sorted for the binary searches.
 */
#include "ui/grid/week/DessinBloc.h"

#include <algorithm>
#include <bit>

namespace vt {

namespace {
// A product divided to the nearest integer.
int32_t Pourcent(int32_t a, int32_t pourcent) noexcept {
  const int64_t p = int64_t{a} * pourcent;
  // Half of 100 is added with the product's sign before the division truncates: 15% of 30 is 450,
  // then 500 / 100 = 5.
  return static_cast<int32_t>((p + (p >= 0 ? 50 : -50)) / 100);
}
}  // namespace

int32_t HauteurFonteBloc(int32_t h, int32_t p) noexcept {
  // A row 20 high gives (5 - 40) / 3 = -11 for one place per hour, and the same for two.
  return p > 1 ? (5 - h * p) / 3 : (5 - 2 * h * p) / 3;
}

int32_t TaillePointsBloc(int32_t hauteurFonte) noexcept {
  const int32_t pixels = hauteurFonte < 0 ? -hauteurFonte : hauteurFonte;
  // 72 points to 96 pixels, rounded by the 48: 9 pixels give 696 / 96 = 7.
  return std::clamp((pixels * 72 + 48) / 96, 7, 8);
}

TMargesBloc MargesBloc(int32_t e, bool marque) noexcept {
  TMargesBloc m;
  m.Demi = e / 2 + (marque ? 1 : 0);
  // A marked block with e = 3 gets Demi 2 and Marge 3 + 2 + 2 = 7; unmarked, both are 1.
  m.Marge = (marque ? e + m.Demi : 0) + m.Demi;
  return m;
}

TAlignementLigne AlignementLigneBloc(int32_t largeurLigne, int32_t largeurTexte) noexcept {
  if (largeurLigne <= 24) return alAucun;
  return largeurLigne >= largeurTexte + 4 ? alCentre : alGauche;
}

bool NumeroSeanceVisible(int32_t mode, uint64_t semainesLigne, int32_t numero) noexcept {
  return mode >= 1 && mode <= 3 && std::popcount(semainesLigne) == 1 && numero > 0;
}

int32_t TailleBoutonBloc(uint8_t orientation, int32_t w, int32_t h, int32_t d) noexcept {
  const int32_t cote = orientation == 2 ? std::min(Pourcent(w, 15), Pourcent(h, 25 * d))
                                        : std::min(Pourcent(w, 25 * d), Pourcent(h, 15));
  return std::max(cote, 8);
}

void TBoutonsBloc::SetNombreCours(int32_t n, uint8_t orientation) {
  if (n != NombreCours) NombreCours = n;
  if (Affiches.empty()) Affiches.push_back(1);
  CalculerCases(orientation);
}

bool TBoutonsBloc::SetZone(const TRect& zone, uint8_t orientation) {
  if (zone == ZoneBoutons) return false;
  ZoneBoutons = zone;
  CalculerCases(orientation);
  return true;
}

void TBoutonsBloc::CalculerCases(uint8_t orientation) {
  const int32_t a = orientation == 2 ? ZoneBoutons.bottom : ZoneBoutons.right;
  const int32_t b = orientation == 2 ? ZoneBoutons.right : ZoneBoutons.bottom;
  // Slots are squares as wide as the strip is thick: 100 by 20 gives 5. A thickness of 0 means no
  // limit, so no scrolling.
  NombreCases = b > 0 ? a / b : INT32_MAX;
  Defilement = NombreCases < NombreCours;
  if (!Defilement) Premier = 1;
  else if (int64_t{NombreCases} - 2 + Premier - 1 > NombreCours) Premier = NombreCours - (NombreCases - 2) + 1;
}

int32_t TBoutonsBloc::NombreCasesUtilisees() const noexcept { return std::min(NombreCours, NombreCases); }

TRect TBoutonsBloc::Case(int32_t i, uint8_t orientation) const noexcept {
  const TRect& z = ZoneBoutons;
  if (orientation == 2) return {z.left, (i - 1) * z.right + z.top, z.right, i * z.right + z.top};
  return {(i - 1) * z.bottom + z.left, z.top, i * z.bottom + z.left, z.bottom};
}

int32_t TBoutonsBloc::PositionDeCase(int32_t i) const noexcept {
  if (EstFlecheDebut(i) || EstFlecheFin(i)) return 0;
  // When scrolling, slot 1 is an arrow, so slot 2 shows Premier itself.
  return Premier + i - 1 - (Defilement ? 1 : 0);
}

int32_t TBoutonsBloc::CaseSousPoint(TPoint p, uint8_t orientation) const noexcept {
  for (int32_t i = 1; i <= NombreCasesUtilisees(); ++i)
    if (Case(i, orientation).Contient(p)) return i;
  return 0;
}

bool TBoutonsBloc::Avancer() {
  // With 8 courses and 5 slots, two of them arrows, Premier stops at 6, where 8 < 5 + 6 - 2.
  if (NombreCours < NombreCases + Premier - 2) return false;
  ++Premier;
  return true;
}

bool TBoutonsBloc::Reculer() {
  if (Premier < 2) return false;
  --Premier;
  return true;
}

void TBoutonsBloc::Selectionner(int32_t position, bool ctrl) {
  const auto it = std::lower_bound(Selectionnes.begin(), Selectionnes.end(), position);
  if (!ctrl) Selectionnes = {position};
  else if (it != Selectionnes.end() && *it == position) Selectionnes.erase(it);
  else Selectionnes.insert(it, position);
  if (!Selectionnes.empty()) {
    Affiches = Selectionnes;
  } else {
    // Deselecting the last position keeps what was displayed and adds position 1 in order: {3}
    // becomes {1, 3}.
    const auto un = std::lower_bound(Affiches.begin(), Affiches.end(), 1);
    if (un == Affiches.end() || *un != 1) Affiches.insert(un, 1);
  }
}

void TBoutonsBloc::AjusterAffiches(bool garderUnique) {
  if (!Selectionnes.empty()) Affiches = Selectionnes;
  else if (!(garderUnique && Affiches.size() == 1)) Affiches = {1};
}

}  // namespace vt
