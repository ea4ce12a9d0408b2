#include "domain/verification/GroupesDuCours.h"

#include <algorithm>
#include <set>
#include <vector>

#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/services/TraitementsCours.h"

namespace vt {

namespace {

using G = TypeGenreRessource;
constexpr uint64_t MasqueGroupes = TypeDomaineHebdomadaire::MasqueSemaines;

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
  TPositionRelations() { EmpilerPositionRelationsCours(); }
  ~TPositionRelations() { DepilerPositionRelationsCours(); }
  TPositionRelations(const TPositionRelations&) = delete;
  TPositionRelations& operator=(const TPositionRelations&) = delete;
};

void Retirer(uint32_t cours, const std::set<uint32_t>& groupes) {
  for (uint32_t g : groupes) SupprimerRelationsCoursRessourceParService(cours, g);
}

}  // namespace

bool MemesComposantes(uint32_t groupe1, uint32_t groupe2) { return Composantes(groupe1) == Composantes(groupe2); }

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
  TPositionRelations position;
  const std::vector<TRelationLue> groupes = Relations(cours, {G::Groupe});
  if (groupes.empty()) return false;
  const uint64_t w = c.domainePotentiel.semaines.EnEntier64() & MasqueGroupes;
  std::set<uint32_t> presents, tous;
  for (const TRelationLue& r : groupes) {
    tous.insert(r.ressource);
    if (SemainesSeRencontrent(r.semaines, w)) presents.insert(r.ressource);
  }
  if (presents.size() >= 2) {
    if (corriger) Retirer(cours, presents);
    return true;
  }
  const std::vector<TRelationLue> parties = Relations(cours, {G::Classe, G::TD, G::Option});
  if (parties.empty()) {
    // Groups stand for parts: a course without any keeps none.
    if (corriger) Retirer(cours, tous);
    return true;
  }
  if (presents.empty()) return false;
  const uint32_t g = *presents.begin();
  const uint32_t h = GroupeDesPartiesDuCours(cours);
  if (!h || (g != h && !MemesComposantes(g, h))) {
    if (corriger) Retirer(cours, presents);
    return true;
  }
  // Inside the course's weeks, the group attends only when every part does.
  uint64_t communes = MasqueGroupes;
  for (const TRelationLue& p : parties)
    if (SemainesSeRencontrent(p.semaines, w)) communes &= p.semaines;
  const auto relation = std::find_if(groupes.begin(), groupes.end(), [&](const TRelationLue& r) {
    return r.ressource == g;
  });
  const uint64_t d = relation->semaines;
  if ((d & w & communes) == (d & w)) return false;
  if (corriger)
    ModifierRelationCoursParService(relation->numero, DomaineDe((d & ~w) | (d & w & communes)));
  return true;
}

}  // namespace vt
