#include "screens/selection/InstallationSelection.h"

#include "data/commun/TableEntite.h"
#include "data/typologies/SupTypologieCours.h"
#include "screens/selection/rules/RemplissageSelection.h"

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

}  // namespace

void InstallerEcransSelection() {
  TPortsSelection& ports = PortsSelection();
  auto avant = ports.Articles;
  ports.Articles = [avant](uint8_t genre, uint32_t famille) {
    if (genre == GS_TypologiesStructurees || genre == GS_Typologies) return Typologies();
    return avant ? avant(genre, famille) : std::vector<TArticleSelection>{};
  };
}

}  // namespace vt
