#pragma once
// Course texts measured and written with a page's painter.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "printing/rules/grille/FormatageCours.h"

namespace vt {

// Applies a style byte (bold, italic, underline, strike-out) to a font.
void AppliquerStyle(QFont& f, uint8_t style);

// Keeps the metrics it measured from one course to the next: the texts of a
// run are measured in a handful of fonts and heights.
class TTexteBlocQt : public ITexteBloc {
 public:
  // Measures and writes with this painter, in its current font's family.
  void Utiliser(QPainter& p);
  int32_t Largeur(const std::string& texte, uint8_t style, int32_t hauteur) override;
  int32_t Hauteur(const std::string& texte, uint8_t style, int32_t hauteur) override;
  void Ecrire(const std::string& texte, uint8_t style, int32_t hauteur, int32_t x, int32_t y) override;

 private:
  // The search measures the same heights again and again.
  const QFontMetrics& Metriques(uint8_t style, int32_t hauteur);
  QFont Police(uint8_t style, int32_t hauteur) const;

  QPainter* p_ = nullptr;
  bool ecrit_ = false;
  uint8_t style_ = 0;
  int32_t hauteur_ = 0;
  QFont base_;
  std::map<std::tuple<QString, uint8_t, int32_t>, std::unique_ptr<QFontMetrics>> metriques_;
  std::map<std::tuple<QString, uint8_t, int32_t, std::string>, int32_t> largeurs_;
};

}  // namespace vt
