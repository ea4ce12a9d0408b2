#pragma once
// What the placement windows need of the solver and of the course screens,
// without Qt. The progress interfaces are those through which the drivers
// report; the port gathers the solver's drivers and the course-side services
// that the windows call. The program answers it (app/PortCalculateur.h) over
// the solver's drivers and the open base; the windows run over whatever port
// they are given, so their own tests give fakes.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/services/AvancerPatience.h"

namespace vt {

class TParametresUtilisateur;

// The windows' names for the one pump of foundation/services/AvancerPatience.h.
void InstallerPompeMessages(TPompeMessages pompe);
void AvancerCalcul();

// A computation asks it between steps; a stop is honoured after the step in
// hand. An unassigned one counts as not interrupted.
class IInterruptible {
 public:
  virtual ~IInterruptible() = default;
  virtual bool Interrompu() = 0;
};

// Progress of the place search of one course (place and arrange).
class IProgressionOptimiseur : public IInterruptible {
 public:
  virtual void AfficherNiveau(const std::string& texte) = 0;
  virtual void SetPosition(int32_t v) = 0;
  virtual void SetMinimum(int32_t v) = 0;
  virtual void SetMaximum(int32_t v) = 0;
  virtual void Avancer(int32_t pas) = 0;
  virtual void TraiterMessages() = 0;
};

// Progress of the resolution of failures; volumes are places x weeks.
class IProgressionSolutionneur : public IInterruptible {
 public:
  virtual void AfficherPasse(uint32_t passe, uint32_t maximum) = 0;
  virtual void AfficherEchecs(int64_t total, int64_t reste, int64_t jaugeMax, int64_t jaugePosition,
                              int64_t sansSolution) = 0;
  virtual void TraiterMessages() = 0;
};

// Phases of the automatic placement.
enum TPhaseCalcul : int32_t {
  PC_Repos = 0,
  PC_EnCours = 1,
  PC_ComptagePlaces = 2,
  PC_Amelioration = 3,
  PC_Solutionneur = 4,
  PC_ArretSurEchec = 5,
};

// Progress of the automatic placement.
class IProgressionCalculCours : public IProgressionSolutionneur {
 public:
  virtual void Phase(int32_t genre, bool actif) = 0;
  virtual void Actualiser() = 0;
  virtual void AfficherNombre(uint32_t n) = 0;
};

// Flags of the automatic placement.
inline constexpr uint32_t PA_ArretPremierEchec = 4;
inline constexpr uint32_t PA_ResoudreEchecs = 8;

// Teaching hours of the courses by state (En échec, Verrouillés, Placés,
// A placer, and the fifth state), over all courses and the extracted ones.
struct TFiguresHeures {
  std::array<double, 5> total{};
  std::array<double, 5> extraits{};
  double totalExtraits = 0;
  bool coursExtraitCompte = false;
};

// The user's placement options that the windows read and set.
struct TOptionsCalcul {
  bool resoudreEchecs = false;
  bool arretPremierEchec = false;
  bool fractionnerFixes = false;
};

class IPortCalculateur {
 public:
  virtual ~IPortCalculateur() = default;
  // The user's processed weeks.
  virtual TypeDomaineHebdomadaire SemainesTraitees() = 0;
  virtual TOptionsCalcul Options() = 0;
  virtual void DefinirFractionnerFixes(bool valeur) = 0;
  virtual void DefinirReinitialiserFamille(bool valeur) = 0;
  // Counts the extracted and all courses within the weeks.
  virtual TFiguresHeures CompterHeures(const TypeDomaineHebdomadaire& semaines) = 0;
  virtual void PlacerAutomatiquement(IProgressionCalculCours& progression, uint32_t drapeaux,
                                     const TypeDomaineHebdomadaire& semaines) = 0;
  // After a run: the course displays refresh, on the failed course alone
  // when there is one (0 for none).
  virtual void ActualiserApresCalcul(uint32_t coursEnEchec) = 0;
  virtual void ReinitialiserEchecs(const TypeDomaineHebdomadaire& semaines) = 0;
  virtual void ResoudreEchecs(IProgressionSolutionneur& progression, const TypeDomaineHebdomadaire& semaines) = 0;
  virtual int64_t VolumeEchecs(const TypeDomaineHebdomadaire& semaines, bool fractionnerFixes) = 0;
  // The failed courses within the weeks, one line each: the course, then
  // why it failed as the course list's state cell tells it.
  virtual std::vector<std::string> RaisonsDesEchecs(const TypeDomaineHebdomadaire&) { return {}; }
  virtual int32_t PlacesParHeure() = 0;
  // A duration of half-hours as the program writes it.
  virtual std::string TexteDuree(double demiHeures) = 0;
  // The course sheet window, hidden while the placement windows are shown.
  virtual bool FicheCoursVisible() = 0;
  virtual void AfficherFicheCours(bool visible) = 0;
  // The user's parameters that the "Placement" tab edits; without them the
  // tab is not offered.
  virtual TParametresUtilisateur* ParametresUtilisateur() { return nullptr; }
  // Profile right 33: the automatic-placement options may be changed.
  virtual bool DroitPlacementAutomatique() { return true; }
  // Whether the user may change the courses: not in a consultation
  // session, nor when the logged-in user lacks the right to modify them. The
  // drivers write the courses themselves, past the course service that
  // checks it, so the windows start nothing without it. By default the
  // session's own answer.
  virtual bool ModificationCoursPermise();
};

}  // namespace vt
