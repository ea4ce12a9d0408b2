/*
 * Turns the column and row sizes of a list into pixel answers, and scroll requests into a new
 * top-left. CalculerInfosDessin comes first, for a given client size; the methods that locate
 * cells or scroll take its result and combine it with the current fields, so it has to be computed
 * again after a size, a count or the top-left changes. Positions are summed cell by cell from the
 * start of a band: left fixed, scrolling or right fixed columns, fixed or scrolling rows. A
 * separator line is counted as part of the cell before it.
 */
#include "ui/lists/core/GeometrieListe.h"

#include <algorithm>
#include <cstdlib>

namespace vt {

namespace {
// Saturates instead of wrapping: a sum of 3000000000 pixels becomes 2147483647, which still
// compares as past the edge of the view.
int32_t Borner64(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

// An index outside the vector gets the default, so an empty vector needs no test of its own and
// callers may pass any index.
int32_t TGeometrieListe::LargeurColonne(int32_t i) const noexcept {
  if (i >= 0 && i < static_cast<int32_t>(Largeurs.size())) return Largeurs[static_cast<size_t>(i)];
  return DefaultColWidth;
}

int32_t TGeometrieListe::HauteurLigne(int32_t i) const noexcept {
  if (i >= 0 && i < static_cast<int32_t>(Hauteurs.size())) return Hauteurs[static_cast<size_t>(i)];
  return DefaultRowHeight;
}

// Lays out the fixed bands, then walks from the top-left until a cell no longer fits whole. With
// the default sizes and a client width of 200, the fixed column ends at 65 and columns 1 and 2 at
// 130 and 195; column 3 would end at 260, so the last visible column is 2, LimiteVisibleH is 195
// and LimiteGrilleH is 200.
TInfosDessinListe TGeometrieListe::CalculerInfosDessin(int32_t largeur, int32_t hauteur, int32_t limiteDroite) const {
  TInfosDessinListe in;
  in.LargeurTraitV = TraitsV ? ListLineWidth : 0;
  in.LargeurTraitH = TraitsH ? ListLineWidth : 0;
  int64_t s = 0;
  for (int32_t c = 0; c < FixedCols; ++c) s += LargeurColonne(c) + in.LargeurTraitV;
  in.LimiteFixeH = Borner64(s);
  s = 0;
  for (int32_t r = 0; r < FixedRows; ++r) s += HauteurLigne(r) + in.LargeurTraitH;
  in.LimiteFixeV = Borner64(s);
  in.LimiteFixeVDroite = in.LimiteFixeV;
  // The right columns take their room from the right edge: two columns of 64 plus a line bring 200
  // down to 135, then 70. A column that would use up all the remaining room ends the walk, so a
  // positive limit stays positive.
  int64_t debut = limiteDroite;
  for (int32_t c = PremiereColonneFixeDroite(); c < ColCount; ++c) {
    const int64_t w = int64_t(LargeurColonne(c)) + in.LargeurTraitV;
    if (w >= debut) break;
    debut -= w;
  }
  in.DebutFixesDroite = Borner64(debut);
  in.EtendueH = largeur;
  in.EtendueV = hauteur;

  s = in.LimiteFixeH;
  in.LimiteGrilleH = in.LimiteFixeH;
  // When not even the first scrolling column fits, this index still names it, while LimiteVisibleH
  // stays equal to LimiteFixeH. Comparing those two limits is the way to tell that case apart.
  in.DerniereColonneVisible = ColonneGauche;
  in.LimiteVisibleH = in.LimiteFixeH;
  for (int32_t c = ColonneGauche; c <= DerniereColonneDefilante(); ++c) {
    s += int64_t(LargeurColonne(c)) + in.LargeurTraitV;
    // A column that ends exactly on the limit still counts as whole. The first one past it is cut,
    // and the grid then reaches the edge of its band.
    if (s > in.DebutFixesDroite) {
      in.LimiteGrilleH = RightFixedCols > 0 ? in.DebutFixesDroite : largeur;
      break;
    }
    in.DerniereColonneVisible = c;
    in.LimiteVisibleH = Borner64(s);
    in.LimiteGrilleH = Borner64(s);
  }

  s = in.LimiteFixeV;
  in.LimiteGrilleV = in.LimiteFixeV;
  in.DerniereLigneVisible = LigneHaut;
  in.LimiteVisibleV = in.LimiteFixeV;
  for (int32_t r = LigneHaut; r < RowCount; ++r) {
    s += int64_t(HauteurLigne(r)) + in.LargeurTraitH;
    // The line under the last row may fall just outside the view. With rows of 24 plus 1 and a
    // height of 99, row 3 ends at 100 and still counts as whole.
    if (s > int64_t(hauteur) + in.LargeurTraitH) {
      in.LimiteGrilleV = hauteur;
      break;
    }
    in.DerniereLigneVisible = r;
    in.LimiteVisibleV = Borner64(s);
    in.LimiteGrilleV = Borner64(s);
  }
  return in;
}

// Picks the column band from x and the row band from y, then walks that band until a cell ends
// beyond the point. Both searches must succeed, otherwise the answer is (-1, -1).
TListCoord TGeometrieListe::CelluleSousPoint(int32_t x, int32_t y, const TInfosDessinListe& in) const {
  const TListCoord aucune{-1, -1};
  if (x < 0 || y < 0 || x > in.EtendueH || y > in.EtendueV) return aucune;
  auto chercher = [](int64_t depart, int32_t premier, int32_t dernier, int32_t point, auto taille, int32_t trait) {
    int64_t fin = depart;
    for (int32_t i = premier; i <= dernier; ++i) {
      fin += int64_t(taille(i)) + trait;
      // The end is exclusive and includes the line: with a first column of 64 plus 1, x = 64 is
      // still column 0 and x = 65 belongs to the next one.
      if (fin > point) return i;
    }
    return -1;
  };
  auto largeur = [this](int32_t c) { return LargeurColonne(c); };
  auto hauteur = [this](int32_t r) { return HauteurLigne(r); };
  int32_t col;
  // The scrolling band starts ColonneDecalage pixels before the fixed limit, so the pixel offset
  // of a one-column list is allowed for.
  if (x < in.LimiteFixeH) col = chercher(0, 0, FixedCols - 1, x, largeur, in.LargeurTraitV);
  else if (x > in.DebutFixesDroite && RightFixedCols > 0)
    col = chercher(in.DebutFixesDroite, PremiereColonneFixeDroite(), ColCount - 1, x, largeur, in.LargeurTraitV);
  else
    col = chercher(int64_t(in.LimiteFixeH) - ColonneDecalage, ColonneGauche, DerniereColonneDefilante(), x, largeur,
                   in.LargeurTraitV);
  int32_t lig;
  if (y < in.LimiteFixeV) lig = chercher(0, 0, FixedRows - 1, y, hauteur, in.LargeurTraitH);
  else lig = chercher(in.LimiteFixeV, LigneHaut, RowCount - 1, y, hauteur, in.LargeurTraitH);
  if (col < 0 || lig < 0) return aucune;
  return {col, lig};
}

// Each band has its own origin: 0 for the left fixed columns, DebutFixesDroite for the right ones,
// and the fixed limit less the pixel offset for the scrolling ones.
int32_t TGeometrieListe::PositionColonne(int32_t c, const TInfosDessinListe& in) const {
  if (c < 0 || c >= ColCount) return -1;
  int64_t p = 0;
  if (c < FixedCols) {
    for (int32_t i = 0; i < c; ++i) p += int64_t(LargeurColonne(i)) + in.LargeurTraitV;
    return Borner64(p);
  }
  if (c >= PremiereColonneFixeDroite()) {
    p = in.DebutFixesDroite;
    for (int32_t i = PremiereColonneFixeDroite(); i < c; ++i) p += int64_t(LargeurColonne(i)) + in.LargeurTraitV;
    return Borner64(p);
  }
  if (c < ColonneGauche) return -1;
  p = int64_t(in.LimiteFixeH) - ColonneDecalage;
  for (int32_t i = ColonneGauche; i < c; ++i) {
    p += int64_t(LargeurColonne(i)) + in.LargeurTraitV;
    // Stops as soon as the view is passed, so asking for a distant column does not walk the whole
    // list.
    if (p > in.DebutFixesDroite) return -1;
  }
  return p > in.DebutFixesDroite ? -1 : Borner64(p);
}

int32_t TGeometrieListe::PositionLigne(int32_t r, const TInfosDessinListe& in) const {
  if (r < 0 || r >= RowCount) return -1;
  int64_t p = 0;
  if (r < FixedRows) {
    for (int32_t i = 0; i < r; ++i) p += int64_t(HauteurLigne(i)) + in.LargeurTraitH;
    return Borner64(p);
  }
  if (r < LigneHaut) return -1;
  p = in.LimiteFixeV;
  for (int32_t i = LigneHaut; i < r; ++i) {
    p += int64_t(HauteurLigne(i)) + in.LargeurTraitH;
    if (p > in.EtendueV) return -1;
  }
  return p > in.EtendueV ? -1 : Borner64(p);
}

// Cuts the block down to what is shown, then joins the positions of its two corner cells. right
// and bottom are exclusive: cell (1, 1) with the default sizes gives 65, 25, 129, 49, or 130 and
// 50 at the far edges with the lines.
TRect TGeometrieListe::RectangleCellules(int32_t gauche, int32_t haut, int32_t droite, int32_t bas,
                                                   const TInfosDessinListe& in, bool avecTraits) const {
  const TRect vide;
  if (droite < gauche || bas < haut) return vide;
  if (gauche > in.DerniereColonneVisible + 1 && gauche < PremiereColonneFixeDroite()) return vide;
  if (haut > in.DerniereLigneVisible + 1) return vide;
  // A block that begins among the scrolled-off columns is cut to start at ColonneGauche; one that
  // lies wholly among them is empty. Rows follow the same rule below.
  if (gauche >= FixedCols && gauche < ColonneGauche) {
    if (droite < ColonneGauche) return vide;
    gauche = ColonneGauche;
  }
  if (haut >= FixedRows && haut < LigneHaut) {
    if (bas < LigneHaut) return vide;
    haut = LigneHaut;
  }
  // The partly shown column (row) after the last fully shown one is included.
  if (droite > in.DerniereColonneVisible && droite < PremiereColonneFixeDroite())
    droite = std::min({droite, in.DerniereColonneVisible + 1, DerniereColonneDefilante()});
  if (bas > in.DerniereLigneVisible) bas = std::min({bas, in.DerniereLigneVisible + 1, RowCount - 1});
  const int32_t x = PositionColonne(gauche, in);
  const int32_t y = PositionLigne(haut, in);
  if (x < 0 || y < 0) return vide;
  int32_t xd = PositionColonne(droite, in);
  int32_t cd = droite;
  // When the far column has no position, the rectangle falls back to the width of the first column
  // alone.
  if (xd < 0) {
    xd = x;
    cd = gauche;
  }
  int32_t yb = PositionLigne(bas, in);
  int32_t rb = bas;
  if (yb < 0) {
    yb = y;
    rb = haut;
  }
  int64_t d = int64_t(xd) + LargeurColonne(cd);
  int64_t b = int64_t(yb) + HauteurLigne(rb);
  if (avecTraits) {
    d += in.LargeurTraitV;
    b += in.LargeurTraitH;
  }
  d = std::min<int64_t>(d, in.EtendueH);
  b = std::min<int64_t>(b, in.EtendueV);
  return {x, y, static_cast<int32_t>(d), static_cast<int32_t>(b)};
}

// Walks back from the cell to find the first column and row from which it is still shown whole.
// For a height of 99 and rows of 25 with the line, row 4 leaves 75, 50 and 25 for rows 4, 3 and 2,
// so the top row is 2. A cell too large for the view is returned itself.
TListCoord TGeometrieListe::CalculerHautGaucheMax(TListCoord cellule, const TInfosDessinListe& in) const {
  TListCoord r = cellule;
  int64_t dispo = int64_t(in.EtendueH) - in.LargeurTraitV;
  for (int32_t c = PremiereColonneFixeDroite(); c < ColCount; ++c) {
    const int64_t w = int64_t(LargeurColonne(c)) + in.LargeurTraitV;
    if (w > dispo) break;
    dispo -= w;
  }
  for (int32_t c = cellule.X; c >= FixedCols; --c) {
    dispo -= int64_t(LargeurColonne(c)) + in.LargeurTraitV;
    if (dispo < in.LimiteFixeH) break;
    r.X = c;
  }
  if (cellule.Y >= FixedRows) {
    int64_t h = int64_t(in.EtendueV) + in.LargeurTraitH;
    for (int32_t l = cellule.Y; l >= FixedRows; --l) {
      h -= int64_t(HauteurLigne(l)) + in.LargeurTraitH;
      if (h < in.LimiteFixeV) break;
      r.Y = l;
    }
  }
  return r;
}

// The lower bounds cover a list with nothing to scroll, where the last scrolling index would lie
// before the first one.
TListCoord TGeometrieListe::HautGaucheMax(const TInfosDessinListe& in) const {
  TListCoord m = CalculerHautGaucheMax({std::max(DerniereColonneDefilante(), FixedCols), std::max(RowCount - 1, FixedRows)}, in);
  m.X = std::max(m.X, FixedCols);
  m.Y = std::max(m.Y, FixedRows);
  return m;
}

// The order of the two columns does not matter and the greater one is not counted, so the result
// is a length without a sign.
int64_t TGeometrieListe::DistanceColonnes(int32_t de, int32_t a) const {
  const int32_t trait = TraitsV ? ListLineWidth : 0;
  int64_t d = 0;
  for (int32_t c = std::min(de, a); c < std::max(de, a); ++c) d += int64_t(LargeurColonne(c)) + trait;
  return d;
}

int64_t TGeometrieListe::DistanceLignes(int32_t de, int32_t a) const {
  const int32_t trait = TraitsH ? ListLineWidth : 0;
  // Equal heights are multiplied instead of walked, which keeps long lists quick: from row 10 to
  // row 4 at 24 plus 1 is 150.
  if (Hauteurs.empty()) return int64_t(std::max(de, a) - std::min(de, a)) * (int64_t(DefaultRowHeight) + trait);
  int64_t d = 0;
  for (int32_t r = std::min(de, a); r < std::max(de, a); ++r) d += int64_t(HauteurLigne(r)) + trait;
  return d;
}

TListCoord TGeometrieListe::HautGaucheApresMessage(bool vertical, TMessageDefilement message, int32_t position,
                                                   const TInfosDessinListe& in) const {
  const TListCoord m = HautGaucheMax(in);
  TListCoord hg{ColonneGauche, LigneHaut};
  // v aliases the coordinate of the requested axis, so one switch serves both bars and the other
  // axis changes only through the final clamps.
  int32_t& v = vertical ? hg.Y : hg.X;
  const int32_t minimum = vertical ? FixedRows : FixedCols;
  const int32_t maximum = vertical ? m.Y : m.X;
  switch (message) {
    case TMessageDefilement::LigneMoins: v -= 1; break;
    case TMessageDefilement::LignePlus: v += 1; break;
    case TMessageDefilement::PageMoins: {
      // Treats the present top cell as the last of the previous page. With room for three rows,
      // top row 10 gives 8, and a page forward from 10 gives 12: one row stays in common. The
      // minimum of 1 keeps the list moving when a single row fills the view.
      const TListCoord avant = CalculerHautGaucheMax(hg, in);
      v -= std::max(1, vertical ? hg.Y - avant.Y : hg.X - avant.X);
      break;
    }
    case TMessageDefilement::PagePlus:
      v += std::max(1, vertical ? in.DerniereLigneVisible - hg.Y : in.DerniereColonneVisible - hg.X);
      break;
    case TMessageDefilement::Pouce: v = ValeurDepuisEchelle(position, minimum, maximum); break;
    case TMessageDefilement::Debut: v = minimum; break;
    case TMessageDefilement::Fin: v = maximum; break;
    case TMessageDefilement::Autre: break;
  }
  hg.X = std::clamp(hg.X, FixedCols, std::max(FixedCols, m.X));
  hg.Y = std::clamp(hg.Y, FixedRows, std::max(FixedRows, m.Y));
  return hg;
}

int32_t TGeometrieListe::PageClavier(const TInfosDessinListe& in) const {
  return std::max(1, in.DerniereLigneVisible - LigneHaut + 1);
}

int32_t TGeometrieListe::PositionBarreVerticale(const TInfosDessinListe& in) const {
  const TListCoord m = HautGaucheMax(in);
  return std::clamp(PositionEchelle(LigneHaut, FixedRows, m.Y), -EchelleDefilement, EchelleDefilement);
}

int32_t TGeometrieListe::PositionBarreHorizontale(const TInfosDessinListe& in) const {
  if (ColCount == 1) return ColonneDecalage;
  const TListCoord m = HautGaucheMax(in);
  return PositionEchelle(ColonneGauche, FixedCols, m.X);
}

// Sign and size are handled apart, because integer division drops the fraction towards zero. Value
// 2 in 1..4 gives (2 * 32767 + 3) / 6 = 10922.
int32_t PositionEchelle(int64_t valeur, int64_t minimum, int64_t maximum) {
  const int64_t etendue = maximum - minimum;
  if (etendue == 0) return 0;
  const int64_t n = (valeur - minimum) * EchelleDefilement;
  // Rounded to the nearest, halves away from zero.
  const int64_t q = (n >= 0) == (etendue > 0) ? (std::abs(n) * 2 + std::abs(etendue)) / (2 * std::abs(etendue))
                                              : -((std::abs(n) * 2 + std::abs(etendue)) / (2 * std::abs(etendue)));
  return Borner64(q);
}

int32_t ValeurDepuisEchelle(int32_t position, int32_t minimum, int32_t maximum) {
  // The product needs 64 bits and its fraction is dropped: position 16384 in 1..101 gives 51, and
  // 32767 gives the maximum exactly.
  return Borner64(int64_t(minimum) + int64_t(position) * (int64_t(maximum) - minimum) / EchelleDefilement);
}

int32_t DecalageApresMessage(TMessageDefilement message, int32_t position, int32_t decalage, int32_t largeurColonne,
                             int32_t largeurClient, int32_t largeurZero) {
  // A column narrower than the client has no room to scroll, so its range is 0..0. For a width of
  // 500 and a client of 200 the limit is 300, and a page forward from 250 stops there.
  const int64_t maximum = std::max<int64_t>(0, int64_t(largeurColonne) - largeurClient);
  int64_t d = decalage;
  switch (message) {
    case TMessageDefilement::LigneMoins: d -= largeurZero; break;
    case TMessageDefilement::LignePlus: d += largeurZero; break;
    case TMessageDefilement::PageMoins: d -= largeurClient; break;
    case TMessageDefilement::PagePlus: d += largeurClient; break;
    case TMessageDefilement::Pouce: d = position; break;
    case TMessageDefilement::Debut: d = 0; break;
    case TMessageDefilement::Fin: d = maximum; break;
    case TMessageDefilement::Autre: break;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(d, 0, maximum));
}

}  // namespace vt
