#include "diagnostics/servicetests/rules/ImageMot.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>

namespace vt {

std::string OctetsImageMot(int32_t largeur, int32_t hauteur, const std::string& mot) {
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter peintre(&image);
    peintre.setPen(Qt::black);
    // The word's top left corner at (10, 10), as a word is written on a
    // picture; a baseline there would leave most of it above the picture.
    peintre.drawText(QRect(10, 10, largeur, hauteur), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(mot));
  }
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  if (!image.save(&tampon, "BMP")) return {};
  return octets.toStdString();
}

void EcrireImageMot(TFluxSerialisable& flux, int32_t largeur, int32_t hauteur, const std::string& mot) {
  const std::string octets = OctetsImageMot(largeur, hauteur, mot);
  flux.Clear();
  flux.Write(octets.data(), int64_t(octets.size()));
  flux.SetPosition(0);
}

}  // namespace vt
