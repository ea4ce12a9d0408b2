#pragma once
// Modules and their resources: the program module and the language modules
// loaded as data files. A language module is a file beside the program whose
// whole content is its "CHAINES" resource (the translated texts); the program
// module offers its resource-string list "DRC" (the keys declared in the code
// with their default texts). A module is known by a handle; loading the same
// file twice gives the same handle with one more reference.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

using TypeHandleModule = uintptr_t;

// The program's own module.
TypeHandleModule ModuleProgramme() noexcept;

// Loads a file as a data module; 0 when it cannot be read. Each load takes a
// reference that LibererModule gives back.
TypeHandleModule ChargerModuleDonnees(const std::string& chemin);
void LibererModule(TypeHandleModule module) noexcept;
// The full path of a loaded data module; empty for the program or an unknown handle.
std::string CheminModule(TypeHandleModule module);

// A resource of a module: "CHAINES" of a language module, "DRC" of the
// program; nothing when the module does not hold it.
std::optional<std::string> LireRessource(TypeHandleModule module, std::string_view nom);

// The module from which a module's resources are read: itself until a
// language module is installed. The program module is the only one of the
// run-time module list.
TypeHandleModule ModuleRessources(TypeHandleModule module) noexcept;
void DefinirModuleRessources(TypeHandleModule module, TypeHandleModule ressources) noexcept;

// The folder of the program file, ending with a separator.
std::string CheminProgramme();

}  // namespace vt
