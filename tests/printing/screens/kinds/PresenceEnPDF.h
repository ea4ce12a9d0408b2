#pragma once
// A presence print run from its button over all its data, written to a PDF
// file whose name the save dialog is given.

#include <QString>

#include "printing/screens/kinds/EcrImpDomaineDePresence.h"
#include "tests/printing/listes/ExecutionEnPDF.h"

namespace vt::essai {

inline void ExecuterPresenceEnPDF(TFicheImpDomaineDePresence& f, const QString& fichier) { ExecuterEnPDF(f, fichier); }

}  // namespace vt::essai
