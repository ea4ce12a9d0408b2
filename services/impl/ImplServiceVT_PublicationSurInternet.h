#pragma once
// TServicePublicationSurInternet: the nodes of the publication settings. No
// right is tested and no transaction is opened. A node created here is
// marked as kept in its table's list, so that the rebuilding of the default
// tree in progress does not delete it.

#include "services/contrats/ServiceVT_PublicationSurInternet.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServicePublicationSurInternet : public TServicesVT, public IServicePublicationSurInternet {
  VT_SERVICE_VT(TServicePublicationSurInternet, IServicePublicationSurInternet)

  // The value is also the node's default value.
  IPtr<IResultat> Creer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice, const std::string& AValeur,
                        TypeHttpVariable ATypeVariable, uint32_t& ANumeroCree, bool APublie, bool AModifie) override;
  // A value not changed by the user becomes the default as well; nothing is
  // written when neither the value nor the flag changes.
  IPtr<IResultat> ModifierValeur(uint32_t ANumeroPublicationSurInternet, const std::string& AValeur,
                                 bool AModifie) override;
  IPtr<IResultat> ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) override;
  // Nothing changes, the modified flag included, when the published state is
  // already the one asked.
  IPtr<IResultat> ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool AModifie) override;
  // The node alone: its children stay.
  IPtr<IResultat> Supprimer(uint32_t ANumeroPublicationSurInternet) override;
};

void EnregistrerServicePublicationSurInternet();

}  // namespace vt
