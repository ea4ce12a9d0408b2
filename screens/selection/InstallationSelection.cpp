#include "screens/selection/InstallationSelection.h"

#include <algorithm>
#include <map>

#include "base/product/SupNetBase.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "screens/selection/rules/GenresSelection.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "screens/selection/rules/RessourcesParNom.h"

namespace vt {

namespace {

// Every typology in name order; the rows keep the structured ones for the
// typologies a course of parts may take.
std::vector<TArticleSelection> Typologies() {
  std::vector<TArticleSelection> articles;
  if (!XiTypologieCours) return articles;
  TypeTypologieCoursXi t{};
  uint32_t n = 0;
  for (uint32_t rang = 1; LireEnregistrementRang(XiTypologieCours, IndexTypologieNom, rang, &t, sizeof t, n); ++rang) {
    TArticleSelection a;
    a.Numero = n;
    a.Nom = t.Nom.Texte();
    a.Structure = static_cast<uint8_t>(t.Structure);
    a.Couleur = t.Couleur;
    articles.push_back(std::move(a));
  }
  return articles;
}

// Each tutorial group or option gets its partition and diploma, so that the
// list shows it under them.
void PlacerSousLeursPartitions(std::vector<TArticleSelection>& articles) {
  if (!XiRessource || !XiPartition) return;
  // The diplomas' name positions, from 1.
  std::map<uint32_t, int64_t> positions;
  {
    TCardinalDynArray diplomes;
    ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
    const std::vector<std::pair<std::string, uint32_t>> noms = RessourcesParNom(diplomes);
    for (size_t i = 0; i < noms.size(); ++i) positions[noms[i].second] = int64_t(i) + 1;
  }
  TPositionXi position(XiRessource);
  for (TArticleSelection& a : articles) {
    TypeRessourceXi r{};
    TypePartitionXi p{};
    uint32_t partition = 0;
    if (!a.Numero || !TRessource::Lire(a.Numero, r) || !TPartition::ChercherParIdent(r.identPartition, partition, p))
      continue;
    // Copied out of the packed record: a lookup binds a reference to its key.
    const uint32_t classe = p.classe;
    const auto diplome = positions.find(classe);
    if (diplome == positions.end()) continue;
    TCardinalDynArray partitions;
    PartitionsDeLaClasse(classe, partitions);
    const auto rang = std::find(partitions.begin(), partitions.end(), partition);
    a.Diplome = classe;
    a.PositionDiplome = diplome->second;
    a.Partition = partition;
    a.PositionPartition = uint32_t(rang - partitions.begin()) + 1;
    a.NomPartition = p.nom.Texte();
    if (XiLire(XiRessource, a.Numero)) a.RangDansLaPartition = RangDansLaPartitionCourant();
  }
}

}  // namespace

void InstallerEcransSelection() {
  InstallerFicheSelection();
  // What the planner ticked or sorted in the selection dialog belongs to the
  // base it was done on: each opened base starts from the defaults. Once
  // only, however often the program registers its units.
  static bool abonne = false;
  if (!abonne) {
    abonne = true;
    AbonnerEtapeBase(TypeEtapeBase::ApresInitialisationMonoposte, [](TSupNetBase&) { InitialiserOptionsSelection(); });
  }
  TPortsSelection& ports = PortsSelection();
  auto avant = ports.Articles;
  ports.Articles = [avant](uint8_t genre, uint32_t famille) {
    if (genre == GS_TypologiesStructurees || genre == GS_Typologies) return Typologies();
    auto articles = avant ? avant(genre, famille) : std::vector<TArticleSelection>{};
    if (genre == GS_TD || genre == GS_Options) PlacerSousLeursPartitions(articles);
    if (genre == GS_Salles)
      for (TArticleSelection& a : articles)
        if (a.Numero != 0 && a.NombreSalles == 1) a.GroupeSalles = TSalle::GroupeDeLaSalle(a.Numero);
    return articles;
  };
}

}  // namespace vt
