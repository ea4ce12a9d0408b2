#pragma once
// TServiceProgrammeContenu: the ordered contents of a programme. No right is
// asked. A new content comes last (its programme's largest order number plus
// one, 1 for the first); deleting one moves every later content of its
// programme down by one, so that the service alone keeps them numbered 1, 2
// ... without gaps. Changing an order number with inversion gives the content
// that held the new number this one's former number, and changes nothing
// when no content holds it; without inversion two contents may share one.
//
// Deleting contents runs each one in its own transaction: its attached
// documents are unlinked, it goes, its programme is renumbered. The
// documents are unlinked through the document service's step
// (TPortsServiceProgrammeContenu::DetacherDocument); until that service
// fills it, the content's attachment records are deleted here, the
// documents themselves staying.

#include <functional>

#include "services/contrats/ServiceVT_ProgrammeContenu.h"
#include "services/impl/ServicesVT.h"

namespace vt {

struct TPortsServiceProgrammeContenu {
  // IServiceDocumentJoint.EnleverAuProgrammeContenu for the document and the content.
  std::function<void(uint32_t document, uint32_t contenu)> DetacherDocument;
};
void InstallerPortsServiceProgrammeContenu(TPortsServiceProgrammeContenu ports);
const TPortsServiceProgrammeContenu& PortsServiceProgrammeContenu();

// The programme content setters that store one field each: method, value, field.
#define VT_CHAMPS_PROGRAMME_CONTENU(X, ...)                            \
  X(ModifierNom, const std::string&, Nom, __VA_ARGS__)                 \
  X(ModifierDescription, const std::string&, Description, __VA_ARGS__) \
  X(ModifierNbSeance, int32_t, NbSeance, __VA_ARGS__)

class TServiceProgrammeContenu : public TServicesVT, public IServiceProgrammeContenu {
  VT_SERVICE_VT(TServiceProgrammeContenu, IServiceProgrammeContenu)

  IPtr<IResultat> Creer(uint32_t ANumeroProgramme, const std::string& ANom, uint32_t& ANumeroCree) override;
  VT_CHAMPS_PROGRAMME_CONTENU(VT_DECLARER_CHAMP)
  IPtr<IResultat> ModifierNoOrdre(uint32_t ANumeroProgrammeContenu, int32_t ANoOrdreProgrammeContenu,
                                  bool AAvecInversion) override;
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauProgrammeContenus,
                                   TypeOptionOperationTableau AOption) override;
};

void EnregistrerServiceProgrammeContenu();

}  // namespace vt
