/*
 * Tells whether a print screen has anything to print and puts its counters into words:
 * LibelleDecompte joins the pieces made by LibelleCompte, which picks a counter's category and
 * takes the word from LibelleCompteur.
 */
#include "printing/product/rules/DecomptesDonnees.h"

namespace vt {

bool RienAImprimer(const TypeDecomptesChoix& d) {
  const TypeDecompteDonnees vide{};
  // The comparison is on totals, so how a choice's count is spread over its counters does not
  // matter.
  for (const auto& c : d)
    if (!DecomptesEgaux(c, vide)) return false;
  return true;
}

std::string LibelleCompteur(uint32_t n, int32_t categorie) {
  if (n == 0) return {};
  switch (categorie) {
    case 1: return (n == 1 ? DecompteRegroupement : DecompteRegroupements).Texte();
    case 2: return (n == 1 ? DecompteDiplome : DecompteDiplomes).Texte();
    case 3: return DecompteTD.Texte();
    case 4: return (n == 1 ? DecompteOption : DecompteOptions).Texte();
    default: return {};
  }
}

std::string LibelleCompte(const TypeDecomptesChoix& d, uint8_t genreListe, uint8_t choix, uint32_t compteur) {
  // Indexed by counter. For genre 4 and counters {5, 2, 1, 0}, counter 1 has category 3 and gives
  // "2 TD"; counter 3 is zero and gives nothing.
  static constexpr int32_t kDiplomes[4] = {2, 3, 4, 4}, kGroupes[4] = {1, 2, 3, 4};
  const int32_t* categories = genreListe == 4 ? kDiplomes : genreListe == 6 ? kGroupes : nullptr;
  if (!categories) return {};
  TypeDecompteDonnees c;
  DecompteDuChoix(d, choix, c);
  const uint32_t n = CompteurDecompte(c, compteur);
  const std::string libelle = LibelleCompteur(n, categories[compteur > 3 ? 3 : compteur]);
  return libelle.empty() ? std::string() : std::to_string(n) + " " + libelle;
}

std::string LibelleDecompte(const TypeDecomptesChoix& d, uint8_t genreListe, uint8_t choix,
                            const std::string& separateur, bool avecCompteur0) {
  std::string texte;
  for (uint32_t i = avecCompteur0 ? 0 : 1; i <= 3; ++i) {
    const std::string t = LibelleCompte(d, genreListe, choix, i);
    if (t.empty()) continue;
    // Skipped counters add no separator, so none is doubled or left at either end.
    texte += (texte.empty() ? "" : separateur) + t;
  }
  return texte;
}

}  // namespace vt
