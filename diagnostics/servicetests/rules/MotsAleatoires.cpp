/*
 * Builds random words by alternating vowel and consonant groups, each drawn in proportion to its
 * weight. Generer draws a target length, then a first group from the whole table, whose kind sets
 * the alternation. The word ends on the first vowel group that takes it past the target.
 */
#include "diagnostics/servicetests/rules/MotsAleatoires.h"

#include <cmath>
#include <cstring>

#include "foundation/text/Aleatoire.h"

namespace vt {

namespace {

constexpr TGroupeLettres Groupes[NombreGroupesLettres] = {
    {"a", 20590}, {"e", 10397}, {"en", 9761}, {"in", 8456}, {"o", 3649},  {"i", 3313},  {"an", 1522},
    {"u", 1056},  {"au", 917},  {"ou", 504},  {"ai", 453},  {"on", 198},  {"oe", 141},  {"eu", 96},
    {"oi", 91},
    {"r", 38553}, {"d", 35986}, {"c", 22370}, {"s", 15724}, {"p", 15145}, {"m", 12979}, {"b", 8699},
    {"t", 7556},  {"f", 7096},  {"pr", 6263}, {"v", 5878},  {"l", 5705},  {"tr", 5277}, {"h", 4567},
    {"g", 3944},  {"ch", 3690}, {"n", 2872},  {"gr", 2700}, {"cr", 2288}, {"br", 2262}, {"fr", 2192},
    {"j", 1932},  {"cl", 1717}, {"pl", 1677}, {"st", 1454}, {"fl", 1390}, {"bl", 1106}, {"sc", 933},
    {"qu", 799},  {"gu", 651},  {"dr", 630},  {"gl", 610},  {"sp", 559},  {"z", 467},   {"k", 358},
    {"vr", 117},  {"y", 78},    {"w", 53},    {"x", 30},    {"kr", 8}};

constexpr int32_t Somme(int32_t debut, int32_t fin) {
  int32_t s = 0;
  for (int32_t i = debut; i < fin; ++i) s += Groupes[i].Poids;
  return s;
}
constexpr int32_t PoidsVoyelles = Somme(0, NombreGroupesVoyelles);
constexpr int32_t PoidsConsonnes = Somme(NombreGroupesVoyelles, NombreGroupesLettres);
static_assert(PoidsVoyelles == 61144 && PoidsConsonnes == 226315);

// The group in which the draw falls, the weights laid end to end.
const char* GroupeDe(int32_t tirage) {
  // A draw of 25000 passes "a" (20590), leaving 4410, which is below the 10397 of "e".
  for (const TGroupeLettres& g : Groupes) {
    if (tirage < g.Poids) return g.Lettres;
    tirage -= g.Poids;
  }
  return Groupes[NombreGroupesLettres - 1].Lettres;
}

// Consonant draws are shifted past the vowel weights, so they start at "r".
int32_t Tirage(bool voyelle) { return voyelle ? Random(PoidsVoyelles) : PoidsVoyelles + Random(PoidsConsonnes); }

// Redraws until the length lies between 1 and limite - 1; a limit of 2 admits only 1.
int32_t LongueurVisee(int32_t limite) {
  int32_t longueur;
  do {
    longueur = int32_t(std::nearbyint(RandG(9.6, 4.8)));  // halves to even
  } while (longueur <= 0 || (limite > 0 && longueur >= limite));
  return longueur;
}

}  // namespace

const TGroupeLettres* GroupesLettres() { return Groupes; }

std::string TRandomMot::Generer(int32_t limite) {
  // No length below 1 could be drawn: the draw would never end.
  if (limite == 1) return {};
  const int32_t longueur = LongueurVisee(limite);
  int32_t tirage = Random(PoidsVoyelles + PoidsConsonnes);
  bool voyelle = tirage < PoidsVoyelles;
  std::string mot;
  for (;;) {
    std::string groupe = GroupeDe(tirage);
    // A lone "h" may only open a word; elsewhere another group of the same kind is drawn.
    if (groupe == "h" && !mot.empty()) {
      tirage = Tirage(voyelle);
      continue;
    }
    // Doubles some single consonants unless the word so far ends in a consonant: "a" then "t"
    // gives "att", but "in" then "t" gives "int". An "r" is doubled about half the time.
    if (!voyelle && !mot.empty() && groupe.size() == 1 && std::strchr("cfgprst", groupe[0]) &&
        !std::strchr("bcdfghjklmnpqrstvwxz", mot.back()) && (groupe != "r" || Random() < 0.5))
      groupe += groupe;
    mot += groupe;
    if (voyelle && int32_t(mot.size()) > longueur) break;
    voyelle = !voyelle;
    tirage = Tirage(voyelle);
  }
  // With a limit of 5, a word of 5 characters stays whole and one of 6 is cut to 4.
  if (limite > 0 && int32_t(mot.size()) > limite) mot.resize(size_t(limite - 1));
  return mot;
}

}  // namespace vt
