#pragma once
// The most days of presence in the year of a teacher. Each starting place
// keeps, per teacher relation and week, the days on which the teacher is
// already present; a place is refused on the weeks where the course would
// add a day once the year is full. Its week evaluator keeps the choice of
// weeks of a place within the days left.

#include <memory>
#include <vector>

#include "solver/engine/Contraintes.h"

namespace vt {

class TContrainteMaxPresenceAnnuelle : public TContrainteCousins {
 public:
  // Marks the teacher relations with a yearly maximum as needing their
  // cousins of every week.
  static bool EnregistrerBesoins(TContexteEvalCours* contexte);
  bool BesoinTous() const override { return true; }
  bool Concerne(TContexteEvalCours& contexte) override;
  void Initialiser() override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void AjouterCousinTemporaire(const TCousinageVT&) override {}
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}
  std::unique_ptr<TEvaluateurDomaine> EvaluateurDomaine() override;

  struct Relation {
    uint32_t numero;
    int64_t maximum;
    uint64_t semaines;
  };
  const std::vector<Relation>& Relations() const noexcept { return relations_; }
  // Per week, the mask of the days of presence of the relation (rank) at
  // the place, and of the evaluated course itself; nil outside the zone.
  const uint32_t* Presences(int32_t rang, const TypePointPlace& p) const noexcept;
  const uint32_t* PresencesPropres(int32_t rang, const TypePointPlace& p) const noexcept;
  // What the week evaluator found against the place, reported with it.
  void NoterRefus(const TypePointPlace& p, uint32_t relation, uint64_t semaines);

 private:
  std::size_t Indice(int32_t rang, const TypePointPlace& p) const noexcept;
  std::vector<Relation> relations_;
  std::vector<uint32_t> presences_;
  std::vector<uint32_t> propres_;
  struct Refus {
    int32_t place;
    uint32_t relation;
    uint64_t semaines;
  };
  std::vector<Refus> refus_;
};

class TEvaluateurDomaineMaxPresenceAnnuelle : public TEvaluateurDomaine {
 public:
  explicit TEvaluateurDomaineMaxPresenceAnnuelle(TContrainteMaxPresenceAnnuelle& contrainte)
      : contrainte_(contrainte) {}
  int32_t Poids() const override { return 0; }
  int32_t ValeurSemaine(int) override { return 0; }
  void Preparer(const TypePointPlace& place, const TypeDomaineHebdomadaire& semaines) override;
  TypeAcceptationSemaine AccepterSemaine(int semaine, bool repli, const TypeDomaineHebdomadaire& choisies) override;
  void SansSemaine(const TypePointPlace& place, const TypeInfosSemaines& infos) override;

 private:
  TContrainteMaxPresenceAnnuelle& contrainte_;
  TypePointPlace place_{};
  // Per relation (rank): the candidate weeks refused.
  std::vector<uint64_t> refusees_;
  bool enAttente_ = false;
};

}  // namespace vt
