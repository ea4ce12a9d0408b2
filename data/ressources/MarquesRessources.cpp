/*
 * Reads and sets the display mark held in `deplie` on composition links: a resource's own mark
 * lies on its link to itself, and one further mark on its link to each component. Writes all go
 * through MarquerLien, and the resource table is only read, to learn kinds and components.
 * Checking a resource, deploying a list and applying an array build on these steps.
 * TableExtractionRessources packs them for the user's saved state, where own marks are applied
 * first and Terminer then spreads them to the components.
 */
#include "data/ressources/MarquesRessources.h"

#include <algorithm>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// Keeps just the link from a to b, since the opposite direction is another entry; with a equal to
// b it is the resource's own entry.
uint32_t Lien(uint32_t a, uint32_t b) {
  uint32_t ab = 0, ba = 0;
  RelationsEntreRessources(a, b, ab, ba);
  return ab;
}

// The resources a resource contains (none for a teacher, a TD or an option).
std::vector<uint32_t> Composantes(uint32_t ressource) {
  std::vector<uint32_t> composantes;
  const G g = TRessource::Genre(ressource);
  if (!XiRessource || g == G::Professeur || g == G::TD || g == G::Option) return composantes;
  // The walk below starts from the current record, so the resource must be made current; the
  // caller's position is saved first.
  TPositionSauvee position(XiRessource);
  if (!XiLire(XiRessource, ressource)) return composantes;
  ParcourirComposantesDeLaRessource(false, [&] {
    const uint32_t c = XiArticleCourant(XiRessource);
    // The link to itself is the own entry, not a component, so it is left out.
    if (c != ressource) composantes.push_back(c);
    return false;
  });
  return composantes;
}

// Its own entry and its component entries; a room of a room group its own
// entry too, or any component when asked.
void MarquerAvecComposantes(uint32_t ressource, bool marque, bool entreesDesComposantes) {
  MarquerEntreeRessource(ressource, marque);
  // True for any room, grouped or not; a room without components gives the loop nothing to do.
  const bool groupeDeSalles = TRessource::Genre(ressource) == G::Salle;
  for (uint32_t c : Composantes(ressource)) {
    MarquerLien(Lien(ressource, c), marque);
    if (entreesDesComposantes || (groupeDeSalles && TRessource::Genre(c) == G::Salle)) MarquerEntreeRessource(c, marque);
  }
}

}  // namespace

void MarquerLien(uint32_t lien, bool marque) {
  TypeRelationRessourcesXi l{};
  // A link number of 0 is ignored here, so callers pass the result of Lien unchecked.
  if (!lien || !XiRelationRessources || !XiLireDans(XiRelationRessources, lien, &l) || (l.deplie != 0) == marque)
    return;
  l.deplie = marque ? 1 : 0;
  XiModifierArticle(XiRelationRessources, lien, &l);
}

bool RessourceMarquee(uint32_t ressource) {
  TypeRelationRessourcesXi l{};
  const uint32_t lien = XiRelationRessources ? Lien(ressource, ressource) : 0;
  return lien && XiLireDans(XiRelationRessources, lien, &l) && l.deplie != 0;
}

void MarquerEntreeRessource(uint32_t ressource, bool marque) {
  if (XiRelationRessources) MarquerLien(Lien(ressource, ressource), marque);
}

void CocherRessource(uint32_t ressource, bool marque) {
  if (!XiRelationRessources || !TRessource::Existe(ressource)) return;
  // Only setting a mark moves to the reference resource. Unchecking a TD clears its own entry and
  // leaves its class marked.
  if (marque)
    if (const uint32_t reference = RessourcePrincipale(ressource); reference && TRessource::Existe(reference))
      ressource = reference;
  // The kind is read again because the resource may just have changed. Checking room 12 of room
  // group 5 marks 5, its component entries and the own entries of its rooms, 12 included.
  if (marque && TRessource::Genre(ressource) == G::Salle)
    if (const uint32_t groupe = GroupeDeSallesDeLaRessource(ressource); groupe && TRessource::Existe(groupe))
      ressource = groupe;
  MarquerAvecComposantes(ressource, marque, false);
}

void AppliquerDeploiementRessources(TypeGenreRessource genre, bool deploye) {
  if (!XiRessource || !XiRelationRessources) return;
  std::vector<uint32_t> ressources;
  TypeRessourceXi r{};
  // Numbers are gathered before anything is marked; a rank past the end gives 0 and stops the
  // loop.
  for (uint32_t rang = 1; const uint32_t n = XiLireRang(XiRessource, IR_Ident, rang, &r); ++rang)
    if (r.genre == genre) ressources.push_back(n);
  for (uint32_t n : ressources)
    if (RessourceMarquee(n))
      for (uint32_t c : Composantes(n)) MarquerLien(Lien(n, c), deploye);
}

void CocherRessourcesDuTableau(TypeGenreRessource genre, const std::vector<uint32_t>& ressources) {
  if (!XiRelationRessources) return;
  // Sorted copy, because the binary search at the end requires order.
  std::vector<uint32_t> voulues = ressources;
  std::sort(voulues.begin(), voulues.end());
  // The list's entries: classes first, then their TD and options.
  std::vector<G> genres{genre};
  if (genre == G::Classe) genres = {G::Classe, G::TD, G::Option};
  std::vector<uint32_t> entrees;
  TypeRelationRessourcesXi l{};
  // One pass per kind keeps classes ahead of their parts, and the order matters. If only TD 7 of
  // class 3 is wanted, 3 is unmarked first, then checking 7 marks 3 again; the reverse order would
  // leave 3 unmarked.
  for (G g : genres)
    for (uint32_t rang = 1; const uint32_t n = XiLireRang(XiRelationRessources, IRR_Ressource1Ressource2, rang, &l); ++rang) {
      (void)n;
      // The record is packed: its field is copied before a reference binds to it.
      const uint32_t ressource = l.ressource2;
      // A resource can be second in several links, its own and those of its containers, so it is
      // kept once.
      if (l.genre2 == g && l.visible && std::find(entrees.begin(), entrees.end(), ressource) == entrees.end())
        entrees.push_back(ressource);
    }
  for (uint32_t r : entrees) CocherRessource(r, std::binary_search(voulues.begin(), voulues.end(), r));
}

TypeTableExtraction TableExtractionRessources() {
  TypeTableExtraction t;
  t.Articles = [] {
    std::vector<std::pair<uint32_t, uint32_t>> articles;
    if (!XiRessource) return articles;
    TypeRessourceXi r{};
    for (uint32_t rang = 1; const uint32_t n = XiLireRang(XiRessource, IR_Ident, rang, &r); ++rang)
      articles.emplace_back(r.ident, n);
    return articles;
  };
  // Only the first of the two flags is used; the second is written as 0.
  t.Drapeaux = [](uint32_t n) { return std::array<uint8_t, 2>{uint8_t(RessourceMarquee(n) ? 1 : 0), 0}; };
  t.Appliquer = [](uint32_t n, const std::array<uint8_t, 2>& d) { MarquerEntreeRessource(n, d[0] != 0); };
  t.Extraire = [](uint32_t n) { MarquerEntreeRessource(n, true); };
  t.Terminer = [] {
    if (!XiRessource) return;
    std::vector<uint32_t> contenants;
    TypeRessourceXi r{};
    for (uint32_t rang = 1; const uint32_t n = XiLireRang(XiRessource, IR_Ident, rang, &r); ++rang)
      if (r.genre == G::Classe || r.genre == G::Groupe || r.genre == G::Salle) contenants.push_back(n);
    // Each mark is read at the container's turn, so one passed to a component that is itself a
    // container travels further when that one comes later.
    for (uint32_t n : contenants) {
      // Decides whether the components' own entries follow as well, beyond the rooms of a room,
      // which follow in either case.
      const bool obligatoire = RessourceAvecLienObligatoire(n);
      MarquerAvecComposantes(n, RessourceMarquee(n), obligatoire);
    }
  };
  return t;
}

}  // namespace vt
