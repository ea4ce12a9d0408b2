#pragma once
// TServiceSMS: the archive of the SMS sent, one record per message, whose
// delivery state the gateway exchange updates through ModifierEtat. No
// right is tested and no method opens a transaction of its own.

#include "services/contrats/ServiceVT_SMS.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceSMS : public TServicesVT, public IServiceSMS {
  VT_SERVICE_VT(TServiceSMS, IServiceSMS)

  // The object must carry a record of the SMS table whose template exists
  // (0 allowed).
  IPtr<IResultat> CreerSurModele(TObjetNetArticle* ASMS, uint32_t& ANumeroCree) override;
  // One recipient only: a resource or a student, whose number is kept.
  IPtr<IResultat> Creer(const std::string& AVDSMID, TDateTime ADateEnvoi, uint32_t ANumeroRessource,
                        uint32_t ANumeroEleve, int32_t AGenreDestinataire, uint32_t ANumeroSMSType,
                        const std::string& ATelephone, const std::string& ATexte, uint32_t& ANumeroCree) override;
  // The force flag is not consulted.
  IPtr<IResultat> Supprimer(uint32_t ANumeroSMS, bool AForcerSiParDefaut) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSMS, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) override;
  IPtr<IResultat> ModifierSMSTypeTableau(const TCardinalDynArray& ATableauSMSEnvoyes, uint32_t ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierEtat(uint32_t ANumeroSMS, int32_t ACodeStatut, const std::string& AErreur,
                               double ACout) override;
};

void EnregistrerServiceSMS();

}  // namespace vt
