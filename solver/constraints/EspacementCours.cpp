/*
 * Turns the minimum spacings into refused starting places: Concerne reads them first,
 * CousinConcerne keeps the cousins of the evaluated day that have one, AjouterCousin registers
 * each cousin around itself, and Evaluer reports those registered at a place.
 */
#include "solver/constraints/EspacementCours.h"

#include "solver/constraints/OutilsContraintes.h"

namespace vt {

namespace {
// A spacing wider than any day changes nothing more.
int32_t Borne(uint32_t v) { return int32_t(std::min<uint32_t>(v, 10000)); }
}  // namespace

bool TContrainteEspacementCours::Concerne(TContexteEvalCours&) {
  const TParametresDemiPension* p = ParametresDemiPensionCourants();
  professeurs_ = p ? Borne(p->EspacementMinimumProfesseur) : 0;
  eleves_ = p ? Borne(p->EspacementMinimumClasse) : 0;
  return professeurs_ > 0 || eleves_ > 0;
}

int32_t TContrainteEspacementCours::Espacement(const TCousinageVT& c) const noexcept {
  const TypeGenreRessource g = GenreDuCousin(c);
  if (g == TypeGenreRessource::Professeur) return professeurs_;
  return EstGenreEleves(g) ? eleves_ : 0;
}

bool TContrainteEspacementCours::CousinConcerne(const TCousinageVT& c) {
  return TContrainteCousins::CousinConcerne(c) && JourEvalue(c) && Espacement(c) > 0;
}

void TContrainteEspacementCours::AjouterCousin(const TCousinageVT& c) {
  const TypeZonePlaces& z = Contexte().ZoneEvaluation();
  const int32_t n = Espacement(c), d = Contexte().Duree();
  // At g places from the cousin, the course leaves only g free places.
  for (int32_t g = 0; g < n; ++g) {
    // The two starts mirror each other: with a cousin at place 10 for 2 places and d = 2, g = 0
    // gives 8 and 12, g = 1 gives 7 and 13.
    const int32_t avant = c.point.place - g - d, apres = c.point.place + c.duree + g;
    if (avant >= z.premierePlace) AjouterCousinALaPlace(Point(c.point.jour, avant), c);
    if (apres <= z.dernierePlace) AjouterCousinALaPlace(Point(c.point.jour, apres), c);
    // Both sides have left the evaluated zone, and a larger g only goes further out.
    if (avant < z.premierePlace && apres > z.dernierePlace) break;
  }
}

void TContrainteEspacementCours::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  SignalerCousinsInscrits(*this, p, d, DEspacementCours);
}

}  // namespace vt
