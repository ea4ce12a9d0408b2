#pragma once
// A table registered in a base by its unit's DeclarerTable… routine: the
// reader of the file's version, the handle it fills, its file's extension and
// its name, and the table answered in its own class.
//
//   TNetModule* DeclarerTableModules(TNetBase* base, const TypeVersion& version) {
//     return EnregistrerTableDe<TNetModule>(base, version, XiModule, ".MDL", "MODULE");
//   }

#include <string>

#include "database/bases/NetBase.h"

namespace vt {

template <class Table>
Table* EnregistrerTableDe(TNetBase* base, const TypeVersion& version, void*& xi, const std::string& extension,
                          const std::string& nom) {
  return static_cast<Table*>(base->EnregistrerTable(&Table::Table(version), &xi, extension, nom));
}

}  // namespace vt
