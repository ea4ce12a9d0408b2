#include "ui/lists/columns/InstallationColonnes.h"

#include "base/parametres/FluxParametresUtilisateur.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/StockageColonnes.h"
#include "ui/lists/columns/TriRessources.h"

namespace vt {

void InstallerColonnesListes() {
  TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  ports.ColonnesListes.Defaut = [] { ConstruireTableColonnes(false); };
  ports.ColonnesListes.Lire = [](TStream& flux, const TypeVersion& version) {
    // The stored choices are merged into the catalogue as built.
    ConstruireTableColonnes(false);
    return LireTableColonnes(flux, version);
  };
  ports.ColonnesListes.Ecrire = [](TStream& flux) { EcrireTableColonnes(flux); };
  ports.TriListes.Defaut = [] { InitialiserPreferencesTri(); };
  ports.TriListes.Lire = [](TStream& flux, const TypeVersion&) {
    InitialiserPreferencesTri();
    LirePreferencesTri(flux, nullptr);
    // The choices not read keep their defaults; the others are the user's.
    return true;
  };
  ports.TriListes.Ecrire = [](TStream& flux) { EcrirePreferencesTri(flux); };
  ports.ListesARetrier = [] { MarquerListesARetrier(); };
  ports.ColonnesServicesReconstruites = [] { ConstruireCriteresServices(); };
  if (!TableColonnesExiste()) ConstruireTableColonnes(false);
}

}  // namespace vt
