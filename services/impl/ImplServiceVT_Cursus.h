#pragma once
// TServiceCursus: the cursus and the modules they contain. Creation asks the
// right to create cursus, changes and links the right to change them,
// deletion the right to delete them.
//
// A cursus that a class still names is not deleted: the refusal is
// TResultatBaseDroitsInsuffisants, whatever the user's rights, as the
// cursus screens expect. A deletion is one transaction: the cursus's
// contributions, its modules' links (with their personalisations), its
// sub-families and the TD groups and options that name it are undone
// through their services, then the cursus goes.
//
// Within one cursus a subject with one typology is contributed once: a
// module whose contributions repeat one of the cursus's or of another of its
// modules is not added (TResultatBaseCoupleMatiereTypeExistant).

#include "services/contrats/ServiceVT_Cursus.h"
#include "services/impl/ServicesVT.h"

namespace vt {

// The cursus setters that store one field each: method, value, field.
#define VT_CHAMPS_CURSUS(X, ...)                               \
  X(ModifierLibelle, const std::string&, libelle, __VA_ARGS__) \
  X(ModifierCode, const std::string&, code, __VA_ARGS__)

class TServiceCursus : public TServicesVT, public IServiceCursus {
  VT_SERVICE_VT(TServiceCursus, IServiceCursus)

  IPtr<IResultat> Creer(const std::string& ALibelle, const std::string& ACode, uint32_t& ANumeroCree) override;
  IPtr<IResultat> AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) override;
  VT_CHAMPS_CURSUS(VT_DECLARER_CHAMP)
  IPtr<IResultat> Supprimer(uint32_t ANumeroCursus) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCursus, TypeOptionOperationTableau AOption) override;
  // The module's personalisations go with its link.
  IPtr<IResultat> EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) override;
  IPtr<IResultat> EnleverTableauModule(uint32_t ANumeroCursus, const TCardinalDynArray& ATableauModule,
                                       TypeOptionOperationTableau AOption) override;
};

// The cursus service joins the product base's services.
void EnregistrerServiceCursus();

}  // namespace vt
