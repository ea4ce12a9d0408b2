#include "solver/search/MondeRechercheBase.h"

#include <algorithm>

#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/matieres/SupMatiere.h"
#include "data/matieres/SupRelationMatieres.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/RessourcesAssociees.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/NetBaseTrans.h"
#include "database/xi/Xi.h"
#include "database/xi/XiObj.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/CompactageCours.h"
#include "domain/cours/Cours.h"
#include "domain/placement/EcouteStore.h"
#include "domain/placement/Placement.h"
#include "foundation/services/AvancerPatience.h"
#include "solver/search/Semaines.h"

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
TJoursFeriesAnalyse& CalculFeries() {
  static TJoursFeriesAnalyse calcul;
  return calcul;
}
std::map<uint32_t, std::pair<TypeRaisonEchec, uint32_t>>& Raisons() {
  static std::map<uint32_t, std::pair<TypeRaisonEchec, uint32_t>> raisons;
  return raisons;
}

bool LireRessourceAnalyse(uint32_t numero, TypeRessourceAnalyse& r) {
  TypeRessourceXi x{};
  if (numero == 0 || !TRessource::LireArticle(numero, x)) return false;
  r.numero = numero;
  r.genre = x.genre;
  r.maxHeuresJour = x.maxHeuresJour;
  r.maxHeuresSemaine = x.maxHeuresHebdo;
  TCardinalDynArray salles;
  r.groupeDeSalles = x.genre == TypeGenreRessource::Salle && SallesDuGroupeDeSalles(numero, salles) >= 2;
  return true;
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

// The numbers of the course records changed since the following started, as
// the course store tells its indexes (undoing included). One following at a
// time: a new one, a store replaced or emptied, or more changes than are
// worth keeping make the former following lost.
class TSuiviChangementsCours final : public IGardienStore {
 public:
  // Never destroyed: a store that outlives it at the program's end still
  // tells it that it goes.
  static TSuiviChangementsCours& Instance() {
    static TSuiviChangementsCours* instance = new TSuiviChangementsCours;
    return *instance;
  }

  uint64_t Suivre() {
    store_ = SuivreStore(XiCours, store_, *this);
    Vider();
    perdu_ = false;
    return store_ ? ++generation_ : 0;
  }

  bool Changes(uint64_t suivi, std::vector<uint32_t>& changes) {
    if (suivi == 0 || suivi != generation_) return false;
    store_ = SuivreStore(XiCours, store_, *this);
    if (perdu_ || !store_) return false;
    changes.insert(changes.end(), changes_.begin(), changes_.end());
    Vider();
    return true;
  }

  void ArticleChange(uint32_t numero, const void*) noexcept override {
    if (perdu_) return;
    // A course changes many times between two reads (the resolution's
    // trials and their undoing): it is named once.
    if (numero < nommes_.size() && nommes_[numero]) return;
    // A following read again from the table is cheaper than a list that
    // names the whole table many times over.
    if (changes_.size() >= ChangesGardes) {
      Perdre();
      return;
    }
    try {
      // Listed before it is marked: a mark without its entry would hide the
      // course's later changes, since emptying clears the marks of the
      // entries only.
      changes_.push_back(numero);
      if (numero < NumeroMarque) {
        if (numero >= nommes_.size()) nommes_.resize(std::size_t(numero) + 1 + numero / 2, false);
        nommes_[numero] = true;
      }
    } catch (...) {
      Perdre();
    }
  }

  void ToutOublier(const void* store) noexcept override {
    if (store && store != store_) return;
    Perdre();
    if (store) store_ = nullptr;
  }

 private:
  static constexpr std::size_t ChangesGardes = std::size_t(1) << 20;
  // Numbers below this are marked once named; others are named each time.
  static constexpr uint32_t NumeroMarque = 1u << 24;

  void Vider() noexcept {
    for (uint32_t n : changes_)
      if (n < nommes_.size()) nommes_[n] = false;
    changes_.clear();
  }
  void Perdre() noexcept {
    perdu_ = true;
    Vider();
  }

  const void* store_ = nullptr;
  uint64_t generation_ = 0;
  bool perdu_ = true;
  std::vector<uint32_t> changes_;
  // By number: named in changes_.
  std::vector<bool> nommes_;
};

}  // namespace

TFabriqueEvaluationRecherche InstallerEvaluationRecherche(TFabriqueEvaluationRecherche fabrique) {
  return std::exchange(Fabrique(), std::move(fabrique));
}

TSemainesSansPlace InstallerSemainesSansPlace(TSemainesSansPlace calcul) {
  return std::exchange(CalculSansPlace(), std::move(calcul));
}

TJoursFeriesAnalyse InstallerJoursFeriesAnalyse(TJoursFeriesAnalyse calcul) {
  return std::exchange(CalculFeries(), std::move(calcul));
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
  c.parente = Parente(x);
  // Only a son has a father: the others skip the look-up.
  c.pere = port.Pere && c.parente == TypeParenteCours::CoursFils ? port.Pere(cours) : 0;
  c.etat = Etat(x);
  c.domaineCours = x.domaineCours.semaines;
  c.domainePotentiel = x.domainePotentiel.semaines;
  c.mobile = x.coursMobile != 0;
  c.fractionnement = TypeFractionnement(x.fractionnement);
  c.place = x.place;
  c.duree = x.duree;
  c.nombreSemaines = x.nombreSemaines;
  c.matiere = x.matiere;
  // A course created since the period marks were last worked out holds no
  // mark yet: asked of the period itself, as the calculation window's
  // figures do, rather than left out of the run.
  c.periode = x.periode != 0 || !port.VisibleSurPeriode || port.VisibleSurPeriode(x);
  c.extrait = x.extraction != 0;
  c.filtre = x.filtre != 0;
  return true;
}

std::vector<uint32_t> TMondeRechercheBase::TousLesCours() {
  std::vector<uint32_t> tous;
  if (!XiCours) return tous;
  // The records of index 1 rank by rank, as a walk of the store finds them,
  // without loading each one into the store's buffer: the placement asks for
  // the whole table at every choice. The walk stopped at the first number
  // that no longer reads, and left the buffer read again from the current
  // record, as XiRelire does.
  TOldXi& store = ObjetXi(XiCours);
  if (TIndexXi* index = store.Index(1)) {
    const uint32_t nombre = store.Nombre();
    tous.reserve(nombre);
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
      const uint32_t n = index->ArticleDeRang(rang);
      if (!store.Valide(n)) break;
      tous.push_back(n);
    }
  }
  XiRelire(XiCours);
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

void TMondeRechercheBase::RessourcesDuCoursAnalyse(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                   std::vector<TypeRessourceAnalyse>& ressources) {
  ressources.clear();
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  for (uint32_t n : relations) {
    TypeRelationCoursXi rel{};
    if (!TRelationCours::Lire(n, rel) || !(rel.semaines & semaines.Semaines())) continue;
    const TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::DepuisEntier64(rel.semaines);
    // A room group's relations of one course are one resource.
    auto deja = std::find_if(ressources.begin(), ressources.end(),
                             [&](const TypeRessourceAnalyse& r) { return r.numero == rel.ressource; });
    if (deja != ressources.end()) {
      deja->semainesLien = recherche::Union(deja->semainesLien, w);
      continue;
    }
    TypeRessourceAnalyse r;
    if (!LireRessourceAnalyse(rel.ressource, r)) continue;
    r.semainesLien = w;
    ressources.push_back(r);
  }
}

void TMondeRechercheBase::RessourcesLieesAnalyse(uint32_t ressource, std::vector<TypeRessourceAnalyse>& liees) {
  liees.clear();
  EmpilerPositionRessource();
  if (XiRessource && XiLire(XiRessource, ressource)) {
    std::vector<uint32_t> numeros;
    // A class with its TD groups and options, a part with its classes.
    AppliquerAuxRessourcesLiees(
        false, false,
        [&](void*) {
          numeros.push_back(XiArticleCourant(XiRessource));
          return false;
        },
        nullptr);
    for (uint32_t n : numeros) {
      TypeRessourceAnalyse r;
      if (LireRessourceAnalyse(n, r)) liees.push_back(r);
    }
  }
  DepilerPositionRessource();
}

bool TMondeRechercheBase::SontRessourcesLiees(uint32_t a, uint32_t b) {
  EmpilerPositionRelationRessources();
  const bool liees = ExisteRelationEntreRessources(a, b) || ExisteRelationEntreRessources(b, a);
  DepilerPositionRelationRessources();
  return liees;
}

void TMondeRechercheBase::CoursDeLaRessourceAnalyse(uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                                    std::vector<uint32_t>& cours) {
  cours.clear();
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessourceSurDomaine(ressource, semaines.Semaines(), relations);
  for (uint32_t n : relations) {
    TypeRelationCoursXi rel{};
    if (TRelationCours::Lire(n, rel) && std::find(cours.begin(), cours.end(), rel.cours) == cours.end())
      cours.push_back(rel.cours);
  }
}

void TMondeRechercheBase::IndisponibilitesRessource(
    uint32_t ressource, std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>& parPlace) {
  parPlace.clear();
  const int32_t parJour = int32_t(PlacesParJour());
  if (parJour <= 0 || !XiDisponibiliteRessource) return;
  const uint32_t nombrePlaces = NombrePlaces();
  for (uint32_t n : DisponibilitesDeLaRessourceSurDomaine(ressource, DomainePlein.Semaines())) {
    TypeDisponibiliteXi d{};
    if (!LireEnregistrement(XiDisponibiliteRessource, n, &d, sizeof d) || d.Genre != GRDisponibilite) continue;
    const TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::DepuisEntier64(d.Domaine);
    if (w.EstVide() || d.PlaceDebut > d.PlaceFin || d.PlaceDebut >= nombrePlaces) continue;
    // A record is the run of places from its first to its last, both taken,
    // as the placement reads it: one that crosses the end of a day goes on
    // at the start of the next, and the course service merges touching
    // records into one such run.
    const uint32_t fin = std::min(d.PlaceFin, nombrePlaces - 1);
    for (uint32_t p = d.PlaceDebut; p <= fin; ++p) parPlace.emplace_back(p, w);
  }
}

void TMondeRechercheBase::JoursFeries(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                      std::vector<TypeDomaineHebdomadaire>& parJour) {
  parJour.clear();
  if (CalculFeries()) CalculFeries()(cours, semaines, parJour);
}

void TMondeRechercheBase::LimitesMatiere(uint32_t matiere, uint32_t& maxJour, uint32_t& maxSemaine) {
  TypeMatiereXi m{};
  const bool lue = matiere != 0 && TMatiere::Lire(matiere, m);
  maxJour = lue ? uint32_t{m.MaxHeuresJour} : 0;
  maxSemaine = lue ? uint32_t{m.MaxHeuresHebdo} : 0;
}

bool TMondeRechercheBase::MatieresIncompatibles(uint32_t a, uint32_t b) { return vt::MatieresIncompatibles(a, b); }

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

uint64_t TMondeRechercheBase::SuivreCours() { return TSuiviChangementsCours::Instance().Suivre(); }

bool TMondeRechercheBase::CoursChanges(uint64_t suivi, std::vector<uint32_t>& changes) {
  return TSuiviChangementsCours::Instance().Changes(suivi, changes);
}

}  // namespace vt
