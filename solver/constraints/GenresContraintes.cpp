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

using GC = TypeGenreContrainte;

// Each instantiation has the same plain signature and returns the base pointer, so its address can
// sit in the table below as the kind's maker. Every call builds a new constraint, which belongs to
// the caller.
template <class T>
std::unique_ptr<TContrainteEval> Creer() {
  return std::make_unique<T>();
}

constexpr TypeClasseContrainte Sans(GC genre, bool cousins) { return {genre, nullptr, nullptr, cousins}; }

// The rows must stand in the numeric order of TypeGenreContrainte: ClasseContrainte finds a row by
// position and does not compare the kind written in it, so swapping two rows would hand out the
// wrong maker. The third column is filled only for SiteTrajetLong and MaxPresenceAnnuelle, which
// each supply a static EnregistrerBesoins; elsewhere it is null and must be tested before a call.
// The last column is the cousins flag, false for Indispo, JourFerie, SuperposerTD and Pause.
const std::array<TypeClasseContrainte, NombreGenresContraintes> Classes{{
    {GC::SuperpositionCours, &Creer<TContrainteSuperpositionCours>, nullptr, true},
    {GC::PicOccupation, &Creer<TContraintePicOccupation>, nullptr, true},
    {GC::Indispo, &Creer<TContrainteIndispo>, nullptr, false},
    {GC::JourFerie, &Creer<TContrainteJourFerie>, nullptr, false},
    // Lunch break and course spacing.
    {GC::DemiPension, &Creer<TContrainteDemiPension>, nullptr, true},
    {GC::EspacementCours, &Creer<TContrainteEspacementCours>, nullptr, true},
    // Subject hours and incompatibilities.
    {GC::MaxHoraireSemaineMatiere, &Creer<TContrainteMaxHoraireSemaineMatiere>, nullptr, true},
    {GC::MaxHoraireJourMatiere, &Creer<TContrainteMaxHoraireJourMatiere>, nullptr, true},
    {GC::IncompatibiliteMatiere, &Creer<TContrainteIncompatibiliteMatiere>, nullptr, true},
    // Resource hours.
    {GC::MaxHoraireSemaineRessource, &Creer<TContrainteMaxHoraireSemaineRessource>, nullptr, true},
    {GC::MaxHoraireJourRessource, &Creer<TContrainteMaxHoraireJourRessource>, nullptr, true},
    // Sites.
    {GC::SiteTrajet, &Creer<TContrainteSiteTrajet>, nullptr, true},
    {GC::SiteTrajetLong, &Creer<TContrainteSiteTrajetLong>, &TContrainteSiteTrajetLong::EnregistrerBesoins, true},
    {GC::SitePauses, &Creer<TContrainteSitePauses>, nullptr, true},
    {GC::SiteNbChangements, &Creer<TContrainteSiteNbChangements>, nullptr, true},
    // Place value, tutorial groups, presence days and pauses.
    {GC::ValeurPlace, &Creer<TContrainteValeurPlace>, nullptr, true},
    {GC::SuperposerTD, &Creer<TContrainteSuperposerTD>, nullptr, false},
    {GC::MaxPresenceAnnuelle, &Creer<TContrainteMaxPresenceAnnuelle>,
     &TContrainteMaxPresenceAnnuelle::EnregistrerBesoins, true},
    {GC::DJT, &Creer<TContrainteDJT>, nullptr, true},
    {GC::Pause, &Creer<TContraintePause>, nullptr, false},
}};

}  // namespace

const TypeClasseContrainte& ClasseContrainte(TypeGenreContrainte genre) {
  // The remainder keeps the index inside the table whatever number is cast to the enumeration. It
  // reports nothing: a value equal to the table's size comes back as row 0, SuperpositionCours.
  // The reference points into a constant of the program, so a caller may keep it.
  return Classes[std::size_t(genre) % Classes.size()];
}

}  // namespace vt
