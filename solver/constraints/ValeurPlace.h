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
  // The cousins' days are laid out when a value is first asked, not here:
  // counting a course's possible places asks none, and laying them out is
  // most of the cost of preparing a course's evaluation. The evaluation is
  // used before the base changes, so they are laid out as they would be now.
  bool Preparer(TContexteEvalCours& contexte) override;
  bool Concerne(TContexteEvalCours& contexte) override;
  void Initialiser() override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void AjouterCousinTemporaire(const TCousinageVT&) override {}
  void Evaluer(const TypePointPlace&, TDiagnosticPlace&) override {}
  void ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) override;

 private:
  TEvalRess& EvalRess(const TRessourceVT& ressource);
  void PoserCousins();
  void RendreEvalRess();
  TypePoidsValeurPlace poids_;
  TypeCoupuresJour coupures_;
  uint32_t pere_ = 0;
  bool cousinsPoses_ = false;
  std::vector<std::pair<uint32_t, std::unique_ptr<TEvalRess>>> parRessource_;
  // The day found last, and its resource: cousins come relation by relation,
  // so most ask for the resource the one before asked for.
  TEvalRess* dernier_ = nullptr;
  uint32_t ressourceDerniere_ = 0;
};

}  // namespace vt
