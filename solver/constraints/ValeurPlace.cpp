/*
 * Values a place by reading, week by week, the day of each teacher, class or tutorial group as its
 * other courses fill it. Preparation takes only the weights and day cuts; the first value asked
 * has the cousins queued in attendues_ and chained per day. PoserJours then writes the occupations
 * of the days about to be read into the resources' day objects, which give the amounts. These
 * objects return to a list of the thread when the constraint ends or is set up again, and
 * coupures_ must then still be the cuts they were built with.
 */
#include "solver/constraints/ValeurPlace.h"

#include <bit>

#include "domain/acces/AccesCours.h"
#include "domain/placement/Semaines64.h"
#include "solver/constraints/OutilsContraintes.h"
#include "solver/engine/ValeurPlaceCours.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
using G = TypeGenreRessource;

const TContexteMasterVT* MasterAvecParametres(TContexteEvalCours& contexte) {
  const auto* m = dynamic_cast<const TContexteMasterVT*>(&contexte.Master());
  return m && m->AvecParametres() ? m : nullptr;
}

bool EstFils(const TypeCoursXi& c) { return c.parente == uint8_t(TypeParenteCours::CoursFils); }
}  // namespace

bool TContrainteValeurPlace::Preparer(TContexteEvalCours& contexte) {
  // The cousins' own preparation is passed over here; PoserCousins runs it later.
  TContrainteEval::Preparer(contexte);
  cousinsPoses_ = false;
  return Concerne(contexte);
}

void TContrainteValeurPlace::PoserCousins() {
  if (cousinsPoses_ || !contexte_) return;
  cousinsPoses_ = true;
  // Named with its class on purpose: the virtual call would reach this class's Preparer, which
  // clears the mark and lays out nothing.
  TContrainteCousins::Preparer(*contexte_);
}

bool TContrainteValeurPlace::Concerne(TContexteEvalCours& contexte) {
  // Given back under the cuts they were made with.
  RendreEvalRess();
  const TContexteMasterVT* m = MasterAvecParametres(contexte);
  if (!m) return false;
  // The place-value weights are the first of the run's parameters.
  for (std::size_t i = 0; i < poids_.entrees.size(); ++i) poids_.entrees[i] = m->Parametres()[i];
  const TParametresDemiPension* dp = ParametresDemiPensionCourants();
  coupures_ = dp ? CoupuresJour(*dp) : TypeCoupuresJour{};
  // At least 1, since AjouterCousin and PoserJours divide by it.
  coupures_.placesParJour = uint32_t(std::max(contexte.ZoneGrille().nombrePlaces, 1));
  // 0 means the course is no child, and then no cousin counts as family.
  pere_ = EstFils(contexte.CopieCours()) ? TCours::NumeroPere(contexte.Cours()) : 0;
  return true;
}

namespace {

// The days of resources that evaluations gave back, ready for the next ones:
// a run evaluates its courses again and again, and making a day is most of
// the cost of this constraint. Initialiser leaves a day taken from here as a
// new one would be.
struct TJourRendu {
  uint32_t places;
  TypeCoupuresJour coupures;
  std::unique_ptr<TEvalRess> jour;
};
constexpr std::size_t JoursGardesMax = 256;

std::vector<TJourRendu>& JoursRendus() {
  static thread_local std::vector<TJourRendu> jours;
  return jours;
}

// A kept day is reused only under equal cuts, places per day included, because it was built with
// them.
bool MemesCoupures(const TypeCoupuresJour& a, const TypeCoupuresJour& b) {
  return a.placesParJour == b.placesParJour && a.pauseDejeuner == b.pauseDejeuner && a.debutPause == b.debutPause &&
         a.finPause == b.finPause && a.placeDemiJournee == b.placeDemiJournee;
}

}  // namespace

namespace {
struct EtiquetteAttendues;
struct EtiquetteJoursAttendus;
}  // namespace

TContrainteValeurPlace::~TContrainteValeurPlace() {
  RendreEvalRess();
  TReserveFil<TOccupationAttendue, EtiquetteAttendues>::Rendre(attendues_);
  TReserveFil<TJourAttendu, EtiquetteJoursAttendus>::Rendre(jours_);
}

void TContrainteValeurPlace::RendreEvalRess() {
  std::vector<TJourRendu>& rendus = JoursRendus();
  // Once the list is full, the days left over are destroyed by the clear below.
  for (TJoursRessource& r : parRessource_)
    if (r.jours && rendus.size() < JoursGardesMax) {
      const uint32_t places = r.jours->NombrePlaces();
      rendus.push_back({places, coupures_, std::move(r.jours)});
    }
  parRessource_.clear();
  dernier_ = nullptr;
  attendues_.clear();
  jours_.clear();
  tousLesJours_ = false;
}

void TContrainteValeurPlace::Initialiser() {
  RendreEvalRess();
  // Every evaluation makes this constraint anew: the lists take the room
  // the thread's last ones grew to rather than growing again.
  TReserveFil<TOccupationAttendue, EtiquetteAttendues>::Prendre(attendues_);
  TReserveFil<TJourAttendu, EtiquetteJoursAttendus>::Prendre(jours_);
}

// AjouterCousin dereferences the relation and its resource untested, so a cousin lacking either
// must be refused here.
bool TContrainteValeurPlace::CousinConcerne(const TCousinageVT& c) {
  const G g = GenreDuCousin(c);
  return TContrainteCousins::CousinConcerne(c) && c.relationEvaluee && c.relationEvaluee->ressource &&
         (g == G::Professeur || g == G::Classe || g == G::TD);
}

// The reference holds until the next new resource, whose push_back may move the entries; dernier_
// is taken afresh then.
TContrainteValeurPlace::TJoursRessource& TContrainteValeurPlace::EvalRess(const TRessourceVT& ressource) {
  if (dernier_ && ressourceDerniere_ == ressource.numero) return *dernier_;
  ressourceDerniere_ = ressource.numero;
  for (TJoursRessource& r : parRessource_)
    if (r.numero == ressource.numero) return *(dernier_ = &r);
  const auto places = uint32_t(std::max<int64_t>(Contexte().Master().NombrePlacesGrille(), 0));
  std::unique_ptr<TEvalRess> e;
  std::vector<TJourRendu>& rendus = JoursRendus();
  for (auto i = rendus.rbegin(); i != rendus.rend(); ++i)
    if (i->places == places && MemesCoupures(i->coupures, coupures_)) {
      e = std::move(i->jour);
      // The base of a reverse iterator lies one past its element: for the last of 5 days, i.base()
      // is position 5 and std::next(i).base() position 4, the day itself. The erase invalidates i,
      // hence the break.
      rendus.erase(std::next(i).base());
      break;
    }
  if (!e) e = std::make_unique<TEvalRess>(places, coupures_);
  e->Initialiser(ressource.ressource.genre);
  parRessource_.push_back({ressource.numero, std::move(e)});
  return *(dernier_ = &parRessource_.back());
}

void TContrainteValeurPlace::AjouterCousin(const TCousinageVT& c) {
  // Entered before the checks, so the resource is valued even when this cousin is then left out.
  TJoursRessource& r = EvalRess(*c.relationEvaluee->ressource);
  const int32_t n = Contexte().Master().NumeroDePlace(c.point);
  if (n < 0 || uint32_t(n) >= r.jours->NombrePlaces() || c.duree <= 0) return;
  const bool freres = pere_ != 0 && c.relationDuCousin && EstFils(*c.relationDuCousin->cours) &&
                      TCours::NumeroPere(c.coursCousin) == pere_;
  // The weeks count on every day, whichever days are written.
  (freres ? r.semainesFamille : r.semainesAutres) |= Masque64(c.semaines);
  const auto debut = uint32_t(n), duree = uint32_t(c.duree);
  const uint32_t parJour = coupures_.placesParJour;
  const uint32_t jour = debut / parJour;
  // With 10 places a day, a start at 8 lasting 2 ends at 9, still in day 0; lasting 3 it ends at
  // 10, in day 1, and sets the flag. The sum is 64-bit so that it cannot wrap.
  if (jour != (uint64_t(debut) + duree - 1) / parJour) tousLesJours_ = true;
  // The resource is kept as an index because parRessource_ may still grow and move.
  attendues_.push_back({uint32_t(&r - parRessource_.data()), debut, duree, freres, Masque64(c.semaines), 0});
  if (jour >= jours_.size()) jours_.resize(std::size_t(jour) + 1);
  TJourAttendu& j = jours_[jour];
  // Taken after the push, the size is the new entry's index plus 1. A day's chain mixes resources,
  // in order of arrival.
  const auto indice = uint32_t(attendues_.size());
  if (j.derniere) attendues_[j.derniere - 1].suivante = indice;
  else j.premiere = indice;
  j.derniere = indice;
}

void TContrainteValeurPlace::PoserJours(uint32_t debut, uint32_t fin) {
  const uint32_t parJour = coupures_.placesParJour;
  const auto ecrire = [this](const TOccupationAttendue& a) {
    parRessource_[a.ressource].jours->AjouterOccupation(a.debut, a.duree, a.famille, Domaine64(a.semaines));
  };
  if (tousLesJours_) {
    for (const TOccupationAttendue& a : attendues_) ecrire(a);
    // Emptied so that a later call writes nothing twice; tousLesJours_ stays set, so the chains in
    // jours_, whose entries are gone, are not followed.
    attendues_.clear();
    return;
  }
  for (uint32_t jour = debut / parJour; jour <= fin / parJour && jour < jours_.size(); ++jour) {
    TJourAttendu& j = jours_[jour];
    if (j.pose) continue;
    j.pose = true;
    for (uint32_t k = j.premiere; k != 0; k = attendues_[k - 1].suivante) ecrire(attendues_[k - 1]);
  }
}

void TContrainteValeurPlace::ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) {
  auto* v = CommeValeurCours(valeur);
  const int32_t n = Contexte().Master().NumeroDePlace(p);
  if (!v || n < 0) return;
  PoserCousins();
  const D& semaines = Contexte().Semaines();
  const auto duree = uint32_t(Contexte().Duree());
  bool posees = false;
  for (TJoursRessource& r : parRessource_) {
    TEvalRess* e = r.jours.get();
    if (uint32_t(n) >= e->NombrePlaces()) continue;
    // Every resource has as many places: the place and the end of the course
    // read the same days in each.
    if (!posees) {
      posees = true;
      // With 50 places, a start at 48 lasting 4 would end at 51 and is cut to 49.
      PoserJours(uint32_t(n), std::min(uint32_t(n) + (duree > 0 ? duree - 1 : 0), e->NombrePlaces() - 1));
    }
    TypeValeursSemaines montants{};
    for (uint64_t m = Masque64(semaines); m; m &= m - 1) {
      const int w = std::countr_zero(m);
      // Bit w stands for week w and its amount goes to slot w - 1: bits 1 and 3 fill slots 0 and
      // 2. Bit 0 must stay clear, or the index would wrap.
      montants[std::size_t(w - 1)] = e->ValeurPlace(uint32_t(n), w, poids_, duree);
    }
    v->AjouterParSemaine(LVValeurPlace, montants, semaines);
    v->CompterSemaines(Domaine64(r.semainesFamille), Domaine64(r.semainesAutres));
  }
}

}  // namespace vt
