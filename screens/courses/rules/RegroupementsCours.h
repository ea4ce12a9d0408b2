#pragma once
// Named course groupings made from the course screens through the grouping
// contract of the application's default context (ServiceRegroupementCours).

#include <string>

namespace vt {

// True when the service made the grouping (its name cut to 8 characters by
// the contract) and the grouping table stands on it; a refusal or an
// exception answers false and shows nothing: the caller says why.
bool CreerRegroupementCoursParService(const std::string& nom);

}  // namespace vt
