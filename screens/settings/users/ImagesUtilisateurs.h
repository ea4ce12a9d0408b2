#pragma once
// The small pictures of the administration pages, drawn rather than loaded:
// the green tick of a potential administrator, the red lock of a password
// its user may not change, and the mark of a profile row that users join.

#include <QPixmap>

namespace vt {

QPixmap ImageCocheVerte();
QPixmap ImageVerrouRouge();
QPixmap ImageAjoutItem();

}  // namespace vt
