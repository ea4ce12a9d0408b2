/*
 * Gives typed access to a report's first printable and to what hangs off it. The accessors go
 * through Premier, which finds the printable, then through a reference dynamic_cast where a more
 * precise class is wanted; some options and sources take a second cast, because the printable
 * hands them out under a broader type. The printable must be with the report before these are
 * called.
 */
#include "printing/product/AccesRapport.h"

#include <typeinfo>

namespace vt {

namespace {

TImprimable& Premier(const TRapport& rapport) {
  // No printable and a null one both end in std::bad_cast, the exception a failed reference cast
  // throws too, so callers have a single failure to handle.
  TImprimable* i = rapport.NombreImprimables() > 0 ? rapport.Imprimable(0) : nullptr;
  if (!i) throw std::bad_cast();
  return *i;
}

// The first printable as T; a printable of another class is refused.
template <class T>
T& PremierComme(const TRapport& rapport) {
  return dynamic_cast<T&>(Premier(rapport));
}

template <class T, class U>
T& Comme(U& u) {
  return dynamic_cast<T&>(u);
}

}  // namespace

// No class is asked for here, so it works for a printable of whatever class; an empty report still
// throws.
TOptionsImprimable& OptionsImprimableRapport(const TRapport& rapport) { return Premier(rapport).Options(); }
TImprimableGrilleVT& ImprimableGrilleVTRapport(const TRapport& rapport) {
  return PremierComme<TImprimableGrilleVT>(rapport);
}
TImprimableEmploi& ImprimableEmploiRapport(const TRapport& rapport) { return PremierComme<TImprimableEmploi>(rapport); }
TImprimablePlanning& ImprimablePlanningRapport(const TRapport& rapport) {
  return PremierComme<TImprimablePlanning>(rapport);
}
TOptionsImprimableGrille& OptionsGrilleRapport(const TRapport& rapport) {
  return PremierComme<TImprimableGrille>(rapport).OptionsGrille();
}
TOptionsImprimableGrilleVT& OptionsGrilleVTRapport(const TRapport& rapport) {
  return ImprimableGrilleVTRapport(rapport).OptionsVT();
}
TOptionsImprimableEmploi& OptionsEmploiRapport(const TRapport& rapport) {
  return Comme<TOptionsImprimableEmploi>(ImprimableEmploiRapport(rapport).OptionsGrille());
}
TOptionsImprimablePlanning& OptionsPlanningRapport(const TRapport& rapport) {
  return Comme<TOptionsImprimablePlanning>(ImprimablePlanningRapport(rapport).OptionsGrille());
}
TRenduGrille& RenduGrilleRapport(const TRapport& rapport) { return OptionsGrilleRapport(rapport).RenduGrille; }
TJoursGrilles& JoursGrillesRapport(const TRapport& rapport) {
  return Comme<TJoursGrilles>(ImprimablePlanningRapport(rapport).Sources());
}
TRessourcesGrilles& RessourcesGrillesRapport(const TRapport& rapport) {
  return Comme<TRessourcesGrilles>(ImprimableEmploiRapport(rapport).Sources());
}
uint8_t GenreRessourcesRapport(const TRapport& rapport) { return RessourcesGrillesRapport(rapport).Genre; }
TOptionsImprimableEtiquette& OptionsEtiquetteRapport(const TRapport& rapport) {
  return Comme<TOptionsImprimableEtiquette>(Premier(rapport).Options());
}

}  // namespace vt
