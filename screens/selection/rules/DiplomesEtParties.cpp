/*
 * Rebuilds the selection list from what the ports supply: each diploma, then its partitions of TD
 * or options and, for GS_DiplomesEtParties, the members of each. Cle encodes the place of a row in
 * that tree. Items already chosen stay in the list but lose SelectionnableCourant.
 */
#include "screens/selection/rules/DiplomesEtParties.h"

#include <algorithm>
#include <set>

#include "database/services/TypesNoyau.h"
#include "foundation/object/InstanceStatique.h"
#include "screens/selection/rules/GenresSelection.h"

namespace vt {

VT_INSTANCE_STATIQUE(PortsDiplomesEtParties, TPortsDiplomesEtParties)

TLigneSelection LigneDiplome(uint32_t numero, int64_t cle) {
  TLigneSelection l;
  l.AvecParties = 1;
  l.Visible = 1;
  l.Numero = numero;
  l.Cle = cle;
  l.GenreLigne = uint8_t(TypeGenreRessource::Classe);
  return l;
}

// Unlike a diploma row, Visible is not set here and keeps the type's default.
TLigneSelection LignePartition(uint32_t numero, int64_t cle) {
  TLigneSelection l;
  l.EstPartition = 1;
  l.Numero = numero;
  l.Cle = cle;
  return l;
}

void RemplirDiplomesEtParties(TLignesSelection& lignes, uint8_t genre, bool masquesCaches) {
  // Emptied before the checks, so a missing Diplomes port or another genre leaves an empty list,
  // not the previous one.
  lignes.Vider();
  const auto& p = PortsDiplomesEtParties();
  if (!p.Diplomes || (genre != GS_DiplomesEtParties && genre != GS_DiplomesDeLEleve)) return;
  std::vector<uint32_t> depart;
  // Both ports are optional; without the one for the genre, nothing counts as chosen.
  if (genre == GS_DiplomesEtParties && p.ComposantesDeLaSelection) depart = p.ComposantesDeLaSelection();
  if (genre == GS_DiplomesDeLEleve && p.TDDeLEleveCourant) depart = p.TDDeLEleveCourant();
  const std::set<uint32_t> choisies(depart.begin(), depart.end());
  const auto diplomes = p.Diplomes();
  for (size_t d = 0; d < diplomes.size(); ++d) {
    const TDiplomeSelection& diplome = diplomes[d];
    if (diplome.Masque && masquesCaches) continue;
    // A student whose groups of this diploma lie in several partitions
    // cannot be given the diploma as one choice.
    bool sansParties = false;
    if (genre == GS_DiplomesDeLEleve) {
      // Counts partitions, not groups: two chosen groups in one partition give 1 and leave the
      // diploma selectable, while one in each of two partitions gives 2 and blocks it.
      size_t partitionsSuivies = 0;
      for (const auto& partition : diplome.Partitions)
        if (std::any_of(partition.Membres.begin(), partition.Membres.end(),
                        [&](uint32_t m) { return choisies.count(m) != 0; }))
          ++partitionsSuivies;
      sansParties = partitionsSuivies > 1;
    }
    // The position counts masked diplomas too, so hiding them leaves gaps but does not change the
    // other keys.
    const int64_t cle = int64_t(d + 1) * EtendueRubrique;
    TLigneSelection l = LigneDiplome(diplome.Numero, cle);
    l.Selectionnable = sansParties ? 0 : 1;
    // Selectionnable ignores whether the diploma itself is already chosen; SelectionnableCourant
    // also requires that it is not.
    l.SelectionnableCourant = l.Selectionnable && !choisies.count(diplome.Numero) ? 1 : 0;
    bool parties = false;
    // Held aside because the diploma row goes in first, yet its PartiesDepliees is known only
    // after its partitions have been read.
    std::vector<TLigneSelection> partitions;
    for (size_t i = 0; i < diplome.Partitions.size(); ++i) {
      const auto& partition = diplome.Partitions[i];
      if (!partition.DeTDOuOptions) continue;
      // Steps of 100 leave room for members: in the first diploma, the second partition gets
      // EtendueRubrique + 200 and its third member EtendueRubrique + 203. A skipped partition
      // still uses up its step.
      TLigneSelection r = LignePartition(partition.Numero, cle + int64_t(i + 1) * 100);
      r.Selectionnable = l.Selectionnable;
      // A partition holding a chosen group cannot be chosen again.
      r.SelectionnableCourant =
          r.Selectionnable && std::none_of(partition.Membres.begin(), partition.Membres.end(),
                                           [&](uint32_t m) { return choisies.count(m) != 0; });
      partitions.push_back(r);
      parties = true;
      // Genre 8 gives a group its tutorial groups and options themselves:
      // each stands under its partition, shown when the partition unfolds.
      if (genre != GS_DiplomesEtParties) continue;
      // Stops at 99 members, because a hundredth would take the key of the next partition (200 +
      // 100 = 300). Members past that get no row.
      for (size_t j = 0; j < partition.Membres.size() && j < 99; ++j) {
        TLigneSelection m;
        m.Numero = partition.Membres[j];
        m.Cle = r.Cle + int64_t(j + 1);
        m.Selectionnable = l.Selectionnable;
        m.SelectionnableCourant = m.Selectionnable && !choisies.count(m.Numero) ? 1 : 0;
        partitions.push_back(m);
      }
    }
    // Set when at least one partition of TD or options was listed, whether or not it has members.
    l.PartiesDepliees = parties ? 1 : 0;
    lignes.Ajouter(l);
    for (const auto& r : partitions) lignes.Ajouter(r);
  }
}

}  // namespace vt
