/*
 * Turns a teacher's weekly results and a set of display flags into the columns, widths, rows and
 * cell texts of a grid, keeping no state between calls. The flags settle the columns and rows, a
 * row number is mapped to a week from 1 to 52, and the cell functions then read that week or sum a
 * set of weeks. The weekly series are in minutes and the quotas in hundredths of an hour, so a
 * quota is converted before a series is checked against it for a red mark. With several teachers,
 * only the merged quotas are written.
 */
#include "screens/curriculum/rules/LignesSuiviCFA.h"

#include <cmath>
#include <limits>

#include "foundation/calendar/Domaine.h"

namespace vt {

namespace {

using C = ColonneSuiviCFA;

// Both tables are indexed by size level minus 1; the second is for the week column alone.
constexpr int32_t LargeurColonne[7] = {45, 45, 45, 55, 55, 55, 55};
constexpr int32_t LargeurPremiere[7] = {50, 55, 60, 70, 70, 70, 70};

// The result tells whether the column is optional, `montree` whether it shows. A fixed column
// gives false with `montree` true, so a column is hidden only when the result is true and
// `montree` false.
bool Optionnelle(C c, uint32_t drapeaux, bool avecHCM, bool& montree) {
  switch (c) {
    case C::T2Theorique: montree = drapeaux & DSC_T2Theorique; return true;
    case C::T2Programme: montree = drapeaux & DSC_T2Programme; return true;
    case C::T2Realise: montree = drapeaux & DSC_T2Realise; return true;
    case C::EcartT2: montree = drapeaux & DSC_EcartT2; return true;
    case C::HCM: montree = avecHCM; return true;
    default: montree = true; return false;
  }
}

// Halves to the even neighbour.
int32_t ArrondiPair(double v) { return int32_t(std::nearbyint(v)); }

int64_t Somme(const TFixedArrayOfValeurHebdomadaire& t, const TypeDomaineHebdomadaire& semaines) {
  int64_t s = 0;
  for (int32_t w = 1; w <= 52; ++w)
    if (semaines.Contient(w)) s += t.Lire(w);
  return s;
}

// Null for the week, quota and HCM columns, which have no weekly series; callers treat them apart
// or leave the cell empty.
const TFixedArrayOfValeurHebdomadaire* Serie(C c, const TResultatsSuiviCFA& r) {
  switch (c) {
    case C::T1: return &r.heuresT1;
    case C::T2Theorique: return &r.heuresT2Conventionnelles;
    case C::T2Programme: return &r.heuresT2Programmees;
    case C::T2Realise: return &r.heuresT2Realisees;
    case C::EcartT2: return &r.ecartT2;
    case C::T3: return &r.heuresT3;
    case C::A1: return &r.heuresA1;
    case C::Total1: return &r.total1;
    case C::HSS: return &r.heuresSupplementaires;
    case C::A2: return &r.heuresA2;
    case C::Total2: return &r.total2;
    default: return nullptr;
  }
}

// A negative quota is the -1 that the merge writes where teachers differ, hence "xx" instead of a
// duration.
std::string TexteQuotite(int32_t q) { return q < 0 ? std::string("xx") : FormaterDureeCFA(q, false); }

}  // namespace

const TChaineRessource& TitreColonneSuiviCFA(ColonneSuiviCFA c) {
  // Indexed directly by the enum value, so the titles must stay in the order of `ColonneSuiviCFA`.
  static const TChaineRessource* const titres[] = {
      &SuiviCFA_Semaine, &SuiviCFA_Quotite, &SuiviCFA_T1, &SuiviCFA_T2Theorique, &SuiviCFA_T2Programme,
      &SuiviCFA_T2Realise, &SuiviCFA_EcartT2, &SuiviCFA_T3, &SuiviCFA_A1, &SuiviCFA_Total1,
      &SuiviCFA_HSS, &SuiviCFA_A2, &SuiviCFA_Total2, &SuiviCFA_HCM};
  return *titres[size_t(c)];
}

std::vector<ColonneSuiviCFA> ColonnesSuiviCFA(uint32_t drapeaux, bool avecHCM) {
  std::vector<C> colonnes;
  for (uint8_t i = 0; i <= uint8_t(C::HCM); ++i) {
    bool montree = true;
    Optionnelle(C(i), drapeaux, avecHCM, montree);
    if (montree) colonnes.push_back(C(i));
  }
  return colonnes;
}

// The shared room is worked out from the flags, not from `colonnes`, so both must come from the
// same flags and `avecHCM` for the total width to hold.
std::vector<int32_t> LargeursColonnesSuiviCFA(const std::vector<ColonneSuiviCFA>& colonnes, uint32_t drapeaux,
                                              bool avecHCM, int32_t niveau) {
  const int32_t s = niveau < 1 ? 1 : niveau > 7 ? 7 : niveau;
  const int32_t w = LargeurColonne[s - 1], v = LargeurPremiere[s - 1];
  int32_t montrees = 0;
  int32_t d = 0;
  for (uint8_t i = 0; i <= uint8_t(C::HCM); ++i) {
    bool montree = true;
    if (Optionnelle(C(i), drapeaux, avecHCM, montree) && montree) ++montrees;
  }
  // Nine columns are fixed, so this is the number of columns shown.
  const double c = 9 + montrees;
  for (uint8_t i = 0; i <= uint8_t(C::HCM); ++i) {
    bool montree = true;
    if (!Optionnelle(C(i), drapeaux, avecHCM, montree) || montree) continue;
    // Each hidden column is divided and rounded on its own, so the total can drift by a few units.
    // At level 1 with no optional column, c is 9: four T2 columns give 45 / 9 = 5 each and HCM 55
    // / 9 rounds to 6, so d is 26. The week column becomes 76 and the others 71, 644 in all
    // against 645 with every column shown.
    d += ArrondiPair((C(i) == C::HCM ? w + 10 * s : w) / c);
  }
  std::vector<int32_t> largeurs;
  for (C col : colonnes)
    largeurs.push_back(col == C::Semaine ? v + d : col == C::HCM ? w + 10 * s + d : w + d);
  return largeurs;
}

int32_t NombreLignesSuiviCFA(uint32_t drapeaux, const TypeDomaineHebdomadaire& filtre) {
  return drapeaux & DSC_PeriodeTravail ? NombreSemainesDomaine(filtre) : 52;
}

int32_t SemaineDeLaLigneSuiviCFA(int32_t ligne, uint32_t drapeaux, const TypeDomaineHebdomadaire& filtre) {
  if (ligne < 1) return 0;
  if (drapeaux & DSC_PeriodeTravail) return TMethodesDomaine::NiemeSemaine(filtre, ligne);
  return ligne <= 52 ? ligne : 0;
}

std::vector<int32_t> LignesTotauxSuiviCFA(uint32_t drapeaux) {
  std::vector<int32_t> lignes;
  if (drapeaux & DSC_TotalRealise) lignes.push_back(1);
  if (drapeaux & DSC_TotalSelection) lignes.push_back(2);
  if (drapeaux & DSC_TotalAnnee) lignes.push_back(3);
  return lignes;
}

TFixedArrayOfValeurHebdomadaire FusionnerQuotitesSuiviCFA(const std::vector<TFixedArrayOfValeurHebdomadaire>& quotites) {
  TFixedArrayOfValeurHebdomadaire r;
  if (quotites.empty()) return r;
  r.Assigner(quotites.front());
  // Once a week is -1 it stays so whatever follows: 3500, 3500, 3200 gives -1, and a later 3500
  // differs from -1 and writes it again.
  for (size_t i = 1; i < quotites.size(); ++i)
    for (int32_t w = 1; w <= 52; ++w)
      if (quotites[i].Lire(w) != r.Lire(w)) r.Ecrire(w, -1);
  return r;
}

TCelluleSuiviCFA CelluleSuiviCFA(ColonneSuiviCFA c, int32_t semaine, const TContexteSuiviCFA& x) {
  TCelluleSuiviCFA cellule;
  if (semaine < 1 || semaine > 52) return cellule;
  // Handled before the single-teacher test, because merged quotas are meaningful for several
  // teachers.
  if (c == C::Quotite) {
    cellule.texte = TexteQuotite(x.quotites.Lire(semaine));
    return cellule;
  }
  if (!x.unProfesseur || !x.suivi) return cellule;
  const TFixedArrayOfValeurHebdomadaire* serie = Serie(c, *x.suivi);
  if (!serie) return cellule;
  const int32_t v = serie->Lire(semaine);
  // Granted T2 and its gap are written even when zero or negative.
  cellule.texte = c == C::T2Realise || c == C::EcartT2 ? TexteMinutesCFA(v) : TexteHeuresPositivesCFA(v);
  // A weekly maximum of 0 means no limit. With 1800 hundredths the limit is 1080 minutes, and 1081
  // is the first value in red.
  if (c == C::T1) cellule.rouge = x.quotiteT1MaxHebdo > 0 && CentiemesEnMinutesCFA(x.quotiteT1MaxHebdo) < v;
  // The total is in minutes and the quota in hundredths, so the two are compared as the texts the
  // user would read.
  if (c == C::Total2) cellule.rouge = cellule.texte != TexteQuotite(x.quotites.Lire(semaine));
  return cellule;
}

TCelluleSuiviCFA CelluleTotalSuiviCFA(ColonneSuiviCFA c, const TypeDomaineHebdomadaire& semaines,
                                      const TContexteSuiviCFA& x) {
  TCelluleSuiviCFA cellule;
  if (semaines.EstVide() || !x.unProfesseur || !x.suivi) return cellule;
  const TResultatsSuiviCFA& r = *x.suivi;
  // Widened to 64 bits so that the limits can be added together without overflow.
  auto minutes = [](int32_t centiemes) { return int64_t(CentiemesEnMinutesCFA(centiemes)); };
  if (c == C::Quotite) {
    cellule.texte = TexteQuotitesSuiviCFA(x.quotites, semaines);
    // Summed again as a number, since the text cannot be compared with the prorated service; both
    // are in hundredths, so no conversion is needed.
    int64_t somme = 0;
    for (int32_t w = 1; w <= 52; ++w)
      if (semaines.Contient(w) && x.quotites.Lire(w) > 0) somme += x.quotites.Lire(w);
    cellule.rouge = somme > r.quotiteServiceProratisee;
    return cellule;
  }
  if (c == C::HCM) {
    cellule.texte = TexteHeuresComplementairesMois(r, semaines, x.semainesDuMois);
    return cellule;
  }
  const TFixedArrayOfValeurHebdomadaire* serie = Serie(c, r);
  if (!serie) return cellule;
  const int64_t v = Somme(*serie, semaines);
  cellule.texte = c == C::EcartT2 ? TexteMinutesCFA(v) : TexteHeuresPositivesCFA(v);
  // The T1, T3 and first-total limits are the teacher's prorated figures, whatever weeks are
  // summed, whereas granted T2 is held against the conventional T2 of the same weeks. Reaching a
  // limit exactly is not red.
  switch (c) {
    case C::T1: cellule.rouge = v > minutes(r.quotiteT1Proratisee); break;
    case C::T2Realise: cellule.rouge = v > Somme(r.heuresT2Conventionnelles, semaines); break;
    case C::T3: cellule.rouge = v > minutes(r.quotiteT3Proratisee); break;
    case C::Total1:
      cellule.rouge = v > minutes(r.quotiteT1Proratisee) + minutes(r.quotiteT2Proratisee) +
                              minutes(r.quotiteT3Proratisee) + r.totalAnnuelA1;
      break;
    default: break;
  }
  return cellule;
}

std::string TexteQuotitesSuiviCFA(const TFixedArrayOfValeurHebdomadaire& quotites,
                                  const TypeDomaineHebdomadaire& semaines) {
  int64_t somme = 0;
  for (int32_t w = 1; w <= 52; ++w)
    if (semaines.Contient(w) && quotites.Lire(w) > 0) somme += quotites.Lire(w);
  return somme > 0 ? FormaterDureeCFA(somme, false) : std::string();
}

std::string TexteHeuresComplementairesMois(const TResultatsSuiviCFA& suivi, const TypeDomaineHebdomadaire& semaines,
                                           const std::vector<TypeDomaineHebdomadaire>& semainesDuMois) {
  int64_t somme = 0;
  for (size_t m = 0; m < semainesDuMois.size() && m < 13; ++m) {
    const uint64_t mois = semainesDuMois[m].Semaines();
    // A month counts only if its whole mask lies in the selection: weeks 5 to 8 add nothing when 5
    // to 7 are selected. The test against 0 is needed because an empty month would otherwise pass
    // as included.
    if (mois != 0 && (mois & semaines.Semaines()) == mois) somme += suivi.heuresComplementairesMois.Lire(int32_t(m + 1));
  }
  return TexteHeuresPositivesCFA(somme);
}

// Whole hours and remaining minutes are converted apart, the added 30 rounding the division by 60:
// 100 minutes give 100 + 4030 / 60 = 167. On false, `centiemes` is left untouched.
bool QuotiteSaisieEnCentiemes(int64_t minutes, int32_t& centiemes) {
  if (minutes < 0) return false;
  // To the nearest, on 64 bits: 2147483647 minutes are far past 32 bits of hundredths.
  const int64_t c = (minutes / 60) * 100 + ((minutes % 60) * 100 + 30) / 60;
  if (c > std::numeric_limits<int32_t>::max()) return false;
  centiemes = int32_t(c);
  return true;
}

}  // namespace vt
