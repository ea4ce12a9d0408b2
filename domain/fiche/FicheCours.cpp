/*
 * Keeps the set of courses shown on a course sheet and derives from it the subject and resource
 * rows, the counts by state, the week domains and the occupied places. Courses enter through
 * AjouterCours and leave through RetirerCours, which update rows and counters step by step;
 * CalculerDomaines then rereads every course, and CalculerOccupations uses the row weeks it
 * leaves, so it has to come second. Code that handles several courses passes false for both
 * calculations and runs them once at the end. Fathers and sons shape most of the logic: a father
 * normally stands for its sons, which are then not in the set themselves. The free routines work
 * mostly on the single program-wide sheet, and the screens are reached through optional installed
 * routines.
 */
#include "domain/fiche/FicheCours.h"

#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RessourcesAssociees.h"
#include "data/ressources/TableRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "domain/OutilsDomaine.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/SurCours.h"
#include "domain/occupation/CoursDeRessource.h"
#include "domain/placement/MeilleurePlace.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;

using outils_domaine::De;
using outils_domaine::W;
bool Rencontre(const D& a, const D& b) { return (W(a) & W(b)) != 0; }

// The shared set of screen routines. Any of them may be empty, so the code tests a routine before
// calling it, directly or through Appel.
VT_INSTANCE_STATIQUE(Ecrans, TypeEcransFicheCours)

bool Appel(const std::function<bool()>& f) { return f && f(); }

// Subtraction that stops at zero: 5 less 2 gives 3, but 2 less 5 gives 0. Plain unsigned
// arithmetic would wrap to a huge count.
uint32_t Baisse(uint32_t v, uint32_t n) { return v > n ? v - n : 0; }

// compactabilite is a set of bits, one per TypeCompactabilite value, so several can be on at once;
// CalculerDomaines tests both of these on the same father.
constexpr uint8_t CompactabiliteNonIdentique = 1u << uint8_t(TypeCompactabilite::NonIdentique);
constexpr uint8_t CompactabiliteNonEvaluable = 1u << uint8_t(TypeCompactabilite::NonEvaluable);

// On a father this bit means that it does not stand for its sons: it brings no rows and no
// duration, and its sons may be on the sheet beside it.
bool NonEvaluableFiche(const TypeCoursXi& c) { return (c.compactabilite & CompactabiliteNonEvaluable) != 0; }
using outils_domaine::EstPere;
bool EstFils(const TypeCoursXi& c) { return Parente(c) == TypeParenteCours::CoursFils; }

TCardinalDynArray FilsFiche(uint32_t pere) {
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  return fils;
}

// The port's test bears on the current course, hence the detour through SurCours. When no test is
// installed, no course counts as protected.
bool CoursProtegeFiche(uint32_t cours) {
  const auto& protege = PortAccesCours().CoursCourantProtege;
  return protege && SurCours(cours, [&] { return protege(); });
}

// The same for the resource table.
struct PositionRessourceSauvee {
  // Saving and restoring are tied to the scope, so an early return or an exception still puts the
  // resource table back where it was.
  PositionRessourceSauvee() { EmpilerPositionRessource(); }
  ~PositionRessourceSauvee() { DepilerPositionRessource(); }
};

// A room with a count of 1 is an ordinary room; from 2 upwards it is treated as a group, with
// occupation counted in rooms and not as simply free or taken.
bool EstGroupeDeSalles(uint32_t ressource) {
  return TRessource::Genre(ressource) == TypeGenreRessource::Salle && TSalle::NombreSalles(ressource) > 1;
}

// The size is measured on a freshly created set, so that the rows' occupations have the same
// length as the sheet's own sets.
uint32_t NombreMotsOccupation() {
  TypeOccupation o;
  CreerOccupation(o);
  return uint32_t(o.size());
}

// Both ends are included: 10 to 12 marks places 10, 11 and 12. Whatever runs past the last place
// of the grid is dropped.
void MarquerPlaces(TypeOccupation& o, uint64_t debut, uint64_t fin) {
  for (uint64_t p = debut; p <= fin && p < NombrePlaces(); ++p) MarquerPlaceOccupation(o, uint32_t(p));
}

// Only the words present in both sets are merged; the target does not grow.
void Unir(TypeOccupation& cible, const TypeOccupation& source) {
  for (size_t i = 0; i < cible.size() && i < source.size(); ++i) cible[i] |= source[i];
}

// Words missing from the source count as empty and clear the target, unlike in Unir, where they
// leave it alone.
void Intersecter(TypeOccupation& cible, const TypeOccupation& source) {
  for (size_t i = 0; i < cible.size(); ++i) cible[i] &= i < source.size() ? source[i] : 0;
}

// Places are marked one by one rather than by filling whole words, so bits beyond the last place
// stay off. A full set is the starting point for successive calls of Intersecter.
void Remplir(TypeOccupation& o) {
  ViderOccupation(o);
  for (uint32_t p = 0; p < NombrePlaces(); ++p) MarquerPlaceOccupation(o, p);
}

// The relations of the course whose weeks meet the year, with each resource's kind.
void ParcourirRelations(uint32_t cours, const std::function<void(uint32_t, const TypeRelationCoursXi&)>& f) {
  PourChaqueRelationDuCours(cours, [&](uint32_t n, const TypeRelationCoursXi& r) {
    const uint64_t semaines = r.semaines;
    if (semaines & D::MasqueSemaines) f(n, r);
  });
}

// The courses of the resource whose relation meets the weeks, with the
// relation's weeks; a room group also walks its rooms.
void ParcourirCoursDeLaRessource(uint32_t ressource, const D& semaines, bool avecSalles,
                                 const std::function<void(const TypeCoursDeRessource&, uint32_t ressource)>& f) {
  // The resource itself comes first. Its rooms follow only on request, and the group is skipped if
  // its own list names it, or its courses would be visited twice.
  TCardinalDynArray ressources{ressource};
  if (avecSalles) {
    TCardinalDynArray salles;
    TSalle::SallesDuGroupe(ressource, salles);
    for (uint32_t s : salles)
      if (s != ressource) ressources.push_back(s);
  }
  for (uint32_t res : ressources) {
    TCardinalDynArray relations;
    TRelationCours::RelationsDeLaRessourceSurDomaine(res, W(semaines), relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi r;
      TypeCoursXi c;
      // A relation that cannot be read, or whose course cannot be read, is passed over without
      // stopping the walk.
      if (!TRelationCours::Lire(n, r) || !TCours::Lire(r.cours, c)) continue;
      f(CoursDeRessource(r, c), res);
    }
  }
}

// The week occupation table of the room group (the current resource) with
// the courses of the group and of its rooms.
void CalculerOccupationGroupe(uint32_t groupe, const D& semaines) {
  // The result is not returned: it becomes the current weekly occupation, which the caller fetches
  // with OccupationHebdomadaireCourante and must free with LibererOccupationHebdomadaireCourante
  // once it has read it.
  CalculerOccupationHebdomadaire(true, semaines, [&](bool) {
    ParcourirCoursDeLaRessource(groupe, semaines, true, [](const TypeCoursDeRessource& c, uint32_t) {
      AjouterCoursOccupationHebdomadaire(c, true);
    });
  });
}

}  // namespace

// Replaces the whole set at once: a routine left empty in the new set is no longer available, even
// if the former set had it.
void InstallerEcransFicheCours(TypeEcransFicheCours ecrans) { Ecrans() = std::move(ecrans); }
const TypeEcransFicheCours& EcransFicheCours() { return Ecrans(); }

// ---- The sheet --------------------------------------------------------------------------------

TypeFicheCours::TypeFicheCours() : Rubriques(std::make_unique<TListeRubriques>()) {}

// Empties the sheet and makes the given weeks its processed weeks. The occupation sets are
// recreated, not just cleared, because the readers fill places that already exist. The course set
// is lost, so a caller that wants the same courses back must copy their numbers first, as
// Reinitialiser, Reduire and RechargerFicheSurPeriode do.
void TypeFicheCours::Initialiser(const D& semaines) {
  Rubriques.reset();
  for (TypeOccupation* o : {&IndisposUnion, &IndisposIntersection, &VoeuxUnion, &VoeuxIntersection, &IndisposCours,
                            &VoeuxCours, &IndisposRessources, &OccupationRessources}) {
    LibererOccupation(*o);
    CreerOccupation(*o);
  }
  ReinitialiserIndices(Cours);
  PlacesOccupees.clear();
  PlacesLibres.clear();
  Rubriques = std::make_unique<TListeRubriques>();
  SemainesTraitement = semaines;
  Duree = Effectif = 0;
  // One row without element per category, the row a new element goes in.
  for (uint8_t categorie = 0; categorie < NombreCategories; ++categorie)
    Rubriques->Ajouter(std::make_unique<TRubrique>(0, categorie), DomaineVide, false);
  TotauxJours = {};
  SemainesCoursDifferentes = SemainesPotentiellesDifferentes = SemainesCours = SemainesPotentielles = DomaineVide;
  NombreSemaines = NombreProteges = NombreRessourcesProtegees = NombrePeres = NombreFils = NombreSuperposables = 0;
  NombreImposes = NombrePoses = NombreNonPlaces = NombreEnEchec = NombreNonPlacables = 0;
  ChoixFractionnement = 1;
  Mobilite = TypeMobiliteCours::Determine;
  InitialiserSyntheseSemainesCours(Synthese);
  if (Ecrans().ReinitialiserPermutation) Ecrans().ReinitialiserPermutation();
}

// Reloads the same courses on the weeks now selected by the user. The numbers are copied before
// Initialiser clears them, and the permutation is not reset for each course since Initialiser has
// done it.
void TypeFicheCours::Reinitialiser() {
  TCardinalDynArray cours;
  IndicesVersTableau(Cours, cours);
  Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  for (uint32_t n : cours) AjouterCours(n, false, false, DomainePlein, false);
  CalculerDomaines();
  CalculerOccupations();
}

// A positive sens adds, anything else takes away. Failed and unplaceable courses count twice, once
// under their own state and once as not placed: one EnEchec and one APoser give NombreEnEchec 1
// and NombreNonPlaces 2.
void TypeFicheCours::Compter(TypeEtatCours etat, int sens) {
  auto changer = [sens](uint32_t& compteur) { compteur = sens > 0 ? compteur + 1 : Baisse(compteur, 1); };
  switch (etat) {
    case TypeEtatCours::Impose: changer(NombreImposes); break;
    case TypeEtatCours::Pose: changer(NombrePoses); break;
    case TypeEtatCours::EnEchec:
      changer(NombreEnEchec);
      changer(NombreNonPlaces);
      break;
    case TypeEtatCours::APoser: changer(NombreNonPlaces); break;
    case TypeEtatCours::NonPlacable:
      changer(NombreNonPlacables);
      changer(NombreNonPlaces);
      break;
  }
}

void TypeFicheCours::ChargerCours(uint32_t cours, bool calculerDomaines, bool calculerOccupations) {
  AjouterCours(cours, calculerDomaines, true, DomainePlein, calculerOccupations);
}

// Makes one row per relation of the course. The protegee flag is only ever raised, so a caller can
// pass the same variable for several sons and learn whether at least one of them has a protected
// resource.
void TypeFicheCours::AjouterRubriquesDuCours(uint32_t cours, const TypeCoursXi& c, const D& potentielles,
                                             bool avecOccupations, bool& protegee) {
  const bool mobile = c.coursMobile != 0;
  const uint64_t semainesCours = W(c.domaineCours.semaines);
  ParcourirRelations(cours, [&](uint32_t relation, const TypeRelationCoursXi& r) {
    const uint32_t ressource = r.ressource;
    const TypeGenreRessource genre = r.genre;
    const uint64_t semaines = r.semaines;
    // A protected resource counts only if its relation touches the processed weeks.
    const bool protege = RessourceProtegee(ressource) && (semaines & W(SemainesTraitement)) != 0;
    protegee = protegee || protege;
    const uint32_t groupe = genre == TypeGenreRessource::Salle ? TSalle::GroupeDeLaSalle(ressource) : 0;
    // A mobile course keeps all the weeks of the relation; otherwise they are cut to the weeks of
    // the course. With a relation on weeks 1 to 10 and a course on weeks 5 to 20, the row gets 5
    // to 10.
    AjouterRubrique(ressource, relation, avecOccupations, protege, potentielles,
                    De(mobile ? semaines : semaines & semainesCours), GenreVersCategorie(uint8_t(genre)), groupe);
  });
}

// Adding a course that is already there or cannot be read does nothing. An evaluable father and
// its sons are not kept together: the son is refused when the father is shown, and the father
// drives out the sons when it arrives. The weeks parameter is accepted but not used.
void TypeFicheCours::AjouterCours(uint32_t cours, bool calculerDomaines, bool reinitialiserPermutation, const D&,
                                  bool calculerOccupations) {
  TypeCoursXi c;
  if (ContientIndice(Cours, cours) || !TCours::Lire(cours, c)) return;
  uint32_t pere = 0;
  TypeCoursXi p{};
  if (EstFils(c)) {
    pere = TCours::NumeroPere(cours);
    // A son whose father is shown is shown through it.
    if (pere && TCours::Lire(pere, p) && !NonEvaluableFiche(p) && ContientIndice(Cours, pere)) return;
  }
  const TCardinalDynArray fils = EstPere(c) ? FilsFiche(cours) : TCardinalDynArray{};
  // This must come before the father enters the set. While it is absent, removing a son that is
  // not shown has no effect; once it is present, RetirerCours on such a son would take the father
  // out. Left in place, the sons would have their rows and duration counted a second time.
  if (EstPere(c) && !NonEvaluableFiche(c))
    for (uint32_t f : fils) RetirerCours(f, false, DomainePlein, false);
  if (reinitialiserPermutation && Ecrans().ReinitialiserPermutation) Ecrans().ReinitialiserPermutation();

  if (EstPere(c)) {
    // A father is counted through the states of its sons; its own state goes into no counter.
    for (uint32_t f : fils) {
      TypeCoursXi x;
      if (TCours::Lire(f, x)) Compter(Etat(x), 1);
    }
    ++NombrePeres;
  } else {
    Compter(Etat(c), 1);
    if (EstFils(c)) ++NombreFils;
  }

  // The number of courses before this one decides the treatment: the first sets the duration, the
  // second also triggers the change to grouped rows. A non-evaluable father enters the set but
  // skips duration and rows altogether.
  const uint32_t avant = Cours.Nombre;
  const bool pereSeul = EstPere(c) && NonEvaluableFiche(c);
  if (!pereSeul) {
    if (avant > 0) {
      Duree += c.duree;
      // From the second course on, occupations are no longer calculated, so the rows made for the
      // single course drop theirs, and the room rows are regrouped to match the way later rooms
      // will be added.
      if (avant == 1) {
        for (TRubrique* r : Rubriques->VersTableau()) r->LibererOccupations();
        Rubriques->RegrouperSalles(SemainesPotentielles);
      }
    } else {
      Duree = c.duree;
      // The number of weeks comes from the first course only, whereas the duration is a sum over
      // the courses.
      NombreSemaines = c.nombreSemaines;
    }
  }
  AjouterIndice(Cours, cours);
  if (!pereSeul) {
    // The potential weeks of a son are those of its father, read above; any other course uses its
    // own.
    const D potentiel = pere && EstFils(c) ? D(p.domainePotentiel.semaines) : D(c.domainePotentiel.semaines);
    bool protegee = false;
    if (EstPere(c)) {
      // Subject and resources come from the sons, each with its own course weeks but with the
      // potential weeks of the father.
      for (uint32_t f : fils) {
        TypeCoursXi x;
        if (!TCours::Lire(f, x)) continue;
        AjouterRubrique(x.matiere, 0, false, false, c.domainePotentiel.semaines, x.domaineCours.semaines,
                        CategorieMatiere, 0);
        AjouterRubriquesDuCours(f, x, c.domainePotentiel.semaines, avant > 0, protegee);
      }
    } else {
      AjouterRubrique(c.matiere, 0, false, false, potentiel, c.domaineCours.semaines, CategorieMatiere, 0);
      AjouterRubriquesDuCours(cours, c, potentiel, avant > 0, protegee);
    }
    // Counts courses that have a protected resource, not the resources: a course with three of
    // them adds 1.
    if (protegee) ++NombreRessourcesProtegees;
  }
  if (CoursProtegeFiche(cours)) ++NombreProteges;
  if (!EstFils(c) && TypeFractionnement(c.fractionnement) == TypeFractionnement::Superposable) ++NombreSuperposables;
  // A son whose father is in the set adds nothing to the week synthesis. The last argument tells
  // whether this is the only course of the sheet.
  if (!EstFils(c) || !ContientIndice(Cours, pere)) AjouterSyntheseSemainesCours(Synthese, cours, Cours.Nombre == 1);
  if (calculerDomaines) CalculerDomaines();
  if (calculerOccupations) CalculerOccupations();
}

// Without an open course table the number passed on is 0, and the sheet is still emptied when
// initialiser is set.
void TypeFicheCours::ChargerCoursCourant(bool initialiser, const D& semaines, bool calculerDomaines,
                                         bool calculerOccupations) {
  const uint32_t cours = XiCours ? XiArticleCourant(XiCours) : 0;
  ChargerCoursSurDomaine(cours, initialiser, calculerOccupations, calculerDomaines, semaines);
}

// Mind the order of the flags: occupations come before domains here, the reverse of
// ChargerCoursCourant and AjouterCours. The weeks have an effect only together with initialiser,
// through Initialiser.
void TypeFicheCours::ChargerCoursSurDomaine(uint32_t cours, bool initialiser, bool calculerOccupations,
                                            bool calculerDomaines, const D& semaines) {
  if (initialiser) Initialiser(semaines);
  AjouterCours(cours, calculerDomaines, true, semaines, calculerOccupations);
  // A course shown in the lists is made current again for them.
  TypeCoursXi c;
  if (TCours::Lire(cours, c) && c.extraction && c.filtre) XiLire(XiCours, cours);
}

// Undoes what AjouterCours did, in three cases: a son hidden behind its father, a removal limited
// to some weeks, and the full removal. A course that is neither shown nor represented by a shown
// father is ignored.
void TypeFicheCours::RetirerCours(uint32_t cours, bool calculerDomaines, const D& semaines,
                                  bool calculerOccupations) {
  TypeCoursXi c;
  if (!TCours::Lire(cours, c)) return;
  if (!ContientIndice(Cours, cours)) {
    // A son shown through its father: the father goes, its other sons come back.
    const uint32_t pere = EstFils(c) ? TCours::NumeroPere(cours) : 0;
    if (!pere || !ContientIndice(Cours, pere)) return;
    // The father has to leave first. If it were still in the set when its other sons are added,
    // AjouterCours would find it there and refuse an evaluable father's sons.
    RetirerCours(pere, false, DomainePlein, false);
    for (uint32_t f : FilsFiche(pere))
      if (f != cours) AjouterCours(f, false, false, DomainePlein, false);
    if (calculerDomaines) CalculerDomaines();
    if (calculerOccupations) CalculerOccupations();
    return;
  }
  // With less than the whole year, the weeks are taken off the program-wide processed weeks, not
  // those of the sheet. The course leaves only when none remain: from weeks 1 to 4, removing 1 and
  // 2 leaves 3 and 4, and the course stays.
  if (W(semaines) != W(DomainePlein)) {
    TParametresTraitement& traitement = ParametresTraitement();
    traitement.SemainesTraitement = De(W(traitement.SemainesTraitement) & ~W(semaines));
    if (!traitement.SemainesTraitement.EstVide()) return;
  }
  const bool pereSeul = EstPere(c) && NonEvaluableFiche(c);
  // Mirror of the row creation: one use less for the subject and for each relation. A row that was
  // refused on entry, such as a teacher the user may not consult, is not found and is ignored.
  auto decompter = [&](uint32_t n, const TypeCoursXi& x) {
    DecrementerRubrique(x.matiere, 1, CategorieMatiere);
    ParcourirRelations(n, [&](uint32_t, const TypeRelationCoursXi& r) {
      const uint32_t ressource = r.ressource;
      DecrementerRubrique(ressource, 1, GenreVersCategorie(uint8_t(r.genre)));
    });
  };
  if (EstPere(c)) {
    for (uint32_t f : FilsFiche(cours)) {
      TypeCoursXi x;
      if (!TCours::Lire(f, x)) continue;
      Compter(Etat(x), -1);
      if (!pereSeul) decompter(f, x);
    }
    NombrePeres = Baisse(NombrePeres, 1);
  } else {
    Compter(Etat(c), -1);
    if (EstFils(c)) NombreFils = Baisse(NombreFils, 1);
    decompter(cours, c);
  }
  if (CoursProtegeFiche(cours)) NombreProteges = Baisse(NombreProteges, 1);
  if (!EstFils(c) && TypeFractionnement(c.fractionnement) == TypeFractionnement::Superposable)
    NombreSuperposables = Baisse(NombreSuperposables, 1);
  // The synthesis is withdrawn for the current course, so the call goes through SurCours.
  SurCours(cours, [&] { return RetirerSyntheseSemainesCoursCourant(Synthese); });
  SupprimerIndice(Cours, cours);
  // Comes after the removal from the set, otherwise the departing course would still weigh on the
  // unions and intersections.
  if (calculerDomaines) CalculerDomaines();
  if (Cours.Nombre > 0) {
    if (!pereSeul) Duree = Baisse(Duree, c.duree);
    if (calculerOccupations) CalculerOccupations();
  } else {
    // Once the set is empty, the counters are put to zero outright instead of relying on the
    // successive subtractions, and the synthesis starts afresh.
    Duree = NombreSemaines = NombreProteges = NombreRessourcesProtegees = 0;
    NombrePeres = NombreFils = NombreSuperposables = 0;
    NombreImposes = NombrePoses = NombreNonPlaces = NombreEnEchec = NombreNonPlacables = 0;
    InitialiserSyntheseSemainesCours(Synthese);
  }
}

void TypeFicheCours::RetirerCoursCourant() {
  if (XiCours) RetirerCours(XiArticleCourant(XiCours), false, DomainePlein, false);
}

// Works on a copy of the numbers because RetirerCours changes the set during the loop. It
// recalculates nothing: RetirerCoursNonAffiches does so afterwards, RetirerCoursNonPlaces does
// not.
void TypeFicheCours::RetirerCoursSelon(const std::function<bool(const TypeCoursXi&)>& retirer) {
  TCardinalDynArray cours;
  IndicesVersTableau(Cours, cours);
  for (uint32_t n : cours) {
    TypeCoursXi c;
    if (TCours::Lire(n, c) && retirer(c)) RetirerCours(n, false, DomainePlein, false);
  }
}

// A course stays if it has filtre together with one other flag: periode when working by period,
// extraction otherwise.
void TypeFicheCours::RetirerCoursNonAffiches(bool parPeriode) {
  RetirerCoursSelon([parPeriode](const TypeCoursXi& c) { return !(c.filtre && (parPeriode ? c.periode : c.extraction)); });
  CalculerDomaines();
  CalculerOccupations();
}

void TypeFicheCours::RetirerCoursNonPlaces(bool garderAffiches) {
  RetirerCoursSelon([garderAffiches](const TypeCoursXi& c) {
    const TypeEtatCours e = Etat(c);
    // The same three states that Compter adds to NombreNonPlaces.
    const bool nonPlace = e == TypeEtatCours::EnEchec || e == TypeEtatCours::APoser || e == TypeEtatCours::NonPlacable;
    return nonPlace && !(garderAffiches && c.extraction && c.filtre);
  });
}

// A negative day means any day. The binary search relies on CoursConcernantRessources returning a
// sorted list. If no resource in the list is usable, that list is empty and all the courses leave
// the sheet.
void TypeFicheCours::RetirerCoursHorsRessources(int32_t jour, const TCardinalDynArray& ressources) {
  TCardinalDynArray cours, gardes;
  IndicesVersTableau(Cours, cours);
  CoursConcernantRessources(cours, jour, ressources, gardes);
  for (uint32_t n : cours)
    if (!std::binary_search(gardes.begin(), gardes.end(), n)) RetirerCours(n, false, DomainePlein, false);
  CalculerDomaines();
  CalculerOccupations();
  if (Ecrans().AfficherFicheCours) Ecrans().AfficherFicheCours();
}

// Works in two passes: first the weeks, unavailabilities and wishes over all the courses, then the
// weeks of each resource row reread from the relations. Everything is rebuilt from the stored
// courses, so the result does not depend on the order in which they were added.
void TypeFicheCours::CalculerDomaines() {
  uint64_t cours = 0, potentiel = 0, horsCours = 0, horsPotentiel = 0;
  ViderOccupation(IndisposUnion);
  ViderOccupation(VoeuxUnion);
  // The intersections start full, as each course can only take places away; starting empty, they
  // would remain empty.
  Remplir(IndisposIntersection);
  Remplir(VoeuxIntersection);
  TCardinalDynArray numeros;
  IndicesVersTableau(Cours, numeros);
  // The loop makes each course current in turn, so the position of the course table is saved here
  // and restored at the end.
  EmpilerPositionCours();
  for (uint32_t n : numeros) {
    TypeCoursXi c;
    if (!TCours::Lire(n, c)) continue;
    // Collects the weeks that at least one course lacks; crossed with the union below, they give
    // the weeks on which the courses disagree.
    horsCours |= D::MasqueSemaines & ~W(c.domaineCours.semaines);
    horsPotentiel |= D::MasqueSemaines & ~W(c.domainePotentiel.semaines);
    cours |= W(c.domaineCours.semaines);
    potentiel |= W(c.domainePotentiel.semaines);
    XiLire(XiCours, n);
    // The reader fills the places the set already has: it must be made first.
    TypeOccupation indispos, voeux;
    CreerOccupation(indispos);
    CreerOccupation(voeux);
    LireDisponibilitesCours(indispos, TypeGenreDisponibilite::GRDisponibilite);
    LireDisponibilitesCours(voeux, TypeGenreDisponibilite::GRVoeu);
    Unir(IndisposUnion, indispos);
    Intersecter(IndisposIntersection, indispos);
    Unir(VoeuxUnion, voeux);
    Intersecter(VoeuxIntersection, voeux);
  }
  // With no course, nothing has reduced the intersections, and they would claim that all places
  // are unavailable and wished.
  if (numeros.empty()) {
    ViderOccupation(IndisposIntersection);
    ViderOccupation(VoeuxIntersection);
  }
  SemainesCours = De(cours);
  SemainesPotentielles = De(potentiel);
  // Weeks that some courses have and others lack. Potential weeks 1 to 4 for one course and 3 to 6
  // for another give 1, 2, 5 and 6.
  SemainesPotentiellesDifferentes = De(horsPotentiel & potentiel);
  // Adds to the differing course weeks the differing potential weeks that no course uses. In the
  // same example, if both courses are held in week 3 only, the course weeks agree, yet 1, 2, 5 and
  // 6 are still reported.
  SemainesCoursDifferentes = De((horsCours & cours) | (W(SemainesPotentiellesDifferentes) & ~cours));

  // Each resource row again from the relations of its element with the
  // courses shown (a father's through its sons).
  const uint64_t periode = W(ParametresUtilisateur().SemainesSelectionnees());
  for (TRubrique* r : Rubriques->VersTableau()) {
    if (r->Categorie == CategorieMatiere || r->Element == 0) continue;
    uint64_t pot = 0, rel = 0, comp = 0;
    // Gathers, for one course and the element of the row, the relation weeks and the potential
    // weeks of the course, the latter only if a relation exists. A mobile course counts with its
    // potential weeks where a fixed one counts with its course weeks.
    auto prendre = [&](uint32_t n, const TypeCoursXi& c, const D& potentielCours) {
      TCardinalDynArray relations;
      RelationsRessourceCours(r->Element, n, relations);
      for (uint32_t x : relations) {
        TypeRelationCoursXi rc;
        if (!TRelationCours::Lire(x, rc)) continue;
        const uint64_t s = rc.semaines;
        rel |= s;
        pot |= W(potentielCours);
        comp |= c.coursMobile ? W(potentielCours) : W(c.domaineCours.semaines);
      }
    };
    for (uint32_t n : numeros) {
      TypeCoursXi c;
      if (!TCours::Lire(n, c)) continue;
      // A father is read through its sons when it is evaluable or carries the NonIdentique bit;
      // otherwise its own relations are used.
      if (EstPere(c) && (!NonEvaluableFiche(c) || (c.compactabilite & CompactabiliteNonIdentique))) {
        for (uint32_t f : FilsFiche(n)) {
          TypeCoursXi x;
          if (TCours::Lire(f, x)) prendre(f, x, c.domainePotentiel.semaines);
        }
      } else {
        prendre(n, c, c.domainePotentiel.semaines);
      }
    }
    r->SemainesPotentielles = De(pot);
    r->SemainesRelation = De(rel);
    r->SemainesComplementaires = De(comp & rel);
    // The mark is only lifted here, not set: AjouterRubrique decides it at first, and a row with
    // weeks in the selected period loses it.
    if ((W(r->SemainesComplementaires) & periode) != 0) r->HorsSemainesFiche = false;
  }
  DepilerPositionCours();
  Modifiee = true;
}

// Does its work only for a single course, or for an empty sheet while the creation screen is
// active. In the other cases it returns at once and leaves the previous results as they are.
void TypeFicheCours::CalculerOccupations() {
  if (!Rubriques) return;
  const bool creation = Appel(Ecrans().EcranCreationActif);
  if (!(Cours.Nombre == 1 || (Cours.Nombre == 0 && creation))) return;
  // On the creation screen the subject is 0, which switches off the totals by day in
  // CalculerOccupationRubrique.
  const uint32_t matiere = creation ? 0 : Matiere();
  TotauxJours = {};
  std::array<uint32_t, NombreJours> totaux{};
  const uint32_t seul = Cours.Nombre == 1 ? IndiceA(Cours, 1) : 0;
  EmpilerPositionCours();
  if (seul) {
    XiLire(XiCours, seul);
    LireDisponibilitesCours(IndisposCours, TypeGenreDisponibilite::GRDisponibilite);
    LireDisponibilitesCours(VoeuxCours, TypeGenreDisponibilite::GRVoeu);
  }
  {
    // The inner scope restores the resource position before the course position is restored below.
    PositionRessourceSauvee position;
    ViderOccupation(IndisposRessources);
    ViderOccupation(OccupationRessources);
    // Remembers the room groups already calculated, since several rows can refer to the same
    // group.
    TypeIndices groupesTraites;
    for (TRubrique* r : Rubriques->VersTableau()) CalculerOccupationRubrique(*r, seul, matiere, totaux, groupesTraites);
    // A second pass, after all the rows are calculated, merges their unavailable and occupied
    // places into the sets of the sheet. Rows without element or without occupations bring
    // nothing.
    for (TRubrique* r : Rubriques->VersTableau()) {
      if (r->Categorie == CategorieMatiere || r->Element == 0 || !r->AOccupations()) continue;
      Unir(IndisposRessources, r->Occupations[0]);
      Unir(OccupationRessources, r->Occupations[2]);
    }
  }
  if (seul) TotauxJours = totaux;
  DepilerPositionCours();
}

// Fills the place sets of one row: 0 holds unavailable places, 1 wished places, 2 occupied places,
// 3 places taken by an imposed course and 5 places taken by a protected course. Room groups follow
// a separate path, where a place is occupied only when the rooms run short.
void TypeFicheCours::CalculerOccupationRubrique(TRubrique& r, uint32_t seul, uint32_t matiere,
                                                std::array<uint32_t, NombreJours>& totaux,
                                                TypeIndices& groupesTraites) {
  if (r.Element == 0 || r.Categorie == CategorieMatiere) return;
  const D semaines = De(W(r.SemainesRelation) & W(SemainesTraitement));
  if (!r.AOccupations()) r.CreerOccupations(NombreMotsOccupation());
  for (auto& o : r.Occupations) std::fill(o.begin(), o.end(), 0);
  r.Traitee = true;
  const uint32_t n = NombrePlaces();
  const uint32_t parJour = std::max<uint32_t>(1, PlacesParJour());

  if (EstGroupeDeSalles(r.Element)) {
    // A later row of the same group stays empty and is marked as not processed;
    // RubriqueGroupeDeLaSalle then leads from it to the row that holds the result.
    if (ContientIndice(groupesTraites, r.Element)) {
      r.Traitee = false;
      return;
    }
    AjouterIndice(groupesTraites, r.Element);
    // The weeks of all the rows tied to this group are united, because this one row answers for
    // them.
    const D dansGroupe = SemainesDansGroupe(r);
    XiLire(XiRessource, r.Element);
    CalculerOccupationGroupe(r.Element, dansGroupe);
    const POccupationHebdomadaire& t = OccupationHebdomadaireCourante();
    if (!t) return;
    const uint32_t salles = TSalle::NombreSalles(r.Element);
    auto marquer = [&](uint32_t code, uint32_t p, uint32_t enUsage, bool compter) {
      uint32_t valeur = 0;
      bool indispo = false, indispoToutes = false, voeu = false, voeuToutes = false;
      DecoderOccupation(code, valeur, indispo, indispoToutes, voeu, voeuToutes);
      // The group is full when the rooms used by others and those needed by the course exceed its
      // size. With 3 rooms and a course needing 1, two used rooms leave the place open (3 < 3 is
      // false), three close it (3 < 4).
      if (compter && salles < enUsage + valeur) MarquerPlaceOccupation(r.Occupations[2], p);
      if (indispo) MarquerPlaceOccupation(r.Occupations[0], p);
      if (voeu) MarquerPlaceOccupation(r.Occupations[1], p);
    };
    // Without a single course there is no need to compare with, so only unavailabilities and
    // wishes are marked, read from table 0 and not from the tables of weeks 1 to 52.
    if (!seul) {
      for (uint32_t p = 0; p < n && p < t->Semaine(0).Nombre(); ++p) marquer(t->Semaine(0).Lire(p), p, 0, false);
      LibererOccupationHebdomadaireCourante();
      return;
    }
    TypeCoursXi c;
    TCours::Lire(seul, c);
    // The course's own rooms in the group, week by week.
    std::array<uint32_t, 52> parSemaine{};
    // The number of rooms the course itself takes in the group, week by week; the routine works on
    // the current course, hence SurCours.
    SurCours(seul, [&] {
      SallesParSemaineCoursCourant(r.Element, parSemaine);
      return true;
    });
    const uint64_t etudiees = W(dansGroupe) & W(SemainesCours);
    // Week s is bit s of the mask but entry s - 1 of parSemaine, which starts at zero.
    for (uint32_t s = 1; s <= 52; ++s) {
      if (!(etudiees >> s & 1u)) continue;
      TTableauParPlace& semaine = t->Semaine(s);
      const uint32_t compte = parSemaine[s - 1];
      // A placed course is itself among the courses of the group, so its rooms are taken off its
      // own places before marquer adds them back. In a group of 3 with 1 room for it and 2 for
      // others, the value 3 falls to 2 and the place remains open; without this step 1 + 3 would
      // exceed 3.
      if (!EstPere(c) && EstPlace(c.etat)) {
        for (uint64_t p = c.place; p < uint64_t(c.place) + c.duree && p < semaine.Nombre(); ++p) {
          uint32_t& code = semaine[uint32_t(p)];
          const uint32_t valeur = code & MasqueValeurOccupation;
          // Only the value bits change; the unavailability and wish bits of the code are kept.
          code = (code & ~MasqueValeurOccupation) | Baisse(valeur, compte);
        }
      }
      for (uint32_t p = 0; p < n && p < semaine.Nombre(); ++p) marquer(semaine.Lire(p), p, compte, true);
    }
    LibererOccupationHebdomadaireCourante();
    return;
  }
  // Groups (category 2) have no occupation of their own here.
  if (r.Categorie == GenreVersCategorie(uint8_t(TypeGenreRessource::Groupe))) return;
  XiLire(XiRessource, r.Element);
  // The routine runs with a linked resource as the current one and adds to the same sets, so the
  // row shows the combined constraints.
  AppliquerAuxRessourcesLiees(
      false, false,
      [&](void*) {
        const uint32_t ressource = XiArticleCourant(XiRessource);
        const auto& disponibilites = PortOccupation().DisponibilitesRessourceCourante;
        if (disponibilites) {
          disponibilites(TypeGenreDisponibilite::GRDisponibilite, semaines, [&](const TypeDisponibiliteLue& d) {
            MarquerPlaces(r.Occupations[0], d.debut, d.fin);
          });
          disponibilites(TypeGenreDisponibilite::GRVoeu, semaines, [&](const TypeDisponibiliteLue& d) {
            MarquerPlaces(r.Occupations[1], d.debut, d.fin);
          });
        }
        ParcourirCoursDeLaRessource(ressource, semaines, false, [&](const TypeCoursDeRessource& d, uint32_t res) {
          // Fathers and unplaced courses take up no place, and the sheet's own courses must not
          // appear as obstacles to themselves.
          if (d.pere || !d.place || ContientIndice(Cours, d.cours)) return;
          // The relation, the course and the requested weeks must each be tested: the course
          // blocks its places only if all three have a week in common.
          if ((W(d.semainesRelation) & W(d.domaineCours) & W(semaines)) == 0) return;
          TypeCoursXi c;
          if (!TCours::Lire(d.cours, c)) return;
          const TypeGenreRessource genre = TRessource::Genre(res);
          const bool eleves = genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD ||
                              genre == TypeGenreRessource::Option;
          const auto& relation = Ecrans().MatieresEnRelation;
          // Totals the duration by day of the courses in the same subject, or a related one when
          // the screens define relations, for classes and their parts only. The day counts from 0:
          // with 20 places a day, place 45 falls on day 2.
          if (eleves && matiere && (relation ? relation(c.matiere, matiere) : c.matiere == matiere)) {
            const uint32_t jour = c.place / parJour;
            if (jour < totaux.size()) totaux[jour] += c.duree;
          }
          // Last place included: a course at place 10 lasting 3 ends at 12.
          const uint64_t fin = uint64_t(c.place) + c.duree - 1;
          MarquerPlaces(r.Occupations[2], c.place, fin);
          if (Etat(c) == TypeEtatCours::Impose) MarquerPlaces(r.Occupations[3], c.place, fin);
          if (CoursProtegeFiche(d.cours)) MarquerPlaces(r.Occupations[5], c.place, fin);
        });
        return false;
      },
      nullptr);
}

// Gives null, and adds no row, for a teacher the user may not consult, or for an element with
// occupations requested but no relation week. Otherwise the list owns the new row and the returned
// pointer is only lent.
TRubrique* TypeFicheCours::AjouterRubrique(uint32_t element, uint32_t relation, bool avecOccupations, bool protege,
                                           const D& potentielles, const D& semainesRelation, uint8_t categorie,
                                           uint32_t groupeDeSalles) {
  if (categorie == GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur)) && !DroitConsulterEnseignants())
    return nullptr;
  if (element && avecOccupations && semainesRelation.EstVide()) return nullptr;
  auto r = std::make_unique<TRubrique>(element, categorie);
  r->Relation = relation;
  r->SemainesRelation = semainesRelation;
  r->SemainesPotentielles = potentielles;
  r->GroupeDeSalles = groupeDeSalles;
  r->Protegee = protege;
  // The row is outside the sheet's weeks when relation, potential and processed weeks have no week
  // in common. Subject rows are exempt.
  r->HorsSemainesFiche =
      categorie != CategorieMatiere &&
      (W(semainesRelation) & W(potentielles) & W(SemainesTraitement)) == 0;
  r->Libelle = TexteRubrique(r.get(), false, 0);
  if (avecOccupations) r->CreerOccupations(NombreMotsOccupation());
  // Rows stay ungrouped only for at most one course with no father on the sheet. AjouterCours puts
  // the course in the set beforehand, so it is already counted here.
  Rubriques->SansRegroupement = !(Cours.Nombre > 1 || NombrePeres > 0);
  // Over several courses a room is one row, whatever relation brings it: as
  // the rooms of the first course were regrouped when the second came.
  return Rubriques->Ajouter(std::move(r), SemainesPotentielles, Cours.Nombre > 1);
}

namespace {

// The rubrics of the categories before this one.
size_t RubriquesAvant(const TListeRubriques& rubriques, uint8_t categorie) {
  // Sums the sizes of the preceding categories. Only the low seven bits of the category are used:
  // with 2 and 3 rows in categories 0 and 1, category 2 gives 5.
  size_t avant = 0;
  for (uint8_t k = 0; k < (categorie & 127) && k < NombreCategoriesRubriques; ++k) avant += rubriques.Nombre(k);
  return avant;
}

}  // namespace

// Ranks start at 1 and run through all the categories in order; 0 means not found. With 5 rows
// before the category and rank 2 within it, the result is 7.
size_t TypeFicheCours::RangDeLElement(uint32_t element, uint8_t categorie) const {
  const size_t rang = Rubriques->RangDeLElement(categorie, element);
  return rang ? RubriquesAvant(*Rubriques, categorie) + rang : 0;
}

size_t TypeFicheCours::RangDeRubrique(const TRubrique* rubrique) const {
  const size_t rang = Rubriques->Rang(rubrique);
  return rang ? RubriquesAvant(*Rubriques, rubrique->Categorie) + rang : 0;
}

// True means that the row was in the list and now belongs to the caller, through the pointer it
// passed; it must then delete the row or hand it to an owner.
bool TypeFicheCours::RetirerRubrique(TRubrique* rubrique) {
  std::unique_ptr<TRubrique> retiree = Rubriques->Retirer(rubrique);
  // The caller keeps the rubric.
  return retiree.release() != nullptr;
}

TRubriqueDynArray TypeFicheCours::RubriquesDeLElement(uint32_t element) const {
  TRubriqueDynArray resultat;
  for (TRubrique* r : Rubriques->VersTableau())
    if (r->Element == element && r->Nombre != 0) resultat.push_back(r);
  return resultat;
}

// The routine stops the walk by returning true, and the method then returns false; true therefore
// means that all the rows were seen.
bool TypeFicheCours::Parcourir(const std::function<bool(TRubrique&, void*)>& routine, void* donnees) const {
  for (TRubrique* r : Rubriques->VersTableau())
    if (routine(*r, donnees)) return false;
  return true;
}

bool TypeFicheCours::ARessource() const {
  for (TRubrique* r : Rubriques->VersTableau())
    if (r->Categorie != CategorieMatiere && r->Element && TRessource::Existe(r->Element)) return true;
  return false;
}

// Each category can hold a row without element, kept for new entries, so that one has to be passed
// over.
TRubrique* TypeFicheCours::PremiereRubriqueMatiere() const {
  for (TRubrique* r : Rubriques->VersTableauCategorie(CategorieMatiere))
    if (r->Element) return r;
  return nullptr;
}

uint32_t TypeFicheCours::Matiere() const {
  const TRubrique* r = PremiereRubriqueMatiere();
  return r ? r->Element : 0;
}

// Takes uses off a row and drops it at zero. The row without element is left alone, so a category
// keeps its place for new entries.
void TypeFicheCours::DecrementerRubrique(uint32_t element, uint32_t nombre, uint8_t categorie) {
  TRubrique* r = Rubriques->RubriqueDeLElement(categorie, element);
  if (!r || !element) return;
  r->Nombre = Baisse(r->Nombre, nombre);
  // With a single use left, the relation of the row is looked up again from the first course of
  // the set, as the stored one may belong to a course that is leaving. Subject rows have no
  // relation.
  if (r->Nombre == 1 && categorie != CategorieMatiere && Cours.Nombre > 0)
    r->Relation = PremiereRelationRessourceCours(element, IndiceA(Cours, 1));
  if (r->Nombre == 0) Rubriques->Retirer(r);  // freed on the way out
}

// True for the rank of the first row of the category: with 5 rows in the categories before it,
// that is rank 6.
bool TypeFicheCours::EstRangDerniereCategorie(size_t rang, uint8_t categorie) const {
  return rang == RubriquesAvant(*Rubriques, categorie) + 1;
}

// Counts the rows that name the room itself or the group it belongs to; anything that is not a
// room gives 0.
uint32_t TypeFicheCours::NombreSallesDansGroupes(uint32_t salle) const {
  if (TRessource::Genre(salle) != TypeGenreRessource::Salle) return 0;
  const uint32_t groupe = TSalle::GroupeDeLaSalle(salle);
  uint32_t n = 0;
  for (TRubrique* r : Rubriques->VersTableauCategorie(CategorieSalle))
    if (r->Element && (r->Element == salle || (groupe && r->Element == groupe))) ++n;
  return n;
}

namespace {

// Rubric a matches rubric b: the same room group, or a without group and b of
// the same element, that element being a room group.
bool Correspond(const TRubrique& a, const TRubrique& b) {
  // The order of the arguments matters, since the group is taken from the first. If a has group 7
  // and b none, the groups differ and the answer is no; with the two exchanged, the elements are
  // compared instead.
  if (a.GroupeDeSalles) return a.GroupeDeSalles == b.GroupeDeSalles;
  return a.Element == b.Element && EstGroupeDeSalles(a.Element);
}

}  // namespace

// Leads from a room row that was not processed to the processed row of its group, where the
// occupations are. A row that is processed, has no element or is not a room is returned as it is;
// null means that no processed row matches.
TRubrique* TypeFicheCours::RubriqueGroupeDeLaSalle(TRubrique* rubrique) const {
  if (!rubrique || rubrique->Traitee || rubrique->Categorie != CategorieSalle || !rubrique->Element) return rubrique;
  for (TRubrique* r : Rubriques->VersTableauCategorie(CategorieSalle))
    if (r->Traitee && r->Element && Correspond(*r, *rubrique)) return r;
  return nullptr;
}

// Unites the weeks of the room rows that match this one, then keeps the processed weeks only.
// CalculerOccupationRubrique calls it before calculating a group.
D TypeFicheCours::SemainesDansGroupe(const TRubrique& rubrique) const {
  uint64_t semaines = W(rubrique.SemainesRelation);
  if (rubrique.Categorie == CategorieSalle && rubrique.Element)
    for (TRubrique* r : Rubriques->VersTableauCategorie(CategorieSalle))
      if (r->Element && Correspond(rubrique, *r)) semaines |= W(r->SemainesRelation);
  return De(semaines & W(SemainesTraitement));
}

// Serves only a sheet without courses, where the rows alone carry the resources. Weeks are added
// to those already in the association, so several rows of one resource add up.
void TypeFicheCours::RemplirRessourcesDomaines(TAssociationCardinalDomaine& ressources) const {
  if (Cours.Nombre > 0) return;
  for (TRubrique* r : Rubriques->VersTableau()) {
    if (r->Categorie == CategorieMatiere || !r->Element) continue;
    const D avant = ressources.Valeur(r->Element);
    ressources.Definir(r->Element, De(W(avant) | W(r->SemainesRelation)));
  }
}

bool TypeFicheCours::AFilsNonLocal() const {
  for (uint32_t i = 1; i <= Cours.Nombre; ++i) {
    TypeCoursXi c;
    if (TCours::Lire(IndiceA(Cours, i), c) && EstFils(c) && !c.coursLocal) return true;
  }
  return false;
}

// ---- The program's sheet and free routines ----------------------------------------------------

TypeFicheCours& FicheCours() {
  // Created on first use and kept until the program ends, so the reference stays valid between
  // calls.
  static std::unique_ptr<TypeFicheCours> fiche;
  if (!fiche) CreerFicheCours(fiche);
  return *fiche;
}

void CreerFicheCours(std::unique_ptr<TypeFicheCours>& fiche) { fiche = std::make_unique<TypeFicheCours>(); }

// A null row gives an empty text, even if the text for none was requested.
std::string TexteRubrique(const TRubrique* r, bool avecAucun, int32_t format) {
  if (!r) return {};
  std::string texte;
  const uint8_t categorie = r->Categorie & 127;
  if (categorie == CategorieMatiere) {
    if (r->Element) TexteMatiere(r->Element, false, true, false, " ", texte);
  } else if (r->Element && TRessource::Existe(r->Element)) {
    const TypeGenreRessource genre = TRessource::Genre(r->Element);
    if (Ecrans().LibelleRessource) {
      texte = Ecrans().LibelleRessource(r->Element, genre, format);
    } else {
      TypeRessourceXi x;
      if (TRessource::Lire(r->Element, x)) texte = x.nom.Texte();
    }
    if (genre == TypeGenreRessource::Salle) {
      // The group follows the room in brackets, as in "Room A (Group B)", unless the room is its
      // own group.
      const uint32_t groupe = TSalle::GroupeDeLaSalle(r->Element);
      TypeRessourceXi g;
      if (groupe && groupe != r->Element && TRessource::Lire(groupe, g)) texte += " (" + g.nom.Texte() + ")";
    }
  }
  if (texte.empty() && avecAucun)
    texte = categorie == 5 || categorie == 6 ? SupConstAucune1.Texte() : SupConstAucun1.Texte();
  return texte;
}

// A son also counts as shown when its father is, since AjouterCours does not put it in the set in
// that case.
bool CoursDansFicheOuPere(uint32_t cours) {
  TypeCoursXi c;
  if (!TCours::Lire(cours, c)) return false;
  const TypeFicheCours& fiche = FicheCours();
  if (ContientIndice(fiche.Cours, cours)) return true;
  return EstFils(c) && ContientIndice(fiche.Cours, TCours::NumeroPere(cours));
}

bool CoursDansFicheSurTraitement(uint32_t cours, const D& semaines) {
  if (!CoursDansFicheOuPere(cours)) return false;
  const D traitement = ParametresTraitement().SemainesTraitement;
  // Empty processed weeks mean no restriction, so all weeks are accepted.
  return traitement.EstVide() || Rencontre(semaines, traitement);
}

// Gives one code per place for the current resource, and for its linked resources on request. With
// a sheet the weeks are cut to its processed weeks; without one they are used as given.
void CalculerOccupationRessource(const TypeFicheCours* fiche, const D& semainesDonnees, TTableauParPlace& codes,
                                 bool avecRessourcesLiees) {
  codes.Vider();
  const D semaines = fiche ? De(W(semainesDonnees) & W(fiche->SemainesTraitement)) : semainesDonnees;
  const uint64_t w = W(semaines);
  const uint32_t n = std::min(codes.Nombre(), NombrePlaces());
  auto calculer = [&](void*) {
    const uint32_t ressource = XiArticleCourant(XiRessource);
    if (EstGroupeDeSalles(ressource)) {
      CalculerOccupationGroupe(ressource, semaines);
      // A room group already has its codes in the weekly table, so they are copied and the steps
      // below are skipped.
      if (const POccupationHebdomadaire& t = OccupationHebdomadaireCourante())
        for (uint32_t p = 0; p < n && p < t->Semaine(0).Nombre(); ++p) codes[p] = t->Semaine(0).Lire(p);
      LibererOccupationHebdomadaireCourante();
      return false;
    }
    // Per place, the weeks unavailable and the weeks wished.
    std::vector<uint64_t> indispos(n), voeux(n);
    if (const auto& disponibilites = PortOccupation().DisponibilitesRessourceCourante) {
      for (auto [genre, table] : {std::pair{TypeGenreDisponibilite::GRDisponibilite, &indispos},
                                  std::pair{TypeGenreDisponibilite::GRVoeu, &voeux}})
        disponibilites(genre, semaines, [&, table = table](const TypeDisponibiliteLue& d) {
          for (uint64_t p = d.debut; p <= d.fin && p < n; ++p) (*table)[p] |= W(d.semaines) & w;
        });
    }
    for (uint32_t p = 0; p < n; ++p) {
      uint32_t valeur = 0;
      bool indispo = false, indispoToutes = false, voeu = false, voeuToutes = false;
      // The code may already hold the flags of a linked resource handled earlier; they are read
      // back and combined with the new ones.
      DecoderOccupation(codes[p], valeur, indispo, indispoToutes, voeu, voeuToutes);
      // A wish counts only in the weeks when the resource is available.
      const uint64_t souhaitees = voeux[p] & ~indispos[p];
      // The flags for all weeks need the full requested set: on weeks 1 and 2, an unavailability
      // in week 1 alone sets only the plain flag, in both weeks also the other one. Without
      // requested weeks the latter is not raised by this resource.
      codes[p] = CoderOccupation(indispo || indispos[p], indispoToutes || (w && indispos[p] == w), voeu || souhaitees,
                                 voeuToutes || (w && souhaitees == w), 0);
    }
    ParcourirCoursDeLaRessource(ressource, semaines, false, [&](const TypeCoursDeRessource& c, uint32_t) {
      if (c.pere || !c.place || (W(c.semainesRelation) & W(c.domaineCours) & w) == 0) return;
      for (uint64_t p = c.placeCours; p < uint64_t(c.placeCours) + c.duree && p < n; ++p) {
        uint32_t& code = codes[uint32_t(p)];
        const uint32_t valeur = code & MasqueValeurOccupation;
        const uint32_t numero = c.cours & MasqueValeurOccupation;
        // A place holds the number of its course as long as there is only one, even when that
        // course comes up again. Course 12 followed by course 15 gives the value with all bits on,
        // which stands for several courses.
        code = (code & ~MasqueValeurOccupation) | (valeur == 0 || valeur == numero ? numero : MasqueValeurOccupation);
      }
    });
    return false;
  };
  if (avecRessourcesLiees) AppliquerAuxRessourcesLiees(false, false, calculer, nullptr);
  else calculer(nullptr);
}

// The result is emptied first, so it must not be the same array as the courses. Default resources
// are ignored, and if no other resource remains the result is empty.
void CoursConcernantRessources(const TCardinalDynArray& cours, int32_t jour, const TCardinalDynArray& ressources,
                               TCardinalDynArray& resultat) {
  resultat.clear();
  TCardinalDynArray utiles;
  for (uint32_t r : ressources)
    if (!TRessource::EstRessourceParDefautNumero(r)) utiles.push_back(r);
  if (cours.empty() || utiles.empty()) return;
  const uint64_t periode = W(ParametresUtilisateur().SemainesSelectionnees());
  const uint32_t parJour = std::max<uint32_t>(1, PlacesParJour());
  for (uint32_t n : cours) {
    TypeCoursXi c;
    if (!TCours::Lire(n, c)) continue;
    const bool place = EstPlace(c.etat);
    // An unplaced course is accepted only when it is the sole candidate, and the day then has no
    // bearing on it.
    if (!(cours.size() == 1 || place)) continue;
    if (place && jour >= 0 && c.place / parJour != uint32_t(jour)) continue;
    for (uint32_t r : utiles)
      if (RessourceConcerneeParCours(true, true, r, periode, n)) {
        resultat.push_back(n);
        break;
      }
  }
  std::sort(resultat.begin(), resultat.end());
  // Sorted and without duplicates, which RetirerCoursHorsRessources needs for its binary search.
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
}

// Reloads the sheet on the selected weeks, keeping only the courses that carry the periode,
// extraction and filtre flags. The former numbers are read before Initialiser clears them, and the
// two calculations run once after the last addition.
void RechargerFicheSurPeriode(bool filtre) {
  const TypeEcransFicheCours& e = Ecrans();
  if (e.MasquerBlocsGrille) e.MasquerBlocsGrille();
  TypeFicheCours& fiche = FicheCours();
  TCardinalDynArray avant, cours;
  IndicesVersTableau(fiche.Cours, avant);
  const D periode = ParametresUtilisateur().SemainesSelectionnees();
  fiche.Initialiser(periode);
  for (uint32_t n : avant) {
    TypeCoursXi c;
    if (!TCours::Lire(n, c) || !(c.periode && c.extraction && c.filtre)) continue;
    // A son is dropped when its father was on the sheet as well; the search is made in the former
    // list, so this holds even if the father itself is not kept.
    if (EstFils(c) && std::find(avant.begin(), avant.end(), TCours::NumeroPere(n)) != avant.end()) continue;
    cours.push_back(n);
  }
  if (filtre) {
    if (e.FiltrerSelectionCours) e.FiltrerSelectionCours(cours);
    FiltrerCoursSurPeriode(cours, W(periode));
  }
  for (uint32_t n : cours) fiche.AjouterCours(n, false, false, DomainePlein, false);
  fiche.CalculerDomaines();
  fiche.CalculerOccupations();
  if (e.ActualiserAffichagesCoursEnsemble) e.ActualiserAffichagesCoursEnsemble(cours);
  if (e.ActualiserListeCourante) e.ActualiserListeCourante();
}

void AfficherListeCours() {
  if (Ecrans().AfficherListeCours) Ecrans().AfficherListeCours();
  FicheCours().RetirerCoursNonAffiches(false);
}

namespace {

// The rows of a category after the first with an element taken out and freed.
void GarderUneRubrique(TypeFicheCours& fiche, uint8_t categorie) {
  bool premiere = true;
  for (TRubrique* r : fiche.ListeRubriquesDeCategorie(categorie)) {
    if (!r->Element) continue;
    if (premiere) {
      premiere = false;
      continue;
    }
    std::unique_ptr<TRubrique> retiree(fiche.Rubriques->Retirer(r));
  }
}

void Reduire(const TypeFicheCours& source, TypeFicheCours& cible, bool toutes) {
  // Read before the target is emptied: the two may be one sheet.
  TCardinalDynArray cours;
  IndicesVersTableau(source.Cours, cours);
  // When both sheets are the same object, the argument refers to the very member being set;
  // Initialiser does not change it before copying it, so the weeks survive.
  cible.Initialiser(source.SemainesTraitement);
  for (uint32_t n : cours) cible.AjouterCours(n, false, false, DomainePlein, false);
  GarderUneRubrique(cible, CategorieMatiere);
  if (toutes) {
    GarderUneRubrique(cible, GenreVersCategorie(uint8_t(TypeGenreRessource::Groupe)));
    const uint8_t td = GenreVersCategorie(uint8_t(TypeGenreRessource::TD));
    GarderUneRubrique(cible, td);
    for (TRubrique* r : cible.ListeRubriquesDeCategorie(td)) {
      if (!r->Element) continue;
      // The remaining row is taken out and built again, this time with occupations and a fresh
      // label. The old one stays alive until the end of the iteration, as its values are the
      // arguments. With no relation weeks, AjouterRubrique refuses the row and it does not come
      // back.
      std::unique_ptr<TRubrique> ancienne(cible.Rubriques->Retirer(r));
      cible.AjouterRubrique(ancienne->Element, ancienne->Relation, true, ancienne->Protegee,
                            ancienne->SemainesPotentielles, ancienne->SemainesRelation, td, ancienne->GroupeDeSalles);
    }
  }
  // Calculated only now, so that the occupations are those of the rows that were kept.
  cible.CalculerDomaines();
  cible.CalculerOccupations();
}

}  // namespace

void ReduireRubriquesMatiere(const TypeFicheCours& source, TypeFicheCours& cible) { Reduire(source, cible, false); }
void ReduireRubriques(const TypeFicheCours& source, TypeFicheCours& cible) { Reduire(source, cible, true); }

// Brings sheet and screens up to date after courses have changed. A single readable course has its
// domains, occupations and diagnostics redone before the displays are refreshed; with several
// courses, the unplaced ones leave the sheet.
void RafraichirApresModification(const TCardinalDynArray& modifies, bool rafraichir) {
  TypeFicheCours& fiche = FicheCours();
  const TypeEcransFicheCours& e = Ecrans();
  const bool listeCours = Appel(e.EcranListeCoursActif);
  const uint32_t seul = fiche.Cours.Nombre == 1 ? IndiceA(fiche.Cours, 1) : 0;
  TypeCoursXi c;
  const bool lisible = seul && TCours::Lire(seul, c);
  const D traitement = ParametresTraitement().DomaineTraitement(false);
  if (lisible) {
    fiche.CalculerDomaines();
    fiche.CalculerOccupations();
    TypeMeilleurePlace diagnostic;
    // The place found is not used here; the call is made for the current diagnostics passed to it,
    // before the failures are refreshed.
    MeilleurePlace(seul, traitement, nullptr, diagnostic, 0, 0, false, false, false, DiagnosticsCourants());
    if (listeCours && !EstPlace(c.etat) && e.RafraichirEchecs) e.RafraichirEchecs(seul);
  }
  if (e.RafraichirAffichagesModifies) e.RafraichirAffichagesModifies(modifies);
  if (fiche.Cours.Nombre > 1) {
    // On the course list screen, unplaced courses that are still displayed there are kept;
    // elsewhere they all go, unless a screen has suspended the removal.
    if (!Appel(e.RetraitNonPlacesSuspendu)) fiche.RetirerCoursNonPlaces(listeCours);
  } else if (lisible) {
    if (!EstPlace(c.etat) && Appel(e.PlanningHebdomadaireAffiche) && e.PlanningAllerAuJour) {
      TypeMeilleurePlace meilleure;
      MeilleurePlaceCours(seul, traitement, nullptr, meilleure, 0, 0, false);
      // Turns to the day of the best place, counted from 0, and only if a place was found: place
      // 45 with 20 places a day gives day 2.
      if (meilleure.trouve) e.PlanningAllerAuJour(meilleure.place / std::max<uint32_t>(1, PlacesParJour()));
    }
    if (e.GrillesAfficherCours) e.GrillesAfficherCours(seul);
  }
  if ((Appel(e.GrilleAffichee) || (e.EcranCourant && e.EcranCourant() == "DEMANDE")) && e.AfficherFicheCours)
    e.AfficherFicheCours();
  if (rafraichir && e.RafraichirAffichageCourant) e.RafraichirAffichageCourant();
}

}  // namespace vt
