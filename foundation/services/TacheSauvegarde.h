#pragma once
// Scheduled tasks run by a timer of their own: a period in days, a start and
// a next run; the timer waits for the next run (plus a twentieth of the wait,
// at most a minute more, so that it never fires a little early) and the
// task's step runs when the time is reached. A backup task calls its
// participants at each run, and retries every ten seconds while it may not
// run. The timer and the clock are ports: the toolkit gives a real timer,
// the tests give timers they fire themselves and a clock they set.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"

namespace vt {

// A single-shot timer: Armer replaces any wait in hand.
class IMinuterieTache {
 public:
  virtual ~IMinuterieTache() = default;
  virtual void Armer(uint32_t millisecondes, std::function<void()> echeance) = 0;
  virtual void Arreter() = 0;
  virtual bool Armee() const = 0;
};

using TFabriqueMinuterieTache = std::function<std::unique_ptr<IMinuterieTache>()>;
// Installs the timers' maker; an empty function puts back the timers that
// never fire (no event loop to run them). Answers the previous maker.
TFabriqueMinuterieTache InstallerFabriqueMinuterieTache(TFabriqueMinuterieTache fabrique);
std::unique_ptr<IMinuterieTache> CreerMinuterieTache();

// The tasks' clock: local date and time; an empty function puts the system's back.
std::function<TDateTime()> InstallerHorlogeTaches(std::function<TDateTime()> horloge);
TDateTime MaintenantTaches();

class TCustomTachePlanifiee {
 public:
  TCustomTachePlanifiee();
  virtual ~TCustomTachePlanifiee();
  TCustomTachePlanifiee(const TCustomTachePlanifiee&) = delete;
  TCustomTachePlanifiee& operator=(const TCustomTachePlanifiee&) = delete;

  bool Actif() const { return actif_; }
  // Arms the timer for the next run, or disarms it.
  virtual void SetActif(bool actif);
  void DefinirPeriode(TDateTime jours) { periode_ = jours; }
  TDateTime Periode() const { return periode_; }
  // Sets the start and the next run.
  void DefinirDebut(TDateTime debut) { debut_ = prochain_ = debut; }
  // The later of the start and the next run; with recalculer, moved forward
  // by whole periods past now. False when the task is inactive, has no start
  // or its timer is off.
  bool ProchainLancement(bool recalculer, TDateTime& quand) const;
  // Whether the retry timer is waiting.
  bool EnAttente() const { return attente_->Armee(); }

 protected:
  virtual bool PeutExecuter() { return true; }
  // Runs the waiting step now when the retry timer is on.
  virtual void ExecuterEnAttente();
  // The task's own step, when the run time is reached.
  virtual void Executer() = 0;
  IMinuterieTache& MinuterieAttente() { return *attente_; }

 private:
  void Armer();
  void Echeance();
  TDateTime ProchainApres(TDateTime maintenant) const;
  bool actif_ = false;
  TDateTime periode_ = 1;
  TDateTime debut_ = 0;
  TDateTime prochain_ = 0;
  std::unique_ptr<IMinuterieTache> minuterie_;
  std::unique_ptr<IMinuterieTache> attente_;
};

// One who takes part in a backup run: answers an error text, empty when none.
class IParticipantTachePlanifiee {
 public:
  virtual ~IParticipantTachePlanifiee() = default;
  virtual std::string Traiter() = 0;
};

class TTacheSauvegarde : public TCustomTachePlanifiee {
 public:
  // Once each; the participant is not owned.
  void AjouterParticipant(IParticipantTachePlanifiee* participant);
  static constexpr uint32_t DelaiNouvelEssaiMs = 10000;

 protected:
  void Executer() override;

 private:
  void Etape();
  std::vector<IParticipantTachePlanifiee*> participants_;
};

}  // namespace vt
