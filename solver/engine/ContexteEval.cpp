#include "solver/engine/ContexteEval.h"

#include <algorithm>

#include "solver/engine/CoursGardes.h"
#include "domain/placement/RelationsParRessource.h"
#include "domain/placement/Semaines64.h"

#include "data/ressources/AccesRessources.h"
#include "data/ressources/SignalRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"

namespace vt {

namespace {
TypePortCoursProtege& PortProtege() {
  static TypePortCoursProtege port;
  return port;
}
bool EstPlaceEtat(TypeEtatCours e) { return e == TypeEtatCours::Impose || e == TypeEtatCours::Pose; }

std::vector<TContexteEvalCours::TOccupationFaite>& OccupationsFaitesEval() {
  static thread_local std::vector<TContexteEvalCours::TOccupationFaite> faites;
  return faites;
}
uint64_t NouveauContexteEval() noexcept {
  static thread_local uint64_t dernier = 0;
  return ++dernier;
}

// A room copied for a context points at its group's copy: itself when it is
// a group, the group's copy found by `lire` when it belongs to one.
template <class FLire>
void LierGroupeSalles(TRessourceVT& v, FLire lire) {
  const TypeRessourceXi& r = v.ressource;
  if (r.genre != TypeGenreRessource::Salle) return;
  if (r.salle.nombreSalles >= 2) {
    v.groupeSalles = &v;
  } else if (const uint32_t g = TSalle::GroupeDeLaSalle(v.numero); g && g != v.numero) {
    v.groupeSalles = lire(g);
  }
}

// The resources' copies, kept between contexts while the resource tables and
// their links stay as they are: the evaluations that follow one another read
// the same resources again, each a large record, and a room its group's too.
// A change of the tables starts new copies; the former ones stay until the
// last context that may point at them ends.
class TRessourcesGardees {
 public:
  // Numbers below this are found by number; a context copies the others
  // itself (a room's group beyond it is copied with each room kept).
  static constexpr uint32_t NumeroMax = 1u << 20;

  void Retenir() noexcept { ++vivants_; }
  void Relacher() noexcept {
    if (vivants_ > 0 && --vivants_ == 0) anciennes_.clear();
  }
  // Nil when the resource cannot be read (read again when asked again).
  const TRessourceVT* Lire(uint32_t numero) {
    const uint64_t generation = GenerationRessources();
    if (generation != generation_ || !copies_) Renouveler(generation);
    if (numero < parNumero_.size() && parNumero_[numero]) return parNumero_[numero];
    TRessourceVT* v = copies_->Allouer();
    if (!TRessource::Lire(numero, v->ressource)) {
      copies_->Liberer(v);
      return nullptr;
    }
    v->numero = numero;
    if (numero < NumeroMax) {
      if (numero >= parNumero_.size()) parNumero_.resize(std::size_t(numero) + 1 + numero / 2, nullptr);
      parNumero_[numero] = v;
    }
    LierGroupeSalles(*v, [this](uint32_t g) { return Lire(g); });
    return v;
  }

 private:
  using TypeCopies = TAllocateurRawObjects<TRessourceVT>;
  void Renouveler(uint64_t generation) {
    if (copies_ && vivants_ > 0) anciennes_.push_back(std::move(copies_));
    if (!copies_) copies_ = std::make_unique<TypeCopies>(50);
    copies_->Reinitialiser();
    std::fill(parNumero_.begin(), parNumero_.end(), nullptr);
    generation_ = generation;
  }
  uint64_t generation_ = 0;
  uint32_t vivants_ = 0;
  std::vector<const TRessourceVT*> parNumero_;
  std::unique_ptr<TypeCopies> copies_;
  std::vector<std::unique_ptr<TypeCopies>> anciennes_;
};

struct EtiquetteParRessource;
struct EtiquetteRelations;

TRessourcesGardees& RessourcesGardees() {
  static thread_local TRessourcesGardees gardees;
  return gardees;
}

}  // namespace

void InstallerPortCoursProtege(TypePortCoursProtege port) { PortProtege() = std::move(port); }
const TypePortCoursProtege& PortCoursProtege() { return PortProtege(); }

TContexteEvalCours::TContexteEvalCours(std::unique_ptr<TContexteMaster> master, int32_t duree, uint32_t cours)
    : cours_(cours),
      zone_(master->ZoneDebuts(duree)),
      master_(std::move(master)),
      semaines_(master_->Semaines()),
      duree_(duree),
      identite_(NouveauContexteEval()),
      occupationsFaites_(&OccupationsFaitesEval()) {
  TReserveFil<std::pair<uint32_t, const TRessourceVT*>, EtiquetteParRessource>::Prendre(parRessource_);
  TReserveFil<TRelationCoursVT*, EtiquetteRelations>::Prendre(relations_);
  parRessource_.reserve(64);
  RessourcesGardees().Retenir();
  try {
    TCours::Lire(cours, copieCours_);
    // Kept between evaluations, like the neighbours' relations.
    static thread_local TypeRelationsLues relations;
    TRelationsParRessource::Instance().LireDuCours(cours, relations);
    for (const auto& [n, r] : relations) relations_.push_back(CreerRelation(n, r, copieCours_));
  } catch (...) {
    // No destructor runs for a context that could not be made: it lets go of
    // the kept copies here, or they would be kept for good.
    RessourcesGardees().Relacher();
    throw;
  }
  TCoursGardes::Instance().Retenir();
}

TContexteEvalCours::~TContexteEvalCours() {
  TCoursGardes::Instance().Relacher();
  RessourcesGardees().Relacher();
  // Their room goes to the thread's next context.
  parRessource_.clear();
  relations_.clear();
  TReserveFil<std::pair<uint32_t, const TRessourceVT*>, EtiquetteParRessource>::Rendre(parRessource_);
  TReserveFil<TRelationCoursVT*, EtiquetteRelations>::Rendre(relations_);
}

const TRessourceVT* TContexteEvalCours::Ressource(uint32_t numero) {
  if (derniere_ && derniere_->numero == numero) return derniere_;
  auto it = std::lower_bound(parRessource_.begin(), parRessource_.end(), numero,
                             [](const auto& e, uint32_t n) { return e.first < n; });
  if (it != parRessource_.end() && it->first == numero) return derniere_ = it->second;
  if (numero == 0) return nullptr;
  if (numero < TRessourcesGardees::NumeroMax) {
    const TRessourceVT* gardee = RessourcesGardees().Lire(numero);
    if (!gardee) return nullptr;
    parRessource_.insert(it, {numero, gardee});
    return derniere_ = gardee;
  }
  // Read in place into its copy, zeroed as it is made: the record is large,
  // and a read into a zeroed record of its own, copied after, cost as much
  // again.
  TRessourceVT* v = ressources_.Allouer();
  if (!TRessource::Lire(numero, v->ressource)) {
    ressources_.Liberer(v);
    return nullptr;
  }
  v->numero = numero;
  parRessource_.insert(it, {numero, v});
  LierGroupeSalles(*v, [this](uint32_t g) { return Ressource(g); });
  return derniere_ = v;
}

TRelationCoursVT* TContexteEvalCours::CreerRelation(uint32_t numero, const TypeRelationCoursXi& r,
                                                    const TypeCoursXi& c) {
  TRelationCoursVT* v = copiesRelations_.Allouer();
  v->numero = numero;
  v->relation = r;
  v->ressource = Ressource(r.ressource);
  v->cours = &c;
  return v;
}

// Inline in the discovery, its only caller: it runs for every occurrence of
// every neighbour, and the call cost a fifth of it.
[[gnu::always_inline]] inline TCousinageVT TContexteEvalCours::ModeleCousinage(const TRelationCoursVT& evaluee,
                                                                            const TRelationCoursVT& cousin,
                                                                            bool protege, TypeEtatCours etat) const {
  TCousinageVT c;
  c.relation = evaluee.numero;
  c.relationCousin = cousin.numero;
  c.coursCousin = cousin.relation.cours;
  c.duree = int32_t(cousin.cours->duree);
  c.relationEvaluee = &evaluee;
  c.relationDuCousin = &cousin;
  c.etat = etat;
  c.protege = protege;
  const TRessourceVT* g = evaluee.ressource ? evaluee.ressource->groupeSalles : nullptr;
  if (g && cousin.ressource && g == cousin.ressource->groupeSalles) {
    c.groupeSalles = g;
    c.memeRessource = evaluee.relation.ressource == cousin.relation.ressource && evaluee.relation.ressource != g->numero;
  } else {
    c.groupeSalles = nullptr;
    c.memeRessource = true;
  }
  return c;
}

[[gnu::always_inline]] inline const TCousinageVT* TContexteEvalCours::CopierCousinage(
    const TCousinageVT& modele, const TypePointPlace& point, const TypeDomaineHebdomadaire& semaines) {
  // Every member is written below.
  TCousinageVT* c = copiesCousinages_.AllouerSansInitialiser();
  *c = modele;
  c->point = point;
  c->semaines = semaines;
  return c;
}

[[gnu::always_inline]] inline const TCousinageVT* TContexteEvalCours::CreerCousinage(const TRelationCoursVT& evaluee, const TRelationCoursVT& cousin,
                                                       bool protege, TypeEtatCours etat, int32_t place,
                                                       const TypeDomaineHebdomadaire& semaines) {
  return CopierCousinage(ModeleCousinage(evaluee, cousin, protege, etat),
                         EstPlaceEtat(etat) ? master_->PointDePlace(place) : PointHorsGrille(), semaines);
}

void TContexteEvalCours::EntrerOccupation(const TypeZonePlaces& z, uint32_t cours, uint64_t semaines) {
  if (!occupation_) occupation_ = std::make_unique<TDomaineParIdParPlace>(zone_);
  occupation_->AjouterOuUnirSurZone(z, cours, semaines);
  // Temporary courses (numbered from the top of the range down) and numbers
  // beyond a million are entered each time, so that the table stays small.
  if (cours >= (1u << 20)) return;
  auto& faites = *occupationsFaites_;
  if (cours >= faites.size()) faites.resize(std::size_t(cours) + 1 + cours / 2);
  faites[cours] = {identite_, z, semaines};
}

TypeDomaineHebdomadaire TContexteEvalCours::SemainesUtiles(const TypeDomaineHebdomadaire& x) const noexcept {
  return Domaine64(Masque64(semaines_) & (~Masque64(copieCours_.domainePotentiel.semaines) | Masque64(x)));
}

void TContexteEvalCours::DecouvrirCousins() {
  cousinages_.Vider();
  const uint64_t w = Masque64(semaines_);
  const uint64_t e = w & ~Masque64(copieCours_.domainePotentiel.semaines);
  const bool evaluePere = Parente(copieCours_) == TypeParenteCours::CoursPere;
  TRelationsParRessource& gardees = TRelationsParRessource::Instance();
  TCoursGardes& gardes = TCoursGardes::Instance();
  const bool deLaZone = master_->CousinsDeLaZoneSeulement();
  const bool sansTemporaires = master_->PlacementsTemporaires() == nullptr;
  // Inline, as Enregistrer is: the discovery makes tens of millions of cousins.
  const auto enregistrer = [&](const TCousinageVT* c, int genre) __attribute__((always_inline)) {
    if (deLaZone && EstZoneVide(ZoneDebutsRencontrant(master_->ZoneEvaluation(), c->point, c->duree, Duree()))) return;
    cousinages_.Enregistrer(c, genre);
  };
  for (TRelationCoursVT* r : relations_) {
    if (r->relation.genre == TypeGenreRessource::Groupe) continue;
    const uint64_t i = r->relation.semaines & w;
    if (!i && !r->besoinTous) continue;
    const uint64_t k = i | e;
    const uint64_t o = r->besoinTous && autresSemainesLues_ ? TypeDomaineHebdomadaire::MasqueSemaines & ~i : 0;
    // Kept between evaluations; nothing in the loop asks for another
    // resource's list, so neither the kept associates nor the kept relations
    // (read in place, their weeks filtered here rather than copied) are moved
    // under it.
    for (uint32_t ressource : gardees.Associees(r->relation.ressource)) {
      const uint64_t voulues = k | o;
      // Every relation of the list is on this resource: its copy is looked up
      // once, at the first neighbour kept.
      const TRessourceVT* copieRessource = nullptr;
      bool ressourceLue = false;
      for (const auto& [q, rq] : gardees.Liste(ressource)) {
        if (!SemainesSeRencontrent(rq.semaines, voulues) || (q == r->numero && !r->besoinTous)) continue;
        const uint64_t m = rq.semaines & k;
        if (!m && !o) continue;
        // The neighbour's record as kept between evaluations: the cousin
        // points at it, the record stays as it is while this context lives.
        const TypeCoursXi* lu = gardes.Lire(rq.cours);
        if (!lu) continue;
        // The weeks the record itself places the neighbour on, asked first: a
        // neighbour placed on none of them (most of them early in a placement)
        // is passed over before anything else is read of it.
        uint64_t reelles = 0;
        if (rq.cours != cours_ && sansTemporaires && !(reelles = TContexteMaster::SemainesDuRecord(*lu, m | o, 0)))
          continue;
        if (Parente(*lu) == TypeParenteCours::CoursPere ||
            (evaluePere && rq.cours != cours_ && TCours::NumeroPere(rq.cours) == cours_))
          continue;
        const TypeCoursXi& cq = *lu;
        // The neighbour's occurrences. Nothing placed for the time of the run
        // (the common case): the record's one, its weeks those worked out
        // above, read without a list; otherwise the listed ones.
        const TypeNumeroEtDomaine* occurrences = nullptr;
        int32_t nombreOccurrences = 0;
        if (rq.cours != cours_) {
          if (sansTemporaires) {
            // An occupant that meets no start of the zone is left out before
            // anything of it is copied.
            if (deLaZone && EstZoneVide(ZoneDebutsRencontrant(master_->ZoneEvaluation(),
                                                              master_->PointDePlace(uint32_t(cq.place)),
                                                              int32_t(cq.duree), Duree())))
              continue;
          } else {
            TypeDomaineHebdomadaire nonPlacees;
            master_->Placements(rq.cours, Domaine64(m | o), placements_, nonPlacees, &cq);
            // The occurrences that meet no start of the zone are left out here
            // rather than each of their cousinages after it was made.
            if (deLaZone) {
              int32_t retenues = 0;
              for (int32_t n = 0; n < placements_.nombre; ++n) {
                const auto occ = placements_.elements[std::size_t(n)];
                if (!EstZoneVide(ZoneDebutsRencontrant(master_->ZoneEvaluation(), master_->PointDePlace(occ.numero),
                                                       int32_t(cq.duree), Duree())))
                  placements_.elements[std::size_t(retenues++)] = occ;
              }
              placements_.nombre = retenues;
            }
            // A neighbour with no occurrence left (not placed yet, most of
            // them early in a placement) makes no cousinage: nothing of it is
            // copied.
            if (placements_.nombre == 0) continue;
            occurrences = placements_.elements.data();
            nombreOccurrences = placements_.nombre;
          }
        }
        TRelationCoursVT* cousin = copiesRelations_.AllouerSansInitialiser();
        cousin->cours = lu;
        const bool protege = cq.protection != 0 && (!PortProtege() || PortProtege()(rq.cours));
        cousin->numero = q;
        cousin->relation = rq;
        if (!ressourceLue || rq.ressource != ressource) {
          copieRessource = Ressource(rq.ressource);
          ressourceLue = rq.ressource == ressource;
        }
        cousin->ressource = copieRessource;
        cousin->besoinTous = false;
        if (rq.cours != cours_) {
          // Every cousinage of this neighbour on this relation shares all but
          // its place and weeks: worked out once, copied for each.
          const TypeEtatCours etat = EstPlaceEtat(Etat(cq)) ? Etat(cq) : TypeEtatCours::Pose;
          const TCousinageVT modele = ModeleCousinage(*r, *cousin, protege, etat);
          // A neighbour's cousinage is always in a placed state: its families
          // are the model's. One on no evaluated week would be dropped as it
          // is registered: it is not made.
          const uint32_t familles = modele.Familles();
          const auto occurrence = [&](uint32_t numero, uint64_t v) __attribute__((always_inline)) {
            // As a mask until it is stored: the check needs no round trip
            // through the stored form.
            const uint64_t evaluees = w & m & v & TypeDomaineHebdomadaire::MasqueSemaines;
            const bool surEvaluees = m && evaluees != 0;
            if (!surEvaluees && !o) return;
            const TypePointPlace point = master_->PointDePlace(int32_t(numero));
            if (surEvaluees)
              cousinages_.EnregistrerDuModele(CopierCousinage(modele, point, Domaine64(evaluees)), 0, familles);
            if (o)
              cousinages_.EnregistrerDuModele(CopierCousinage(modele, point, Domaine64(rq.semaines & o & v)), 2,
                                              familles);
          };
          if (!occurrences) {
            occurrence(uint32_t(cq.place), reelles);
          } else {
            for (int32_t n = 0; n < nombreOccurrences; ++n)
              occurrence(occurrences[n].numero, Masque64(occurrences[n].domaine));
          }
          // The weeks this neighbour is not placed on make no cousinage: only
          // the evaluated course's own relations are kept unplaced.
        } else if (m) {
          if (q == r->numero) {
            if (autresSemainesLues_ && EstPlaceEtat(Etat(copieCours_)))
              enregistrer(
                  CreerCousinage(*r, *cousin, protege, Etat(copieCours_), int32_t(copieCours_.place),
                                 Domaine64(o & Masque64(copieCours_.domaineCours.semaines))),
                  2);
          } else {
            enregistrer(
                CreerCousinage(*r, *cousin, protege, Etat(copieCours_), int32_t(copieCours_.place), Domaine64(m)), 1);
          }
        }
      }
    }
  }
}

}  // namespace vt
