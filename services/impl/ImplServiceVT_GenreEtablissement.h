#pragma once
// TServiceGenreEtablissement: the kinds of establishment. No right is
// tested and no transaction is opened. Deleting a kind leaves the
// establishments of that kind as they are: the base verification gives them
// the kind with the empty label.

#include "services/contrats/ServiceVT_GenreEtablissement.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceGenreEtablissement : public TServicesVT, public IServiceGenreEtablissement {
  VT_SERVICE_VT(TServiceGenreEtablissement, IServiceGenreEtablissement)

  // The object must carry a record of the kind table: any other record has
  // another size, and copying it would read past its end.
  IPtr<IResultat> CreerSurModele(TObjetNetArticle* AGenreEtablissement, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  // The force flag is not consulted.
  IPtr<IResultat> Supprimer(uint32_t ANumeroGenreEtablissement, bool AForcerSiParDefaut) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroGenreEtablissement, const std::string& ALibelle) override;
};

// The service joins the product base's services.
void EnregistrerServiceGenreEtablissement();

}  // namespace vt
