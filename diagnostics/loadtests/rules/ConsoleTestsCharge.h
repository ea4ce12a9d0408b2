#pragma once
// What the load-test console does, without its widgets: it keeps every test
// in registration order and by group, runs the current group's selected
// tests one after the other (resuming after the last one started, or from
// the first), stops between two tests when asked, and repeats the run
// through its scheduled task. The window shows what this holds and is told
// when to repaint through the hooks.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/loadtests/rules/ContratsTestsCharge.h"
#include "diagnostics/loadtests/rules/TacheTestsCharge.h"

namespace vt {

class TConsoleTestsCharge : public ITesteurDeCharge {
 public:
  TConsoleTestsCharge();
  ~TConsoleTestsCharge() override;

  // The choices of the two lists of the window.
  static const std::vector<int32_t>& PeriodesMinutes();  // entries 1 to 12; entry 0 is "OneShot"
  static const std::vector<int32_t>& NombresEntites();
  static constexpr int32_t IndiceNombreParDefaut = 7;
  static constexpr int32_t NombreSansChoix = 500;

  // ITesteurDeCharge.
  int32_t AjouterTest(const TTestDeChargePtr& test, const std::string& nom) override;
  TTestDeChargePtr TrouverTest(const std::string& nom) override;
  int32_t NombreEntites() override;
  bool PeutLancer() override;
  void Lancer(int32_t reserve, bool reprendre) override;
  bool ArretDemande() override { return arretDemande_; }

  // A new manager, and a new inactive task from it.
  void DefinirGestionnaire(const TGestionnaireTestsChargePtr& gestionnaire);
  const TGestionnaireTestsChargePtr& Gestionnaire() const { return gestionnaire_; }
  void RecreerTache();
  TTacheTestsCharge* Tache() const { return tache_.get(); }
  bool TacheActive() const { return tache_ && tache_->Actif(); }
  bool EnCours() const { return enCours_; }

  const std::vector<TTestDeChargePtr>& Tests() const { return tous_; }
  const std::vector<TTestDeChargePtr>& TestsDuGroupe(uint8_t groupe) const { return groupes_.at(groupe); }
  int32_t Curseur(uint8_t groupe) const { return curseurs_.at(groupe); }

  // The chosen entries: entity count (-1: none) and periodicity (0 "OneShot").
  void ChoisirNombreEntites(int32_t indice) { indiceNombre_ = indice; }
  int32_t IndiceNombreEntites() const { return indiceNombre_; }
  void ChoisirPeriodicite(int32_t indice);
  int32_t IndicePeriodicite() const { return indicePeriode_; }

  // "Lancer"/"Arrêter" (reprendre false) and "Reprendre" (true).
  void LancerOuArreter(bool reprendre);
  void LancerTests(bool reprendre);
  // A click on the first column: a row toggles its test, the title row
  // (ligne -1) gives every test of the group the opposite of the first one's.
  void BasculerSelection(uint8_t groupe, int32_t ligne);

  // The state of the buttons and of the caption.
  struct TAffichageBoutons {
    bool arreter = false;       // the first button reads "Arrêter"
    bool reprendre = false;     // "Reprendre" enabled
    std::string titre;          // the window's caption
  };
  TAffichageBoutons EtatBoutons(bool forcerEnCours, bool prochainRecalcule) const;

  // The window's hooks: everything to repaint, one row, the buttons and
  // caption, the window to show again after a failed run, whether it is
  // shown, selections and log to empty, the active window kept around a
  // scheduled run.
  std::function<void()> SurActualiserTout;
  std::function<void(uint8_t groupe, int32_t ligne)> SurActualiserLigne;
  std::function<void(bool forcerEnCours, bool prochainRecalcule)> SurActualiserBoutons;
  std::function<void()> SurMontrer;
  std::function<bool()> EstVisible;
  std::function<void()> SurViderSelections;
  std::function<std::function<void()>()> GarderFenetreActive;

 private:
  bool ExecuterTests(bool reprendre);
  TTestDeChargePtr TestSuivant(uint8_t groupe, int32_t& ligne);
  bool GroupeTermine(uint8_t groupe);
  void ReinitialiserGroupe(uint8_t groupe);
  void ActualiserTout();
  void ActualiserBoutons(bool forcerEnCours, bool prochainRecalcule);
  int32_t MinutesDeLEntree(int32_t indice) const;
  // The task follows the periodicity entry: "OneShot" (0) leaves it off at
  // the default period; another entry gives it its period, and it runs when
  // asked to or when it ran already.
  void ReglerTache(int32_t indice, bool activer);

  TGestionnaireTestsChargePtr gestionnaire_;
  std::vector<TTestDeChargePtr> tous_;
  std::map<std::string, int32_t> positions_;
  std::array<std::vector<TTestDeChargePtr>, NombreGroupesTestCharge> groupes_;
  std::array<int32_t, NombreGroupesTestCharge> curseurs_{-1, -1, -1};
  bool enCours_ = false;
  std::unique_ptr<TTacheTestsCharge> tache_;
  bool arretDemande_ = false;
  int32_t indiceNombre_ = IndiceNombreParDefaut;
  int32_t indicePeriode_ = 0;
};

}  // namespace vt
