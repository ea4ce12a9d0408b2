#pragma once
// The annual recaps of the apprenticeship centre's teachers
// ("PROFESSEURS.CFARECAPANNUEL"): names, the base and quotas with the right
// to see the teachers' occupation, and the year's totals against them, the
// overtime columns by the recap's options.

#include "printing/screens/kinds/TableProfesseursCFA.h"

namespace vt {

VT_TEXTE(EcrImpEnseignantRecapitulatifAnnuelTitreFenetre, "Impression du récapitulatif annuel")
VT_TEXTE(EcrImpEnseignantRecapitulatifAnnuelTitrePage, "Récapitulatif annuel")

class TFicheImpEnseignantRecapitulatifAnnuel : public TFicheImpTableCFA {
  Q_OBJECT
 public:
  explicit TFicheImpEnseignantRecapitulatifAnnuel(QWidget* parent = nullptr);
};

}  // namespace vt
