#pragma once
// The actions' base with the grouping service behind it, the grouping name
// entry answered as told, and the duration and grouping of a course read
// back. Shared by the duration and the grouping tests: one test suite, one
// fixture type, so it lives outside any unnamed namespace.

#include <string>

#include "data/cours/SupRegroupementCours.h"
#include "domain/textes/TextesCours.h"
#include "tests/screens/courses/actions/BaseActions.h"

namespace vt::essai {

class DureeRegroupement : public ActionsEtat {
 protected:
  // Made in BaseDureeRegroupement.cpp, the one unit that includes the
  // grouping service's implementation.
  void SetUp() override;
  void TearDown() override;
  uint32_t DureeDe(uint32_t cours) {
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c));
    return c.duree;
  }
  std::string GroupementDe(uint32_t cours) {
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c));
    return NomRegroupement(c.regroupement);
  }
  IPtr<IInterface> garde;
  std::string saisi, montre;
  bool valide = true;
};

}  // namespace vt::essai
