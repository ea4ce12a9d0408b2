#pragma once
// The title strips of the grid: each frame clips a drawing surface as long as
// the whole axis, placed level with the cells, so that the titles scroll with
// them. Titles are drawn plain, underlined when selected, overflowing their
// cell when transparent, rotated on the row strip, with separators shaped as
// lines, tabs or flat bars, or by the owner.

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "foundation/drawing/Geometrie.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

class TCustomGrille;
enum TCadreAdjust : uint8_t;
enum TypeSeparateur : uint8_t;

class TCadreLibelles : public QWidget {
  Q_OBJECT
 public:
  // orientation 1: column titles; 2: row titles.
  TCadreLibelles(TCustomGrille* grille, uint8_t orientation);

  uint8_t Orientation() const { return orientation_; }
  const QStringList& Titres() const { return titres_; }
  void SetTitres(const QStringList& l);
  TCadreAdjust Alignement() const { return alignement_; }
  void SetAlignement(TCadreAdjust a);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  int32_t AngleTexte() const { return angle_; }
  void SetAngleTexte(int32_t a);
  TypeSeparateur Separateur() const { return separateur_; }
  void SetSeparateur(TypeSeparateur s) { separateur_ = s; }

  // The rectangles last drawn for the titles' texts, in frame pixels; kept
  // only while a double-click event is assigned.
  std::optional<TRect> RectangleLibelle(int32_t i) const;
  void MemoriserRectangle(int32_t i, const TRect& r);
  int32_t LibelleDuPoint(int32_t x, int32_t y) const;
  void ViderInfos() { infos_.clear(); }

  // Where title 1 starts along the axis, in frame pixels (follows the scroll).
  int32_t Origine() const;
  // The stretch of the frame where titles show (the visible cells).
  QRect Fenetre() const;

 protected:
  VT_EVENEMENTS_QT(paint, mousePress, mouseDoubleClick, mouseMove, leave);

 private:
  bool EvenementDoubleClic() const;
  TCustomGrille* grille_;
  uint8_t orientation_;
  QStringList titres_;
  TCadreAdjust alignement_;
  bool transparent_ = false;
  int32_t angle_ = 0;
  TypeSeparateur separateur_;
  std::vector<std::optional<TRect>> infos_;
};

// The rectangle of a text drawn in R with the given flags (Qt alignment).
TRect RectangleTexte(const TRect& r, int32_t hauteurTexte, int flags);

}  // namespace vt
