#pragma once
// Displays another library adds to a tab that a builder registered
// (EnregistrerFabriqueOnglet): each runs after the tab's builder, in the order
// of the calls.

#include <string>

#include "ui/lists/tabs/OngletsPrincipaux.h"

namespace vt {

void AjouterComplementOnglet(const std::string& nom, TFabriqueOnglet complement);

}  // namespace vt
