#pragma once
// The application's exception event: what becomes of an exception that
// escapes an event handler. The shell's event loop hands it here; by default
// its message is shown and the program goes on, and an abort exception
// passes silently. A run-time error report can take the event over.

#include <exception>
#include <functional>

namespace vt {

// The object whose handler raised, and the exception.
using TEvenementException = std::function<void(void* emetteur, std::exception_ptr exception)>;

// Runs the installed event, else the default handling.
void TraiterExceptionApplication(void* emetteur, std::exception_ptr exception);
// The default handling: the message in a box, nothing for an abort.
void AfficherExceptionApplication(void* emetteur, std::exception_ptr exception);
// The event installed (empty for the default).
TEvenementException EvenementException();
// Replaces the event; an empty function puts the default back.
void InstallerEvenementException(TEvenementException evenement);

}  // namespace vt
