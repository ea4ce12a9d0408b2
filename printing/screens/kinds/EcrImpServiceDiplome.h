#pragma once
// The diplomas' service print ("CLASSES.SERVICE"): the teaching-services
// table of the diplomas as the services display computed it, through
// `PortServicesImprimes`; it refuses to open while the table has no line.

#include "printing/screens/kinds/EcrImpServiceSalle.h"

namespace vt {

VT_TEXTE(EcrImpServiceDiplomeTitreFenetre, "Impression du service des diplômes")
VT_TEXTE(EcrImpServiceDiplomeTitrePage, "Service des diplômes")

class TFicheimpServiceDiplome : public TFicheImpServices {
  Q_OBJECT
 public:
  explicit TFicheimpServiceDiplome(QWidget* parent = nullptr);
};

}  // namespace vt
