#pragma once
// The establishment header's canvas over a painter: what the header's own
// layout (TParametresEtablissementEntete::DessinerEntete) draws with, on
// screen (the letter-head page's preview) as on a printed page.

#include <QPainter>

#include "domain/parametres/ParametresEtablissementEntete.h"

namespace vt {

class TCanevasEntetePeintre : public ICanevasEntete {
 public:
  // resolution: the device's pixels per inch (the painter's device when 0).
  explicit TCanevasEntetePeintre(QPainter& p, int32_t resolution = 0);
  void RemplirFond(const TRect& rectangle) override;
  void DessinerImage(const TRect& rectangle, const std::string& bmp, bool impression) override;
  void DessinerCadre(const TRect& rectangle) override;
  int32_t LargeurTexte(const std::string& texte, const TypePoliceEntete& police) override;
  int32_t HauteurTexte(const std::string& texte, const TypePoliceEntete& police) override;
  int32_t PixelsParPouce() override { return resolution_; }
  void DessinerTexte(int32_t x, int32_t y, const std::string& texte, const TypePoliceEntete& police) override;

 private:
  QFont Police(const TypePoliceEntete& police) const;
  QPainter& p_;
  int32_t resolution_;
};

}  // namespace vt
