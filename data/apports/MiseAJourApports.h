#pragma once
// The upgrades that bases older than 5.0.6 go through after reading: class
// and cursus contributions become module contributions (before 5.0.1), and
// the modules and cursus are switched on when the base holds any (before
// 5.0.6). Every change goes through the contribution, module and cursus
// services, as a user's would.

#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/services/Version.h"

namespace vt {

class TNetBase;

// What the upgrade asks of later layers; an empty entry does nothing.
struct TypePortMiseAJourApports {
  // Gives the class the cursus (the resource service); whether it did.
  std::function<bool(uint32_t classe, uint32_t cursus)> ModifierCursusRessource;
  // The typology of the first placed course of the subject with a class, TD
  // or option of the cursus (0 for a course without one); none when no such
  // course exists.
  std::function<std::optional<uint32_t>(uint32_t matiere, uint32_t cursus)> TypologieDesCoursDuCursus;
};
void InstallerPortMiseAJourApports(TypePortMiseAJourApports port);
const TypePortMiseAJourApports& PortMiseAJourApports();

void ConvertirApportsAvant501();
void ActiverModulesEtCursusAvant506(TNetBase* base);
// Both, each for the bases older than its version (first three numbers).
void MettreAJourApportsApresLecture(TNetBase* base, const TypeVersion& version);

}  // namespace vt
