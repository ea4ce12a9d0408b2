/*
 * Pairs each resource number that can be read with its name and sorts the pairs; an unreadable
 * number is dropped, so the result may be shorter.
 */
#include "screens/selection/rules/RessourcesParNom.h"

#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"

namespace vt {

std::vector<std::pair<std::string, uint32_t>> RessourcesParNom(const std::vector<uint32_t>& ressources) {
  std::vector<std::pair<std::string, uint32_t>> noms;
  for (uint32_t numero : ressources) {
    TypeRessourceXi r{};
    if (TRessource::Lire(numero, r)) noms.emplace_back(r.nom.Texte(), numero);
  }
  TrierParNom(noms);
  return noms;
}

}  // namespace vt
