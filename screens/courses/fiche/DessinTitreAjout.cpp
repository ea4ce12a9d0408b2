/*
 * Draws a creation row's title and measures it with the same picture and gaps, so that a column
 * sized from the measure can hold the drawing.
 */
#include "screens/courses/fiche/DessinTitreAjout.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "ui/lists/columns/ColonnesProduit.h"

namespace vt {

namespace {
constexpr int EcartImage = 2, MargeDroite = 2;
}

void DessinerTitreAjout(QPainter& p, const QRect& rect, const QString& titre, bool avecImage) {
  int gauche = 0;
  if (avecImage) {
    const QImage image = ImageColonne(NomImageAjoutItem);
    p.drawImage(rect.left(), rect.top() + (rect.height() - image.height()) / 2, image);
    gauche = image.width() + EcartImage;
  }
  p.drawText(rect.adjusted(gauche, 0, -MargeDroite, 0), int(Qt::AlignVCenter | Qt::AlignLeft), titre);
}

// The picture is always counted, even for a row drawn without it. The font measured must be the
// painter's.
int LargeurTitreAjout(const QFontMetrics& mesure, const QString& titre) {
  return ImageColonne(NomImageAjoutItem).width() + EcartImage + mesure.horizontalAdvance(titre) + MargeDroite;
}

}  // namespace vt
