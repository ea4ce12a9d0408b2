/*
 * Reads a selection of display links: ressource1 is taken as the parent and ressource2 as the
 * resource shown. The drag colours depend only on the two arguments.
 */
#include "screens/resources/rules/SelectionRessources.h"

#include "data/commun/TableEntite.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"

namespace vt {

bool DiplomesDeLaSelection(const std::vector<uint32_t>& liens, TCardinalDynArray& diplomes) {
  diplomes.clear();
  for (uint32_t lien : liens) {
    TypeRelationRessourcesXi l{};
    // A link that cannot be read ends the loop, so NombreDiplomesDeLaSelection, which ignores the
    // result, counts only the diplomas before it. A diploma shown by two links counts twice.
    if (!TRelationRessources::Lire(lien, l)) return false;
    if (l.genre2 == TypeGenreRessource::Classe) diplomes.push_back(uint32_t{l.ressource2});
  }
  return true;
}

uint32_t NombreDiplomesDeLaSelection(const std::vector<uint32_t>& liens) {
  TCardinalDynArray diplomes;
  DiplomesDeLaSelection(liens, diplomes);
  return uint32_t(diplomes.size());
}

bool PositionnerSurParentSelection(const std::vector<uint32_t>& liens) {
  if (liens.empty() || !XiRelationRessources || !XiRessource) return false;
  uint32_t premier = 0, rangPremier = 0;
  for (uint32_t lien : liens) {
    const uint32_t rang = XiRangArticle(XiRelationRessources, lien, IRR_VisibleDeplieTri);
    // Rank 0 means the link has no place in the display index and cannot win: ranks 0, 7 and 4
    // choose the third link.
    if (rang != 0 && (premier == 0 || rang < rangPremier)) premier = lien, rangPremier = rang;
  }
  // One link: itself, whatever its place.
  if (liens.size() == 1) premier = liens.front();
  TypeRelationRessourcesXi l{};
  // The answer is also a move: on success the resource table stands on the parent.
  return premier != 0 && TRelationRessources::Lire(premier, l) && XiLire(XiRessource, l.ressource1);
}

TCouleursGlisser CouleursFantomeListe(bool glisserPourSupprimer, TPositionGlisser position) {
  constexpr uint32_t Blanc = 0xFFFFFF, Marine = 0x800000, Vert = 0x008000, Rouge = 0x0000FF;
  // Without deletion the position plays no part.
  if (!glisserPourSupprimer) return {Vert, Blanc};
  switch (position) {
    case TPositionGlisser::SurLaListe:
    case TPositionGlisser::SurPremiereGrille: return {Marine, Blanc};
    case TPositionGlisser::SurAutreGrille: return {Vert, Blanc};
    case TPositionGlisser::Ailleurs: break;
  }
  return {Rouge, Blanc};
}

}  // namespace vt
