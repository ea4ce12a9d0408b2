/*
 * Declares the creation, deletion and relabelling of places and the change of their country. Creer
 * needs the country's number at once, and ModifierPays can change it later.
 */
#pragma once
// The contract of the places (of birth, towns).

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesReference.h"

namespace vt {

struct IServiceLieu : IInvokable {
  VT_CONTRAT(IServiceLieu, IInvokable, "{0563B111-8A78-4063-97FD-7126BEBDF7D4}")
  virtual IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroLieu) = 0;
  virtual IPtr<IResultat> ModifierLibelle(uint32_t ANumeroLieu, const std::string& ALibelle) = 0;
  // Declares the change for one place and for a table of places. It is the only table operation
  // here; deletion takes one place at a time.
  VT_MODIFICATION_ET_TABLEAU(ModifierPays, uint32_t, const TCardinalDynArray&)
  VT_METHODES(VT_METHODE(Creer, "ALibelle", "ANumeroPays", "ANumeroCree"), VT_METHODE(Supprimer, "ANumeroLieu"),
              VT_METHODE(ModifierLibelle, "ANumeroLieu", "ALibelle"),
              VT_METHODES_MODIFICATION(ModifierPays, "ANumeroLieu", "ANumeroPays", "ATableauLieux"))
};
VT_ACCESSEURS_SERVICE(Lieu)

}  // namespace vt
