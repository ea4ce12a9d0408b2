/*
 * Builds the rows of the selection dialog for one genre and searches among them. RemplirSelection
 * takes articles from the ports, filters them, and encodes group and sort position in each row's
 * key, from which TLignesSelection derives order and folding; headings come last. The articles of
 * the latest build stay in a shared list read by NomPartitionListee, ArticleListe and
 * RechercherDansSelection, so those need a prior build, and the search needs the same genre and
 * options.
 */
#include "screens/selection/rules/RemplissageSelection.h"

#include <algorithm>
#include <numeric>

#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Collation.h"
#include "screens/selection/rules/DiplomesEtParties.h"
#include "screens/selection/rules/LignesDeLaFiche.h"

namespace vt {

VT_INSTANCE_STATIQUE(PortsSelection, TPortsSelection)

namespace {

// The articles of the last build, for the search.
VT_INSTANCE_STATIQUE(ArticlesListes, std::vector<TArticleSelection>)

bool EstRessource(uint8_t genre) { return genre >= GS_Professeurs && genre <= GS_Salles; }

// Position from 1 of each article in the order of `avant`.
std::vector<int64_t> Positions(const std::vector<TArticleSelection>& a,
                               const std::function<bool(const TArticleSelection&, const TArticleSelection&)>& avant) {
  // Sorts indexes, then inverts them: for the names C, A, B the order is 1, 2, 0 and the positions
  // are 3, 1, 2. The stable sort gives equal names distinct positions, in the order they came.
  std::vector<size_t> ordre(a.size());
  std::iota(ordre.begin(), ordre.end(), size_t(0));
  std::stable_sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) { return avant(a[x], a[y]); });
  std::vector<int64_t> positions(a.size());
  for (size_t r = 0; r < ordre.size(); ++r) positions[ordre[r]] = int64_t(r) + 1;
  return positions;
}

// The name position of the room group a single room is one room of, when
// that group is among the articles; 0 otherwise.
int64_t PositionDuGroupeDeSalles(const std::vector<TArticleSelection>& articles, const std::vector<int64_t>& positions,
                                 const TArticleSelection& salle) {
  // A row standing for several rooms, or a room without a group, gets 0 and is then keyed by its
  // own position.
  if (salle.NombreSalles != 1 || salle.GroupeSalles == 0) return 0;
  for (size_t g = 0; g < articles.size(); ++g)
    if (articles[g].Numero == salle.GroupeSalles) return positions[g];
  return 0;
}

}  // namespace

// The sort by site falls back to 0 when sites are not managed or the port is not filled. The build
// and the search both go through here, so they agree on the sort in force.
uint32_t TriDeBase(uint8_t genre, const TypeSelectionDuGenre& options) {
  if (genre == GS_Salles && options.TriBase == 3 && !(PortsSelection().AvecSites && PortsSelection().AvecSites()))
    return 0;
  return options.TriBase;
}

void RemplirSelection(TLignesSelection& lignes, uint8_t genre, const TypeSelectionDuGenre& options, bool avecAucun,
                      const std::set<uint32_t>& ouvertes, bool pourFicheCours) {
  lignes.Vider();
  AucunElementLibre() = true;
  // An empty list means the filter does not apply, so everything passes.
  auto garde = [](const std::vector<uint32_t>& retenus, uint32_t n) {
    return retenus.empty() || std::find(retenus.begin(), retenus.end(), n) != retenus.end();
  };
  auto& articles = ArticlesListes();
  // Emptied before any early return, so that the lookups below cannot answer from the previous
  // build.
  articles.clear();
  const auto& ports = PortsSelection();
  if (genre == GS_DiplomesEtParties || genre == GS_DiplomesDeLEleve) {
    RemplirDiplomesEtParties(lignes, genre, ports.MasquesCaches && ports.MasquesCaches());
    return;
  }
  if (genre == GS_Liste || !ports.Articles) return;
  if (genre >= GS_TypologiesStructurees) {
    // The port lists them in name order (categories in their own order).
    for (auto& a : ports.Articles(genre, 0)) {
      if (genre == GS_TypologiesStructurees && a.Structure == 0) continue;
      if (genre == GS_Typologies && options.AvecTypeAdequat && options.TypeAdequat &&
          !garde(TypologiesRetenues(), a.Numero))
        continue;
      articles.push_back(std::move(a));
      TLigneSelection l;
      // Read from the stored article, because `a` has just been moved from. The keys number the
      // kept articles from 1, which preserves the port's order.
      l.Numero = articles.back().Numero;
      l.Cle = int64_t(articles.size());
      l.Selectionnable = l.SelectionnableCourant = 1;
      l.Visible = 1;
      lignes.Ajouter(l);
    }
    return;
  }
  if (genre > GS_Salles) return;
  articles = ports.Articles(genre, options.TriFamille);
  // The first article given by the port is the none entry. It is removed before positions are
  // computed; when kept, it skips the filters below.
  if (!avecAucun && !articles.empty()) articles.erase(articles.begin());
  const bool masquesCaches = ports.MasquesCaches && ports.MasquesCaches();
  const uint32_t triBase = TriDeBase(genre, options);
  const bool parCode = genre == GS_Matieres && triBase == 1;
  const auto positions = Positions(articles, [parCode](const TArticleSelection& a, const TArticleSelection& b) {
    return ComparerTexteSansCasse(parCode ? a.Code : a.Nom, parCode ? b.Code : b.Nom) < 0;
  });
  std::vector<uint32_t> sousFamilles;
  if (options.TriFamille && ports.SousFamilles) sousFamilles = ports.SousFamilles(options.TriFamille);

  for (size_t i = 0; i < articles.size(); ++i) {
    const auto& a = articles[i];
    const bool aucun = avecAucun && i == 0;
    if (genre == GS_Matieres && !a.Utilisable && !aucun) continue;
    if (genre == GS_Matieres && !aucun && options.AvecCursus && options.Cursus &&
        !garde(MatieresRetenuesParLeCursus(), a.Numero))
      continue;
    if (options.Extrait && !a.Extrait && !aucun) continue;
    if (EstRessource(genre) && a.Masque && masquesCaches && !aucun) continue;
    TLigneSelection l;
    l.Numero = a.Numero;
    // An article with an owner is still listed but cannot be selected.
    l.Selectionnable = l.SelectionnableCourant = a.Proprietaire == 0 ? 1 : 0;
    l.Proprietaire = a.Proprietaire;
    l.GenreLigne = uint8_t(GenreRessourceDeSelection(genre));
    // For a course sheet this call both decides whether the resource stays and fills the row's
    // sheet fields, so it must come before the row is added.
    if (pourFicheCours && EstRessource(genre) && !aucun &&
        !RetenirRessourceDeLaFiche(genre, a, masquesCaches, options, l))
      continue;
    const int64_t position = positions[i];
    // One row per sub-family of the sort family the article is in, else one.
    std::vector<int64_t> groupes;
    if (!sousFamilles.empty()) {
      for (size_t s = 0; s < sousFamilles.size(); ++s)
        if (std::find(a.SousFamilles.begin(), a.SousFamilles.end(), sousFamilles[s]) != a.SousFamilles.end())
          groupes.push_back(int64_t(s) + 1);
      // Group 0 gathers the articles outside every sub-family, so each article still gets at least
      // one row.
      if (groupes.empty()) groupes.push_back(0);
    }
    if (aucun) {
      // The none entry comes first, outside every group.
      l.Cle = 0;
      l.Visible = 1;
      l.DeLaFiche = 1;
      lignes.Ajouter(l);
      continue;
    }
    if (!sousFamilles.empty()) {
      for (int64_t g : groupes) {
        // The rows outside every sub-family are keyed from 2: 1 is their heading.
        l.Cle = g * EtendueRubrique + position + (g == 0 ? 1 : 0);
        const uint32_t entree = g == 0 ? 1u : sousFamilles[size_t(g - 1)] + 1;
        l.Visible = ouvertes.count(entree) ? 1 : 0;
        lignes.Ajouter(l);
      }
      continue;
    }
    if (genre == GS_Matieres) {
      // A name in E at position 42 gets key 15 × 100000 + 42 = 1500042, just after the heading
      // keyed 1500000. Sorting by code takes the group from the code, so that letter and position
      // agree.
      const int64_t groupe = RubriqueLettreMatiere(parCode ? a.Code : a.Nom);
      l.Cle = groupe * EtendueRubrique + position;
      l.Visible = ouvertes.count(uint32_t(groupe)) ? 1 : 0;
    } else if ((genre == GS_TD || genre == GS_Options) && a.Diplome != 0 && triBase == 0) {
      // Under its partition, under its diploma: each diploma and partition
      // is listed once however many members bring it.
      const int64_t diplome = a.PositionDiplome * EtendueRubrique;
      const int64_t partition = diplome + int64_t(a.PositionPartition) * 100;
      l.Cle = partition + 1 + a.RangDansLaPartition;
      l.Visible = 0;
      lignes.Ajouter(l);
      TLigneSelection p = LignePartition(a.Partition, partition);
      p.GenreLigne = l.GenreLigne;
      lignes.Ajouter(p);
      lignes.Ajouter(LigneDiplome(a.Diplome, diplome));
      continue;
    } else {
      l.Visible = 1;
      // Sorted by head count or by site, rooms with equal keys fall back to their number.
      if (genre == GS_Salles && triBase == 1)
        l.Cle = a.Effectif;
      else if (genre == GS_Salles && triBase == 2)
        l.Cle = a.TauxOccupation + (a.NombreSalles <= 1 ? 1000 : 0);
      else if (genre == GS_Salles && triBase == 3)
        l.Cle = a.PositionSite;
      else if (const int64_t groupe = genre == GS_Salles ? PositionDuGroupeDeSalles(articles, positions, a) : 0)
        l.Cle = groupe * EtendueRubrique + position;
      else
        l.Cle = position * EtendueRubrique;
    }
    lignes.Ajouter(l);
  }
  // Headings are made from the rows present, so this waits until the loop has added them all.
  if (!sousFamilles.empty())
    lignes.AjouterRubriquesFamille(sousFamilles);
  else if (genre == GS_Matieres)
    lignes.AjouterRubriquesLettres();
}

std::string NomPartitionListee(uint32_t partition) {
  for (const auto& a : ArticlesListes())
    if (a.Partition == partition && partition != 0) return a.NomPartition;
  return {};
}

// The pointer goes into the shared list, so the next RemplirSelection invalidates it.
const TArticleSelection* ArticleListe(uint32_t numero) {
  for (const auto& a : ArticlesListes())
    if (a.Numero == numero) return &a;
  return nullptr;
}

// Finds the first listed name, or code, that does not sort before the text; it need not begin with
// it. Among Droit, Espagnol and Histoire, "Es" gives Espagnol and "F" gives Histoire. When nothing
// qualifies, the result is the number of visible rows, one past the last visible position.
int32_t RechercherDansSelection(TLignesSelection& lignes, uint8_t genre, const TypeSelectionDuGenre& options,
                                const std::string& texte) {
  const auto& articles = ArticlesListes();
  const bool parCode = genre == GS_Matieres && TriDeBase(genre, options) == 1;
  const TArticleSelection* meilleur = nullptr;
  for (const auto& a : articles) {
    const std::string& cle = parCode ? a.Code : a.Nom;
    // The shared list also holds articles the build filtered out; having no row, they are passed
    // over here.
    if (ComparerTexteSansCasse(cle, texte) < 0 || lignes.RangDeNumero(a.Numero) < 0) continue;
    if (!meilleur || ComparerTexteSansCasse(cle, parCode ? meilleur->Code : meilleur->Nom) < 0) meilleur = &a;
  }
  if (!meilleur) return lignes.NombreLignesVisibles();
  int32_t rang = lignes.RangDeNumero(meilleur->Numero);
  if (!lignes.Ligne(rang)->Visible) {
    // Unfold the heading of its group: the heading just before it by key.
    const int64_t cle = lignes.Ligne(rang)->Cle;
    int32_t rubrique = -1;
    int64_t cleRubrique = -1;
    for (int32_t r = 0; r < lignes.Nombre(); ++r) {
      const auto* l = lignes.Ligne(r);
      if (l->EstRubrique && l->Cle < cle && l->Cle > cleRubrique) {
        rubrique = r;
        cleRubrique = l->Cle;
      }
    }
    if (rubrique >= 0) lignes.BasculerRubrique(rubrique);
    // Unfolding changed the display order, so the earlier position is out of date.
    rang = lignes.RangDeNumero(meilleur->Numero);
  }
  return rang;
}

}  // namespace vt
