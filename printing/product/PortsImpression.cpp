/*
 * Provides PortsImpression(), the shared callbacks that screens fill and prints read.
 */
#include "printing/product/PortsImpression.h"

#include "foundation/object/InstanceStatique.h"

namespace vt {

VT_INSTANCE_STATIQUE(PortsImpression, TPortsImpression)

}  // namespace vt
