#include "data/familles/EnregistrementFamilles.h"

#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "data/eleves/SupEleve.h"
#include "data/familles/SupRelationFamille.h"

namespace vt {

void EnregistrerTablesFamillesEtEleves() {
  EnregistrerClasseTable("ELEVE", TNetEleve::ReferenceClasse(), &XiEleve);
  EnregistrerTableFamilles();
  static bool abonne = false;
  if (!abonne) {
    abonne = true;
    AbonnerEtapeBase(TypeEtapeBase::ApresLireFichiers,
                     [](TSupNetBase& base) { ConvertirRelationsFamilleAvant6(base.VersionFichier()); });
  }
}

}  // namespace vt
