/*
 * Turns typed text into a list row by two routes. Teachers, diplomas and rooms are searched
 * through the indexes: the resource by name, then its own display entry, then a walk to one that
 * shows. TD groups and options are compared one by one among the links of the current resource's
 * diploma. Both fall back on the number of resources.
 */
#include "screens/resources/rules/SaisieRessources.h"

#include <cstring>
#include <optional>

#include "data/commun/TableEntite.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

uint32_t NombreRessources() { return XiRessource ? XiNombre(XiRessource) : 0; }

bool Affichee(const TypeRelationRessourcesXi& l) { return l.visible == 1 && l.deplie == 1; }

}  // namespace

uint32_t ChercherRangSaisieRessource(const std::string& texte, TypeGenreRessource genre) {
  if (genre == G::TD || genre == G::Option) return ChercherRangSaisieTDOption(texte, genre);
  if (!XiRessource || !XiRelationRessources) return NombreRessources();
  uint32_t ressource = 0;
  {
    TPositionXi position(XiRessource);
    std::memset(static_cast<void*>(XiRessource), 0, sizeof(TypeRessourceXi));
    XiRessource->genre = genre;
    XiRessource->nom.Definir(texte);
    XiChercher(XiRessource, IR_GenrePartitionNomPrenomCode);
    // The search may run on into the next kind; such a record means no name of this kind reaches
    // the text.
    if (XiStatut != 0 && XiRessource->genre == genre) ressource = XiArticleCourant(XiRessource);
  }
  if (ressource == 0) return NombreRessources();
  TPositionXi position(XiRelationRessources);
  std::memset(static_cast<void*>(XiRelationRessources), 0, sizeof(TypeRelationRessourcesXi));
  // The same resource at both ends: this is the resource's own entry, not one that places it under
  // another.
  XiRelationRessources->genre1 = genre;
  XiRelationRessources->ressource1 = ressource;
  XiRelationRessources->genre2 = genre;
  XiRelationRessources->ressource2 = ressource;
  XiChercher(XiRelationRessources, IRR_Ressource1Ressource2);
  // From there, in name order, to the first entry of the kind that shows:
  // the entry found is looked up again by its names, which makes the name
  // order the one the walk follows.
  if (XiStatut != 0) XiChercher(XiRelationRessources, IRR_Noms);
  while (XiStatut != 0 && XiRelationRessources->genre1 == genre && !Affichee(*XiRelationRessources))
    XiSuivant(XiRelationRessources, IRR_Noms);
  if (XiStatut == 0 || XiRelationRessources->genre1 != genre) return NombreRessources();
  // No entry is passed, so the walk must still stand on the one whose rank is wanted.
  return RangDansRelationsDuGenre(genre);
}

uint32_t ChercherRangSaisieTDOption(const std::string& texte, TypeGenreRessource genre) {
  if (!XiRessource || !XiRelationRessources) return NombreRessources();
  const uint32_t diplome = NumeroRessourceDeReferenceCourante();
  TCardinalDynArray liens;
  TRelationRessources::RelationsDeLaRessource(diplome, liens);
  struct TCandidat {
    std::string nom, code;
    uint32_t rang = 0;
  };
  // With "A1", "B2" and "C3", typing "b" makes "B2" meilleur; typing "d" leaves meilleur empty and
  // the answer is the row of "C3", held in dernier.
  std::optional<TCandidat> dernier, meilleur;
  for (uint32_t lien : liens) {
    TypeRelationRessourcesXi l{};
    if (!TRelationRessources::Lire(lien, l) || l.genre2 != genre || l.visible != 1) continue;
    TCandidat c{l.nom2.Texte(), l.code2.Texte(), RangDeLaRelation(lien, l.genre1)};
    if (!dernier) {
      dernier = c;
    } else {
      const int32_t n = ComparerChainesSansCasse(c.nom, dernier->nom);
      if (n > 0 || (n == 0 && ComparerChainesSansCasse(c.code, dernier->code) > 0)) dernier = c;
    }
    // Comes after the update of dernier, which must also see the names below the text.
    if (ComparerChainesSansCasse(c.nom, texte) < 0) continue;
    if (!meilleur) {
      meilleur = c;
      continue;
    }
    const int32_t n = ComparerChainesSansCasse(c.nom, meilleur->nom);
    // Two of one name: the one shown higher.
    if (n < 0 || (n == 0 && c.rang < meilleur->rang)) meilleur = c;
  }
  if (meilleur) return meilleur->rang;
  return dernier ? dernier->rang : NombreRessources();
}

}  // namespace vt
