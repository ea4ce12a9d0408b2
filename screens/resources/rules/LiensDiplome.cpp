/*
 * Fills the two sorted tables of the links display, which all routines reach through one shared
 * pointer. Each Remplir routine clears its table, gathers candidates from the diploma's
 * composition links or from the resource's students, and passes them one by one to its Ajouter
 * routine. That routine works out the rank or takes it from the caller, reads whether a link
 * exists, and inserts the row in place. The last two functions use no table.
 */
#include "screens/resources/rules/LiensDiplome.h"

#include <algorithm>
#include <set>

#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "screens/resources/rules/Diplomes.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// Gives 0 when the resource or its partition cannot be read, so the row is still added, with
// colour 0.
uint32_t CouleurPartitionDe(uint32_t ressource) {
  TypeRessourceXi r{};
  TypePartitionXi p{};
  if (!TRessource::Lire(ressource, r) || !TPartition::LireParIdent(r.identPartition, p)) return 0;
  return p.couleurParties;
}

}  // namespace

// Returned by reference so that the display can set the pointer and reset it to null. Nothing here
// creates or deletes the state.
TEtatAffichageLiens*& EtatAffichageLiens() {
  static TEtatAffichageLiens* etat = nullptr;
  return etat;
}

void CreerTableLiensDiplome() {
  if (EtatAffichageLiens()) EtatAffichageLiens()->LiensDiplome.clear();
}
// Only empties the rows; the state object stays, and the table can be filled again.
void DetruireTableLiensDiplome() { CreerTableLiensDiplome(); }
void CreerTablePartiesAutresClasses() {
  if (EtatAffichageLiens()) EtatAffichageLiens()->PartiesAutresClasses.clear();
}
void DetruireTablePartiesAutresClasses() { CreerTablePartiesAutresClasses(); }

void AjouterLigneLienDiplome(uint32_t ressource, uint32_t composante, int32_t rang) {
  TEtatAffichageLiens* e = EtatAffichageLiens();
  if (!e || composante == ressource) return;
  TLigneLienDiplome l{rang, ressource, composante, CouleurPartitionDe(composante),
                      ExisteLienEntreParties(ressource, composante)};
  // Inserting at the upper bound keeps the table sorted by Rang without a later sort; a row of
  // equal rank goes after those already there.
  auto ou = std::upper_bound(e->LiensDiplome.begin(), e->LiensDiplome.end(), l,
                             [](const TLigneLienDiplome& a, const TLigneLienDiplome& b) { return a.Rang < b.Rang; });
  e->LiensDiplome.insert(ou, l);
}

void AjouterLignePartieAutreClasse(uint32_t ressource, uint32_t partie) {
  TEtatAffichageLiens* e = EtatAffichageLiens();
  if (!e || partie == ressource || !XiRessource) return;
  TLignePartieAutreClasse l{XiRangArticle(XiRessource, partie, IR_GenrePartitionNomPrenomCode), partie, ressource,
                            ExisteLienEntreParties(ressource, partie)};
  auto ou = std::upper_bound(
      e->PartiesAutresClasses.begin(), e->PartiesAutresClasses.end(), l,
      [](const TLignePartieAutreClasse& a, const TLignePartieAutreClasse& b) { return a.Rang < b.Rang; });
  e->PartiesAutresClasses.insert(ou, l);
}

void RemplirLiensDiplome(uint32_t ressource) {
  // These tests come before the clearing, so the old rows survive an unknown resource.
  // RemplirPartiesAutresClasses clears first and ends up empty in that case.
  if (!EtatAffichageLiens() || !TRessource::Existe(ressource) || !XiRelationRessources) return;
  CreerTableLiensDiplome();
  TPositionXi position(XiRelationRessources);
  for (uint32_t lien : LiensComposantesDiplome(RessourcePrincipale(ressource))) {
    if (!XiLire(XiRelationRessources, lien)) continue;
    const uint32_t composante = XiRelationRessources->ressource2;
    AjouterLigneLienDiplome(ressource, composante,
                            int32_t(XiRangArticle(XiRelationRessources, lien, IRR_VisibleDeplieTri)));
  }
}

void RemplirPartiesAutresClasses(uint32_t ressource) {
  if (!EtatAffichageLiens()) return;
  CreerTablePartiesAutresClasses();
  if (!TRessource::Existe(ressource)) return;
  // Several students usually share the same parts; the set keeps each part once, so it gives a
  // single row.
  std::set<uint32_t> parties;
  for (uint32_t eleve : ElevesDeLaRessource(ressource))
    for (G g : {G::Classe, G::TD, G::Option})
      for (uint32_t r : RessourcesDeLEleveDuGenre(eleve, g)) parties.insert(r);
  const uint32_t principale = RessourcePrincipale(ressource);
  for (uint32_t x : parties)
    if (RessourcePrincipale(x) != principale) AjouterLignePartieAutreClasse(ressource, x);
}

bool ElevesEnCommunRessources(uint32_t a, uint32_t b) {
  TCardinalDynArray ea = ElevesDeLaRessource(a), eb = ElevesDeLaRessource(b);
  // Only the second list is sorted, since only it is searched by halves. If either list is empty
  // the answer is false.
  std::sort(eb.begin(), eb.end());
  return std::any_of(ea.begin(), ea.end(), [&](uint32_t e) { return std::binary_search(eb.begin(), eb.end(), e); });
}

// For 1 asked and 0 made the title is in the singular; 4 and 0 gives the plural, 4 and 3 the
// partial one. 0 asked gives an empty title.
std::string TitreCompteRenduLiens(uint32_t demandes, uint32_t crees) {
  if (crees >= demandes) return {};
  if (demandes == 1) return LiensDiplome_LienImpossible.Texte();
  if (crees == 0) return LiensDiplome_LiensImpossibles.Texte();
  return LiensDiplome_CertainsImpossibles.Texte();
}

}  // namespace vt
