#include "solver/search/EvaluationRecherche.h"

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "solver/engine/Evaluateur.h"
#include "solver/search/MondeRechercheBase.h"
#include "solver/search/Pilotes.h"
#include "solver/search/Semaines.h"

namespace vt {

TypeZonePlaces TEvaluationSyntheseCours::Zone() const { return evaluation_->Contexte().ZoneEvaluation(); }

uint32_t TEvaluationSyntheseCours::NumeroPlace(const TypePointPlace& p) const {
  return uint32_t(int64_t(p.jour) * placesParJour_ + p.place);
}

void TEvaluationSyntheseCours::ChoisirSemaines(const TypePointPlace& p, const TypeDomaineHebdomadaire& demandees,
                                               TypeDomaineHebdomadaire& choisies) {
  evaluation_->ChoisirSemainesSansBlocage(p, demandees, choisies);
}

bool TEvaluationSyntheseCours::EvaluerPlace(const TypePointPlace& p, TDiagnosticPlace& diagnostic) {
  return evaluation_->EvaluerPlace(p, diagnostic);
}

std::unique_ptr<TValeurPlace> TEvaluationSyntheseCours::ValeurPlace(const TypePointPlace& p) {
  // A new value is already as a reset leaves it: 2 KB not cleared twice.
  std::unique_ptr<TValeurPlace> v = evaluation_->CreerValeurPlace();
  evaluation_->ValeurPlace(p, *v, true);
  return v;
}

void TEvaluationSyntheseCours::RemplirValeurPlace(const TypePointPlace& p, std::unique_ptr<TValeurPlace>& v) {
  // The course evaluation makes course values. A kept one is reset, which
  // leaves it as a new one: its constructor does nothing else.
  if (v && typeid(*evaluation_) == typeid(TEvaluationCours) && CommeValeurCours(*v)) {
    evaluation_->ValeurPlace(p, *v, false);
    return;
  }
  v = ValeurPlace(p);
}

int64_t TEvaluationSyntheseCours::ComparerValeurs(const TValeurPlace& a, const TValeurPlace& b,
                                                  const TypeDomaineHebdomadaire& semaines) const {
  const auto* ca = CommeValeurCours(a);
  const auto* cb = CommeValeurCours(b);
  return ca && cb ? TValeurPlaceCours::Comparer(*ca, *cb, semaines) : a.Comparer(b);
}

namespace {

// The planner lets the calculator place courses on public holidays: a holiday
// then blocks no place of the search, nor counts in the analysis of a failure.
bool JoursFeriesAutorises() { return ParametresUtilisateur().AutoriserCalculateur(); }

// An evaluator keeps nothing of one course for the next, only its kinds of
// constraint, which are the process's: each is made once per thread rather
// than at every evaluation.
TEvaluateurCours& EvaluateurDeLaRecherche(bool occupationSeule) {
  thread_local const std::unique_ptr<TEvaluateurCours> tous = TEvaluateurCours::CreerSansClasses({});
  thread_local const std::unique_ptr<TEvaluateurCours> sansFeries =
      TEvaluateurCours::CreerSansClasses({TypeGenreContrainte::JourFerie});
  thread_local const std::unique_ptr<TEvaluateurCours> occupation = TEvaluateurCours::CreerOccupation();
  if (occupationSeule) return *occupation;
  return JoursFeriesAutorises() ? *sansFeries : *tous;
}

}  // namespace

TypeParametresEvaluation CriteresPlacementUtilisateur() {
  const auto& poids = ParametresUtilisateur().PoidsPlacement();
  static_assert(std::tuple_size_v<std::decay_t<decltype(poids)>> == NombreParametresEvaluation);
  TypeParametresEvaluation criteres{};
  std::copy(poids.begin(), poids.end(), criteres.begin());
  return criteres;
}

void InstallerEvaluationCoursRecherche() {
  InstallerEvaluationRecherche([](uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t restriction,
                                  bool occupationSeule) -> std::unique_ptr<IEvaluationSynthese> {
    const int32_t parJour = int32_t(PlacesParJour());
    const uint32_t nombrePlaces = TMondeRechercheBase().NombrePlaces();
    if (parJour <= 0 || nombrePlaces < uint32_t(parJour)) return nullptr;
    const int32_t jours = int32_t(nombrePlaces) / parJour;
    auto master = std::make_unique<TContexteMasterVT>(jours, semaines, parJour);
    // The place values rank the places by the user's criteria; an evaluation
    // at one place under the occupation kinds only asks whether it is free.
    master->FixerParametres(occupationSeule ? ParametresEvaluationParDefaut() : CriteresPlacementUtilisateur());
    if (restriction < nombrePlaces) master->RestreindreAPlace(int32_t(restriction));
    std::unique_ptr<TEvaluation> e = EvaluateurDeLaRecherche(occupationSeule).Evaluer(cours, std::move(master), 0);
    if (!e) return nullptr;
    return std::make_unique<TEvaluationSyntheseCours>(std::move(e), parJour);
  });
  InstallerSemainesSansPlace([](uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool fractionnerFixes) {
    TMondeRechercheBase monde;
    TypeCoursRecherche c;
    const int32_t parJour = int32_t(PlacesParJour());
    const uint32_t nombrePlaces = monde.NombrePlaces();
    if (!monde.LireCours(cours, c) || parJour <= 0 || nombrePlaces < uint32_t(parJour)) return DomaineVide;
    TypeClassesContraintes genres = {&ClasseContrainte(TypeGenreContrainte::Indispo)};
    if (!JoursFeriesAutorises()) genres.push_back(&ClasseContrainte(TypeGenreContrainte::JourFerie));
    const int32_t jours = int32_t(nombrePlaces) / parJour;
    const TypeDomaineHebdomadaire aPlacer = IntersectionDomaines(c.domainePotentiel, semaines);
    std::unique_ptr<TEvaluation> e =
        EvaluerCoursSurZone(cours, aPlacer, &genres, ZoneGrillePleine(jours, parJour), int32_t(nombrePlaces), parJour);
    if (!e) return DomaineVide;
    std::unique_ptr<TDiagnosticPlace> d = e->CreerDiagnostic();
    std::vector<TypeDomaineHebdomadaire> bloquees;
    TypeParcoursZone p;
    DebuterParcours(p, e->Contexte().ZoneEvaluation());
    while (PointSuivant(p)) {
      if (!e->EvaluerPlace(p.point, *d)) continue;
      TypeDomaineHebdomadaire b;
      for (int32_t i = 0; i < d->Nombre(); ++i)
        if (!SymptomesUtilisables(Symptome(d->Diagnostic(i).symptome))) b = recherche::Union(b, d->Diagnostic(i).semaines);
      bloquees.push_back(b);
    }
    return SemainesSansPlaceSelonBlocages(c, semaines, bloquees, fractionnerFixes);
  });
  // A public holiday takes a whole day: the first slot of each day says it.
  InstallerJoursFeriesAnalyse([](uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                 std::vector<TypeDomaineHebdomadaire>& parJour) {
    parJour.clear();
    const int32_t parJourPlaces = int32_t(PlacesParJour());
    const uint32_t nombrePlaces = TMondeRechercheBase().NombrePlaces();
    if (parJourPlaces <= 0 || nombrePlaces < uint32_t(parJourPlaces) || semaines.EstVide() || JoursFeriesAutorises())
      return;
    const TypeClassesContraintes genres = {&ClasseContrainte(TypeGenreContrainte::JourFerie)};
    const int32_t jours = int32_t(nombrePlaces) / parJourPlaces;
    std::unique_ptr<TEvaluation> e = EvaluerCoursSurZone(cours, semaines, &genres, ZoneGrillePleine(jours, parJourPlaces),
                                                         int32_t(nombrePlaces), parJourPlaces);
    if (!e) return;
    std::unique_ptr<TDiagnosticPlace> d = e->CreerDiagnostic();
    parJour.assign(std::size_t(jours), TypeDomaineHebdomadaire{});
    for (int32_t j = 0; j < jours; ++j) {
      if (!e->EvaluerPlace(Point(j, 0), *d)) continue;
      for (int32_t i = 0; i < d->Nombre(); ++i)
        if (d->Diagnostic(i).symptome == DJourFerie)
          parJour[std::size_t(j)] = recherche::Union(parJour[std::size_t(j)], d->Diagnostic(i).semaines);
    }
  });
}

}  // namespace vt
