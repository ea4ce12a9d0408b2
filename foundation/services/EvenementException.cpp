/*
 * Hands an exception that escaped a handler to the event kept in one function-local static, or to
 * the default box when that event is empty. Reading and replacing the event go through the same
 * static, so a new event takes effect from the next exception handled.
 */
#include "foundation/services/EvenementException.h"

#include "foundation/object/Exceptions.h"
#include "foundation/services/BoiteDeDialogue.h"

namespace vt {

namespace {

TEvenementException& Installe() {
  static TEvenementException evenement;
  return evenement;
}

}  // namespace

void AfficherExceptionApplication(void*, std::exception_ptr exception) {
  if (!exception) return;
  std::string message;
  try {
    // Rethrowing gives the exception its type back; the abort clause comes first so that it leaves
    // before any box.
    std::rethrow_exception(exception);
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "Exception inconnue";
  }
  AfficherBoiteDeDialogue(true, message, "", true, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
}

void TraiterExceptionApplication(void* emetteur, std::exception_ptr exception) {
  // A copy: the event may install another while it runs.
  const TEvenementException evenement = Installe();
  if (evenement)
    evenement(emetteur, exception);
  else
    AfficherExceptionApplication(emetteur, exception);
}

TEvenementException EvenementException() { return Installe(); }

void InstallerEvenementException(TEvenementException evenement) { Installe() = std::move(evenement); }

}  // namespace vt
