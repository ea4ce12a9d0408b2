#include "data/programmes/EnregistrementCurriculum.h"

#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "data/commun/PortsTables.h"
#include "data/apports/SupApportMatiere.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "data/modules/SupModule.h"
#include "data/programmes/SupDocumentJoint.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"

namespace vt {

void EnregistrerTablesCurriculum() {
  // Refusals of external files cross streams by class name.
  TResultatFichierExterne::ReferenceClasse().CompleterMetaInfo();
  EnregistrerClasseTable("FICHIEREXTERNE", TNetTableFichiersExternes::ReferenceClasse(), &XiFichierExterne);
  EnregistrerClasseTable("MODULE", TNetModule::ReferenceClasse(), &XiModule);
  // Links and contributions name cursus: until that table joins, their
  // blocks are kept as read.
  if (ClasseTableProduit("CURSUS").classe) {
    EnregistrerClasseTable("RELATIONCURSUSMODULE", TNetRelationCursusModule::ReferenceClasse(), &XiRelationCursusModule);
    EnregistrerClasseTable("APPORTMATIERE", TNetApportMatiere::ReferenceClasse(), &XiApportMatiere);
    // Subjects and course types that a contribution names stay.
    EnregistrerReferencant("APPORTMATIERE", [](std::string_view reference, uint32_t numero) {
      TCardinalDynArray apports;
      if (reference == "MATIERE") return ApportsDeLaMatiere(numero, apports) > 0;
      return reference == "TYPOLOGIECOURS" && ApportsDuType(numero, apports) > 0;
    });
  }
  if (ClasseTableProduit("RESSOURCE").classe && ClasseTableProduit("APPORTMATIERE").classe)
    EnregistrerClasseTable("RELATIONAPPORTPERIODE", TNetRelationApportPeriode::ReferenceClasse(),
                           &XiRelationApportPeriode);
  // Programmes and documents name resources: without the resource table
  // none would convert, so their blocks are then kept as read.
  if (ClasseTableProduit("RESSOURCE").classe) {
    EnregistrerClasseTable("PRO", TNetProgramme::ReferenceClasse(), &XiProgramme);
    EnregistrerClasseTable("CTN", TNetProgrammeContenu::ReferenceClasse(), &XiProgrammeContenu);
    EnregistrerClasseTable("RELATIONPROGRAMMERESSOURCE", TNetRelationProgrammeRessource::ReferenceClasse(),
                           &XiRelationProgrammeRessource);
    EnregistrerClasseTable("DOJ", TNetDocumentJoint::ReferenceClasse(), &XiDocumentJoint);
    EnregistrerClasseTable("RDJ", TNetRelationDocumentJoint::ReferenceClasse(), &XiRelationDocumentJoint);
  }
  static bool abonne = false;
  if (!abonne) {
    abonne = true;
    AbonnerEtapeBase(TypeEtapeBase::ApresLireFichiers, [](TSupNetBase& base) {
      if (TNetFichierExterne* fichiers = TableFichiersExternes(&base)) fichiers->PurgerFichiersNonReferences();
    });
  }
}

}  // namespace vt
