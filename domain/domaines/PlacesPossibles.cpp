/*
 * Scores how hard a course is to place and collects the courses that share its resources. The
 * score hands a TDiagnosticPlacePossibles to the installed evaluation, which resets it at each
 * place and feeds it symptoms; the places still possible at the end are counted. The cousins come
 * from the relations alone and need no installed port.
 */
#include "domain/domaines/PlacesPossibles.h"

#include <algorithm>
#include <set>

#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/commun/TableEntite.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/RessourcesAssociees.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {
VT_INSTANCE_STATIQUE(PortInstalleEvaluationPlaces, TypePortEvaluationPlaces)

// Saturated 32-bit arithmetic: the sums of long courses on many places stay ordered.
int32_t Saturer(int64_t v) {
  // The sums are made in 64 bits and clamped here, so an extreme score stays at the end of the
  // range instead of wrapping to the other sign.
  return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

void InstallerPortEvaluationPlaces(TypePortEvaluationPlaces port) { PortInstalleEvaluationPlaces() = std::move(port); }

void TDiagnosticPlacePossibles::Initialiser(const TypeDomaineHebdomadaire& semaines, uint32_t semainesRequises,
                                            TypeEnsembleSymptomes toleres) {
  semaines_ = semaines;
  semainesRequises_ = semainesRequises;
  toleres_ = toleres;
  Reinitialiser();
}

void TDiagnosticPlacePossibles::Reinitialiser() {
  symptomes_ = 0;
  restantes_ = semaines_;
  // The count must follow each change of restantes_: EstPossible compares this count, not the
  // weeks, and gardees_ is derived from it just after.
  nombreRestantes_ = uint32_t(NombreSemainesDomaine(restantes_));
  gardees_ = EstPossible() ? restantes_ : DomaineVide;
}

void TDiagnosticPlacePossibles::AjouterDiagnostic(uint32_t, TypeSymptome symptome,
                                                  const TypeDomaineHebdomadaire& semaines) {
  // Shifting by 32 or more is undefined. Such a symptom gets no bit: it is not recorded, but it
  // can't be tolerated either and still removes its weeks.
  const uint32_t bit = symptome < 32 ? 1u << symptome : 0u;
  symptomes_ |= bit;
  // A tolerated symptom is recorded without costing a week. Otherwise, with weeks 1 to 10 and 8
  // required, a symptom on 3 weeks leaves 7 and the place is lost.
  if (!(toleres_ & bit)) {
    restantes_ = TypeDomaineHebdomadaire::DepuisEntier64(restantes_.Semaines() & ~semaines.Semaines());
    nombreRestantes_ = uint32_t(NombreSemainesDomaine(restantes_));
  }
  gardees_ = EstPossible() ? restantes_ : DomaineVide;
}

TypeEnsembleSymptomes SymptomesToleresDifficulte(bool joursFeriesToleres) {
  TypeEnsembleSymptomes toleres = (1u << DAucune) | (1u << DVoeuCours) | (1u << DVoeuRessource);
  if (joursFeriesToleres) toleres |= 1u << DJourFerie;
  return toleres;
}

int32_t DifficultePlacementCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool joursFeriesToleres,
                                 int32_t poids) {
  TypeCoursXi c;
  if (!LireEnregistrement(XiCours, cours, &c, sizeof c)) return 0;
  const TypeDomaineHebdomadaire potentielles = c.domainePotentiel.semaines;
  const auto w = TypeDomaineHebdomadaire::DepuisEntier64(semaines.Semaines() & potentielles.Semaines());
  if (w.EstVide()) return 0;
  const uint32_t nombreSemaines = c.nombreSemaines, duree = c.duree;
  // The requirement is capped by the weeks on offer: a course of 10 weeks studied over 6 needs
  // those 6, otherwise no place could ever qualify.
  const uint32_t requises = std::min<uint32_t>(nombreSemaines, uint32_t(NombreSemainesDomaine(w)));
  const int64_t relations = TRelationCours::NombreRelationsDuCours(cours);

  int64_t possibles = 0;
  const uint32_t parJour = PlacesParJour();
  // Without an installed evaluation the score is still given, with no possible place counted. The
  // test on parJour also prevents a division by zero below.
  if (PortInstalleEvaluationPlaces().Evaluer && parJour) {
    TDiagnosticPlacePossibles diagnostic;
    diagnostic.Initialiser(w, requises, SymptomesToleresDifficulte(joursFeriesToleres));
    PortInstalleEvaluationPlaces().Evaluer(cours, duree, NombrePlaces() / parJour, parJour, w, diagnostic,
                                           [&](uint32_t, bool complete) {
                                             // Both tests are needed: an evaluation cut short
                                             // proves nothing, and the last constraint of a
                                             // complete one may have removed too many weeks.
                                             if (complete && diagnostic.EstPossible()) ++possibles;
                                           });
  }
  // With poids 1, duration 4 and 3 relations this gives -10 * (124 + 3) = -1270. Five possible
  // places add 250 and a course of 30 weeks adds 220, for a score of -800.
  int64_t reponse = int64_t(poids) * (-10 * (31 * int64_t(duree) + relations));
  // Clamping before the addition lets the possible places still separate courses whose first term
  // reached the limit.
  reponse = Saturer(reponse) + 10 * possibles * possibles;
  if (nombreSemaines < 52) reponse += 10 * (52 - int64_t(nombreSemaines));
  return Saturer(reponse);
}

void CousinsDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TypeIndices& cousins) {
  // Emptied first, so indices left from an earlier call do not remain.
  ReinitialiserIndices(cousins);
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  std::set<uint32_t> ressources;
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(n, r) || r.genre == TypeGenreRessource::Groupe) continue;
    const uint32_t ressource = r.ressource;
    // The set keeps a resource once, even when it is reached both directly and through an
    // associated one.
    ressources.insert(ressource);
    TCardinalDynArray liees;
    RessourcesAssociees(ressource, AssocieesLiees | AssocieesParties | AssocieesGroupesSalles, liees);
    ressources.insert(liees.begin(), liees.end());
  }
  // Holds relation numbers, not resources, so that the course's own relations are skipped without
  // being read.
  const std::set<uint32_t> propres(relations.begin(), relations.end());
  for (uint32_t ressource : ressources) {
    TCardinalDynArray autres;
    TRelationCours::RelationsDeLaRessourceSurDomaine(ressource, semaines.Semaines(), autres);
    for (uint32_t n : autres) {
      TypeRelationCoursXi r;
      if (propres.count(n) || !TRelationCours::Lire(n, r)) continue;
      const uint32_t autre = r.cours;
      TypeCoursXi c;
      if (autre == cours || !LireEnregistrement(XiCours, autre, &c, sizeof c)) continue;
      if (Parente(c) == TypeParenteCours::CoursPere) continue;
      // A course that shares several resources comes here once for each relation found.
      AjouterIndice(cousins, autre);
    }
  }
}

// Returned by reference: a port installed later is seen through a reference already held.
const TypePortEvaluationPlaces& PortEvaluationPlaces() { return PortInstalleEvaluationPlaces(); }

}  // namespace vt
