/*
 * Pure functions without state: cell sizes, counts and bar positions go in, cells, rectangles or
 * bar targets come out. CalculerDisposition comes first in use, since it yields the cell sizes the
 * others take. The two functions that bring a cell or a block into view turn the bar positions
 * into a window of cells, get a shift for each axis, and let Decaler change it into clamped
 * pixels. A target of -1 leaves its bar alone.
 */
#include "ui/grid/control/GeometrieGrille.h"

#include <algorithm>
#include <cstdlib>

namespace vt {

namespace {

// The lower bound is applied last, so it wins if haut is below bas.
int32_t Borner(int32_t v, int32_t bas, int32_t haut) noexcept { return std::max(bas, std::min(v, haut)); }

}  // namespace

TCoordonneeGrille CelluleDuPixel(int32_t x, int32_t y, int32_t colWidth, int32_t rowHeight, int32_t colCount,
                                 int32_t rowCount) noexcept {
  if (colWidth < 1 || rowHeight < 1 || colCount < 1 || rowCount < 1) return AucuneCellule;
  // Integer division truncates towards 0, so a negative pixel already lands
  // on 0 or below; the clamp handles both ends.
  return {Borner(x / colWidth, 0, colCount - 1), Borner(y / rowHeight, 0, rowCount - 1)};
}

TRect RectangleCellule(TCoordonneeGrille c, int32_t colWidth, int32_t rowHeight) noexcept {
  TRect r;
  r.left = c.Col * colWidth + 1;
  r.right = r.left + colWidth;
  r.top = c.Row * rowHeight + 1;
  r.bottom = r.top + rowHeight + 2;
  return r;
}

TRect UnionRectangles(const TRect& a, const TRect& b) noexcept {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The result is not clamped to the number of titles; the caller checks the upper end.
int32_t CaseTitre(int32_t pixel, int32_t taille) noexcept { return taille < 1 ? -1 : pixel / taille; }

// Half a cell is added before dividing: with columns 50 wide, position 70 gives column 1 and
// position 80 gives column 2.
TCoordonneeGrille CelluleHautGauche(int32_t posH, int32_t posV, int32_t colWidth, int32_t rowHeight) noexcept {
  if (colWidth < 1 || rowHeight < 1) return AucuneCellule;
  return {(posH + colWidth / 2) / colWidth, (posV + rowHeight / 2) / rowHeight};
}

TDefilementCible AllerACellule(const TFenetreCellules& f, TCoordonneeGrille c) noexcept {
  TDefilementCible d;
  const TCoordonneeGrille t = CelluleHautGauche(f.posH, f.posV, f.colWidth, f.rowHeight);
  if (t == AucuneCellule) return d;
  // The comparison uses the rounded cell, so a bar slightly off the boundary of the wanted cell
  // stays where it is.
  if (c.Col != t.Col) d.posH = Borner(c.Col * f.colWidth, 0, f.maxH);
  if (c.Row != t.Row) d.posV = Borner(c.Row * f.rowHeight, 0, f.maxV);
  return d;
}

namespace {

// The shift of one axis that brings [premier, dernier] into the window
// [f, l]; 0 when nothing moves.
int32_t DecalageCellule(int32_t cellule, int32_t f, int32_t l) noexcept {
  // A shift is subtracted from the first visible cell. With window 3 to 7, cell 9 gives -2, so the
  // window becomes 5 to 9; cell 1 gives 2 and a window from 1. A negative cell, as in
  // AucuneCellule, moves nothing.
  if (cellule < 0) return 0;
  if (cellule < f) return f - cellule;
  if (cellule > l) return l - cellule;
  return 0;
}

int32_t DecalageBloc(int32_t premier, int32_t dernier, int32_t f, int32_t l) noexcept {
  if (premier < 0 || dernier < 0) return 0;
  int32_t d = 0;
  if (premier < f) d = f - premier;
  if (dernier > l) {
    // With window 3 to 7, block 9 to 10 gives -3 and the window 6 to 10. Block 20 to 21 would give
    // -14, and 7 - 14 is below 3, so it gets -17 and shows from cell 20.
    d = l - dernier;
    // A block longer than the window shows its start.
    if (l + d < f) d = f - premier;
  }
  return d;
}

TDefilementCible Decaler(const TFenetreCellules& f, int32_t dc, int32_t dr, int32_t fc, int32_t fr) noexcept {
  TDefilementCible d;
  // The bars cannot go past their limits: asking for more would leave the
  // stored position and the shown cells apart.
  if (dc != 0) d.posH = Borner((fc - dc) * f.colWidth, 0, f.maxH);
  // Computed from the whole first cell, so a bar that moves lands on a cell boundary unless the
  // limit stops it.
  if (dr != 0) d.posV = Borner((fr - dr) * f.rowHeight, 0, f.maxV);
  return d;
}

}  // namespace

TDefilementCible RendreCelluleVisible(const TFenetreCellules& f, TCoordonneeGrille c) noexcept {
  if (f.colWidth < 1 || f.rowHeight < 1) return {};
  const int32_t fc = f.posH / f.colWidth, lc = fc + f.visibleCol - 1;
  const int32_t fr = f.posV / f.rowHeight, lr = fr + f.visibleRow - 1;
  return Decaler(f, DecalageCellule(c.Col, fc, lc), DecalageCellule(c.Row, fr, lr), fc, fr);
}

TDefilementCible RendreBlocVisible(const TFenetreCellules& f, const TRect& bloc) noexcept {
  if (f.colWidth < 1 || f.rowHeight < 1) return {};
  const int32_t fc = f.posH / f.colWidth, lc = fc + f.visibleCol - 1;
  const int32_t fr = f.posV / f.rowHeight, lr = fr + f.visibleRow - 1;
  return Decaler(f, DecalageBloc(bloc.left, bloc.right, fc, lc), DecalageBloc(bloc.top, bloc.bottom, fr, lr), fc,
                 fr);
}

int32_t PositionPouceParIncrements(int32_t positionBarre, int32_t positionPouce, int32_t increment) noexcept {
  increment = std::max(increment, 1);
  if (std::abs(positionBarre - positionPouce) < increment) return -1;
  // With the bar at 100 and steps of 50, a thumb at 145 gives -1, at 165 gives 150, and at 45
  // gives 0.
  return positionPouce / increment * increment;
}

TSeparateurGrille StyleLigne(TSeparateurGrille choix, int32_t k, int32_t n) noexcept {
  if (choix != ssDefaut) return choix;
  if (n < 1) n = 1;
  if (k % n == 0) return ssPlein;
  if (k % n == n / 2) return ssDemi;
  return ssTiers;
}

TDispositionGrille CalculerDisposition(const TEntreeDisposition& e) noexcept {
  TDispositionGrille d;
  const int32_t b = e.biseau;
  d.visibleCol = e.visibleColDemande;
  d.visibleRow = e.visibleRowDemande;
  int32_t w = 0, h = 0;
  // Reads the visible counts to decide the bars, and the bars take room from w and h; it must run
  // again whenever those counts change.
  auto fenetre = [&] {
    d.ascenseurH = e.colCount > d.visibleCol;
    d.ascenseurV = e.rowCount > d.visibleRow;
    d.fenetre.left = e.epaisseurLignes + b;
    d.fenetre.top = e.epaisseurColonnes + b;
    const int32_t largeur = e.largeur - e.epaisseurLignes - 2 * b - 4 - e.margeDroite;
    const int32_t hauteur = e.hauteur - e.epaisseurColonnes - 2 * b - 4 - e.margeBasse;
    d.fenetre.right = d.fenetre.left + largeur;
    d.fenetre.bottom = d.fenetre.top + hauteur;
    w = largeur - (d.ascenseurV ? e.largeurAscenseurVertical : 0);
    h = hauteur - (d.ascenseurH ? e.hauteurAscenseurHorizontal : 0);
  };
  fenetre();
  d.colWidth = d.visibleCol > 0 ? w / d.visibleCol : 0;
  d.rowHeight = d.visibleRow > 0 ? h / d.visibleRow : 0;

  // The frames follow the grid whatever room the cells get.
  const int32_t tc = e.epaisseurColonnes, tr = e.epaisseurLignes;
  // The strip with priority takes the shared corner; the other one starts where it ends.
  if (e.cadrePrioritaire == ssHorizontal) {
    d.cadreColonnes = {b, b, e.largeur - b, b + tc};
    d.cadreLignes = {b, b + tc, b + tr, e.hauteur - b};
  } else {
    d.cadreLignes = {b, b, b + tr, e.hauteur - b};
    d.cadreColonnes = {tr + b, b, e.largeur - b, b + tc};
  }

  // Second pass, for cells below their minimum: with w = 400, 10 columns asked and a minimum of
  // 60, the first pass gives 40, so 6 columns are kept and then widened to 400 / 6 = 66. A bar
  // needed by the smaller count is taken off w first.
  if ((d.colWidth > 0 || e.minColWidth > 0) && (d.rowHeight > 0 || e.minRowHeight > 0) &&
      (d.colWidth < e.minColWidth || d.rowHeight < e.minRowHeight)) {
    if (d.colWidth < e.minColWidth) {
      d.colWidth = e.minColWidth;
      d.visibleCol = w / e.minColWidth;
    }
    if (d.rowHeight < e.minRowHeight) {
      d.rowHeight = e.minRowHeight;
      d.visibleRow = h / e.minRowHeight;
    }
    fenetre();
    // Not one whole cell fits: leaves before the divisions by these counts, with fenetreVisible
    // still false.
    if (d.visibleCol < 1 || d.visibleRow < 1) return d;
    d.colWidth = w / d.visibleCol;
    d.rowHeight = h / d.visibleRow;
  }
  // The window shrinks to whole cells, dropping the pixels left over by the division.
  d.fenetre.right = d.fenetre.left + d.colWidth * d.visibleCol + 2 + (d.ascenseurV ? e.largeurAscenseurVertical : 0);
  d.fenetre.bottom =
      d.fenetre.top + d.rowHeight * d.visibleRow + 2 + (d.ascenseurH ? e.hauteurAscenseurHorizontal : 0);
  if (d.colWidth < 1 || d.rowHeight < 1 || e.colCount < 1 || e.rowCount < 1) return d;
  d.fenetreVisible = true;
  d.largeurCellules = e.colCount * d.colWidth + 2;
  d.hauteurCellules = e.rowCount * d.rowHeight + 2;
  return d;
}

}  // namespace vt
