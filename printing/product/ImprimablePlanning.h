#pragma once
// The printable of plannings: the product's printed grid over the day grids
// of `TJoursGrilles`, with planning options, the title of each day grid and
// the public-holiday text across the holiday's columns.

#include <memory>

#include "printing/product/ImprimableEmploi.h"
#include "printing/product/rules/JoursGrilles.h"

namespace vt {

class TImprimablePlanning : public TImprimableGrilleVT {
 public:
  TImprimablePlanning(TRapport& rapport, std::unique_ptr<TJoursGrilles> source);

  TOptionsImprimablePlanning& OptionsPlanning() const {
    return static_cast<TOptionsImprimablePlanning&>(OptionsGrille());
  }
  TJoursGrilles& SourcePlanning() const { return static_cast<TJoursGrilles&>(Sources()); }

  void DimensionnerComplement(TBlocImpression&, int32_t& hauteur, int32_t& nombre) override {
    hauteur = 0;
    nombre = 0;
  }
  void ImprimerComplement(TBlocImpression&) override {}
  void DessinerTextesFond(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& c) override;

  // A background text at 45 degrees in r, its size fitted in `ajustement`,
  // repeated in stacks of bands across a long rectangle. The rectangles
  // drawn in, for tests.
  std::vector<TRectImp> DessinerTexteEnPiles(QPainter& p, const TRectImp& r, const TRectImp& ajustement,
                                             const std::string& texte);

 private:
  TImprimablePlanning(TRapport& rapport, std::unique_ptr<TJoursGrilles>&& source, uint8_t genre);
};

}  // namespace vt
