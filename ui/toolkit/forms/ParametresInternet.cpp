/*
 * Defines the accessor through which callers share one settings object.
 */
#include "ui/toolkit/forms/ParametresInternet.h"

#include "foundation/object/InstanceStatique.h"

namespace vt {

VT_INSTANCE_STATIQUE(ParametresInternet, TypeParametresInternet)

}  // namespace vt
