/*
 * Gives a button its pencil picture: the port's at 20 by 20 pixels or, when the port is unset or
 * returns a null image, a PNG loaded by name at 16 by 16.
 */
#include "ui/lists/columns/CrayonListe.h"

#include <QImage>

#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {

void ChargerCrayonListe(TQLFlatBoutonImage* bouton) {
  const auto& imageSkin = PortsColonnesProduit().ImageSkin;
  const QImage crayon = imageSkin ? imageSkin(0, "crayon") : QImage();
  if (crayon.isNull()) {
    bouton->ChargerPNG("CrayonPourListe");
    bouton->setFixedSize(16, 16);
    return;
  }
  TBitmap image;
  image.SetImage(crayon);
  bouton->SetImage(&image);
  bouton->setFixedSize(20, 20);
}

}  // namespace vt
