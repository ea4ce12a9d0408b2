#pragma once
// Where the base allows changes of site only at the pauses of the day: a
// course next to a cousin on another site needs an active pause between
// them. Each starting place keeps, per relation and week, the distance to
// the nearest cousin on each side, negative when that cousin is on another
// site than the course.

#include <vector>

#include "solver/constraints/Site.h"
#include "solver/engine/Cumuls.h"

namespace vt {

class TContrainteSitePauses : public TContrainteSite {
 public:
  bool Concerne(TContexteEvalCours& contexte) override;
  void Initialiser() override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;

 private:
  void Rapprocher(TCumulsParPlace& cumuls, const TypePointPlace& p, const TCousinageVT& c, uint32_t site,
                  uint64_t semaines, int32_t ecart);
  // Weeks whose cousin, at the stored distance, lies beyond no pause.
  uint64_t SansPause(const TEnregistrementCumul& e, uint64_t semaines, bool suivant, int32_t debut, int32_t fin) const;
  TypeSiteParSemaine siteCours_{};
  PtrParPlace<TCumulsParPlace> suivants_;
  PtrParPlace<TCumulsParPlace> precedents_;
  std::vector<int32_t> pauses_;
};

}  // namespace vt
