#include "solver/search/PlacementAuto.h"

#include <algorithm>
#include <exception>

#include "database/bases/NetBaseApplication.h"
#include "domain/acces/GardeCalcul.h"
#include "domain/cours/OperationUtilisateur.h"
#include "foundation/services/AvancerPatience.h"
#include "foundation/services/CrochetsEcrans.h"
#include "solver/search/AnalyseEchec.h"
#include "solver/search/Pilotes.h"
#include "solver/search/Semaines.h"
#include "solver/search/Synthese.h"

namespace vt {

using recherche::Inter;
using recherche::Moins;

namespace {

// The user operation of the run, closed on every way out.
class TOperationPlacement {
 public:
  explicit TOperationPlacement(IMondeRecherche& monde) : monde_(monde) {
    monde_.DebuterOperation(OU_PlacementAutomatique);
  }
  ~TOperationPlacement() { monde_.TerminerOperation(); }
  TOperationPlacement(const TOperationPlacement&) = delete;
  TOperationPlacement& operator=(const TOperationPlacement&) = delete;

 private:
  IMondeRecherche& monde_;
};

}  // namespace

namespace {

// The count and the best place of a course on its prepared evaluation; the
// course record is the one the evaluation was made from.
int32_t CompterSurEvaluation(IEvaluationSynthese& evaluation, const TypeCoursRecherche& c,
                             const TypeDomaineHebdomadaire& semaines) {
  TDiagnosticResoluteur diagnostic(semaines, c.Fractionnable(), TEnsembleCardinal(), 0);
  return TSyntheseEvaluation().CompterPossibles(evaluation, diagnostic, semaines);
}

int32_t MeilleureSurEvaluation(IEvaluationSynthese& evaluation, uint32_t cours, const TypeCoursRecherche& c,
                               const TypeDomaineHebdomadaire& semaines, TypeMeilleurePlace& meilleure) {
  TDiagnosticResoluteur diagnostic(semaines, c.Fractionnable(), TEnsembleCardinal(), 0);
  // The best free place is the first of list 0 with some week: the places
  // to free are not wanted, nor the order of the places after it. The lists
  // are kept from one course to the next, so that their place values (2 KB
  // each, one per free place) are filled again rather than made and freed
  // at every choice.
  thread_local TypeSyntheseEvaluation synthese;
  const int32_t premiere = TSyntheseEvaluation().MeilleurePlaceLibre(evaluation, diagnostic, synthese, semaines);
  if (premiere >= 0) {
    const TypeSynthesePlace& e = synthese[0].entrees[std::size_t(premiere)];
    meilleure.cours = cours;
    meilleure.place = e.place;
    meilleure.semaines = e.semaines;
    meilleure.trouve = true;
  }
  int32_t nombre = 0;
  for (int32_t i = 0; i < synthese[0].nombre; ++i)
    if (!synthese[0].entrees[std::size_t(i)].semaines.EstVide()) ++nombre;
  return nombre;
}

// A course the run leaves in failure says why where its state is shown:
// the reason the analysis finds, else that no place was found for it. A
// reason the resolution of failures already wrote stays.
void ExpliquerEchec(IMondeRecherche& monde, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                    bool fractionnerFixes) {
  TypeCoursRecherche c;
  if (!monde.LireCours(cours, c) || c.etat != TypeEtatCours::EnEchec || c.EstPere() ||
      monde.RaisonEchec(cours) != TypeRaisonEchec::Indetermine)
    return;
  if (!AnalyserEchec(monde, cours, semaines, fractionnerFixes))
    monde.EcrireRaisonEchec(cours, TypeRaisonEchec::AucuneSolution, 0);
}

}  // namespace

int32_t PlacesPossibles(IMondeRecherche& monde, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                        TypeMeilleurePlace* meilleure) {
  if (meilleure) *meilleure = {};
  TypeCoursRecherche c;
  if (!monde.LireCours(cours, c) || c.duree == 0 || semaines.EstVide()) return 0;
  std::unique_ptr<IEvaluationSynthese> evaluation = monde.Evaluer(cours, semaines, monde.NombrePlaces(), false);
  if (!evaluation) return 0;
  if (!meilleure) return CompterSurEvaluation(*evaluation, c, semaines);
  return MeilleureSurEvaluation(*evaluation, cours, c, semaines, *meilleure);
}

void TPlacementAuto::MeilleurePlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                    TypeMeilleurePlace& meilleure, TEvaluationDonnee* sansPlace) {
  meilleure = {};
  TypeCoursRecherche c;
  if (!monde_.LireCours(cours, c) || c.duree == 0 || semaines.EstVide()) return;
  std::unique_ptr<IEvaluationSynthese> evaluation = monde_.Evaluer(cours, semaines, monde_.NombrePlaces(), false);
  if (!evaluation) return;
  MeilleureSurEvaluation(*evaluation, cours, c, semaines, meilleure);
  if (!meilleure.trouve && sansPlace) *sansPlace = {cours, semaines, std::move(evaluation)};
}

TPlacementAuto::TPlacementAuto(IMondeRecherche& monde, IProgressionCalculCours* progression, bool fractionnerFixes,
                               const TypeDomaineHebdomadaire& verrouillees, const TypeDomaineHebdomadaire& semaines,
                               uint32_t drapeaux)
    : monde_(monde),
      progression_(progression),
      semaines_(Moins(semaines, verrouillees)),
      verrouillees_(verrouillees),
      fractionnerFixes_(fractionnerFixes),
      drapeaux_(drapeaux) {
  // The solver reports through the window's own progress.
  if (!progression_) drapeaux_ &= ~PA_ResoudreEchecs;
}

bool TPlacementAuto::EstCandidat(const TypeCoursRecherche& c) {
  if (c.etat != TypeEtatCours::EnEchec && c.etat != TypeEtatCours::APoser) return false;
  if (c.EstPere() || c.duree == 0 || c.nombreSemaines == 0) return false;
  if (Inter(c.domainePotentiel, semaines_).EstVide()) return false;
  if (Moins(c.domainePotentiel, verrouillees_).EstVide()) return false;
  if (!fractionnerFixes_ && !c.Fractionnable() && !Inter(c.domainePotentiel, verrouillees_).EstVide()) return false;
  return !AReservationSalle(c.numero);
}

std::vector<uint32_t> TPlacementAuto::Candidats() {
  std::vector<uint32_t> t;
  for (uint32_t n : monde_.TousLesCours()) {
    TypeCoursRecherche c;
    if (monde_.LireCours(n, c) && c.Retenu() && EstCandidat(c)) t.push_back(n);
  }
  return t;
}

TypeDomaineHebdomadaire TPlacementAuto::SemainesAPlacer(const TypeCoursRecherche& c) const {
  if (c.Fractionnable() || fractionnerFixes_) return Inter(c.domainePotentiel, semaines_);
  return Moins(c.domainePotentiel, verrouillees_);
}

void TPlacementAuto::CompterPlacesPossibles(uint32_t cours, std::set<uint32_t>& comptes) {
  TypeCoursRecherche c;
  if (!monde_.LireCours(cours, c) || c.duree == 0) return;
  // A course is its own only son: read once, counted without a list made.
  const std::vector<uint32_t> fils = c.EstPere() ? monde_.FilsFiltres(cours, {}) : std::vector<uint32_t>();
  const std::size_t nombre = c.EstPere() ? fils.size() : 1;
  for (std::size_t k = 0; k < nombre; ++k) {
    const uint32_t n = c.EstPere() ? fils[k] : cours;
    if (!comptes.insert(n).second) continue;
    TypeCoursRecherche f = c;
    if (c.EstPere() && !monde_.LireCours(n, f)) continue;
    // Most of the courses a placement touches are placed, and a placed
    // course's count is read only if it is to place again (deposed by the
    // resolution of failures) before it is counted anew: it is owed until
    // then, and made when read.
    if (f.etat == TypeEtatCours::Pose || f.etat == TypeEtatCours::Impose) {
      MarquerDu(n, true);
      continue;
    }
    MarquerDu(n, false);
    NoterCompte(n, Compter(n, f, SemainesAPlacer(f)), f.parente);
  }
}

int32_t TPlacementAuto::Compter(uint32_t cours, const TypeCoursRecherche& c, const TypeDomaineHebdomadaire& semaines) {
  if (c.duree == 0 || semaines.EstVide()) return 0;
  std::unique_ptr<IEvaluationSynthese> evaluation = monde_.Evaluer(cours, semaines, monde_.NombrePlaces(), false);
  if (!evaluation) return 0;
  return CompterSurEvaluation(*evaluation, c, semaines);
}

void TPlacementAuto::NoterCompte(uint32_t cours, int32_t nombre, TypeParenteCours parente) {
  comptes_[cours] = nombre;
  if (cours < NumeroMarque) {
    if (cours >= compteParNumero_.size()) compteParNumero_.resize(std::size_t(cours) + 1 + cours / 2, SansCompte);
    compteParNumero_[cours] = nombre;
  }
  if (!ordreAJour_) return;
  ReclasserDansLOrdre(cours, {nombre, parente, cours});
}

void TPlacementAuto::ReclasserDansLOrdre(uint32_t cours, const TypeCleOrdre& cle) {
  auto [i, nouveau] = ordreCles_.try_emplace(cours, cle);
  if (!nouveau) {
    ordre_.erase(i->second);
    i->second = cle;
  }
  ordre_.insert(cle);
}

void TPlacementAuto::CompterPlacesPossiblesListe(const std::vector<uint32_t>& cours) {
  if (progression_) progression_->Phase(PPA_Comptage, true);
  std::set<uint32_t> comptes;
  uint32_t reste = uint32_t(cours.size());
  for (uint32_t n : cours) {
    if (Interrompu()) break;
    if (progression_) progression_->AfficherNombre(reste--);
    CompterPlacesPossibles(n, comptes);
    AvancerPatience();
  }
  if (progression_) {
    progression_->AfficherNombre(0);
    progression_->Phase(PPA_Comptage, false);
  }
}

void TPlacementAuto::RelireRestant(uint32_t cours) {
  auto i = clesRestants_.find(cours);
  if (i != clesRestants_.end()) {
    restants_.erase(i->second);
    clesRestants_.erase(i);
  }
  TypeCoursRecherche c;
  if (!monde_.LireCours(cours, c) || !c.Retenu()) return;
  if (c.etat == TypeEtatCours::APoser ? c.EstPere() : c.etat < TypeEtatCours::APoser) return;
  const TypeCleRestant cle{c.etat, c.parente, cours};
  restants_.insert(cle);
  clesRestants_.emplace(cours, cle);
}

void TPlacementAuto::RafraichirRestants() {
  // Asked after every batch of placements, which change few courses: the
  // courses the world says changed are read again, the others kept.
  std::vector<uint32_t>& changes = changesLus_;
  changes.clear();
  if (suiviRestants_ && monde_.CoursChanges(suiviRestants_, changes)) {
    RendreUniques(changes);
    for (uint32_t n : changes) RelireRestant(n);
    // The kept order is brought up to date with the same changes when it is
    // next reviewed.
    if (ordreAJour_) {
      changesOrdre_.insert(changesOrdre_.end(), changes.begin(), changes.end());
      // A run without review gathers a number per placement: kept to the
      // courses named, each once.
      if (changesOrdre_.size() > (std::size_t(1) << 16)) {
        RendreUniques(changesOrdre_);
      }
    }
  } else {
    restants_.clear();
    clesRestants_.clear();
    suiviRestants_ = monde_.SuivreCours();
    for (uint32_t n : monde_.TousLesCours()) RelireRestant(n);
    // What changed since the order was built is no longer known.
    OublierOrdre();
  }
}

void TPlacementAuto::RendreUniques(std::vector<uint32_t>& cours) {
  // The following names a course at every change of its record, the
  // resolution's trials and their undoing included: many times over for
  // few courses. Each is kept once, at its first mention, before the sort.
  // Numbers beyond the marks' range, never met in practice, are kept each
  // time and made unique after the sort.
  std::size_t k = 0;
  bool horsMarques = false;
  for (uint32_t n : cours) {
    if (n >= NumeroMarque) {
      horsMarques = true;
    } else {
      if (n >= vus_.size()) vus_.resize(std::size_t(n) + 1 + n / 2, false);
      if (vus_[n]) continue;
      vus_[n] = true;
    }
    cours[k++] = n;
  }
  cours.resize(k);
  for (uint32_t n : cours)
    if (n < NumeroMarque) vus_[n] = false;
  std::sort(cours.begin(), cours.end());
  if (horsMarques) cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
}

std::vector<uint32_t> TPlacementAuto::CoursAPoserParNumero() {
  RafraichirRestants();
  std::vector<uint32_t> t;
  const auto fin = restants_.lower_bound(TypeCleRestant{TypeEtatCours::NonPlacable, TypeParenteCours(0), 0});
  for (auto i = restants_.lower_bound(TypeCleRestant{TypeEtatCours::APoser, TypeParenteCours(0), 0}); i != fin; ++i)
    t.push_back(std::get<2>(*i));
  std::sort(t.begin(), t.end());
  return t;
}

bool TPlacementAuto::AReservationSalle(uint32_t cours) {
  // The requests are not the placement's to change: asked once per course.
  auto [i, nouveau] = reservations_.try_emplace(cours, false);
  if (nouveau) i->second = monde_.AReservationSalle(cours);
  return i->second;
}

bool TPlacementAuto::EstCandidatAPoser(const TypeCoursRecherche& c) {
  return c.Retenu() && c.etat == TypeEtatCours::APoser && !c.EstPere() && EstCandidat(c);
}

uint32_t TPlacementAuto::CoursLePlusContraint() {
  // The fewest places, then the table's order of courses to place (all in
  // the same state: by kind, then by number). Reading every course at every
  // choice cost as much as the counts on large tables: the order is built
  // once from the whole table, kept as the counts change, and a course that
  // is no longer a candidate leaves it when it comes first. The candidates
  // are among the courses to place that restants_ keeps.
  if (ordreAJour_ && ordreARevoir_) RevoirOrdreChanges();
  if (!ordreAJour_) {
    ordre_.clear();
    ordreCles_.clear();
    ordreARevoir_ = false;
    for (uint32_t n : CoursAPoserParNumero()) {
      TypeCoursRecherche c;
      if (!monde_.LireCours(n, c) || !EstCandidatAPoser(c)) continue;
      const TypeCleOrdre cle = CleOrdre(n, c);
      ordreCles_[n] = cle;
      ordre_.insert(cle);
    }
    ordreAJour_ = true;
    changesOrdre_.clear();
  }
  while (!ordre_.empty()) {
    const TypeCleOrdre cle = *ordre_.begin();
    const uint32_t n = std::get<2>(cle);
    TypeCoursRecherche c;
    const bool lu = monde_.LireCours(n, c);
    if (lu && EstCandidatAPoser(c)) {
      if (c.parente == std::get<1>(cle)) return n;
      // A course whose kind changed was split: the table is read again.
      OublierOrdre();
      return CoursLePlusContraint();
    }
    ordre_.erase(ordre_.begin());
    ordreCles_.erase(n);
  }
  return 0;
}

// A candidate's key in the order: its count of possible places, made when it
// has none or owes one, then its kind and number (the tie-break).
TPlacementAuto::TypeCleOrdre TPlacementAuto::CleOrdre(uint32_t n, const TypeCoursRecherche& c) {
  if (Compte(n) == SansCompte) {
    std::set<uint32_t> comptes;
    CompterPlacesPossibles(n, comptes);
  } else {
    PayerCompte(n);
  }
  return TypeCleOrdre{Compte(n), c.parente, n};
}

void TPlacementAuto::RevoirOrdreChanges() {
  // The courses that changed since the order was built or last reviewed are
  // read again, and each that is a candidate now is counted when it has no
  // count or owes one, and ranked again: every other candidate kept its
  // record, so its entry is as a new build of the order would make it. A
  // course that is no longer a candidate leaves the order when it comes
  // first, as it does between two reviews.
  RafraichirRestants();
  ordreARevoir_ = false;
  if (!ordreAJour_) return;
  // Each buffer keeps its room from one review to the next.
  std::vector<uint32_t>& changes = changesATraiter_;
  changes.clear();
  changes.swap(changesOrdre_);
  RendreUniques(changes);
  for (uint32_t n : changes) {
    TypeCoursRecherche c;
    if (!monde_.LireCours(n, c) || !EstCandidatAPoser(c)) continue;
    ReclasserDansLOrdre(n, CleOrdre(n, c));
  }
}

void TPlacementAuto::MarquerDu(uint32_t cours, bool du) {
  if (cours >= NumeroMarque) {
    if (du) dusAuDela_.insert(cours);
    else dusAuDela_.erase(cours);
    return;
  }
  if (cours >= dus_.size()) {
    if (!du) return;
    dus_.resize(std::size_t(cours) + 1 + cours / 2, false);
  }
  dus_[cours] = du;
}

bool TPlacementAuto::EstDu(uint32_t cours) const {
  if (cours >= NumeroMarque) return dusAuDela_.count(cours) != 0;
  return cours < dus_.size() && dus_[cours];
}

void TPlacementAuto::PayerCompte(uint32_t cours) {
  if (!EstDu(cours)) return;
  std::set<uint32_t> comptes;
  CompterPlacesPossibles(cours, comptes);
}

int32_t TPlacementAuto::NombreCoursSansPlace() {
  int32_t nombre = 0;
  // Read in place: a count made here changes none of them.
  RafraichirRestants();
  for (const TypeCleRestant& cle : restants_) {
    const uint32_t n = std::get<2>(cle);
    PayerCompte(n);
    if (Compte(n) <= 0) ++nombre;
    if (nombre >= 100) break;
  }
  return nombre == 0 ? 100 : nombre;
}

void TPlacementAuto::RemettreAPoser(const std::vector<uint32_t>& cours) {
  for (uint32_t n : cours) {
    TypeCoursRecherche c;
    if (!monde_.LireCours(n, c)) continue;
    if (c.etat != TypeEtatCours::EnEchec && monde_.RaisonEchec(n) != TypeRaisonEchec::Indetermine) continue;
    monde_.EcrireRaisonEchec(n, TypeRaisonEchec::Indetermine, 0);
    if (c.etat == TypeEtatCours::EnEchec) monde_.EcrireEtat(n, TypeEtatCours::APoser);
  }
}

void TPlacementAuto::Toucher(uint32_t cours) {
  const std::vector<uint32_t> lies = monde_.CoursLies(cours);
  touches_.insert(touches_.end(), lies.begin(), lies.end());
}

void TPlacementAuto::Placer(const std::vector<uint32_t>& candidats) {
  TOperationPlacement operation(monde_);
  if (!ConsentementApplication(recherche::EcranSupLePlacementAutomatique.Texte())) return;
  if (semaines_.EstVide()) return;
  if (!(drapeaux_ & PA_ArretPremierEchec)) RemettreAPoser(candidats);
  if (progression_) progression_->Actualiser();
  OublierOrdre();
  CompterPlacesPossiblesListe(candidats);
  touches_.clear();
  int32_t i = 0;
  if (progression_) progression_->Phase(PPA_Placement, true);
  bool arreter = false;
  int32_t j = NombreCoursSansPlace();
  // Course -> (weeks placed, weeks to place), in the order met.
  std::vector<std::tuple<uint32_t, TypeDomaineHebdomadaire, TypeDomaineHebdomadaire>> notes;

  for (;;) {
    AvancerPatience();
    if (Interrompu() || arreter) break;
    if (i < j) {
      ++i;
    } else {
      RendreUniques(touches_);
      CompterPlacesPossiblesListe(touches_);
      touches_.clear();
      if (Interrompu()) break;
      j = NombreCoursSansPlace();
      i = 0;
    }
    const uint32_t cours = CoursLePlusContraint();
    if (cours == 0) {
      if (progression_) {
        progression_->Actualiser();
        progression_->Phase(PPA_Amelioration, true);
      }
      AmeliorerPlacement();
      if (progression_) progression_->Phase(PPA_Amelioration, false);
      break;
    }
    TypeCoursRecherche c;
    if (!monde_.LireCours(cours, c)) break;
    const TypeDomaineHebdomadaire w = SemainesAPlacer(c);
    TypeMeilleurePlace meilleure;
    // A course without place goes to the resolution of failures, whose first
    // search evaluates it again with nothing changed but its state: it is
    // given this evaluation instead.
    TEvaluationDonnee sansPlace;
    MeilleurePlace(cours, w, meilleure, (drapeaux_ & PA_ResoudreEchecs) ? &sansPlace : nullptr);
    const uint32_t place = meilleure.trouve ? monde_.PlacerCours(cours, meilleure.place, meilleure.semaines) : 0;
    if (place != 0) {
      notes.emplace_back(cours, meilleure.semaines, w);
      Toucher(cours);
      // A course split by the placement leaves a part the kept order has
      // never seen, whichever of the two keeps the course's number.
      TypeCoursRecherche pose;
      if (place != cours || !monde_.LireCours(place, pose) || !(pose.domaineCours == c.domaineCours)) RevoirOrdre();
    } else {
      notes.emplace_back(cours, DomaineVide, w);
      // A course that stays to place would be chosen again for ever.
      if (!monde_.EcrireEtat(cours, TypeEtatCours::EnEchec)) break;
      bool echec = true;
      if (drapeaux_ & PA_ResoudreEchecs) {
        progression_->Phase(PPA_Solveur, true);
        echec = !ResoudreEchecs(monde_, progression_, semaines_, cours, 2, std::move(sansPlace));
        progression_->Phase(PPA_Solveur, false);
        // The resolution moves, puts back and splits courses of its own.
        RevoirOrdre();
        if (!echec) Toucher(cours);
      }
      if (echec) {
        ExpliquerEchec(monde_, cours, semaines_, fractionnerFixes_);
        ++j;
        if (drapeaux_ & PA_ArretPremierEchec) {
          arreter = true;
          arret_ = cours;
          if (progression_) {
            progression_->Phase(PPA_ArretEchec, true);
            progression_->AfficherNombre(cours);
          }
        }
      } else {
        i = j;
      }
    }
    monde_.SignalerModification();
    if (progression_) progression_->Actualiser();
  }

  std::vector<uint32_t> changes;
  for (const auto& [n, placees, aPlacer] : notes) changes.push_back(n);
  monde_.ActualiserCours(changes);
}

bool TPlacementAuto::NoterDeplacement(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines) {
  return deplacements_.emplace(cours, place, semaines.Semaines()).second;
}

void TPlacementAuto::DeplacerVersMeilleurePlace(uint32_t cours, std::set<uint32_t>& revoir, bool& change) {
  TypeCoursRecherche c;
  if (!monde_.LireCours(cours, c) || c.EstPere() || c.etat != TypeEtatCours::Pose) return;
  if (Inter(c.domainePotentiel, semaines_).EstVide()) return;
  TypeMeilleurePlace m;
  PlacesPossibles(monde_, cours, SemainesAPlacer(c), &m);
  if (!m.trouve || (m.place == c.place && m.semaines == c.domaineCours)) return;
  if (!c.Fractionnable() && uint32_t(NombreSemainesDomaine(m.semaines)) != c.nombreSemaines) return;
  if (!Inter(m.semaines, verrouillees_).EstVide()) return;
  // A move tried once is never tried again: the phase ends.
  if (!NoterDeplacement(cours, m.place, m.semaines)) return;
  for (uint32_t n : monde_.CoursLies(cours)) revoir.insert(n);
  change = true;
  monde_.PlacerCours(cours, m.place, m.semaines);
}

void TPlacementAuto::AmeliorerPlacement() {
  monde_.EmpilerPosition();
  deplacements_.clear();
  std::set<uint32_t> aRevoir;
  for (uint32_t n : monde_.TousLesCours()) {
    TypeCoursRecherche c;
    if (monde_.LireCours(n, c) && c.etat == TypeEtatCours::Pose && !c.EstPere() &&
        !Inter(c.domainePotentiel, semaines_).EstVide())
      aRevoir.insert(n);
  }
  bool change = true;
  while (!aRevoir.empty() && change) {
    AvancerPatience();
    if (Interrompu()) break;
    change = false;
    std::set<uint32_t> suivants;
    for (uint32_t n : aRevoir) DeplacerVersMeilleurePlace(n, suivants, change);
    aRevoir = std::move(suivants);
  }

  for (uint32_t n : monde_.TousLesCours()) {
    TypeCoursRecherche c;
    if (!monde_.LireCours(n, c) || c.etat != TypeEtatCours::EnEchec || c.EstPere() || !c.Retenu() ||
        c.duree == 0)
      continue;
    AvancerPatience();
    if (Interrompu()) break;
    TypeMeilleurePlace m;
    PlacesPossibles(monde_, n, SemainesAPlacer(c), &m);
    if (m.trouve) monde_.PlacerCours(n, m.place, m.semaines);
  }
  if (progression_) progression_->Actualiser();
  monde_.DepilerPosition();
}

namespace {

// After the run, whatever happened: the fathers compacted once no calculation
// runs (compaction waits for its end), the placement mode given back, then
// the occupation rates and the displays brought up to date. Each step runs
// even when one before it raised; the first error is kept for the caller.
void TerminerPlacementAutomatique(IMondeRecherche& monde, bool interactif, std::exception_ptr& erreur) {
  const auto etape = [&erreur](auto&& f) {
    try {
      f();
    } catch (...) {
      if (!erreur) erreur = std::current_exception();
    }
  };
  etape([&] { monde.CompacterPeres(); });
  DefinirPlacementInteractif(interactif);
  etape([] { CalculerTauxOccupationRessources(); });
  etape([] { ActualiserAffichageCourant(); });
  etape([&] { monde.ActualiserCours({}); });
  etape([&] { monde.DepilerPosition(); });
}

}  // namespace

uint32_t PlacerAutomatiquement(IMondeRecherche& monde, IProgressionCalculCours* progression, uint32_t drapeaux,
                               const TypeDomaineHebdomadaire& semaines) {
  monde.EmpilerPosition();
  const bool interactif = PlacementInteractif();
  uint32_t arret = 0;
  std::exception_ptr erreur;
  try {
    ViderSelectionListeCours();
    // Placements of this run skip what a user's move on a grid asks.
    DefinirPlacementInteractif(false);
    TGardeCalcul calcul;
    TPlacementAuto placement(monde, progression, monde.FractionnerFixes(), monde.SemainesVerrouillees(), semaines,
                             drapeaux);
    placement.Placer(placement.Candidats());
    arret = placement.CoursArret();
  } catch (...) {
    // The run's own error goes on; one of the closing steps would hide it.
    std::exception_ptr suivante;
    TerminerPlacementAutomatique(monde, interactif, suivante);
    throw;
  }
  TerminerPlacementAutomatique(monde, interactif, erreur);
  if (erreur) std::rethrow_exception(erreur);
  return arret;
}

}  // namespace vt
