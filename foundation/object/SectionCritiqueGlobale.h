#pragma once
// A re-entrant lock that can live in a zero-initialised global and be used at
// any moment of the process: created at the first entry, deleted at the last
// exit once its owner asked for it, usable again after that.

#include <atomic>
#include <cstdint>
#include <mutex>

namespace vt {

struct TSectionCritiqueGlobale {
  // State word bits.
  static constexpr uint32_t MasqueUtilisateurs = 0x000FFFFFu;   // bits 0..19
  static constexpr uint32_t UneAnnonce = 1u << 20;              // bits 20..29 count announcements
  static constexpr uint32_t MasqueAnnonces = 0x3FF00000u;
  static constexpr uint32_t Cree = 1u << 30;
  static constexpr uint32_t SuppressionDemandee = 1u << 31;

  // The platform section, constructed in place while the created bit is set.
  alignas(std::recursive_mutex) unsigned char section[sizeof(std::recursive_mutex)];
  std::atomic<uint32_t> etat;
  std::atomic<bool> demandeFaite;

  uint32_t Etat() const noexcept { return etat.load(); }
};

// A zero-initialised global is a valid lock; these constant-initialise it.
#define VT_SECTION_CRITIQUE_GLOBALE_INIT {{}, {0u}, {false}}

void EntrerSectionCritiqueGlobale(TSectionCritiqueGlobale& s);
void SortirSectionCritiqueGlobale(TSectionCritiqueGlobale& s);
void FinaliserSectionCritiqueGlobale(TSectionCritiqueGlobale& s);

}  // namespace vt
