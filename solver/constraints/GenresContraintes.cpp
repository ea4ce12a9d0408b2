// The product's constraint kinds as the course evaluator lists them. A kind
// not built yet has no maker: the evaluator passes over it, and the kind
// plugs in here when it lands.

#include "solver/constraints/DJT.h"
#include "solver/constraints/DemiPension.h"
#include "solver/constraints/EspacementCours.h"
#include "solver/constraints/Indispo.h"
#include "solver/constraints/JourFerie.h"
#include "solver/constraints/IncompatibiliteMatiere.h"
#include "solver/constraints/MaxHoraireJourMatiere.h"
#include "solver/constraints/MaxHoraireJourRessource.h"
#include "solver/constraints/MaxHoraireSemaineMatiere.h"
#include "solver/constraints/MaxHoraireSemaineRessource.h"
#include "solver/constraints/MaxPresenceAnnuelle.h"
#include "solver/constraints/Pause.h"
#include "solver/constraints/PicOccupation.h"
#include "solver/constraints/SiteNbChangements.h"
#include "solver/constraints/SitePauses.h"
#include "solver/constraints/SiteTrajet.h"
#include "solver/constraints/SiteTrajetLong.h"
#include "solver/constraints/SuperposerTD.h"
#include "solver/constraints/SuperpositionCours.h"
#include "solver/constraints/ValeurPlace.h"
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
    {G::DemiPension, &Creer<TContrainteDemiPension>, nullptr, true},
    {G::EspacementCours, &Creer<TContrainteEspacementCours>, nullptr, true},
    // Subject hours and incompatibilities.
    {G::MaxHoraireSemaineMatiere, &Creer<TContrainteMaxHoraireSemaineMatiere>, nullptr, true},
    {G::MaxHoraireJourMatiere, &Creer<TContrainteMaxHoraireJourMatiere>, nullptr, true},
    {G::IncompatibiliteMatiere, &Creer<TContrainteIncompatibiliteMatiere>, nullptr, true},
    // Resource hours.
    {G::MaxHoraireSemaineRessource, &Creer<TContrainteMaxHoraireSemaineRessource>, nullptr, true},
    {G::MaxHoraireJourRessource, &Creer<TContrainteMaxHoraireJourRessource>, nullptr, true},
    // Sites.
    {G::SiteTrajet, &Creer<TContrainteSiteTrajet>, nullptr, true},
    {G::SiteTrajetLong, &Creer<TContrainteSiteTrajetLong>, &TContrainteSiteTrajetLong::EnregistrerBesoins, true},
    {G::SitePauses, &Creer<TContrainteSitePauses>, nullptr, true},
    {G::SiteNbChangements, &Creer<TContrainteSiteNbChangements>, nullptr, true},
    // Place value, tutorial groups, presence days and pauses.
    {G::ValeurPlace, &Creer<TContrainteValeurPlace>, nullptr, true},
    {G::SuperposerTD, &Creer<TContrainteSuperposerTD>, nullptr, false},
    {G::MaxPresenceAnnuelle, &Creer<TContrainteMaxPresenceAnnuelle>, &TContrainteMaxPresenceAnnuelle::EnregistrerBesoins, true},
    {G::DJT, &Creer<TContrainteDJT>, nullptr, true},
    {G::Pause, &Creer<TContraintePause>, nullptr, false},
}};

}  // namespace

const TypeClasseContrainte& ClasseContrainte(TypeGenreContrainte genre) {
  return Classes[std::size_t(genre) % Classes.size()];
}

}  // namespace vt
