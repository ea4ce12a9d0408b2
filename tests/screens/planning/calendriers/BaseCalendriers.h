#pragma once
// A base with three calendars (the default one, "Lycée", "Collège"), the
// calendar service standing in on the table itself and the message box
// recording its texts. Shared by the rules' and the page's tests: one test
// suite, one fixture type, so it lives outside any unnamed namespace.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {

// Made in CalendriersTest.cpp, compiled once for both units; the
// constructor and destructor too, so that the page's unit does not make the
// resources' base inline.
class Calendriers : public BaseRessources {
 public:
  Calendriers();
  ~Calendriers() override;
  void SetUp() override;
  void TearDown() override;
  uint32_t Calendrier(const std::string& nom, std::array<uint64_t, 5> periodes);
  std::vector<std::string> Noms();
  uint32_t defaut = 0, lycee = 0, college = 0;
  std::vector<std::string> messages, appels;

 private:
  TBoiteDeDialogue ancienneBoite_;
  TypeServicesCalendrier ancien_;
};

}  // namespace vt::essai
