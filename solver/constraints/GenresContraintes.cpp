// The product's constraint kinds as the course evaluator lists them. A kind
// not built yet has no maker: the evaluator passes over it, and the kind
// plugs in here when it lands.

#include "solver/constraints/Indispo.h"
#include "solver/constraints/JourFerie.h"
#include "solver/constraints/PicOccupation.h"
#include "solver/constraints/SuperpositionCours.h"
#include "solver/engine/Evaluateur.h"

namespace vt {

namespace {

using G = TypeGenreContrainte;

template <class T>
std::unique_ptr<TContrainteEval> Creer() {
  return std::make_unique<T>();
}

constexpr TypeClasseContrainte Sans(G genre, bool cousins) { return {genre, nullptr, nullptr, cousins}; }

const std::array<TypeClasseContrainte, NombreGenresContraintes> Classes{{
    {G::SuperpositionCours, &Creer<TContrainteSuperpositionCours>, nullptr, true},
    {G::PicOccupation, &Creer<TContraintePicOccupation>, nullptr, true},
    {G::Indispo, &Creer<TContrainteIndispo>, nullptr, false},
    {G::JourFerie, &Creer<TContrainteJourFerie>, nullptr, false},
    // Lunch break and course spacing.
    Sans(G::DemiPension, true),
    Sans(G::EspacementCours, true),
    // Subject hours and incompatibilities.
    Sans(G::MaxHoraireSemaineMatiere, true),
    Sans(G::MaxHoraireJourMatiere, true),
    Sans(G::IncompatibiliteMatiere, true),
    // Resource hours.
    Sans(G::MaxHoraireSemaineRessource, true),
    Sans(G::MaxHoraireJourRessource, true),
    // Sites.
    Sans(G::SiteTrajet, true),
    Sans(G::SiteTrajetLong, true),
    Sans(G::SitePauses, true),
    Sans(G::SiteNbChangements, true),
    // Place value, tutorial groups, presence days and pauses.
    Sans(G::ValeurPlace, true),
    Sans(G::SuperposerTD, true),
    Sans(G::MaxPresenceAnnuelle, true),
    Sans(G::DJT, true),
    Sans(G::Pause, true),
}};

}  // namespace

const TypeClasseContrainte& ClasseContrainte(TypeGenreContrainte genre) {
  return Classes[std::size_t(genre) % Classes.size()];
}

}  // namespace vt
