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
  // Then only the days of the places asked are laid out: a value reads the
  // records of its own day, which the courses of other days never write, and
  // a course's few values are asked on few of the days.
  bool Preparer(TContexteEvalCours& contexte) override;
  bool Concerne(TContexteEvalCours& contexte) override;
  void Initialiser() override;
  bool CousinConcerne(const TCousinageVT& c) override;
  void AjouterCousin(const TCousinageVT& c) override;
  void AjouterCousinTemporaire(const TCousinageVT&) override {}
  void Evaluer(const TypePointPlace&, TDiagnosticPlace&) override {}
  void ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) override;

 private:
  // One resource's days, and the weeks of its courses of the evaluated
  // course's family and of others, over every day.
  struct TJoursRessource {
    uint32_t numero;
    std::unique_ptr<TEvalRess> jours;
    uint64_t semainesFamille = 0;
    uint64_t semainesAutres = 0;
  };
  // A cousin's occupation of its resource's day, written when its day is
  // first read.
  struct TOccupationAttendue {
    uint32_t ressource;  // in parRessource_
    uint32_t debut;
    uint32_t duree;
    bool famille;
    uint64_t semaines;
    // The next occupation of the same day (its index + 1), 0 for none.
    uint32_t suivante;
  };
  TJoursRessource& EvalRess(const TRessourceVT& ressource);
  void PoserCousins();
  // The occupations of the days that the places debut to fin read.
  void PoserJours(uint32_t debut, uint32_t fin);
  void RendreEvalRess();
  TypePoidsValeurPlace poids_;
  TypeCoupuresJour coupures_;
  uint32_t pere_ = 0;
  bool cousinsPoses_ = false;
  std::vector<TJoursRessource> parRessource_;
  // The day found last, and its resource: cousins come relation by relation,
  // so most ask for the resource the one before asked for.
  TJoursRessource* dernier_ = nullptr;
  uint32_t ressourceDerniere_ = 0;
  // In the order the cousins came: a day's records depend on the order of
  // the occupations written into it.
  std::vector<TOccupationAttendue> attendues_;
  // Per day: its first and last occupations (index + 1, 0 for none), so
  // that a day walks its own only, and whether they are written.
  struct TJourAttendu {
    uint32_t premiere = 0;
    uint32_t derniere = 0;
    bool pose = false;
  };
  std::vector<TJourAttendu> jours_;
  // An occupation over two days writes both: then every day is written at
  // once, in the cousins' order.
  bool tousLesJours_ = false;
};

}  // namespace vt
