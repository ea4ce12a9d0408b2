#pragma once
// The apprenticeship-centre print of the time not used
// ("PROFESSEURS.CFAECARTST3"): a line a teacher of the data choice, his
// hours realised up to the reference week (T1, realised T2, T3, A1, Total 1,
// A2, the gap of realised to conventional T2) and the hours still to do by
// the follow-up's remaining-volume mode, a negative remainder in red. The
// figures are those of the follow-up computed for each teacher in turn.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"

namespace vt {

class TImprimableTempsNonUtilise;

VT_TEXTE(EcrImpEnseignantVisualisationTempsNonUtiliseTitreFenetre, "Impression du temps non utilisé")
VT_TEXTE(EcrImpEnseignantVisualisationTempsNonUtiliseTitrePage, "Temps non utilisé")
VT_TEXTE(EcrImpEnseignantVisualisationTempsNonUtiliseT2Real, "T2 réal.")
VT_TEXTE(EcrImpEnseignantVisualisationTempsNonUtiliseT2Conv, "T2 conv.")

// One printed line: the 14 texts and the alarms of the remaining columns.
struct TLigneTempsNonUtilise {
  std::array<std::string, 14> textes{};
  std::array<bool, 14> alarmes{};
};
// The line of a teacher, the follow-up computed for him; false when he
// cannot be read.
bool LigneTempsNonUtilise(uint32_t professeur, TLigneTempsNonUtilise& ligne);

class TFicheImpEnseignantVisualisationTempsNonUtilise : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  explicit TFicheImpEnseignantVisualisationTempsNonUtilise(QWidget* parent = nullptr);
  bool Imprimer(int numeroBouton) override;

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  TImprimableTempsNonUtilise* imprimable_ = nullptr;
};

void EnregistrerImpressionTempsNonUtilise();

}  // namespace vt
