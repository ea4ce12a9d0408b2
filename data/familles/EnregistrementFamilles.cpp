#include "data/familles/EnregistrementFamilles.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "data/commun/TablesLiens.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/familles/SupRelationFamille.h"
#include "database/stores/NetXi.h"

namespace vt {

void EnregistrerTablesFamillesEtEleves() {
  EnregistrerClasseTable("ELEVE", TNetEleve::ReferenceClasse(), &XiEleve);
  EnregistrerTableFamilles();
  EnregistrerClasseTable("RelationRessourceEleve", TNetRelationRessourceEleve::ReferenceClasse(),
                         &XiRelationRessourceEleve);
  CompleterPortsRessourcesEleves();
  EnregistrerTableRelationRessourceMatiere();
  // The centre's mode switched on a loaded base prepares its families as a
  // read does: "CCCA" renamed, or "CFA" made a family of subjects with its
  // five years. The tables read the mode from the configuration, already
  // changed.
  TPortsConfiguration configuration = PortsConfiguration();
  configuration.PreparerFamillesCFA = [](TNetBase* base, bool) {
    for (const char* nom : {"FAMILLE", "SOUSFAMILLE"})
      if (TNetXi* table = TableDeBase(base, nom)) table->ApresLecture();
  };
  InstallerPortsConfiguration(std::move(configuration));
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
