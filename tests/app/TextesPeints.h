#pragma once
// The texts a widget paints, as its paint event draws them: the widget is
// rendered onto a device whose engine keeps each text item with the font
// it was drawn in, the pixel width that font gives it and the pen's colour,
// and draws nothing else. What a planner reads on the screen, without reading pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QWidget>
#include <vector>

#include "ui/lists/columns/ColonnesProduit.h"

namespace vt::essai {

struct TTextePeint {
  QString Texte;
  QFont Police;
  QPointF Position;
  double Largeur = 0;
  QColor Couleur;
};

class TEnregistreurTextes : public QPaintDevice {
 public:
  explicit TEnregistreurTextes(QSize taille) : taille_(taille), moteur_(textes_) {}
  ~TEnregistreurTextes() override {
    // The painter ends on the engine before the device goes.
    if (moteur_.isActive()) moteur_.end();
  }
  QPaintEngine* paintEngine() const override { return const_cast<Moteur*>(&moteur_); }
  const std::vector<TTextePeint>& Textes() const { return textes_; }

  // The texts `w` paints, its children left out.
  static std::vector<TTextePeint> De(QWidget* w) {
    TEnregistreurTextes enregistreur(w->size());
    w->render(&enregistreur, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return enregistreur.textes_;
  }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return taille_.width();
      case PdmHeight: return taille_.height();
      case PdmWidthMM: return taille_.width() * 254 / 960;
      case PdmHeightMM: return taille_.height() * 254 / 960;
      case PdmNumColors: return 0x7FFFFFFF;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  class Moteur : public QPaintEngine {
   public:
    explicit Moteur(std::vector<TTextePeint>& textes) : QPaintEngine(AllFeatures), textes_(textes) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& etat) override {
      if (etat.state() & DirtyPen) couleur_ = etat.pen().color();
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
      const QFont police = item.font();
      textes_.push_back({item.text(), police, p, QFontMetricsF(police).horizontalAdvance(item.text()), couleur_});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    Type type() const override { return User; }

   private:
    std::vector<TTextePeint>& textes_;
    QColor couleur_;
  };

  QSize taille_;
  std::vector<TTextePeint> textes_;
  Moteur moteur_;
};

// Whether a list's creation row shows the adding picture at the left of
// `cellule` (in `w`'s pixels), centred in its height: every opaque pixel of
// the picture is on the screen there.
inline bool ImageAjoutPeinte(QWidget* w, const QRect& cellule) {
  const QImage ecran = w->grab().toImage();
  const QImage image = ImageColonne(NomImageAjoutItem).convertToFormat(QImage::Format_ARGB32);
  const QPoint origine(cellule.left(), cellule.top() + (cellule.height() - image.height()) / 2);
  int opaques = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) < 255) continue;
      ++opaques;
      if ((ecran.pixel(origine + QPoint(x, y)) & 0xFFFFFFu) != (image.pixel(x, y) & 0xFFFFFFu)) return false;
    }
  return opaques > 0;
}

}  // namespace vt::essai
