#include "printing/grille/TexteBlocQt.h"

#include <algorithm>

namespace vt {

void AppliquerStyle(QFont& f, uint8_t style) {
  f.setBold(style & kStyleGras);
  f.setItalic(style & kStyleItalique);
  f.setUnderline(style & kStyleSouligne);
  f.setStrikeOut(style & kStyleBarre);
}

QFont TTexteBlocQt::Police(uint8_t style, int32_t hauteur) const {
  QFont f = base_;
  f.setPixelSize(std::max(hauteur, 1));
  AppliquerStyle(f, style);
  return f;
}

const QFontMetrics& TTexteBlocQt::Metriques(uint8_t style, int32_t hauteur) {
  auto& m = metriques_[{style, hauteur}];
  if (!m) m = std::make_unique<QFontMetrics>(Police(style, hauteur), p_.device());
  return *m;
}

int32_t TTexteBlocQt::Largeur(const std::string& texte, uint8_t style, int32_t hauteur) {
  return Metriques(style, hauteur).horizontalAdvance(QString::fromStdString(texte));
}

int32_t TTexteBlocQt::Hauteur(const std::string&, uint8_t style, int32_t hauteur) {
  return Metriques(style, hauteur).height();
}

void TTexteBlocQt::Ecrire(const std::string& texte, uint8_t style, int32_t hauteur, int32_t x, int32_t y) {
  p_.setFont(Police(style, hauteur));
  p_.drawText(x, y + Metriques(style, hauteur).ascent(), QString::fromStdString(texte));
}

}  // namespace vt
