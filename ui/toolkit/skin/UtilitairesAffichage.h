#pragma once
// Drawing helpers shared by the toolkit's controls.

#include <QFont>
#include <QString>
#include <cstdint>
#include <vector>

#include "foundation/drawing/Geometrie.h"
#include "ui/toolkit/skin/Couleurs.h"

class QFontMetrics;
class QImage;
class QPainter;
class QWidget;

namespace vt {

class TQLRetaillageObjet {
 public:
  TQLRetaillageObjet() = delete;
  static int32_t LargeurTexte(const QFont& police, const QString& texte);
};

// A widget of ours that paints its own background (a gradient, say) shows it
// under its transparent children through this.
class IFondPeignable {
 public:
  virtual ~IFondPeignable() = default;
  virtual void PeindreFond(QPainter& p) = 0;
};

class TQLDessinerObjet {
 public:
  TQLDessinerObjet() = delete;
  // Paints, under the control, its parent's background (and, with
  // avecPeinture, the parent's own painting), clipped to the parent.
  static void DessinerFondParent(QPainter& p, QWidget* controle, bool avecPeinture);
  // The vertices of a gradient through n + 1 colours over the rectangle's
  // size (measured from the origin): vertex i at the fraction i / n of the
  // width (or height), alternately on the near and the far edge.
  static std::vector<TPoint> SommetsDegrade(const TRect& rect, int32_t n, bool horizontal);
  // Fills the bands between consecutive vertices with a linear gradient. A
  // system colour among the colours raises ERangeError.
  static void DessinerDegrade(QPainter& p, const TRect& rect, int32_t n, const TCouleur* couleurs, bool horizontal);
  // Whether pixel x (from the rectangle's left) of row r (from its top) is
  // inked in a hatching of trait-wide lines ecart apart.
  static bool PixelHachure(int32_t r, int32_t x, int32_t ecart, int32_t trait);
  static void DessinerHachures(QImage& image, const TRect& rect, int32_t ecart, int32_t trait, TCouleur couleur);
};

// Text formats: Qt alignment flags, plus Qt::TextWordWrap.
class TQLEcrireTexte {
 public:
  TQLEcrireTexte() = delete;
  // The rectangle and flags a text is drawn with: a centred text too wide for
  // its rectangle is drawn left-aligned 3 pixels in; one line unless word
  // wrap is asked.
  static void Preparer(const QFontMetrics& fm, TRect& rect, int& format, const QString& texte);
  static void EcrireTexte(QPainter& p, const TRect& rect, int format, const QString& texte);
  static QString DoublerEtCommerciaux(const QString& texte);
  // Shortens the text from its end, adding the suffix, until it is narrower
  // than largeurMax; kept unchanged when no character would be left.
  static void TronquerTexte(QString& texte, const QFontMetrics* fm, const QString& suffixe, int32_t largeurMax);
};

}  // namespace vt
