#include "foundation/calendar/HorlogeSysteme.h"

#include <chrono>
#include <ctime>

namespace vt {

TDateTime DateHeureLocaleSysteme() {
  using namespace std::chrono;
  // 25569 days from 30 December 1899 to 1 January 1970, plus the zone's offset.
  const auto maintenant = system_clock::now();
  const std::time_t t = system_clock::to_time_t(maintenant);
  std::tm local{};
  localtime_r(&t, &local);
  const double secondes = duration<double>(maintenant.time_since_epoch()).count() + double(local.tm_gmtoff);
  return 25569.0 + secondes / 86400.0;
}

}  // namespace vt
