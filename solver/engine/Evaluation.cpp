/*
 * Runs one course's constraints over a place and turns the outcome into a choice of weeks.
 * EvaluerPlace lets the constraints fill a diagnosis until it says stop, and ValeurPlace passes
 * them a place value to fill. ChoisirSemaines prepares the week evaluators for the place, ranks
 * the candidate weeks by weighted score, then offers them in that order for acceptance. The
 * possibility evaluator calls EvaluerPlace back on the same evaluation, with a diagnosis of its
 * own. Evaluators have to be prepared for a place before they are asked about a week.
 */
#include "solver/engine/Evaluation.h"

#include <bit>

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
D DomaineEvaluation(uint64_t v) { return Domaine64(v); }
struct EtiquetteContraintes;
using TypeReserveContraintes = TReserveFil<std::unique_ptr<TContrainteEval>, EtiquetteContraintes>;
}  // namespace

// The constraint list takes the room the thread's last evaluation left: one
// evaluation follows another, each made anew.
TEvaluation::TEvaluation(std::unique_ptr<TContexteEvalCours> contexte) : contexte_(std::move(contexte)) {
  TypeReserveContraintes::Prendre(contraintes_);
  contraintes_.reserve(20);
}

TEvaluation::~TEvaluation() {
  // Emptied before Rendre, which swaps the vector as it stands: constraints left in it would
  // outlive the context they read.
  contraintes_.clear();
  evaluateurs_.clear();
  TypeReserveContraintes::Rendre(contraintes_);
}

void TEvaluation::AjouterContrainte(std::unique_ptr<TContrainteEval> contrainte) {
  if (contrainte) contraintes_.push_back(std::move(contrainte));
}

bool TEvaluation::EvaluerPlace(const TypePointPlace& p, TDiagnosticPlace& d, bool garder) {
  if (!garder) d.Reinitialiser();
  const bool dans = ZoneContientPoint(contexte_->ZoneEvaluation(), p);
  // With no week left neither the grid nor the constraints are asked, yet the answer still tells
  // whether the place is inside.
  if (Masque64(d.SemainesRestantes()) == 0) return dans;
  if (!dans) {
    d.HorsGrille();
    return false;
  }
  for (const auto& c : contraintes_) {
    // Once the diagnosis says stop (no week left to examine), no later
    // constraint is asked.
    if (d.Arreter()) break;
    c->Evaluer(p, d);
  }
  return true;
}

bool TEvaluation::ValeurPlace(const TypePointPlace& p, TValeurPlace& v, bool garder) {
  if (!garder) v.Reinitialiser();
  if (!ZoneContientPoint(contexte_->ZoneEvaluation(), p)) return false;
  for (const auto& c : contraintes_) c->ValeursSemaines(p, v);
  return true;
}

void TEvaluation::EvaluateursDomaine(TypeEvaluateurs& liste) {
  // The evaluator's constructor calls CreerDiagnostic, pure virtual here, so this cannot run from
  // TEvaluation's own constructor.
  liste.push_back(std::make_unique<TEvaluateurDomainePossibilite>(*this));
}

const TEvaluation::TypeEvaluateurs& TEvaluation::Evaluateurs() {
  if (!evaluateursFaits_) {
    // The list is built once: a constraint added after this gets no evaluator in it.
    evaluateursFaits_ = true;
    EvaluateursDomaine(evaluateurs_);
    for (const auto& c : contraintes_)
      if (auto e = c->EvaluateurDomaine()) evaluateurs_.push_back(std::move(e));
  }
  return evaluateurs_;
}

void TEvaluation::ChoisirSemaines(const TypePointPlace& p, const D& candidates, D& choisies, D& bloquees, bool repli) {
  const uint64_t w = Masque64(contexte_->Semaines()) & Masque64(candidates);
  uint64_t choix = 0, bloque = 0;
  const TypeEvaluateurs& evaluateurs = Evaluateurs();
  for (const auto& e : evaluateurs) e->Preparer(p, DomaineEvaluation(w));

  // Weeks by decreasing score, equal scores by ascending week: an insertion
  // into a fixed array keeps the choice free of heap calls.
  struct Entree {
    int64_t cle;
    int semaine;
  };
  std::array<Entree, 52> ordre;
  std::size_t n = 0;
  for (uint64_t m = w; m; m &= m - 1) {
    const int s = std::countr_zero(m);
    int64_t score = 0;
    for (const auto& e : evaluateurs) {
      // Each product fits in 63 bits; only a sum of several extreme ones
      // could leave 64, and then it keeps to the end it was heading for.
      const int64_t produit = int64_t(e->Poids()) * int64_t(e->ValeurSemaine(s));
      if (__builtin_add_overflow(score, produit, &score)) score = produit < 0 ? INT64_MIN : INT64_MAX;
    }
    // A week at level 2 brings -2 * 2147483647 = -4294967294, far below INT32_MIN; a free one
    // brings 0. A blocked week stays in the order and can still be chosen.
    if (score <= int64_t(INT32_MIN)) bloque |= uint64_t(1) << s;
    // INT64_MIN has no positive counterpart, so its key is set to the largest one.
    const int64_t cle = score == INT64_MIN ? INT64_MAX : -score;
    std::size_t i = n++;
    // Strictly greater, so equal keys keep the ascending order of the scan: scores 5, 9, 5 on
    // weeks 3, 4, 7 give 4, 3, 7.
    for (; i > 0 && ordre[i - 1].cle > cle; --i) ordre[i] = ordre[i - 1];
    ordre[i] = {cle, s};
  }

  bool termine = false;
  for (std::size_t i = 0; i < n && !termine; ++i) {
    const int s = ordre[i].semaine;
    bool refusee = false;
    for (const auto& e : evaluateurs) {
      const TypeAcceptationSemaine r = e->AccepterSemaine(s, repli, DomaineEvaluation(choix));
      // Ends the whole choice without this week, whereas a refusal drops the week alone and goes
      // on to the next.
      if (r == ChoixTermine) {
        termine = true;
        break;
      }
      if (r == SemaineRefusee) {
        refusee = true;
        break;
      }
    }
    if (!termine && !refusee) choix |= uint64_t(1) << s;
  }
  choisies = DomaineEvaluation(choix);
  bloquees = DomaineEvaluation(bloque);
  if (repli && !termine && choix == 0) {
    // The first set starts from all the candidates, so it can hold weeks outside the context's,
    // which were not scored.
    const TypeInfosSemaines infos{DomaineEvaluation(Masque64(candidates) & ~bloque), DomaineEvaluation(bloque),
                                  candidates};
    for (const auto& e : evaluateurs) e->SansSemaine(p, infos);
  }
}

void TEvaluation::ChoisirSemainesSansBlocage(const TypePointPlace& p, const D& candidates, D& choisies) {
  const uint64_t w = Masque64(contexte_->Semaines()) & Masque64(candidates);
  // No common week at all also goes this way, and ends with an empty choice.
  if (!std::has_single_bit(w)) {
    D bloquees;
    ChoisirSemaines(p, candidates, choisies, bloquees, false);
    return;
  }
  // As ChoisirSemaines with its one week: taken unless an evaluator ends the
  // choice or refuses it.
  const TypeEvaluateurs& evaluateurs = Evaluateurs();
  for (const auto& e : evaluateurs) e->PreparerAcceptation(p, DomaineEvaluation(w));
  const int s = std::countr_zero(w);
  // Emptied first, so that the early return below leaves no week chosen.
  choisies = DomaineVide;
  for (const auto& e : evaluateurs)
    if (e->AccepterSemaine(s, false, DomaineVide) != SemaineAcceptee) return;
  choisies = DomaineEvaluation(w);
}

void TEvaluation::OccupationsALaPlace(const TypePointPlace& p, TypeNumerosEtDomaines& liste) const {
  // Liste folds the table's waiting spans into its lists, so the table's storage may change
  // although this method is const.
  if (const TDomaineParIdParPlace* o = contexte_->Occupation())
    o->Liste(p, liste);
  else
    liste.Vider();
}

void TEvaluation::CompterPlacesPossiblesParJour(TDiagnosticPlace& d, std::map<int32_t, int32_t>& parJour) {
  TypeParcoursZone parcours;
  DebuterParcours(parcours, contexte_->ZoneEvaluation());
  while (PointSuivant(parcours)) {
    EvaluerPlace(parcours.point, d, false);
    // Adds to the counts already in parJour; a day without a possible place gets no entry from
    // here.
    if (d.EstPossible()) ++parJour[parcours.point.jour];
  }
}

// ---- Possibility of the weeks -----------------------------------------------------------------

TEvaluateurDomainePossibilite::TEvaluateurDomainePossibilite(TEvaluation& evaluation)
    : evaluation_(evaluation), diagnostic_(evaluation.CreerDiagnostic()) {
  niveaux_.fill(-1);
}

// Makes Niveau answer 0 for any week, so AccepterSemaine accepts them all without the place being
// evaluated.
void TEvaluateurDomainePossibilite::PreparerAcceptation(const TypePointPlace&, const D&) {
  niveauAccepte_ = -1;
  niveaux_.fill(-1);
  sansDiagnostic_ = true;
}

void TEvaluateurDomainePossibilite::Preparer(const TypePointPlace& place, const D& semaines) {
  sansDiagnostic_ = false;
  niveauAccepte_ = -1;
  diagnostic_->Creer(semaines);
  niveaux_.fill(-1);
  // The returned bool can be ignored: a place outside the zone is reported to the diagnosis by
  // HorsGrille.
  evaluation_.EvaluerPlace(place, *diagnostic_, false);
  parGroupes_ = diagnostic_->SemainesDesGroupes(groupes_);
}

int32_t TEvaluateurDomainePossibilite::Niveau(int semaine) {
  if (semaine < 1 || semaine > 52) return 0;
  int32_t& n = niveaux_[std::size_t(semaine - 1)];
  if (sansDiagnostic_) return 0;
  if (n < 0) {
    std::array<bool, 3> groupes{};
    // Bit `semaine` of each mask: week 5 set in groups 0 and 1 gives level 3, the higher group
    // winning.
    if (parGroupes_)
      for (std::size_t g = 0; g < 3; ++g) groupes[g] = (groupes_[g] >> semaine) & 1;
    else
      diagnostic_->SemainesParNiveau(semaine, groupes);
    n = NiveauSemaine(groupes);
  }
  return n;
}

TypeAcceptationSemaine TEvaluateurDomainePossibilite::AccepterSemaine(int semaine, bool, const D&) {
  const int32_t n = Niveau(semaine);
  // The first week asked fixes the level, and the first week at another level ends the choice:
  // levels 0, 0, 3 keep two weeks.
  if (niveauAccepte_ < 0) {
    niveauAccepte_ = n;
    return SemaineAcceptee;
  }
  return n != niveauAccepte_ ? ChoixTermine : SemaineAcceptee;
}

}  // namespace vt
