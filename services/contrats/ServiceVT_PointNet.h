#pragma once
// The contract of the entries made on the network point: a text of entries
// and the documents that come with them, as one dictionary of named streams.

#include "services/contrats/Accesseurs.h"

namespace vt {
class TDictionnaireFlux;
}  // namespace vt

VT_TYPE_PARAMETRE(vt::TDictionnaireFlux*, "TDictionnaireFlux")

namespace vt {

struct IServicePointNet : IInvokable {
  VT_CONTRAT(IServicePointNet, IInvokable, "{68671271-8CDE-40F5-AE28-FCF74AC2642C}")
  virtual IPtr<IResultat> TraiterSaisiesNet(const std::string& AXMSaisies, TDictionnaireFlux* ADictionnaireFlux) = 0;
  VT_METHODES(VT_METHODE(TraiterSaisiesNet, "AXMSaisies", "ADictionnaireFlux"))
};
VT_ACCESSEURS_SERVICE(PointNet)

}  // namespace vt
