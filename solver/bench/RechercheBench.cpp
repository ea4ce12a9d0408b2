// Times, in microseconds, the synthesis of one course's evaluation (every
// start place sorted into free places and places to free) on a 6-day x
// 12-place grid over 52 weeks, under the course evaluator of a real base and
// under the memory world's evaluation (occupation and unavailabilities only:
// the search's own cost), and one place-and-arrange on a dense grid of the
// memory world. Built with VT_BENCHMARKS and the tests; not run by CTest.

#include <chrono>
#include <cstdio>

#include "solver/bench/BaseBanc.h"
#include "solver/bench/MondeRechercheMemoire.h"
#include "solver/search/EvaluationRecherche.h"
#include "solver/search/Pilotes.h"
#include "solver/search/RecherchePlace.h"
#include "solver/search/Synthese.h"

namespace vt {
namespace {
using Horloge = std::chrono::steady_clock;

double Microsecondes(Horloge::duration d, int n) { return std::chrono::duration<double, std::micro>(d).count() / n; }

// 60 placed courses of durations 1 to 3 sharing the teacher, on weeks that
// overlap the course's in part.
void Remplir(banc::TMondeMemoire& m, uint32_t ressource) {
  for (int i = 0; i < 60; ++i) {
    const uint32_t c = m.AjouterCours(uint32_t(1 + i % 3), TypeDomaineHebdomadaire::Plage(1 + i % 40, 12 + i % 40),
                                      {ressource, uint32_t(100 + i)});
    m.Poser(c, uint32_t((i % 6) * 12 + (i * 5) % 10));
  }
}

TEST(BancRecherche, SyntheseMemoire) {
  banc::TMondeMemoire m(6, 12);
  Remplir(m, 1);
  // Splittable, so that places held on some weeks are places to free.
  const uint32_t cours = m.AjouterCours(2, DomainePlein, {1}, TypeFractionnement::SansSuperposition);
  for (uint32_t p = 0; p < 72; p += 7) m.valeurs[p] = p;
  TSyntheseEvaluation ordre;
  TypeSyntheseEvaluation synthese;
  auto evaluation = m.Evaluer(cours, DomainePlein, m.NombrePlaces(), false);
  TDiagnosticResoluteur d(DomainePlein, true, {}, Symptome(DOccupe));
  ordre.Synthetiser(*evaluation, d, synthese, DomainePlein);  // warm-up
  constexpr int N = 2000;
  const auto debut = Horloge::now();
  for (int i = 0; i < N; ++i) ordre.Synthetiser(*evaluation, d, synthese, DomainePlein);
  std::printf("synthese 6x12x52: %.1f us (libres %d, a liberer %d)\n", Microsecondes(Horloge::now() - debut, N),
              synthese[0].nombre, synthese[1].nombre);
}

TEST(BancRecherche, PlacerEtAmenagerDense) {
  // Every place of the teacher's grid is taken but two; the course asked at a
  // held place must move what is there.
  banc::TMondeMemoire m(6, 12);
  for (uint32_t p = 0; p < 70; ++p) {
    const uint32_t c = m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(1, 30), {1, 200 + p});
    m.Poser(c, p);
  }
  const uint32_t cours = m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(1, 30), {1});
  constexpr int N = 200;
  Horloge::duration total{};
  int reussis = 0;
  for (int i = 0; i < N; ++i) {
    auto t = m.DebuterTransaction();
    uint32_t c = cours;
    const auto debut = Horloge::now();
    reussis += RechercherSolutionCours(m, nullptr, c, 30, TypeDomaineHebdomadaire::Plage(1, 30)) ? 1 : 0;
    total += Horloge::now() - debut;
    t->Annuler();
  }
  std::printf("placer et amenager (dense 6x12): %.1f us (%d/%d reussis)\n", Microsecondes(total, N), reussis, N);
}

TEST(BancRecherche, AnalyseEchecParRessources) {
  // A class with two partitions of TD groups, 60 placed courses over them
  // and a teacher, mobile courses still to place, unavailabilities and
  // subject maxima: the analysis weighs every resource of the course.
  banc::TMondeMemoire m(6, 12);
  constexpr uint32_t P = 1, K = 2, M = 10;
  m.Ressource(P, TypeGenreRessource::Professeur);
  m.Ressource(K, TypeGenreRessource::Classe);
  const uint32_t parties[] = {3, 4, 5, 6};
  for (uint32_t g : parties) {
    m.Ressource(g, TypeGenreRessource::TD);
    m.Lier(K, g);
  }
  for (auto [a, b] : {std::pair(3u, 5u), std::pair(3u, 6u), std::pair(4u, 5u), std::pair(4u, 6u)}) m.Lier(a, b);
  m.limitesMatieres[M] = {3, 12};
  m.incompatibles.insert({M, M + 1});
  for (int i = 0; i < 60; ++i) {
    const uint32_t c = m.AjouterCours(uint32_t(1 + i % 2), TypeDomaineHebdomadaire::Plage(1 + i % 20, 30 + i % 20),
                                      {i % 3 == 0 ? K : parties[i % 4], i % 2 ? P : uint32_t(100 + i)});
    m.Cours(c).c.matiere = M + uint32_t(i % 3);
    m.Poser(c, uint32_t((i % 6) * 12 + (i * 5) % 10));
  }
  for (int i = 0; i < 6; ++i) {
    const uint32_t c = m.AjouterCours(1, DomainePlein, {K, P});
    m.Cours(c).c.mobile = true;
    m.Cours(c).c.nombreSemaines = 10;
  }
  for (uint32_t p = 0; p < 72; p += 12) m.Indisponible(K, p + 11, TypeDomaineHebdomadaire::Plage(1, 26));
  const uint32_t cours = m.AjouterCours(2, DomainePlein, {P, K, 3});
  m.Cours(cours).c.matiere = M;
  AnalyserEchec(m, cours, DomainePlein, false);  // warm-up
  constexpr int N = 500;
  const auto debut = Horloge::now();
  for (int i = 0; i < N; ++i) AnalyserEchec(m, cours, DomainePlein, false);
  std::printf("analyse d'echec par ressources 6x12x52: %.1f us (raison %d)\n", Microsecondes(Horloge::now() - debut, N),
              int(m.RaisonEchec(cours)));
}

class BancSyntheseCours : public banc::BaseBanc {};

TEST_F(BancSyntheseCours, SyntheseEvaluateurDeCours) {
  const uint32_t cours = Peupler();
  TEvaluationSyntheseCours evaluation(EvaluationBanc(cours), PlacesBanc);
  TSyntheseEvaluation ordre;
  TypeSyntheseEvaluation synthese;
  TDiagnosticResoluteur d(DomainePlein, false, {}, TLimitesRecherche::SymptomesRemediables(1, 2));
  ordre.Synthetiser(evaluation, d, synthese, DomainePlein);  // warm-up
  constexpr int N = 200;
  const auto debut = Horloge::now();
  for (int i = 0; i < N; ++i) ordre.Synthetiser(evaluation, d, synthese, DomainePlein);
  std::printf("synthese, evaluateur de cours 6x12x52: %.1f us (libres %d, a liberer %d)\n",
              Microsecondes(Horloge::now() - debut, N), synthese[0].nombre, synthese[1].nombre);
}

}  // namespace
}  // namespace vt
