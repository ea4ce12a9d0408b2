/*
 * Turns a list's selected rows into record numbers and such numbers back into rows, so a selection
 * can be carried across a change of row positions. The caller supplies both mappings, where 0
 * means skip.
 */
#include "screens/selection/SelectionDesLignes.h"

#include <algorithm>

#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

std::vector<uint32_t> ElementsDesLignesSelectionnees(const TQLSkinListe& liste,
                                                     const std::function<uint32_t(uint32_t ligne)>& element) {
  std::vector<uint32_t> elements;
  const int32_t n = liste.NombreSelections();
  for (int32_t i = 1; i <= n; ++i)
    if (const uint32_t e = element(liste.LigneSelectionnee(i))) elements.push_back(e);
  // unique drops only equal neighbours, so the sort comes first: 7, 3, 7 becomes 3, 7, 7, then 3,
  // 7.
  std::sort(elements.begin(), elements.end());
  elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
  return elements;
}

void SelectionnerLignesDesElements(TQLSkinListe& liste, const std::vector<uint32_t>& elements,
                                   const std::function<uint32_t(uint32_t element)>& ligne) {
  liste.ViderSelection();
  for (uint32_t e : elements)
    if (const uint32_t l = ligne(e)) liste.AjouterSelection(l);
  liste.MontrerSelection();
  liste.Liste()->viewport()->update();
}

}  // namespace vt
