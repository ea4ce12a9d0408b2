#pragma once
// A heading of the per-kind prints written from the zone's top-left over its
// width, cut at blanks, as high as it needs.

#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdint>

#include "printing/rules/Blocs.h"

namespace vt {

// Its height; measured only unless `dessiner`.
inline int32_t EcrireTexteSurLaLargeur(QPainter& p, const TRectImp& zone, const QString& texte, bool dessiner) {
  const QRect r(zone.Gauche, zone.Haut, zone.Largeur(), 1 << 20);
  const QRect mesure = p.boundingRect(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte);
  if (dessiner) p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte);
  return mesure.height();
}

}  // namespace vt
