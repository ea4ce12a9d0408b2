/*
 * Computes the yearly hours follow-up from weekly and monthly hours: prorated quotas, weekly T2
 * done and margin, overtime, ceilings exceeded and what remains due. Hours are handled in minutes,
 * while quotas and thresholds arrive in hundredths of an hour and are converted before they are
 * compared. CalculerSuiviCFA prorates the quotas first, then runs through the weeks, then closes
 * either on the year or month by month, depending on whether a monthly quota is set. The last
 * functions turn durations into text.
 */
#include "domain/suivicfa/CalculSuiviCFA.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/text/MethodesMathematique.h"

namespace vt {

namespace {

constexpr int32_t Semaines = TFixedArrayOfValeurHebdomadaire::NombreSemaines;
constexpr int32_t Mois = TFixedArrayOfValeurMensuelle::NombreMois;

// Sums are made on 64 bits and held at the int32_t limits when stored, so an excessive total
// saturates instead of wrapping.
int32_t Borne(int64_t v) noexcept {
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// a x b / c to the nearest on 64 bits, halves away from zero.
int64_t Produit(int64_t a, int64_t b, int64_t c) noexcept {
  // The half is added to the absolute value, so both signs round alike. c must be positive and a x
  // b must fit 64 bits.
  const int64_t p = a * b;
  const int64_t q = (p < 0 ? -p : p) + c / 2;
  return p < 0 ? -(q / c) : q / c;
}

int64_t Somme(const TFixedArrayOfValeurHebdomadaire& t) noexcept { return t.SommeDomaine(DomainePlein); }

}  // namespace

// 125 hundredths give 75 minutes. Both directions round: 20 minutes give 33 hundredths, which give
// 20 minutes again.
int32_t CentiemesEnMinutesCFA(int64_t centiemes) noexcept { return Borne(Produit(centiemes, 60, 100)); }
int32_t MinutesEnCentiemesCFA(int64_t minutes) noexcept { return Borne(Produit(minutes, 100, 60)); }

// Modes 0 and 1 stop before or at the current week. Mode 2 stops at the last week of the filter
// and ignores its gaps: a filter of weeks 5 to 10 and 20 to 30 gives 1 to 30. Another mode keeps
// the previous weeks.
TypeDomaineHebdomadaire SemainesRealiseesCFA(uint8_t mode, int32_t semaineCourante,
                                             const TypeDomaineHebdomadaire& filtreTravail,
                                             const TypeDomaineHebdomadaire& precedentes) {
  auto jusqua = [](int32_t derniere) {
    return TypeDomaineHebdomadaire::Plage(1, std::min(derniere, Semaines));
  };
  switch (mode) {
    case 0:
      return jusqua(semaineCourante - 1);
    case 1:
      return jusqua(semaineCourante);
    case 2:
      return jusqua(DerniereSemaineDomaine(filtreTravail));
    default:
      return precedentes;
  }
}

void CalculerSuiviCFA(const TEntreesSuiviCFA& e, TResultatsSuiviCFA& r) {
  // Saved across the reset because this function does not compute it; every other result starts
  // again from its default.
  const TypeDomaineHebdomadaire realisees = r.semainesRealisees;
  r = TResultatsSuiviCFA{};
  r.semainesRealisees = realisees;
  r.heuresT1.Assigner(e.t1);
  r.heuresT1PondereesT2.Assigner(e.t1PondereesT2);
  r.heuresT2Programmees.Assigner(e.t2Programmees);
  r.heuresT2Conventionnelles.Assigner(e.t2Conventionnelles);
  r.heuresT3.Assigner(e.t3);
  r.heuresA1.Assigner(e.a1);
  r.heuresA2.Assigner(e.a2);
  r.heuresT1Mois.Assigner(e.t1Mois);
  r.heuresT3Mois.Assigner(e.t3Mois);
  r.heuresA1Mois.Assigner(e.a1Mois);
  r.heuresA2Mois.Assigner(e.a2Mois);

  const int64_t seuilHebdo = CentiemesEnMinutesCFA(e.seuilHSS);
  const int64_t maxHebdo = CentiemesEnMinutesCFA(e.maxHSS);
  const int32_t seuilAnnuel = CentiemesEnMinutesCFA(e.seuilHSA);
  const int32_t quotiteMensuelle = CentiemesEnMinutesCFA(e.quotiteMensuelle);
  const int32_t service = CentiemesEnMinutesCFA(e.quotiteService);

  r.totalAnnuelT1 = Borne(Somme(e.t1));
  r.totalAnnuelT3 = Borne(Somme(e.t3));
  r.totalAnnuelA1 = Borne(Somme(e.a1));
  r.totalAnnuelA2 = Borne(Somme(e.a2));
  const int64_t a = int64_t(r.totalAnnuelA1) + r.totalAnnuelA2;

  // What A1 and A2 leave of the service; a zero service gives -1, held at 0.
  auto proratiser = [&](int32_t quotite) {
    // With a service of 96000 minutes and 9600 of A1 and A2, a quota of 60000 becomes 54000. The
    // ratio has no unit, so the quota stays in hundredths.
    return a == 0 ? quotite : std::max(0, MulDiv(quotite, Borne(service - a), service));
  };
  r.quotiteT1Proratisee = proratiser(e.quotiteT1);
  // Follows the T1 quota just prorated, so it must come after it.
  r.quotiteT2Proratisee =
      a == 0 ? e.quotiteT2 : Borne(int64_t(std::nearbyint(e.ratioT2Statut * double(r.quotiteT1Proratisee))));
  r.quotiteT3Proratisee = proratiser(e.quotiteT3);
  // Back to hundredths, and not held at 0: absences above the service give a negative value.
  r.quotiteServiceProratisee = Borne(int64_t(e.quotiteService) - MinutesEnCentiemesCFA(a));

  const int32_t t3Min = MulDiv(CentiemesEnMinutesCFA(e.t3Min), e.nombreMoisDeTravail, 12);
  // Without a monthly quota this is a yearly minimum; with one it is the minimum of a month. A T3
  // minimum of 6000, a monthly quota of 8000 and a yearly threshold of 96000 give 500.
  r.minimumT3 = e.quotiteMensuelle == 0
                    ? MulDiv(t3Min, CentiemesEnMinutesCFA(r.quotiteServiceProratisee), seuilAnnuel)
                    : MulDiv(t3Min, quotiteMensuelle, seuilAnnuel);
  // The minimum is reported in every mode but weighs on the totals only in AvecT3Min.
  const int64_t minimumEffectif = e.modeCalculHS == TypeModeCalculHS::AvecT3Min ? r.minimumT3 : 0;

  const int32_t plafondCycle = CentiemesEnMinutesCFA(e.quotiteT1MaxCycle);
  const int32_t plafondHebdo = CentiemesEnMinutesCFA(e.quotiteT1MaxHebdo);
  int64_t supplementaires = 0;
  for (int32_t t = 1; t <= Semaines; ++t) {
    const int64_t t1 = e.t1.Lire(t), t3 = e.t3.Lire(t), a1 = e.a1.Lire(t), a2 = e.a2.Lire(t);
    const int64_t programmees = e.t2Programmees.Lire(t), conventionnelles = e.t2Conventionnelles.Lire(t);
    const int64_t b = t1 + t3 + a1;
    int64_t realisees = 0, marge = 0;
    // T2 done is what the week's quota leaves after T1, T3, A1 and A2. With a quota and threshold
    // of 2100, b of 1500, 300 programmed, 200 conventional and no A2, it is 600, the margin 100
    // and the gap 400. Above the threshold, done and margin stay 0.
    if (b + programmees <= seuilHebdo) {
      const int64_t q = CentiemesEnMinutesCFA(e.quotites.Lire(t));
      realisees = std::max<int64_t>(0, q - b - a2);
      marge = q - b - conventionnelles - programmees - a2;
    }
    r.heuresT2Realisees.Ecrire(t, Borne(realisees));
    r.margeQuotite.Ecrire(t, Borne(marge));
    r.ecartT2.Ecrire(t, Borne(realisees - conventionnelles));
    const int64_t total1 = realisees + b;
    r.total1.Ecrire(t, Borne(total1));
    r.total2.Ecrire(t, Borne(total1 + a2));
    // Weekly overtime needs a week without T2 done and no monthly quota. A total of 2700 over a
    // threshold of 2580 gives 120, capped at maxHebdo.
    if (realisees == 0 && total1 - seuilHebdo > 0 && quotiteMensuelle == 0) {
      const int64_t hss = std::min(total1 - seuilHebdo, maxHebdo);
      r.heuresSupplementaires.Ecrire(t, Borne(hss));
      supplementaires += hss;
    }
    // Only whole cycles count: over 52 weeks, a cycle of 12 starts no later than week 41. An
    // excess marks the first week of the cycle.
    if (e.quotiteT1MaxCycle > 0 && e.cycleT1 > 0 && t + int64_t(e.cycleT1) - 1 <= Semaines) {
      int64_t cycle = 0;
      for (int32_t s = t; s < t + e.cycleT1; ++s) cycle += e.t1.Lire(s);
      r.cumulCycleT1.Ecrire(t, Borne(cycle));
      if (cycle > plafondCycle) r.semainesDepassementT1Cycle.Inclure(t);
    }
    if (e.quotiteT1MaxHebdo > 0 && e.t1PondereesT2.Lire(t) > plafondHebdo) r.semainesDepassementT1Hebdo.Inclure(t);
  }

  r.totalAnnuelT2Conventionnel = Borne(Somme(e.t2Conventionnelles));
  r.t3Retenu = Borne(std::max<int64_t>(r.totalAnnuelT3, minimumEffectif));
  r.totalAnnuel1 =
      Borne(int64_t(r.totalAnnuelT1) + r.totalAnnuelT2Conventionnel + r.totalAnnuelT3 + r.totalAnnuelA1);
  // Differs from totalAnnuel1 by taking T3 after the minimum.
  const int64_t retenu = int64_t(r.totalAnnuelT1) + r.totalAnnuelT2Conventionnel + r.t3Retenu + r.totalAnnuelA1;
  r.resteT1 = Borne(int64_t(CentiemesEnMinutesCFA(r.quotiteT1Proratisee)) - r.totalAnnuelT1);
  r.resteT3 = Borne(int64_t(CentiemesEnMinutesCFA(r.quotiteT3Proratisee)) - r.totalAnnuelT3);

  if (e.quotiteMensuelle == 0) {
    // Weekly overtime is removed first so it is not counted twice. Retained hours of 100000, 1000
    // of it weekly overtime, with a threshold of 96420, a service of 90000 and no A2, give 2580
    // overtime and 6420 complementary.
    const int64_t hsa = std::max<int64_t>(0, retenu - supplementaires - seuilAnnuel);
    r.heuresSupplementairesAnnuelles = Borne(hsa);
    r.heuresComplementaires =
        Borne(std::max<int64_t>(0, retenu - supplementaires - hsa - (int64_t(service) - r.totalAnnuelA2)));
    return;
  }
  r.heuresT2ConventionnellesMois.Assigner(e.t2ConventionnellesMois);
  int64_t complementaires = 0;
  for (int32_t m = 1; m <= Mois; ++m) {
    const int64_t t3Retenu = std::max<int64_t>(e.t3Mois.Lire(m), minimumEffectif);
    r.heuresT3RetenuesMois.Ecrire(m, Borne(t3Retenu));
    const int64_t total = int64_t(e.t1Mois.Lire(m)) + e.t2ConventionnellesMois.Lire(m) + t3Retenu + e.a1Mois.Lire(m);
    r.total1Mois.Ecrire(m, Borne(total));
    // A2 lowers the month's quota: 8000 less 500 against a total of 7800 gives 300. Each month is
    // held at 0, so a short month does not offset a long one.
    const int64_t hcm = std::max<int64_t>(0, total - (int64_t(quotiteMensuelle) - e.a2Mois.Lire(m)));
    r.heuresComplementairesMois.Ecrire(m, Borne(hcm));
    complementaires += hcm;
  }
  r.heuresSupplementairesAnnuelles = 0;
  r.heuresComplementaires = Borne(complementaires);
}

// The sign is written apart, as the hours alone would lose it: -30 with "h" gives "-0h30".
std::string TexteMinutesCFA(int64_t minutes, const std::string& signe) {
  const int64_t absolu = minutes < 0 ? -minutes : minutes;
  std::string m = std::to_string(absolu % 60);
  if (m.size() < 2) m.insert(0, "0");
  return (minutes < 0 ? "-" : "") + std::to_string(absolu / 60) + signe + m;
}

std::string FormaterDureeCFA(int64_t centiemes, bool decimal, const std::string& separateur) {
  const int64_t absolu = centiemes < 0 ? -centiemes : centiemes;
  // 99 hundredths round to 59 minutes, so the remainder cannot reach 60 and needs no carry into
  // the hours.
  const int64_t reste = decimal ? absolu % 100 : (absolu % 100 * 60 + 50) / 100;
  std::string deux = std::to_string(reste);
  if (deux.size() < 2) deux.insert(0, "0");
  const std::string sep = decimal ? std::string(",") : separateur.empty() ? std::string("h") : separateur;
  return (centiemes < 0 ? "-" : "") + std::to_string(absolu / 100) + sep + deux;
}

// Zero and negative durations give an empty text. In decimal form signe is not used, and 20
// minutes read "0,33".
std::string TexteHeuresPositivesCFA(int64_t minutes, bool decimal, const std::string& signe) {
  if (minutes <= 0) return std::string();
  return decimal ? FormaterDureeCFA(MinutesEnCentiemesCFA(minutes), true) : TexteMinutesCFA(minutes, signe);
}

}  // namespace vt
