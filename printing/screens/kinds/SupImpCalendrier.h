#pragma once
// The month boxes of the detailed calendar print: each day takes the
// colours of the periods that contain its week (their marks in black and
// white), under an optional legend of the periods.

#include "printing/screens/kinds/SupImpDomaineDePresence.h"
#include "printing/screens/kinds/rules/ImpressionCalendriers.h"

namespace vt {

VT_TEXTE(EcrImpCalendrierPeriodeSeparateur, " : ")

class TDessinCalendrierPeriode : public TDessinCalendrier {
 public:
  TDessinCalendrierPeriode(TImprimableOldListe& imprimable, bool portrait, uint8_t periodes, uint16_t mois,
                           QPainter& canevas, const impcalendrier::TCalendrierImp& calendrier);

 protected:
  int32_t NombreLignesLegende() const override;
  void DessinerLegende(const TRectImp& r) override;
  void DessinerJour(const TRectImp& r, int32_t jour, TDateTime date) override;

 private:
  void DessinerMarque(const TRectImp& carre, int32_t periode);
  uint8_t periodes_;
  const impcalendrier::TCalendrierImp& calendrier_;
};

}  // namespace vt
