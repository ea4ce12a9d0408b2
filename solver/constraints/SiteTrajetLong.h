#pragma once
// Travels of days or weeks between sites: after a course on one site, a
// resource may not be on the other site before the travel's days or weeks
// have passed. Each cousin turns into forbidden ranges of days, week by
// week, read back at every place.

#include <vector>

#include "solver/constraints/Site.h"

namespace vt {

class TContrainteSiteTrajetLong : public TContrainteSite {
 public:
  // Marks the relations whose cousins are needed on every week.
  static bool EnregistrerBesoins(TContexteEvalCours* contexte);
  bool BesoinTous() const override { return true; }
  bool Concerne(TContexteEvalCours& contexte) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;

 private:
  // The days of a cousin's range forbidden on some weeks.
  struct Interdiction {
    uint64_t semaines;
    int32_t premierJour, dernierJour;
    const TCousinageVT* cousin;
  };
  // (week offset, working-day index) of the day at that signed distance in
  // days from the cousin's day, moved to a working day towards it.
  void Decaler(int32_t jour, int64_t distance, int32_t& semaines, int32_t& indice) const;
  void Interdire(int semaine, int32_t premier, int32_t dernier, const TCousinageVT& c);
  std::vector<Interdiction> interdictions_;
};

}  // namespace vt
