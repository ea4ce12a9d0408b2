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
  TContrainteEval::Preparer(contexte);
  cousinsPoses_ = false;
  return Concerne(contexte);
}

void TContrainteValeurPlace::PoserCousins() {
  if (cousinsPoses_ || !contexte_) return;
  cousinsPoses_ = true;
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
  coupures_.placesParJour = uint32_t(std::max(contexte.ZoneGrille().nombrePlaces, 1));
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

bool MemesCoupures(const TypeCoupuresJour& a, const TypeCoupuresJour& b) {
  return a.placesParJour == b.placesParJour && a.pauseDejeuner == b.pauseDejeuner && a.debutPause == b.debutPause &&
         a.finPause == b.finPause && a.placeDemiJournee == b.placeDemiJournee;
}

}  // namespace

TContrainteValeurPlace::~TContrainteValeurPlace() { RendreEvalRess(); }

void TContrainteValeurPlace::RendreEvalRess() {
  std::vector<TJourRendu>& rendus = JoursRendus();
  for (auto& [numero, e] : parRessource_)
    if (e && rendus.size() < JoursGardesMax) {
      const uint32_t places = e->NombrePlaces();
      rendus.push_back({places, coupures_, std::move(e)});
    }
  parRessource_.clear();
  dernier_ = nullptr;
}

void TContrainteValeurPlace::Initialiser() { RendreEvalRess(); }

bool TContrainteValeurPlace::CousinConcerne(const TCousinageVT& c) {
  const G g = GenreDuCousin(c);
  return TContrainteCousins::CousinConcerne(c) && c.relationEvaluee && c.relationEvaluee->ressource &&
         (g == G::Professeur || g == G::Classe || g == G::TD);
}

TEvalRess& TContrainteValeurPlace::EvalRess(const TRessourceVT& ressource) {
  if (dernier_ && ressourceDerniere_ == ressource.numero) return *dernier_;
  ressourceDerniere_ = ressource.numero;
  for (auto& [numero, e] : parRessource_)
    if (numero == ressource.numero) return *(dernier_ = e.get());
  const auto places = uint32_t(std::max<int64_t>(Contexte().Master().NombrePlacesGrille(), 0));
  std::unique_ptr<TEvalRess> e;
  std::vector<TJourRendu>& rendus = JoursRendus();
  for (auto i = rendus.rbegin(); i != rendus.rend(); ++i)
    if (i->places == places && MemesCoupures(i->coupures, coupures_)) {
      e = std::move(i->jour);
      rendus.erase(std::next(i).base());
      break;
    }
  if (!e) e = std::make_unique<TEvalRess>(places, coupures_);
  e->Initialiser(ressource.ressource.genre);
  parRessource_.emplace_back(ressource.numero, std::move(e));
  return *(dernier_ = parRessource_.back().second.get());
}

void TContrainteValeurPlace::AjouterCousin(const TCousinageVT& c) {
  TEvalRess& e = EvalRess(*c.relationEvaluee->ressource);
  const int32_t n = Contexte().Master().NumeroDePlace(c.point);
  if (n < 0 || uint32_t(n) >= e.NombrePlaces() || c.duree <= 0) return;
  const bool freres = pere_ != 0 && c.relationDuCousin && EstFils(*c.relationDuCousin->cours) &&
                      TCours::NumeroPere(c.coursCousin) == pere_;
  e.AjouterOccupation(uint32_t(n), uint32_t(c.duree), freres, c.semaines);
}

void TContrainteValeurPlace::ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) {
  auto* v = CommeValeurCours(valeur);
  const int32_t n = Contexte().Master().NumeroDePlace(p);
  if (!v || n < 0) return;
  PoserCousins();
  const D& semaines = Contexte().Semaines();
  for (auto& [numero, e] : parRessource_) {
    if (uint32_t(n) >= e->NombrePlaces()) continue;
    TypeValeursSemaines montants{};
    for (uint64_t m = Masque64(semaines); m; m &= m - 1) {
      const int w = std::countr_zero(m);
      montants[std::size_t(w - 1)] = e->ValeurPlace(uint32_t(n), w, poids_, uint32_t(Contexte().Duree()));
    }
    v->AjouterParSemaine(LVValeurPlace, montants, semaines);
    v->CompterSemaines(e->SemainesFamille(), e->SemainesAutres());
  }
}

}  // namespace vt
