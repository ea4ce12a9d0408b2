#pragma once
// The class of the refusal a service call raises: "" when it raises
// nothing, "EResultat" for a refusal without a result.

#include <string>

#include "foundation/serialisation/Formateur.h"
#include "foundation/services/Resultat.h"

namespace vt::essai {

template <class F>
std::string Refus(F&& appel) {
  try {
    appel();
  } catch (EResultat& e) {
    return e.GetResultat() ? std::string(ObjetInterface(e.GetResultat().get())->ClassName()) : "EResultat";
  }
  return "";
}

}  // namespace vt::essai
