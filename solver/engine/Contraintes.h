#pragma once
// What every placement constraint is: made for one course, prepared once on
// the course's context, then asked at each candidate place what forbids it
// (into the place diagnosis) and what it is worth (into the place value).
// Cousin constraints distribute the competing courses to the places once, at
// preparation, so that a place only reads its own list; threshold constraints
// add the cousins' amounts per place and compare them with a limit. Week
// evaluators grade the weeks when the weeks of a place are chosen.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/values/Liste.h"
#include "solver/engine/ContexteEval.h"
#include "solver/engine/Cumuls.h"
#include "solver/engine/Diagnostics.h"

namespace vt {

// ---- Week evaluators --------------------------------------------------------------------------

// What a choice of weeks knew when it chose none.
struct TypeInfosSemaines {
  TypeDomaineHebdomadaire nonBloquees;  // candidates less blocked
  TypeDomaineHebdomadaire bloquees;
  TypeDomaineHebdomadaire candidates;
};

enum TypeAcceptationSemaine : int32_t { SemaineAcceptee = 0, SemaineRefusee = 1, ChoixTermine = 2 };

class TEvaluateurDomaine : public TObjetEvaluation {
 public:
  virtual ~TEvaluateurDomaine() = default;
  virtual int32_t Poids() const = 0;
  virtual void Preparer(const TypePointPlace& /*place*/, const TypeDomaineHebdomadaire& /*semaines*/) {}
  // What AccepterSemaine needs when one week alone is offered: its order
  // among others does not arise, so no week value is asked.
  virtual void PreparerAcceptation(const TypePointPlace& place, const TypeDomaineHebdomadaire& semaines) {
    Preparer(place, semaines);
  }
  virtual int32_t ValeurSemaine(int semaine) = 0;
  virtual TypeAcceptationSemaine AccepterSemaine(int semaine, bool repli, const TypeDomaineHebdomadaire& choisies) = 0;
  virtual void SansSemaine(const TypePointPlace& /*place*/, const TypeInfosSemaines& /*infos*/) {}
};

// ---- Constraints ------------------------------------------------------------------------------

// The number of the evaluation's preparation under way in the thread, 0
// outside one. Nothing of the base changes while the kinds of one evaluation
// are prepared, and several kinds look up the same settings and records: a
// kind may keep what it looked up under this number for the others.
uint64_t PreparationEnCours() noexcept;
// Opened by the evaluator around the preparation of the kinds.
class TGardePreparation {
 public:
  TGardePreparation() noexcept;
  ~TGardePreparation();
  TGardePreparation(const TGardePreparation&) = delete;
  TGardePreparation& operator=(const TGardePreparation&) = delete;

 private:
  uint64_t precedente_;
};

class TContrainteEval : public TObjetEvaluation {
 public:
  TContrainteEval() = default;
  virtual ~TContrainteEval() = default;
  TContrainteEval(const TContrainteEval&) = delete;
  TContrainteEval& operator=(const TContrainteEval&) = delete;

  virtual void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) = 0;
  // False when the constraint has nothing to say about the course.
  virtual bool Preparer(TContexteEvalCours& contexte) {
    contexte_ = &contexte;
    return true;
  }
  virtual void Terminer() {}
  virtual void ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) = 0;
  // The evaluation owns what this gives.
  virtual std::unique_ptr<TEvaluateurDomaine> EvaluateurDomaine() { return nullptr; }

  TContexteEvalCours& Contexte() const noexcept { return *contexte_; }

 protected:
  TContexteEvalCours* contexte_ = nullptr;
};

class TContrainteCousins : public TContrainteEval {
 public:
  ~TContrainteCousins() override;
  bool Preparer(TContexteEvalCours& contexte) override;

  virtual void Initialiser() {}
  virtual bool Concerne(TContexteEvalCours& /*contexte*/) { return true; }
  virtual bool CousinConcerne(const TCousinageVT& c);
  // False only when CousinConcerne answers false for every cousin found
  // through that relation of the course: the preparation then passes over
  // them without asking. Cousins come in runs of one relation, so this is
  // asked about once per run; only for the kinds that set
  // filtreParRelation_, as the others would pay the test on every cousin.
  virtual bool RelationConcernee(const TRelationCoursVT* /*evaluee*/) { return true; }
  virtual void AjouterCousin(const TCousinageVT& c) = 0;
  virtual void AjouterCousinTemporaire(const TCousinageVT& c) = 0;
  virtual bool Utile() { return true; }
  // Whether the kind sees every cousin, on every week (the class answer of
  // the kind, asked without context during preparation).
  virtual bool BesoinTous() const { return false; }
  // Whether the kind reads its cousins by place (PourChaqueCousin). The
  // others keep tables of their own: their cousins are not written into
  // lists nobody reads.
  virtual bool LitSesCousinsParPlace() const { return false; }

  // f(cousinage, weeks as a mask) for every cousin registered at the place,
  // the last registered first, until f answers false.
  template <class F>
  void PourChaqueCousin(const TypePointPlace& p, F f) const {
    if (parPlages_) {
      const int32_t j = p.jour - zonePlages_.premierJour;
      if (j < 0 || j >= int32_t(dernieres_.size())) return;
      for (int32_t k = dernieres_[std::size_t(j)]; k >= 0;) {
        const PlageCousin& g = plages_[std::size_t(k)];
        if (p.place >= g.s0 && p.place <= g.s1 && !f(*cousins_[g.cousin], g.semaines)) return;
        k = g.precedente;
      }
      return;
    }
    if (!parPlace_) return;
    for (const TInfoParPlace* i = parPlace_->Premier(p); i; i = i->suivant)
      if (!f(*cousins_[i->ident], Masque64(i->semaines))) return;
  }

 protected:
  // The weeks that the superposition already reported for the cousin's
  // course at the point; empty for the kinds that write that record.
  TypeDomaineHebdomadaire SemainesOccupation(const TypePointPlace& p, const TCousinageVT& c) const;
  TypeDomaineHebdomadaire AjouterCousinALaPlace(const TypePointPlace& p, const TCousinageVT& c);
  // The same, the weeks already reported taken off by the caller.
  TypeDomaineHebdomadaire AjouterCousinALaPlaceSurSemaines(const TypePointPlace& p, const TCousinageVT& c, uint64_t m);
  // The same at every place of z.
  void AjouterCousinSurZone(const TypeZonePlaces& z, const TCousinageVT& c);
  bool JourEvalue(const TCousinageVT& c) const noexcept {
    return ZoneContientJour(Contexte().ZoneEvaluation(), c.point.jour);
  }
  // Whether AjouterCousinALaPlace writes the cousin into lists by place.
  bool ListeLesCousins() const noexcept { return parPlace_ != nullptr; }
  // The starting slots of the course that overlap the cousin.
  int32_t PremierDebut(const TCousinageVT& c) const noexcept;
  int32_t DernierDebut(const TCousinageVT& c) const noexcept;

  int famille_ = 0;  // 0 same resource, 1 room group
  bool ecritOccupation_ = false;
  // The kind registers its cousins over their spans of starts, by day,
  // rather than at every place: it reads few of the places it registers.
  bool parPlages_ = false;
  bool besoinTous_ = false;  // BesoinTous(), set at preparation
  bool filtreParRelation_ = false;  // RelationConcernee is asked
  TEnsembleCardinal ensemble_;

 private:
  // A cousin's span of starts on one day, clipped to the grid.
  struct PlageCousin {
    int32_t s0, s1;
    uint64_t semaines;
    uint32_t cousin;       // index in cousins_
    int32_t precedente;  // the day's previous span, -1 for none
  };
  PtrInfosParPlace parPlace_;
  std::vector<const TCousinageVT*> cousins_;
  TypeZonePlaces zonePlages_;
  std::vector<PlageCousin> plages_;
  std::vector<int32_t> dernieres_;  // per day of the grid: its last span, -1 for none
  template <bool ParRelation>
  void AjouterLesCousins(const TGestionCousinages& g);
};

// Sums what the cousins bring at every place of their day, per relation of
// the evaluated course, and reports the weeks above the limit.
class TContrainteSeuilStd : public TContrainteCousins {
 public:
  ~TContrainteSeuilStd() override;
  void Initialiser() override;
  bool Utile() override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void AjouterCousinTemporaire(const TCousinageVT&) override {}
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;

  void AjouterCumul(const TypePointPlace& p, const TypeDomaineHebdomadaire& semaines, const TCousinageVT& c);
  virtual TypeZonePlaces GeometrieCumul(const TCousinageVT& c) const;
  virtual int32_t Quantite(const TCousinageVT& c) const { return c.duree; }
  virtual int32_t Seuil(uint32_t ident, TContexteEvalCours& contexte) = 0;
  virtual TypeSymptome Symptome() const = 0;

  const TCumulParPlaceParId* Cumuls() const noexcept { return cumuls_.get(); }

 private:
  std::unique_ptr<TCumulParPlaceParId> cumuls_;
};

}  // namespace vt
