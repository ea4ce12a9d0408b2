#pragma once
// The prepared evaluation of one course: its context, its constraints in
// order and its week evaluators. It tells, for any place, what forbids the
// course there (the diagnosis), what the place is worth (the place value) and
// on which weeks the course would go there (the choice of weeks).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "solver/engine/Contraintes.h"

namespace vt {

class TEvaluation : public TObjetEvaluation {
 public:
  explicit TEvaluation(std::unique_ptr<TContexteEvalCours> contexte);
  virtual ~TEvaluation();
  TEvaluation(const TEvaluation&) = delete;
  TEvaluation& operator=(const TEvaluation&) = delete;

  TContexteEvalCours& Contexte() const noexcept { return *contexte_; }
  void AjouterContrainte(std::unique_ptr<TContrainteEval> contrainte);
  int32_t NombreContraintes() const noexcept { return int32_t(contraintes_.size()); }
  TContrainteEval& Contrainte(int32_t i) const { return *contraintes_[std::size_t(i)]; }

  // Whether the point lies within the course's starting places. Unless
  // `garder` is set, the diagnosis is reset first.
  bool EvaluerPlace(const TypePointPlace& p, TDiagnosticPlace& d, bool garder = false);
  bool ValeurPlace(const TypePointPlace& p, TValeurPlace& v, bool garder = false);
  // The weeks of the candidates on which the course would go at the place,
  // best first, and those on which the place is forbidden.
  void ChoisirSemaines(const TypePointPlace& p, const TypeDomaineHebdomadaire& candidates,
                       TypeDomaineHebdomadaire& choisies, TypeDomaineHebdomadaire& bloquees, bool repli);
  // The weeks ChoisirSemaines would choose, when the blocked ones are not
  // wanted: with a single candidate week there is no order to find, so the
  // week values (a second evaluation of the place, the place values) are
  // not computed.
  void ChoisirSemainesSansBlocage(const TypePointPlace& p, const TypeDomaineHebdomadaire& candidates,
                                  TypeDomaineHebdomadaire& choisies);
  // The courses that the course would overlap at the point: (course, weeks, 1).
  void OccupationsALaPlace(const TypePointPlace& p, TypeNumerosEtDomaines& liste) const;
  // Per day, the starting places at which the diagnosis says possible.
  void CompterPlacesPossiblesParJour(TDiagnosticPlace& d, std::map<int32_t, int32_t>& parJour);

  // A value as Reinitialiser leaves it.
  virtual std::unique_ptr<TValeurPlace> CreerValeurPlace() = 0;
  // On the weeks of the run.
  virtual std::unique_ptr<TDiagnosticPlace> CreerDiagnostic() = 0;

  using TypeEvaluateurs = std::vector<std::unique_ptr<TEvaluateurDomaine>>;
  // Built on first use: the evaluation's own, then the constraints'.
  const TypeEvaluateurs& Evaluateurs();

 protected:
  virtual void EvaluateursDomaine(TypeEvaluateurs& liste);

 private:
  // Declared first, freed last: the constraints read it until they go.
  std::unique_ptr<TContexteEvalCours> contexte_;
  std::vector<std::unique_ptr<TContrainteEval>> contraintes_;
  TypeEvaluateurs evaluateurs_;
  bool evaluateursFaits_ = false;
};

// Grades each week by what blocks the place on it: 0 free, 2 limits only,
// 3 occupation, sites or grid, 4 a public holiday. With its weight the
// blocked weeks score below every free one whatever the others add.
class TEvaluateurDomainePossibilite : public TEvaluateurDomaine {
 public:
  static constexpr int32_t PoidsPossibilite = INT32_MAX;
  explicit TEvaluateurDomainePossibilite(TEvaluation& evaluation);
  int32_t Poids() const override { return PoidsPossibilite; }
  void Preparer(const TypePointPlace& place, const TypeDomaineHebdomadaire& semaines) override;
  // The first week asked is accepted whatever its level: no evaluation.
  void PreparerAcceptation(const TypePointPlace& place, const TypeDomaineHebdomadaire& semaines) override;
  int32_t ValeurSemaine(int semaine) override { return -Niveau(semaine); }
  TypeAcceptationSemaine AccepterSemaine(int semaine, bool repli, const TypeDomaineHebdomadaire& choisies) override;
  int32_t Niveau(int semaine);

 private:
  TEvaluation& evaluation_;
  std::unique_ptr<TDiagnosticPlace> diagnostic_;
  int32_t niveauAccepte_ = -1;
  std::array<int32_t, 52> niveaux_{};
  std::array<uint64_t, 3> groupes_{};
  bool parGroupes_ = false;
  // Prepared for acceptation only: the diagnosis is not of this place.
  bool sansDiagnostic_ = false;
};

// The level of a week from the three groups that SemainesParNiveau answers.
constexpr int32_t NiveauSemaine(const std::array<bool, 3>& groupes) noexcept {
  return groupes[2] ? 4 : groupes[1] ? 3 : groupes[0] ? 2 : 0;
}

}  // namespace vt
