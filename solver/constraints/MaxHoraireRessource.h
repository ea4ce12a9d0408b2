#pragma once
// The most places a resource takes per week or per day, from its own record,
// counted per relation of the course: the ground of both limits. Rooms and
// student groups have no such limit; through a class, the courses of its
// tutorial groups and options do not count.

#include <utility>
#include <vector>

#include "solver/engine/Contraintes.h"

namespace vt {

class TContrainteMaxHoraireRessource : public TContrainteSeuilStd {
 public:
  TContrainteMaxHoraireRessource() { filtreParRelation_ = true; }
  // Only while a resource of the course has a maximum: else no cousin counts.
  bool Concerne(TContexteEvalCours& contexte) override;
  void Initialiser() override;
  bool CousinConcerne(const TCousinageVT& c) override;
  // Only through a resource with a maximum.
  bool RelationConcernee(const TRelationCoursVT* evaluee) override {
    return evaluee && evaluee->ressource && Maximum(*evaluee->ressource) != 0;
  }
  int32_t Seuil(uint32_t ident, TContexteEvalCours& contexte) override;
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}

 protected:
  // The maximum of the resource of the evaluated relation (0: none).
  virtual uint32_t Maximum(const TRessourceVT& r) const noexcept = 0;

 private:
  // Relation of the course, maximum of its resource.
  std::vector<std::pair<uint32_t, uint32_t>> maxima_;
  std::size_t dernier_ = 0;  // the entry CousinConcerne found last
};

}  // namespace vt
