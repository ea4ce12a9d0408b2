/*
 * Fills a skinned tree with one folder per family and a check box per sub-family, then reads the
 * ticked numbers back through the node values.
 */
#include "ui/lists/multi/ArbreRubriques.h"

#include <QString>

#include "ui/lists/multi/ArbreSkinne.h"

namespace vt {

void PreparerArbreRubriques(TQLSkinTreeControl& arbre) {
  arbre.SetAvecChoixReduction(true);
  arbre.SetAvecScrollBarHorizontal(true);
}

QTreeWidgetItem* AjouterFamilleRubriques(TQLSkinTreeControl& arbre, const std::string& nom,
                                         const std::vector<std::pair<uint32_t, std::string>>& sousFamilles,
                                         const std::function<bool(uint32_t)>& cochee) {
  QTreeWidgetItem* noeud = arbre.AjouterNoeudDossier(nullptr, QString::fromStdString(nom));
  for (const auto& [numero, sousNom] : sousFamilles)
    arbre.AjouterNoeud(noeud, GN_Coche, cochee && cochee(numero), QString::fromStdString(sousNom), int32_t(numero));
  // Comes after the children, because AjouterNoeud may collapse the whole tree at each addition.
  noeud->setExpanded(true);
  return noeud;
}

std::vector<uint32_t> RubriquesCochees(const TQLSkinTreeControl& arbre) {
  std::vector<uint32_t> cochees;
  // Valeurs leaves out folders, so their value of -1 never reaches the cast.
  for (int32_t v : arbre.Valeurs())
    if (arbre.ValeurNoeud(v)) cochees.push_back(uint32_t(v));
  return cochees;
}

}  // namespace vt
