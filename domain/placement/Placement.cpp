/*
 * Writes a course's state, place and weeks through the installed port and keeps its family and
 * derived data in step. PlacerEtEcrire and DeposerCours create a short-lived TPlacementCours,
 * whose Placer clips the weeks, clears obstructing courses, splits, writes, refreshes and finally
 * compacts. A father goes through PlacerPere, which unplaces its movable sons and then calls
 * Placer son by son. The port, the two mode flags and the set of courses to re-examine are shared
 * between calls. Splitting and compaction can change which course carries the weeks, so callers
 * must go on with the number in the result.
 */
#include "domain/placement/Placement.h"

#include <bit>
#include <iterator>

#include "domain/OutilsDomaine.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;

using outils_domaine::De;
using outils_domaine::W;
uint32_t Nombre(const D& d) { return uint32_t(NombreSemainesDomaine(d)); }

TypePortPlacement& PortInstallePlacement() {
  static TypePortPlacement port;
  return port;
}

uint32_t PereDe(uint32_t n) { return PortInstallePlacement().Pere ? PortInstallePlacement().Pere(n) : 0; }
// Falls back to n when the service is absent or answers 0, so a valid course number never turns
// into 0.
uint32_t Compacter(uint32_t n) {
  uint32_t r = PortInstallePlacement().Compacter ? PortInstallePlacement().Compacter(n) : n;
  return r ? r : n;
}

int Rang(TypeEtatCours e) {
  switch (e) {
    case TypeEtatCours::EnEchec: return 4;
    case TypeEtatCours::APoser: return 3;
    case TypeEtatCours::Pose: return 2;
    case TypeEtatCours::Impose: return 1;
    default: return 0;
  }
}

// The period flag of every son of the course's father (of the course itself
// when it is not a son) recomputed and written, then the course's own record
// put back straight into the store with its flag.
void ActualiserVisibiliteFamille(uint32_t cours, TypeCoursXi& x) {
  const auto& visible = PortInstallePlacement().VisibleSurPeriode;
  if (!visible) return;
  const uint32_t pere = Parente(x) == TypeParenteCours::CoursFils ? PereDe(cours) : cours;
  for (uint32_t fils : FilsDuPort(pere)) {
    TypeCoursXi f;
    // The course itself is left out here because it is written last, by the direct route.
    if (fils == cours || !LireCoursPlacement(fils, f)) continue;
    f.periode = visible(f) ? 1 : 0;
    if (PortInstallePlacement().Ecrire) PortInstallePlacement().Ecrire(fils, f);
  }
  // Read again because the sons' writes run the table's hooks; x belongs to the caller, which goes
  // on with this fresh record.
  if (!LireCoursPlacement(cours, x)) return;
  x.periode = visible(x) ? 1 : 0;
  if (PortInstallePlacement().EcrireDirect)
    PortInstallePlacement().EcrireDirect(cours, x);
  else if (PortInstallePlacement().Ecrire)
    PortInstallePlacement().Ecrire(cours, x);
}

// Bit 5 of the mark byte says whether the course moved from the place noted
// at the last reset, or, placed, changed weeks.
void MarquerDeplacement(uint32_t cours, const D& anciennes) {
  TypeCoursXi x;
  if (!LireCoursPlacement(cours, x)) return;
  // A course that started at place 12, went to 15 and comes back to 12 with unchanged weeks loses
  // the mark again.
  const bool deplace = x.secondePlace != x.place || (EstPlace(x.etat) && x.domaineCours.semaines != anciennes);
  const uint8_t marque = uint8_t(deplace ? x.drapeauxTravail | (1u << BitCoursDeplace)
                                         : x.drapeauxTravail & ~(1u << BitCoursDeplace));
  // An unchanged mark skips the write, and with it the table's checks, hooks and journal.
  if (marque == x.drapeauxTravail) return;
  x.drapeauxTravail = marque;
  if (PortInstallePlacement().Ecrire) PortInstallePlacement().Ecrire(cours, x);
}

}  // namespace

bool ModeServicePlacement = false;
bool ReinitialiserFamilleCoursDeplaces = false;

void ReinitialiserMarqueCours(uint8_t bit) {
  if (!ReinitialiserFamilleCoursDeplaces) return;
  if (PortInstallePlacement().TousLesCours && PortInstallePlacement().EcrireDirect) {
    for (uint32_t n : PortInstallePlacement().TousLesCours()) {
      TypeCoursXi x;
      if (!LireCoursPlacement(n, x)) continue;
      x.drapeauxTravail = uint8_t(x.drapeauxTravail & ~(1u << (bit & 7)));
      // The current place becomes the starting point against which MarquerDeplacement measures
      // later moves.
      x.secondePlace = x.place;
      PortInstallePlacement().EcrireDirect(n, x);
    }
  }
  // Cleared even when the port lacks the members needed for the reset, so the request does not
  // linger until a later placement.
  ReinitialiserFamilleCoursDeplaces = false;
}

std::set<uint32_t>& CoursAReexaminer() {
  static std::set<uint32_t> cours;
  return cours;
}
void ViderCoursAReexaminer() { CoursAReexaminer().clear(); }

void InstallerPortPlacement(TypePortPlacement port) { PortInstallePlacement() = std::move(port); }
const TypePortPlacement& PortPlacement() { return PortInstallePlacement(); }

bool LireCoursPlacement(uint32_t cours, TypeCoursXi& x) {
  x = TypeCoursXi{};
  return cours != 0 && PortInstallePlacement().Lire && PortInstallePlacement().Lire(cours, x);
}
uint32_t NombrePlacesPlacement() {
  return PortInstallePlacement().NombrePlaces ? PortInstallePlacement().NombrePlaces() : 0;
}
std::vector<uint32_t> FilsDuPort(uint32_t pere) {
  return PortInstallePlacement().Fils ? PortInstallePlacement().Fils(pere) : std::vector<uint32_t>{};
}

// Any unplaced son outweighs the placed ones: Pose with APoser gives APoser. An empty list gives
// NonPlacable.
TypeEtatCours EtatDominant(const std::vector<TypeEtatCours>& etats) noexcept {
  TypeEtatCours dominant = TypeEtatCours::NonPlacable;
  for (TypeEtatCours e : etats)
    if (Rang(e) > Rang(dominant)) dominant = e;
  return dominant;
}

D PremieresSemaines(const D& semaines, uint32_t n) noexcept {
  uint64_t reste = W(semaines), garde = 0;
  for (uint32_t i = 0; i < n && reste; ++i) {
    // Isolates the lowest set bit, so weeks leave in ascending order: two weeks out of 3, 5 and 9
    // give 3 and 5. A set smaller than n is returned whole.
    uint64_t bas = reste & (~reste + 1);
    garde |= bas;
    reste &= ~bas;
  }
  return De(garde);
}

D DomainePlacementCours(const TypeCoursXi& cours, const D& semaines, bool garderSemaines, const D& verrouillees) {
  if (garderSemaines || TypeFractionnement(cours.fractionnement) != TypeFractionnement::NonFractionnable)
    return semaines;
  return De(W(DomainePlein) & ~W(verrouillees));
}

TPlacementCours::TPlacementCours(bool deplacerImposes, const D& semainesAutorisees)
    : deplacerImposes_(deplacerImposes), semainesAutorisees_(semainesAutorisees) {
  calcul_.emplace();
}

TPlacementCours::~TPlacementCours() {
  // The guard must end first, since compaction leaves fathers alone while it is alive.
  calcul_.reset();
  // The fathers of the courses unplaced on the way are compacted once, at
  // the end, rather than after each son.
  for (uint32_t pere : peres_) {
    // An exception leaving a destructor would end the program; catching it per father also lets
    // the remaining ones be compacted.
    try {
      Compacter(pere);
    } catch (...) {
    }
  }
}

void TPlacementCours::Placer(uint32_t cours, TypeEtatCours etat, uint32_t place, D semaines, bool deposerGenants,
                             TypeResultatPlacement& resultat, uint8_t rafraichir) {
  resultat = {};
  // Must come before the record is read: a copy taken earlier would put the old mark and starting
  // place back when it is written below.
  ReinitialiserMarqueCours(BitCoursDeplace);
  TypeCoursXi x;
  if (!LireCoursPlacement(cours, x)) return;
  resultat.coursReference = cours;
  const bool versPlace = EstEtatPlace(etat);
  // Bit 0 is the target state and bit 1 the current one: 0 is unplaced both before and after, 1
  // places, 2 unplaces and 3 moves a placed course.
  const int k = (versPlace ? 1 : 0) + (EstEtatPlace(Etat(x)) ? 2 : 0);
  if (versPlace && Nombre(semaines) > x.nombreSemaines) semaines = PremieresSemaines(semaines, x.nombreSemaines);
  bool fractionne = false;
  if (k == 0) {
    if (etat == Etat(x)) {
      resultat.coursResultat = cours;
      return;
    }
  } else {
    // Unplacing can only touch weeks the course holds, placing only its potential ones. Unplacing
    // weeks 4 to 8 of a course holding 6 to 10 concerns 6 to 8.
    semaines = De(W(semaines) & W(k == 2 ? x.domaineCours.semaines : x.domainePotentiel.semaines));
    if (semaines.EstVide()) {
      resultat.coursResultat = cours;
      return;
    }
    if (versPlace && PortInstallePlacement().CoursGenants) {
      TypeCoursGenants genants = PortInstallePlacement().CoursGenants(cours, place, semaines);
      if (!genants.empty() && !(deposerGenants && DeposerCoursGenants(cours, genants))) {
        resultat.coursResultat = cours;
        return;
      }
      // Unplacing the others may have rewritten this record too, for instance when one of them
      // belongs to the same family.
      LireCoursPlacement(cours, x);
    }
    D separees = semaines;
    uint32_t n = Nombre(semaines);
    const uint64_t d = W(x.domaineCours.semaines);
    if (versPlace && x.coursMobile && EstEtatPlace(Etat(x))) {
      // The locked weeks are a setting no placement changes: asked here, for
      // the one move that reads them, not at every move.
      const auto& port = PortInstallePlacement();
      const uint64_t a = ModeServicePlacement ? W(semainesAutorisees_) & W(x.domainePotentiel.semaines)
                         : port.SemainesVerrouillees
                             ? W(x.domainePotentiel.semaines) & ~W(port.SemainesVerrouillees())
                             : W(x.domainePotentiel.semaines);
      // Say the course holds weeks 1 to 4, may use 1 to 10 and is asked for 3, 4 and 7. One asked
      // week is not held, so week 1 is added as its counterpart. The split then covers 1 and 3 to
      // 10, of which 1, 3 and 4 are held: n is 3, as many as asked, and week 2 stays in the
      // outside part.
      const uint32_t manque = Nombre(semaines) - uint32_t(std::popcount(d & W(semaines)));
      const D supplement = PremieresSemaines(De(d & ~W(semaines) & a), manque);
      separees = De(W(semaines) | (a & ~d) | W(supplement));
      n = uint32_t(std::popcount(W(separees) & d));
    }
    // A course of one week has no part to split off whatever the weeks
    // asked: the service would refuse, and the caller would go on with the
    // whole course just the same. The placement asks it at every move.
    if (n > 0 && x.nombreSemaines > 1 && PortInstallePlacement().Fractionner) {
      auto [dedans, dehors] = PortInstallePlacement().Fractionner(cours, separees, n);
      // From here on, cours and x mean the inside part, and the outside one keeps its placement. A
      // refusal gives 0 and the whole course goes on.
      if (dedans) {
        fractionne = true;
        cours = dedans;
        resultat.coursDansFractionnement = dedans;
        resultat.coursHorsFractionnement = dehors;
        resultat.coursReference = PereDe(dedans);
        LireCoursPlacement(cours, x);
      }
    }
  }
  // Taken after the split and before the overwrite, so MarquerDeplacement compares the weeks of
  // the part that really moves.
  const D anciennes = x.domaineCours.semaines;
  // An unplaced mobile course holds no weeks, while one with set weeks keeps them for its next
  // placement.
  x.domaineCours.semaines = !versPlace && x.coursMobile ? DomaineVide : semaines;
  x.etat = uint8_t(etat);
  x.place = place;
  EffacerRaisonEchecCours(x);
  // Has to precede the visibility refresh, which reloads x from the store and would otherwise lose
  // the new state, place and weeks.
  if (PortInstallePlacement().Ecrire) PortInstallePlacement().Ecrire(cours, x);
  ActualiserVisibiliteFamille(cours, x);
  if (PortInstallePlacement().CalculerClesTri) PortInstallePlacement().CalculerClesTri(cours);
  if ((rafraichir & 1) && !x.extraction && PortInstallePlacement().MarquerFamilleExtraite)
    PortInstallePlacement().MarquerFamilleExtraite(cours);
  if (k != 3 && Parente(x) == TypeParenteCours::CoursFils) MettreAJourEtatPere(cours);
  MarquerDeplacement(cours, anciennes);
  if (k != 0 && Parente(x) == TypeParenteCours::CoursFils && x.coursMobile &&
      TypeFractionnement(x.fractionnement) != TypeFractionnement::Superposable &&
      PortInstallePlacement().AjusterFamilleMobile)
    PortInstallePlacement().AjusterFamilleMobile(cours);
  if (k != 0 && !ModeServicePlacement && PortInstallePlacement().CoursDesRessources) {
    // The courses come sorted: each is put in after the one before it,
    // where the set looks first, instead of searched from the root.
    std::set<uint32_t>& aReexaminer = CoursAReexaminer();
    auto apres = aReexaminer.begin();
    for (uint32_t autre : PortInstallePlacement().CoursDesRessources(cours, semaines))
      apres = std::next(aReexaminer.insert(apres, autre));
  }
  // Compaction comes last because it may hand the weeks to another course, and the steps above
  // still work with the number before it.
  const uint32_t final = Compacter(cours);
  if (!fractionne) resultat.coursReference = final;
  resultat.coursResultat = final;
}

// Checks the whole list before unplacing anything, so a refusal caused by the last course leaves
// the earlier ones in place. It refuses when the course obstructs itself or when an imposed course
// may not be moved.
bool TPlacementCours::DeposerCoursGenants(uint32_t cours, const TypeCoursGenants& genants) {
  for (const auto& [q, semaines] : genants) {
    if (q == cours) return false;
    TypeCoursXi x;
    if (!deplacerImposes_ && LireCoursPlacement(q, x) && Etat(x) == TypeEtatCours::Impose) return false;
  }
  for (const auto& [q, semaines] : genants) {
    TypeCoursXi x;
    if (!LireCoursPlacement(q, x)) continue;
    uint32_t pere = PereDe(q);
    // Noted for the destructor; the set keeps a father with several unplaced sons from being
    // compacted more than once.
    peres_.insert(pere ? pere : q);
    TypeResultatPlacement r;
    // The number of places serves as the place of an unplaced course. Unplacing does not ask for
    // obstructing courses, so this call back into Placer goes no deeper.
    Placer(q, TypeEtatCours::APoser, NombrePlacesPlacement(), De(W(x.domainePotentiel.semaines) & W(semaines)), false, r, 1);
  }
  return true;
}

void TPlacementCours::DeposerFils(uint32_t fils, const D& semaines) {
  TypeCoursXi x;
  if (!LireCoursPlacement(fils, x)) return;
  const bool deplacable =
      Etat(x) == TypeEtatCours::Pose || (Etat(x) == TypeEtatCours::Impose && deplacerImposes_);
  // A son that is unplaced, imposed without leave to move, or has no week among those given is
  // left as it is.
  if (!deplacable || (W(x.domaineCours.semaines) & W(semaines)) == 0) return;
  TypeResultatPlacement r;
  Placer(fils, TypeEtatCours::APoser, NombrePlacesPlacement(), De(W(semaines) & W(x.domainePotentiel.semaines)), true, r, 1);
}

void TPlacementCours::PlacerPere(uint32_t pere, TypeEtatCours etat, TypeResultatPlacement& resultat,
                                 bool deposerGenants, const D& semaines, uint32_t place, uint8_t rafraichir) {
  resultat = {};
  TypeCoursXi f;
  if (!LireCoursPlacement(pere, f) || Parente(f) != TypeParenteCours::CoursPere) return;
  // Frees the movable sons first, so the loop below can hand out the weeks afresh. The list of
  // sons is fetched again afterwards, because unplacing can split or compact them.
  for (uint32_t fils : FilsDuPort(pere)) DeposerFils(fils, De(W(semainesAutorisees_) & W(f.domainePotentiel.semaines)));
  bool un = false;
  // Mobile sons draw from this pool in turn: with weeks 1 to 6 asked, a son of 4 weeks gets 1 to
  // 4, the next of 3 gets 5 and 6, and the loop stops at a further mobile son.
  uint64_t restantes = W(semaines);
  for (uint32_t fils : FilsDuPort(pere)) {
    TypeCoursXi x;
    if (!LireCoursPlacement(fils, x)) continue;
    const TypeEtatCours e = Etat(x);
    // Sons still placed here were not freed above and keep their place.
    if (EstEtatPlace(e) || (W(x.domainePotentiel.semaines) & W(semaines)) == 0) continue;
    un = true;
    TypeResultatPlacement r;
    if (!x.coursMobile) {
      Placer(fils, etat, place, De(W(x.domaineCours.semaines) & W(semaines)), deposerGenants, r, rafraichir);
      continue;
    }
    const D donnees = PremieresSemaines(De(restantes), x.nombreSemaines);
    if (donnees.EstVide()) break;
    restantes &= ~W(donnees);
    Placer(fils, etat, place, donnees, deposerGenants, r, rafraichir);
  }
  // Set only when no son could take part; otherwise it stays 0 and PlacerEtEcrire fills it in.
  if (!un) resultat.coursResultat = pere;
}

void MettreAJourEtatPere(uint32_t fils) {
  uint32_t pere = PereDe(fils);
  TypeCoursXi p;
  if (!pere || !LireCoursPlacement(pere, p)) return;
  std::vector<TypeEtatCours> etats;
  for (uint32_t f : FilsDuPort(pere)) {
    TypeCoursXi x;
    if (LireCoursPlacement(f, x)) etats.push_back(Etat(x));
  }
  TypeEtatCours e = EtatDominant(etats);
  // Writes and recomputes the sort keys only on a real change. Unreadable sons are ignored, and
  // with none readable the father becomes NonPlacable.
  if (e == Etat(p)) return;
  p.etat = uint8_t(e);
  if (PortInstallePlacement().Ecrire) PortInstallePlacement().Ecrire(pere, p);
  if (PortInstallePlacement().CalculerClesTri) PortInstallePlacement().CalculerClesTri(pere);
}

TypeResultatPlacement PlacerEtEcrire(uint32_t cours, TypeEtatCours etat, uint32_t place, const D& semaines,
                                     uint8_t etatsVerrouilles, const D& semainesAutorisees, bool deposerGenants,
                                     uint8_t rafraichir) {
  TypeResultatPlacement r;
  {
    const bool imposeVerrouille = (etatsVerrouilles >> uint8_t(TypeEtatCours::Impose)) & 1;
    // Imposed courses in the way may move only in service mode and with the bit of Impose unset.
    // The enclosing block makes the destructor compact the noted fathers and release the guard
    // before the final compaction below.
    TPlacementCours placement(ModeServicePlacement && !imposeVerrouille, semainesAutorisees);
    TypeCoursXi x;
    if (LireCoursPlacement(cours, x) && Parente(x) == TypeParenteCours::CoursPere) {
      placement.PlacerPere(cours, etat, r, deposerGenants, semaines, place, rafraichir);
      r.coursResultat = cours;
    } else {
      placement.Placer(cours, etat, place, semaines, deposerGenants, r, rafraichir);
    }
  }
  if (r.coursResultat) r.coursResultat = Compacter(r.coursResultat);
  return r;
}

D DeposerCours(uint32_t cours, const D& semaines, TypeResultatPlacement& resultat) {
  resultat = {};
  TypeCoursXi x;
  if (!LireCoursPlacement(cours, x) || Parente(x) == TypeParenteCours::CoursPere) return DomaineVide;
  // A course that cannot be split ignores the weeks asked and is unplaced over all it holds.
  const D utilisees = TypeFractionnement(x.fractionnement) != TypeFractionnement::NonFractionnable
                          ? semaines
                          : x.domaineCours.semaines;
  // Unplacing reads neither of these arguments; they matter only when a course is put on the grid.
  TPlacementCours placement(false, DomainePlein);
  placement.Placer(cours, TypeEtatCours::APoser, NombrePlacesPlacement(), utilisees, false, resultat);
  return utilisees;
}

}  // namespace vt
