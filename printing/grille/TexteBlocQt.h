#pragma once
// Course texts measured and written with a page's painter.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <map>
#include <memory>

#include "printing/rules/grille/FormatageCours.h"

namespace vt {

// Applies a style byte (bold, italic, underline, strike-out) to a font.
void AppliquerStyle(QFont& f, uint8_t style);

class TTexteBlocQt : public ITexteBloc {
 public:
  explicit TTexteBlocQt(QPainter& p) : p_(p), base_(p.font()) {}
  int32_t Largeur(const std::string& texte, uint8_t style, int32_t hauteur) override;
  int32_t Hauteur(const std::string& texte, uint8_t style, int32_t hauteur) override;
  void Ecrire(const std::string& texte, uint8_t style, int32_t hauteur, int32_t x, int32_t y) override;

 private:
  // The search measures the same heights again and again.
  const QFontMetrics& Metriques(uint8_t style, int32_t hauteur);
  QFont Police(uint8_t style, int32_t hauteur) const;

  QPainter& p_;
  QFont base_;
  std::map<std::pair<uint8_t, int32_t>, std::unique_ptr<QFontMetrics>> metriques_;
};

}  // namespace vt
