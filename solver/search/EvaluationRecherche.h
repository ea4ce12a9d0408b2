#pragma once
// The course evaluator as the place search sees it: a prepared evaluation of
// a course adapted to IEvaluationSynthese, and its installation as the
// evaluation of TMondeRechercheBase.

#include <memory>

#include "solver/engine/Contextes.h"
#include "solver/engine/Evaluation.h"
#include "solver/search/Synthese.h"

namespace vt {

class TEvaluationSyntheseCours : public IEvaluationSynthese, public TObjetEvaluation {
 public:
  TEvaluationSyntheseCours(std::unique_ptr<TEvaluation> evaluation, int32_t placesParJour)
      : evaluation_(std::move(evaluation)), placesParJour_(placesParJour) {}

  TypeZonePlaces Zone() const override;
  uint32_t NumeroPlace(const TypePointPlace& p) const override;
  void ChoisirSemaines(const TypePointPlace& p, const TypeDomaineHebdomadaire& demandees,
                       TypeDomaineHebdomadaire& choisies) override;
  bool EvaluerPlace(const TypePointPlace& p, TDiagnosticPlace& diagnostic) override;
  std::unique_ptr<TValeurPlace> ValeurPlace(const TypePointPlace& p) override;
  void RemplirValeurPlace(const TypePointPlace& p, std::unique_ptr<TValeurPlace>& v) override;
  // The course's place values compare over the weeks being placed.
  int64_t ComparerValeurs(const TValeurPlace& a, const TValeurPlace& b,
                          const TypeDomaineHebdomadaire& semaines) const override;

 private:
  std::unique_ptr<TEvaluation> evaluation_;
  int32_t placesParJour_;
};

// The current user's placement criteria (the weights of the place values),
// read afresh at each call: reading the user's parameters replaces them.
TypeParametresEvaluation CriteresPlacementUtilisateur();

// At one place or everywhere, under the occupation kinds or the twenty; the
// twenty rank the places by the user's placement criteria.
void InstallerEvaluationCoursRecherche();

}  // namespace vt
