#include "ui/toolkit/forms/TexteTourne.h"

#include <QPainter>

namespace vt {

void DessinerTexteTourne(QPainter& p, const QRect& rect, const QString& texte, int32_t angle) {
  p.save();
  p.setClipRect(rect, Qt::IntersectClip);
  // Turning about the centre keeps the text centred whatever the angle; the
  // box is as wide as the rectangle's longer side, so a quarter turn still
  // has room for the whole text.
  p.translate(QRectF(rect).center());
  p.rotate(-angle);
  const int32_t cote = std::max(rect.width(), rect.height());
  p.drawText(QRect(-cote / 2, -cote / 2, cote, cote), Qt::AlignCenter | Qt::TextSingleLine, texte);
  p.restore();
}

}  // namespace vt
