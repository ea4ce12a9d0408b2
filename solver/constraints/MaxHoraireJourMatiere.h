#pragma once
// The most places of the course's subject per day, for each of its classes,
// tutorial groups and options.

#include <memory>

#include "solver/constraints/Matiere.h"

namespace vt {

// Also values a place by how much of the subject lies on its day and the
// days around it.
class TContrainteMaxHoraireJourMatiere : public TContrainteMatiere {
 public:
  bool Concerne(TContexteEvalCours& contexte) override;
  void Initialiser() override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousin(const TCousinageVT& c) override;
  int32_t Seuil(uint32_t ident, TContexteEvalCours& contexte) override;
  TypeSymptome Symptome() const override { return DMaxHeureJourMatiere; }
  void ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) override;

 private:
  std::unique_ptr<TIntegerParSemaineParPlace> etalement_;
};

}  // namespace vt
