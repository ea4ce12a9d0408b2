#pragma once
// Bases of article tables and the XML export that bases, tables, indexes and
// articles share. The tables built by the screens have no base; the base's
// own operations (its tables, copies, default articles, export) come with it.

#include <cstdint>

#include <pugixml.hpp>

#include "foundation/serialisation/Serializable.h"

namespace vt {

struct IXMLExportable : IInterface {
  VT_INTERFACE(IXMLExportable, "{1B27371E-5703-4E17-93EA-891D3BC3D737}")
  // Writes the object under parent: mode 0 the referential, 1 the schema, 2
  // the data. The element made, or an empty node when nothing was written.
  virtual pugi::xml_node EcrireXML(pugi::xml_node parent, int32_t mode) = 0;
};

// A named set of tables, at most one per article class.
class TBase : public TSerializable {
  VT_CLASSE(TBase, TSerializable)
 public:
  using TSerializable::TSerializable;
};

}  // namespace vt
