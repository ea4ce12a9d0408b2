#pragma once
// A room group of N rooms holds at most N courses at once. The placed
// courses in the group are counted on the places they occupy; the evaluated
// course's own other rooms of the group move with it and count at every slot
// it covers.

#include <vector>

#include "solver/engine/Contraintes.h"

namespace vt {

class TContraintePicOccupation : public TContrainteCousins {
 public:
  TContraintePicOccupation() { famille_ = 1; }
  bool Preparer(TContexteEvalCours& contexte) override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void AjouterCousinTemporaire(const TCousinageVT& c) override;
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}

 private:
  int32_t NombreSalles(uint32_t groupe) const noexcept;
  void NoterGroupe(const TRessourceVT* groupe);
  PtrParPlace<TCumulsParPlace> cumuls_;
  PtrCumulsSynchrones synchrones_;
  bool avecSynchrones_ = false;
  int32_t comptes_ = 0;
  // The rooms of each group met, read once from the cousins.
  std::vector<std::pair<uint32_t, int32_t>> groupes_;
};

}  // namespace vt
