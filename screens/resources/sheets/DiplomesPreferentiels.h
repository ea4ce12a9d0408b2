#pragma once
// The preferred diplomas (and TD or options) of the teachers selected in the
// teacher list, in the tick-and-expand window of diplomas: a row all of them
// prefer is ticked, one some of them prefer grey; validating adds or takes
// away the changed rows for every one of them.

#include <cstdint>
#include <vector>

#include "screens/selection/SelectionAvecCoche.h"

namespace vt {

class TFicheSelectionAvecCocheEtDeploieProfesseur : public TFicheSelectionAvecCocheEtDeploie {
  Q_OBJECT
 public:
  // The teachers (resources).
  TFicheSelectionAvecCocheEtDeploieProfesseur(std::vector<uint32_t> professeurs, QWidget* parent = nullptr);
  bool ValidationListe() override;
  void InitialiseCoche() override;
  // Unticking a diploma leaves its TD and options as they are.
  bool DeselectionneTDOptionLorsDeselectionDiplome() override { return false; }

 private:
  std::vector<uint32_t> professeurs_;
};

// Opens the window for the teachers behind these display links; true when
// the user validated.
bool ChoisirDiplomesPreferentiels(const std::vector<uint32_t>& liens);

}  // namespace vt
