/*
 * Checks a global lock that needs no set-up: the first entry creates it, and a request to finalise
 * it deletes it once nobody is inside. Etat combines two flags with the number of entries still
 * held, which lets the tests follow creation, nesting and deletion.
 */
#include "foundation/object/SectionCritiqueGlobale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace vt {
namespace {

using SectionGlobale = TSectionCritiqueGlobale;

TEST(SectionCritiqueGlobale, ThreadsEnteringAFreshLockCreateItOnceAndExcludeEachOther) {
  static TSectionCritiqueGlobale section;  // all zero
  EXPECT_EQ(section.Etat(), 0u);
  int compteur = 0;
  std::atomic<int> dedans{0};
  std::atomic<bool> chevauchement{false};
  std::vector<std::thread> fils;
  for (int f = 0; f < 8; ++f)
    fils.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        EntrerSectionCritiqueGlobale(section);
        // A previous value other than 0 means another thread is inside the section at the same
        // time.
        if (dedans.fetch_add(1) != 0) chevauchement = true;
        // A plain int on purpose: only the lock protects it, so a lost increment would leave less
        // than 8 x 2000 = 16000.
        ++compteur;
        dedans.fetch_sub(1);
        SortirSectionCritiqueGlobale(section);
      }
    });
  for (auto& f : fils) f.join();
  EXPECT_FALSE(chevauchement);
  EXPECT_EQ(compteur, 16000);
  // No entry is held, yet the lock stays created between uses until finalisation is requested.
  EXPECT_EQ(section.Etat(), SectionGlobale::Cree);
  FinaliserSectionCritiqueGlobale(section);
  // Works after finalisation too: entering creates the lock again and leaving deletes it, so only
  // the request flag remains.
  EntrerSectionCritiqueGlobale(section);
  SortirSectionCritiqueGlobale(section);
  EXPECT_EQ(section.Etat(), SectionGlobale::SuppressionDemandee);
}

TEST(SectionCritiqueGlobale, DeletionIsRequestedOnceAndTheLockStaysUsable) {
  static TSectionCritiqueGlobale section;
  EntrerSectionCritiqueGlobale(section);
  EntrerSectionCritiqueGlobale(section);  // re-entered by the same thread
  FinaliserSectionCritiqueGlobale(section);
  FinaliserSectionCritiqueGlobale(section);
  EXPECT_EQ(section.Etat(), SectionGlobale::SuppressionDemandee | SectionGlobale::Cree | 2u);
  SortirSectionCritiqueGlobale(section);
  EXPECT_EQ(section.Etat(), SectionGlobale::SuppressionDemandee | SectionGlobale::Cree | 1u);  // still created until the outer leave
  SortirSectionCritiqueGlobale(section);
  EXPECT_EQ(section.Etat(), SectionGlobale::SuppressionDemandee);
  // Entered again after its deletion: created again, deleted again at the last leave.
  EntrerSectionCritiqueGlobale(section);
  EXPECT_EQ(section.Etat(), SectionGlobale::SuppressionDemandee | SectionGlobale::Cree | 1u);
  SortirSectionCritiqueGlobale(section);
  EXPECT_EQ(section.Etat(), SectionGlobale::SuppressionDemandee);
}

}  // namespace
}  // namespace vt
