/*
 * Decides whether a course shows on the user's selected weeks, and whether a resource may be added
 * to it or taken from it. The visibility tests choose a week set by the course's state and family,
 * and the result can be kept in the record's periode flag. The advice gathers the rights from the
 * current course and the current resource into one structure, which two rules without side effects
 * judge; the Refuse functions first place the cursors they are given numbers for and put them back
 * afterwards. The installer at the end plugs these rules into the course table and the course
 * texts.
 */
#include "screens/planning/rules/VisibiliteDroitsCours.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/commun/TableEntite.h"
#include "data/protection/SupProtectionCours.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/textes/TextesCours.h"
#include "foundation/calendar/TextesSemainesJours.h"

namespace vt {

namespace {

using E = TypeEtatCours;

TypeDomaineHebdomadaire SemainesDe(const TypeDomaineCours& d) { return d.semaines; }

bool EnAttente(uint8_t etat) {
  return etat == uint8_t(E::EnEchec) || etat == uint8_t(E::APoser) || etat == uint8_t(E::NonPlacable);
}

// A son that cannot be read is passed over, and a father without sons answers false.
bool PereAvecFilsNonPlacable(uint32_t pere) {
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  for (uint32_t f : fils) {
    TypeCoursXi c;
    if (TCours::Lire(f, c) && c.etat == uint8_t(E::NonPlacable)) return true;
  }
  return false;
}

bool RencontreSemainesTravail(const TypeDomaineHebdomadaire& semaines) {
  return !IntersectionDomaines(semaines, ParametresUtilisateur().SemainesSelectionnees()).EstVide();
}

bool Salle() {
  return XiRessource && XiArticleCourant(XiRessource) &&
         TRessource::Genre(XiArticleCourant(XiRessource)) == TypeGenreRessource::Salle;
}

}  // namespace

bool FilsSuiventLeurPere() { return !ParametresUtilisateur().AfficherTousLesFils(); }

bool CoursVisibleSurDomaine(uint32_t cours, const TypeCoursXi& c) {
  if (SemainesDe(c.domainePotentiel).EstVide()) return true;
  // The son's own state and weeks do not count here: the call below starts over with the father's
  // record, so the whole family shows or hides together.
  if (c.parente == uint8_t(TypeParenteCours::CoursFils) && FilsSuiventLeurPere()) {
    const uint32_t pere = TCours::NumeroPere(cours);
    TypeCoursXi p;
    // A son whose father vanished keeps what it had.
    if (!pere || !TCours::Lire(pere, p)) return c.periode != 0;
    return CoursVisibleSurDomaine(pere, p);
  }
  // A father counts as waiting as soon as one son is not placeable, whatever its own state. The
  // sons are listed only when the state alone has not settled it.
  const bool potentielles = EnAttente(c.etat) || (c.parente == uint8_t(TypeParenteCours::CoursPere) &&
                                                  PereAvecFilsNonPlacable(cours));
  const TypeDomaineHebdomadaire semaines = potentielles ? SemainesDe(c.domainePotentiel) : SemainesDe(c.domaineCours);
  // Only the course weeks need this test, since the potential weeks were already found not empty
  // at the top.
  if (!potentielles && semaines.EstVide()) return true;
  return RencontreSemainesTravail(semaines);
}

bool CoursCourantVisibleSurDomaine() {
  if (!XiCours || !XiArticleCourant(XiCours)) return true;
  return CoursVisibleSurDomaine(XiArticleCourant(XiCours), CoursCourant());
}

int32_t MettreAJourVisibiliteCoursCourant(std::optional<bool> valeur) {
  if (!XiCours || !XiArticleCourant(XiCours)) return 0;
  TypeCoursXi& c = CoursCourant();
  if (valeur) {
    c.periode = *valeur;
  } else {
    // A father is judged on its potential weeks even when its state says placed; any other course
    // uses its course weeks once placed. An empty set meets no selected week and gives false.
    const bool place = EstPlace(c.etat) && c.parente != uint8_t(TypeParenteCours::CoursPere);
    c.periode = RencontreSemainesTravail(place ? SemainesDe(c.domaineCours) : SemainesDe(c.domainePotentiel));
  }
  // An in-memory mark: written in the store, never journalled.
  XiModifier(XiCours);
  return 0;
}

void MettreAJourVisibiliteCoursEtFils() {
  if (!XiCours || !XiArticleCourant(XiCours)) return;
  TPositionXi position(XiCours);
  uint32_t cours = XiArticleCourant(XiCours);
  // From a son the cursor moves to its father so that the whole family is marked. If the father
  // cannot be read, the son alone is updated.
  if (CoursCourant().parente == uint8_t(TypeParenteCours::CoursFils)) {
    const uint32_t pere = TCours::NumeroPere(cours);
    if (pere && XiLire(XiCours, pere)) cours = pere;
  }
  MettreAJourVisibiliteCoursCourant();
  if (CoursCourant().parente != uint8_t(TypeParenteCours::CoursPere)) return;
  // Read after the father's own update above, because the sons may take this value over.
  const bool flagPere = CoursCourant().periode != 0;
  TCardinalDynArray fils;
  TCours::ListeFils(cours, fils);
  for (uint32_t f : fils) {
    if (!XiLire(XiCours, f)) continue;
    if (FilsSuiventLeurPere()) MettreAJourVisibiliteCoursCourant(flagPere);
    else MettreAJourVisibiliteCoursCourant();
  }
}

bool SemainesATraiterHorsVerrouillage(const TypeDomaineHebdomadaire& semaines) {
  const auto& verrouillees = PortsParametresUtilisateur().SemainesVerrouillees;
  // Without a port for the locked weeks nothing is taken out. Weeks 3 to 5 with week 4 locked
  // leave 3 and 5, and one of them among the weeks to process is enough.
  TypeDomaineHebdomadaire reste = semaines;
  if (verrouillees)
    reste = TypeDomaineHebdomadaire::DepuisEntier64(semaines.Semaines() & ~verrouillees().Semaines());
  return !IntersectionDomaines(reste, ParametresTraitement().DomaineTraitement(true)).EstVide();
}

// For anything but a room only the course's protection counts. A protected room cannot be added
// even to an unprotected course, and the special right lifts the course's protection but not the
// room's.
bool AjoutRessourceAutorise(const TypeDroitsRessourceCours& d) {
  if (!d.salle) return !d.coursProtege;
  return !d.ressourceProtegee && (d.droitSallesCoursProteges || !d.coursProtege);
}

// Taking away is looser than adding: a protected room can still leave an unprotected course. Its
// own protection weighs only when the course is protected as well.
bool RetraitRessourceAutorise(const TypeDroitsRessourceCours& d) {
  if (!d.salle) return !d.coursProtege;
  return !d.coursProtege || (!d.ressourceProtegee && d.droitSallesCoursProteges);
}

namespace {
// The room's own protection is read only for a room.
TypeDroitsRessourceCours DroitsCourants() {
  const bool salle = Salle();
  return {salle, CoursCourantProtege(), salle && RessourceCouranteProtegee(), DroitGererSallesCoursProteges()};
}
}  // namespace

bool AjoutRessourceCoursAutorise() { return AjoutRessourceAutorise(DroitsCourants()); }
bool RetraitRessourceCoursAutorise() { return RetraitRessourceAutorise(DroitsCourants()); }

namespace {
bool RefuseSurRessource(uint32_t ressource, bool (*autorise)()) {
  if (!XiRessource) return false;
  EmpilerPositionRessource();
  // The test judges the current resource, so it may run only once the cursor stands on the one
  // asked for. A resource that cannot be read is not refused.
  const bool refuse = XiLire(XiRessource, ressource) && !autorise();
  DepilerPositionRessource();
  return refuse;
}
}  // namespace

bool AjoutRessourceRefuse(uint32_t ressource) { return RefuseSurRessource(ressource, AjoutRessourceCoursAutorise); }

bool RetraitRessourceRefuse(uint32_t ressource) {
  return RefuseSurRessource(ressource, RetraitRessourceCoursAutorise);
}

bool RetraitRessourceRefuseCoursPreserve(uint32_t ressource) {
  TPositionXi cours(XiCours);
  return RetraitRessourceRefuse(ressource);
}

bool AjoutRessourceCoursRefuse(uint32_t cours, uint32_t ressource) {
  if (!XiCours) return false;
  TPositionXi position(XiCours);
  // Both cursors must be placed before the test, the course here and the resource in the call. A
  // course that cannot be read gives no refusal.
  return XiLire(XiCours, cours) && AjoutRessourceRefuse(ressource);
}

void InstallerVisibiliteCours() {
  CrochetsCours().CoursVisibleSurDomaine = [](const TypeCoursXi& c) {
    // The hook is handed a record, mostly the current one; another one is
    // found by its identifier, so that a son follows its father wherever
    // its record comes from (a son found nowhere, as while the file is
    // read, keeps its flag).
    if (!XiCours) return CoursVisibleSurDomaine(0, c);
    if (XiArticleCourant(XiCours) && CoursCourant().ident == c.ident)
      return CoursVisibleSurDomaine(XiArticleCourant(XiCours), c);
    // Only the identifier is filled in, as the search key. An identifier of 0 is not searched and
    // gives course number 0, as when there is no course table.
    TypeCoursXi cle{};
    cle.ident = c.ident;
    return CoursVisibleSurDomaine(c.ident != 0 ? XiTrouverEgal(XiCours, 1, &cle) : 0, c);
  };
  // A course's period in the course texts: its weeks as dates, "au dd mmm".
  TypePortTextesCours textes = PortTextesCours();
  textes.LibelleDomaineDates = [](uint64_t semaines, int32_t premierJour, int32_t dernierJour) {
    std::string texte;
    TMethodesDomaineVT::LibelleDomaineDatesTiret(TypeDomaineHebdomadaire::DepuisEntier64(semaines), premierJour,
                                                 texte, "au dd mmm", dernierJour, TTempsVT::PremiereDate());
    return texte;
  };
  // The port was copied with what it already held and only one function replaced, so putting it
  // back whole keeps its other functions.
  InstallerPortTextesCours(std::move(textes));
}

}  // namespace vt
