#pragma once
// The program's mail and internet settings, as last entered.

#include "foundation/services/ParametresInternet.h"

namespace vt {

TypeParametresInternet& ParametresInternet();

}  // namespace vt
