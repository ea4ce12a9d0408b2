/*
 * Holds the one services object the toolkit asks, and answers with defaults while the application
 * has installed none.
 */
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace {
IServicesApplicationToolkit* installes = nullptr;
}

TQLbsSkinData* IServicesApplicationToolkit::GetSkinData(int32_t) { return nullptr; }
TJeuxCouleurs IServicesApplicationToolkit::GetJeuxCouleurs() { return JeuCouleursDefaut(); }
int32_t IServicesApplicationToolkit::EditerTraduction(const std::string&) { return 0; }
void IServicesApplicationToolkit::LireTitreFiche(const std::string&, std::string& titre) { titre.clear(); }

IServicesApplicationToolkit& ServicesApplicationToolkit() {
  static IServicesApplicationToolkit defauts;
  // The pointer is read at each call, so installing or removing services takes effect from the
  // next request on.
  return installes ? *installes : defauts;
}

void InstallerServicesApplicationToolkit(IServicesApplicationToolkit* services) { installes = services; }

}  // namespace vt
