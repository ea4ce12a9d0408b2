/*
 * Registers, under its class name, a function that builds each of four settings sets for the base
 * it receives. Nothing registers itself: the names are unknown to the registry until
 * EnregistrerParametresBaseProduit has run. Each name must stay unique and match the one by which
 * the set is requested.
 */
#include "base/parametres/EnregistrementParametres.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresVerification.h"
#include "base/product/RegistresProduit.h"

namespace vt {

void EnregistrerParametresBaseProduit() {
  EnregistrerFabriqueParametres("TParametresDemiPension",
                                [](TNetBase* base) -> TParametresBase* { return Nouveau<TParametresDemiPension>(base); });
  EnregistrerFabriqueParametres("TParametresLibelleHeure",
                                [](TNetBase* base) -> TParametresBase* { return Nouveau<TParametresLibelleHeure>(base); });
  EnregistrerFabriqueParametres("TParametresConfiguration", [](TNetBase* base) -> TParametresBase* {
    return Nouveau<TParametresConfiguration>(base);
  });
  EnregistrerFabriqueParametres("TParametresVerification", [](TNetBase* base) -> TParametresBase* {
    return Nouveau<TParametresVerification>(base);
  });
}

}  // namespace vt
