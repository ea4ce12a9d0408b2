/*
 * Builds a recursive mutex in place at first entry and destroys it on a later exit, driven by one
 * atomic word that packs a user count, an announcement count and two flags. A thread is counted
 * before it locks and uncounted after it unlocks, so a counted thread keeps the mutex from being
 * destroyed.
 */
#include "foundation/object/SectionCritiqueGlobale.h"

#include <new>
#include <thread>

namespace vt {

namespace {
std::recursive_mutex& Section(TSectionCritiqueGlobale& s) {
  return *std::launder(reinterpret_cast<std::recursive_mutex*>(s.section));
}
}  // namespace

void EntrerSectionCritiqueGlobale(TSectionCritiqueGlobale& s) {
  s.etat.fetch_add(1);
  while (!(s.etat.load() & TSectionCritiqueGlobale::Cree)) {
    uint32_t avant = s.etat.fetch_add(TSectionCritiqueGlobale::UneAnnonce);
    if (!(avant & TSectionCritiqueGlobale::MasqueAnnonces) && !(avant & TSectionCritiqueGlobale::Cree)) {
      new (s.section) std::recursive_mutex();
      s.etat.fetch_add(TSectionCritiqueGlobale::Cree);
    } else if (avant & TSectionCritiqueGlobale::MasqueAnnonces) {
      std::this_thread::yield();
    }
    s.etat.fetch_sub(TSectionCritiqueGlobale::UneAnnonce);
  }
  Section(s).lock();
}

void SortirSectionCritiqueGlobale(TSectionCritiqueGlobale& s) {
  Section(s).unlock();
  s.etat.fetch_sub(1);
  uint32_t attendu = TSectionCritiqueGlobale::SuppressionDemandee | TSectionCritiqueGlobale::Cree;
  const uint32_t pendant = TSectionCritiqueGlobale::SuppressionDemandee | TSectionCritiqueGlobale::UneAnnonce;
  // Succeeds only with no users and no announcements; trading the created bit for an announcement
  // makes newcomers yield until destruction ends.
  if (s.etat.compare_exchange_strong(attendu, pendant)) {
    Section(s).~recursive_mutex();
    s.etat.fetch_sub(TSectionCritiqueGlobale::UneAnnonce);
  }
}

void FinaliserSectionCritiqueGlobale(TSectionCritiqueGlobale& s) {
  bool faux = false;
  // Adding bit 31 twice would carry out and clear it, hence the one-time flag.
  if (s.demandeFaite.compare_exchange_strong(faux, true)) s.etat.fetch_add(TSectionCritiqueGlobale::SuppressionDemandee);
}

}  // namespace vt
