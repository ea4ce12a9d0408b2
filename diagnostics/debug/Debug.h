#pragma once
// Call stacks for the reports of run-time errors: the calls of the running
// thread captured, each turned into its source file, line and routine from
// the program's debug information, and formatted as text. Without debug
// information every call is shown by its address alone. Also the hook that
// can take the application's exception event over, so that an error is
// reported with its stack.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "foundation/services/EvenementException.h"

namespace vt {

// One captured call: an address inside the calling instruction.
struct TAppel {
  uintptr_t Adresse = 0;

  // "@" and the address in at least 8 capital hexadecimal digits; then, when
  // the address lies above the code base, the module (padded to its width,
  // when above 0), the line (right-aligned to its width, when above 0) and
  // the routine, or " (pas d'info de debug)".
  std::string Formater(int largeurModule, int largeurLigne) const;
};

// A captured stack, innermost call first.
class TPileDAppel {
 public:
  // The capture stops there: a runaway recursion would fill the report.
  static constexpr int MaxAppels = 256;

  // Captures the stack of the calling thread, leaving out that many innermost
  // calls; with none left out, the first call is the capture's call site.
  // Nothing is captured while the main window is being destroyed.
  explicit TPileDAppel(int aSauter = 0);
  // A stack of those calls, as a capture would hold them.
  static TPileDAppel DesAdresses(const std::vector<uintptr_t>& adresses);

  const std::vector<TAppel>& Appels() const noexcept { return appels_; }
  // "\r\n", then per call its number in two places, " : ", its text and
  // "\r\n"; the widths are those of the longest module name and line.
  std::string Formater() const;

 private:
  TPileDAppel(int, bool) {}
  std::vector<TAppel> appels_;
};

// Where the program's code starts; an address not above it has no module,
// line or routine.
uintptr_t BaseDuCode();
// Whether calls can be turned into files and lines in this program.
bool InfosDebugDisponibles();
// The source file of the address, without folder; empty when not found.
std::string NomUniteAdresse(uintptr_t adresse);
// The source line of the address in decimal; empty when not found.
std::string LigneAdresse(uintptr_t adresse);
// The routine of the address, readable; empty when not found.
std::string RoutineAdresse(uintptr_t adresse);

// Whether the main window is being destroyed (the shell installs it).
void InstallerFermetureEnCours(std::function<bool()> enCours);

// What reports an error: the object whose handler raised, and the exception.
using TProcedureRapport = std::function<void(void* emetteur, std::exception_ptr exception)>;

// Takes the application's exception event over while active: an abort is
// ignored, any other exception goes to the report procedure. Inactive or
// without a procedure, the event in place before it runs.
class TErreurDExecution {
 public:
  explicit TErreurDExecution(TProcedureRapport procedure);
  ~TErreurDExecution();
  TErreurDExecution(const TErreurDExecution&) = delete;
  TErreurDExecution& operator=(const TErreurDExecution&) = delete;

  void Activer(bool actif);
  bool Actif() const noexcept { return actif_; }
  void TraiterException(void* emetteur, std::exception_ptr exception);

 private:
  TProcedureRapport procedure_;
  TEvenementException precedent_;
  bool actif_ = false;
};

// Where a report procedure is registered at start-up. It installs no hook:
// run-time errors keep the application's default handling.
void InstallerGestionErreurs(TProcedureRapport procedure);

}  // namespace vt
