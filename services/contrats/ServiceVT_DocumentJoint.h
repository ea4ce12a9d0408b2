#pragma once
// The contract of the documents attached to teachers. A document's bytes
// travel as a stream; the method that gives them back fills the stream its
// caller hands it (its former content replaced). A document's name is a
// plain file name: it becomes the last part of the file's path under the
// teacher's folder.

#include "services/contrats/Accesseurs.h"

namespace vt {

struct IServiceDocumentJoint : IInvokable {
  VT_CONTRAT(IServiceDocumentJoint, IInvokable, "{D93BCA04-F7F0-4779-B58A-1E748E038616}")
  virtual IPtr<IResultat> Creer(uint32_t ANumeroProfesseur, const std::string& ANom,
                                const std::string& APathOriginalSurClient, TFluxSerialisable* AStream,
                                uint32_t ANumeroProgrammeContenu, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroDocumentJoint, const std::string& ANomDocumentJoint) = 0;
  virtual IPtr<IResultat> ModifierDocumentJoint(uint32_t ANumeroDocumentJoint, const std::string& APathOriginalSurClient,
                                                TFluxSerialisable* AStream) = 0;
  virtual IPtr<IResultat> RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint, TFluxSerialisable* AStream) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauDocumentJoints,
                                           TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) = 0;
  virtual IPtr<IResultat> EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) = 0;
  VT_METHODES(VT_METHODE(Creer, "ANumeroProfesseur", "ANom", "APathOriginalSurClient", "AStream",
                         "ANumeroProgrammeContenu", "ANumeroCree"),
              VT_METHODE(ModifierNom, "ANumeroDocumentJoint", "ANomDocumentJoint"),
              VT_METHODE(ModifierDocumentJoint, "ANumeroDocumentJoint", "APathOriginalSurClient", "AStream"),
              VT_METHODE(RecupererDocumentJointClient, "ANumeroDocumentJoint", "AStream"),
              VT_METHODE(SupprimerTableau, "ATableauDocumentJoints", "AOption"),
              VT_METHODE(AjouterAuProgrammeContenu, "ANumeroDocumentJoint", "ANumeroProgrammeContenu"),
              VT_METHODE(EnleverAuProgrammeContenu, "ANumeroDocumentJoint", "ANumeroProgrammeContenu"))
};
VT_ACCESSEURS_SERVICE(DocumentJoint)

}  // namespace vt
