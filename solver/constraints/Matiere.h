#pragma once
// The subject of the course, counted for each class, tutorial group or
// option of the course: the ground of the subject limits. Through a class,
// the courses of its groups and options do not count; through a group or an
// option, the courses of its class do.

#include "solver/engine/Contraintes.h"

namespace vt {

class TContrainteMatiere : public TContrainteSeuilStd {
 public:
  bool Concerne(TContexteEvalCours& contexte) override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}

 protected:
  // Whether the cousin teaches a subject of the set: asked first, most
  // neighbours teach another one.
  bool MatiereConcernee(const TCousinageVT& c) const noexcept {
    if (!c.relationDuCousin) return false;
    const uint32_t matiere = c.relationDuCousin->cours->matiere;
    return uneSeule_ ? matiere == matiereSeule_ : ensemble_.Contains(matiere);
  }
  // The cousin is counted for a class only when found through the class.
  static bool CompteParRelation(const TCousinageVT& c) noexcept;
  // The maxima of the course's subject (0: none).
  uint32_t maxJour_ = 0, maxHebdo_ = 0;
  // The only subject of ensemble_, when it holds one: every neighbour's
  // subject is asked, and one comparison answers what the search would.
  bool uneSeule_ = false;
  uint32_t matiereSeule_ = 0;
};

}  // namespace vt
