/*
 * Finds which courses of the resources shown could trade places with a moved course, or could come
 * to a given place when there is none. CoursPermutables gathers candidates from the relations,
 * PermutationsRessource tries them one by one through TMondeRechercheBase, and Classer sorts the
 * symptoms found into the two result sets. The trials for one resource share an outer transaction,
 * in which the moved course is deposed, and each has an inner one of its own.
 * TPermutationGrille::Calculer merges the results of several resources and derives the courses
 * without remark last.
 */
#include "solver/search/PermutationGrille.h"

#include <algorithm>
#include <bit>

#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RessourcesAssociees.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/GardeCalcul.h"
#include "solver/search/MondeRechercheBase.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;
using G = TypeGenreRessource;

constexpr TypeEnsembleSymptomes Bit(TypeSymptome s) { return 1u << s; }
// A candidate showing only these symptoms gets no remark; SymptomesBloquants is tested before
// them.
constexpr TypeEnsembleSymptomes Neutres = Bit(DAucune) | Bit(DVoeuCours) | Bit(DVoeuRessource);
constexpr TypeEnsembleSymptomes Occupations =
    Bit(DOccupe) | Bit(DOccupeVerrouille) | Bit(DOccupeVerrouilleSouple) | Bit(DOccupeProtege) | Bit(DGroupeSature);

// Sorts the symptoms of a candidate: false when one forbids the exchange.
bool Classer(TypeEnsembleSymptomes symptomes, uint32_t cours, std::set<uint32_t>& possibles,
             std::set<uint32_t>& avecRemarques) {
  // A blocking symptom also withdraws a remark given earlier, since a candidate is classed twice
  // when there is a moved course.
  if (symptomes & SymptomesBloquants()) {
    possibles.erase(cours);
    avecRemarques.erase(cours);
    return false;
  }
  // Remarks only accumulate: a second classing that finds nothing does not remove the remark of
  // the first.
  if (symptomes & ~Neutres) avecRemarques.insert(cours);
  return true;
}

}  // namespace

// The result is emptied before the input is read, so the two must be separate vectors. Sorting
// comes before std::unique, which removes equal neighbours only: 7, 3, 3 becomes 3, 7.
void RessourcesEtApparentees(const std::vector<uint32_t>& ressources, std::vector<uint32_t>& resultat) {
  resultat.clear();
  TCardinalDynArray associees;
  for (uint32_t r : ressources) {
    resultat.push_back(r);
    RessourcesAssociees(r, AssocieesLiees | AssocieesParties | AssocieesGroupesSalles, associees);
    resultat.insert(resultat.end(), associees.begin(), associees.end());
  }
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
}

namespace {
// The resources of a course (with their related ones) on the weeks.
std::vector<uint32_t> RessourcesDuCours(uint32_t cours, uint64_t semaines) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  std::vector<uint32_t> ressources, resultat;
  for (uint32_t n : relations) {
    TypeRelationCoursXi r{};
    if (TRelationCours::Lire(n, r) && (r.semaines & semaines)) ressources.push_back(r.ressource);
  }
  RessourcesEtApparentees(ressources, resultat);
  return resultat;
}
// Both lists must be sorted, as std::set_intersection requires; RessourcesDuCours returns them so.
bool Rencontre(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  std::vector<uint32_t> communes;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(communes));
  return !communes.empty();
}
}  // namespace

void CoursPermutables(uint32_t ressource, uint32_t deplace, const D& semaines, const TypeEnsembleEtatCours& etats,
                      std::set<uint32_t>& cours) {
  const uint64_t w = semaines.Semaines();
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessourceSurDomaine(ressource, w, relations);
  std::vector<uint32_t> ressourcesDeplace;
  if (deplace) ressourcesDeplace = RessourcesDuCours(deplace, w);
  for (uint32_t n : relations) {
    TypeRelationCoursXi r{};
    TypeCoursXi c{};
    // The set is added to and not emptied, so a course already accepted through another relation
    // or resource is not examined again.
    if (!TRelationCours::Lire(n, r) || r.cours == deplace || cours.count(r.cours) || !TCours::Lire(r.cours, c)) continue;
    const TypeEtatCours etat = Etat(c);
    if (Parente(c) == TypeParenteCours::CoursPere || !etats.Contient(etat)) continue;
    // An unplaced course is judged on the weeks it could take; a placed one, in the next test, on
    // the weeks it occupies.
    if ((etat == TypeEtatCours::EnEchec || etat == TypeEtatCours::APoser || etat == TypeEtatCours::NonPlacable) &&
        !(c.domainePotentiel.semaines.Semaines() & w))
      continue;
    if (EstPlace(c.etat) && !(c.domaineCours.semaines.Semaines() & w)) continue;
    // With a moved course, a candidate must share a resource with it on these weeks, directly or
    // through related ones. This test reads the candidate's relations again, so it comes after the
    // cheaper ones.
    if (deplace && !Rencontre(ressourcesDeplace, RessourcesDuCours(r.cours, w))) continue;
    cours.insert(r.cours);
  }
}

void PermutationsRessource(uint32_t ressource, uint32_t deplace, int32_t place, std::set<uint32_t>& possibles,
                           std::set<uint32_t>& avecRemarques, const TypeEnsembleEtatCours& etats,
                           const TypeOptionsPermutation& options) {
  possibles.clear();
  avecRemarques.clear();
  const D semaines = options.semaines;
  const G genre = TRessource::Genre(ressource);
  const bool avecLiees = (genre == G::Groupe && !options.groupeSeul) || (genre == G::Classe && !options.classeSeule) ||
                         ((genre == G::TD || genre == G::Option) && !options.tdSeul);
  TCardinalDynArray regardees;
  if (avecLiees) RessourcesAssociees(ressource, AssocieesLiees, regardees);
  // The resource itself is looked at in every case, with or without its linked ones.
  if (std::find(regardees.begin(), regardees.end(), ressource) == regardees.end()) regardees.push_back(ressource);
  for (uint32_t r : regardees) CoursPermutables(r, deplace, semaines, etats, possibles);

  TMondeRechercheBase monde;
  const uint32_t n = monde.NombrePlaces();
  if (n == 0) return;
  TValPlaces valeurs(n);
  TDiagnostics diagnostics(n);
  // The calculation bracket closes after the rollback of the transaction,
  // which is dropped without being validated: every trial goes with it.
  TGardeCalcul calcul;
  std::unique_ptr<ITransactionRecherche> transaction = monde.DebuterTransaction();
  TypeOptionsEvaluationTable evaluation = options.evaluation;
  evaluation.placesParJour = int32_t(monde.PlacesParJour());

  D semainesDeplace;
  if (deplace) {
    TypeCoursXi m{};
    if (!TCours::Lire(deplace, m)) {
      possibles.clear();
      return;
    }
    // Only the weeks the moved course has within the chosen ones count; when there are none, the
    // loop below drops every candidate.
    semainesDeplace = D::DepuisEntier64(m.domaineCours.semaines.Semaines() & semaines.Semaines());
    evaluation.semaines = semainesDeplace;
    EvaluerPlacesCours(valeurs, deplace, evaluation, &diagnostics);
    for (auto it = possibles.begin(); it != possibles.end();) {
      TypeCoursXi c{};
      // The iterator moves on before the candidate can be erased, here or in Classer, because
      // erasing its element would invalidate it.
      const uint32_t candidat = *it++;
      if (!TCours::Lire(candidat, c) || !(c.domaineCours.semaines.Semaines() & semainesDeplace.Semaines()) ||
          c.place >= n) {
        possibles.erase(candidat);
        continue;
      }
      // The candidate itself stands there; whether it leaves room is the
      // trial's question below.
      Classer(diagnostics.SymptomesTous(c.place, semainesDeplace) & ~Occupations, candidat, possibles, avecRemarques);
    }
    // The place received is replaced by the moved course's own. The course is then deposed on all
    // weeks in the outer transaction, after the evaluation above, so that the trials find its
    // place free.
    place = int32_t(m.place);
    D deposees;
    monde.DeposerCours(deplace, DomainePlein, false, deposees);
  }
  if (place < 0 || uint32_t(place) >= n) {
    possibles.clear();
    avecRemarques.clear();
    return;
  }

  // Classer erases from possibles, so the trials walk a copy.
  const std::set<uint32_t> candidats = possibles;
  for (uint32_t candidat : candidats) {
    TypeCoursXi c{};
    if (!TCours::Lire(candidat, c)) continue;
    const D semainesCandidat = D::DepuisEntier64(c.domaineCours.semaines.Semaines() & semaines.Semaines());
    // Dropped at the end of each turn without being validated, so that one trial does not affect
    // the next.
    std::unique_ptr<ITransactionRecherche> essai = monde.DebuterTransaction();
    TypeEnsembleSymptomes symptomes = 0;
    if (deplace) {
      D deposees;
      // The candidate leaves first, then the moved course is evaluated at the place it left. The
      // record c was read before that, so c.place is still the old place.
      monde.DeposerCours(candidat, semainesDeplace, false, deposees);
      evaluation.semaines = semainesDeplace;
      EvaluerPlacesCours(valeurs, deplace, evaluation, nullptr);
      // Only what forbids the place stops the exchange; the rest earns a
      // remark below.
      bool bloquee = false;
      // Each step clears the lowest set bit: for the mask 0b10110, weeks 1, 2 and 4 are looked at
      // in turn.
      for (uint64_t m = semainesDeplace.Semaines(); m && !bloquee; m &= m - 1)
        bloquee = valeurs.SymptomesSemaine(c.place, std::countr_zero(m)) & SymptomesBloquants();
      if (bloquee)
        symptomes = Bit(DOccupe);
      else
        monde.PlacerCours(deplace, c.place, semainesDeplace);
    }
    if (!symptomes) {
      // The evaluation options are shared by the trials, so the weeks are set again before each
      // evaluation. When there is a moved course, it already stands at the candidate's former
      // place here.
      evaluation.semaines = semainesCandidat;
      EvaluerPlacesCours(valeurs, candidat, evaluation, &diagnostics);
      symptomes = diagnostics.SymptomesTous(uint32_t(place), semainesCandidat);
    }
    Classer(symptomes, candidat, possibles, avecRemarques);
  }
}

void TPermutationGrille::Vider() {
  possibles_.clear();
  avecRemarques_.clear();
  sansRemarque_.clear();
}

void TPermutationGrille::Calculer(const std::vector<uint32_t>& ressources, uint32_t deplace,
                                  const TypeEnsembleEtatCours& etats, int32_t place) {
  Vider();
  std::set<uint32_t> possibles, remarques;
  for (uint32_t r : ressources) {
    // Each call empties the two local sets, so they are merged before the next resource is
    // processed.
    PermutationsRessource(r, deplace, place, possibles, remarques, etats, options_);
    possibles_.insert(possibles.begin(), possibles.end());
    avecRemarques_.insert(remarques.begin(), remarques.end());
  }
  // This waits until the last resource is done, because a later one may still add a remark to a
  // course already found possible.
  for (uint32_t c : possibles_)
    if (!avecRemarques_.count(c)) sansRemarque_.insert(c);
}

}  // namespace vt
