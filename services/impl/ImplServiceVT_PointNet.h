#pragma once
// TServicePointNet: the entries of the network point. This edition takes
// no entry from it: the call succeeds and reads neither argument, so a
// client that sends entries loses nothing it could have kept.

#include "services/contrats/ServiceVT_PointNet.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServicePointNet : public TServicesVT, public IServicePointNet {
  VT_SERVICE_VT(TServicePointNet, IServicePointNet)

  IPtr<IResultat> TraiterSaisiesNet(const std::string& AXMSaisies, TDictionnaireFlux* ADictionnaireFlux) override;
};

// The service joins the product base's services.
void EnregistrerServicePointNet();

}  // namespace vt
