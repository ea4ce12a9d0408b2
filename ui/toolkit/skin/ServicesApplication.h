#pragma once
// What the toolkit asks of the application object: its skin data and colour
// set, the help sheets and their titles. The application installs its own
// answers at start; until then the toolkit gets defaults (no skin data, the
// default colour set, no help sheet).

#include <cstdint>
#include <string>

#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

class TQLbsSkinData;

class IServicesApplicationToolkit {
 public:
  virtual ~IServicesApplicationToolkit() = default;
  // The application's skin data of that number (0 to 3, taken modulo 128), or
  // nullptr; forms and wait screens use number 1.
  virtual TQLbsSkinData* GetSkinData(int32_t numero);
  virtual TJeuxCouleurs GetJeuxCouleurs();
  // Shows the help sheet of an identifier and answers its modal result; 0 for
  // an empty identifier or on any failure.
  virtual int32_t EditerTraduction(const std::string& identifiant);
  // The title of the help sheet of an identifier; empty when there is none.
  virtual void LireTitreFiche(const std::string& identifiant, std::string& titre);
};

// The installed services, or the defaults.
IServicesApplicationToolkit& ServicesApplicationToolkit();
// nullptr goes back to the defaults. The caller keeps ownership.
void InstallerServicesApplicationToolkit(IServicesApplicationToolkit* services);

}  // namespace vt
