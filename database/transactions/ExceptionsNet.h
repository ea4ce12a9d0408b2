#pragma once
// Failures of base files and of the network: exceptions of the EExceptionNet
// family, each carrying a result (possibly nil) whose message is its own.
// The file and base layers raise them; callers catch the whole family through
// EExceptionNet. The base and service layers add the rest of the family.

#include <string>

#include "foundation/services/Resultat.h"

namespace vt {

VT_EXCEPTION(EExceptionNet, EResultat)
VT_EXCEPTION(EExceptionLectureStream, EExceptionNet)
VT_EXCEPTION(EExceptionLectureFichier, EExceptionNet)
VT_EXCEPTION(EExceptionSerializationNetDonnee, EExceptionNet)
VT_EXCEPTION(EExceptionDeserializationNetDonnee, EExceptionNet)
VT_EXCEPTION(EExceptionEcritureFichier, EExceptionNet)
VT_EXCEPTION(EExceptionEcritureCommande, EExceptionNet)
VT_EXCEPTION(EExceptionArretServeurNecessaire, EExceptionNet)

// Takes a new result back from its collector and hands it to reference
// counting: the answer keeps it alive, and the last reference frees it.
IPtr<IResultat> AdopterResultat(TResultat* resultat);

// A new error with that message, adopted.
IPtr<IResultat> NouvelleErreur(const std::string& message);

// The result an exception carries, or a new error with its message.
IPtr<IResultat> ErreurDeException(const std::exception& exception);

// Raises E carrying a new error with that message.
template <class E>
[[noreturn]] void LeverErreur(const std::string& message) {
  throw E(NouvelleErreur(message));
}

// The error under a parent made with the message when the parent is still
// nil; nothing for a nil error.
void ChainerSous(IResultat* erreur, IPtr<IResultat>& parent, const std::string& message);

}  // namespace vt
