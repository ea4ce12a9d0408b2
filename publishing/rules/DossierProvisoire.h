#pragma once
// A folder made only so that a chooser opens in it: made with the parents
// it lacks, and taken away again once the chooser is left, from the
// innermost folder up, each only while empty and unless it holds the
// folder chosen. Leaving a chooser leaves the disk as it was.

#include <string>
#include <vector>

namespace vt {

class TDossierProvisoire {
 public:
  // Makes `dossier` when it does not exist; nothing otherwise.
  explicit TDossierProvisoire(const std::string& dossier);
  // The folder stands, made by this one.
  bool Cree() const noexcept { return !crees_.empty(); }
  // Removes the folders it made, except those holding `garde` (a folder, or
  // empty when none is kept).
  void Retirer(const std::string& garde = {});

 private:
  std::vector<std::string> crees_;  // innermost first
};

}  // namespace vt
