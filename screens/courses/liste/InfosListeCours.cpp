/*
 * Works out the list's counts, its title and count label, the correction of a selection between
 * fathers and sons, and whether a load needs the wait window. Only the counting reads the base;
 * the rest depends on its arguments alone.
 */
#include "screens/courses/liste/InfosListeCours.h"

#include <algorithm>

#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"

namespace vt {

TComptesCours CompterCoursListe() {
  TComptesCours c;
  if (!XiCours) return c;
  TypeCoursXi k;
  const uint32_t n = XiNombre(XiCours);
  // Index 5 puts the visible courses first, then those also present, then
  // extracted: the walk stops at the first course that is not visible.
  for (uint32_t rang = 1; rang <= n; ++rang) {
    const uint32_t cours = XiArticleDeRang(XiCours, rang, 5);
    if (!cours || !XiLireDans(XiCours, cours, &k)) break;
    if (!k.filtre) break;
    ++c.V;
    // Extraction is counted only inside this test, so VPE never exceeds VP, nor VP exceeds V.
    if (k.periode) {
      ++c.VP;
      if (k.extraction) ++c.VPE;
    }
  }
  return c;
}

TInfosListeCours InfosListeCours(const TComptesCours& c) {
  // With V = 40, VP = 12 and VPE = 5 the label is "5 / 12   (40)".
  if (c.VPE > 0)
    return {SupConstCoursListe.Texte(),
            std::to_string(c.VPE) + " / " + std::to_string(c.VP) + "   (" + std::to_string(c.V) + ")"};
  if (c.V > 0)
    return {EcrCoursAucunCoursExtraitSur.Texte() + " " + std::to_string(c.V) + ".", "0 / " + std::to_string(c.V)};
  return {EcrCoursAucunCoursCree.Texte(), "0/0"};
}

void CorrigerSelectionFamilles(std::set<uint32_t>& s, const std::vector<TFamilleCours>& familles) {
  // Taken before the loop, so that sons removed for one family do not change how the next is
  // treated.
  const bool plusieurs = s.size() > 1;
  for (const TFamilleCours& f : familles) {
    const bool pere = s.count(f.Pere) != 0;
    // True for a father without listed sons, who therefore stays selected.
    const bool tousFils = std::all_of(f.Fils.begin(), f.Fils.end(), [&](uint32_t x) { return s.count(x) != 0; });
    if (pere && !tousFils) {
      s.erase(f.Pere);
    } else if (!pere && f.Fils.size() > 1 && plusieurs) {
      for (uint32_t x : f.Fils) s.erase(x);
    }
    if (f.Compacte && !tousFils) s.erase(f.Pere);
  }
}

bool ChargementSousAttente(uint32_t lignesSelectionnees, uint32_t coursFiche) {
  // The smaller count is taken from the larger because an unsigned difference would wrap below
  // zero. A gap of 50 gives false, 51 true.
  const uint32_t ecart =
      lignesSelectionnees > coursFiche ? lignesSelectionnees - coursFiche : coursFiche - lignesSelectionnees;
  return ecart > 50;
}

}  // namespace vt
