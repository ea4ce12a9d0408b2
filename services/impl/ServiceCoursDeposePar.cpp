/*
 * Keeps a relation between courses as two mirrored sets, one ordered by first course and one by
 * second, so that either side can be walked with a range search. Additions and renamings update
 * both sets together, and a replacement is a walk over each side that renames the pairs it meets.
 * The free functions at the end act on one static store and do nothing while it is empty.
 */
#include "services/impl/ServiceCoursDeposePar.h"

#include "foundation/object/InstanceStatique.h"

#include <memory>
#include <vector>

namespace vt {

namespace {
VT_INSTANCE_STATIQUE(Magasin, std::unique_ptr<TDeposePar>)
}  // namespace

bool TDeposePar::Ajouter(uint32_t premier, uint32_t second) {
  if (!paires_.insert({premier, second}).second) return false;
  inverse_.insert({second, premier});
  return true;
}

namespace {

// The pairs of `ensemble` that start with `cours`, their other member given
// to the routine until it answers true. The next pair is read before the
// routine runs, so that it may change the one it got.
bool ParcourirPaires(const std::set<std::pair<uint32_t, uint32_t>>& ensemble, uint32_t cours,
                     const std::function<bool(uint32_t)>& routine) {
  // Zero is the lowest second member, so the search lands on the first pair of this course, if it
  // has one.
  auto it = ensemble.lower_bound({cours, 0});
  bool reponse = false;
  while (it != ensemble.end() && it->first == cours) {
    const uint32_t autre = it->second;
    ++it;
    const bool encore = it != ensemble.end() && it->first == cours;
    const uint32_t suivant = encore ? it->second : 0;
    reponse = routine(autre);
    if (reponse || !encore) break;
    // Searching again by value, instead of keeping the iterator, stays valid even if the routine
    // erased the next pair; the walk then resumes at the one after it.
    it = ensemble.lower_bound({cours, suivant});
  }
  return reponse;
}

}  // namespace

bool TDeposePar::ParcourirDeposesPar(uint32_t cours, const std::function<bool(uint32_t)>& routine) const {
  return ParcourirPaires(paires_, cours, routine);
}

bool TDeposePar::ParcourirDeposants(uint32_t cours, const std::function<bool(uint32_t)>& routine) const {
  return ParcourirPaires(inverse_, cours, routine);
}

void TDeposePar::Renommer(std::pair<uint32_t, uint32_t> ancienne, std::pair<uint32_t, uint32_t> nouvelle) {
  paires_.erase(ancienne);
  inverse_.erase({ancienne.second, ancienne.first});
  // If the new pair exists already, Ajouter changes nothing and the two erasures above leave one
  // pair fewer.
  Ajouter(nouvelle.first, nouvelle.second);
}

void TDeposePar::Remplacer(uint32_t ancien, uint32_t nouveau) {
  if (ancien == nouveau) return;
  ParcourirDeposesPar(ancien, [&](uint32_t second) {
    Renommer({ancien, second}, {nouveau, second});
    return false;
  });
  // The second pass also finishes pairs naming the course twice: replacing 5 by 7 turns (5, 5)
  // into (7, 5) above, then into (7, 7) here.
  ParcourirDeposants(ancien, [&](uint32_t premier) {
    Renommer({premier, ancien}, {premier, nouveau});
    return false;
  });
}

TDeposePar* DeposePar() { return Magasin().get(); }

void RemplacerCoursDansDeposePar(uint32_t ancien, uint32_t nouveau) {
  if (TDeposePar* magasin = DeposePar()) magasin->Remplacer(ancien, nouveau);
}

void DetruireDeposePar() { Magasin().reset(); }

}  // namespace vt
