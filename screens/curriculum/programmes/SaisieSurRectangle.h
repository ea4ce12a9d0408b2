#pragma once
// A text typed in place over a rectangle of a list, on several lines: the
// text wraps at the rectangle's width and the entry is three lines tall at
// least (opening upwards near the list's bottom). Return or leaving the entry
// keeps the text, Escape gives it up; at most longueurMax characters; a line
// break pasted in becomes a blank. The call returns once the entry is
// closed, true when the text was kept.

#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;

namespace vt {

bool SaisirTexteSurRectangle(QWidget* liste, const QRect& rect, QString& texte, int32_t longueurMax);

}  // namespace vt
