#pragma once
// TServiceDocumentJoint: the documents attached to teachers, kept as
// external files of kind 1 beside the base, and their attachment to
// programme contents. No right is tested.
//
// A document's file lies at "<teacher's IDENT>\<name>" under the kind's
// folder; the "\" stays in the stored path and becomes the system's
// separator only when the file is opened. A name is a plain file name: an
// empty one, or one holding "..", a separator or a NUL, is refused before
// anything is written, so that no name can lead out of the teacher's folder.

#include <string>

#include "services/contrats/ServiceVT_DocumentJoint.h"
#include "services/impl/ServicesVT.h"

namespace vt {

// Refuses (TResultatBaseContexteIncorrect) a name that is not a plain file name.
void VerifierNomDocumentJoint(const std::string& nom);

class TServiceDocumentJoint : public TServicesVT, public IServiceDocumentJoint {
  VT_SERVICE_VT(TServiceDocumentJoint, IServiceDocumentJoint)

  IPtr<IResultat> Creer(uint32_t ANumeroProfesseur, const std::string& ANom, const std::string& APathOriginalSurClient,
                        TFluxSerialisable* AStream, uint32_t ANumeroProgrammeContenu, uint32_t& ANumeroCree) override;
  // Moves the file to the new name in the teacher's folder; the document
  // keeps its number.
  IPtr<IResultat> ModifierNom(uint32_t ANumeroDocumentJoint, const std::string& ANomDocumentJoint) override;
  IPtr<IResultat> ModifierDocumentJoint(uint32_t ANumeroDocumentJoint, const std::string& APathOriginalSurClient,
                                        TFluxSerialisable* AStream) override;
  IPtr<IResultat> RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint, TFluxSerialisable* AStream) override;
  // Each document in a transaction of its own: its attachments, its
  // article, then its file.
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauDocumentJoints, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) override;
  IPtr<IResultat> EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) override;

 private:
  void SupprimerDocument(uint32_t document);
};

// The document service joins the product base's services; a deleted
// teacher's documents and the copies of programme contents go through it.
void EnregistrerServiceDocumentJoint();
void CompleterPortsDocumentsJoints();

}  // namespace vt
