/*
 * Measures and writes course texts with the painter given to Utiliser, which must be called before
 * anything else. Metrics and widths are cached by family, style and height, and stay cached when
 * the painter changes.
 */
#include "printing/grille/TexteBlocQt.h"

#include <algorithm>

namespace vt {

void AppliquerStyle(QFont& f, uint8_t style) {
  f.setBold(style & kStyleGras);
  f.setItalic(style & kStyleItalique);
  f.setUnderline(style & kStyleSouligne);
  f.setStrikeOut(style & kStyleBarre);
}

void TTexteBlocQt::Utiliser(QPainter& p) {
  p_ = &p;
  base_ = p.font();
  // Forces the next Ecrire to set its font on the new painter.
  ecrit_ = false;
}

QFont TTexteBlocQt::Police(uint8_t style, int32_t hauteur) const {
  QFont f = base_;
  f.setPixelSize(std::max(hauteur, 1));
  AppliquerStyle(f, style);
  return f;
}

const QFontMetrics& TTexteBlocQt::Metriques(uint8_t style, int32_t hauteur) {
  // A new key yields a null pointer, filled on first use. Entries are never erased, so returned
  // references stay valid.
  auto& m = metriques_[{base_.family(), style, hauteur}];
  if (!m) m = std::make_unique<QFontMetrics>(Police(style, hauteur), p_->device());
  return *m;
}

int32_t TTexteBlocQt::Largeur(const std::string& texte, uint8_t style, int32_t hauteur) {
  // Course texts repeat from block to block (subjects, teachers, rooms).
  const auto cle = std::make_tuple(base_.family(), style, hauteur, texte);
  auto it = largeurs_.find(cle);
  if (it != largeurs_.end()) return it->second;
  const int32_t l = Metriques(style, hauteur).horizontalAdvance(QString::fromStdString(texte));
  // Bounds the memory used; the width is already in l, so emptying the cache loses nothing needed
  // here.
  if (largeurs_.size() > 100000) largeurs_.clear();
  largeurs_.emplace(cle, l);
  return l;
}

int32_t TTexteBlocQt::Hauteur(const std::string&, uint8_t style, int32_t hauteur) {
  return Metriques(style, hauteur).height();
}

void TTexteBlocQt::Ecrire(const std::string& texte, uint8_t style, int32_t hauteur, int32_t x, int32_t y) {
  // Every font change is recorded into the page: only real changes.
  if (!ecrit_ || style != style_ || hauteur != hauteur_ || p_->font().family() != base_.family()) {
    p_->setFont(Police(style, hauteur));
    ecrit_ = true, style_ = style, hauteur_ = hauteur;
  }
  // y is the top of the text while Qt draws from the baseline: with y 100 and an ascent of 12, it
  // draws at 112.
  p_->drawText(x, y + Metriques(style, hauteur).ascent(), QString::fromStdString(texte));
}

}  // namespace vt
