#pragma once
// The verification of the whole base as the user commands and the processing
// after reading ask for it: through the tests contract of the current base,
// so that it runs with the service's rights check, options and report.

#include <cstdint>
#include <vector>

#include "base/verification/VerificationBase.h"

namespace vt {

// The run, under the endless wait screen when asked; false when it found
// something, was refused or failed. In repair mode the course sheet's courses
// are noted before the call (a repair may delete some) and their displays
// refreshed after it.
bool VerifierBaseParService(TypeGenreVerification genre, bool patience, std::vector<uint32_t>& cours);
// The report of the last run; a failure is dropped.
void EcrireInfosVerificationsParService();

}  // namespace vt
