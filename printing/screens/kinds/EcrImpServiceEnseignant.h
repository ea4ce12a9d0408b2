#pragma once
// The teachers' service print ("PROFESSEURS.SERVICE"): the services table
// of the teachers tab as its display computed it, a line a row and a
// totals line, the totals and family columns five a page beside the label
// and duration columns; refused while the display gives no row.

#include "printing/screens/kinds/ImpressionServices.h"

namespace vt {

VT_TEXTE(EcrImpServiceEnseignantTitreFenetre, "Impression du service des enseignants")
VT_TEXTE(EcrImpServiceEnseignantTitrePage, "Service des enseignants")
VT_TEXTE(EcrImpServiceEnseignantTotaux, "Totaux")

class TFicheimpServiceEnseignant : public TFicheImpTableServices {
  Q_OBJECT
 public:
  explicit TFicheimpServiceEnseignant(QWidget* parent = nullptr);
};

}  // namespace vt
