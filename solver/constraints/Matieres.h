#pragma once
// Limits on the subject of the course, counted for each class, tutorial
// group or option of the course: places of the subject per week and per day,
// and no course of an incompatible subject on the same day. Through a class,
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
  // The cousin is counted for a class only when found through the class.
  static bool CompteParRelation(const TCousinageVT& c) noexcept;
  // The maxima of the course's subject (0: none).
  uint32_t maxJour_ = 0, maxHebdo_ = 0;
};

class TContrainteMaxHoraireSemaineMatiere : public TContrainteMatiere {
 public:
  bool Concerne(TContexteEvalCours& contexte) override;
  bool CousinConcerne(const TCousinageVT& c) override;
  TypeZonePlaces GeometrieCumul(const TCousinageVT& c) const override;
  int32_t Seuil(uint32_t ident, TContexteEvalCours& contexte) override;
  TypeSymptome Symptome() const override { return DMaxHeureHebdoMatiere; }
};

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

class TContrainteIncompatibiliteMatiere : public TContrainteMatiere {
 public:
  bool Concerne(TContexteEvalCours& contexte) override;
  bool CousinConcerne(const TCousinageVT& c) override;
  int32_t Quantite(const TCousinageVT&) const override { return 1; }
  int32_t Seuil(uint32_t, TContexteEvalCours&) override { return 0; }
  TypeSymptome Symptome() const override { return DMatieresIncompatibles; }

 private:
  std::vector<uint32_t> incompatibles_;
};

}  // namespace vt
