/*
 * Collects, for a set of weeks, which sites are used in which weeks, and the travel delays and
 * bans around those sites. A set keeps one entry per site in a map ordered by site number.
 * Additions pass through TUsedSites::Ajouter, which clips the weeks to the set's own and replaces
 * the marker site by the default one; merging widens the set's weeks first so that nothing is
 * clipped away. Sets that own their entries delete them, while a set of conflicts borrows its
 * entries from the set that built it. The travel part files each article under both sites and
 * derives how many weeks around a use must also be looked at.
 */
#include "domain/sites/SitesUtilises.h"

#include <algorithm>

#include "data/ressources/AccesRessources.h"
#include "domain/OutilsDomaine.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {
using outils_domaine::De;
using outils_domaine::W;

VT_INSTANCE_STATIQUE(PortSiteDeRessource, TUsedSites::TSiteDeRessource)
}  // namespace

// The kind decides before the value, whatever the real length: 3 with value 1 (one week) replaces
// 2 with value 10 (ten days). Equal delays leave delai untouched.
void ConserverDelaiLePlusFort(TypeDelaiTrajetPlaces& delai, const TypeDelaiTrajetPlaces& autre) {
  if (autre.genre > delai.genre || (autre.genre == delai.genre && autre.valeur > delai.valeur)) delai = autre;
}

// ---- TUsedSite -------------------------------------------------------------------------------

void TUsedSite::Ajouter(const TypeDomaineHebdomadaire& semaines, uint32_t, uint32_t) {
  // The plain entry keeps the union of weeks and drops the relation and the resource; the override
  // in TUsedSiteAvecUtilisateurs records them.
  semaines_ = De(W(semaines_) | W(semaines));
}

bool TUsedSite::UtilisateurSuivant(int32_t& index, const TUsedSite*& utilisateur) const {
  index = -1;
  utilisateur = nullptr;
  return false;
}

// Uses are not grouped: the same room added twice gives two users, each with the weeks of its own
// call, while the entry holds the union of both.
void TUsedSiteAvecUtilisateurs::Ajouter(const TypeDomaineHebdomadaire& semaines, uint32_t relation,
                                        uint32_t ressource) {
  TUsedSite::Ajouter(semaines, relation, ressource);
  utilisateurs_.push_back(std::make_unique<TUsedSiteAvecUtilisateur>(site_, semaines, ressource, relation));
}

bool TUsedSiteAvecUtilisateurs::UtilisateurSuivant(int32_t& index, const TUsedSite*& utilisateur) const {
  // Start with index -1 and pass back the index received. The 64-bit counter keeps index + 1 from
  // overflowing at the largest int32_t, and i >= 0 turns an index below -1 into an immediate end.
  for (int64_t i = int64_t(index) + 1; i >= 0 && i < int64_t(utilisateurs_.size()); ++i) {
    if (utilisateurs_[size_t(i)]) {
      index = int32_t(i);
      utilisateur = utilisateurs_[size_t(i)].get();
      return true;
    }
  }
  index = -1;
  utilisateur = nullptr;
  return false;
}

// Same protocol as UtilisateurSuivant: -1 starts the walk, and the end puts index back to -1, so a
// further call would start over from the first item.
bool TListeUsedSite::Suivant(int32_t& index, TUsedSite*& item) const {
  for (int64_t i = int64_t(index) + 1; i >= 0 && i < int64_t(items_.size()); ++i) {
    if (items_[size_t(i)]) {
      index = int32_t(i);
      item = items_[size_t(i)];
      return true;
    }
  }
  index = -1;
  item = nullptr;
  return false;
}

// ---- TUsedSites ------------------------------------------------------------------------------

void TUsedSites::InstallerSiteDeRessource(TSiteDeRessource port) { PortSiteDeRessource() = std::move(port); }

// An installed function takes precedence over the room table. Installing an empty one brings the
// table back, since an empty std::function tests false.
uint32_t TUsedSites::SiteDeRessource(uint32_t ressource) {
  if (PortSiteDeRessource()) return PortSiteDeRessource()(ressource);
  return SiteDeLaSalle(ressource);
}

TUsedSites::TUsedSites(uint32_t siteParDefaut, bool proprietaire, uint32_t siteMarqueur,
                       const TypeDomaineHebdomadaire& semaines)
    : siteParDefaut_(siteParDefaut), proprietaire_(proprietaire), siteMarqueur_(siteMarqueur), semaines_(semaines) {}

// A borrowing set leaves its entries alone, because the set that created them deletes them;
// deleting in both would free them twice.
TUsedSites::~TUsedSites() {
  if (proprietaire_)
    for (auto& [site, entree] : sites_) delete entree;
}

// Virtual so that FusionnerCopie, Completer and SitesEnConflit, written once in the base class,
// build a set whose entries keep users when this one's do. The weeks are copied, the entries are
// not.
std::unique_ptr<TUsedSites> TUsedSites::NouveauMemeGenre(bool proprietaire) const {
  return std::make_unique<TUsedSites>(siteParDefaut_, proprietaire, siteMarqueur_, semaines_);
}

TUsedSite* TUsedSites::NouveauSite(uint32_t site, const TypeDomaineHebdomadaire& semaines) const {
  return new TUsedSite(site, semaines);
}

// Common path of additions by site, by room and from another entry. In a set limited to weeks 1 to
// 10, a use in weeks 8 to 12 is stored as 8 to 10, and one in weeks 11 to 12 creates no entry at
// all.
void TUsedSites::Ajouter(uint32_t site, const TypeDomaineHebdomadaire& semaines, uint32_t relation,
                         uint32_t ressource) {
  const TypeDomaineHebdomadaire w = De(W(semaines) & W(semaines_));
  if (w.EstVide()) return;
  // The marker is resolved before the search, so uses of the marker and of the default site end up
  // in the same entry.
  const uint32_t reel = SiteReel(site);
  auto it = sites_.find(reel);
  if (it == sites_.end()) {
    // A set that does not own its entries never creates one.
    if (!proprietaire_) return;
    // The entry starts without weeks, and the call below supplies them. That way the first use
    // goes through the virtual Ajouter like later ones and is recorded as a user where the class
    // keeps users.
    it = sites_.emplace(reel, NouveauSite(reel, DomaineVide)).first;
  }
  // In a borrowing set this changes the entry shared with its owner.
  it->second->Ajouter(w, relation, ressource);
}

void TUsedSites::AjouterRessource(uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
  Ajouter(SiteDeRessource(ressource), semaines, 0, ressource);
}

// Only the site and weeks are carried over; relation and resource take their default of 0, as
// plain entries do not store them.
void TUsedSites::AjouterDepuis(const TUsedSite& usedSite) { Ajouter(usedSite.Site(), usedSite.Semaines()); }

// Replays each user of the source with its own weeks, so the merged entry keeps one user per use.
// A source without a user list, plain or itself a single user, is added once with its own relation
// and resource.
void TUsedSitesAvecUtilisateurs::AjouterDepuis(const TUsedSite& usedSite) {
  int32_t index = -1;
  const TUsedSite* utilisateur = nullptr;
  bool avecUtilisateur = false;
  while (usedSite.UtilisateurSuivant(index, utilisateur)) {
    avecUtilisateur = true;
    Ajouter(usedSite.Site(), utilisateur->Semaines(), utilisateur->Relation(), utilisateur->Ressource());
  }
  if (!avecUtilisateur) Ajouter(usedSite.Site(), usedSite.Semaines(), usedSite.Relation(), usedSite.Ressource());
}

std::unique_ptr<TUsedSites> TUsedSitesAvecUtilisateurs::NouveauMemeGenre(bool proprietaire) const {
  return std::make_unique<TUsedSitesAvecUtilisateurs>(SiteParDefaut(), proprietaire, SiteMarqueur(), Semaines());
}

// Deciding the entry class here is what makes the inherited Ajouter keep users.
TUsedSite* TUsedSitesAvecUtilisateurs::NouveauSite(uint32_t site, const TypeDomaineHebdomadaire& semaines) const {
  return new TUsedSiteAvecUtilisateurs(site, semaines);
}

// Meant for a set built with proprietaire false, since the destructor of an owning one would
// delete an entry it did not create. Weeks are not clipped, and a site already present keeps its
// entry.
void TUsedSites::AjouterEntreeNonPossedee(TUsedSite* entree) { sites_.emplace(entree->Site(), entree); }

// Looks up the number as given; EstUtilise first resolves the marker.
TUsedSite* TUsedSites::UsedSite(uint32_t site) const {
  auto it = sites_.find(site);
  return it == sites_.end() ? nullptr : it->second;
}

TListeUsedSite TUsedSites::Liste() const {
  TListeUsedSite liste;
  for (auto& [site, entree] : sites_) liste.Ajouter(entree);
  return liste;
}

bool TUsedSites::Parcourir(const std::function<bool(TUsedSite&)>& routine) const {
  for (auto& [site, entree] : sites_)
    if (routine(*entree)) return true;
  return false;
}

uint32_t TUsedSites::AjouterNumeros(TypeIndices& numeros) const {
  uint32_t nouveaux = 0;
  for (auto& [site, entree] : sites_)
    if (AjouterIndice(numeros, site)) ++nouveaux;
  return nouveaux;
}

// Compares site numbers, not weeks. As the map holds each number once, equal counts plus every
// site of this set found in the other prove both sets equal, without a search the other way.
bool TUsedSites::MemesSites(const TUsedSites& autre) const {
  if (autre.NombreSites() != NombreSites()) return false;
  for (auto& [site, entree] : sites_)
    if (!autre.UsedSite(site)) return false;
  return true;
}

// The weeks really used by the entries, as opposed to Semaines(), the limit applied to additions.
TypeDomaineHebdomadaire TUsedSites::SemainesUtilisees() const {
  uint64_t u = 0;
  for (auto& [site, entree] : sites_) u |= W(entree->Semaines());
  return De(u);
}

// With site 3 in weeks 1 to 4 and site 5 in weeks 6 to 8, restricting to weeks 3 to 5 leaves site
// 3 in weeks 3 to 4, removes site 5, and makes weeks 3 to 4 the limit for later additions.
TypeDomaineHebdomadaire TUsedSites::Restreindre(const TypeDomaineHebdomadaire& semaines) {
  uint64_t u = 0;
  for (auto it = sites_.begin(); it != sites_.end();) {
    const uint64_t reste = W(it->second->Semaines()) & W(semaines);
    if (reste == 0) {
      // The entry is freed before erase drops the last pointer to it. erase returns the next
      // position, so the iterator advances by hand only in the other branch.
      if (proprietaire_) delete it->second;
      it = sites_.erase(it);
    } else {
      it->second->DefinirSemaines(De(reste));
      u |= reste;
      ++it;
    }
  }
  semaines_ = De(u);
  return semaines_;
}

// Answers true when there is nothing to choose between: no entry gives site 0 without weeks, a
// single entry gives its site and weeks.
bool TUsedSites::DeduireSite(uint32_t& site, TypeDomaineHebdomadaire& semaines, bool& coherent) const {
  site = 0;
  semaines = DomaineVide;
  coherent = true;
  if (sites_.empty()) return true;
  if (sites_.size() == 1) {
    site = sites_.begin()->first;
    semaines = sites_.begin()->second->Semaines();
    return true;
  }
  std::vector<const TUsedSite*> v;
  for (auto& [n, entree] : sites_) v.push_back(entree);
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    if (W(v[i]->Semaines()) & W(v[i + 1]->Semaines())) coherent = false;
    for (size_t j = i + 2; j < v.size(); ++j) {
      const uint64_t communes = W(v[i]->Semaines()) & W(v[j]->Semaines());
      if (communes) {
        coherent = false;
        semaines = De(communes);
      }
    }
  }
  return false;
}

bool TUsedSites::ChevaucheAutreSite(uint32_t site, const TypeDomaineHebdomadaire& semaines) const {
  if (semaines.EstVide()) return false;
  for (auto& [n, entree] : sites_)
    if (n != site && (W(entree->Semaines()) & W(semaines))) return true;
  return false;
}

bool TUsedSites::ChevaucheAutreSiteDeRessource(uint32_t ressource, const TypeDomaineHebdomadaire& semaines) const {
  return ChevaucheAutreSite(SiteDeRessource(ressource), semaines);
}

// With site 1 in weeks 1 to 3, site 2 in weeks 3 to 5 and site 4 in week 8, asking for weeks 1 to
// 10 answers sites 1 and 2 and week 3. The result points into this set and must not be used after
// it is destroyed or after Restreindre removes entries. Without conflict, conflits is an empty
// set, not null.
bool TUsedSites::SitesEnConflit(const TypeDomaineHebdomadaire& semaines, std::unique_ptr<TUsedSites>& conflits) const {
  conflits = NouveauMemeGenre(false);
  uint64_t semainesConflits = 0;
  for (auto& [i, ei] : sites_) {
    const uint64_t w = W(ei->Semaines()) & W(semaines);
    if (!w) continue;
    // Each pair is visited in both orders, so both of its sites enter the result although a pass
    // adds only ej.
    for (auto& [j, ej] : sites_) {
      if (j == i) continue;
      const uint64_t communes = W(ej->Semaines()) & w;
      if (!communes) continue;
      if (!conflits->UsedSite(j)) conflits->AjouterEntreeNonPossedee(ej);
      semainesConflits |= communes;
    }
  }
  // The new set had copied this one's limit; it now carries just the weeks in conflict. The
  // borrowed entries keep their full weeks.
  conflits->semaines_ = De(semainesConflits);
  return conflits->NombreSites() != 0;
}

// Picks the site whose use begins earliest; without entries it answers false and site 0.
bool TUsedSites::PremierSite(uint32_t& site) const {
  site = 0;
  int32_t meilleure = 0;
  bool trouve = false;
  for (auto& [n, entree] : sites_) {
    const int32_t premiere = PremiereSemaineDomaine(entree->Semaines());
    // Sites come in increasing number, so the lowest wins on equal weeks.
    if (!trouve || premiere < meilleure) {
      site = n;
      meilleure = premiere;
      trouve = true;
    }
  }
  return trouve;
}

TUsedSites& TUsedSites::Fusionner(const TUsedSites* autre) {
  if (autre && autre->NombreSites() != 0) {
    // Has to come before the additions, since Ajouter clips to semaines_ and would lose the
    // other's weeks outside it. A null or empty set changes nothing, not even the limit.
    semaines_ = De(W(semaines_) | W(autre->semaines_));
    for (auto& [n, entree] : autre->sites_) AjouterDepuis(*entree);
  }
  return *this;
}

std::unique_ptr<TUsedSites> TUsedSites::FusionnerCopie(const TUsedSites* autre) const {
  std::unique_ptr<TUsedSites> copie = NouveauMemeGenre(true);
  copie->Fusionner(this);
  copie->Fusionner(autre);
  return copie;
}

// The other set has priority and this one fills the weeks it leaves free. With site 1 here in
// weeks 1 to 10 and site 2 there in weeks 4 to 6, the result has site 2 in weeks 4 to 6 and site 1
// in weeks 1 to 3 and 7 to 10. A null or empty other gives an empty result.
std::unique_ptr<TUsedSites> TUsedSites::Completer(const TUsedSites* autre) const {
  std::unique_ptr<TUsedSites> resultat = NouveauMemeGenre(true);
  if (!autre || autre->NombreSites() == 0) return resultat;
  const uint64_t u = W(autre->SemainesUtilisees());
  resultat->semaines_ = De(W(resultat->semaines_) | u);
  resultat->Fusionner(autre);
  for (auto& [n, entree] : sites_) {
    const uint64_t hors = W(entree->Semaines()) & ~u;
    if (hors) resultat->Ajouter(n, De(hors));
  }
  return resultat;
}

// ---- Travel delays in use ----------------------------------------------------------------------

void TUsedTrajetSite::DureeEnPlaces(uint32_t, uint64_t& places, uint64_t& reste) const {
  places = 0;
  reste = 0;
}

bool TUsedTrajetSite::Interdiction(uint32_t& jours, uint32_t& semaines) const {
  jours = 0;
  semaines = 0;
  return false;
}

// A 50-minute travel at 4 places per hour gives 200, hence 3 places and a remainder of 20, left
// for the caller to round. A negative delay counts as 0.
void TUsedTrajetSiteDuree::DureeEnPlaces(uint32_t placesParHeure, uint64_t& places, uint64_t& reste) const {
  // Minutes times places per hour do not fit 32 bits for the longest delays.
  const uint64_t produit = uint64_t(uint32_t(std::max(delai_, 0))) * placesParHeure;
  places = produit / 60;
  reste = produit % 60;
}

bool TUsedTrajetSiteInterdit::Interdiction(uint32_t& jours, uint32_t& semaines) const {
  jours = 0;
  semaines = 0;
  // The three named values stand for 1, 2 or 4 weeks; another negative delay is a number of days,
  // so -3 gives 3 days. Negating on 64 bits avoids overflow at the smallest int32_t.
  switch (delai_) {
    case DelaiSemaineProchaine: semaines = 1; break;
    case DelaiQuinzaineProchaine: semaines = 2; break;
    case DelaiMoisProchain: semaines = 4; break;
    default: jours = uint32_t(-int64_t(delai_)); break;
  }
  return true;
}

// A delay of 0 or more is a travel time, a negative one a ban. A direction above 1 is ignored.
// Registering the same pair again in the same kind and direction replaces the entry, while the
// counter still goes up.
void TUsedTrajetsSites::Enregistrer(uint32_t siteUtilise, uint32_t direction, const TypeTrajetUtilise& trajet) {
  if (direction > 1) return;
  std::unique_ptr<TUsedTrajetSite> entree;
  uint32_t genre = 0;
  if (trajet.delai >= 0) {
    entree = std::make_unique<TUsedTrajetSiteDuree>(trajet.siteA, trajet.siteB, trajet.delai);
  } else {
    genre = 1;
    entree = std::make_unique<TUsedTrajetSiteInterdit>(trajet.siteA, trajet.siteB, trajet.delai);
    uint32_t jours = 0, semaines = 0;
    entree->Interdiction(jours, semaines);
    uint32_t portee = 0;
    // The horizon is how many weeks away a ban can still reach. A ban of 4 weeks gives 3; in days,
    // 1 gives 0, 2 to 8 give 1 and 9 gives 2. The longest ban of each direction is kept.
    if (semaines) portee = semaines - 1;
    else if (jours > 1) portee = uint32_t((uint64_t(jours) - 1 + 6) / 7);
    horizon_[direction] = std::max(horizon_[direction], portee);
  }
  ++compteurs_[genre][direction];
  // Leaving the site in use, the other site is siteB; reaching it, siteA. The other site is the
  // outer key, the order TrajetUtilise relies on.
  const uint32_t autre = direction == 1 ? trajet.siteB : trajet.siteA;
  associations_[genre][direction][autre][siteUtilise] = std::move(entree);
}

const TUsedTrajetSite* TUsedTrajetsSites::TrajetUtilise(uint32_t genre, uint32_t direction, uint32_t siteUtilise,
                                                        uint32_t autreSite) const {
  if (genre > 1 || direction > 1) return nullptr;
  // Searching with find keeps a missing pair from creating an entry. The returned pointer stays
  // owned by this object.
  const auto& externe = associations_[genre][direction];
  auto it = externe.find(autreSite);
  if (it == externe.end()) return nullptr;
  auto jt = it->second.find(siteUtilise);
  return jt == it->second.end() ? nullptr : jt->second.get();
}

uint32_t TUsedTrajetsSites::NombreTrajets(uint32_t genre) const {
  return genre > 1 ? 0 : compteurs_[genre][0] + compteurs_[genre][1];
}

// Arrivals widen a run backwards and departures forwards: weeks 10 to 12 with horizons 1 and 3
// become 9 to 15.
TypeDomaineHebdomadaire TUsedTrajetsSites::EtendreSemaines(const TypeDomaineHebdomadaire& semaines) const {
  if ((horizon_[0] == 0 && horizon_[1] == 0) || semaines.EstVide() || semaines == DomainePlein) return semaines;
  TypeDomaineHebdomadaire resultat = semaines;
  for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee;) {
    if (!semaines.Contient(s)) {
      ++s;
      continue;
    }
    // Runs are read from semaines and written to resultat, so weeks just added are not widened in
    // turn.
    int fin = s;
    while (fin + 1 <= DerniereSemaineAnnee && semaines.Contient(fin + 1)) ++fin;
    const int64_t debut = std::max<int64_t>(PremiereSemaineAnnee, int64_t(s) - horizon_[0]);
    const int64_t dernier = std::min<int64_t>(DerniereSemaineAnnee, int64_t(fin) + horizon_[1]);
    for (int64_t w = debut; w <= dernier; ++w) resultat.Inclure(int(w));
    s = fin + 1;
  }
  return resultat;
}

}  // namespace vt
