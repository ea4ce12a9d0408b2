/*
 * Keeps the relations of each resource and of each course in memory, so that repeated readings do
 * not walk the relation index again. Each reader of relations first makes sure that the current
 * store is the one followed, then answers from the kept list or fills it from the index. The
 * store's notices come back through RelationChangee, which expires the two lists a relation
 * belongs to, and ToutOublier, which expires them all. Associated resources follow the generation
 * number of the resource tables instead.
 */
#include "domain/placement/RelationsParRessource.h"

#include <cstring>

#include "data/ressources/Curseurs.h"
#include "data/ressources/RessourcesAssociees.h"
#include "data/ressources/SignalRessources.h"
#include "database/xi/Xi.h"
#include "domain/placement/EcouteStore.h"

namespace vt {

TRelationsParRessource& TRelationsParRessource::Instance() {
  static TRelationsParRessource instance;
  return instance;
}

// Must run before a kept list is used, or a replaced relation store would go unnoticed. When
// store_ is null afterwards, the readers answer an empty list.
void TRelationsParRessource::Suivre() { store_ = SuivreStore(XiRelationCours, store_, *this); }

const TypeRelationsLues& TRelationsParRessource::Liste(uint32_t ressource) {
  static const TypeRelationsLues aucune;
  Suivre();
  if (!store_) return aucune;
  return parRessource_.De(ressource, [ressource](TypeRelationsLues& liste) {
    TypeRelationCoursXi cle{};
    cle.ressource = ressource;
    ParcourirIndex(XiRelationCours, IRC_RessourceCours, &cle, [&](const TypeRelationCoursXi& r, uint32_t n) {
      // The key only gives the starting point, so the walk has to be stopped at the first record
      // of another resource.
      if (r.ressource != ressource) return false;
      liste.emplace_back(n, r);
      return true;
    });
  });
}

void TRelationsParRessource::Lire(uint32_t ressource, uint64_t semaines, TypeRelationsLues& relations) {
  relations.clear();
  for (const auto& e : Liste(ressource))
    if (SemainesSeRencontrent(e.second.semaines, semaines)) relations.push_back(e);
}

namespace {
// The course's relations with their records, in the order of the index by
// course, appended.
void LireRelationsDuCours(uint32_t cours, TypeRelationsLues& liste) {
  PourChaqueRelationDuCours(cours, [&](uint32_t n, const TypeRelationCoursXi& r) { liste.emplace_back(n, r); });
}
// Real courses are numbered from 1 up, temporary ones from the top down.
bool CoursTemporaire(uint32_t cours) noexcept { return cours >= 0x80000000u; }
}  // namespace

void TRelationsParRessource::LireDuCours(uint32_t cours, TypeRelationsLues& relations) {
  relations.clear();
  Suivre();
  if (!store_) return;
  if (CoursTemporaire(cours)) {
    LireRelationsDuCours(cours, relations);
    return;
  }
  relations = DuCours(cours);
}

const TypeRelationsLues& TRelationsParRessource::DuCours(uint32_t cours) {
  static const TypeRelationsLues aucune;
  Suivre();
  if (!store_) return aucune;
  if (CoursTemporaire(cours)) {
    // One list serves every temporary course: reading a second one overwrites what the reference
    // to the first shows.
    temporaires_.clear();
    LireRelationsDuCours(cours, temporaires_);
    return temporaires_;
  }
  return parCours_.De(cours, [cours](TypeRelationsLues& liste) { LireRelationsDuCours(cours, liste); });
}

const TCardinalDynArray& TRelationsParRessource::Associees(uint32_t ressource) {
  const uint64_t generation = GenerationRessources();
  // Grows with room to spare: resource 100 makes 151 entries. Growing may move the entries, so a
  // reference returned earlier does not outlast a call with a larger number.
  if (ressource >= associees_.size()) associees_.resize(std::size_t(ressource) + 1 + ressource / 2);
  TAssociees& a = associees_[ressource];
  if (a.generation != generation) {
    RessourcesAssociees(ressource, AssocieesLiees | AssocieesParties | AssocieesGroupesSalles, a.ressources);
    a.generation = generation;
  }
  return a.ressources;
}

void TRelationsParRessource::Reinitialiser() noexcept {
  ToutOublier(nullptr);
  SignalerChangementRessources();
}

void TRelationsParRessource::RelationChangee(const void* relation) noexcept {
  if (!relation) return;
  TypeRelationCoursXi r;
  std::memcpy(&r, relation, sizeof r);
  parRessource_.Perimer(r.ressource);
  parCours_.Perimer(r.cours);
}

void TRelationsParRessource::ToutOublier(const void* store) noexcept {
  // A notice from a store no longer followed is ignored. A null store expires the lists but keeps
  // store_, so the same store goes on being followed.
  if (store && store != store_) return;
  parRessource_.ToutPerimer();
  parCours_.ToutPerimer();
  if (store) store_ = nullptr;
}

}  // namespace vt
