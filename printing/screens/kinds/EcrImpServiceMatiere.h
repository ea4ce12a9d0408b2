#pragma once
// The subjects' service print ("MATIERES.SERVICE"): the services table of
// the subjects tab as its display computed it, a line a row, the label
// columns together taking the room of four; refused while the display gives
// no row.

#include "printing/screens/kinds/ImpressionServices.h"

namespace vt {

VT_TEXTE(EcrImpServiceMatiereTitreFenetre, "Impression du service des matières")
VT_TEXTE(EcrImpServiceMatiereTitrePage, "Service des matières")

class TFicheimpServiceMatiere : public TFicheImpTableServices {
  Q_OBJECT
 public:
  explicit TFicheimpServiceMatiere(QWidget* parent = nullptr);
};

}  // namespace vt
