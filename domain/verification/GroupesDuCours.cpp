/*
 * Checks the groups a course holds against its classes, TD groups and options, and decides whether
 * a resource may join or leave a group. On the course side, relations are first copied with their
 * weeks cut to the year's, then compared as sets of components, and only afterwards removed or
 * narrowed through the course service. On the composition side, kinds and membership are settled
 * before the costlier comparison of placed courses and unavailabilities. The functions without a
 * course or resource argument answer for the table's current record, so the caller must position
 * it first.
 */
#include "domain/verification/GroupesDuCours.h"

#include <algorithm>
#include <set>
#include <vector>

#include "data/cours/EnregistrementCours.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "domain/OutilsDomaine.h"
#include "domain/acces/AccesCours.h"
#include "domain/services/TraitementsCours.h"

namespace vt {

namespace {

using G = TypeGenreRessource;
constexpr uint64_t MasqueGroupes = TypeDomaineHebdomadaire::MasqueSemaines;

// Holds copies, so a list stays usable while corrections change the table; the relation number is
// kept for writing the weeks back.
struct TRelationLue {
  uint32_t numero;
  uint32_t ressource;
  uint64_t semaines;
};

// The course's relations to resources of those genres, in index order.
std::vector<TRelationLue> Relations(uint32_t cours, std::initializer_list<G> genres) {
  std::vector<TRelationLue> lues;
  for (G genre : genres) {
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCoursDuGenre(cours, genre, relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi r;
      if (TRelationCours::Lire(n, r)) lues.push_back({n, r.ressource, uint64_t{r.semaines} & MasqueGroupes});
    }
  }
  return lues;
}

// A set drops order and duplicates, so comparing two of them with == tests membership alone: {3,
// 7} equals {7, 3}.
std::set<uint32_t> Composantes(uint32_t groupe) {
  TCardinalDynArray composantes;
  ComposantesDuGroupe(groupe, composantes);
  return {composantes.begin(), composantes.end()};
}

uint64_t SemainesPotentielles(uint32_t cours) {
  TypeCoursXi c;
  return TCours::Lire(cours, c) ? c.domainePotentiel.semaines.EnEntier64() & MasqueGroupes : 0;
}

// The relation cursor as the caller left it.
struct TPositionRelations {
  // Pushing here and popping in the destructor covers each return path of the check; a copy would
  // pop twice, hence the deleted copy operations.
  TPositionRelations() { EmpilerPositionRelationsCours(); }
  ~TPositionRelations() { DepilerPositionRelationsCours(); }
  TPositionRelations(const TPositionRelations&) = delete;
  TPositionRelations& operator=(const TPositionRelations&) = delete;
};

// Removal goes by course and resource, not by relation number, so a group is asked for once even
// when several relations name it.
void Retirer(uint32_t cours, const std::set<uint32_t>& groupes) {
  for (uint32_t g : groupes) SupprimerRelationsCoursRessourceParService(cours, g);
}

}  // namespace

bool MemesComposantes(uint32_t groupe1, uint32_t groupe2) { return Composantes(groupe1) == Composantes(groupe2); }

// Parts that miss the potential weeks are left out before the comparison, and the match must be
// exact: parts {3, 7} do not match a group made of {3, 7, 9}.
uint32_t GroupeDesPartiesDuCours(uint32_t cours) {
  const uint64_t w = SemainesPotentielles(cours);
  std::set<uint32_t> parties;
  for (const TRelationLue& r : Relations(cours, {G::Classe, G::TD, G::Option}))
    if (SemainesSeRencontrent(r.semaines, w)) parties.insert(r.ressource);
  TCardinalDynArray groupes;
  RessourcesDuGenreHorsDefaut(G::Groupe, groupes);
  for (uint32_t g : groupes)
    if (Composantes(g) == parties) return g;
  return 0;
}

bool VerifierGroupesDuCoursNumero(uint32_t cours, bool corriger) {
  TypeCoursXi c;
  if (!TCours::Lire(cours, c) || Parente(c) == TypeParenteCours::CoursPere) return false;
  // Taken before the first relation is read, so that each later return restores the cursor.
  TPositionRelations position;
  const std::vector<TRelationLue> groupes = Relations(cours, {G::Groupe});
  if (groupes.empty()) return false;
  const uint64_t w = c.domainePotentiel.semaines.EnEntier64() & MasqueGroupes;
  // The first set holds the groups met in the course's weeks, the second also those attending only
  // outside them.
  std::set<uint32_t> presents, tous;
  for (const TRelationLue& r : groupes) {
    tous.insert(r.ressource);
    if (SemainesSeRencontrent(r.semaines, w)) presents.insert(r.ressource);
  }
  // Distinct groups are counted, not relations. Nothing tells which group is right, so none is
  // preferred; groups outside the weeks stay.
  if (presents.size() >= 2) {
    if (corriger) Retirer(cours, presents);
    return true;
  }
  // Not filtered by weeks: a single part, even one outside the potential weeks, is enough to avoid
  // the removal of all groups below.
  const std::vector<TRelationLue> parties = Relations(cours, {G::Classe, G::TD, G::Option});
  if (parties.empty()) {
    // Groups stand for parts: a course without any keeps none.
    if (corriger) Retirer(cours, tous);
    return true;
  }
  if (presents.empty()) return false;
  const uint32_t g = *presents.begin();
  const uint32_t h = GroupeDesPartiesDuCours(cours);
  // The search returns the first matching group only, so another group with the same components
  // must be accepted too.
  if (!h || (g != h && !MemesComposantes(g, h))) {
    if (corriger) Retirer(cours, presents);
    return true;
  }
  // Inside the course's weeks, the group attends only when every part does.
  uint64_t communes = MasqueGroupes;
  // A part that never attends in the course's weeks is skipped; counting it would empty the
  // intersection and take all those weeks from the group.
  for (const TRelationLue& p : parties)
    if (SemainesSeRencontrent(p.semaines, w)) communes &= p.semaines;
  // The search cannot fail, since g was taken from this same list.
  const auto relation = std::find_if(groupes.begin(), groupes.end(), [&](const TRelationLue& r) {
    return r.ressource == g;
  });
  const uint64_t d = relation->semaines;
  if ((d & w & communes) == (d & w)) return false;
  // With w = 0111, d = 1111 and communes = 0011, the weeks kept are 1000 outside w and 0011 inside
  // it, so 1011 is written.
  if (corriger)
    ModifierRelationCoursParService(relation->numero, DomaineDe((d & ~w) | (d & w & communes)));
  return true;
}

namespace {

struct TCoursPose {
  uint32_t numero;
  uint32_t place;
  uint32_t duree;
  uint64_t semaines;
};

// The placed courses of the resource over the year, each once, a father
// taken by its sons.
std::vector<TCoursPose> CoursPoses(uint32_t ressource) {
  TCardinalDynArray liste;
  CoursDeLaRessource(ressource, false, false, false, TypeDomaineHebdomadaire::MasqueSemaines, false, liste);
  std::vector<TCoursPose> poses;
  std::set<uint32_t> vus;
  for (uint32_t n : liste) {
    TypeCoursXi c{};
    if (!vus.insert(n).second || !TCours::Lire(n, c) || outils_domaine::EstPere(c) || !EstPlace(c.etat)) continue;
    const uint64_t semaines = c.domaineCours.semaines.Semaines();
    // A course without weeks can meet nothing and is dropped; a zero duration counts as one place
    // so that the course still occupies its start.
    if (semaines) poses.push_back({n, c.place, std::max<uint32_t>(c.duree, 1), semaines});
  }
  return poses;
}

}  // namespace

TypeConflitComposante ConflitAjoutComposante(uint32_t composante, uint32_t groupe) {
  if (!TRessource::Existe(composante) || !TRessource::Existe(groupe)) return TypeConflitComposante::Aucun;
  const std::vector<TCoursPose> duGroupe = CoursPoses(groupe);
  if (duGroupe.empty()) return TypeConflitComposante::Aucun;
  std::set<uint32_t> communs;
  // Courses the component already shares with the group are set aside, otherwise each would clash
  // with itself.
  for (const TCoursPose& g : duGroupe) communs.insert(g.numero);
  for (const TCoursPose& c : CoursPoses(composante)) {
    if (communs.count(c.numero)) continue;
    for (const TCoursPose& g : duGroupe)
      if ((c.semaines & g.semaines) && outils_domaine::Chevauchent(c.place, c.duree, g.place, g.duree))
        return TypeConflitComposante::Cours;
  }
  // A TD group or option is unavailable when its diploma is.
  std::vector<uint32_t> proprietaires{composante};
  if (const uint32_t diplome = RessourcePrincipale(composante); diplome && diplome != composante)
    proprietaires.push_back(diplome);
  for (uint32_t proprietaire : proprietaires)
    for (uint32_t n : DisponibilitesDeLaRessourceSurDomaine(proprietaire, TypeDomaineHebdomadaire::MasqueSemaines)) {
      TypeDisponibiliteXi d{};
      if (!XiLireDans(XiDisponibiliteRessource, n, &d) || d.Genre != GRDisponibilite || d.PlaceFin < d.PlaceDebut)
        continue;
      // PlaceFin is inclusive, hence the + 1: places 4 to 7 make a length of 4. The test above on
      // reversed bounds keeps that length positive.
      for (const TCoursPose& g : duGroupe)
        if ((d.Domaine & g.semaines) &&
            outils_domaine::Chevauchent(d.PlaceDebut, d.PlaceFin - d.PlaceDebut + 1, g.place, g.duree))
          return TypeConflitComposante::Indisponibilite;
    }
  return TypeConflitComposante::Aucun;
}

uint32_t TesterAjoutComposante(uint32_t ressource, uint32_t groupe) {
  uint32_t code = 5;
  if (TRessource::Existe(ressource)) {
    const G genre = TRessource::Genre(ressource);
    if (ressource == groupe)
      code = 5;
    else
      code = (genre == G::Classe || genre == G::TD || genre == G::Option) ? 0 : 1;
  }
  // The group's existence and kind are judged before the resource's code is returned: a room
  // tested against a missing group gives 5, not 1.
  if (!TRessource::Existe(groupe)) return 5;
  if (TRessource::Genre(groupe) != G::Groupe) return 1;
  if (code != 0) return code;
  const std::set<uint32_t> membres = Composantes(groupe);
  if (membres.count(ressource) || membres.count(RessourcePrincipale(ressource))) return 2;
  if (TRessource::Genre(ressource) == G::Classe)
    for (G partie : {G::TD, G::Option}) {
      TCardinalDynArray parties;
      PartiesDeLaClasse(partie, ressource, parties);
      for (uint32_t p : parties)
        if (membres.count(p)) return 2;
    }
  // Joining the group, the resource joins its courses: they must not clash
  // with its own (its class's too), and it must be free where they are placed.
  switch (ConflitAjoutComposante(ressource, groupe)) {
    case TypeConflitComposante::Cours: return 3;
    case TypeConflitComposante::Indisponibilite: return 4;
    default: return 0;
  }
}

bool PeutSoustraireComposante(uint32_t groupe) {
  TCardinalDynArray composantes, cours;
  // A group with no component also answers true, as only the removal of the last one matters.
  if (ComposantesDuGroupe(groupe, composantes) != 1) return true;
  CoursDeLaRessource(groupe, false, false, false, TypeDomaineHebdomadaire::MasqueSemaines, false, cours);
  return cours.empty();
}

bool VerifierGroupesDuCours(bool corriger) {
  const uint32_t cours = XiCours ? XiArticleCourant(XiCours) : 0;
  return cours != 0 && VerifierGroupesDuCoursNumero(cours, corriger);
}

bool RessourceSansComposante() { return NombreRessourcesLieesCourante() == 0; }

void AjouterEffectifRessource(uint32_t ressource, uint32_t& total) { total += EffectifRessource(ressource); }

// The kind is read from the current record first, so other genres are refused without a look-up.
bool EstComposanteDuGroupe(uint32_t groupe) {
  if (!XiRessource || XiArticleCourant(XiRessource) == 0) return false;
  const TypeGenreRessource genre = XiRessource->genre;
  if (genre != TypeGenreRessource::Classe && genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option)
    return false;
  const uint32_t ressource = XiArticleCourant(XiRessource);
  // The look-up moves the composition table only; the current resource stays.
  return ExisteRelationEntreRessources(groupe, ressource);
}

}  // namespace vt
