/*
 * Answers questions about the sites of the current base and changes them. Reads go straight to the
 * tables and parameters, while changes go out through the service wrappers, or into the parameters
 * at once when the caller asks for direct. Anything about courses comes through the installed port
 * and bears on the current course, so that course must be positioned first, except where a list of
 * courses is walked. Where both count, a course's own site comes before those of its rooms, which
 * are gathered in a TUsedSites and checked for coherence. The drawing functions only compute
 * coordinates.
 */
#include "domain/sites/SingletonSites.h"

#include <algorithm>
#include <limits>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "domain/sites/ServiceSite.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

VT_INSTANCE_STATIQUE(PortCours, TypePortCoursSites)

uint32_t SiteIndefiniProgramme = 0;

// Saturates at the largest 32-bit value, since a plain cast would wrap a huge delay round to a
// short one.
uint32_t Borne32(uint64_t v) { return v > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max() : uint32_t(v); }

// Never a division by a grid without places per hour.
uint32_t PlacesParHeureSures(uint32_t pph) { return pph == 0 ? 1 : pph; }

}  // namespace

// The new port replaces the former one whole, so entries left empty in it are lost. The code below
// tests an entry before calling it, because calling an empty std::function throws.
void InstallerPortCoursSites(TypePortCoursSites port) { PortCours() = std::move(port); }

// ---- Delays ------------------------------------------------------------------------------------

TypeDelaiTrajetPlaces DelaiDeDureeStockee(int32_t d, uint32_t placesParHeure) {
  TypeDelaiTrajetPlaces delai;
  if (d > 0) {
    delai.genre = 1;
    // Minutes times places per hour exceed 32 bits for the longest delays.
    const uint64_t produit = uint64_t(d) * PlacesParHeureSures(placesParHeure);
    // Rounds up, so a travel that overruns a place takes the next one too: at 2 places per hour,
    // 30 minutes give (60 + 59) / 60 = 1 place and 31 minutes give (62 + 59) / 60 = 2.
    delai.valeur = Borne32((produit + 59) / 60);
  } else if (d == DelaiSemaineProchaine) {
    // Genre 3 counts weeks, a month being taken as four. These codes are negative as well, so they
    // must be tested before the general d < 0 case, which would read them as enormous numbers of
    // days.
    delai = {3, 1};
  } else if (d == DelaiQuinzaineProchaine) {
    delai = {3, 2};
  } else if (d == DelaiMoisProchain) {
    delai = {3, 4};
  } else if (d < 0) {
    // Negated in 64 bits because the lowest 32-bit value has no positive counterpart.
    delai = {2, uint32_t(-int64_t(d))};
  }
  return delai;
}

std::string TexteDelaiTrajetSur(int32_t d, uint32_t placesParHeure) {
  if (d > 0) {
    // The label is made from half places, rounded down: at 2 places per hour, 40 minutes give 160
    // / 60 = 2 halves. Under half a place, such as 10 minutes (40 / 60 = 0), the text is that of
    // no delay, although the stored value isn't 0.
    const uint64_t demiPlaces = uint64_t(d) * 2 * PlacesParHeureSures(placesParHeure) / 60;
    if (demiPlaces != 0) return LibelleHeure(Borne32(demiPlaces));
    return SupTrajetSiteDelaiAucun.Texte();
  }
  switch (d) {
    case 0: return SupTrajetSiteDelaiAucun.Texte();
    case DelaiSemaineProchaine: return SupTrajetSitePasAvantSemaineProchaine.Texte();
    case DelaiQuinzaineProchaine: return SupTrajetSitePasAvantQuinzaineProchaine.Texte();
    case DelaiMoisProchain: return SupTrajetSitePasAvantMoisProchain.Texte();
    case -2: return SupTrajetSitePasAvantApresDemain.Texte();
    case -1: return SupTrajetSitePasAvantDemain.Texte();
    default: return Format(SupTrajetSitePasAvantNJours.Texte(), {int64_t(-int64_t(d))});
  }
}

uint32_t DecoderDelaiTrajetSur(int32_t d, uint32_t placesParHeure, int32_t& index) {
  if (d == 0) {
    // No delay belongs to no choice list, so the index is -1 rather than a valid first entry.
    index = -1;
    return 0;
  }
  if (d > 0) {
    // Counts whole places, rounded down unlike DelaiDeDureeStockee, then takes 1 off for a
    // zero-based index: 30 minutes at 4 places per hour give 120 / 60 - 1 = 1. A delay shorter
    // than one place gives -1 while the list is still 1, so the index must be checked even when
    // the list isn't 0.
    const int64_t i = int64_t(uint64_t(d) * PlacesParHeureSures(placesParHeure) / 60) - 1;
    index = int32_t(std::min<int64_t>(i, std::numeric_limits<int32_t>::max()));
    return 1;
  }
  switch (d) {
    case DelaiSemaineProchaine: index = 0; return 3;
    case DelaiQuinzaineProchaine: index = 1; return 3;
    case DelaiMoisProchain: index = 2; return 3;
    // One day (-1) is index 0 and three days (-3) index 2. Taking 1 off in 64 bits lets even the
    // lowest value fit the result.
    default: index = int32_t(-int64_t(d) - 1); return 2;
  }
}

int32_t TSites::DelaiChoixDuree(uint32_t i) {
  // Index i stands for i + 1 places turned into minutes: index 1 at 4 places per hour gives 120 /
  // 4 = 30.
  return int32_t(std::min<uint64_t>((uint64_t(i) * 60 + 60) / PlacesParHeureSures(PlacesParHeure()),
                                    std::numeric_limits<int32_t>::max()));
}

int32_t TSites::DelaiChoixJours(uint32_t i) {
  // The index is capped one below the maximum so that adding 1 and negating can't overflow; index
  // 0 gives -1, tomorrow.
  return -int32_t(std::min<uint32_t>(i, uint32_t(std::numeric_limits<int32_t>::max() - 1)) + 1);
}

// Any index above 1 answers the month code, so an index out of range isn't reported.
int32_t TSites::DelaiChoixSemaines(uint32_t i) {
  switch (i) {
    case 0: return DelaiSemaineProchaine;
    case 1: return DelaiQuinzaineProchaine;
    default: return DelaiMoisProchain;
  }
}

uint32_t TSites::DecoderDelaiTrajet(int32_t delai, int32_t& indice) {
  return DecoderDelaiTrajetSur(delai, PlacesParHeure(), indice);
}

std::string TSites::TexteDelaiTrajet(int32_t delai) { return TexteDelaiTrajetSur(delai, PlacesParHeure()); }

uint32_t TSites::PlacesParJourGrille() { return PlacesParJour(); }

bool TSites::DelaiTrajetModifiable(uint32_t trajet, int32_t delai) const {
  // A first site of 0 is how a travel number without a record is recognised.
  if (trajet == 0 || SiteATrajet(trajet) == 0) return false;
  // The limit is the length of the day in minutes: 40 places at 4 per hour allow 2400 / 4 = 600.
  // The product is made in 64 bits.
  if (delai >= 0) return int64_t(delai) <= int64_t(PlacesParJour()) * 60 / PlacesParHeureSures(PlacesParHeure());
  // The week codes lie far below -14, so the day limit would refuse them; they are accepted by
  // name.
  return delai >= -int32_t(NombreChoixJours) || delai == DelaiSemaineProchaine || delai == DelaiQuinzaineProchaine ||
         delai == DelaiMoisProchain;
}

// ---- Tables and parameters ------------------------------------------------------------------

uint32_t TSites::SiteIndefiniGlobal() { return SiteIndefiniProgramme; }

// A pointer set by DefinirParametres wins over the dictionary of the current base. The answer is
// null with no base, no dictionary or an entry of another type, so callers test it before use.
TParametresSite* TSites::Parametres() const {
  if (parametres_) return parametres_;
  TNetBase* base = BaseCourante();
  // Asked at every diagnostic of a placement search: the key is made once.
  static const std::string cle = "SIT";
  return base && base->DictionnaireParametres() ? dynamic_cast<TParametresSite*>(base->DictionnaireParametres()->Parametres(cle)) : nullptr;
}

void TSites::InitialiserParametres() {
  if (TParametresSite* p = Parametres()) p->Initialiser();
}

void TSites::LireParametres(IFormatter* formateur) {
  if (TParametresSite* p = Parametres()) p->LireNom(formateur);
}

void TSites::EcrireParametres(IFormatter* formateur) {
  if (TParametresSite* p = Parametres()) p->EcrireNom(formateur);
}

TNetSite* TSites::EnregistrerTableSites(TNetBase* base, const TypeVersion& version) {
  return CreerTableSites(base, version);
}

TNetTrajetSite* TSites::EnregistrerTableTrajets(TNetBase* base, const TypeVersion& version) {
  return CreerTableTrajetsSites(base, version);
}

uint32_t TSites::SiteParDefaut(uint32_t mode) const { return mode == 1 ? SiteIndefini() : NumeroSiteParDefaut(); }

// ---- Sites -----------------------------------------------------------------------------------

namespace {
// Builds the list afresh at each call, so no order is cached that a rename could spoil, at the
// cost of a full walk for each rank or index asked.
std::vector<uint32_t> SitesEnOrdreDeNom() {
  std::vector<uint32_t> v;
  ParcourirSites(3, [&](uint32_t n) {
    v.push_back(n);
    return false;
  });
  return v;
}
}  // namespace

uint32_t TSites::NombreSites() const { return NombreSitesTable(); }

// Ranks count from 1 and indexes from 0. Site 0 is the answer for rank 0 and for anything past the
// end.
uint32_t TSites::SiteDeRang(uint32_t rang) const { return rang == 0 ? 0 : SiteDIndice(rang - 1); }

uint32_t TSites::SiteDIndice(uint32_t indice) const {
  const std::vector<uint32_t> v = SitesEnOrdreDeNom();
  return indice < v.size() ? v[indice] : 0;
}

uint32_t TSites::RangSite(uint32_t site) const {
  const std::vector<uint32_t> v = SitesEnOrdreDeNom();
  auto it = std::find(v.begin(), v.end(), site);
  // An unknown site ranks just after the last one: with 5 sites it gets 6, never a real site's
  // rank.
  return it == v.end() ? NombreSites() + 1 : uint32_t(it - v.begin()) + 1;
}

// The default site is known by its name alone, not by its number. The empty test keeps a site
// without a readable name from being compared.
bool TSites::EstSiteParDefaut(uint32_t site) const {
  return site != 0 && !LireNomSite(site).empty() && EstNomSiteParDefaut(LireNomSite(site));
}

// A site is in use through a course's own site or through a room. If the port has no CoursDuSite
// entry, only the rooms count.
bool TSites::SiteUtilise(uint32_t site) const {
  if (PortCours().CoursDuSite && PortCours().CoursDuSite(site)) return true;
  TCardinalDynArray salles;
  return SallesDuSite(site, salles) != 0;
}

namespace {
// Positions the site table for the current-site wrappers, which take their number from it. The
// callers below chain with && so that a failed move stops the change; otherwise it would hit
// whichever site was current before.
bool AllerAuSite(uint32_t site) { return XiSites && site != 0 && XiLire(XiSites, site); }
}  // namespace

bool TSites::CreerSite(const TypeChaineCourte<30>& nom, int32_t couleur) { return CreerSiteParService(nom, couleur); }

bool TSites::RenommerSite(uint32_t site, const TypeChaineCourte<30>& nom) {
  return AllerAuSite(site) && ModifierNomSiteCourantParService(nom);
}

bool TSites::ModifierCouleurSite(uint32_t site, int32_t couleur) {
  return AllerAuSite(site) && ModifierCouleurSiteCourantParService(couleur);
}

// Passes false for forcer, so a deletion started here never asks the service to force it.
bool TSites::SupprimerSite(uint32_t site) { return AllerAuSite(site) && SupprimerSiteCourantParService(false); }

// ---- Travels ---------------------------------------------------------------------------------

TypeDelaiTrajetPlaces TSites::DelaiTrajet(uint32_t siteA, uint32_t siteB) const {
  const uint32_t trajet = TrajetEntre(siteA, siteB);
  // No travel between the two sites gives a value-initialised delay rather than an error.
  if (trajet == 0) return {};
  return DelaiDeDureeStockee(DureeTrajet(trajet), PlacesParHeure());
}

bool TSites::AvecInterdictions() const {
  TNetTrajetSite* table = TableTrajetsSites();
  if (!table || !table->Xi()) return false;
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, table->Xi(), 1);
  // A negative duration is a delay in days or weeks instead of minutes. The first one found
  // settles the answer.
  while (XiCurseurSuivant(curseur))
    if (DureeTrajet(curseur.article) < 0) return true;
  return false;
}

uint32_t TSites::ListeTrajetsTriee(std::vector<uint32_t>& numeros) const {
  numeros.clear();
  const uint32_t taille = NombreTrajetsSites();
  if (taille == 0) return 0;
  const std::vector<uint32_t> sites = SitesEnOrdreDeNom();
  TListeCouplesNoms couples;
  // Each pair is offered in both directions, so 3 sites make 6 calls, and the list of couples then
  // gives the travels back by rank from 1.
  for (uint32_t a : sites)
    for (uint32_t b : sites)
      if (a != b) couples.AjouterCoupleNoms(a, b);
  std::string nomA, nomB;
  uint32_t trajet = 0;
  // The array holds as many entries as there are travel articles, never more.
  for (uint32_t r = 1; r <= couples.NombreCouplesNoms() && numeros.size() < taille; ++r)
    if (couples.Couple(r, nomA, nomB, trajet)) numeros.push_back(trajet);
  return uint32_t(numeros.size());
}

void TSites::RemplirTrajetsUtilises(TUsedTrajetsSites& trajets, const TUsedSites& sites) const {
  sites.Parcourir([&](TUsedSite& u) {
    std::vector<uint32_t> liste;
    ListerTrajetsDuSite(u.Site(), liste);
    for (uint32_t t : liste) {
      const TypeTrajetUtilise tu{SiteATrajet(t), SiteBTrajet(t), DureeTrajet(t)};
      // The flag tells which end the used site is: 1 for the A end, 0 for the B end. When both
      // ends are used sites, the travel is therefore filed once under each of them.
      if (tu.siteA == u.Site()) trajets.Enregistrer(u.Site(), 1, tu);
      if (tu.siteB == u.Site()) trajets.Enregistrer(u.Site(), 0, tu);
    }
    return false;
  });
}

// ---- Parameters ------------------------------------------------------------------------------

TypeGenreActivation TSites::Activation() const {
  TParametresSite* p = Parametres();
  return p ? p->Activation : TypeGenreActivation::Aucune;
}

namespace {
// Adapts the contract's void methods to AppelerService, whose callback here must return an
// IResultat; the null pointer stands for a call with nothing to report.
template <class F>
bool ParContrat(F&& f) {
  return AppelerService<IServiceSite>([&](IServiceSite& s) -> IPtr<IResultat> {
    f(s);
    return nullptr;
  });
}
}  // namespace

// With direct set, the value is written into the parameters here, without the service, and the
// answer is true even if there are no parameters to write to. The other setters below split the
// same way.
bool TSites::ModifierActivation(TypeGenreActivation activation, bool direct) {
  if (direct) {
    if (TParametresSite* p = Parametres()) p->ModifierActivation(activation);
    return true;
  }
  return ParContrat([&](IServiceSite& s) { s.ModifierActivation(activation); });
}

bool TSites::PauseActive(uint32_t pause) const {
  TParametresSite* p = Parametres();
  // Pauses are numbered 1 to 3 while the array starts at 0. A number outside that range reads as
  // inactive instead of going past the array.
  return p && pause >= 1 && pause <= 3 && p->PauseActive[pause - 1];
}

uint32_t TSites::PausePosition(uint32_t pause) const {
  TParametresSite* p = Parametres();
  // Falls back on the last place of the day, 19 for a day of 20 places. The zero test matters
  // because the count is unsigned and 0 - 1 would wrap to a huge position.
  if (!p || pause < 1 || pause > 3) return PlacesParJour() == 0 ? 0 : PlacesParJour() - 1;
  return p->PausePosition[pause - 1];
}

bool TSites::ModifierPauseActive(uint32_t pause, bool active, bool direct) {
  if (direct) {
    // A pause number out of range is dropped here yet still answers true, whereas the service path
    // passes it on unchanged.
    if (TParametresSite* p = Parametres(); p && pause >= 1 && pause <= 3) p->ModifierPauseActive(pause, active);
    return true;
  }
  return ParContrat([&](IServiceSite& s) { s.ModifierActivationPause(pause, active); });
}

bool TSites::ModifierPausePosition(uint32_t pause, uint32_t position, bool direct) {
  if (direct) {
    if (TParametresSite* p = Parametres(); p && pause >= 1 && pause <= 3) p->ModifierPausePosition(pause, position);
    return true;
  }
  return ParContrat([&](IServiceSite& s) { s.ModifierPositionPause(pause, position); });
}

uint32_t TSites::MaxChangements(uint8_t genre) const {
  TParametresSite* p = Parametres();
  // Genres from 5 up, or missing parameters, get the number of places in a day as their maximum.
  // Genre 0 has its own limit and 1 to 4 share the other.
  if (genre >= 5 || !p) return PlacesParJour();
  return genre == 0 ? p->MaxChangementsProf : p->MaxChangementsEleves;
}

bool TSites::ModifierMaxChangements(uint8_t genre, uint32_t maximum, bool direct) {
  if (direct) {
    if (TParametresSite* p = Parametres()) {
      if (genre == 0) p->ModifierMaxChangementsProf(maximum);
      else if (genre <= 4) p->ModifierMaxChangementsEleves(maximum);
    }
    return true;
  }
  if (genre == 0) return ParContrat([&](IServiceSite& s) { s.ModifierMaxChangementsProf(maximum); });
  if (genre <= 4) return ParContrat([&](IServiceSite& s) { s.ModifierMaxChangementsEleves(maximum); });
  return false;
}

// ---- Site of a course ------------------------------------------------------------------------

uint32_t TSites::SiteCoursCourant() const {
  // The port has priority; without its entry the site is read from the current course record, and
  // without a course table it is 0, the undefined site.
  if (PortCours().SiteCoursCourant) return PortCours().SiteCoursCourant();
  return XiCours ? CoursCourant().site : 0;
}

bool TSites::SitesDesSalles(TUsedSites& sites, const TypeDomaineHebdomadaire& semaines) const {
  if (PortCours().SallesDuCoursCourant)
    PortCours().SallesDuCoursCourant(semaines, [&](uint32_t salle, uint32_t relation,
                                                   const TypeDomaineHebdomadaire& semainesRelation) {
      sites.Ajouter(TUsedSites::SiteDeRessource(salle), semainesRelation, relation, salle);
    });
  // DeduireSite fills all three, but only the coherence flag is kept: callers read the sites from
  // the set itself.
  uint32_t site = 0;
  TypeDomaineHebdomadaire w;
  bool coherent = true;
  sites.DeduireSite(site, w, coherent);
  return coherent;
}

bool TSites::SiteDuCours(uint32_t mode, uint32_t& site, bool& desSalles,
                         const TypeDomaineHebdomadaire& semaines) const {
  site = 0;
  desSalles = false;
  // Mode 0 reads the course's own site, mode 1 the site of the current room, and mode 2 the own
  // site with the rooms as a fallback. Other modes leave site at 0 and answer true.
  switch (mode) {
    case 0:
      site = SiteCoursCourant();
      return true;
    case 1:
      site = PortCours().SiteRessourceCourante ? PortCours().SiteRessourceCourante() : 0;
      return true;
    case 2: {
      site = SiteCoursCourant();
      if (site != SiteIndefini()) return true;
      // The site of no room is the undefined site, which counts as none here.
      TUsedSites salles(SiteIndefini(), true, SiteIndefini(), semaines);
      const bool coherent = SitesDesSalles(salles, semaines);
      // Tells the caller that the rooms supply the sites. In that case site stays 0, because the
      // rooms may lie on several sites and no single one is chosen here.
      desSalles = salles.NombreSites() != 0 && !(salles.NombreSites() == 1 && salles.UsedSite(0));
      return coherent;
    }
    default: return true;
  }
}

bool TSites::SitesDuCours(uint32_t& site, std::unique_ptr<TUsedSites>& sitesUtilises,
                          const TypeDomaineHebdomadaire& semaines) const {
  // Cleared first so that a null set on return means the course has its own site. A set is made
  // only when that site is undefined, and the answer is then the coherence of the rooms.
  sitesUtilises.reset();
  site = SiteCoursCourant();
  if (site != SiteIndefini()) return true;
  sitesUtilises = std::make_unique<TUsedSites>(SiteParDefaut(0), true, SiteIndefini(), semaines);
  return SitesDesSalles(*sitesUtilises, semaines);
}

bool TSites::AjouterSitesDesSalles(uint32_t& site, TypeIndices& numeros, const TypeDomaineHebdomadaire& semaines) const {
  std::unique_ptr<TUsedSites> u;
  const bool coherent = SitesDuCours(site, u, semaines);
  // An own site comes back through site alone and isn't added to numeros, which receives only
  // sites found through rooms, even when they are incoherent.
  if (u) u->AjouterNumeros(numeros);
  return coherent;
}

std::unique_ptr<TUsedSites> TSites::SitesUtilisesParCours(const TypeDomaineHebdomadaire& semaines,
                                                          const std::vector<uint32_t>& cours,
                                                          uint32_t ressourceIgnoree) const {
  auto resultat = std::make_unique<TUsedSites>(SiteParDefaut(0), true, SiteIndefini(), semaines);
  const TypePortCoursSites& port = PortCours();
  if (!port.AllerAuCours || !port.SallesDuCoursCourant) return nullptr;
  // The walk moves the current course, so the caller's position is saved here and restored after
  // the loop. Keep returns out of the loop, or the restoring call would be skipped.
  if (port.EmpilerPositionCours) port.EmpilerPositionCours();
  for (uint32_t c : cours) {
    // A course that can't be reached is passed over, and so is one with its own site, since only
    // sites coming from rooms are gathered.
    if (!port.AllerAuCours(c) || SiteCoursCourant() != SiteIndefini()) continue;
    port.SallesDuCoursCourant(semaines, [&](uint32_t salle, uint32_t relation, const TypeDomaineHebdomadaire& w) {
      if (salle != ressourceIgnoree) resultat->Ajouter(TUsedSites::SiteDeRessource(salle), w, relation, salle);
    });
  }
  if (port.DepilerPositionCours) port.DepilerPositionCours();
  // Null covers both a missing port entry and a walk that found no site, so callers test the
  // pointer, not an empty set.
  if (resultat->NombreSites() == 0) return nullptr;
  return resultat;
}

bool TSites::SitesDuCoursPourCalcul(std::unique_ptr<TUsedSites>& sitesUtilises,
                                    const TypeDomaineHebdomadaire& semaines, bool avecUtilisateurs,
                                    bool surSemainesPlacees) const {
  if (avecUtilisateurs)
    sitesUtilises = std::make_unique<TUsedSitesAvecUtilisateurs>(SiteParDefaut(0), true, SiteIndefini(), semaines);
  else
    sitesUtilises = std::make_unique<TUsedSites>(SiteParDefaut(0), true, SiteIndefini(), semaines);
  const uint32_t site = SiteCoursCourant();
  if (site != SiteIndefini()) {
    // The own site holds over the weeks of the course's domain when the port gives one. That
    // domain replaces the requested weeks and isn't intersected with them.
    TypeDomaineHebdomadaire w = semaines;
    if (PortCours().DomaineCoursCourant) w = PortCours().DomaineCoursCourant(surSemainesPlacees);
    // The own site goes into the set as well, so a calculation reads the same structure whether
    // the site comes from the course or from its rooms.
    sitesUtilises->Ajouter(site, w);
    return true;
  }
  return SitesDesSalles(*sitesUtilises, semaines);
}

void TSites::AjouterSitesDuCours(TypeIndices& numeros, const TypeDomaineHebdomadaire& semaines,
                                 bool saufSalleCourante) const {
  const uint32_t site = SiteCoursCourant();
  if (saufSalleCourante) {
    // Here only the own site can be added, and only if it differs from that of the current room;
    // the course's other rooms aren't looked at.
    const uint32_t salle = PortCours().SiteRessourceCourante ? PortCours().SiteRessourceCourante() : 0;
    if (site != SiteIndefini() && site != salle) AjouterIndice(numeros, site);
    return;
  }
  uint32_t s = 0;
  AjouterSitesDesSalles(s, numeros, semaines);
  // The own site came back through s without being put in numeros, so it is added here unless it
  // is undefined.
  if (s != SiteIndefini()) AjouterIndice(numeros, s);
}

int32_t TSites::CouleurSiteDuCours(const TypeDomaineHebdomadaire& semaines, bool depuisSalleCourante) const {
  uint32_t site = SiteCoursCourant();
  if (site == SiteIndefini()) {
    if (depuisSalleCourante) {
      site = PortCours().SiteRessourceCourante ? PortCours().SiteRessourceCourante() : 0;
    } else {
      TUsedSites salles(SiteParDefaut(0), true, SiteIndefini(), semaines);
      // Incoherent rooms give no single site to show, hence the default colour. Otherwise the
      // first site of the set decides.
      if (!SitesDesSalles(salles, semaines)) return CouleurSiteParDefaut;
      salles.PremierSite(site);
    }
  }
  return site == SiteIndefini() ? CouleurSiteParDefaut : LireCouleurSite(site);
}

// ---- Drawing geometry ------------------------------------------------------------------------

TypeGeometrieSite GeometrieSite(const TypeRectangle& r, bool marqueurAvant, bool avecMarqueur, int32_t largeurTexte) {
  TypeGeometrieSite g;
  g.texte = r;
  // A marker placed in front needs room: with 15 pixels the triangle spans 3 to 11 pixels from the
  // left edge, and its outline 2 to 12.
  g.texte.gauche += (marqueurAvant && avecMarqueur) ? 15 : 5;
  if (!avecMarqueur) return g;
  const int32_t h = r.Hauteur();
  // Too low for a triangle, but the text keeps the margin chosen above, so names stay aligned.
  if (h < 5) return g;
  int32_t m = 1, hauteur = h - 2;
  // Up to 14 pixels the triangle fills the height less one pixel at each end. Above that it stays
  // 8 or 9 pixels high and roughly centred: for a height of 20, m is 6 and the triangle 20 - 12 =
  // 8 high, from 6 down to 14.
  if (h > 14) {
    m = h == 15 ? 3 : (h - 8) / 2;
    hauteur = h - std::max(7, 2 * m);
  }
  const int32_t bas = r.haut + m + hauteur;
  const int32_t sommet = r.haut + m;
  int32_t x1, x2, xs;
  if (marqueurAvant) {
    x1 = g.texte.gauche - 12;
    x2 = g.texte.gauche - 4;
    xs = g.texte.gauche - 8;
  } else {
    x1 = g.texte.gauche + largeurTexte + 4;
    x2 = x1 + 8;
    xs = x1 + 4;
  }
  g.avecTriangle = true;
  g.triangle[0] = {x1, bas};
  g.triangle[1] = {x2, bas};
  g.triangle[2] = {xs, sommet};
  g.contour[0] = {x1 - 1, bas + 1};
  g.contour[1] = {x2 + 1, bas + 1};
  g.contour[2] = {xs, sommet - 1};
  return g;
}

std::vector<TypeElementListeSites> GeometrieListeSites(const TypeRectangle& r, const TypeOptionsListeSites& o,
                                                       const std::vector<uint32_t>& sites,
                                                       const std::function<std::string(uint32_t)>& nomSite,
                                                       const std::function<int32_t(const std::string&)>& largeur) {
  std::vector<TypeElementListeSites> v;
  int32_t x = r.gauche;
  // Places a text at x and moves x past it, so the order of the calls is the order on screen.
  auto texte = [&](const std::string& t) {
    const int32_t l = largeur(t);
    v.push_back({TypeElementListeSites::Texte, t, 0, {x, r.haut, x + l, r.bas}});
    x += l;
  };
  if (o.chevrons && !sites.empty() && sites.front() != 0) texte("<< ");
  bool premier = true;
  for (uint32_t site : sites) {
    std::string nom;
    // For site 0 the incoherence text takes precedence over the plain one. With neither option the
    // name stays empty and the site is skipped before any separator is placed.
    if (site != 0) nom = nomSite(site);
    else if (o.incoherence) nom = EcrCoursAffSiteAucunAvecIncoherence.Texte();
    else if (o.aucun) nom = SupConstAucun1.Texte();
    if (nom.empty()) continue;
    if (!premier) {
      // The first name goes in whatever its width, as this test runs only from the second one on.
      // Breaking still leads to the closing chevrons.
      if (x + largeur(", ") > r.droite) break;
      texte(", ");
    }
    premier = false;
    if (o.pastilles && site != 0) {
      // A 10-pixel box 13 pixels left of the name, or above it when centred.
      TypeRectangle boite;
      // Centred, the box sits above the name and takes no width, so x stays put. Otherwise x moves
      // 13 pixels first, for the 10-pixel box and a gap of 3; in a row 20 high the box starts 5
      // pixels down.
      if (o.centre) {
        const int32_t milieu = x + largeur(nom) / 2;
        boite = {milieu - 5, r.haut - 13, milieu + 5, r.haut - 3};
      } else {
        x += 13;
        const int32_t haut = r.haut + (r.Hauteur() - 10) / 2;
        boite = {x - 13, haut, x - 3, haut + 10};
      }
      v.push_back({TypeElementListeSites::Pastille, {}, site, boite});
    }
    texte(nom);
  }
  if (o.chevrons && !sites.empty() && sites.front() != 0 && x + largeur(" >> ") <= r.droite) texte(" >> ");
  return v;
}

TSites& Sites() {
  // The language runs this initialiser once, on the first call, even with several threads. The
  // global undefined site is set along with it and is already 0 before that.
  static TSites singleton = [] {
    SiteIndefiniProgramme = TSites::SiteIndefini();
    return TSites();
  }();
  return singleton;
}

// Gives a reference to the live port, so a later installation shows through it.
const TypePortCoursSites& PortCoursSites() { return PortCours(); }

}  // namespace vt
