#pragma once
// Names of base files: extensions taken and changed as the base's files need
// them (the extension is what follows the last point of the last component).

#include <filesystem>
#include <string>
#include <string_view>

namespace vt {

// ".vlt" for "/b/Base.vlt"; empty without extension.
inline std::string ExtensionNom(std::string_view nom) {
  return std::filesystem::path(nom).extension().string();
}

// The name with its extension replaced (added when it has none).
inline std::string ChangerExtension(std::string_view nom, std::string_view extension) {
  if (nom.empty()) return {};
  std::filesystem::path p(nom);
  p.replace_extension(std::filesystem::path(extension));
  return p.string();
}

}  // namespace vt
