#include "data/familles/EnregistrementFamilles.h"

#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/familles/SupRelationFamille.h"

namespace vt {

void EnregistrerTablesFamillesEtEleves() {
  EnregistrerClasseTable("ELEVE", TNetEleve::ReferenceClasse(), &XiEleve);
  EnregistrerTableFamilles();
  EnregistrerClasseTable("RelationRessourceEleve", TNetRelationRessourceEleve::ReferenceClasse(),
                         &XiRelationRessourceEleve);
  CompleterPortsRessourcesEleves();
  EnregistrerTableRelationRessourceMatiere();
  static bool abonne = false;
  if (!abonne) {
    abonne = true;
    AbonnerEtapeBase(TypeEtapeBase::ApresLireFichiers,
                     [](TSupNetBase& base) { ConvertirRelationsFamilleAvant6(base.VersionFichier()); });
    // The current user's student visibility: emptied with the client's
    // data, completed for the students without an entry once they are read.
    AbonnerEtapeBase(TypeEtapeBase::AvantViderClient, [](TSupNetBase&) { CreerVisibiliteEleve(); });
    AbonnerEtapeBase(TypeEtapeBase::ApresInitialiserDonneesClient,
                     [](TSupNetBase&) { InitialiserVisibiliteTousEleves(); });
  }
}

}  // namespace vt
