#pragma once
// The load tests of the program as a whole: entering and leaving exclusive
// mode, switching the main window between its displays, and placing the
// courses that the course creation test made. The exclusive-mode and
// placement tests start unselected; the display permutation starts selected
// only in the consultation list.

#include <cstdint>
#include <string>
#include <vector>

#include "diagnostics/loadtests/rules/TestDeCharge.h"
#include "solver/ports/PortsCalcul.h"

namespace vt {

// Waits of these tests, in milliseconds.
inline constexpr uint32_t AttenteMaxTestsCharge = 300000;

class TTestDeChargePassageModeExclusif : public TTestDeCharge {
  VT_TEST_DE_CHARGE(TTestDeChargePassageModeExclusif)
 public:
  uint8_t Groupe() override { return GTC_AccesModification; }
  uint8_t GenreOperation() override { return OTC_Autre; }
  void Descriptif(std::string& texte) override { texte = "Passage en mode exclusif"; }
  bool Executer(bool executer) override;
};

class TTestDeChargeQuitterModeExclusif : public TTestDeChargeEnExclusif {
  VT_TEST_DE_CHARGE(TTestDeChargeQuitterModeExclusif)
 public:
  uint8_t GenreOperation() override { return OTC_Autre; }
  void Descriptif(std::string& texte) override { texte = "Quitter le mode exclusif"; }
  bool Executer(bool executer) override;
};

class TTestDeChargeLancerCalculSimpleExclusif : public TTestDeChargeEnExclusif, public IProgressionCalculCours {
 public:
  uint8_t GenreOperation() override { return OTC_Autre; }
  void Descriptif(std::string& texte) override { texte = "Placement auto des cours crées"; }
  bool Executer(bool executer) override;

  // The solver's progress: a stop of the console interrupts it.
  bool Interrompu() override { return Testeur().ArretDemande(); }
  void AfficherPasse(uint32_t, uint32_t) override {}
  void AfficherEchecs(int64_t, int64_t, int64_t, int64_t, int64_t) override {}
  void TraiterMessages() override;
  void Phase(int32_t, bool) override {}
  void Actualiser() override {}
  void AfficherNombre(uint32_t) override {}

 protected:
  // Answers the final state.
  virtual uint8_t LancerCalcul() = 0;
};

class TTestDeChargeLancerCalculSimpleExclusifVT : public TTestDeChargeLancerCalculSimpleExclusif {
  VT_TEST_DE_CHARGE(TTestDeChargeLancerCalculSimpleExclusifVT)
 protected:
  uint8_t LancerCalcul() override;
};

class TTestDeChargePermuterAffichage : public TTestDeChargeEnConsultation {
 public:
  explicit TTestDeChargePermuterAffichage(bool pourModification) : pourModification_(pourModification) {}
  uint8_t Groupe() override { return pourModification_ ? GTC_AccesModification : GTC_AccesConsultation; }
  void Descriptif(std::string& texte) override;
  bool Executer(bool executer) override;
  static constexpr int32_t MaximumPermutations = 50;

 protected:
  int32_t NombreACreer() override;
  // The dotted names of the displays that may be shown.
  virtual std::vector<std::string> AffichagesEligibles() = 0;
  virtual void AfficherAffichage(const std::string& nom) = 0;

 private:
  bool pourModification_;
};

class TTestDeChargePermuterAffichageVT : public TTestDeChargePermuterAffichage {
  VT_TEST_DE_CHARGE(TTestDeChargePermuterAffichageVT)
 public:
  using TTestDeChargePermuterAffichage::TTestDeChargePermuterAffichage;

 protected:
  std::vector<std::string> AffichagesEligibles() override;
  void AfficherAffichage(const std::string& nom) override;
};

}  // namespace vt
