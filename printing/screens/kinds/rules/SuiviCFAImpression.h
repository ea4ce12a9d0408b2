#pragma once
// The apprenticeship-centre prints of the teachers, without widgets: the
// columns the weekly follow-up print shows and their weights, the month
// cells of its week lines, the alarms of its cumulative lines, and the
// columns of the annual recap.

#include <cstdint>
#include <vector>

namespace vt::impcfa {

// The follow-up display's options of its four T2 columns.
struct TColonnesT2 {
  bool conventionnel = false, programme = false, realise = false, ecart = false;
};
// The columns (1 to 15) of a page in order: label, contribution, T1, the T2
// columns shown, T3, A1, Total 1, weekly overtime, A2, CFA total, and the two
// month columns when the page has them.
std::vector<int32_t> ColonnesSuivi(const TColonnesT2& t2, bool avecMois);
int32_t PoidsColonneSuivi(int32_t colonne);  // 160, 60 for the month name

// For each week line (the month position of its week, in line order), the
// lines of the same month just before and just after it.
struct TPlaceDansMois {
  int32_t avant = 0, apres = 0;
  friend bool operator==(const TPlaceDansMois&, const TPlaceDansMois&) = default;
};
std::vector<TPlaceDansMois> PlacesDansMois(const std::vector<int32_t>& moisDesLignes);

// The sums of a cumulative line (minutes; the contribution in hundredths of
// an hour) and the limits they are held against, the quotas already in
// minutes (the annual base in hundredths).
struct TSommesSuivi {
  int64_t apport = 0, t1 = 0, t2Conventionnel = 0, t2Realise = 0, t3 = 0, total1 = 0, a2 = 0;
};
struct TLimitesSuivi {
  int64_t baseAnnuelle = 0;  // hundredths of an hour
  int64_t quotaT1 = 0, quotaT2 = 0, quotaT3 = 0;  // minutes
  int64_t a1Annee = 0, a2Annee = 0;                // minutes
};
struct TAlarmesCumul {
  bool apport = false, t1 = false, t2Realise = false, t3 = false, total1 = false, a2 = false;
  friend bool operator==(const TAlarmesCumul&, const TAlarmesCumul&) = default;
};
TAlarmesCumul AlarmesCumul(const TSommesSuivi& s, const TLimitesSuivi& l);
// A week line's T1 over the teacher's weekly maximum (minutes; 0: none).
bool AlarmeT1Semaine(int64_t t1, int64_t maxHebdo);

// The annual recap's columns (1 to 16): weekly overtime (13), annual
// overtime (14) and complementary hours (16) by bits 0, 1 and 2 of the recap
// options.
std::vector<int32_t> ColonnesRecapitulatif(uint8_t options);
int32_t PoidsColonneRecapitulatif(int32_t colonne);

}  // namespace vt::impcfa
