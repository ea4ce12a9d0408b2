#include "services/impl/ServiceCoursDeposePar.h"

#include <memory>
#include <vector>

namespace vt {

namespace {
std::unique_ptr<TDeposePar>& Magasin() {
  static std::unique_ptr<TDeposePar> magasin;
  return magasin;
}
}  // namespace

bool TDeposePar::Ajouter(uint32_t premier, uint32_t second) {
  if (!paires_.insert({premier, second}).second) return false;
  inverse_.insert({second, premier});
  return true;
}

bool TDeposePar::ParcourirDeposesPar(uint32_t cours, const std::function<bool(uint32_t)>& routine) const {
  // The next pair is read before the routine runs, so that it may change the one it got.
  auto it = paires_.lower_bound({cours, 0});
  bool reponse = false;
  while (it != paires_.end() && it->first == cours) {
    const uint32_t second = it->second;
    ++it;
    const uint32_t suivant = it != paires_.end() && it->first == cours ? it->second : 0;
    const bool encore = it != paires_.end() && it->first == cours;
    reponse = routine(second);
    if (reponse || !encore) break;
    it = paires_.lower_bound({cours, suivant});
  }
  return reponse;
}

bool TDeposePar::ParcourirDeposants(uint32_t cours, const std::function<bool(uint32_t)>& routine) const {
  auto it = inverse_.lower_bound({cours, 0});
  bool reponse = false;
  while (it != inverse_.end() && it->first == cours) {
    const uint32_t premier = it->second;
    ++it;
    const bool encore = it != inverse_.end() && it->first == cours;
    const uint32_t suivant = encore ? it->second : 0;
    reponse = routine(premier);
    if (reponse || !encore) break;
    it = inverse_.lower_bound({cours, suivant});
  }
  return reponse;
}

void TDeposePar::Renommer(std::pair<uint32_t, uint32_t> ancienne, std::pair<uint32_t, uint32_t> nouvelle) {
  paires_.erase(ancienne);
  inverse_.erase({ancienne.second, ancienne.first});
  Ajouter(nouvelle.first, nouvelle.second);
}

void TDeposePar::Remplacer(uint32_t ancien, uint32_t nouveau) {
  if (ancien == nouveau) return;
  ParcourirDeposesPar(ancien, [&](uint32_t second) {
    Renommer({ancien, second}, {nouveau, second});
    return false;
  });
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
