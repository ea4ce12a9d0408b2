#pragma once
// What the load tests' own tests share: timers the test fires itself, a
// clock it sets, a manager that records what it is told, a test whose run
// is scripted, and the test base of the service tests as the open base.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/loadtests/rules/ConsoleTestsCharge.h"
#include "diagnostics/loadtests/rules/PortsTestsCharge.h"
#include "diagnostics/loadtests/rules/TacheTestsCharge.h"
#include "diagnostics/loadtests/rules/TestDeCharge.h"
#include "foundation/services/TacheSauvegarde.h"
#include "tests/diagnostics/servicetests/rules/ProgrammeInterne.h"

namespace vt::essai {

// A timer that fires when the test says so.
class TMinuterieEssai : public IMinuterieTache {
 public:
  TMinuterieEssai();
  ~TMinuterieEssai() override;
  void Armer(uint32_t ms, std::function<void()> echeance) override {
    delai = ms;
    echeance_ = std::move(echeance);
    armee_ = true;
  }
  void Arreter() override { armee_ = false; }
  bool Armee() const override { return armee_; }
  // Fires it when armed; false otherwise.
  bool Declencher() {
    if (!armee_) return false;
    armee_ = false;
    std::function<void()> e = echeance_;
    e();
    return true;
  }
  uint32_t delai = 0;

 private:
  bool armee_ = false;
  std::function<void()> echeance_;
};

std::vector<TMinuterieEssai*>& MinuteriesEssai();
inline TMinuterieEssai::TMinuterieEssai() { MinuteriesEssai().push_back(this); }
inline TMinuterieEssai::~TMinuterieEssai() { std::erase(MinuteriesEssai(), this); }
inline std::vector<TMinuterieEssai*>& MinuteriesEssai() {
  static std::vector<TMinuterieEssai*> minuteries;
  return minuteries;
}

// The tasks' timers and clock, and the tick counter, of the test while it lives.
struct THorlogeEssai {
  TDateTime maintenant = 46000.5;  // at noon
  uint32_t tick = 1000;
  THorlogeEssai() {
    InstallerFabriqueMinuterieTache([] { return std::make_unique<TMinuterieEssai>(); });
    InstallerHorlogeTaches([this] { return maintenant; });
    PortsTestsCharge().Compteur = [this] { return tick; };
  }
  ~THorlogeEssai() {
    InstallerFabriqueMinuterieTache(nullptr);
    InstallerHorlogeTaches(nullptr);
    PortsTestsCharge().Compteur = nullptr;
  }
  void AvancerMinutes(double minutes) { maintenant += minutes / 1440.0; }
};

class TGestionnaireEssai : public IGestionnaireTestsCharge {
 public:
  void SignalerEnCours(bool enCours) override { (enCours ? debuts : fins)++; }
  void SignalerTermine(bool termine) override { (termine ? terminesVrai : terminesFaux)++; }
  bool BaseChargee(int32_t) override { return chargee; }
  bool PeutContinuer() override { return continuer; }
  bool GroupeCourant(uint8_t& g) override {
    g = groupe;
    return true;
  }
  std::unique_ptr<TTacheTestsCharge> CreerTache(ITesteurDeCharge& testeur) override {
    ++taches;
    return std::make_unique<TTacheTestsCharge>(testeur, 60);
  }
  uint8_t groupe = GTC_AccesModification;
  bool continuer = true, chargee = true;
  int debuts = 0, fins = 0, terminesVrai = 0, terminesFaux = 0, taches = 0;
};

// A test whose run ends in the state given, after running its action.
class TTestEssai : public TTestDeCharge {
 public:
  TTestEssai(std::string nom, uint8_t groupe, uint8_t etatFinal = ETC_Reussi)
      : nom_(std::move(nom)), groupe_(groupe), etatFinal_(etatFinal) {}
  const char* NomClasse() const override { return nom_.c_str(); }
  uint8_t Groupe() override { return groupe_; }
  uint8_t GenreOperation() override { return OTC_Autre; }
  bool Executer(bool executer) override {
    if (!TTestDeCharge::Executer(executer) || !executer) return true;
    ++executions;
    if (action) action();
    Terminer(etatFinal_);
    return ResultatTestCharge(etatFinal_);
  }
  int executions = 0;
  std::function<void()> action;

 private:
  std::string nom_;
  uint8_t groupe_, etatFinal_;
};

// The empty test base of the service tests as the open base, freed at the end.
struct TBaseEssai {
  TBaseEssai() {
    PreparerProgramme();
    CreerBaseVideDeTests();
  }
  LiberationBaseProgramme liberation;
};

}  // namespace vt::essai
