#include "solver/engine/Contraintes.h"

#include "domain/placement/Semaines64.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
D De(uint64_t v) { return Domaine64(v); }
}  // namespace

// ---- Preparations -----------------------------------------------------------------------------

namespace {
thread_local uint64_t preparationEnCours = 0;
thread_local uint64_t dernierePreparation = 0;
}  // namespace

uint64_t PreparationEnCours() noexcept { return preparationEnCours; }

TGardePreparation::TGardePreparation() noexcept : precedente_(preparationEnCours) {
  preparationEnCours = ++dernierePreparation;
}

TGardePreparation::~TGardePreparation() { preparationEnCours = precedente_; }

// ---- Cousin constraints -----------------------------------------------------------------------

namespace {
struct EtiquettePlagesCousins;
struct EtiquetteDernieresPlages;
struct EtiquetteCousins;
}  // namespace

TContrainteCousins::~TContrainteCousins() {
  plages_.clear();
  dernieres_.clear();
  TReserveFil<PlageCousin, EtiquettePlagesCousins>::Rendre(plages_);
  TReserveFil<int32_t, EtiquetteDernieresPlages>::Rendre(dernieres_);
  cousins_.clear();
  TReserveFil<const TCousinageVT*, EtiquetteCousins>::Rendre(cousins_);
}

bool TContrainteCousins::Preparer(TContexteEvalCours& contexte) {
  TContrainteEval::Preparer(contexte);
  // The kind's answer, asked once rather than for every cousin.
  besoinTous_ = BesoinTous();
  if (parPlages_) {
    zonePlages_ = contexte.ZoneGrille();
    TReserveFil<PlageCousin, EtiquettePlagesCousins>::Prendre(plages_);
    TReserveFil<int32_t, EtiquetteDernieresPlages>::Prendre(dernieres_);
    plages_.clear();
    dernieres_.assign(std::size_t(std::max(zonePlages_.nombreJours, 0)), -1);
  } else if (LitSesCousinsParPlace()) {
    RenouvelerInfosParPlace(parPlace_, contexte.ZoneGrille());
  } else {
    parPlace_.reset();
  }
  TReserveFil<const TCousinageVT*, EtiquetteCousins>::Prendre(cousins_);
  cousins_.clear();
  ensemble_.Clear();
  if (!Concerne(contexte)) return false;
  Initialiser();
  if (filtreParRelation_)
    AjouterLesCousins<true>(contexte.Cousinages());
  else
    AjouterLesCousins<false>(contexte.Cousinages());
  return Utile();
}

template <bool ParRelation>
void TContrainteCousins::AjouterLesCousins(const TGestionCousinages& g) {
  const auto f = std::size_t(famille_);
  // The answer for the relation of the cousin seen last.
  const TRelationCoursVT* relation = nullptr;
  bool relationVue = false, relationConcernee = true;
  const auto concerne = [&](const TCousinageVT& c) {
    if constexpr (ParRelation) {
      if (!relationVue || c.relationEvaluee != relation) {
        relation = c.relationEvaluee;
        relationVue = true;
        relationConcernee = RelationConcernee(relation);
      }
      if (!relationConcernee) return false;
    }
    return CousinConcerne(c);
  };
  for (const TCousinageVT* c : g.Liste(0, int(f)))
    if (concerne(*c)) AjouterCousin(*c);
  for (const TCousinageVT* c : g.Liste(1, int(f)))
    if (concerne(*c)) AjouterCousinTemporaire(*c);
  if (besoinTous_)
    for (const TCousinageVT* c : g.Liste(2, int(f)))
      if (concerne(*c)) AjouterCousin(*c);
}

bool TContrainteCousins::CousinConcerne(const TCousinageVT& c) {
  if (besoinTous_) return true;
  return (Masque64(c.semaines) & Masque64(Contexte().Semaines())) != 0;
}

D TContrainteCousins::SemainesOccupation(const TypePointPlace& p, const TCousinageVT& c) const {
  const TDomaineParIdParPlace* o = ecritOccupation_ ? nullptr : Contexte().Occupation();
  return o ? o->Semaines(p, c.coursCousin) : DomaineVide;
}

D TContrainteCousins::AjouterCousinALaPlace(const TypePointPlace& p, const TCousinageVT& c) {
  uint64_t m = Masque64(c.semaines);
  // The weeks already reported, as SemainesOccupation gives them.
  if (!ecritOccupation_)
    if (const TDomaineParIdParPlace* o = Contexte().Occupation()) m &= ~Masque64(o->Semaines(p, c.coursCousin));
  return AjouterCousinALaPlaceSurSemaines(p, c, m);
}

D TContrainteCousins::AjouterCousinALaPlaceSurSemaines(const TypePointPlace& p, const TCousinageVT& c, uint64_t m) {
  const D s = De(m);
  if (m != 0 && parPlace_)
    if (const int32_t entree = IndiceStockage(parPlace_->Zone(), p); entree >= 0) {
      // A cousin's places follow one another: they share its one entry.
      if (cousins_.empty() || cousins_.back() != &c) cousins_.push_back(&c);
      parPlace_->AjouterALEntree(entree, uint32_t(cousins_.size() - 1), s);
    }
  return s;
}

void TContrainteCousins::AjouterCousinSurZone(const TypeZonePlaces& z, const TCousinageVT& c) {
  if (!ecritOccupation_) {
    // The weeks already reported are taken off place by place.
    TypeParcoursZone parcours;
    DebuterParcours(parcours, z);
    while (PointSuivant(parcours)) AjouterCousinALaPlace(parcours.point, c);
    return;
  }
  const uint64_t m = Masque64(c.semaines);
  if (parPlages_) {
    // Clipped to the grid as the lists by place are.
    const TypeZonePlaces& g = zonePlages_;
    const int32_t j0 = std::max(z.premierJour, g.premierJour);
    const int32_t j1 = std::min(z.dernierJour, g.premierJour + g.nombreJours - 1);
    const int32_t s0 = std::max(z.premierePlace, g.premierePlace);
    const int32_t s1 = std::min(z.dernierePlace, g.premierePlace + g.nombrePlaces - 1);
    if (m == 0 || j0 > j1 || s0 > s1) return;
    if (cousins_.empty() || cousins_.back() != &c) cousins_.push_back(&c);
    const auto indice = uint32_t(cousins_.size() - 1);
    for (int32_t j = j0; j <= j1; ++j) {
      int32_t& derniere = dernieres_[std::size_t(j - g.premierJour)];
      plages_.push_back({s0, s1, m, indice, derniere});
      derniere = int32_t(plages_.size() - 1);
    }
    return;
  }
  if (m == 0 || !parPlace_) return;
  const bool nouveau = cousins_.empty() || cousins_.back() != &c;
  const auto indice = uint32_t(nouveau ? cousins_.size() : cousins_.size() - 1);
  if (parPlace_->AjouterSurZone(z, indice, De(m)) > 0 && nouveau) cousins_.push_back(&c);
}

int32_t TContrainteCousins::PremierDebut(const TCousinageVT& c) const noexcept {
  return std::max(Contexte().ZoneEvaluation().premierePlace, c.point.place - Contexte().Duree() + 1);
}

int32_t TContrainteCousins::DernierDebut(const TCousinageVT& c) const noexcept {
  return std::min(Contexte().ZoneEvaluation().dernierePlace, c.point.place + c.duree - 1);
}

// ---- Threshold constraints --------------------------------------------------------------------

namespace {
// Every evaluation makes its threshold kinds anew: their tables, with the
// blocks of their records, wait here for the next ones of the thread.
struct ReserveCumulsSeuil {
  static constexpr std::size_t Garder = 32;
  std::vector<std::unique_ptr<TCumulParPlaceParId>> tables;
  ReserveCumulsSeuil() = default;
  ReserveCumulsSeuil(const ReserveCumulsSeuil&) = delete;
  ReserveCumulsSeuil& operator=(const ReserveCumulsSeuil&) = delete;
  ~ReserveCumulsSeuil() { fermee = true; }
  static inline thread_local bool fermee = false;
};
ReserveCumulsSeuil* ReserveSeuil() noexcept {
  if (ReserveCumulsSeuil::fermee) return nullptr;
  thread_local ReserveCumulsSeuil r;
  return &r;
}
}  // namespace

TContrainteSeuilStd::~TContrainteSeuilStd() {
  ReserveCumulsSeuil* r = cumuls_ ? ReserveSeuil() : nullptr;
  if (!r || r->tables.size() >= ReserveCumulsSeuil::Garder) return;
  cumuls_->Reinitialiser();
  try {
    r->tables.push_back(std::move(cumuls_));
  } catch (...) {
    // A table that cannot be kept is freed instead.
  }
}

void TContrainteSeuilStd::Initialiser() {
  const TypeZonePlaces& z = Contexte().ZoneEvaluation();
  if (cumuls_ && MemesDimensions(cumuls_->Zone(), z)) {
    cumuls_->Reinitialiser();
    return;
  }
  if (ReserveCumulsSeuil* r = ReserveSeuil())
    for (std::size_t i = r->tables.size(); i-- > 0;)
      if (MemesDimensions(r->tables[i]->Zone(), z)) {
        // Emptied when given back.
        cumuls_ = std::move(r->tables[i]);
        r->tables.erase(r->tables.begin() + std::ptrdiff_t(i));
        return;
      }
  cumuls_ = std::make_unique<TCumulParPlaceParId>(z, true);
}

TypeZonePlaces TContrainteSeuilStd::GeometrieCumul(const TCousinageVT& c) const {
  if (!JourEvalue(c)) return ZoneVide();
  const TypeZonePlaces& z = Contexte().ZoneEvaluation();
  return ZoneCoins(Point(c.point.jour, z.premierePlace), Point(c.point.jour, z.dernierePlace));
}

bool TContrainteSeuilStd::CousinConcerne(const TCousinageVT& c) {
  return TContrainteCousins::CousinConcerne(c) && !EstZoneVide(GeometrieCumul(c));
}

void TContrainteSeuilStd::AjouterCousin(const TCousinageVT& c) {
  const TypeZonePlaces z = GeometrieCumul(c);
  if (EstZoneVide(z)) return;
  const uint64_t semainesCousin = Masque64(De(Masque64(c.semaines)));
  if (semainesCousin == 0) return;
  // The weeks already reported (AjouterCousinALaPlace's) are not counted.
  const TDomaineParIdParPlace* o = ecritOccupation_ ? nullptr : Contexte().Occupation();
  if (ListeLesCousins()) {
    // The cousin goes into the lists by place too, place by place.
    for (int32_t j = z.premierJour; j <= z.dernierJour; ++j)
      for (int32_t place = z.premierePlace; place <= z.dernierePlace; ++place) {
        const TypePointPlace p = Point(j, place);
        const D s = AjouterCousinALaPlace(p, c);
        if (Masque64(s) != 0) cumuls_->Obtenir(c.relation).AjouterContribution(p, &c, Quantite(c), s, c.relationCousin);
      }
    return;
  }
  // The superposition, prepared before every threshold kind, has entered
  // every occupant: the occupation read when a place is read is the one
  // this preparation sees. Whether some place takes the cousin is asked at
  // the end (Utile), once per relation rather than once per cousin.
  cumuls_->Obtenir(c.relation)
      .AjouterContributionSurZone(z, &c, Quantite(c), semainesCousin, c.relationCousin, o, c.coursCousin);
}

bool TContrainteSeuilStd::Utile() {
  if (!cumuls_) return false;
  // A relation's table stands as if made when a place first took one of its
  // cousins: those of no place go.
  cumuls_->GarderLesPrises();
  return cumuls_->Nombre() > 0;
}

void TContrainteSeuilStd::AjouterCumul(const TypePointPlace& p, const D& semaines, const TCousinageVT& c) {
  cumuls_->Obtenir(c.relation).AjouterContribution(p, &c, Quantite(c), semaines, c.relationCousin);
}

void TContrainteSeuilStd::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  if (!cumuls_) return;
  for (int32_t i = 0; i < cumuls_->Nombre(); ++i) {
    TCumulParPlace& t = cumuls_->Element(i);
    const TCumul* c = t.Cumul(p);
    if (!c) continue;
    const uint64_t m = Masque64(d.SemainesRestantes()) & Masque64(c->semaines);
    if (m == 0) continue;
    const D s = De(m);
    const int32_t limite = std::max(Seuil(t.Ident(), Contexte()), 0);
    // No week can exceed a limit that the highest week stays within.
    if (!DepasseLimite(c->maximum, limite)) continue;
    const D x = TCumulParPlace::SemainesAuDela(*c, limite, s);
    if (Masque64(x) == 0) continue;
    const int32_t indice = d.AjouterDiagnostic(t.Ident(), Symptome(), x);
    // Only a course present on one of the weeks reported blocks them: moving
    // a course of other weeks would cure nothing.
    for (const TDetailCumul* detail = c->details; detail; detail = detail->suivant)
      if (Masque64(detail->semaines) & Masque64(x))
        d.AjouterGenant(indice, detail->cousinage ? detail->cousinage->coursCousin : 0, detail->montant,
                        detail->semaines);
    if (Masque64(d.SemainesRestantes()) == 0) return;
  }
}

}  // namespace vt
