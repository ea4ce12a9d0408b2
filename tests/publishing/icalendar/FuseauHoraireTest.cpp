// Local times to UTC in Europe/Paris, around both clock changes of 2026
// (29 March, 02:00 to 03:00; 25 October, 03:00 back to 02:00).
#include <gtest/gtest.h>

#include <QTimeZone>
#include <string>

#include "publishing/icalendar/FuseauHoraire.h"

namespace vt {
namespace {

TEST(FuseauHoraire, ParisAutourDesChangementsDHeure) {
  const QTimeZone paris("Europe/Paris");
  ASSERT_TRUE(paris.isValid());
  const TConvertisseurUTC versUTC = ConvertisseurUTC(paris);
  struct Cas {
    const char* local;
    const char* utc;
  };
  const Cas cas[] = {
      {"20260105T080000", "20260105T070000Z"},  // winter
      {"20260601T083000", "20260601T063000Z"},  // summer
      {"20260329T013000", "20260329T003000Z"},  // before the spring change
      {"20260329T030000", "20260329T010000Z"},  // just after it
      {"20261025T023000", "20261025T013000Z"},  // repeated: standard time
      {"20261025T033000", "20261025T023000Z"},
  };
  for (const auto& c : cas) EXPECT_EQ(versUTC(c.local), c.utc) << c.local;
  try {
    versUTC("20260329T023000");
    FAIL() << "02:30 does not exist on the night of the spring change";
  } catch (const EExceptionFuseauHoraire& e) {
    EXPECT_NE(std::string(e.Message()).find("29/03/2026 02:30:00"), std::string::npos) << e.Message();
    EXPECT_NE(std::string(e.Message()).find("n'est pas valide ou est ambigüe"), std::string::npos) << e.Message();
  }
  EXPECT_THROW(versUTC("pas une heure"), EExceptionFuseauHoraire);
}

}  // namespace
}  // namespace vt
