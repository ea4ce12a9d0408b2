#pragma once
// A base with resources, courses and their relations, over a school year
// starting on Monday 31 August 2026 with Monday to Friday as working days.

#include "base/temps/Jours.h"
#include "foundation/calendar/Dates.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {

class BaseSemainesOuvrees : public BaseRelations {
 protected:
  TJoursOuvres ouvres_{TypeEnsembleJours(0x3E)};
  void SetUp() override {
    TTempsVT::InstallerContexte(&ouvres_, EncoderDate(2026, 8, 31), EncoderDate(2026, 8, 31) + 364, 0);
    BaseRelations::SetUp();
  }
  void TearDown() override {
    BaseRelations::TearDown();
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  }
  void ModifierCours(uint32_t cours, const std::function<void(TypeCoursXi&)>& f) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(cours, c));
    f(c);
    EXPECT_FALSE(Cours()->ModifierArticle(cours, &c));
  }
};

}  // namespace vt::essai
