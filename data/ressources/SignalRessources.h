#pragma once
// A number that changes whenever the resources or the links between them may
// have changed: a record of the resource, resource-link, partition or
// part-link tables added, changed or removed (an undone trial included), a
// table emptied, replaced or gone. Whoever keeps what it derived from these
// tables (the associated resources of a resource, its linked resources)
// keeps it while the number stays the same.
//
// The tables are heard through an index of their own, added to each current
// table when the number is first asked after the table appeared.

#include <cstdint>

namespace vt {

uint64_t GenerationRessources() noexcept;

// For what must drop its kept state without a change of the tables (a base
// read): the number changes.
void SignalerChangementRessources() noexcept;

}  // namespace vt
