/*
 * Walks each student's resources, merges equal resources into one counted row, then orders all
 * rows on four text keys. A diploma row leaves keys 1 to 3 empty, so it sorts ahead of its named
 * parts, which share its key 0. Parts whose diploma has no row are moved behind the filler
 * letters, under a header row added for them.
 */
#include "screens/selection/affichages/rules/PartiesEleves.h"

#include <algorithm>

#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

std::string NomRessource(uint32_t n) {
  TypeRessourceXi r{};
  return TRessource::Lire(n, r) ? r.nom.Texte() : std::string();
}

// Matches on Ressource alone: the first row met keeps its keys and flags, and later ones only
// raise Nombre. Two students in one TD give a single row with Nombre 2.
void Compter(std::vector<TLignePartiesEleves>& lignes, TLignePartiesEleves ligne) {
  for (TLignePartiesEleves& l : lignes)
    if (l.Ressource == ligne.Ressource) {
      ++l.Nombre;
      return;
    }
  ligne.Nombre = 1;
  lignes.push_back(std::move(ligne));
}

}  // namespace

std::vector<TLignePartiesEleves> LignesPartiesEleves(const std::vector<uint32_t>& eleves) {
  std::vector<TLignePartiesEleves> lignes;
  for (uint32_t e : eleves) {
    for (uint32_t d : RessourcesDeLEleveDuGenre(e, G::Classe)) {
      TLignePartiesEleves l;
      l.Cles[0] = NomRessource(d);
      l.Ressource = d;
      l.Diplome = true;
      Compter(lignes, std::move(l));
    }
    for (G genre : {G::TD, G::Option})
      for (uint32_t p : RessourcesDeLEleveDuGenre(e, genre)) {
        TypeRessourceXi r{};
        // An unreadable part gives no row, whereas an unreadable diploma above still gets one,
        // with an empty name.
        if (!TRessource::Lire(p, r)) continue;
        TLignePartiesEleves l;
        l.DiplomeDeLaPartie = RessourcePrincipale(p);
        l.Cles[0] = NomRessource(l.DiplomeDeLaPartie);
        l.Cles[2] = genre == G::TD ? NomPartitionParIdent(uint32_t(r.identPartition)) : std::string(ClesEnFin);
        l.Cles[3] = r.nom.Texte();
        l.Ressource = p;
        l.Option = genre == G::Option;
        Compter(lignes, std::move(l));
      }
  }
  // The parts of a diploma none of the students belongs to go after a header.
  std::vector<uint32_t> diplomes;
  // Must wait until every student has been walked: a diploma brought by the last student still
  // keeps the parts of the first one in place.
  for (const TLignePartiesEleves& l : lignes)
    if (l.Diplome) diplomes.push_back(l.Ressource);
  bool deplacees = false;
  for (TLignePartiesEleves& l : lignes)
    if (!l.Diplome && std::find(diplomes.begin(), diplomes.end(), l.DiplomeDeLaPartie) == diplomes.end()) {
      // Key 0 is saved before it is overwritten: "Bio", "", "P1", "TD1" becomes filler, "Bio",
      // "P1", "TD1".
      l.Cles[1] = l.Cles[0];
      l.Cles[0] = ClesEnFin;
      deplacees = true;
    }
  if (deplacees) {
    TLignePartiesEleves entete;
    entete.Cles[0] = ClesEnFin;
    entete.Nombre = 1;
    entete.Diplome = true;
    // Added after the loop, since growing the vector would invalidate the references it iterates
    // with. The empty key 1 puts the header before the moved parts.
    lignes.push_back(std::move(entete));
  }
  // Stable, so rows equal on all four keys stay in the order they were first met.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLignePartiesEleves& a, const TLignePartiesEleves& b) {
    for (int i = 0; i < 4; ++i)
      if (int32_t c = ComparerChainesSansCasse(a.Cles[i], b.Cles[i])) return c < 0;
    return false;
  });
  return lignes;
}

}  // namespace vt
