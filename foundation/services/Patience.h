#pragma once
// Wait windows as the lower layers see them: code anywhere runs a long task
// through one of these routines, which shows a wait window while the task
// runs and returns once it has run. Each routine goes through a hook that the
// screen layer fills at start (the older wait forms by default, the skinned
// wait screens once the application has started). Until a hook is filled the
// task simply runs, without a window.
//
// A handler shows its window, runs the task, and hides and frees the window
// also when the task raises; the exception then goes on to the caller.

#include <cstdint>
#include <functional>
#include <string>

namespace vt {

using TRoutinePatience = std::function<void()>;
using TRoutinePatienceParametre = std::function<void(void* parametre)>;
// Called once the user confirmed an interruption; the task learns of it there.
using TSurInterruption = std::function<void()>;

struct TCrochetsPatience {
  std::function<void(const std::string& texte, const TRoutinePatience& routine)> Patienter;
  std::function<void(const std::string& texte, const TRoutinePatience& methode)> PatienterMethode;
  std::function<void(const std::string& texte, const TRoutinePatience& routine)> Patienter2;
  std::function<void(const std::string& texte, const TRoutinePatienceParametre& routine, void* parametre)>
      Patienter2Parametre;
  std::function<void(const std::string& texte, const TRoutinePatience& methode)> Patienter2Methode;
  std::function<void(const std::string& texte, const TRoutinePatience& routine, uint32_t nombre)>
      PatienterCompteur;
  std::function<void(const std::string& texte, const TRoutinePatience& routine, bool avecJauge,
                     bool avecInterruption, const TSurInterruption& surInterruption)>
      PatienterImp;
  std::function<void(const std::string& texte, bool avecJauge, bool avecInterruption,
                     const TRoutinePatience& methode, const TSurInterruption& surInterruption)>
      PatienterImpMethode;
};

// Installs the handlers; an empty member leaves that routine running its task
// without a window. Answers the handlers installed before.
TCrochetsPatience InstallerCrochetsPatience(TCrochetsPatience crochets);
// The handlers installed now.
TCrochetsPatience CrochetsPatience();

// Runs the task under the wait window of the first style.
void Patienter(const std::string& texte, const TRoutinePatience& routine);
void PatienterMethode(const std::string& texte, const TRoutinePatience& methode);
// The same under the wait window of the second style.
void Patienter2(const std::string& texte, const TRoutinePatience& routine);
void Patienter2Parametre(const std::string& texte, const TRoutinePatienceParametre& routine, void* parametre);
void Patienter2Methode(const std::string& texte, const TRoutinePatience& methode);
// Calls the routine nombre times under a window that counts down.
void PatienterCompteur(const std::string& texte, const TRoutinePatience& routine, uint32_t nombre);
// Runs the task under a window with an optional gauge and interrupt button.
void PatienterImp(const std::string& texte, const TRoutinePatience& routine, bool avecJauge, bool avecInterruption,
                  const TSurInterruption& surInterruption);
void PatienterImpMethode(const std::string& texte, bool avecJauge, bool avecInterruption,
                         const TRoutinePatience& methode, const TSurInterruption& surInterruption);

}  // namespace vt
