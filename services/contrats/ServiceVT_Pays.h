/*
 * Declares the creation, editing and removal of a country record with three texts: name,
 * nationality and code. Creer takes all three together and returns the number, then each text has
 * its own setter selected by that number.
 */
#pragma once
// The contract of the countries and nationalities.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesReference.h"

namespace vt {

struct IServicePays : IInvokable {
  VT_CONTRAT(IServicePays, IInvokable, "{15B164AB-976E-43F3-A412-CD2221F87899}")
  virtual IPtr<IResultat> Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
                                uint32_t& ANumeroCree) = 0;
  // ANomPays is the new name. The record is found by number, so renaming does not change how it is
  // addressed.
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroPays, const std::string& ANomPays) = 0;
  virtual IPtr<IResultat> ModifierNationalite(uint32_t ANumeroPays, const std::string& ANationalitePays) = 0;
  virtual IPtr<IResultat> ModifierCode(uint32_t ANumeroPays, const std::string& ACodePays) = 0;
  // Written out by hand, for one country at a time: this contract has no table form.
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroPays) = 0;
  VT_METHODES(VT_METHODE(Creer, "ANom", "ANationalite", "ACode", "ANumeroCree"),
              VT_METHODE(ModifierNom, "ANumeroPays", "ANomPays"),
              VT_METHODE(ModifierNationalite, "ANumeroPays", "ANationalitePays"),
              VT_METHODE(ModifierCode, "ANumeroPays", "ACodePays"), VT_METHODE(Supprimer, "ANumeroPays"))
};
VT_ACCESSEURS_SERVICE(Pays)

}  // namespace vt
