#pragma once
// Text drawn at an angle (degrees, counter-clockwise, so that 90 reads
// upwards), centred in a rectangle and clipped to it, on a clear background.

#include <QRect>
#include <QString>

class QPainter;

namespace vt {

void DessinerTexteTourne(QPainter& p, const QRect& rect, const QString& texte, int32_t angle);

}  // namespace vt
