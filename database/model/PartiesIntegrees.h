#pragma once
// The option state of a checkable object held in the object itself, for the
// article tables and articles, whose checks are their own Verifier.

#include <array>

#include "foundation/services/Verification.h"

namespace vt {

// Implements every operation of IVerifiable but Verifier. A check that
// failed switches the object off until it is switched on again.
class TPartieVerifiable : public IVerifiable {
 public:
  void ApresEchec(TOptionsVerification*, TResultat*) override { SetActive(false); }
  TypeOptionsVerification GetOptions(TypePorteeVerification portee) override { return options_.at(portee); }
  void SetOptions(TypePorteeVerification portee, TypeOptionsVerification options) override {
    options_.at(portee) = options;
  }
  bool GetActive() override { return active_; }
  void SetActive(bool valeur) override { active_ = valeur; }
  void AjouterOptions(TypePorteeVerification portee, TypeOptionsVerification options) override {
    options_.at(portee) = options_.at(portee) + options;
  }
  void RetirerOptions(TypePorteeVerification portee, TypeOptionsVerification options) override {
    options_.at(portee) = options_.at(portee) - options;
  }

 private:
  bool active_ = true;
  std::array<TypeOptionsVerification, 2> options_{TCustomVerifiable::OptionsParDefaut,
                                                  TCustomVerifiable::OptionsParDefaut};
};

}  // namespace vt
