/*
 * Measures, shortens and draws text, and paints parent backgrounds, multi-colour gradients and
 * hatchings for the controls. The functions are static and keep no state; what they draw depends
 * on their arguments and, for a parent background, on the parent widget. A gradient is first
 * turned into a zigzag of vertices, then filled band by band between neighbours, and a hatching is
 * decided pixel by pixel.
 */
#include "ui/toolkit/skin/UtilitairesAffichage.h"

#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cmath>

#include "foundation/object/Exceptions.h"

namespace vt {

int32_t TQLRetaillageObjet::LargeurTexte(const QFont& police, const QString& texte) {
  return QFontMetrics(police).horizontalAdvance(texte);
}

void TQLDessinerObjet::DessinerFondParent(QPainter& p, QWidget* controle, bool avecPeinture) {
  QWidget* parent = controle ? controle->parentWidget() : nullptr;
  if (!parent) return;
  p.save();
  // Moves the origin to the parent's top left corner, so that the parent paints in its own
  // coordinates: for a control at (30, 10), the parent's point (30, 10) lands on the control's (0,
  // 0).
  p.translate(-controle->x(), -controle->y());
  p.setClipRect(parent->rect(), Qt::IntersectClip);
  if (auto* fond = dynamic_cast<IFondPeignable*>(parent))
    fond->PeindreFond(p);
  else
    p.fillRect(parent->rect(), parent->palette().window());
  if (avecPeinture) {
    // The parent's own painting, without its children (the control among them).
    QPixmap image(parent->size());
    image.fill(Qt::transparent);
    parent->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    p.drawPixmap(0, 0, image);
  }
  p.restore();
}

std::vector<TPoint> TQLDessinerObjet::SommetsDegrade(const TRect& rect, int32_t n, bool horizontal) {
  std::vector<TPoint> sommets;
  if (n <= 0) return sommets;
  const int32_t l = rect.Largeur(), h = rect.Hauteur();
  for (int32_t i = 0; i <= n; ++i) {
    const int32_t le_long = static_cast<int32_t>(std::lround(static_cast<double>(i) * (horizontal ? l : h) / n));
    // Even vertices lie on the near edge and odd ones on the far edge: 100 by 20 with n = 2,
    // horizontal, gives (0, 0), (50, 20), (100, 0).
    const int32_t travers = (i % 2 == 0) ? 0 : (horizontal ? h : l);
    sommets.push_back(horizontal ? TPoint{le_long, travers} : TPoint{travers, le_long});
  }
  return sommets;
}

void TQLDessinerObjet::DessinerDegrade(QPainter& p, const TRect& rect, int32_t n, const TCouleur* couleurs,
                                       bool horizontal) {
  // All n + 1 colours are checked before anything is painted, so a refused gradient leaves no
  // half-drawn bands.
  for (int32_t i = 0; i <= n; ++i)
    if (couleurs[i] & 0xFF000000u) throw ERangeError("Couleur système dans un dégradé");
  const std::vector<TPoint> s = SommetsDegrade(rect, n, horizontal);
  for (int32_t i = 0; i + 1 < static_cast<int32_t>(s.size()); ++i) {
    const TPoint a = s[i], b = s[i + 1];
    // Neighbouring vertices lie on opposite edges, so their bounding box is a whole band. QRect
    // counts its second corner as inside, hence the - 1: (0, 0) and (50, 20) cover columns 0 to 49
    // and rows 0 to 19.
    const QRect bande(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                      QPoint(std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1));
    // With more steps than pixels, neighbouring vertices can round to the same place and leave no
    // band.
    if (bande.isEmpty()) continue;
    QLinearGradient degrade(horizontal ? QPointF(bande.left(), 0) : QPointF(0, bande.top()),
                            horizontal ? QPointF(bande.right() + 1, 0) : QPointF(0, bande.bottom() + 1));
    degrade.setColorAt(0, VersQColor(couleurs[i]));
    degrade.setColorAt(1, VersQColor(couleurs[i + 1]));
    p.fillRect(bande, degrade);
  }
}

bool TQLDessinerObjet::PixelHachure(int32_t r, int32_t x, int32_t ecart, int32_t trait) {
  // The pattern moves one pixel right per row and starts again every trait + 1 rows. With trait 2
  // and ecart 4, row 0 has tete 1 and inks x = 0, 5, 6; row 1 has tete 2 and inks 0, 1, 6, 7; row
  // 2 has tete 0 and inks 4, 5.
  const int32_t tete = (r + 1) % (trait + 1);
  if (x < tete) return true;
  const int32_t periode = ecart + trait;
  if (periode <= 0) return false;
  return (x - tete) % periode >= ecart;
}

void TQLDessinerObjet::DessinerHachures(QImage& image, const TRect& rect, int32_t ecart, int32_t trait,
                                        TCouleur couleur) {
  const QRgb encre = VersQColor(couleur).rgb();
  for (int32_t y = rect.top; y < rect.bottom; ++y)
    for (int32_t x = rect.left; x < rect.right; ++x)
      if (image.valid(x, y) && PixelHachure(y - rect.top, x - rect.left, ecart, trait)) image.setPixel(x, y, encre);
}

void TQLEcrireTexte::Preparer(const QFontMetrics& fm, TRect& rect, int& format, const QString& texte) {
  // In a rectangle 50 wide, a text of 47 stays centred (51 > 51 fails) and one of 48 goes to the
  // left.
  if ((format & Qt::AlignHCenter) && fm.horizontalAdvance(texte) + 4 > rect.Largeur() + 1) {
    rect.left += 3;
    rect.right -= 3;
    format = (format & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
  }
  if (!(format & Qt::TextWordWrap)) format |= Qt::TextSingleLine;
}

void TQLEcrireTexte::EcrireTexte(QPainter& p, const TRect& rect, int format, const QString& texte) {
  TRect r = rect;
  Preparer(p.fontMetrics(), r, format, texte);
  // Qt never reads '&' as a prefix unless asked: the text shows as it is.
  p.drawText(QRect(r.left, r.top, r.Largeur(), r.Hauteur()), format, texte);
}

QString TQLEcrireTexte::DoublerEtCommerciaux(const QString& texte) {
  QString resultat = texte;
  resultat.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return resultat;
}

void TQLEcrireTexte::TronquerTexte(QString& texte, const QFontMetrics* fm, const QString& suffixe,
                                   int32_t largeurMax) {
  if (texte.isEmpty() || !fm) return;
  if (largeurMax <= 0) {
    texte.clear();
    return;
  }
  if (fm->horizontalAdvance(texte) < largeurMax) return;
  QString base = texte;
  while (!base.isEmpty()) {
    base.chop(1);
    // The last trial is the suffix alone; when even that is too wide, the text stays whole.
    const QString essai = base + suffixe;
    if (fm->horizontalAdvance(essai) < largeurMax) {
      texte = essai;
      return;
    }
  }
}

}  // namespace vt
