#pragma once
// The contract of the verification and repair of the base.

#include "base/verification/VerificationBase.h"
#include "services/contrats/Accesseurs.h"

VT_TYPE_PARAMETRE(vt::TypeGenreVerification, "TypeGenreVerification")

namespace vt {

struct IServiceTests : IInvokable {
  VT_CONTRAT(IServiceTests, IInvokable, "{3C4B55D5-83D4-4CD4-953D-C3B6F196EA89}")
  // Refused for a user without the right to verify; the repaired courses and
  // the outcome of the verification come back in the out parameters.
  virtual IPtr<IResultat> VerifierBase(const TypeGenreVerification& AGenreVerification,
                                       TCardinalDynArray& ATableauCoursRepares, bool& AResult) = 0;
  // The report of the last verification.
  virtual IPtr<IResultat> EcrireInfosVerificationsBase() = 0;
  VT_METHODES(VT_METHODE(VerifierBase, "AGenreVerification", "ATableauCoursRepares", "AResult"),
              VT_METHODE(EcrireInfosVerificationsBase))
};
VT_ACCESSEURS_SERVICE(Tests)

}  // namespace vt
