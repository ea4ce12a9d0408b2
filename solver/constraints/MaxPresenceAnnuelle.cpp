/*
 * Limits the distinct days on which a teacher is present over 52 weeks. Concerne gathers the
 * teacher relations that have a maximum, Initialiser sizes the day-mask tables from them, and
 * AjouterCousin fills the masks for each starting place, so that order is required. Evaluer counts
 * the bits and refuses the weeks where a place would add a day too many. The week evaluator reads
 * the same masks while weeks are chosen and hands its refusals back through NoterRefus, for
 * Evaluer to report.
 */
#include "solver/constraints/MaxPresenceAnnuelle.h"

#include <bit>

#include "solver/constraints/OutilsContraintes.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
using G = TypeGenreRessource;
// Week s is bit s of a week domain but entry s - 1 of a mask table: week 1 is bit 1 and entry 0.
constexpr std::size_t SemainesPresence = 52;
// One bit per day in a 32-bit mask. Days outside 0 to 31 are turned away before any shift, which
// would otherwise be undefined.
constexpr int32_t JoursMasque = 32;

// Returns 0, meaning no limit, for a relation that is not a teacher's, has no resource, or has a
// maximum of zero or less.
int32_t MaximumAnnuel(const TRelationCoursVT& r) noexcept {
  if (r.relation.genre != G::Professeur || !r.ressource) return 0;
  const int32_t m = r.ressource->ressource.joursParAnMaximum;
  return m > 0 ? m : 0;
}

// Days of presence over the weeks of a mask table.
int64_t Compter(const uint32_t* masques) noexcept {
  // A day counts once per week however many courses it holds: masks 0b101 and 0b001 in two weeks
  // give 3 days.
  int64_t n = 0;
  for (std::size_t w = 0; w < SemainesPresence; ++w) n += std::popcount(masques[w]);
  return n;
}
}  // namespace

bool TContrainteMaxPresenceAnnuelle::EnregistrerBesoins(TContexteEvalCours* contexte) {
  // Such a relation is what makes the kind apply (Concerne).
  bool lues = false;
  if (contexte)
    for (TRelationCoursVT* r : contexte->Relations())
      if (MaximumAnnuel(*r) > 0) r->besoinTous = lues = true;
  return lues;
}

bool TContrainteMaxPresenceAnnuelle::Concerne(TContexteEvalCours& contexte) {
  relations_.clear();
  for (const TRelationCoursVT* r : contexte.Relations())
    if (const int32_t m = MaximumAnnuel(*r); m > 0) {
      const uint64_t semaines = r->relation.semaines;
      relations_.push_back({r->numero, m, semaines & D::MasqueSemaines});
    }
  return !relations_.empty();
}

void TContrainteMaxPresenceAnnuelle::Initialiser() {
  const std::size_t n =
      relations_.size() * std::size_t(NombreEntreesZone(Contexte().ZoneEvaluation())) * SemainesPresence;
  presences_.assign(n, 0);
  propres_.assign(n, 0);
  refus_.clear();
}

// The tables are laid out by relation, then place, then week. With 10 places per relation, rank 1
// and place 3 start at (10 + 3) * 52 = 676. SIZE_MAX marks a rank or place outside the tables,
// which the two readers turn into null.
std::size_t TContrainteMaxPresenceAnnuelle::Indice(int32_t rang, const TypePointPlace& p) const noexcept {
  const int32_t i = IndiceStockage(Contexte().ZoneEvaluation(), p);
  if (rang < 0 || rang >= int32_t(relations_.size()) || i < 0 || presences_.empty()) return SIZE_MAX;
  return (std::size_t(rang) * std::size_t(NombreEntreesZone(Contexte().ZoneEvaluation())) + std::size_t(i)) *
         SemainesPresence;
}

const uint32_t* TContrainteMaxPresenceAnnuelle::Presences(int32_t rang, const TypePointPlace& p) const noexcept {
  const std::size_t i = Indice(rang, p);
  return i == SIZE_MAX ? nullptr : &presences_[i];
}

const uint32_t* TContrainteMaxPresenceAnnuelle::PresencesPropres(int32_t rang, const TypePointPlace& p) const noexcept {
  const std::size_t i = Indice(rang, p);
  return i == SIZE_MAX ? nullptr : &propres_[i];
}

bool TContrainteMaxPresenceAnnuelle::CousinConcerne(const TCousinageVT& c) {
  for (const Relation& r : relations_)
    if (r.numero == c.relation) return true;
  return false;
}

void TContrainteMaxPresenceAnnuelle::AjouterCousin(const TCousinageVT& c) {
  int32_t rang = -1;
  for (std::size_t i = 0; i < relations_.size(); ++i)
    if (relations_[i].numero == c.relation) rang = int32_t(i);
  if (rang < 0 || c.point.jour < 0 || c.point.jour >= JoursMasque) return;
  const TypeCoursXi& cours = Contexte().CopieCours();
  const TypeEtatCours etat = Etat(cours);
  // The evaluated course has weeks of its own only when imposed or placed, and only those under
  // evaluation matter.
  const uint64_t placees = etat == TypeEtatCours::Impose || etat == TypeEtatCours::Pose
                               ? cours.domaineCours.semaines.Semaines() & Contexte().Semaines().Semaines()
                               : 0;
  const bool propre = placees && c.coursCousin == Contexte().Cours();
  const uint32_t jour = uint32_t(1) << c.point.jour;
  TypeParcoursZone parcours;
  DebuterParcours(parcours, Contexte().ZoneEvaluation());
  while (PointSuivant(parcours)) {
    // The bit set is the cousin's day, not the place's, because the yearly total adds up all days.
    // The place only decides which weeks of the cousin count.
    const uint64_t semaines = AjouterCousinALaPlace(parcours.point, c).Semaines() & D::MasqueSemaines;
    const std::size_t i = Indice(rang, parcours.point);
    if (i == SIZE_MAX) continue;
    // Each turn takes the lowest week and clears it: weeks 3 and 5 write entries 2 and 4.
    for (uint64_t m = semaines; m; m &= m - 1) presences_[i + std::size_t(std::countr_zero(m) - 1)] |= jour;
    if (propre)
      for (uint64_t m = relations_[std::size_t(rang)].semaines & placees; m; m &= m - 1)
        propres_[i + std::size_t(std::countr_zero(m) - 1)] |= jour;
  }
}

// Refusals are kept by storage index, which Evaluer compares with that of its place. A place
// outside the zone or an empty set of weeks leaves no entry.
void TContrainteMaxPresenceAnnuelle::NoterRefus(const TypePointPlace& p, uint32_t relation, uint64_t semaines) {
  const int32_t i = IndiceStockage(Contexte().ZoneEvaluation(), p);
  if (i >= 0 && semaines) refus_.push_back({i, relation, semaines});
}

// Tests the addition of a single day. Several weeks that each fit alone may exceed the maximum
// together, which AccepterSemaine judges.
void TContrainteMaxPresenceAnnuelle::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  const uint64_t restantes = d.SemainesRestantes().Semaines() & D::MasqueSemaines;
  if (!restantes || p.jour < 0 || p.jour >= JoursMasque) return;
  const uint32_t jour = uint32_t(1) << p.jour;
  for (int32_t rang = 0; rang < int32_t(relations_.size()); ++rang) {
    const uint32_t* presences = Presences(rang, p);
    // One more day must go beyond the maximum for a new day to be refused.
    if (!presences || !DepasseLimite(Compter(presences) + 1, relations_[std::size_t(rang)].maximum)) continue;
    // A week whose day is already a day of presence adds none.
    uint64_t semaines = restantes;
    // m & (~m + 1) isolates the lowest week of m, as 0b101000 gives 0b001000; that week is dropped
    // from the refusal when the day is already worked.
    for (uint64_t m = restantes; m; m &= m - 1)
      if (presences[std::countr_zero(m) - 1] & jour) semaines &= ~(m & (~m + 1));
    if (semaines)
      d.AjouterDiagnostic(relations_[std::size_t(rang)].numero, DMaxJoursAnnuelsRessource, D::DepuisEntier64(semaines));
  }
  const int32_t i = IndiceStockage(Contexte().ZoneEvaluation(), p);
  for (const Refus& r : refus_)
    if (r.place == i) d.AjouterDiagnostic(r.relation, DMaxJoursAnnuelsRessource, D::DepuisEntier64(r.semaines));
}

// The evaluator keeps a reference to this constraint and must not outlive it.
std::unique_ptr<TEvaluateurDomaine> TContrainteMaxPresenceAnnuelle::EvaluateurDomaine() {
  return std::make_unique<TEvaluateurDomaineMaxPresenceAnnuelle>(*this);
}

// ---- Week evaluator ---------------------------------------------------------------------------

void TEvaluateurDomaineMaxPresenceAnnuelle::Preparer(const TypePointPlace& place, const D&) {
  place_ = place;
  refusees_.assign(contrainte_.Relations().size(), 0);
  // Stays true until a week is accepted for this place; SansSemaine reports only in that case.
  enAttente_ = true;
}

// Recounts the whole year with the weeks already chosen plus this one. With a maximum of 10 and 9
// days present, a first new week gives 10 and passes; a second gives 11 and is refused. A week or
// day out of range is accepted, as the masks cannot describe it.
TypeAcceptationSemaine TEvaluateurDomaineMaxPresenceAnnuelle::AccepterSemaine(int semaine, bool repli,
                                                                              const D& choisies) {
  if (semaine < 1 || semaine > 52 || place_.jour < 0 || place_.jour >= JoursMasque) return SemaineAcceptee;
  const uint64_t candidates = (choisies.Semaines() | (uint64_t(1) << semaine)) & D::MasqueSemaines;
  const uint32_t jour = uint32_t(1) << place_.jour;
  bool refus = false;
  const auto& relations = contrainte_.Relations();
  for (int32_t rang = 0; rang < int32_t(relations.size()); ++rang) {
    const uint32_t* presences = contrainte_.Presences(rang, place_);
    const uint32_t* propres = contrainte_.PresencesPropres(rang, place_);
    if (!presences) continue;
    const uint64_t candidatesRelation = candidates & relations[std::size_t(rang)].semaines;
    int64_t avant = 0, apres = 0;
    for (std::size_t w = 0; w < SemainesPresence; ++w) {
      const uint64_t bit = uint64_t(1) << (w + 1);
      uint32_t masque = presences[w];
      // Falling back, the course's own days outside the candidates stay.
      if (repli && !(candidatesRelation & bit)) masque |= propres[w];
      avant += std::popcount(masque);
      apres += std::popcount(candidatesRelation & bit ? masque | jour : masque);
    }
    const int64_t maximum = relations[std::size_t(rang)].maximum;
    // The second test lets through weeks that add no day, even when the year is already beyond its
    // maximum.
    if (DepasseLimite(apres, maximum) && apres > avant) {
      refusees_[std::size_t(rang)] |= candidatesRelation;
      refus = true;
    }
  }
  if (refus) return SemaineRefusee;
  enAttente_ = false;
  return SemaineAcceptee;
}

// Relations that refused nothing pass an empty set, which NoterRefus drops.
void TEvaluateurDomaineMaxPresenceAnnuelle::SansSemaine(const TypePointPlace& place, const TypeInfosSemaines& infos) {
  if (!enAttente_) return;
  const auto& relations = contrainte_.Relations();
  for (std::size_t rang = 0; rang < relations.size() && rang < refusees_.size(); ++rang)
    contrainte_.NoterRefus(place, relations[rang].numero, refusees_[rang] & infos.candidates.Semaines());
}

}  // namespace vt
