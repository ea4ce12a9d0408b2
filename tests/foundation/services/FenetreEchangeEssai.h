#pragma once
// The wait window of a network exchange (ExecuterEchangeReseau) as the
// screens give it, for the time of a test: it counts its showings, keeps
// their texts, requires the interrupt button, and presses it at once when
// asked to; the pump it keeps moving counts its turns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/services/AvancerPatience.h"
#include "foundation/services/Patience.h"

namespace vt::essai {

struct TFenetreEchangeEssai {
  int montrees = 0;
  int pompes = 0;
  bool interrompre = false;
  std::vector<std::string> textes;

  TFenetreEchangeEssai() {
    TCrochetsPatience c;
    c.PatienterImp = [this](const std::string& texte, const TRoutinePatience& routine, bool, bool avecInterruption,
                            const TSurInterruption& surInterruption) {
      EXPECT_FALSE(texte.empty());
      EXPECT_TRUE(avecInterruption);
      ++montrees;
      textes.push_back(texte);
      if (interrompre) surInterruption();
      routine();
    };
    avant_ = InstallerCrochetsPatience(c);
    pompeAvant_ = InstallerAvancerPatience([this] { ++pompes; });
  }
  ~TFenetreEchangeEssai() {
    InstallerCrochetsPatience(avant_);
    InstallerAvancerPatience(pompeAvant_);
  }
  TFenetreEchangeEssai(const TFenetreEchangeEssai&) = delete;
  TFenetreEchangeEssai& operator=(const TFenetreEchangeEssai&) = delete;

 private:
  TCrochetsPatience avant_;
  TPompeMessages pompeAvant_;
};

}  // namespace vt::essai
