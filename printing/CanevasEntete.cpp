/*
 * Carries out the header layout's measuring and drawing calls on a QPainter, with the same font
 * and device for both, so that computed text sizes match what is painted.
 */
#include "printing/CanevasEntete.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <algorithm>

#include "printing/DessinImp.h"

namespace vt {

namespace {

// Right and bottom are exclusive: left 10 and right 110 give a width of 100.
QRect VersQ(const TRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

TCanevasEntetePeintre::TCanevasEntetePeintre(QPainter& p, int32_t resolution)
    : p_(p), resolution_(resolution > 0 ? resolution : (p.device() ? p.device()->logicalDpiY() : 96)) {}

QFont TCanevasEntetePeintre::Police(const TypePoliceEntete& police) const {
  QFont f(QString::fromStdString(police.nom));
  // Sizes come already scaled to the device: pixels.
  f.setPixelSize(std::max(police.taille, 1));
  // The style is a set of bits: 5 (4 + 1) gives bold and underlined.
  f.setBold(police.style & 1);
  f.setItalic(police.style & 2);
  f.setUnderline(police.style & 4);
  return f;
}

void TCanevasEntetePeintre::RemplirFond(const TRect& r) { p_.fillRect(VersQ(r), Qt::white); }

void TCanevasEntetePeintre::DessinerImage(const TRect& r, const std::string& bmp, bool impression) {
  QImage image;
  if (bmp.empty() || !image.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), int(bmp.size()), "BMP")) return;
  if (impression) p_.fillRect(VersQ(r), p_.brush().color());
  p_.drawImage(VersQ(r), image);
}

void TCanevasEntetePeintre::DessinerCadre(const TRect& r) {
  p_.save();
  p_.setPen(QPen(Qt::black, 1));
  p_.setBrush(Qt::NoBrush);
  // A 1-pixel pen draws the right and bottom lines one pixel beyond the rectangle, so both are
  // pulled in to keep the frame inside it.
  p_.drawRect(VersQ(r).adjusted(0, 0, -1, -1));
  p_.restore();
}

int32_t TCanevasEntetePeintre::LargeurTexte(const std::string& texte, const TypePoliceEntete& police) {
  return QFontMetrics(Police(police), p_.device()).horizontalAdvance(QString::fromStdString(texte));
}

int32_t TCanevasEntetePeintre::HauteurTexte(const std::string&, const TypePoliceEntete& police) {
  return QFontMetrics(Police(police), p_.device()).height();
}

void TCanevasEntetePeintre::DessinerTexte(int32_t x, int32_t y, const std::string& texte, const TypePoliceEntete& police) {
  p_.save();
  p_.setFont(Police(police));
  p_.setPen(CouleurImp(uint32_t(police.couleur)));
  const QFontMetrics m(p_.font(), p_.device());
  // Qt places text by its baseline while y is the top of the line: y 20 with an ascent of 12 gives
  // 32.
  p_.drawText(QPoint(x, y + m.ascent()), QString::fromStdString(texte));
  p_.restore();
}

}  // namespace vt
