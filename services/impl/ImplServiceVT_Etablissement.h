#pragma once
// TServiceEtablissement: the identity of the establishments (name, rank,
// address, kind, register number, postcode, town, telephone and fax of the
// secretariat, how the base was built, the folder of its exports). Every
// setter reads the establishment, refusing the default one, sets its one
// field cut to its width, and writes it back. No right is tested and no
// transaction is opened.
//
// The export folder is stored: a setter that answered success and kept
// nothing would lose what the user typed.

#include <functional>

#include "services/contrats/ServiceVT_Etablissement.h"
#include "services/impl/ServicesVT.h"

namespace vt {

struct TypeEtablissementXi;

class TServiceEtablissement : public TServicesVT, public IServiceEtablissement {
  VT_SERVICE_VT(TServiceEtablissement, IServiceEtablissement)

  IPtr<IResultat> Creer(uint32_t ARangEtablissement, std::string ANumeroRNE, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroEtablissement, const std::string& ANom) override;
  IPtr<IResultat> ModifierRangEtablissement(uint32_t ANumeroEtablissement, uint32_t ARangEtablissement) override;
  IPtr<IResultat> ModifierAdresse(uint32_t ANumeroEtablissement, const std::string& AAdresse) override;
  // A kind other than 0 must exist.
  IPtr<IResultat> ModifierGenreEtablissement(uint32_t ANumeroEtablissement, uint32_t ANumeroGenreEtablissement) override;
  IPtr<IResultat> ModifierNumeroRNE(uint32_t ANumeroEtablissement, const std::string& ANumeroRNE) override;
  IPtr<IResultat> ModifierCP(uint32_t ANumeroEtablissement, std::string ACodePostal) override;
  IPtr<IResultat> ModifierVille(uint32_t ANumeroEtablissement, std::string AVille) override;
  IPtr<IResultat> ModifierTelSecretariat(uint32_t ANumeroEtablissement, const std::string& ATelSecretariat) override;
  IPtr<IResultat> ModifierFax(uint32_t ANumeroEtablissement, const std::string& AFax) override;
  IPtr<IResultat> ModifierOrigineConstruction(uint32_t ANumeroEtablissement,
                                              TypeOrigineConstruction AOrigineConstruction) override;
  IPtr<IResultat> ModifierCheminExportVerdane(uint32_t ANumeroEtablissement,
                                              const std::string& ACheminExportVerdane) override;

 private:
  IPtr<IResultat> Modifier(uint32_t numero, const std::function<void(TypeEtablissementXi&)>& changement);
};

// The service joins the product base's services.
void EnregistrerServiceEtablissement();

}  // namespace vt
