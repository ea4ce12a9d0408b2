#pragma once
// The reading and writing phases of a file or a store are announced to their
// subscribers; an announcement has no failure to hand back.
//
//   IPtr<IResultat> TNetFichier::DebutLecture() { return AnnoncerPhase(*this, evenementDebutLecture); }

#include "foundation/services/ObjetEvent.h"
#include "foundation/services/Resultat.h"

namespace vt {

inline IPtr<IResultat> AnnoncerPhase(TObjetEvent& source, TypeEventId evenement) {
  source.Notifier(evenement, &source);
  return nullptr;
}

}  // namespace vt
