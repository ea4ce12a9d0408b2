#pragma once
// The course of the benchmark and of the heap-call check: on a 6-day grid of
// 12 places over 52 weeks, a course of 2 places with a teacher, a class and a
// room of a group, 60 placed courses on every day sharing one of them, and a
// few unavailabilities and wishes.

#include "solver/bench/TravailParPlace.h"
#include "tests/solver/engine/BaseEvaluation.h"

namespace vt::banc {

class BaseBanc : public essai::BaseEvaluation {
 protected:
  static constexpr int32_t JoursBanc = 6, PlacesBanc = 12;

  // The evaluated course.
  uint32_t Peupler() {
    using G = TypeGenreRessource;
    const uint32_t prof = Creer(G::Professeur, "P");
    const uint32_t classe = Creer(G::Classe, "C");
    const uint32_t gs = Salle("GS", 2), s1 = Salle("S1"), s2 = Salle("S2");
    Lier(gs, gs);
    Lier(gs, s1);
    Lier(gs, s2);
    const uint32_t cours = Cours(essai::Sem(1, 52), essai::Sem(1, 52));
    Relation(cours, prof, essai::Sem(1, 52));
    Relation(cours, classe, essai::Sem(1, 52));
    Relation(cours, s1, essai::Sem(1, 52));
    const uint32_t ressources[] = {prof, classe, s2};
    for (int i = 0; i < 60; ++i) {
      const uint64_t s = essai::Sem(1 + i % 26, 26 + i % 26);
      const uint32_t c =
          Cours(s, essai::Sem(1, 52), TypeEtatCours::Pose, false, uint32_t((i * 7) % (JoursBanc * PlacesBanc - 1)));
      Relation(c, ressources[i % 3], s);
    }
    Disponibilite(false, prof, GRDisponibilite, 2 * PlacesBanc + 3, 2 * PlacesBanc + 5, essai::Sem(10, 20));
    Disponibilite(false, classe, GRVoeu, 4 * PlacesBanc, 4 * PlacesBanc + 2, essai::Sem(1, 52));
    Disponibilite(true, cours, GRVoeu, PlacesBanc + 8, PlacesBanc + 11, essai::Sem(30, 40));
    return cours;
  }
  std::unique_ptr<TEvaluation> EvaluationBanc(uint32_t cours) {
    return TEvaluateurCours().Evaluer(cours, std::make_unique<TContexteMasterVT>(JoursBanc, DomainePlein, PlacesBanc),
                                      0);
  }
};

}  // namespace vt::banc
