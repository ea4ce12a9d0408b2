/*
 * Turns chosen positions of the resource relations into grids, each with the resources whose
 * courses fill it. RessourcesParGrille reads one relation per position, has its second resource
 * expanded through the recursive Filtrer, then gives the result a grid of its own or merges it
 * into the grid of the first resource. The filter word steering this comes from
 * FiltreCoursDesCases. A student's resources take another path and are kept only if they have
 * courses in the weeks. The tables' cursors are shared state, hence the TPositionXi objects around
 * the readings.
 */
#include "printing/product/rules/RessourcesParGrille.h"

#include <algorithm>
#include <set>

#include "data/commun/TableEntite.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

void Ajouter(TCardinalDynArray& travail, const TCardinalDynArray& autres) {
  travail.insert(travail.end(), autres.begin(), autres.end());
}

// The components of a group: its groups, then its classes, TD and options.
TCardinalDynArray ComposantesGroupe(uint32_t groupe) {
  TCardinalDynArray composantes, autres;
  ComposantesDuGenreHorsPartition(groupe, G::Groupe, 0, composantes);
  ComposantesDuGroupe(groupe, autres);
  Ajouter(composantes, autres);
  return composantes;
}

// Lists the resource (a class only with bit 0), then the relations its genre and the bits of f
// allow. Only a group recurses into what it found; a class, TD or option goes one step. Duplicates
// are left for the caller to remove.
void Filtrer(uint32_t ressource, TTableauIndices& liste, uint16_t f, std::set<uint32_t>& groupesDeveloppes) {
  const G genre = TRessource::Genre(ressource);
  TCardinalDynArray travail, lus;
  switch (genre) {
    case G::Professeur:
    case G::Salle: liste.AjouterFin(ressource); break;
    case G::Groupe:
      liste.AjouterFin(ressource);
      groupesDeveloppes.insert(ressource);
      if (f & 0x80) travail = ComposantesGroupe(ressource);
      break;
    case G::Classe:
      if (f & 0x1) liste.AjouterFin(ressource);
      if (f & 0x2) Ajouter(travail, (ComposantesDuGenreHorsPartition(ressource, G::TD, 0, lus), lus));
      if (f & 0x4) Ajouter(travail, (ComposantesDuGenreHorsPartition(ressource, G::Option, 0, lus), lus));
      break;
    case G::TD:
    case G::Option: {
      const bool td = genre == G::TD;
      liste.AjouterFin(ressource);
      // Each genre has its own pair of bits, 0x8 and 0x10 for a TD, 0x20 and 0x40 for an option: f
      // = 0x28 adds the classes of either but the components of neither.
      if (f & (td ? 0x8 : 0x20)) Ajouter(travail, (ListeRessourcesContenant(ressource, G::Classe, lus), lus));
      if (f & (td ? 0x10 : 0x40)) Ajouter(travail, (ComposantesDuGenreHorsPartition(ressource, genre, 0, lus), lus));
      break;
    }
  }
  for (uint32_t r : travail) liste.AjouterFin(r);
  if (genre == G::Groupe)
    for (uint32_t r : travail)
      if (TRessource::Genre(r) != G::Groupe || !groupesDeveloppes.count(r)) Filtrer(r, liste, f, groupesDeveloppes);
}

}  // namespace

uint16_t FiltreCoursDesCases(const std::array<bool, 9>& cases, bool regroupementSurSelection) {
  // The other boxes are dropped here: boxes 1 and 8 give 0x102 without the grouping and 0x101 with
  // it.
  if (cases[8] && regroupementSurSelection) return uint16_t(1u | kFiltreUneGrilleParParent);
  uint16_t filtre = 0;
  for (size_t b = 0; b < 9; ++b)
    if (cases[b]) filtre = uint16_t(filtre | (1u << b));
  return filtre;
}

void AjouterRessourcesDuFiltre(uint32_t ressource, TTableauIndices& liste, uint16_t drapeaux) {
  if (!TRessource::Existe(ressource)) return;
  TPositionXi position(XiRessource);
  std::set<uint32_t> groupesDeveloppes;
  Filtrer(ressource, liste, drapeaux, groupesDeveloppes);
  liste.EliminerDoublons();
}

void RessourcesParGrille(const TTableauIndices& positions, uint16_t drapeaux, bool diplomesAvecParties,
                         TypeRessourcesParGrille& grilles) {
  grilles.clear();
  if (!XiRelationRessources) return;
  TPositionXi positionRessources(XiRessource);
  TPositionXi positionRelations(XiRelationRessources);
  const bool parParent = drapeaux & kFiltreUneGrilleParParent;
  // One slot per position is made ahead, so slot i - 1 answers position i even after a skip; a
  // skipped slot keeps a null Ressources, which readers must test.
  if (!parParent) grilles.resize(size_t(positions.Nombre()));
  std::vector<uint32_t> parents;
  TTableauIndices collectees(16);
  for (int32_t i = 1; i <= positions.Nombre(); ++i) {
    const uint32_t position = positions.Element(i);
    TypeRelationRessourcesXi entree{};
    if (!XiLireRang(XiRelationRessources, IRR_Tri, position, &entree) || !TRessource::Existe(entree.ressource2))
      continue;
    collectees.Vider();
    // A fresh copy for each position, so that bits added for one diploma do not reach the next:
    // 0x1 may become 0x7 here and is 0x1 again after.
    uint16_t f = drapeaux;
    if (diplomesAvecParties && TRessource::Genre(entree.ressource2) == G::Classe && !entree.obligatoire) f |= 0x6;
    AjouterRessourcesDuFiltre(entree.ressource2, collectees, f);
    if (!parParent) {
      TypeRessourcesParGrilleElt& g = grilles[size_t(i - 1)];
      g.Position = position;
      g.Numero = entree.ressource2;
      g.Ressources = std::make_unique<TTableauIndices>(16);
      g.Ressources->Copier(collectees);
      continue;
    }
    // parents and grilles grow together, so an index found in one serves the other. Relations
    // whose first resources are 12, 15, 12 give two grids, the first keeping its first position
    // and gaining the third relation's resources.
    const auto deja = std::find(parents.begin(), parents.end(), entree.ressource1);
    if (deja != parents.end()) {
      TTableauIndices& ressources = *grilles[size_t(deja - parents.begin())].Ressources;
      ressources.Concatener(collectees);
      ressources.EliminerDoublons();
    } else {
      parents.push_back(entree.ressource1);
      TypeRessourcesParGrilleElt g;
      g.Position = position;
      g.Numero = entree.ressource1;
      g.Ressources = std::make_unique<TTableauIndices>(16);
      g.Ressources->Copier(collectees);
      grilles.push_back(std::move(g));
    }
  }
}

std::unique_ptr<TTableauIndices> RessourcesAvecCoursDeLEtudiantCourant(const TypeDomaineHebdomadaire& semaines) {
  auto resultat = std::make_unique<TTableauIndices>(16);
  if (!XiEleve || !XiArticleCourant(XiEleve)) return resultat;
  const uint32_t eleve = XiArticleCourant(XiEleve);
  TPositionXi positionRessources(XiRessource);
  std::vector<uint32_t> ressources;
  ParcourirRessourcesDeLEleve(eleve, [&] {
    ressources.push_back(XiArticleCourant(XiRessource));
    return false;
  });
  std::set<uint32_t> groupes;
  AjouterGroupesDesRessourcesDeLEleve(eleve, groupes);
  // The groups come last, in ascending number because they come out of a set.
  ressources.insert(ressources.end(), groupes.begin(), groupes.end());
  for (uint32_t r : ressources) {
    int32_t deja = 0;
    if (!r || resultat->ChercherLineaire(r, deja)) continue;
    TCardinalDynArray cours;
    CoursDeLaRessource(r, false, false, false, semaines.Semaines(), false, cours);
    if (!cours.empty()) resultat->AjouterFin(r);
  }
  return resultat;
}

}  // namespace vt
