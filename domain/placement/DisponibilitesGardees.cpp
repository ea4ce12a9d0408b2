/*
 * Serves each resource's records from a kept list: a read first makes sure the current store is
 * being listened to, then returns the list, refilled if stale, while change notices only mark
 * lists stale.
 */
#include "domain/placement/DisponibilitesGardees.h"

#include <cstring>

#include "database/xi/Xi.h"

namespace vt {

TDisponibilitesGardees& TDisponibilitesGardees::Instance() {
  static TDisponibilitesGardees instance;
  return instance;
}

// The reference holds only until the next call, which may resize the table or refill the list in
// place.
const TypeDisponibilitesLues& TDisponibilitesGardees::DeLaRessource(uint32_t ressource) {
  store_ = SuivreStore(XiDisponibiliteRessource, store_, *this);
  if (!store_) return vide_;
  return parRessource_.De(ressource, [ressource](TypeDisponibilitesLues& liste) {
    // The walk of DisponibilitesDeLaRessourceSurDomaine, weeks left aside.
    ParcourirDisponibilitesProprietaire(XiDisponibiliteRessource, ressource, GRVoeu,
                                        [&](const TypeDisponibiliteXi& d, uint32_t n) {
                                          liste.emplace_back(n, d);
                                          return true;
                                        });
  });
}

void TDisponibilitesGardees::ArticleChange(uint32_t, const void* article) noexcept {
  if (!article) return;
  TypeDisponibiliteXi d;
  std::memcpy(&d, article, sizeof d);
  parRessource_.Perimer(d.Article);
}

void TDisponibilitesGardees::ToutOublier(const void* store) noexcept {
  // A notice from a store no longer watched is ignored; nil marks the lists stale but keeps the
  // watched pointer.
  if (store && store != store_) return;
  parRessource_.ToutPerimer();
  if (store) store_ = nullptr;
}

}  // namespace vt
