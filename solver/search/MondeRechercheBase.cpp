#include "solver/search/MondeRechercheBase.h"

#include <algorithm>

#include "base/temps/Grille.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/NetBaseTrans.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/CompactageCours.h"
#include "domain/cours/Cours.h"
#include "domain/placement/Placement.h"
#include "foundation/services/AvancerPatience.h"

namespace vt {

namespace {

TFabriqueEvaluationRecherche& Fabrique() {
  static TFabriqueEvaluationRecherche fabrique;
  return fabrique;
}
TSemainesSansPlace& CalculSansPlace() {
  static TSemainesSansPlace calcul;
  return calcul;
}
std::map<uint32_t, std::pair<TypeRaisonEchec, uint32_t>>& Raisons() {
  static std::map<uint32_t, std::pair<TypeRaisonEchec, uint32_t>> raisons;
  return raisons;
}

class TTransactionBase : public ITransactionRecherche {
 public:
  explicit TTransactionBase(TNetTransaction* t) : t_(t) {}
  ~TTransactionBase() override {
    if (t_) Annuler();
  }
  void Valider() override { std::exchange(t_, nullptr)->Valider(); }
  void Annuler() override { std::exchange(t_, nullptr)->Annuler(); }

 private:
  TNetTransaction* t_;
};

// A transaction that has nothing to roll back, for a base without transactions.
class TSansTransaction : public ITransactionRecherche {
 public:
  void Valider() override {}
  void Annuler() override {}
};

}  // namespace

TFabriqueEvaluationRecherche InstallerEvaluationRecherche(TFabriqueEvaluationRecherche fabrique) {
  return std::exchange(Fabrique(), std::move(fabrique));
}

TSemainesSansPlace InstallerSemainesSansPlace(TSemainesSansPlace calcul) {
  return std::exchange(CalculSansPlace(), std::move(calcul));
}

std::pair<TypeRaisonEchec, uint32_t> RaisonEchecCours(uint32_t cours) {
  auto i = Raisons().find(cours);
  return i == Raisons().end() ? std::pair{TypeRaisonEchec::Indetermine, 0u} : i->second;
}

TMondeRechercheBase::TMondeRechercheBase() : base_(BaseCourante()) {}
TMondeRechercheBase::~TMondeRechercheBase() = default;

bool TMondeRechercheBase::LireCours(uint32_t cours, TypeCoursRecherche& c) {
  const TypePortPlacement& port = PortPlacement();
  TypeCoursXi x;
  if (!port.Lire || !port.Lire(cours, x)) return false;
  c.numero = cours;
  c.pere = port.Pere ? port.Pere(cours) : 0;
  c.parente = Parente(x);
  c.etat = Etat(x);
  c.domaineCours = x.domaineCours.semaines;
  c.domainePotentiel = x.domainePotentiel.semaines;
  c.mobile = x.coursMobile != 0;
  c.fractionnement = TypeFractionnement(x.fractionnement);
  c.place = x.place;
  c.duree = x.duree;
  c.nombreSemaines = x.nombreSemaines;
  c.extrait = x.extraction != 0;
  c.filtre = x.filtre != 0;
  return true;
}

std::vector<uint32_t> TMondeRechercheBase::TousLesCours() {
  std::vector<uint32_t> tous;
  if (!XiCours) return tous;
  XiEmpiler(XiCours);
  for (bool trouve = XiPremier(XiCours, 1); trouve; trouve = XiSuivant(XiCours, 1))
    tous.push_back(XiArticleCourant(XiCours));
  XiDepiler(XiCours);
  std::sort(tous.begin(), tous.end());
  return tous;
}

std::vector<uint32_t> TMondeRechercheBase::FilsFiltres(uint32_t pere, const std::vector<TypeEtatCours>& etats) {
  std::vector<uint32_t> fils;
  const TypePortPlacement& port = PortPlacement();
  if (!port.Fils) return fils;
  for (uint32_t f : port.Fils(pere)) {
    TypeCoursXi x;
    if (port.Lire && port.Lire(f, x) && (etats.empty() || std::count(etats.begin(), etats.end(), Etat(x))))
      fils.push_back(f);
  }
  return fils;
}

TypeDomaineHebdomadaire TMondeRechercheBase::SemainesVerrouillees() {
  return PortPlacement().SemainesVerrouillees ? PortPlacement().SemainesVerrouillees() : DomaineVide;
}

uint32_t TMondeRechercheBase::NombrePlaces() {
  return PortPlacement().NombrePlaces ? PortPlacement().NombrePlaces() : GrilleCoursCourante().NombrePlaces();
}

uint32_t TMondeRechercheBase::PlacesParJour() { return vt::PlacesParJour(); }

std::unique_ptr<ITransactionRecherche> TMondeRechercheBase::DebuterTransaction() {
  if (auto* base = dynamic_cast<TNetBaseTrans*>(base_)) return std::make_unique<TTransactionBase>(base->DebuterTransaction());
  return std::make_unique<TSansTransaction>();
}

uint32_t TMondeRechercheBase::PlacerCours(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines) {
  const TypeResultatPlacement r = PlacerEtEcrire(cours, TypeEtatCours::Pose, place, semaines, 0, DomainePlein, false);
  return r.coursResultat;
}

uint32_t TMondeRechercheBase::DeposerCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool,
                                           TypeDomaineHebdomadaire& deposees) {
  TypeResultatPlacement r;
  deposees = vt::DeposerCours(cours, semaines, r);
  return r.coursResultat != 0 ? r.coursResultat : (deposees.EstVide() ? 0 : cours);
}

std::unique_ptr<IEvaluationSynthese> TMondeRechercheBase::Evaluer(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                                  uint32_t restriction, bool occupationSeule) {
  return Fabrique() ? Fabrique()(cours, semaines, restriction, occupationSeule) : nullptr;
}

TypeRaisonEchec TMondeRechercheBase::RaisonEchec(uint32_t cours) { return RaisonEchecCours(cours).first; }

void TMondeRechercheBase::EcrireRaisonEchec(uint32_t cours, TypeRaisonEchec raison, uint32_t ressource) {
  if (raison == TypeRaisonEchec::Indetermine) Raisons().erase(cours);
  else Raisons()[cours] = {raison, ressource};
}

TypeDomaineHebdomadaire TMondeRechercheBase::SemainesSansPlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  return CalculSansPlace() ? CalculSansPlace()(cours, semaines, fractionnerFixes) : DomaineVide;
}

void TMondeRechercheBase::DebuterOperation(uint8_t genre) {
  operations_.push_back(TOperationUtilisateur::CreerNotifieurPourBase(genre, base_));
}

void TMondeRechercheBase::TerminerOperation() {
  if (!operations_.empty()) operations_.pop_back();
}

void TMondeRechercheBase::EmpilerPosition() { EmpilerPositionCours(); }
void TMondeRechercheBase::DepilerPosition() { DepilerPositionCours(); }

void TMondeRechercheBase::ActualiserCours(const std::vector<uint32_t>&) { ActualiserGrillesAffichees(); }

bool TMondeRechercheBase::AReservationSalle(uint32_t cours) { return TCours::AReservationSalle(cours); }

bool TMondeRechercheBase::EcrireEtat(uint32_t cours, TypeEtatCours etat) {
  const TypePortPlacement& port = PortPlacement();
  TypeCoursXi x;
  if (!port.Lire || !port.Ecrire || !port.Lire(cours, x)) return false;
  x.etat = uint8_t(etat);
  if (!EstPlace(x.etat)) x.place = NombrePlaces();
  port.Ecrire(cours, x);
  return true;
}

std::vector<uint32_t> TMondeRechercheBase::CoursLies(uint32_t cours) {
  const TypePortPlacement& port = PortPlacement();
  return port.CoursDesRessources ? port.CoursDesRessources(cours, DomainePlein) : std::vector<uint32_t>{};
}

void TMondeRechercheBase::SignalerModification() { SignalerModificationBase(); }

void TMondeRechercheBase::CompacterPeres() { CompacterCoursPeres(); }

}  // namespace vt
