#pragma once
// What the print screens reach of a report: its first printable, checked
// against the class they expect (std::bad_cast when it differs or is
// missing), its options, grid rendering and grid source.

#include "printing/Rapport.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/ImprimableEtiquette.h"
#include "printing/product/ImprimablePlanning.h"

namespace vt {

TOptionsImprimable& OptionsImprimableRapport(const TRapport& rapport);
TImprimableGrilleVT& ImprimableGrilleVTRapport(const TRapport& rapport);
TImprimableEmploi& ImprimableEmploiRapport(const TRapport& rapport);
TImprimablePlanning& ImprimablePlanningRapport(const TRapport& rapport);
TOptionsImprimableGrille& OptionsGrilleRapport(const TRapport& rapport);
TOptionsImprimableGrilleVT& OptionsGrilleVTRapport(const TRapport& rapport);
TOptionsImprimableEmploi& OptionsEmploiRapport(const TRapport& rapport);
TOptionsImprimablePlanning& OptionsPlanningRapport(const TRapport& rapport);
TRenduGrille& RenduGrilleRapport(const TRapport& rapport);
TJoursGrilles& JoursGrillesRapport(const TRapport& rapport);
TRessourcesGrilles& RessourcesGrillesRapport(const TRapport& rapport);
uint8_t GenreRessourcesRapport(const TRapport& rapport);
TOptionsImprimableEtiquette& OptionsEtiquetteRapport(const TRapport& rapport);

}  // namespace vt
