#pragma once
// A page kept as the list of what was drawn on it, in the target's device
// pixels. A picture stores its drawing as a stream that is decoded again on
// every replay, each text laid out again with a font converted to the
// device: a run of two hundred pages spent more time replaying than
// building. Here the operations stay as they were given (pens, paths, texts
// with their fonts), and a replay resolves each distinct font once for the
// device it draws on.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QImage>
#include <QRect>
#include <memory>
#include <variant>
#include <vector>

namespace vt {

class TPageEnregistree : public QPaintDevice {
 public:
  // An empty page of that size in device pixels.
  TPageEnregistree(int32_t largeur, int32_t hauteur);
  ~TPageEnregistree() override;
  TPageEnregistree(const TPageEnregistree&) = delete;
  TPageEnregistree& operator=(const TPageEnregistree&) = delete;

  QRect boundingRect() const { return cadre_; }
  size_t NombreOperations() const noexcept { return operations_.size(); }
  // Draws the page in the painter's current coordinates, one device pixel
  // of the page to one unit of the painter; the painter's state is kept.
  void Rejouer(QPainter& p) const;

  QPaintEngine* paintEngine() const override;

  // What the painter hands over, kept as given.
  struct TEtat {
    QPaintEngine::DirtyFlags Drapeaux;
    QPen Stylo;
    QBrush Brosse, Fond;
    QPointF OrigineBrosse;
    Qt::BGMode ModeFond = Qt::TransparentMode;
    QTransform Transformation;
    QRegion RegionCoupe;
    QPainterPath CheminCoupe;
    Qt::ClipOperation OperationCoupe = Qt::NoClip;
    bool CoupeActive = false;
    QPainter::RenderHints Indications;
    QPainter::CompositionMode Composition = QPainter::CompositionMode_SourceOver;
    qreal Opacite = 1;
  };
  struct TRects {
    std::vector<QRectF> Rects;
  };
  struct TLignes {
    std::vector<QLineF> Lignes;
  };
  struct TPoints {
    std::vector<QPointF> Points;
  };
  struct TEllipse {
    QRectF Rect;
  };
  struct TChemin {
    QPainterPath Chemin;
  };
  struct TPolygone {
    QPolygonF Points;
    QPaintEngine::PolygonDrawMode Mode;
  };
  struct TPixmap {
    QRectF Rect;
    QPixmap Pixmap;
    QRectF Source;
  };
  struct TMosaique {
    QRectF Rect;
    QPixmap Pixmap;
    QPointF Decalage;
  };
  struct TImage {
    QRectF Rect;
    QImage Image;
    QRectF Source;
    Qt::ImageConversionFlags Conversion;
  };
  struct TTexte {
    QPointF Origine;
    QString Texte;
    int32_t Police;
  };
  // A state change stands in the list by its index: the list stays narrow.
  struct TChangementEtat {
    uint32_t Indice;
  };
  using TOperation = std::variant<TChangementEtat, TRects, TLignes, TPoints, TEllipse, TChemin, TPolygone, TPixmap,
                                  TMosaique, TImage, TTexte>;

  void Ajouter(TOperation operation) { operations_.push_back(std::move(operation)); }
  void Ajouter(TEtat etat) {
    operations_.push_back(TChangementEtat{uint32_t(etats_.size())});
    etats_.push_back(std::move(etat));
  }
  // The index of the font in the page's list; the last one is found first.
  int32_t IndicePolice(const QFont& police);
  // Keeps a text drawn by the painter at its baseline origin without laying
  // it out (the replay lays it out); false when the painter must draw it
  // itself: decorations and opaque backgrounds are drawn from the layout.
  bool AjouterTexte(QPainter& p, const QPointF& origine, const QString& texte);
  bool EnSynchronisation() const noexcept { return synchronisation_; }

 protected:
  int metric(PaintDeviceMetric m) const override;

 private:
  QRect cadre_;
  int32_t dpi_;
  std::vector<TOperation> operations_;
  std::vector<TEtat> etats_;
  std::vector<QFont> polices_;
  mutable std::unique_ptr<QPaintEngine> moteur_;
  bool synchronisation_ = false;
};

}  // namespace vt
