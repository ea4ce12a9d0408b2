#pragma once
// TSites: the one object through which the rest of the program reaches the
// sites of the current base: the site and travel tables, the site
// parameters, the site of a course and the sites used by its rooms, travel
// delays with their choice lists and texts, and the geometry of site names
// drawn with their colours (the painting itself is the toolkit's).
//
// Travel delays are stored as a signed 32-bit value (the travel table): n > 0
// minutes, 0 none, -1 tomorrow, -2 the day after, -n n days, and three
// values near the lowest for next week, fortnight and month.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/sites/ServiceSite.h"
#include "domain/sites/Sites.h"
#include "domain/sites/SitesUtilises.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Indices.h"

namespace vt {

VT_TEXTE(SupTrajetSiteDelaiAucun, "Aucun délai")
VT_TEXTE(SupTrajetSitePasAvantSemaineProchaine, "Pas avant la semaine prochaine")
VT_TEXTE(SupTrajetSitePasAvantQuinzaineProchaine, "Pas avant la quinzaine prochaine")
VT_TEXTE(SupTrajetSitePasAvantMoisProchain, "Pas avant le mois prochain")
VT_TEXTE(SupTrajetSitePasAvantApresDemain, "Pas avant après-demain")
VT_TEXTE(SupTrajetSitePasAvantDemain, "Pas avant demain")
VT_TEXTE(SupTrajetSitePasAvantNJours, "Pas avant %d jours")
VT_TEXTE(EcrCoursAffSiteAucunAvecIncoherence, "Aucun (sites des salles incohérents)")

// What the sites need of courses and their rooms, on the current course of
// the course table. An empty entry answers what a base without course
// relations holds: the course's own site from its record and no room.
struct TypePortCoursSites {
  // The own site of the current course (0 when none).
  std::function<uint32_t()> SiteCoursCourant;
  // Walks the rooms of the current course related over those weeks: the
  // room, the number of its course relation and the relation's weeks.
  std::function<void(const TypeDomaineHebdomadaire& semaines,
                     const std::function<void(uint32_t salle, uint32_t relation,
                                              const TypeDomaineHebdomadaire& semainesRelation)>&)>
      SallesDuCoursCourant;
  // DOMAINECOURS (placed weeks) or DOMAINEPOTENTIEL of the current course.
  std::function<TypeDomaineHebdomadaire(bool semainesPlacees)> DomaineCoursCourant;
  // Makes course n current (the caller saves and restores the position).
  std::function<bool(uint32_t cours)> AllerAuCours;
  std::function<void()> EmpilerPositionCours;
  std::function<void()> DepilerPositionCours;
  // The site of the current resource when it is a room, else 0.
  std::function<uint32_t()> SiteRessourceCourante;
  // The resource number of the current resource.
  std::function<uint32_t()> RessourceCourante;
  // Some course has that own site.
  std::function<bool(uint32_t site)> CoursDuSite;
};
void InstallerPortCoursSites(TypePortCoursSites port);
const TypePortCoursSites& PortCoursSites();

// The delay of a travel from its stored value, on the grid's places per hour.
TypeDelaiTrajetPlaces DelaiDeDureeStockee(int32_t duree, uint32_t placesParHeure);
// The text of a stored delay on the grid's places per hour.
std::string TexteDelaiTrajetSur(int32_t duree, uint32_t placesParHeure);
// The list (0 none, 1 travel times, 2 days, 3 weeks) and index of a stored delay.
uint32_t DecoderDelaiTrajetSur(int32_t duree, uint32_t placesParHeure, int32_t& index);

// ---- Drawing geometry ------------------------------------------------------------------------

struct TypeRectangle {
  int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
  int32_t Hauteur() const { return bas - haut; }
  int32_t Largeur() const { return droite - gauche; }
  bool operator==(const TypeRectangle&) const = default;
};
struct TypePoint {
  int32_t x = 0, y = 0;
  bool operator==(const TypePoint&) const = default;
};

// Where DessinerSite puts its text and its marker: a triangle of the site's
// colour, apex up, outlined in white one pixel outside.
struct TypeGeometrieSite {
  TypeRectangle texte;  // the rectangle handed to the margin text drawer (top offset 4)
  bool avecTriangle = false;
  TypePoint triangle[3];  // base left, base right, apex
  TypePoint contour[3];   // the white outline
};
TypeGeometrieSite GeometrieSite(const TypeRectangle& r, bool marqueurAvant, bool avecMarqueur, int32_t largeurTexte);

// One piece of a list of sites drawn left to right.
struct TypeElementListeSites {
  enum Genre : uint8_t { Texte, Pastille } genre = Texte;
  std::string texte;        // for a text
  uint32_t site = 0;        // for a swatch: its colour is the site's
  TypeRectangle rectangle;  // where it goes
};
struct TypeOptionsListeSites {
  bool centre = false;
  bool chevrons = false;
  bool pastilles = false;
  bool incoherence = false;
  bool aucun = false;
};
// The pieces DessinerListeSites draws in R, measured by largeurTexte; the
// drawing stops when a separator no longer fits.
std::vector<TypeElementListeSites> GeometrieListeSites(const TypeRectangle& r, const TypeOptionsListeSites& options,
                                                       const std::vector<uint32_t>& sites,
                                                       const std::function<std::string(uint32_t)>& nomSite,
                                                       const std::function<int32_t(const std::string&)>& largeurTexte);

// ---- The singleton -----------------------------------------------------------------------------

class TSites {
 public:
  static constexpr uint32_t SiteIndefini() { return 0; }
  static uint32_t SiteIndefiniGlobal();

  // The parameters of the base open now; cleared (nullptr) when it releases them.
  void DefinirParametres(TParametresSite* parametres) { parametres_ = parametres; }
  TParametresSite* Parametres() const;
  void InitialiserParametres();
  void LireParametres(IFormatter* formateur);
  void EcrireParametres(IFormatter* formateur);
  TNetSite* EnregistrerTableSites(TNetBase* base, const TypeVersion& version);
  TNetTrajetSite* EnregistrerTableTrajets(TNetBase* base, const TypeVersion& version);
  void* TableSites() const { return XiSites; }
  void ApresLectureSites() { CreerSiteParDefaut(); }
  // Mode 1: no site; otherwise the default site.
  uint32_t SiteParDefaut(uint32_t mode) const;

  // Sites in name order.
  uint32_t NombreSites() const;
  uint32_t NombreSitesListe() const { return NombreSites(); }
  uint32_t SiteDeRang(uint32_t rang) const;
  uint32_t SiteDIndice(uint32_t indice) const;
  uint32_t RangSite(uint32_t site) const;
  std::string NomSite(uint32_t site) const { return LireNomSite(site); }
  std::string NomSiteDIndice(uint32_t indice) const { return LireNomSite(SiteDIndice(indice)); }
  int32_t CouleurSite(uint32_t site) const { return LireCouleurSite(site); }
  bool EstSiteParDefaut(uint32_t site) const;
  bool SiteUtilise(uint32_t site) const;
  bool CreerSite(const TypeChaineCourte<30>& nom, int32_t couleur);
  bool RenommerSite(uint32_t site, const TypeChaineCourte<30>& nom);
  bool ModifierCouleurSite(uint32_t site, int32_t couleur);
  bool SupprimerSite(uint32_t site);

  // Travels.
  int32_t DureeTrajetDe(uint32_t trajet) const { return DureeTrajet(trajet); }
  bool DureeTrajetDifferente(uint32_t trajet, int32_t delai) const { return DureeTrajet(trajet) != delai; }
  std::string NomSiteATrajet(uint32_t trajet) const { return LireNomSite(SiteATrajet(trajet)); }
  std::string NomSiteBTrajet(uint32_t trajet) const { return LireNomSite(SiteBTrajet(trajet)); }
  std::string TexteDureeTrajet(uint32_t trajet) const { return TexteDelaiTrajet(DureeTrajet(trajet)); }
  bool ModifierDureeTrajet(uint32_t trajet, int32_t delai) { return ModifierDureeTrajetParService(trajet, delai); }
  // Whether the travel exists and the delay is one its dialog offers: none,
  // at most a day of places in minutes, 1 to 14 days, or a week code.
  bool DelaiTrajetModifiable(uint32_t trajet, int32_t delai) const;
  TypeDelaiTrajetPlaces DelaiTrajet(uint32_t siteA, uint32_t siteB) const;
  bool AvecInterdictions() const;
  uint32_t ListeTrajetsTriee(std::vector<uint32_t>& numeros) const;
  void RemplirTrajetsUtilises(TUsedTrajetsSites& trajets, const TUsedSites& sites) const;

  // Choice lists of the travel-delay screen.
  static constexpr uint32_t NombreChoixDurees = 30;
  static constexpr uint32_t NombreChoixJours = 14;
  static constexpr uint32_t NombreChoixSemaines = 3;
  static int32_t DelaiChoixDuree(uint32_t indice);
  static int32_t DelaiChoixJours(uint32_t indice);
  static int32_t DelaiChoixSemaines(uint32_t indice);
  static std::string TexteChoixDuree(uint32_t indice) { return TexteDelaiTrajet(DelaiChoixDuree(indice)); }
  static std::string TexteChoixJours(uint32_t indice) { return TexteDelaiTrajet(DelaiChoixJours(indice)); }
  static std::string TexteChoixSemaines(uint32_t indice) { return TexteDelaiTrajet(DelaiChoixSemaines(indice)); }
  static uint32_t DecoderDelaiTrajet(int32_t delai, int32_t& indice);
  static std::string TexteDelaiTrajet(int32_t delai);
  static bool EstDureeTrajet(int32_t delai) { return delai >= 0; }
  static uint32_t PlacesParJourGrille();

  // Site management.
  TypeGenreActivation Activation() const;
  bool GestionSitesActive() const { return Activation() != TypeGenreActivation::Aucune; }
  bool AvecSites() const { return GestionSitesActive(); }
  bool SitesGeres() const { return GestionSitesActive(); }
  bool GestionSurPauses() const { return Activation() == TypeGenreActivation::SurPauses; }
  bool ModifierActivation(TypeGenreActivation activation, bool direct);
  bool PauseActive(uint32_t pause) const;
  uint32_t PausePosition(uint32_t pause) const;
  bool ModifierPauseActive(uint32_t pause, bool active, bool direct);
  bool ModifierPausePosition(uint32_t pause, uint32_t position, bool direct);
  uint32_t MaxChangements(uint8_t genreRessource) const;
  bool ModifierMaxChangements(uint8_t genreRessource, uint32_t maximum, bool direct);

  // Site of the current course (see the port).
  bool SiteDuCours(uint32_t mode, uint32_t& site, bool& desSalles, const TypeDomaineHebdomadaire& semaines) const;
  bool SitesDuCours(uint32_t& site, std::unique_ptr<TUsedSites>& sitesUtilises,
                    const TypeDomaineHebdomadaire& semaines) const;
  bool AjouterSitesDesSalles(uint32_t& site, TypeIndices& numeros, const TypeDomaineHebdomadaire& semaines) const;
  std::unique_ptr<TUsedSites> SitesUtilisesParCours(const TypeDomaineHebdomadaire& semaines,
                                                    const std::vector<uint32_t>& cours,
                                                    uint32_t ressourceIgnoree) const;
  bool SitesDuCoursPourCalcul(std::unique_ptr<TUsedSites>& sitesUtilises, const TypeDomaineHebdomadaire& semaines,
                              bool avecUtilisateurs, bool surSemainesPlacees) const;
  void AjouterSitesDuCours(TypeIndices& numeros, const TypeDomaineHebdomadaire& semaines,
                           bool saufSalleCourante) const;
  int32_t CouleurSiteDuCours(const TypeDomaineHebdomadaire& semaines, bool depuisSalleCourante) const;

 private:
  // The rooms' sites of the current course into a new set; answers the coherence flag.
  bool SitesDesSalles(TUsedSites& sites, const TypeDomaineHebdomadaire& semaines) const;
  uint32_t SiteCoursCourant() const;

  TParametresSite* parametres_ = nullptr;
};

// The singleton, created on first call.
TSites& Sites();

}  // namespace vt
