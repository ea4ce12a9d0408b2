/*
 * Chooses and weighs the columns of two prints, places week lines inside their month, and compares
 * sums with limits. Each function depends on its arguments alone. Column numbers are fixed
 * identities: a hidden column leaves a gap in the list and the others keep their numbers, which
 * the weight functions rely on.
 */
#include "printing/screens/kinds/rules/SuiviCFAImpression.h"

namespace vt::impcfa {

std::vector<int32_t> ColonnesSuivi(const TColonnesT2& t2, bool avecMois) {
  std::vector<int32_t> c{1, 2, 3};
  if (t2.conventionnel) c.push_back(4);
  if (t2.programme) c.push_back(5);
  if (t2.realise) c.push_back(6);
  if (t2.ecart) c.push_back(7);
  for (int32_t n = 8; n <= 13; ++n) c.push_back(n);
  if (avecMois) {
    c.push_back(14);
    c.push_back(15);
  }
  return c;
}

int32_t PoidsColonneSuivi(int32_t colonne) { return colonne == 14 ? 60 : 160; }

std::vector<TPlaceDansMois> PlacesDansMois(const std::vector<int32_t>& mois) {
  std::vector<TPlaceDansMois> places(mois.size());
  for (size_t i = 1; i < mois.size(); ++i)
    if (mois[i] == mois[i - 1]) places[i].avant = places[i - 1].avant + 1;
  // Runs backwards so that places[i].apres is final before the line above uses it. Months 9,9,9,10
  // give avant 0,1,2,0 and apres 2,1,0,0.
  for (size_t i = mois.size(); i-- > 1;)
    if (mois[i - 1] == mois[i]) places[i - 1].apres = places[i].apres + 1;
  return places;
}

TAlarmesCumul AlarmesCumul(const TSommesSuivi& s, const TLimitesSuivi& l) {
  // All comparisons below are strict: a sum equal to its limit raises no alarm.
  const int64_t quotas = l.quotaT1 + l.quotaT2 + l.quotaT3;
  TAlarmesCumul a;
  a.apport = s.apport > l.baseAnnuelle;
  a.t1 = s.t1 > l.quotaT1;
  a.t2Realise = s.t2Realise > s.t2Conventionnel;
  a.t3 = s.t3 > l.quotaT3;
  a.total1 = s.total1 > quotas + l.a1Annee;
  a.a2 = s.a2 > quotas + l.a2Annee;
  return a;
}

bool AlarmeT1Semaine(int64_t t1, int64_t maxHebdo) { return maxHebdo > 0 && maxHebdo < t1; }

std::vector<int32_t> ColonnesRecapitulatif(uint8_t options) {
  std::vector<int32_t> c;
  for (int32_t n = 1; n <= 16; ++n) {
    // Options 5 (bits 0 and 2) keep 13 and 16 and drop 14.
    if (n == 13 && !(options & 1)) continue;
    if (n == 14 && !(options & 2)) continue;
    if (n == 16 && !(options & 4)) continue;
    c.push_back(n);
  }
  return c;
}

int32_t PoidsColonneRecapitulatif(int32_t colonne) {
  if (colonne <= 2) return 220;
  return colonne == 3 ? 160 : 130;
}

}  // namespace vt::impcfa
