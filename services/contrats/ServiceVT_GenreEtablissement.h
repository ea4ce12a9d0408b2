#pragma once
// The contract of the kinds of establishment.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypeArticle.h"

namespace vt {

struct IServiceGenreEtablissement : IInvokable {
  VT_CONTRAT(IServiceGenreEtablissement, IInvokable, "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}")
  // A kind made from a copy of the record the object carries.
  virtual IPtr<IResultat> CreerSurModele(TObjetNetArticle* AGenreEtablissement, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroGenreEtablissement, bool AForcerSiParDefaut) = 0;
  virtual IPtr<IResultat> ModifierLibelle(uint32_t ANumeroGenreEtablissement, const std::string& ALibelle) = 0;
  VT_METHODES(VT_METHODE(CreerSurModele, "AGenreEtablissement", "ANumeroCree"),
              VT_METHODE(Creer, "ALibelle", "ANumeroCree"),
              VT_METHODE(Supprimer, "ANumeroGenreEtablissement", "AForcerSiParDefaut"),
              VT_METHODE(ModifierLibelle, "ANumeroGenreEtablissement", "ALibelle"))
};
VT_ACCESSEURS_SERVICE(GenreEtablissement)

}  // namespace vt
