#pragma once
// The diplomas' service print ("CLASSES.SERVICE"): the teaching-services
// table of the diplomas as the services display computed it, through
// `PortServicesImprimes`, a line a row beside the not placed, total and
// rubric columns four a column page (ImpressionServices.h); it refuses to
// open while the table has no line.

#include "printing/screens/kinds/ImpressionServices.h"

namespace vt {

VT_TEXTE(EcrImpServiceDiplomeTitreFenetre, "Impression du service des diplômes")
VT_TEXTE(EcrImpServiceDiplomeTitrePage, "Service des diplômes")

class TFicheimpServiceDiplome : public TFicheImpTableServices {
  Q_OBJECT
 public:
  explicit TFicheimpServiceDiplome(QWidget* parent = nullptr);
};

}  // namespace vt
