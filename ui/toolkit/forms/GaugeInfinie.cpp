/*
 * Draws an endless progress gauge: a row of blocks that a timer moves one pixel to the right every
 * 10 ms and sends back to its start once past the right edge. A picture, when there is one, is
 * repeated into a ready-made strip, rebuilt when the picture, its colour or the number of blocks
 * changes; without a picture, rounded blocks are painted directly. Demarrer() must run before
 * anything moves or the blocks are drawn, either by a direct call or through the automatic start.
 */
#include "ui/toolkit/forms/GaugeInfinie.h"

#include <QPainter>
#include <memory>

#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Recoloration.h"

namespace vt {

TQLGaugeInfinie::TQLGaugeInfinie(QWidget* parent) : QWidget(parent) {
  minuterie_.setInterval(10);
  connect(&minuterie_, &QTimer::timeout, this, &TQLGaugeInfinie::Pas);
  arrondi_.SetParentRayonCourbure(false);
  arrondi_.SetParentCoinsArrondis(false);
  arrondi_.SetRayonCourbure(2);
  arrondi_.SetCoinsArrondis(akHautGauche | akBasGauche | akHautDroit | akBasDroit);
  arrondi_.SetBordure(false);
  arrondi_.SetRegionARecalculer(true);
  resize(100, 17);
  const std::unique_ptr<TGraphic> png = ChargerImageRessource(TClasseImage::Png, "ImageJaugeInfinie");
  SetImage(png->Image());
}

TQLGaugeInfinie::~TQLGaugeInfinie() { minuterie_.stop(); }

void TQLGaugeInfinie::SetImage(const QImage& image) {
  image_.SetImage(image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32));
  ImageChangee();
}

void TQLGaugeInfinie::ImageChangee() {
  if (image_.Vide()) {
    bande_ = QImage();
    update();
    return;
  }
  // The 4 pixels are the 2-pixel margins above and below, the same that Demarrer() takes off and
  // PeindreAnimation() skips.
  resize(width(), image_.Hauteur() + 4);
  ReconstruireBande();
}

void TQLGaugeInfinie::ReconstruireBande() {
  if (image_.Vide()) return;
  const int32_t l = image_.Largeur();
  // Copies lie 2 pixels apart with no gap after the last: three pictures 13 wide start at 0, 15
  // and 30 and make a strip of 3 x 15 - 2 = 43. The gaps keep the transparent colour, which
  // painting leaves out.
  bande_ = QImage(nbImage_ * (l + 2) - 2, image_.Hauteur(), QImage::Format_RGB32);
  bande_.fill(VersQColor(couleurTransparente_));
  QPainter p(&bande_);
  for (int32_t i = 0; i < nbImage_; ++i) p.drawImage(i * (l + 2), 0, image_.Image());
  update();
}

// Replaces the picture's dominant colour by couleur_, then rebuilds the strip from the picture;
// nothing is done when the two are already equal.
void TQLGaugeInfinie::Recolorer() {
  if (image_.Vide()) return;
  const TCouleur dominante = TUtilitairesCouleur::CouleurDominante(image_.Image());
  if (TUtilitairesCouleur::CouleursEgales(dominante, couleur_)) return;
  TBitmapChangeColor changement;
  changement.AjouterCouleur(dominante, couleur_);
  changement.Preparer();
  changement.Appliquer(image_.Image());
  ReconstruireBande();
}

// True starts the animation at once; false does not stop one that is running.
void TQLGaugeInfinie::SetStartAuto(bool valeur) {
  startAuto_ = valeur;
  if (valeur) Demarrer();
}

void TQLGaugeInfinie::SetNbImage(int32_t valeur) {
  if (!ChangerSiDifferent(nbImage_, valeur)) return;
  // Without a strip there is nothing to rebuild, since the painted blocks read nbImage_ directly.
  if (!bande_.isNull()) ReconstruireBande();
}

void TQLGaugeInfinie::SetCouleur(TCouleur valeur) {
  if (!ChangerSiDifferent(couleur_, valeur)) return;
  if (changeCouleurPicture_) Recolorer();
  update();
}

void TQLGaugeInfinie::SetChangeCouleurPicture(bool valeur) {
  if (ChangerSiDifferent(changeCouleurPicture_, valeur)) Recolorer();
}

// Blocks are squares as high as the inside of the gauge: 13 for a height of 17. Calling again
// takes the size from the current height but keeps the position, so a running animation does not
// jump.
void TQLGaugeInfinie::Demarrer() {
  hauteurBloc_ = height() - 4;
  largeurBloc_ = height() - 4;
  if (!demarree_) {
    demarree_ = true;
    position_ = PositionDepart();
  }
  if (!minuterie_.isActive()) minuterie_.start();
}

void TQLGaugeInfinie::Pas() {
  ++position_;
  // Only the inside is repainted, as the frame does not change.
  update(QRect(2, 2, width() - 4, hauteurBloc_));
  // Positions count from the inner left edge, 2 pixels in. At a width of 100 the inside is 96
  // wide, so at 98 the whole row is out of sight before it starts over.
  if (position_ >= width() - 2) position_ = PositionDepart();
}

void TQLGaugeInfinie::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (startAuto_ && !minuterie_.isActive()) Demarrer();
}

void TQLGaugeInfinie::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  arrondi_.SetRegionARecalculer(true);
}

void TQLGaugeInfinie::paintEvent(QPaintEvent*) {
  QPainter p(this);
  arrondi_.Dessiner(true, &p, {0, 0, width(), height()}, region_);
  p.setPen(VersQColor(JeuCouleursDefaut().Teinte(5)));
  p.setBrush(VersQColor(couleurFond_));
  // A one-pixel pen draws drawRect() one pixel wider and higher than asked, hence the - 1.
  p.drawRect(0, 0, width() - 1, height() - 1);
  // The corners cut by one diagonal pixel each.
  p.drawPoint(1, 1);
  p.drawPoint(1, height() - 2);
  p.drawPoint(width() - 2, 1);
  p.drawPoint(width() - 2, height() - 2);
  if (demarree_) PeindreAnimation(p);
}

void TQLGaugeInfinie::PeindreAnimation(QPainter& p) {
  const int32_t w = width() - 4, h = hauteurBloc_;
  if (w <= 0 || h <= 0) return;
  p.save();
  p.translate(2, 2);
  // The row enters and leaves through the sides, so the clip keeps it off the frame.
  p.setClipRect(0, 0, w, h);
  p.fillRect(0, 0, w, h, VersQColor(couleurFond_));
  if (image_.Vide()) {
    p.setPen(Qt::NoPen);
    p.setBrush(VersQColor(couleur_));
    for (int32_t i = 0; i < nbImage_; ++i) {
      // Same 2-pixel gap as in the strip: with blocks of 13 at position 10, the third starts at 26
      // + 4 + 10 = 40.
      const int32_t gauche = i * largeurBloc_ + 2 * i + position_;
      p.drawRoundedRect(QRectF(gauche, 0, largeurBloc_ + 1, h + 1), 2.5, 2.5);
    }
  } else if (!bande_.isNull()) {
    // The strip's pixels of the transparent colour leave the background.
    QImage visible = bande_.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to opaque on both sides of the comparison, so only red, green and blue
    // count; a match becomes 0, fully transparent.
    const QRgb transparent = VersQColor(couleurTransparente_).rgb();
    for (int y = 0; y < visible.height(); ++y) {
      auto* ligne = reinterpret_cast<QRgb*>(visible.scanLine(y));
      for (int x = 0; x < visible.width(); ++x)
        if ((ligne[x] | 0xFF000000u) == (transparent | 0xFF000000u)) ligne[x] = 0;
    }
    p.drawImage(position_, 0, visible);
  }
  p.restore();
}

}  // namespace vt
