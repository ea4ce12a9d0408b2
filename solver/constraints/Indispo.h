#pragma once
// Unavailabilities and wishes of the course and of its resources. Each record
// is spread once, at preparation, over the starting places from which the
// course would overlap it; a place then reads its own chain. An unavailability
// forbids the weeks it names; a wish only lowers the value of the place, by
// the number of places of overlap.

#include <vector>

#include "solver/engine/Contraintes.h"

namespace vt {

struct TypeDisponibiliteXi;

struct TEntreeIndispo {
  TypePointPlace debut;
  TypePointPlace fin;
  uint32_t relation;  // 0 for a record of the course
  TypeSymptome symptome;
  TypeDomaineHebdomadaire semaines;
};

class TContrainteIndispo_ : public TContrainteEval {
 public:
  ~TContrainteIndispo_() override;
  bool Preparer(TContexteEvalCours& contexte) override;
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;
  void ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) override;
  virtual void CollecterIndisponibilites(TContexteEvalCours& contexte) = 0;

  int32_t NombreEntrees() const noexcept { return int32_t(entrees_.size()); }
  const TEntreeIndispo& Entree(int32_t i) const { return entrees_[std::size_t(i)]; }

 protected:
  // Kept when it touches a starting place of the course.
  void Enregistrer(const TEntreeIndispo& entree);

 private:
  TypeZonePlaces zone_;
  PtrInfosParPlace parPlace_;
  std::vector<TEntreeIndispo> entrees_;
};

class TContrainteIndispo : public TContrainteIndispo_ {
 public:
  // The course's own records (its father's for a son), then each relation's
  // resource's, a tutorial group or option bringing those of its classes.
  void CollecterIndisponibilites(TContexteEvalCours& contexte) override;

 private:
  void EnregistrerListe(TContexteEvalCours& contexte, const TCardinalDynArray& numeros, bool duCours,
                        const TRelationCoursVT* relation);
  // A resource's records whose weeks meet the evaluation's, as kept between
  // evaluations (domain/placement/DisponibilitesGardees.h).
  void EnregistrerRessource(TContexteEvalCours& contexte, uint32_t ressource, const TRelationCoursVT* relation);
  // utiles: the weeks of the relation the evaluation reads (every week for
  // the course's own records), worked out once for all its records.
  void EnregistrerDisponibilite(TContexteEvalCours& contexte, const TypeDisponibiliteXi& r, bool duCours,
                                const TRelationCoursVT* relation, uint64_t utiles);
  static uint64_t SemainesDeLaRelation(const TContexteEvalCours& contexte, const TRelationCoursVT* relation);
};

}  // namespace vt
