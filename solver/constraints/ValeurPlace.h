#pragma once
// The value of a place by how the course fits the day of each of its
// teachers, classes and tutorial groups: the place-value weights of the run
// applied to each resource's day as its other courses leave it. Only when
// the run was given its weights; it never forbids a place.

#include <memory>
#include <utility>
#include <vector>

#include "domain/placement/EvalRess.h"
#include "solver/engine/Contraintes.h"

namespace vt {

class TContrainteValeurPlace : public TContrainteCousins {
 public:
  ~TContrainteValeurPlace() override;
  bool Concerne(TContexteEvalCours& contexte) override;
  void Initialiser() override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void AjouterCousinTemporaire(const TCousinageVT&) override {}
  void Evaluer(const TypePointPlace&, TDiagnosticPlace&) override {}
  void ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) override;

 private:
  TEvalRess& EvalRess(const TRessourceVT& ressource);
  void RendreEvalRess();
  TypePoidsValeurPlace poids_;
  TypeCoupuresJour coupures_;
  uint32_t pere_ = 0;
  std::vector<std::pair<uint32_t, std::unique_ptr<TEvalRess>>> parRessource_;
};

}  // namespace vt
