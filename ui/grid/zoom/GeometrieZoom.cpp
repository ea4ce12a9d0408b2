/*
 * Pure arithmetic for the timetable grids: cell coordinates and day settings go in, and minimum
 * sizes, separator kinds or line segments come out, with no state kept between calls. The three
 * line builders first reduce a place counted over the whole grid to a slot of its day, then
 * compare that slot with the limits. Orientation 2 runs time down the rows, so its lines are
 * horizontal; for other values the segments are vertical. The caller draws the segments.
 */
#include "ui/grid/zoom/GeometrieZoom.h"

#include <algorithm>

namespace vt {

int32_t PlacesParHeureGrille(int32_t placesParJour, int32_t heuresParJour) noexcept {
  if (placesParJour < 1 || heuresParJour < 1) return 0;
  return placesParJour / heuresParJour;
}

bool TaillesMinimales(uint8_t mode, uint8_t genre, int32_t pph, uint8_t orientation, int32_t& minCol,
                      int32_t& minRow) noexcept {
  // Mode 1 writes only minRow, so minCol keeps the caller's value; 4 places per hour give a height
  // of 8, and a density other than 2, 4 or 6 answers false.
  if (mode == 1) {
    if (genre != GG_EmploiDuTemps) return false;
    const int32_t h = pph == 2 ? 15 : pph == 4 ? 8 : pph == 6 ? 7 : 0;
    if (h == 0) return false;
    minRow = h;
    return true;
  }
  if (mode != 0) return false;
  struct Taille {
    int32_t col, row;
  };
  const bool lignes = orientation == 2;
  Taille t{0, 0};
  switch (genre) {
    case GG_EmploiDuTemps:
      if (pph == 1) t = {20, 18};
      else if (pph == 2) t = {20, 9};
      else if (pph == 4 || pph == 6) t = {20, 5};
      break;
    case GG_PlanningJour:
      if (pph == 1) t = lignes ? Taille{5, 30} : Taille{30, 25};
      else if (pph == 2) t = lignes ? Taille{5, 15} : Taille{15, 25};
      else if (pph == 4) t = lignes ? Taille{5, 8} : Taille{8, 25};
      else if (pph == 6) t = lignes ? Taille{5, 8} : Taille{5, 25};
      break;
    case GG_PlanningHebdo:
    case GG_PlanningGeneral:
      if (pph == 1) t = lignes ? Taille{25, 30} : Taille{30, 25};
      else if (pph == 2) t = lignes ? Taille{5, 15} : Taille{15, 25};
      else if (pph == 4) t = lignes ? Taille{5, 8} : Taille{8, 25};
      else if (pph == 6) t = lignes ? Taille{5, 5} : Taille{5, 25};
      break;
    default:
      break;
  }
  // Each size in the table has a non-zero col, so 0 here means that no case matched; the outputs
  // are written only past this test.
  if (t.col == 0) return false;
  minCol = t.col;
  minRow = t.row;
  return true;
}

TSeparateurGrille SeparateurJour(TDirectionStyle direction, uint8_t orientation, TCoordonneeGrille c,
                                 int32_t placesParJour) noexcept {
  if (placesParJour < 1) return ssDefaut;
  // With 20 places per day the columns 0, 20 and 40 get the separator; the guard above keeps the
  // modulo from dividing by zero.
  if (direction == ssVertical && orientation == 1 && c.Col % placesParJour == 0) return ssSeparateur;
  if (direction == ssHorizontal && orientation == 2 && c.Row % placesParJour == 0) return ssSeparateur;
  return ssDefaut;
}

namespace {

// Place 29 with 20 places per day is slot 9 of the second day; a day without places gives slot 0.
int32_t Creneau(const TLimitesJournee& l, int32_t place) { return l.placesParJour > 0 ? place % l.placesParJour : 0; }

// The start or end edge of a cell along the time axis, as lunch and pauses draw it.
TTrait Bord(const TRect& r, uint8_t orientation, bool debut, bool cell3D, uint32_t couleur) {
  const int32_t epaisseur = orientation == 2 ? 2 : 1;
  // The rectangle's right and bottom are exclusive: a cell with bottom 20 ends on pixel row 19,
  // and its end line is drawn at y 18.
  if (orientation == 2)
    return debut ? TTrait{{r.left - 1, r.top + 1}, {r.right - 1, r.top + 1}, couleur, epaisseur}
                 : TTrait{{r.left - 1, r.bottom - 2}, {r.right - 1, r.bottom - 2}, couleur, epaisseur};
  // The 3D look shifts only the start edge of vertical lines, by one pixel.
  const int32_t c = cell3D ? 1 : 0;
  return debut ? TTrait{{r.left + c, r.top}, {r.left + c, r.bottom}, couleur, epaisseur}
               : TTrait{{r.right - 2, r.top}, {r.right - 2, r.bottom}, couleur, epaisseur};
}

}  // namespace

std::vector<TTrait> TraitsDemiPension(const TLimitesJournee& l, int32_t place, const TRect& r, uint8_t orientation,
                                      bool cell3D) {
  const int32_t s = Creneau(l, place);
  std::vector<TTrait> t;
  if (s == l.debutDemiPension) t.push_back(Bord(r, orientation, true, cell3D, CouleurDemiPension));
  // The end of lunch is exclusive: with lunch from 8 to 10, slot 8 draws the start edge and slot 9
  // the end edge.
  if (s + 1 == l.finDemiPension) t.push_back(Bord(r, orientation, false, cell3D, CouleurDemiPension));
  return t;
}

std::vector<TTrait> TraitsDemiJournee(const TLimitesJournee& l, int32_t place, const TRect& r, uint8_t orientation) {
  const int32_t s = Creneau(l, place), d = l.placeDemiJournee;
  std::vector<TTrait> t;
  // A half-day limit at either end of the day coincides with the day's own edge, so it gets no
  // line.
  if (d == 0 || d == l.placesParJour) return t;
  // Both cells that touch the limit draw it: for a limit of 10, slot 9 draws on its end edge and
  // slot 10 on its start edge.
  if (d == s + 1)
    t.push_back(orientation == 2 ? TTrait{{r.left, r.bottom - 2}, {r.right, r.bottom - 2}, CouleurDemiJournee, 1}
                                 : TTrait{{r.right - 2, r.top}, {r.right - 2, r.bottom}, CouleurDemiJournee, 1});
  else if (d == s)
    t.push_back(orientation == 2 ? TTrait{{r.left, r.top}, {r.right, r.top}, CouleurDemiJournee, 1}
                                 : TTrait{{r.left, r.top}, {r.left, r.bottom}, CouleurDemiJournee, 1});
  return t;
}

std::vector<TTrait> TraitsPauses(const TLimitesJournee& l, int32_t place, const TRect& r, uint8_t orientation,
                                 bool cell3D) {
  const int32_t s = Creneau(l, place);
  const bool dernier = s + 1 == l.placesParJour;
  auto dans = [&](int32_t v) { return std::find(l.pauses.begin(), l.pauses.end(), v) != l.pauses.end(); };
  // A pause at places per day stands at the end of the last slot.
  if (!dans(s) && !(dernier && dans(l.placesParJour))) return {};
  return {Bord(r, orientation, !dernier, cell3D, CouleurPause)};
}

}  // namespace vt
