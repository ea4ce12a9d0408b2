/*
 * Decides which courses belong to the planner's extraction and writes that mark in the course
 * table. Commands and criteria are turned into a test, which Appliquer runs on each head of
 * family, a father or a simple course, before CocherCours gives the same mark to the head and its
 * sons. A shared flag, held through TGardeExtraction, stops one walk from starting inside another.
 * What depends on screens or other services comes through PortsExtractionCours, and each port is
 * tested before use. The last functions keep named extractions as bits of drapeauxTravail and
 * connect the marks to the user parameters.
 */
#include "screens/courses/extraction/ExtractionCours.h"

#include <algorithm>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/RessourcesAssociees.h"
#include "data/visibilite/BlocVisibilite.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Indices.h"
#include "screens/courses/detail/DeploiementGroupe.h"

namespace vt {

namespace {

// Both sides of a week comparison are cut with this mask, so bits outside it cannot make two sets
// meet.
constexpr uint64_t Masque52 = TypeDomaineHebdomadaire::MasqueSemaines;
using E = TypeEtatCours;

// One extraction at a time: a walk started from a refresh that a walk
// caused would see half-marked families.
VT_INSTANCE_STATIQUE_VALEUR(ExtractionEnCours, bool, false)
struct TGardeExtraction {
  // True only for the guard that found the flag down. A nested guard has false and leaves the flag
  // alone when destroyed, so the outer walk stays protected to its end.
  bool libre;
  TGardeExtraction() : libre(!ExtractionEnCours()) {
    if (libre) ExtractionEnCours() = true;
  }
  ~TGardeExtraction() {
    if (libre) ExtractionEnCours() = false;
  }
};

// Answers true without writing when the mark is already right. The whole article is written back,
// so it must be read just before, as here; an older copy would undo other changes.
bool EcrireMarque(uint32_t cours, bool extrait) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return false;
  if (bool(c.extraction) == extrait) return true;
  c.extraction = extrait ? 1 : 0;
  return XiModifierArticle(XiCours, cours, &c);
}

// The fathers and simple courses of the table, in creation order.
std::vector<uint32_t> TetesDeFamille() {
  std::vector<uint32_t> r;
  if (!XiCours) return r;
  // Only numbers are gathered here, so callers can modify articles once the walk is over. The
  // callback answers false to go on to the next article.
  ParcourirTable(XiCours, 0, [&](void*) {
    if (CoursCourant().parente != uint8_t(TypeParenteCours::CoursFils)) r.push_back(XiArticleCourant(XiCours));
    return false;
  }, nullptr);
  return r;
}

uint64_t SemainesCours(const TypeCoursXi& c) { return c.domaineCours.semaines.Semaines() & Masque52; }
uint64_t SemainesPotentielles(const TypeCoursXi& c) { return c.domainePotentiel.semaines.Semaines() & Masque52; }

bool EtatRetenu(const TypeCoursXi& c, const TypeCriteresExtractionCours& k) {
  // There is no default: a state outside the enumeration leaves the switch and is refused.
  switch (E(c.etat)) {
    case E::Impose: return k.verrouilles;
    case E::Pose: return k.places;
    case E::APoser: return k.nonPlaces;
    case E::NonPlacable: return k.nonPlacables;
    case E::EnEchec: return k.enEchec;
  }
  return false;
}

// A son passes, since this criterion is judged on the head. A course that cannot be placed has no
// mobility to compare and depends on sansCriterePlacement alone.
bool PlacementRetenu(uint32_t cours, const TypeCoursXi& c, const TypeCriteresExtractionCours& k) {
  if (c.parente == uint8_t(TypeParenteCours::CoursFils)) return true;
  if (c.etat == uint8_t(E::NonPlacable)) return k.sansCriterePlacement;
  const TypeMobiliteCours m = MobiliteCours(cours);
  if (c.fractionnement != 0) {
    switch (m) {
      case TypeMobiliteCours::Determine: return k.variableDetermines;
      case TypeMobiliteCours::Mobile: return k.variableMobiles;
      case TypeMobiliteCours::Cumulable: return k.variableCumulables;
    }
    return false;
  }
  // A course without fractionnement knows only two cases here: whatever is not Determine counts as
  // mobile.
  return m == TypeMobiliteCours::Determine ? k.fixeDetermines : k.fixeMobiles;
}

uint32_t NombreDuGenre(const TCardinalDynArray& ressources, TypeGenreRessource genre) {
  return uint32_t(std::count_if(ressources.begin(), ressources.end(),
                                [&](uint32_t r) { return TRessource::Genre(r) == genre; }));
}

// Steps 4 to 13 on one son or simple course.
bool CorrespondSansFamille(uint32_t cours, const TypeCoursXi& c, const TypeCriteresExtractionCours& k) {
  const TPortsExtractionCours& p = PortsExtractionCours();
  const uint64_t periode = k.periode & Masque52;
  // The placed weeks decide when there are some; otherwise the potential weeks do, and a course
  // with neither passes. With a period of binary 0110, weeks 1000 are refused, while no weeks and
  // a potential of 0010 are accepted.
  if (periode) {
    const uint64_t s = SemainesCours(c);
    if (s && !(s & periode)) return false;
    if (!s) {
      const uint64_t pot = SemainesPotentielles(c);
      if (pot && !(pot & periode)) return false;
    }
  }
  // In these criteria 0 or an empty set means no restriction.
  if (k.duree && c.duree != k.duree) return false;
  // A course whose own subject is not chosen may still pass through a personal subject taken over
  // the user's weeks.
  if (!k.matieres.empty() && !k.matieres.count(c.matiere)) {
    bool perso = false;
    if (p.MatieresPersonnelles)
      for (uint32_t m : p.MatieresPersonnelles(cours, k.semainesUtilisateur))
        if (k.matieres.count(m)) perso = true;
    if (!perso) return false;
  }
  if (!EtatRetenu(c, k)) return false;
  if (!k.typologies.empty() && !k.typologies.count(c.typologie)) return false;
  if (!k.regroupements.empty() && !k.regroupements.count(c.regroupement)) return false;
  if (k.ponderation && c.ponderation != k.ponderation) return false;
  if (k.avecProprietaire) {
    const TypeReferenceUtilisateur proprietaire = c.proprietaire;
    if (!TypeReferenceUtilisateur::Egal(proprietaire, k.proprietaire)) return false;
  }
  // Without the FermeA port this criterion refuses nothing.
  if (k.avecAccessibleA && p.FermeA && p.FermeA(cours, k.accessibleA)) return false;
  // The resources are gathered only when a criterion needs them. With no period, the second
  // argument asks for them without a limit of weeks.
  if (k.auMoinsProfesseurs || k.auMoinsClasses || !k.ressources.empty()) {
    TCardinalDynArray surPeriode;
    RessourcesDuCours(cours, periode == 0, periode, surPeriode);
    if (NombreDuGenre(surPeriode, TypeGenreRessource::Professeur) < k.auMoinsProfesseurs) return false;
    if (NombreDuGenre(surPeriode, TypeGenreRessource::Classe) < k.auMoinsClasses) return false;
    if (!k.ressources.empty()) {
      // Every chosen resource over the period, or at least one over the
      // user's weeks; one resource alone is judged over the period, its
      // choice between the two being off.
      if (k.toutesLesRessources || k.ressources.size() == 1) {
        // The binary search requires RessourcesDuCours to deliver its numbers in ascending order.
        for (uint32_t r : k.ressources)
          if (!std::binary_search(surPeriode.begin(), surPeriode.end(), r)) return false;
      } else {
        TCardinalDynArray semaines;
        RessourcesDuCours(cours, false, k.semainesUtilisateur & Masque52, semaines);
        if (std::none_of(semaines.begin(), semaines.end(), [&](uint32_t r) { return k.ressources.count(r) != 0; }))
          return false;
      }
    }
  }
  // Only a placed course has places to compare. With place 10 and duration 3 the course covers 10,
  // 11 and 12; if 11 and 12 are chosen, dedans is 2, which passes unless the course must lie
  // entirely within.
  if (!k.plages.empty()) {
    if (c.parente == uint8_t(TypeParenteCours::CoursPere) || !EstPlace(c.etat)) return false;
    uint32_t dedans = 0;
    for (uint32_t pl = c.place; pl < c.place + c.duree; ++pl) dedans += k.plages.count(pl) ? 1 : 0;
    if (k.entierementDansPlage ? dedans != c.duree : dedans == 0) return false;
  }
  if (!k.sites.empty() || k.sitesIncoherents) {
    // Starts true, so without the SiteDuCours port no course is held to be incoherent.
    bool coherent = true;
    const uint32_t site = p.SiteDuCours ? p.SiteDuCours(cours, periode ? periode : Masque52, coherent) : c.site;
    if (k.sitesIncoherents && !coherent) return true;
    const std::set<uint32_t> salles =
        p.SitesDesSalles ? p.SitesDesSalles(cours, periode ? periode : Masque52) : std::set<uint32_t>{};
    // A course with a site, or whose rooms show at most one, is judged on that site value; 0
    // passes only if 0 was chosen. With site 0 and rooms on 3 and 5, choosing either 3 or 5 is
    // enough.
    if (site != 0 || salles.size() <= 1) return k.sites.count(site) != 0;
    return std::any_of(salles.begin(), salles.end(), [&](uint32_t s) { return s != 0 && k.sites.count(s); });
  }
  return true;
}

// Marks each family by the mode; the families whose mark changed.
uint32_t Appliquer(const std::function<bool(uint32_t, const TypeCoursXi&)>& correspond, TypeModeExtraction mode,
                   bool depuisExtraits) {
  // A room-group deployment may have put its own extraction in place of the
  // planner's: every extraction command starts from the planner's again.
  RestaurerExtractionSauvegardee();
  // Taken after the restoration and held for the whole walk. A call made from inside another
  // extraction stops here and returns 0, the same answer as when no family changed.
  TGardeExtraction garde;
  if (!garde.libre || !XiCours) return 0;
  // The walk moves the current article of the course table, which other code reads through
  // XiArticleCourant, so the position is held meanwhile.
  TPositionXi position(XiCours);
  uint32_t changes = 0;
  for (uint32_t cours : TetesDeFamille()) {
    TypeCoursXi c{};
    if (!TCours::Lire(cours, c)) continue;
    const bool extrait = c.extraction != 0;
    // An extracted family cannot gain by adding, nor an unextracted one lose by removing, so both
    // are passed over before the test, which may be costly.
    if (mode == ME_Ajouter && extrait) continue;
    if (mode == ME_Enlever && !extrait) continue;
    bool voulu = extrait;
    // When starting from the extracted courses, the others fail without being tested; replacing
    // therefore narrows the present extraction.
    const bool ok = (!depuisExtraits || extrait) && correspond(cours, c);
    switch (mode) {
      case ME_Remplacer: voulu = ok; break;
      case ME_Ajouter: voulu = ok ? true : extrait; break;
      case ME_Enlever: voulu = ok ? false : extrait; break;
    }
    // Counts families by the mark of their head. The forced call below also runs when that mark is
    // unchanged, which brings back into line any son whose mark differs from it.
    if (voulu != extrait) ++changes;
    CocherCours(cours, voulu, true);
  }
  return changes;
}

}  // namespace

VT_INSTANCE_STATIQUE(CriteresExtractionCours, TypeCriteresExtractionCours)

VT_INSTANCE_STATIQUE(PortsExtractionCours, TPortsExtractionCours)

TGardeModeFicheExtraction::TGardeModeFicheExtraction() {
  if (PortsExtractionCours().ModeFiche) PortsExtractionCours().ModeFiche(3);
}
TGardeModeFicheExtraction::~TGardeModeFicheExtraction() {
  if (PortsExtractionCours().ModeFiche) PortsExtractionCours().ModeFiche(0);
}

// Adds or removes the rectangle between the anchor and the current cell, drawn in any direction,
// starting from the set as it was at the anchor. With 10 places a day, from day 2 place 3 to day 1
// place 4 gives 13, 14, 23 and 24.
std::set<uint32_t> AppliquerRectangle(const std::set<uint32_t>& depart, int32_t jourAncre, int32_t placeAncre,
                                      int32_t jour, int32_t place, uint32_t placesParJour, bool choisir) {
  std::set<uint32_t> r = depart;
  if (placesParJour == 0) return r;
  // minmax returns references; they stay valid because they refer to the parameters and not to
  // temporaries.
  const auto [j0, j1] = std::minmax(jourAncre, jour);
  const auto [p0, p1] = std::minmax(placeAncre, place);
  // Negative positions are cut at 0, and places stop at the end of the day; otherwise the numbers
  // would run into the next day.
  for (int32_t j = std::max(j0, 0); j <= j1; ++j)
    for (int32_t p = std::max(p0, 0); p <= p1 && uint32_t(p) < placesParJour; ++p) {
      const uint32_t n = uint32_t(j) * placesParJour + uint32_t(p);
      if (choisir) r.insert(n);
      else r.erase(n);
    }
  return r;
}

// Gives 0 for no ticked child, 1 for some and 2 for all: 2 of 5 gives 1, 5 of 5 gives 2. The zero
// test comes first, so a parent without children is unticked.
uint8_t EtatParent(uint32_t cochees, uint32_t enfants) {
  if (cochees == 0) return 0;
  return cochees >= enfants ? 2 : 1;
}

// Any member may be given: the mark goes to its father and all the sons, which keeps the family's
// marks equal. Without force the call stops as soon as the given course has the wanted mark, and
// the rest of the family is not looked at.
void CocherCours(uint32_t cours, bool extrait, bool force) {
  if (!XiCours) return;
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return;
  if (!force && bool(c.extraction) == extrait) return;
  TPositionXi position(XiCours);
  const uint32_t pere = c.parente == uint8_t(TypeParenteCours::CoursFils) ? TCours::NumeroPere(cours) : cours;
  // A son for which no father is found is marked alone.
  const uint32_t tete = pere ? pere : cours;
  EcrireMarque(tete, extrait);
  TCardinalDynArray fils;
  if (TCours::EstPere(tete)) TCours::ListeFils(tete, fils);
  for (uint32_t f : fils) EcrireMarque(f, extrait);
}

void CocherCoursCourant(bool extrait, bool force) {
  // The number is read before the call, so CocherCours may move the current article freely.
  if (XiCours && XiArticleCourant(XiCours)) CocherCours(XiArticleCourant(XiCours), extrait, force);
}

bool CoursExtrait(uint32_t cours) {
  TypeCoursXi c{};
  return TCours::Lire(cours, c) && c.extraction != 0;
}

// Turns a group with nothing ticked into a group with everything ticked, directly in the caller's
// criteria. It has to run before they are used: with no state ticked, for example, EtatRetenu
// refuses every course.
void AppliquerChoixVides(TypeCriteresExtractionCours& k) {
  if (!(k.verrouilles || k.places || k.nonPlaces || k.nonPlacables || k.enEchec))
    k.verrouilles = k.places = k.nonPlaces = k.nonPlacables = k.enEchec = true;
  if (!(k.peres || k.simples)) k.peres = k.simples = true;
  if (!(k.fixeDetermines || k.fixeMobiles || k.variableDetermines || k.variableMobiles || k.variableCumulables)) {
    k.fixeDetermines = k.fixeMobiles = k.variableDetermines = k.variableMobiles = k.variableCumulables = true;
    // Set only when the whole placement group is empty; once a mobility is chosen, courses that
    // cannot be placed pass only if sansCriterePlacement was already on.
    k.sansCriterePlacement = true;
  }
}

// The kind and the placement are judged on the course itself, the other criteria on a father's
// sons. One son must meet all of those by itself: one with the right subject and a brother with
// the right duration do not add up. A father without sons never matches.
bool CoursCorrespondAuxCriteres(uint32_t cours, const TypeCriteresExtractionCours& k) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return false;
  const auto parente = TypeParenteCours(c.parente);
  if (parente == TypeParenteCours::CoursPere && !k.peres) return false;
  if (parente == TypeParenteCours::CoursSimple && !k.simples) return false;
  if (!PlacementRetenu(cours, c, k)) return false;
  if (parente != TypeParenteCours::CoursPere) return CorrespondSansFamille(cours, c, k);
  TCardinalDynArray fils;
  TCours::ListeFils(cours, fils);
  for (uint32_t f : fils) {
    TypeCoursXi cf{};
    if (TCours::Lire(f, cf) && CorrespondSansFamille(f, cf, k)) return true;
  }
  return false;
}

// The criteria are used as they come; empty groups are not filled here.
uint32_t ExtraireCoursSelonCriteres(const TypeCriteresExtractionCours& criteres) {
  return Appliquer([&](uint32_t cours, const TypeCoursXi&) { return CoursCorrespondAuxCriteres(cours, criteres); },
                   criteres.mode, criteres.depuisExtraits);
}

uint32_t ExtraireCoursSelon(const std::function<bool(uint32_t, const TypeCoursXi&)>& test, TypeModeExtraction mode) {
  // A father matches through any of its sons.
  return Appliquer(
      [&](uint32_t cours, const TypeCoursXi& c) {
        // The head is tried first, so a test may look for the father's number or for that of a
        // son. The sons are read only if the head fails.
        if (test(cours, c)) return true;
        if (c.parente != uint8_t(TypeParenteCours::CoursPere)) return false;
        TCardinalDynArray fils;
        TCours::ListeFils(cours, fils);
        return std::any_of(fils.begin(), fils.end(), [&](uint32_t f) {
          TypeCoursXi cf{};
          return TCours::Lire(f, cf) && test(f, cf);
        });
      },
      mode, false);
}

uint32_t ExtraireCoursDesMatieres(const std::set<uint32_t>& matieres, TypeModeExtraction mode) {
  const uint32_t changes =
      ExtraireCoursSelon([&](uint32_t, const TypeCoursXi& c) { return matieres.count(c.matiere) != 0; }, mode);
  // The subjects' list shows no course: the planner sees what was extracted
  // on the course list.
  AfficherListeCours();
  return changes;
}

uint32_t ExtraireCoursDesRessources(const std::set<uint32_t>& ressources, TypeModeExtraction mode) {
  return ExtraireCoursSelon(
      [&](uint32_t cours, const TypeCoursXi&) {
        TCardinalDynArray siennes;
        // The same call as for criteria without a period: a resource counts whatever the weeks in
        // which the course uses it.
        RessourcesDuCours(cours, true, 0, siennes);
        return std::any_of(siennes.begin(), siennes.end(), [&](uint32_t r) { return ressources.count(r) != 0; });
      },
      mode);
}

uint32_t ExtraireCoursDesDemandes(const std::vector<uint32_t>& demandes, TypeModeExtraction mode) {
  // A course no longer in the table is met by no walk.
  const std::vector<uint32_t> cours = ListerCoursDesDemandes(demandes);
  const std::set<uint32_t> siens(cours.begin(), cours.end());
  return ExtraireCoursSelon([&](uint32_t cours, const TypeCoursXi&) { return siens.count(cours) != 0; }, mode);
}

namespace {

// A resource list's rows are composition links, not resources: a course is
// linked to the resource a link shows.
std::set<uint32_t> RessourcesDesLiens(const TCardinalDynArray& liens) {
  const TCardinalDynArray ressources = TRelationRessources::RessourcesDesRelations(liens);
  return {ressources.begin(), ressources.end()};
}

// A student brings the courses of each of his classes, TD and options.
std::set<uint32_t> RessourcesDesEleves(const TCardinalDynArray& eleves) {
  std::set<uint32_t> ressources;
  for (uint32_t eleve : eleves)
    for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option}) {
      const TCardinalDynArray siennes = RessourcesDeLEleveDuGenre(eleve, genre);
      ressources.insert(siennes.begin(), siennes.end());
    }
  return ressources;
}

// A diploma brings the courses of its TD groups and options with its own,
// unless a link of it is marked mandatory: then it is taken alone, as every
// other resource is.
std::set<uint32_t> AvecRessourcesLiees(const std::set<uint32_t>& ressources) {
  std::set<uint32_t> toutes(ressources);
  if (!XiRessource) return toutes;
  TPositionXi position(XiRessource);
  for (uint32_t r : ressources) {
    // XiLire makes r the current resource, on which the mandatory link test and the walk below
    // both work, so it must come before them. A course of resources other than Classe is never
    // widened.
    if (TRessource::Genre(r) != TypeGenreRessource::Classe || !XiLire(XiRessource, r) ||
        RessourceCouranteAvecLienObligatoire())
      continue;
    AppliquerAuxRessourcesLiees(
        false, false,
        [&](void*) {
          // The linked resource is the current article during the callback. It goes into toutes
          // and not into the set being iterated, so a resource found here is not widened in its
          // turn.
          toutes.insert(XiArticleCourant(XiRessource));
          return false;
        },
        nullptr);
  }
  return toutes;
}

}  // namespace

// Chooses the extraction by the kind of list on screen. Numbers mean different things from one
// list to another, so links and students are first turned into resources. True means that the kind
// was handled, even if no mark changed.
bool ExtraireCoursDeLaSelection(TypeModeExtraction mode) {
  const TCardinalDynArray selection = SelectionListeCourante();
  const std::set<uint32_t> choisis(selection.begin(), selection.end());
  switch (GenreListeCourante()) {
    case 1: ExtraireCoursDesMatieres(choisis, mode); return true;
    case 3:
    case 4:
    case 6:
    case 7: ExtraireCoursDesRessources(AvecRessourcesLiees(RessourcesDesLiens(selection)), mode); return true;
    case 5: ExtraireCoursDesRessources(RessourcesDesEleves(selection), mode); return true;
    case 10: ExtraireCoursDesDemandes(std::vector<uint32_t>(selection.begin(), selection.end()), mode); return true;
    default: return false;
  }
}

void RefuserCoursDeLaSelection() {
  if (const auto& informer = PortsExtractionCours().Informer) informer(SupExtraCoursDeLaSelectionSansSource.Texte());
}

// Tag 0 takes every course and ignores the selection, 1 replaces, 2 removes and 3 adds; another
// tag changes nothing. traites counts the families whose mark changed, not the courses selected.
TypeBilanExtraction ExtraireCoursSelonCommande(uint8_t tag, const TCardinalDynArray& selection) {
  TypeBilanExtraction bilan;
  std::set<uint32_t> choisis(selection.begin(), selection.end());
  switch (tag) {
    case 0:
      ExtraireCoursSelon([](uint32_t, const TypeCoursXi&) { return true; }, ME_Remplacer);
      break;
    case 1:
    case 3: {
      // A son brings its whole family.
      std::set<uint32_t> familles;
      // The walk meets heads only, so sons are replaced by their father's number; the set merges
      // several sons of one family.
      for (uint32_t c : choisis) familles.insert(TCours::EstFils(c) ? TCours::NumeroPere(c) : c);
      bilan.traites = ExtraireCoursSelon(
          [&](uint32_t cours, const TypeCoursXi&) { return familles.count(cours) != 0; },
          tag == 1 ? ME_Remplacer : ME_Ajouter);
      break;
    }
    case 2: {
      // A son leaves only with all its brothers: the family's mark is one.
      std::set<uint32_t> familles;
      // With father 10 and sons 11 and 12, selecting 11 alone leaves the family extracted and
      // counts one untreated son; selecting 11 and 12 removes family 10. Selecting the father
      // himself is enough, whatever the sons.
      for (uint32_t c : choisis) {
        if (!TCours::EstFils(c)) {
          familles.insert(c);
          continue;
        }
        TCardinalDynArray freres;
        const uint32_t pere = TCours::NumeroPere(c);
        TCours::ListeFils(pere, freres);
        if (std::all_of(freres.begin(), freres.end(), [&](uint32_t f) { return choisis.count(f) != 0; }))
          familles.insert(pere);
        else
          ++bilan.filsNonTraites;
      }
      bilan.traites = ExtraireCoursSelon(
          [&](uint32_t cours, const TypeCoursXi&) { return familles.count(cours) != 0; }, ME_Enlever);
      break;
    }
    default: break;
  }
  return bilan;
}

namespace {

const TChaineRessource QExtraireBlocs{"SupExtraExtraireCoursCorrespondants",
                                      "Voulez-vous extraire les cours des blocs sélectionnés ?"};
const TChaineRessource QEnleverBlocs{"SupExtraConfirmEnleverCours",
                                     "Voulez-vous enlever de l'extraction les cours des blocs sélectionnés ?"};
const TChaineRessource AttenteExtraction{"SupConstExtraction_en_cours_7", "Extraction en cours..."};
const TChaineRessource AttenteEnlever{"SupExtraEnCours", "Extraction en cours..."};

// With no port to ask the question, the answer is yes.
bool DemanderExtraction(const TChaineRessource& question) {
  const auto& demander = PortsExtractionCours().Demander;
  return !demander || demander(question.Texte());
}

// The blocks' courses in the mode, under the wait window, then the course list.
void ExtraireDesBlocs(const TChaineRessource& attente, TypeModeExtraction mode) {
  Patienter(attente.Texte(), [mode] {
    // Read once before any mark moves, so the whole walk is judged on the same selection.
    const std::set<uint32_t> cours = CoursDesBlocsSelectionnes();
    // Families are judged whole, through any of their members: a father
    // left out of the blocks still comes (or goes) with its selected son,
    // whatever the order of the brothers in the table.
    ExtraireCoursSelon([&](uint32_t n, const TypeCoursXi&) { return cours.count(n) != 0; }, mode);
  });
  AfficherListeCours();
}

}  // namespace

std::set<uint32_t> CoursDesBlocsSelectionnes() {
  const auto& blocs = PortsExtractionCours().CoursDesBlocs;
  // An empty set has a different effect by mode: replacing then clears the extraction, while
  // removing changes nothing.
  if (!blocs) return {};
  const std::vector<uint32_t> cours = blocs();
  return {cours.begin(), cours.end()};
}

// False means that the user declined; an extraction that finds no course still answers true.
bool ExtraireCoursCorrespondants() {
  if (!DemanderExtraction(QExtraireBlocs)) return false;
  ExtraireDesBlocs(AttenteExtraction, ME_Remplacer);
  return true;
}

bool EnleverCoursCorrespondants() {
  if (!DemanderExtraction(QEnleverBlocs)) return false;
  ExtraireDesBlocs(AttenteEnlever, ME_Enlever);
  return true;
}

void ActualiserApresChangementSemaines() {
  if (!XiCours) return;
  TCardinalDynArray tous;
  {
    // The block ends the hold on the table's position before the filter below does its own work.
    TPositionXi position(XiCours);
    ParcourirTable(XiCours, 0, [&](void*) {
      tous.push_back(XiArticleCourant(XiCours));
      return false;
    }, nullptr);
  }
  FiltrerCoursVisibles(tous);
  const TPortsExtractionCours& p = PortsExtractionCours();
  TCardinalDynArray fiche;
  // The card's courses are copied before the set is reduced, so the displays are also told of the
  // courses that leave it.
  IndicesVersTableau(FicheCours().Cours, fiche);
  // While the planning is open the card keeps its courses; otherwise only those within both the
  // period and the filter remain.
  if (!(p.PlanningOuvert && p.PlanningOuvert())) {
    TypeIndices restants{};
    for (uint32_t c : fiche) {
      TypeCoursXi x{};
      if (TCours::Lire(c, x) && x.periode && x.filtre) AjouterIndice(restants, c);
    }
    FicheCours().Cours = restants;
  }
  if (p.ActualiserAffichages) p.ActualiserAffichages(fiche);
  if (p.RetrierListesApresSemaines) p.RetrierListesApresSemaines();
}

// Makes the given courses, with their families, the whole extraction. If another extraction is
// running it returns at once, leaving the marks and the displays untouched.
void ActualiserCoursAffiches(const TCardinalDynArray& cours) {
  const std::set<uint32_t> donnes(cours.begin(), cours.end());
  {
    TGardeExtraction garde;
    if (!garde.libre || !XiCours) return;
    TPositionXi position(XiCours);
    // All families are cleared before the given ones are marked; in the other order this pass
    // would wipe the new marks. Without force, only heads that carry the mark cause a write.
    for (uint32_t c : TetesDeFamille()) CocherCours(c, false);
  }
  for (uint32_t c : donnes) CocherCours(c, true);
  if (PortsExtractionCours().ActualiserAffichages) PortsExtractionCours().ActualiserAffichages(cours);
}

void ChoisirExtractionCours(uint8_t bit) {
  if (bit < 1 || bit > 6) return;
  // Shifting brings the wanted bit to the lowest place: for bit 3, flags of binary 1000 give 1. A
  // family comes back whole as soon as one member has the bit. A number outside 1 to 6 leaves the
  // extraction as it is.
  ExtraireCoursSelon([bit](uint32_t, const TypeCoursXi& c) { return (c.drapeauxTravail >> bit) & 1; }, ME_Remplacer);
}

// Saves the courses now shown under a bit, replacing what that bit held. Only bits 1 to 4 can be
// written this way, though 1 to 6 can be read.
void NommerExtractionCours(uint8_t bit) {
  if (bit < 1 || bit > 4 || !XiCours) return;
  TPositionXi position(XiCours);
  std::vector<uint32_t> tous;
  ParcourirTable(XiCours, 0, [&](void*) {
    tous.push_back(XiArticleCourant(XiCours));
    return false;
  }, nullptr);
  for (uint32_t n : tous) {
    TypeCoursXi c{};
    if (!TCours::Lire(n, c)) continue;
    // Each course is judged for itself: a son outside the period does not get the bit even if its
    // father does.
    const bool montre = c.filtre && c.periode && c.extraction;
    const uint8_t avant = c.drapeauxTravail;
    // With flags of binary 0010 and bit 2, a shown course becomes 0110 and a hidden one stays
    // 0010. The other bits are kept, and an unchanged article is not written.
    c.drapeauxTravail = uint8_t(montre ? avant | (1u << bit) : avant & ~(1u << bit));
    if (c.drapeauxTravail != avant) XiModifierArticle(XiCours, n, &c);
  }
}

bool ExtractionNommeeVide(uint8_t bit) {
  if (bit < 1 || bit > 6 || !XiCours) return true;
  TPositionXi position(XiCours);
  // The callback answers true at the first course with the bit, which ends the walk early; finding
  // none means empty.
  return !ParcourirTable(XiCours, 0, [bit](void*) { return ((CoursCourant().drapeauxTravail >> bit) & 1) != 0; },
                         nullptr);
}

namespace {
// The courses the test picks become the extraction, shown on the course
// list whatever list the planner was on.
uint32_t ExtraireSpecial(const std::function<bool(uint32_t)>& test) {
  const uint32_t changes =
      ExtraireCoursSelon([&](uint32_t cours, const TypeCoursXi&) { return test(cours); }, ME_Remplacer);
  AfficherListeCours();
  return changes;
}
uint32_t ExtraireParPort(const std::function<bool(uint32_t)>& test) {
  // Without its port the command returns before touching the extraction or changing the list on
  // screen.
  if (!test) return 0;
  return ExtraireSpecial(test);
}
}  // namespace

uint32_t ExtraireCoursSurFeries() {
  const auto& feries = PortsExtractionCours().CoursSurFeries;
  if (!feries) return 0;
  // Asked once for the whole walk; each course is then only looked up in the set.
  const std::set<uint32_t> cours = feries();
  return ExtraireSpecial([&](uint32_t c) { return cours.count(c) != 0; });
}
uint32_t ExtraireCoursAvecProblemeCapacite() { return ExtraireParPort(PortsExtractionCours().ProblemeCapacite); }
uint32_t ExtraireCoursSansRessource() { return ExtraireParPort(PortsExtractionCours().SansRessource); }
uint32_t ExtraireSeancesSansRessource() { return ExtraireParPort(PortsExtractionCours().SeanceSansRessource); }
uint32_t ExtraireCoursComplexes() {
  if (const auto& complexe = PortsExtractionCours().Complexe) return ExtraireSpecial(complexe);
  if (const auto& informer = PortsExtractionCours().Informer) informer(SupExtraCoursComplexesSansCritere.Texte());
  return 0;
}

// Fills one table of the user parameters with functions to list the courses, read their marks,
// restore saved ones and extract a course that is given none. XiCours is looked at when they run,
// so this may be called before the table is open.
void InstallerMarquesExtractionCours() {
  TypeTableExtraction& t = PortsFluxParametresUtilisateur().TablesExtraction[2];
  t.Articles = [] {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    if (!XiCours) return r;
    TPositionXi position(XiCours);
    ParcourirTable(XiCours, 0, [&](void*) {
      // Pairs the lasting identifier with the article number, in that order.
      r.emplace_back(CoursCourant().ident, XiArticleCourant(XiCours));
      return false;
    }, nullptr);
    return r;
  };
  t.Drapeaux = [](uint32_t numero) {
    TypeCoursXi c{};
    if (!TCours::Lire(numero, c)) return std::array<uint8_t, 2>{1, 0};
    // The order is the one Appliquer reads back: the extraction mark first, the named bits second.
    // An unreadable course is given as extracted, with no bit.
    return std::array<uint8_t, 2>{c.extraction, c.drapeauxTravail};
  };
  t.Appliquer = [](uint32_t numero, const std::array<uint8_t, 2>& d) {
    // The period mark follows from the weeks being processed, which the
    // course table's own refresh recomputes after the parameters are read.
    CocherCours(numero, d[0] != 0, true);
    TypeCoursXi c{};
    if (!XiCours || !TCours::Lire(numero, c)) return;
    c.drapeauxTravail = d[1];
    TPositionXi position(XiCours);
    XiModifierArticle(XiCours, numero, &c);
  };
  t.Extraire = [](uint32_t numero) {
    // The mark is written first for the same reason as above; the course then starts with all its
    // named bits cleared.
    CocherCours(numero, true, true);
    TypeCoursXi c{};
    if (!XiCours || !TCours::Lire(numero, c)) return;
    c.drapeauxTravail = 0;
    TPositionXi position(XiCours);
    XiModifierArticle(XiCours, numero, &c);
  };
}

}  // namespace vt
