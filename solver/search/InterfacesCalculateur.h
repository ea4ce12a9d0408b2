#pragma once
// Interruption and progress of the placement computations. The interfaces
// themselves are those the solver windows implement (solver/ports); here are
// the test every driver polls with and a progress object without a window,
// with a deadline, for tests, benchmarks and unattended runs.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/ports/PortsCalcul.h"

namespace vt {

// False when no interface is given, else its answer.
inline bool EstInterrompu(IInterruptible* i) { return i != nullptr && i->Interrompu(); }

// Reports nothing to anyone: it keeps what it was told so that a caller can
// read it back, and asks to stop once its deadline has passed or at its n-th
// poll (0: never on a count).
class TProgressionSansFenetre : public IProgressionOptimiseur, public IProgressionCalculCours {
 public:
  using THorloge = std::chrono::steady_clock;
  // No deadline and no stop on a count.
  TProgressionSansFenetre() = default;
  explicit TProgressionSansFenetre(std::chrono::milliseconds delai) : echeance_(THorloge::now() + delai), aEcheance_(true) {}

  // The poll that answers true first (1 for the first poll); 0 never.
  void InterrompreAuSondage(uint32_t n) { sondageArret_ = n; }
  uint32_t Sondages() const noexcept { return sondages_; }

  bool Interrompu() override;

  // IProgressionOptimiseur
  void AfficherNiveau(const std::string& texte) override { niveaux.push_back(texte); }
  void SetPosition(int32_t v) override { position = v; }
  void SetMinimum(int32_t v) override { minimum = v; }
  void SetMaximum(int32_t v) override { maximum = v; }
  void Avancer(int32_t pas) override { position += pas; }
  void TraiterMessages() override;

  // IProgressionSolutionneur and IProgressionCalculCours
  void AfficherPasse(uint32_t passe, uint32_t maximumPasses) override {
    passes.push_back(passe);
    this->maximumPasses = maximumPasses;
  }
  void AfficherEchecs(int64_t total, int64_t reste, int64_t jaugeMax, int64_t jaugePosition,
                      int64_t sansSolution) override {
    echecs.push_back({total, reste, jaugeMax, jaugePosition, sansSolution});
  }
  void Phase(int32_t genre, bool actif) override { phases.push_back(actif ? genre : -genre); }
  void Actualiser() override {}
  void AfficherNombre(uint32_t n) override { nombre = n; }

  struct TEchecs {
    int64_t total, reste, jaugeMax, jaugePosition, sansSolution;
  };
  std::vector<std::string> niveaux;
  std::vector<uint32_t> passes;
  std::vector<TEchecs> echecs;
  std::vector<int32_t> phases;
  int32_t position = 0, minimum = 0, maximum = 0;
  uint32_t maximumPasses = 0, nombre = 0, messagesTraites = 0;

 private:
  THorloge::time_point echeance_{};
  bool aEcheance_ = false;
  uint32_t sondageArret_ = 0;
  uint32_t sondages_ = 0;
};

}  // namespace vt
