#pragma once
// The counts a print screen shows beside its data choices (the selection,
// the extraction, all of a list): four counters per choice (most lists use
// the first; diplomas count diplomas, TD groups and options; groups count
// groupings, diplomas, TD groups and options), their labels, and the check
// that something is to be printed.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"
#include "printing/rules/TextesImpression.h"

namespace vt {

// The keys of the list labels (ui/lists/labels), read here without the lists.
inline const TChaineRessource DecompteRegroupement{"SupConstRegroupement", "regroupement"};
inline const TChaineRessource DecompteRegroupements{"SupConstRegroupements", "regroupements"};
inline const TChaineRessource DecompteDiplome{"SupConstDiplome1", "diplôme"};
inline const TChaineRessource DecompteDiplomes{"SupConstDiplomes1", "diplômes"};
inline const TChaineRessource DecompteTD{"SupConstTd2", "TD"};
inline const TChaineRessource DecompteOption{"SupConstOption2", "option"};
inline const TChaineRessource DecompteOptions{"SupConstOptions2", "options"};

using TypeDecompteDonnees = std::array<uint32_t, 4>;
// By data choice: 0 the selection, 1 the extraction, 2 all.
using TypeDecomptesChoix = std::array<TypeDecompteDonnees, 3>;

inline TypeDecompteDonnees CreerDecompte(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return {a, b, c, d}; }
inline void InitialiserDecompteDonnees(uint32_t n, TypeDecompteDonnees& d) { d = {n, 0, 0, 0}; }
inline void FixerPremierCompteur(TypeDecompteDonnees& d, uint32_t n) { d[0] = n; }
// An index above 3 means 3.
inline uint32_t CompteurDecompte(const TypeDecompteDonnees& d, uint32_t i) { return d[i > 3 ? 3 : i]; }
inline void FixerCompteurDecompte(TypeDecompteDonnees& d, uint32_t i, uint32_t valeur) { d[i > 3 ? 3 : i] = valeur; }
// The sum of the counters, modulo 2^32.
inline uint32_t TotalDecompteDonnees(const TypeDecompteDonnees& d) { return d[0] + d[1] + d[2] + d[3]; }
inline bool DecomptesEgaux(const TypeDecompteDonnees& a, const TypeDecompteDonnees& b) {
  return TotalDecompteDonnees(a) == TotalDecompteDonnees(b);
}
inline void ViderDecomptes(TypeDecomptesChoix& d) { d = {}; }
// The choice is taken modulo 128 (the high bit marks the sort option).
inline void DecompteDuChoix(const TypeDecomptesChoix& d, uint8_t choix, TypeDecompteDonnees& resultat) {
  const uint8_t c = choix % 128;
  resultat = c < 3 ? d[c] : TypeDecompteDonnees{};
}
// True when no choice has anything to print: the screen does not open.
bool RienAImprimer(const TypeDecomptesChoix& d);

// Categories: 1 groupings, 2 diplomas, 3 TD groups, 4 options; empty for 0
// or another category.
std::string LibelleCompteur(uint32_t n, int32_t categorie);
// List genre 4 (diplomas): counters 0 diplomas, 1 TD groups, 2 and 3
// options; 6 (groups): 0 groupings, 1 diplomas, 2 TD groups, 3 options. The
// number, a space and the label; empty for a zero counter or another genre.
std::string LibelleCompte(const TypeDecomptesChoix& d, uint8_t genreListe, uint8_t choix, uint32_t compteur);
// The counters 1 to 3 that have a text (counter 0 first when asked), joined.
std::string LibelleDecompte(const TypeDecomptesChoix& d, uint8_t genreListe, uint8_t choix,
                            const std::string& separateur, bool avecCompteur0);

}  // namespace vt
