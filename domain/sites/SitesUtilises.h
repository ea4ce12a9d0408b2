#pragma once
// Sites in use: for one course (or a set of courses) and a set of weeks,
// which sites are used in which weeks, whether the uses are coherent (no two
// sites in the same week), and the travel delays and bans that apply between
// the sites in use and the others. Built for one question and freed by
// whoever asked; every week set is taken within weeks 1 to 52 only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/values/Indices.h"

namespace vt {

class TUsedSite;
class TUsedSites;

// The delay of a travel as the placement reads it (kind, value).
struct TypeDelaiTrajetPlaces {
  uint8_t genre = 0;    // 0 none, 1 places of travel, 2 days, 3 weeks
  uint32_t valeur = 0;  // places, days, or 1, 2, 4 weeks
  bool operator==(const TypeDelaiTrajetPlaces&) const = default;
};
// Keeps the larger kind and, for equal kinds, the larger value.
void ConserverDelaiLePlusFort(TypeDelaiTrajetPlaces& delai, const TypeDelaiTrajetPlaces& autre);

class TUsedSite {
 public:
  TUsedSite(uint32_t site, const TypeDomaineHebdomadaire& semaines) : site_(site), semaines_(semaines) {}
  virtual ~TUsedSite() = default;
  TUsedSite(const TUsedSite&) = delete;
  TUsedSite& operator=(const TUsedSite&) = delete;

  uint32_t Site() const { return site_; }
  const TypeDomaineHebdomadaire& Semaines() const { return semaines_; }
  void DefinirSemaines(const TypeDomaineHebdomadaire& s) { semaines_ = s; }
  // The weeks join the site's; the variants with users also record the user.
  virtual void Ajouter(const TypeDomaineHebdomadaire& semaines, uint32_t relation, uint32_t ressource);
  virtual uint32_t NombreUtilisateurs() const { return 0; }
  virtual uint32_t Ressource() const { return 0; }
  virtual uint32_t Relation() const { return 0; }
  // The next user after index; past the end index -1, nil and false.
  virtual bool UtilisateurSuivant(int32_t& index, const TUsedSite*& utilisateur) const;

 protected:
  uint32_t site_;
  TypeDomaineHebdomadaire semaines_;
};

// One user: the room and its course relation.
class TUsedSiteAvecUtilisateur : public TUsedSite {
 public:
  TUsedSiteAvecUtilisateur(uint32_t site, const TypeDomaineHebdomadaire& semaines, uint32_t ressource,
                           uint32_t relation)
      : TUsedSite(site, semaines), ressource_(ressource), relation_(relation) {}
  uint32_t Ressource() const override { return ressource_; }
  uint32_t Relation() const override { return relation_; }

 private:
  uint32_t ressource_;
  uint32_t relation_;
};

// One entry per use, each with its own weeks.
class TUsedSiteAvecUtilisateurs : public TUsedSite {
 public:
  using TUsedSite::TUsedSite;
  void Ajouter(const TypeDomaineHebdomadaire& semaines, uint32_t relation, uint32_t ressource) override;
  uint32_t NombreUtilisateurs() const override { return uint32_t(utilisateurs_.size()); }
  bool UtilisateurSuivant(int32_t& index, const TUsedSite*& utilisateur) const override;

 private:
  std::vector<std::unique_ptr<TUsedSiteAvecUtilisateur>> utilisateurs_;
};

// A list of entries that does not own them.
class TListeUsedSite {
 public:
  void Ajouter(TUsedSite* site) { items_.push_back(site); }
  uint32_t Nombre() const { return uint32_t(items_.size()); }
  TUsedSite* Item(uint32_t i) const { return i < items_.size() ? items_[i] : nullptr; }
  // The next non-nil item after index; past the end index -1, nil and false.
  bool Suivant(int32_t& index, TUsedSite*& item) const;

 private:
  std::vector<TUsedSite*> items_;
};

class TUsedSites {
 public:
  // The site of a room (0 when the resource is not a room or has none);
  // the resource table's answer unless a test installs another.
  using TSiteDeRessource = std::function<uint32_t(uint32_t ressource)>;
  static void InstallerSiteDeRessource(TSiteDeRessource port);
  static uint32_t SiteDeRessource(uint32_t ressource);

  // siteParDefaut: what a use of the marker site counts as.
  TUsedSites(uint32_t siteParDefaut, bool proprietaire, uint32_t siteMarqueur,
             const TypeDomaineHebdomadaire& semaines);
  virtual ~TUsedSites();
  TUsedSites(const TUsedSites&) = delete;
  TUsedSites& operator=(const TUsedSites&) = delete;

  // A new empty object of the same class.
  virtual std::unique_ptr<TUsedSites> NouveauMemeGenre(bool proprietaire) const;

  uint32_t SiteParDefaut() const { return siteParDefaut_; }
  uint32_t SiteMarqueur() const { return siteMarqueur_; }
  const TypeDomaineHebdomadaire& Semaines() const { return semaines_; }
  uint32_t SiteReel(uint32_t site) const { return site == siteMarqueur_ ? siteParDefaut_ : site; }

  void Ajouter(uint32_t site, const TypeDomaineHebdomadaire& semaines, uint32_t relation = 0,
               uint32_t ressource = 0);
  void AjouterRessource(uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
  virtual void AjouterDepuis(const TUsedSite& usedSite);

  TUsedSite* UsedSite(uint32_t site) const;
  TUsedSite* EstUtilise(uint32_t site) const { return UsedSite(SiteReel(site)); }
  uint32_t NombreSites() const { return uint32_t(sites_.size()); }
  TListeUsedSite Liste() const;
  // In increasing site number; true stops.
  bool Parcourir(const std::function<bool(TUsedSite&)>& routine) const;
  // Answers how many numbers were new to the set.
  uint32_t AjouterNumeros(TypeIndices& numeros) const;
  bool MemesSites(const TUsedSites& autre) const;
  TypeDomaineHebdomadaire SemainesUtilisees() const;
  // Each entry keeps its weeks within those; an entry left with none goes.
  // The union of what remains is answered and becomes the object's weeks.
  TypeDomaineHebdomadaire Restreindre(const TypeDomaineHebdomadaire& semaines);
  // With two entries or more answers false; coherent is false when two of
  // them share a week.
  bool DeduireSite(uint32_t& site, TypeDomaineHebdomadaire& semaines, bool& coherent) const;
  bool ChevaucheAutreSite(uint32_t site, const TypeDomaineHebdomadaire& semaines) const;
  bool ChevaucheAutreSiteDeRessource(uint32_t ressource, const TypeDomaineHebdomadaire& semaines) const;
  // The entries in conflict within those weeks, in a set that does not own them.
  bool SitesEnConflit(const TypeDomaineHebdomadaire& semaines, std::unique_ptr<TUsedSites>& conflits) const;
  bool PremierSite(uint32_t& site) const;
  // The other merged into this one (its weeks join this one's when it holds
  // entries); answers this object.
  TUsedSites& Fusionner(const TUsedSites* autre);
  // A new owning object of the same class, marker and weeks holding this
  // one, then the other.
  std::unique_ptr<TUsedSites> FusionnerCopie(const TUsedSites* autre) const;
  std::unique_ptr<TUsedSites> Completer(const TUsedSites* autre) const;

 protected:
  virtual TUsedSite* NouveauSite(uint32_t site, const TypeDomaineHebdomadaire& semaines) const;

 private:
  void AjouterEntreeNonPossedee(TUsedSite* entree);

  uint32_t siteParDefaut_;
  bool proprietaire_;
  uint32_t siteMarqueur_;
  TypeDomaineHebdomadaire semaines_;
  std::map<uint32_t, TUsedSite*> sites_;
};

class TUsedSitesAvecUtilisateurs : public TUsedSites {
 public:
  using TUsedSites::TUsedSites;
  std::unique_ptr<TUsedSites> NouveauMemeGenre(bool proprietaire) const override;
  void AjouterDepuis(const TUsedSite& usedSite) override;

 protected:
  TUsedSite* NouveauSite(uint32_t site, const TypeDomaineHebdomadaire& semaines) const override;
};

// ---- Travel delays in use --------------------------------------------------------------

inline constexpr int32_t DelaiSemaineProchaine = -2147483647;
inline constexpr int32_t DelaiQuinzaineProchaine = -2147483646;
inline constexpr int32_t DelaiMoisProchain = -2147483645;

class TUsedTrajetSite {
 public:
  TUsedTrajetSite(uint32_t siteA, uint32_t siteB, int32_t delai) : siteA_(siteA), siteB_(siteB), delai_(delai) {}
  virtual ~TUsedTrajetSite() = default;
  uint32_t SiteA() const { return siteA_; }
  uint32_t SiteB() const { return siteB_; }
  int32_t Delai() const { return delai_; }
  virtual bool EstInterdit() const { return false; }
  // Places of travel and the minutes-times-places-per-hour left over.
  virtual void DureeEnPlaces(uint32_t placesParHeure, uint64_t& places, uint64_t& reste) const;
  virtual bool Interdiction(uint32_t& jours, uint32_t& semaines) const;

 protected:
  uint32_t siteA_, siteB_;
  int32_t delai_;
};

class TUsedTrajetSiteDuree : public TUsedTrajetSite {
 public:
  using TUsedTrajetSite::TUsedTrajetSite;
  void DureeEnPlaces(uint32_t placesParHeure, uint64_t& places, uint64_t& reste) const override;
};

class TUsedTrajetSiteInterdit : public TUsedTrajetSite {
 public:
  using TUsedTrajetSite::TUsedTrajetSite;
  bool EstInterdit() const override { return true; }
  bool Interdiction(uint32_t& jours, uint32_t& semaines) const override;
};

// One travel article as the site singleton hands it over.
struct TypeTrajetUtilise {
  uint32_t siteA = 0;
  uint32_t siteB = 0;
  int32_t delai = 0;
};

class TUsedTrajetsSites {
 public:
  TUsedTrajetsSites() = default;
  TUsedTrajetsSites(const TUsedTrajetsSites&) = delete;
  TUsedTrajetsSites& operator=(const TUsedTrajetsSites&) = delete;

  // Registers an article seen from the site in use: direction 1 when it
  // leaves that site, 0 when it reaches it.
  void Enregistrer(uint32_t siteUtilise, uint32_t direction, const TypeTrajetUtilise& trajet);
  // genre 0 travel times, 1 bans; direction 0 reaching, 1 leaving.
  const TUsedTrajetSite* TrajetUtilise(uint32_t genre, uint32_t direction, uint32_t siteUtilise,
                                       uint32_t autreSite) const;
  uint32_t NombreTrajets(uint32_t genre) const;
  uint32_t Horizon(uint32_t direction) const { return direction < 2 ? horizon_[direction] : 0; }
  // Each run of weeks widened by the horizons, within weeks 1 to 52.
  TypeDomaineHebdomadaire EtendreSemaines(const TypeDomaineHebdomadaire& semaines) const;

 private:
  using TInterne = std::map<uint32_t, std::unique_ptr<TUsedTrajetSite>>;
  std::map<uint32_t, TInterne> associations_[2][2];
  uint32_t compteurs_[2][2] = {};
  uint32_t horizon_[2] = {};
};

}  // namespace vt
