#pragma once
// The statutory bases of the apprenticeship centre's teachers
// ("PROFESSEURS.CFABASESTATUTAIRE"): civility, names, then, with the right
// to see the teachers' occupation, the quota record of each.

#include "printing/screens/kinds/TableProfesseursCFA.h"

namespace vt {

VT_TEXTE(EcrImpEnseignantBaseAnnuStatTitreFenetre, "Impression de la base annuelle statutaire")
VT_TEXTE(EcrImpEnseignantBaseAnnuStatTitrePage, "Base annuelle statutaire")

class TFicheImpEnseignantBaseAnnuStat : public TFicheImpTableCFA {
  Q_OBJECT
 public:
  explicit TFicheImpEnseignantBaseAnnuStat(QWidget* parent = nullptr);
};

}  // namespace vt
