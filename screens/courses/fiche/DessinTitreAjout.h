#pragma once
// The title of a list's creation row as the course screens draw it (the
// sheet, the creation and the extraction): the adding picture at the row's
// left, centred in its height, then the title.

#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

namespace vt {

// Without the picture (a row that adds nothing) the title starts at the left.
void DessinerTitreAjout(QPainter& p, const QRect& rect, const QString& titre, bool avecImage = true);
// The width the title asks, its picture and margins included.
int LargeurTitreAjout(const QFontMetrics& mesure, const QString& titre);

}  // namespace vt
