#pragma once
// TServiceCourrierEnvoye: the archive of the letters sent to a resource or a
// student, whose documents are external files of kind 3 of the base. No
// right is tested; the document names are checked as the templates' are.

#include "services/contrats/ServiceVT_Courrier.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceCourrierEnvoye : public TServicesVT, public IServiceCourrierEnvoye {
  VT_SERVICE_VT(TServiceCourrierEnvoye, IServiceCourrierEnvoye)

  // One recipient only: a resource or a student, whose number is kept.
  IPtr<IResultat> Creer(const std::string& ANomDuFichier, TFluxSerialisable* AStream, uint32_t ANumeroRessource,
                        uint32_t ANumeroEleve, int32_t ADestinataire, TDateTime ADate,
                        const std::string& ACommentaire, uint32_t ANumeroLettreType, uint32_t& ANumeroCree) override;
  IPtr<IResultat> RecupererStreamFichier(uint32_t ANumeroCourrierEnvoye, TFluxSerialisable* AStream) override;
  IPtr<IResultat> RecupererFichiersObsoletesDuGenre(uint32_t AGenre, TCardinalDynArray& AListeLettresObsoletes) override;
  // The letter's file, then the letter, in one transaction; the force flag
  // is not consulted.
  IPtr<IResultat> Supprimer(uint32_t ANumeroCourrierEnvoye, bool AForcerSiParDefaut) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCourrierEnvoyes,
                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierLettreType(uint32_t ANumeroCourrierEnvoye, uint32_t ANumeroLettreType) override;
  IPtr<IResultat> ModifierLettreTypeTableau(const TCardinalDynArray& ATableauCourriersEnvoyes,
                                            uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override;
};

void EnregistrerServiceCourrierEnvoye();

}  // namespace vt
