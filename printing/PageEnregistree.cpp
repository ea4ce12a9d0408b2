#include "printing/PageEnregistree.h"

#include <QPainter>
#include <QPicture>
#include <QTextItem>

namespace vt {

namespace {

template <class... F>
struct TSelon : F... {
  using F::operator()...;
};
template <class... F>
TSelon(F...) -> TSelon<F...>;

// Takes every call as it comes: the painter neither flattens texts into
// paths nor transforms coordinates before handing them over.
class TMoteurPageEnregistree : public QPaintEngine {
 public:
  explicit TMoteurPageEnregistree(TPageEnregistree& page) : QPaintEngine(AllFeatures), page_(page) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& s) override {
    // The font travels with each text.
    const DirtyFlags drapeaux = s.state() & ~DirtyFont;
    if (!drapeaux) return;
    TPageEnregistree::TEtat e;
    e.Drapeaux = drapeaux;
    if (drapeaux & DirtyPen) e.Stylo = s.pen();
    if (drapeaux & DirtyBrush) e.Brosse = s.brush();
    if (drapeaux & DirtyBrushOrigin) e.OrigineBrosse = s.brushOrigin();
    if (drapeaux & DirtyBackground) e.Fond = s.backgroundBrush();
    if (drapeaux & DirtyBackgroundMode) e.ModeFond = s.backgroundMode();
    if (drapeaux & DirtyTransform) e.Transformation = s.transform();
    if (drapeaux & DirtyClipRegion) e.RegionCoupe = s.clipRegion();
    if (drapeaux & DirtyClipPath) e.CheminCoupe = s.clipPath();
    if (drapeaux & (DirtyClipRegion | DirtyClipPath)) e.OperationCoupe = s.clipOperation();
    if (drapeaux & DirtyClipEnabled) e.CoupeActive = s.isClipEnabled();
    if (drapeaux & DirtyHints) e.Indications = s.renderHints();
    if (drapeaux & DirtyCompositionMode) e.Composition = s.compositionMode();
    if (drapeaux & DirtyOpacity) e.Opacite = s.opacity();
    page_.Ajouter(std::move(e));
  }

  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawLines;
  using QPaintEngine::drawPoints;
  using QPaintEngine::drawPolygon;
  using QPaintEngine::drawRects;

  void drawRects(const QRectF* rects, int n) override {
    page_.Ajouter(TPageEnregistree::TRects{{rects, rects + n}});
  }
  void drawLines(const QLineF* lignes, int n) override {
    page_.Ajouter(TPageEnregistree::TLignes{{lignes, lignes + n}});
  }
  void drawPoints(const QPointF* points, int n) override {
    if (page_.EnSynchronisation()) return;
    page_.Ajouter(TPageEnregistree::TPoints{{points, points + n}});
  }
  void drawEllipse(const QRectF& r) override { page_.Ajouter(TPageEnregistree::TEllipse{r}); }
  void drawPath(const QPainterPath& chemin) override { page_.Ajouter(TPageEnregistree::TChemin{chemin}); }
  void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override {
    page_.Ajouter(TPageEnregistree::TPolygone{QPolygonF(QList<QPointF>(points, points + n)), mode});
  }
  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
    page_.Ajouter(TPageEnregistree::TPixmap{r, pixmap, source});
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& decalage) override {
    page_.Ajouter(TPageEnregistree::TMosaique{r, pixmap, decalage});
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags conversion) override {
    page_.Ajouter(TPageEnregistree::TImage{r, image, source, conversion});
  }
  void drawTextItem(const QPointF& origine, const QTextItem& texte) override {
    page_.Ajouter(TPageEnregistree::TTexte{origine, texte.text(), page_.IndicePolice(texte.font())});
  }

 private:
  TPageEnregistree& page_;
};

// The resolution a picture takes, so that fonts given in points and the
// measures made while drawing come out as they did on pictures.
int32_t ResolutionDesImages() {
  QPicture image;
  return image.logicalDpiY();
}

// A copy of the font that shares nothing with it. Copies of a font share
// its data, and the text engine keeps in that data the glyph source it last
// resolved, for its own thread: pages replayed on several threads at once
// would take it from each other's hands. Changing the size and giving it
// back detaches the copy and leaves its request as it was.
QFont PoliceDetachee(const QFont& police) {
  QFont f = police;
  if (const int pixels = f.pixelSize(); pixels > 0) {
    f.setPixelSize(pixels + 1);
    f.setPixelSize(pixels);
  } else if (const qreal points = f.pointSizeF(); points > 0) {
    f.setPointSizeF(points + 1);
    f.setPointSizeF(points);
  }
  return f;
}

}  // namespace

TPageEnregistree::TPageEnregistree(int32_t largeur, int32_t hauteur)
    : cadre_(0, 0, largeur, hauteur), dpi_(ResolutionDesImages()) {}

TPageEnregistree::~TPageEnregistree() = default;

QPaintEngine* TPageEnregistree::paintEngine() const {
  if (!moteur_) moteur_ = std::make_unique<TMoteurPageEnregistree>(const_cast<TPageEnregistree&>(*this));
  return moteur_.get();
}

int TPageEnregistree::metric(PaintDeviceMetric m) const {
  switch (m) {
    case PdmWidth: return cadre_.width();
    case PdmHeight: return cadre_.height();
    case PdmWidthMM: return int(cadre_.width() * 25.4 / dpi_);
    case PdmHeightMM: return int(cadre_.height() * 25.4 / dpi_);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dpi_;
    case PdmNumColors: return int(0xffffffff);
    case PdmDepth: return 24;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return QPaintDevice::metric(m);
  }
}

int32_t TPageEnregistree::IndicePolice(const QFont& police) {
  // Underlines and strike-outs reach the page as lines of their own.
  QFont f = police;
  if (f.underline() || f.overline() || f.strikeOut()) {
    f.setUnderline(false);
    f.setOverline(false);
    f.setStrikeOut(false);
  }
  if (!polices_.empty() && polices_.back() == f) return int32_t(polices_.size() - 1);
  for (size_t i = 0; i < polices_.size(); ++i)
    if (polices_[i] == f) return int32_t(i);
  polices_.push_back(f);
  return int32_t(polices_.size() - 1);
}

bool TPageEnregistree::AjouterTexte(QPainter& p, const QPointF& origine, const QString& texte) {
  const QFont& f = p.font();
  if (p.device() != this || !p.paintEngine() || f.underline() || f.overline() || f.strikeOut() ||
      p.backgroundMode() == Qt::OpaqueMode)
    return false;
  if (texte.isEmpty() || p.pen().style() == Qt::NoPen) return true;
  // The pen, transformation and clipping in force reach the list first, the
  // way the painter hands them over before any drawing (a point drawn and
  // dropped): the painter keeps track of what it handed over, which
  // restoring a saved state relies on.
  synchronisation_ = true;
  p.drawPoint(origine);
  synchronisation_ = false;
  Ajouter(TTexte{origine, texte, IndicePolice(f)});
  return true;
}

void TPageEnregistree::Rejouer(QPainter& p) const {
  p.save();
  const QTransform base = p.worldTransform();
  p.setPen(QPen());
  p.setBrush(Qt::NoBrush);
  p.setBackgroundMode(Qt::TransparentMode);
  // Each font is resolved for the device once, the first time a text needs it.
  std::vector<QFont> polices(polices_.size());
  std::vector<bool> resolues(polices_.size(), false);
  const int32_t dpiCible = p.device() ? p.device()->logicalDpiY() : dpi_;
  int32_t courante = -1;
  for (const TOperation& operation : operations_) {
    std::visit(
        TSelon{
            [&](const TChangementEtat& c) {
              const TEtat& e = etats_[c.Indice];
              const auto d = e.Drapeaux;
              if (d & QPaintEngine::DirtyTransform) p.setTransform(e.Transformation * base);
              if (d & QPaintEngine::DirtyPen) p.setPen(e.Stylo);
              if (d & QPaintEngine::DirtyBrush) p.setBrush(e.Brosse);
              if (d & QPaintEngine::DirtyBrushOrigin) p.setBrushOrigin(e.OrigineBrosse);
              if (d & QPaintEngine::DirtyBackground) p.setBackground(e.Fond);
              if (d & QPaintEngine::DirtyBackgroundMode) p.setBackgroundMode(e.ModeFond);
              if (d & QPaintEngine::DirtyHints) {
                p.setRenderHints(p.renderHints(), false);
                p.setRenderHints(e.Indications, true);
              }
              if (d & QPaintEngine::DirtyCompositionMode) p.setCompositionMode(e.Composition);
              if (d & QPaintEngine::DirtyOpacity) p.setOpacity(e.Opacite);
              if (d & QPaintEngine::DirtyClipRegion) p.setClipRegion(e.RegionCoupe, e.OperationCoupe);
              if (d & QPaintEngine::DirtyClipPath) p.setClipPath(e.CheminCoupe, e.OperationCoupe);
              if (d & QPaintEngine::DirtyClipEnabled) p.setClipping(e.CoupeActive);
            },
            [&](const TRects& r) { p.drawRects(r.Rects.data(), int(r.Rects.size())); },
            [&](const TLignes& l) { p.drawLines(l.Lignes.data(), int(l.Lignes.size())); },
            [&](const TPoints& pt) { p.drawPoints(pt.Points.data(), int(pt.Points.size())); },
            [&](const TEllipse& e) { p.drawEllipse(e.Rect); },
            [&](const TChemin& c) { p.drawPath(c.Chemin); },
            [&](const TPolygone& g) {
              switch (g.Mode) {
                case QPaintEngine::PolylineMode: p.drawPolyline(g.Points); break;
                case QPaintEngine::WindingMode: p.drawPolygon(g.Points, Qt::WindingFill); break;
                case QPaintEngine::ConvexMode: p.drawConvexPolygon(g.Points); break;
                default: p.drawPolygon(g.Points, Qt::OddEvenFill); break;
              }
            },
            [&](const TPixmap& x) { p.drawPixmap(x.Rect, x.Pixmap, x.Source); },
            [&](const TMosaique& m) { p.drawTiledPixmap(m.Rect, m.Pixmap, m.Decalage); },
            [&](const TImage& i) { p.drawImage(i.Rect, i.Image, i.Source, i.Conversion); },
            [&](const TTexte& t) {
              if (t.Police != courante) {
                const size_t i = size_t(t.Police);
                if (!resolues[i]) {
                  QFont f = PoliceDetachee(polices_[i]);
                  // A size in points was measured at the page's resolution.
                  if (f.pixelSize() <= 0 && dpiCible > 0) f.setPointSizeF(f.pointSizeF() * dpi_ / dpiCible);
                  polices[i] = p.device() ? QFont(f, p.device()) : f;
                  resolues[i] = true;
                }
                p.setFont(polices[i]);
                courante = t.Police;
              }
              p.drawText(t.Origine, t.Texte);
            },
        },
        operation);
  }
  p.restore();
}

}  // namespace vt
