/*
 * Builds, for the display positions chosen in a print screen, a table from each resource to its
 * teachers or students. The public methods differ just in the callback they hand to Remplir, which
 * reads the positions, finds the resources and stores one list for each. The members themselves
 * come from PortsImpression; when its callback is not set, the resources still get an entry, with
 * an empty list. EnListes then copies such a table into standard containers.
 */
#include "printing/product/MembresRessources.h"

#include <functional>

#include "data/commun/TableEntite.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "printing/product/PortsImpression.h"

namespace vt {

namespace {

// The members of the resource of each readable position, read with the
// cursors of the resources, the relations and the students restored.
void Remplir(const TTableauIndices& positions, TTableCardinalObjet& table,
             const std::function<TCardinalDynArray(uint32_t ressource)>& membres) {
  // Emptied before the table check, so that a null relations table leaves no result of an earlier
  // call.
  table.Vider();
  if (!XiRelationRessources) return;
  TPositionXi positionRessources(XiRessource), positionRelations(XiRelationRessources), positionEleves(XiEleve);
  for (int32_t i = 1; i <= positions.Nombre(); ++i) {
    TypeRelationRessourcesXi entree{};
    // The read must come first, as the two other tests use the record it fills. If positions 3 and
    // 5 both lead to resource 12, position 5 is skipped and its members are not computed again.
    if (!XiLireRang(XiRelationRessources, IRR_Tri, positions.Element(i), &entree) ||
        !TRessource::Existe(entree.ressource2) || table.Existe(entree.ressource2))
      continue;
    // The unique_ptr frees the list if computing or adding the members throws; release() gives it
    // up only on handing it to the table.
    auto liste = std::make_unique<TTableauIndices>(16);
    for (uint32_t m : membres(entree.ressource2)) liste->AjouterFin(m);
    table.Fixer(entree.ressource2, liste.release());
  }
}

}  // namespace

void TMembresRessources::EnseignantsDesRessources(const TTableauIndices& positions,
                                                  const TypeDomaineHebdomadaire& semaines, bool avecLiees,
                                                  TTableCardinalObjet& table) {
  Remplir(positions, table, [&](uint32_t r) {
    const auto& equipe = PortsImpression().EquipePedagogique;
    return equipe ? equipe(r, semaines, avecLiees, false, false) : TCardinalDynArray{};
  });
}

void TMembresRessources::EnseignantsDesRessourcesEtParties(const TTableauIndices& positions,
                                                           const TypeDomaineHebdomadaire& semaines, bool avecTD,
                                                           bool avecOptions, TTableCardinalObjet& table) {
  Remplir(positions, table, [&](uint32_t r) {
    const auto& equipe = PortsImpression().EquipePedagogique;
    if (!equipe) return TCardinalDynArray{};
    const TypeGenreRessource g = TRessource::Genre(r);
    // A TD group or an option is itself a part, so both flags become false for it: with avecTD
    // true, a class asks for its TD parts and a TD group does not.
    const bool partie = g == TypeGenreRessource::TD || g == TypeGenreRessource::Option;
    return equipe(r, semaines, false, !partie && avecTD, !partie && avecOptions);
  });
}

void TMembresRessources::EtudiantsDesRessources(const TTableauIndices& positions, TTableCardinalObjet& table) {
  Remplir(positions, table, [](uint32_t r) {
    const auto& etudiants = PortsImpression().EtudiantsDeRessource;
    return etudiants ? etudiants(r) : TCardinalDynArray{};
  });
}

std::map<uint32_t, std::vector<uint32_t>> TMembresRessources::EnListes(TTableCardinalObjet& table) {
  std::map<uint32_t, std::vector<uint32_t>> listes;
  uint32_t cle = 0;
  TObject* objet = nullptr;
  for (bool encore = table.Premier(cle, objet); encore; encore = table.Suivant(cle, objet)) {
    // Indexing creates the key at once, so a resource without members, or with an object of
    // another type, still appears with an empty list. The numbers are copied and the table keeps
    // its objects.
    std::vector<uint32_t>& membres = listes[cle];
    if (const auto* t = dynamic_cast<const TTableauIndices*>(objet))
      for (int32_t i = 1; i <= t->Nombre(); ++i) membres.push_back(t->Element(i));
  }
  return listes;
}

}  // namespace vt
