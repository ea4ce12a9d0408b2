#pragma once
// What a new base, or a base converted into another time grid, is given: its
// working days, its places per hour, its hours per day and its file name. The
// base applies them when it creates an empty base (TNetBase::CreerVide).
//
// The grid, the hour labels and the half-board place are set here; the
// working days (time parameters), the defaults of the task parameters that
// follow from the file name, the sites and the occupation table belong to
// the layers above, which subscribe their part (AbonnerCreationBase).

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/object/ObjetInterfacable.h"

namespace vt {

class TNetBase;
class TSupParametrageCreationBase;

struct IParametrageCreationBase : IInterface {
  VT_INTERFACE(IParametrageCreationBase, "{6727DA6F-A2EB-4130-A881-A218A32A9BA5}")
  virtual void AppliquerALaBase(TNetBase* base) = 0;
};

class TSupParametrageCreationBase : public TObjetInterfacable, public IParametrageCreationBase {
  VT_CLASSE(TSupParametrageCreationBase, TObjetInterfacable)
  VT_INTERFACES(IParametrageCreationBase)
 public:
  TSupParametrageCreationBase() : TObjetInterfacable(nullptr, false) {}

  // Days 1 to 6 (Monday to Saturday), as the working-days set holds them.
  uint8_t JoursOuvres = 126;
  uint32_t PlacesParHeure = 2;
  uint32_t HeuresParJour = 10;
  std::string NomFichier;
  uint32_t PlacesParJour() const noexcept { return HeuresParJour * PlacesParHeure; }

  void AppliquerALaBase(TNetBase* base) override;
  // The current grid into the parameters (places per hour, hours per day);
  // the working days come from the subscribers.
  void RemplirDepuisGrilleCourante();
};

// A part of the creation that a layer above applies, in subscription order.
using TApplicationCreation = std::function<void(TNetBase& base, const TSupParametrageCreationBase& parametres)>;
void AbonnerCreationBase(TApplicationCreation application);
void OublierAbonnementsCreationBase();

}  // namespace vt
