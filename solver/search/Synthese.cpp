#include "solver/search/Synthese.h"

#include "domain/placement/Semaines64.h"

#include <algorithm>
#include <numeric>

#include "solver/search/Semaines.h"

namespace vt {

using recherche::Moins;
using recherche::Union;

// ---- The search's diagnosis ----------------------------------------------------------

TDiagnosticResoluteur::TDiagnosticResoluteur(const TypeDomaineHebdomadaire& semaines, bool fractionnable,
                                             const TEnsembleCardinal& exclus, TypeSymptomes remediables)
    : TDiagnosticPlaceResoluteur(semaines), exclus_(exclus), remediables_(remediables), fractionnable_(fractionnable) {
  Reinitialiser();
}

void TDiagnosticResoluteur::Reinitialiser() {
  TDiagnosticPlace::Reinitialiser();
  semainesIrremediables_ = 0;
  semainesGenees_ = 0;
  semainesPossibles_ = Masque64(semainesRestantes_);
  enAttente_.clear();
  genants_.Vider();
}

int32_t TDiagnosticResoluteur::AjouterDiagnostic(uint32_t relation, TypeSymptome symptome,
                                                 const TypeDomaineHebdomadaire& semaines) {
  // Without the freeing to read, the records and their obstructing courses
  // are never read: the symptom and the weeks are all that is kept (-1 makes
  // the constraints' AjouterGenant a no-op).
  int32_t i = -1;
  if (lireLiberation_) i = TDiagnosticPlace::AjouterDiagnostic(relation, symptome, semaines);
  else if (symptome < 32) symptomes_ |= TypeSymptomes(1) << symptome;
  if (SymptomesUtilisables(Symptome(symptome))) return i;
  const uint64_t w = Masque64(semaines) & Masque64(semainesInitiales_);
  if (w != 0) {
    if (ContientSymptome(remediables_, symptome)) {
      semainesGenees_ |= w;
      if (i >= 0) enAttente_.push_back(i);
    } else {
      semainesIrremediables_ |= w;
      semainesPossibles_ &= ~w;
      // So that the evaluation of the place stops once no week is left.
      semainesRestantes_ = Domaine64(Masque64(semainesRestantes_) & ~w);
    }
  }
  // The place is not possible from here on. Once it cannot be freed either
  // (both fields below only shrink or grow), nothing more of it is read: no
  // week is left to evaluate. (Weeks left empty by the irremediable records
  // alone come to the same: a splittable course then has no week possible,
  // another an irremediable week.)
  if (!lireLiberation_ || (fractionnable_ ? semainesPossibles_ == 0 : semainesIrremediables_ != 0))
    semainesRestantes_ = DomaineVide;
  return i;
}

void TDiagnosticResoluteur::AnalyserEnAttente() {
  for (int32_t i : enAttente_) {
    const TypeDiagnostic& d = Diagnostic(i);
    if (FusionnerGenants(d, &exclus_, genants_) == 0)
      semainesIrremediables_ |= Masque64(d.semaines) & Masque64(semainesInitiales_);
  }
  enAttente_.clear();
}

bool TDiagnosticResoluteur::EstLiberable() const {
  if (fractionnable_) return semainesPossibles_ != 0;
  return semainesIrremediables_ == 0 && semainesGenees_ == Masque64(semainesInitiales_);
}

void TDiagnosticResoluteur::SemainesIrremediables(TypeDomaineHebdomadaire& semaines) {
  if (!enAttente_.empty()) AnalyserEnAttente();
  semaines = TypeDomaineHebdomadaire::DepuisEntier64(semainesIrremediables_);
}

void TDiagnosticResoluteur::Genants(TypeNumerosEtDomaines& genants) {
  if (!enAttente_.empty()) AnalyserEnAttente();
  genants.Vider();
  for (int32_t i = 0; i < genants_.nombre; ++i) {
    const TypeNumeroEtDomaine& e = genants_.elements[std::size_t(i)];
    genants.Ajouter(e.numero, e.domaine, e.valeur);
  }
}

void TDiagnosticResoluteur::SemainesParNiveau(int semaine, std::array<bool, 3>& niveaux) const {
  niveaux = {};
  for (int32_t i = 0; i < Nombre(); ++i) {
    const TypeDiagnostic& d = Diagnostic(i);
    if (!d.semaines.Contient(semaine)) continue;
    const TypeSymptomes s = Symptome(d.symptome);
    niveaux[0] = niveaux[0] || (s & SymptomesGroupeA) != 0;
    niveaux[1] = niveaux[1] || (s & SymptomesGroupeC) != 0;
    niveaux[2] = niveaux[2] || (s & SymptomesGroupeB) != 0;
  }
}

// ---- Lists ---------------------------------------------------------------------------------

namespace {

// The next entry as an earlier synthesis left it, value included.
TypeSynthesePlace& EntreeSyntheseSuivante(TypeListeSyntheses& liste) {
  if (std::size_t(liste.nombre) >= liste.entrees.size()) liste.entrees.resize(liste.entrees.size() + 250);
  return liste.entrees[std::size_t(liste.nombre++)];
}

}  // namespace

TypeSynthesePlace& AjouterSynthese(TypeListeSyntheses& liste) {
  TypeSynthesePlace& e = EntreeSyntheseSuivante(liste);
  e.valeur.reset();
  e.genants.Vider();
  return e;
}

TypeDomaineHebdomadaire SemainesLibres(const TypeSynthesePlace& e) {
  return Moins(e.semaines, Union(e.semainesIrremediables, e.semainesGenees));
}

// ---- Order ---------------------------------------------------------------------------------

int64_t TSyntheseEvaluation::Comparer(const IEvaluationSynthese& evaluation, const TypeSynthesePlace& a,
                                      const TypeSynthesePlace& b, const TypeDomaineHebdomadaire& semaines) const {
  const bool utilisableA = SymptomesUtilisables(a.symptomes);
  const bool utilisableB = SymptomesUtilisables(b.symptomes);
  if (utilisableA != utilisableB) return utilisableA ? -1 : 1;
  if (utilisableA) {
    int64_t c = 0;
    if (a.valeur && b.valeur) c = evaluation.ComparerValeurs(*a.valeur, *b.valeur, semaines);
    return c != 0 ? c : Departager(a, b);
  }
  // The cheaper freeing first: fewer weeks times fewer courses to depose.
  const int64_t ca = int64_t(std::popcount(Masque64(a.semainesGenees))) * a.genants.nombre;
  const int64_t cb = int64_t(std::popcount(Masque64(b.semainesGenees))) * b.genants.nombre;
  if (ca != cb) return ca < cb ? -1 : 1;
  return -int64_t(Departager(a, b));
}

int32_t TSyntheseEvaluation::Departager(const TypeSynthesePlace& a, const TypeSynthesePlace& b) const {
  return a.creneau < b.creneau ? -1 : (a.creneau > b.creneau ? 1 : 0);
}

std::vector<int32_t> TSyntheseEvaluation::Ordonner(const IEvaluationSynthese& evaluation,
                                                   const TypeListeSyntheses& liste,
                                                   const TypeDomaineHebdomadaire& semaines, bool jusquAuPremierLibre,
                                                   int32_t* premier) const {
  const int32_t n = liste.nombre;
  std::vector<int32_t> indices(static_cast<std::size_t>(n));
  std::iota(indices.begin(), indices.end(), 0);
  const auto entree = [&](int32_t k) -> const TypeSynthesePlace& {
    return liste.entrees[std::size_t(indices[std::size_t(k)])];
  };
  int32_t trouve = -1;
  // The places before `fixees` are where the whole sort puts them: the sort
  // never comes back to the left of the part it works on.
  int32_t fixees = 0;
  const auto fixer = [&](int32_t jusqua) {
    if (!jusquAuPremierLibre) return false;
    for (jusqua = std::min(jusqua, n); trouve < 0 && fixees < jusqua; ++fixees)
      if (!entree(fixees).semaines.EstVide()) trouve = fixees;
    return trouve >= 0;
  };
  const auto comparer = [&](int32_t i, int32_t j) {
    return Comparer(evaluation, liste.entrees[std::size_t(i)], liste.entrees[std::size_t(j)], semaines);
  };
  // Quick sort, pivot in the middle; recursion on the left part, iteration
  // on the right one. True: stopped.
  const auto trier = [&](auto&& soi, int32_t bas, int32_t haut) -> bool {
    while (bas < haut) {
      int32_t i = bas, j = haut;
      const int32_t pivot = indices[std::size_t((bas + haut) / 2)];
      do {
        while (comparer(indices[std::size_t(i)], pivot) < 0) ++i;
        while (comparer(indices[std::size_t(j)], pivot) > 0) --j;
        if (i <= j) {
          std::swap(indices[std::size_t(i)], indices[std::size_t(j)]);
          ++i;
          --j;
        }
      } while (i <= j);
      if (bas < j && soi(soi, bas, j)) return true;
      // The entries between j and i equal the pivot: they stay.
      bas = i;
      if (fixer(bas)) return true;
    }
    return fixer(haut + 1);
  };
  if (n > 1) trier(trier, 0, n - 1);
  fixer(n);
  if (premier) *premier = trouve;
  return indices;
}

void TSyntheseEvaluation::Trier(const IEvaluationSynthese& evaluation, TypeListeSyntheses& liste,
                                const TypeDomaineHebdomadaire& semaines) const {
  const int32_t n = liste.nombre;
  if (n <= 1) return;
  std::vector<int32_t> indices = Ordonner(evaluation, liste, semaines, false, nullptr);
  // Entry indices[k] goes to k. The entries move within the list, one cycle
  // of the order at a time: no second list of entries is made, and the
  // entries beyond the count keep their values for the next synthesis.
  for (int32_t debut = 0; debut < n; ++debut) {
    if (indices[std::size_t(debut)] == debut) continue;
    TypeSynthesePlace gardee = std::move(liste.entrees[std::size_t(debut)]);
    int32_t k = debut;
    for (;;) {
      const int32_t source = indices[std::size_t(k)];
      indices[std::size_t(k)] = k;
      if (source == debut) {
        liste.entrees[std::size_t(k)] = std::move(gardee);
        break;
      }
      liste.entrees[std::size_t(k)] = std::move(liste.entrees[std::size_t(source)]);
      k = source;
    }
  }
}

void TSyntheseEvaluation::Synthetiser(IEvaluationSynthese& evaluation, TDiagnosticResoluteur& diagnostic,
                                      TypeSyntheseEvaluation& synthese, const TypeDomaineHebdomadaire& semaines,
                                      bool aLiberer) const {
  Remplir(evaluation, diagnostic, synthese, semaines, aLiberer);
  // A lone free place is never compared: its value would not be read.
  if (synthese[0].nombre >= 2) RemplirValeurs(evaluation, synthese[0]);
  for (TypeListeSyntheses& l : synthese) Trier(evaluation, l, semaines);
}

int32_t TSyntheseEvaluation::MeilleurePlaceLibre(IEvaluationSynthese& evaluation, TDiagnosticResoluteur& diagnostic,
                                                 TypeSyntheseEvaluation& synthese,
                                                 const TypeDomaineHebdomadaire& semaines) const {
  Remplir(evaluation, diagnostic, synthese, semaines, false);
  // The answer is the first entry with some week in the sorted order: with
  // one such entry or none, it is known without values nor sort. A course
  // that finds no place, or only one, asks no value of its places.
  const TypeListeSyntheses& libres = synthese[0];
  int32_t seule = -1, avecSemaines = 0;
  for (int32_t i = 0; i < libres.nombre && avecSemaines < 2; ++i)
    if (!libres.entrees[std::size_t(i)].semaines.EstVide()) {
      seule = i;
      ++avecSemaines;
    }
  if (avecSemaines < 2) return seule;
  // The order is a strict weak one (usable symptoms, then the value's total
  // over the weeks, then the slot), so an entry with weeks that comes
  // strictly before every other entry with weeks is first among them in any
  // sorted order, and the sort needs no running: one pass finds it, and
  // only the entries with weeks need their values. Only a tie for first
  // place is left to the sort, whose way with equal entries then decides.
  TypeListeSyntheses& liste = synthese[0];
  for (int32_t i = 0; i < liste.nombre; ++i) {
    TypeSynthesePlace& e = liste.entrees[std::size_t(i)];
    if (!e.semaines.EstVide()) evaluation.RemplirValeurPlace(Point(e.jour, e.creneau), e.valeur);
  }
  int32_t meilleure = -1;
  bool egalite = false;
  for (int32_t i = 0; i < liste.nombre; ++i) {
    const TypeSynthesePlace& e = liste.entrees[std::size_t(i)];
    if (e.semaines.EstVide()) continue;
    if (meilleure < 0) {
      meilleure = i;
      continue;
    }
    const int64_t c = Comparer(evaluation, e, liste.entrees[std::size_t(meilleure)], semaines);
    if (c < 0) {
      meilleure = i;
      egalite = false;
    } else if (c == 0) {
      egalite = true;
    }
  }
  if (!egalite) return meilleure;
  for (int32_t i = 0; i < liste.nombre; ++i) {
    TypeSynthesePlace& e = liste.entrees[std::size_t(i)];
    if (e.semaines.EstVide()) evaluation.RemplirValeurPlace(Point(e.jour, e.creneau), e.valeur);
  }
  int32_t premier = -1;
  const std::vector<int32_t> indices = Ordonner(evaluation, synthese[0], semaines, true, &premier);
  return premier < 0 ? -1 : indices[std::size_t(premier)];
}

void TSyntheseEvaluation::RemplirValeurs(IEvaluationSynthese& evaluation, TypeListeSyntheses& liste) const {
  for (int32_t i = 0; i < liste.nombre; ++i) {
    TypeSynthesePlace& e = liste.entrees[std::size_t(i)];
    evaluation.RemplirValeurPlace(Point(e.jour, e.creneau), e.valeur);
  }
}

void TSyntheseEvaluation::Remplir(IEvaluationSynthese& evaluation, TDiagnosticResoluteur& diagnostic,
                                  TypeSyntheseEvaluation& synthese, const TypeDomaineHebdomadaire& semaines,
                                  bool aLiberer) const {
  diagnostic.LireLiberation(aLiberer);
  for (TypeListeSyntheses& l : synthese) l.nombre = 0;
  TypeParcoursZone parcours;
  DebuterParcours(parcours, evaluation.Zone());
  TypeDomaineHebdomadaire choisies;
  while (PointSuivant(parcours)) {
    const TypePointPlace p = parcours.point;
    const uint32_t numero = evaluation.NumeroPlace(p);
    // The choice of weeks depends on the place alone: it is made only for
    // a place that goes into a list.
    if (!evaluation.EvaluerPlace(p, diagnostic)) continue;
    TypeListeSyntheses* liste = nullptr;
    if (diagnostic.EstPossible()) liste = &synthese[0];
    else if (aLiberer && diagnostic.EstLiberable()) liste = &synthese[1];
    else continue;
    evaluation.ChoisirSemaines(p, semaines, choisies);
    // Every field is written: the entry may be one an earlier synthesis left.
    TypeSynthesePlace& e = EntreeSyntheseSuivante(*liste);
    e.jour = p.jour;
    e.creneau = p.place;
    e.place = numero;
    e.semaines = choisies;
    e.symptomes = diagnostic.Symptomes();
    if (liste == &synthese[0]) {
      e.semainesIrremediables = DomaineVide;
      e.semainesGenees = DomaineVide;
      e.genants.Vider();
      // The value is filled once the list is known to need it
      // (RemplirValeurs); a value reads only the prepared evaluation, not
      // the diagnosis of its place.
    } else {
      // The order compares the values of two entries that both have one.
      e.valeur.reset();
      diagnostic.SemainesIrremediables(e.semainesIrremediables);
      diagnostic.SemainesGenees(e.semainesGenees);
      diagnostic.Genants(e.genants);
    }
  }
}

int32_t TSyntheseEvaluation::CompterPossibles(IEvaluationSynthese& evaluation, TDiagnosticResoluteur& diagnostic,
                                              const TypeDomaineHebdomadaire& semaines) const {
  diagnostic.LireLiberation(false);
  int32_t nombre = 0;
  TypeParcoursZone parcours;
  DebuterParcours(parcours, evaluation.Zone());
  TypeDomaineHebdomadaire choisies;
  while (PointSuivant(parcours)) {
    const TypePointPlace p = parcours.point;
    if (!evaluation.EvaluerPlace(p, diagnostic) || !diagnostic.EstPossible()) continue;
    evaluation.ChoisirSemaines(p, semaines, choisies);
    if (Masque64(choisies) != 0) ++nombre;
  }
  return nombre;
}

}  // namespace vt
