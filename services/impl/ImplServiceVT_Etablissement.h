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

// The establishment setters that store one field each: method, value, field.
#define VT_CHAMPS_ETABLISSEMENT(X, ...)                                                     \
  X(ModifierNom, const std::string&, Nom, __VA_ARGS__)                                      \
  X(ModifierRangEtablissement, uint32_t, RangEtablissement, __VA_ARGS__)                    \
  X(ModifierAdresse, const std::string&, Adresse, __VA_ARGS__)                              \
  X(ModifierCP, std::string, CP, __VA_ARGS__)                                               \
  X(ModifierVille, std::string, Ville, __VA_ARGS__)                                         \
  X(ModifierTelSecretariat, const std::string&, TelSecretariat, __VA_ARGS__)                \
  X(ModifierFax, const std::string&, Fax, __VA_ARGS__)                                      \
  X(ModifierOrigineConstruction, TypeOrigineConstruction, OrigineConstruction, __VA_ARGS__) \
  X(ModifierCheminExportVerdane, const std::string&, CheminExportationVerdane, __VA_ARGS__)

class TServiceEtablissement : public TServicesVT, public IServiceEtablissement {
  VT_SERVICE_VT(TServiceEtablissement, IServiceEtablissement)

  IPtr<IResultat> Creer(uint32_t ARangEtablissement, std::string ANumeroRNE, uint32_t& ANumeroCree) override;
  VT_CHAMPS_ETABLISSEMENT(VT_DECLARER_CHAMP)
  // A kind other than 0 must exist.
  IPtr<IResultat> ModifierGenreEtablissement(uint32_t ANumeroEtablissement, uint32_t ANumeroGenreEtablissement) override;
  IPtr<IResultat> ModifierNumeroRNE(uint32_t ANumeroEtablissement, const std::string& ANumeroRNE) override;

 private:
  IPtr<IResultat> Modifier(uint32_t numero, const std::function<void(TypeEtablissementXi&)>& changement);
};

// The service joins the product base's services.
void EnregistrerServiceEtablissement();

}  // namespace vt
