/*
 * Each selected element is turned into a list of what it reaches, every entry carrying a sort key,
 * and these lists are folded into one sorted list with counts. LignesDiplomesDesCursus and
 * LignesCursusDesModules differ in the tables they read and the key they form; both end in
 * FusionnerLignesPanneau, which alone decides order and merging. No state is kept between calls.
 */
#include "screens/curriculum/rules/PanneauxCursus.h"

#include <algorithm>

#include "data/cursus/SupCursus.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

std::vector<TLignePanneauCursus> FusionnerLignesPanneau(const std::vector<std::vector<TElementAtteint>>& parSelectionne) {
  std::vector<TLignePanneauCursus> lignes;
  const auto avant = [](const TLignePanneauCursus& l, const std::string& cle) {
    return ComparerChainesSansCasse(l.Cle, cle) < 0;
  };
  for (const auto& atteints : parSelectionne)
    for (const TElementAtteint& a : atteints) {
      // The search needs `lignes` sorted by the same caseless comparison at every step, which
      // inserting at the returned position preserves. Lists {A, B} and {b} give A with 1 and B
      // with 2: the line keeps the element and spelling met first.
      auto it = std::lower_bound(lignes.begin(), lignes.end(), a.Cle, avant);
      if (it != lignes.end() && ComparerChainesSansCasse(it->Cle, a.Cle) == 0) ++it->Nombre;
      else lignes.insert(it, {a.Element, a.Cle, 1});
    }
  return lignes;
}

std::string CleDiplomePanneau(const std::string& code, const std::string& nom, bool parCode) {
  return parCode ? code + " " + nom : nom + " " + code;
}

std::vector<TLignePanneauCursus> LignesDiplomesDesCursus(const std::vector<uint32_t>& cursus, bool parCode) {
  std::vector<std::vector<TElementAtteint>> atteints;
  for (uint32_t c : cursus) {
    TCardinalDynArray ressources;
    RessourcesDuCursus(c, ressources);
    // A list is added even when it stays empty. The reference is used only within this turn,
    // because the next emplace_back may move the lists.
    auto& diplomes = atteints.emplace_back();
    for (uint32_t r : ressources) {
      TypeRessourceXi x{};
      // The TD and options of a cursus are not diplomas.
      if (!TRessource::Lire(r, x) || x.genre != TypeGenreRessource::Classe) continue;
      diplomes.push_back({r, CleDiplomePanneau(x.code.Texte(), x.nom.Texte(), parCode)});
    }
  }
  return FusionnerLignesPanneau(atteints);
}

std::vector<TLignePanneauCursus> LignesCursusDesModules(const std::vector<uint32_t>& modules) {
  std::vector<std::vector<TElementAtteint>> atteints;
  for (uint32_t m : modules) {
    std::vector<uint32_t> cursus;
    CursusDuModule(m, cursus);
    auto& lignes = atteints.emplace_back();
    for (uint32_t c : cursus) lignes.push_back({c, TexteAffichageCursus(c, 0)});
  }
  return FusionnerLignesPanneau(atteints);
}

std::string TitrePanneauCursus(TypeListeElements liste, const std::string& selection) {
  return selection + " - " +
         (liste == TypeListeElements::Cursus ? EcrCursusLstDiplomeTitre : EcrModuleLstCursusTitre).Texte();
}

}  // namespace vt
