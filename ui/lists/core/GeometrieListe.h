#pragma once
// The arithmetic of an owner-drawn list, with no window: its layout for a
// client size, the cell under a point, the rectangle of a block of cells,
// the largest top-left that still fills the list, the 0..32767 scroll scale
// and where each scroll-bar message leads. The list widget keeps one of these
// and paints and scrolls by what it answers; pixel sums are 64-bit so that a
// list of any length cannot wrap them.

#include <cstdint>
#include <vector>

#include "foundation/drawing/Geometrie.h"

namespace vt {

struct TListCoord {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TListCoord&, const TListCoord&) = default;
};

inline bool EstVide(const TRect& r) noexcept { return r.right <= r.left || r.bottom <= r.top; }

// Computed on demand from the current sizes, never stored.
struct TInfosDessinListe {
  int32_t LargeurTraitV = 0;
  int32_t LargeurTraitH = 0;
  int32_t LimiteFixeH = 0;
  int32_t LimiteFixeV = 0;
  int32_t LimiteGrilleH = 0;
  int32_t LimiteGrilleV = 0;
  int32_t DebutFixesDroite = 0;
  int32_t LimiteFixeVDroite = 0;
  int32_t EtendueV = 0;
  int32_t EtendueH = 0;
  int32_t DerniereColonneVisible = 0;
  int32_t DerniereLigneVisible = 0;
  int32_t LimiteVisibleH = 0;
  int32_t LimiteVisibleV = 0;
};

// The scroll-bar requests a list answers, on either axis.
enum class TMessageDefilement : uint8_t { LigneMoins, LignePlus, PageMoins, PagePlus, Pouce, Debut, Fin, Autre };

// The top end of the scroll scale of the bars of a list.
inline constexpr int32_t EchelleDefilement = 32767;

class TGeometrieListe {
 public:
  int32_t ColCount = 5;
  int32_t RowCount = 5;
  int32_t FixedCols = 1;
  int32_t RightFixedCols = 0;
  int32_t FixedRows = 1;
  int32_t DefaultColWidth = 64;
  int32_t DefaultMinColWidth = 5;
  int32_t DefaultRowHeight = 24;
  int32_t ListLineWidth = 1;
  // Whether vertical (horizontal) lines have a width: one of the two line
  // options of that direction is set.
  bool TraitsV = true;
  bool TraitsH = true;
  // Empty: every column (row) has the default.
  std::vector<int32_t> Largeurs;
  std::vector<int32_t> Hauteurs;
  int32_t ColonneGauche = 1;
  int32_t LigneHaut = 1;
  int32_t ColonneDecalage = 0;

  int32_t LargeurColonne(int32_t i) const noexcept;
  int32_t HauteurLigne(int32_t i) const noexcept;
  int32_t PremiereColonneFixeDroite() const noexcept { return ColCount - RightFixedCols; }
  int32_t DerniereColonneDefilante() const noexcept { return ColCount - RightFixedCols - 1; }

  // limiteDroite: where the right fixed columns end (the client width, plus a
  // line when the list is skinned).
  TInfosDessinListe CalculerInfosDessin(int32_t largeur, int32_t hauteur, int32_t limiteDroite) const;
  // (-1, -1) when the point is on no cell.
  TListCoord CelluleSousPoint(int32_t x, int32_t y, const TInfosDessinListe& infos) const;
  // Left edge of a column (top edge of a row); -1 when it is not shown.
  int32_t PositionColonne(int32_t c, const TInfosDessinListe& infos) const;
  int32_t PositionLigne(int32_t r, const TInfosDessinListe& infos) const;
  TRect RectangleCellules(int32_t gauche, int32_t haut, int32_t droite, int32_t bas,
                                    const TInfosDessinListe& infos, bool avecTraits) const;
  TListCoord CalculerHautGaucheMax(TListCoord cellule, const TInfosDessinListe& infos) const;
  // The largest top-left of the whole list.
  TListCoord HautGaucheMax(const TInfosDessinListe& infos) const;
  // Pixels covered by the columns (rows) from one left column (top row) to another.
  int64_t DistanceColonnes(int32_t de, int32_t a) const;
  int64_t DistanceLignes(int32_t de, int32_t a) const;

  // The new top-left after a scroll-bar request on one axis (position: the
  // thumb's, on the 0..32767 scale), clamped to the list.
  TListCoord HautGaucheApresMessage(bool vertical, TMessageDefilement message, int32_t position,
                                    const TInfosDessinListe& infos) const;
  // The rows a key page moves: the fully visible rows, at least 1.
  int32_t PageClavier(const TInfosDessinListe& infos) const;
  // Positions of the two bars on the 0..32767 scale.
  int32_t PositionBarreVerticale(const TInfosDessinListe& infos) const;
  int32_t PositionBarreHorizontale(const TInfosDessinListe& infos) const;
};

// (valeur - minimum) on the 0..32767 scale of minimum..maximum, rounded to
// the nearest; 0 for an empty range.
int32_t PositionEchelle(int64_t valeur, int64_t minimum, int64_t maximum);
// The value of a position of the 0..32767 scale in minimum..maximum.
int32_t ValeurDepuisEchelle(int32_t position, int32_t minimum, int32_t maximum);
// A one-column list scrolls by pixels: the new offset after a request, within
// 0..column width - client width.
int32_t DecalageApresMessage(TMessageDefilement message, int32_t position, int32_t decalage,
                             int32_t largeurColonne, int32_t largeurClient, int32_t largeurZero);

}  // namespace vt
