#pragma once
// The week-by-week follow-up of an apprenticeship-centre teacher, worked out
// from plain figures: the teacher's quotas, the status's T2 ratio, the base's
// thresholds and the family cumulation's series. No table is read here, so
// that the figures can be checked one case at a time; SuiviHebdomadaireCFA.h
// gathers the inputs of the current teacher and keeps the last result.
//
// Hour figures are whole minutes; the quotas of the teacher, of his weeks and
// of the base are hundredths of an hour, turned into minutes to the nearest.

#include <cstdint>
#include <string>

#include "database/model/ValeursHebdomadaires.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

struct TEntreesSuiviCFA {
  // The teacher's record, in hundredths of an hour (0: none).
  int32_t quotiteService = 0;
  int32_t quotiteT1 = 0;
  int32_t quotiteT1MaxHebdo = 0;
  int32_t quotiteT1MaxCycle = 0;
  int32_t quotiteT2 = 0;
  int32_t quotiteT3 = 0;
  int32_t quotiteMensuelle = 0;
  int32_t nombreMoisDeTravail = 0;
  TypeModeCalculHS modeCalculHS = TypeModeCalculHS::AvecT3Min;
  // (quota - T1 - T3 - flat T2) / T1 of the teacher's status, 0 without.
  double ratioT2Statut = 0;
  // The teacher's quota of each week, hundredths; all 0 without a record.
  TFixedArrayOfValeurHebdomadaire quotites;
  // The base's teacher-status parameters (hundredths but the cycle).
  int32_t t3Min = 18450;
  int32_t cycleT1 = 3;
  int32_t seuilHSS = 3500;
  int32_t maxHSS = 300;
  int32_t seuilHSA = 143500;
  // The family cumulation, minutes: first series of (CFA, T1), its second
  // series (T2-weighted), (CFA, T2), the family entry (conventional T2),
  // (CFA, T3), (CFA, A1), (CFA, A2); then months 1 to 13.
  TFixedArrayOfValeurHebdomadaire t1, t1PondereesT2, t2Programmees, t2Conventionnelles, t3, a1, a2;
  TFixedArrayOfValeurMensuelle t1Mois, t2ConventionnellesMois, t3Mois, a1Mois, a2Mois;
};

struct TResultatsSuiviCFA {
  TFixedArrayOfValeurHebdomadaire heuresT1, heuresT1PondereesT2, cumulCycleT1, heuresT2Programmees,
      heuresT2Conventionnelles, heuresT2Realisees, ecartT2, heuresT3, margeQuotite, heuresA1, total1,
      heuresSupplementaires, heuresA2, total2;
  TFixedArrayOfValeurMensuelle heuresT1Mois, heuresT2ConventionnellesMois, heuresT3Mois, heuresT3RetenuesMois,
      heuresA1Mois, heuresA2Mois, total1Mois, heuresComplementairesMois;
  TypeDomaineHebdomadaire semainesDepassementT1Hebdo, semainesDepassementT1Cycle, semainesRealisees;
  // Minutes.
  int32_t totalAnnuelT1 = 0, totalAnnuelT2Conventionnel = 0, totalAnnuelT3 = 0, totalAnnuelA1 = 0,
          totalAnnuelA2 = 0, minimumT3 = 0, t3Retenu = 0, totalAnnuel1 = 0, resteT1 = 0, resteT3 = 0,
          heuresSupplementairesAnnuelles = 0, heuresComplementaires = 0;
  // Hundredths of an hour.
  int32_t quotiteT1Proratisee = 0, quotiteT2Proratisee = 0, quotiteT3Proratisee = 0, quotiteServiceProratisee = 0;
};

// Hundredths to minutes and back, to the nearest, the sign kept; a value
// that leaves 32 bits is held at the nearest bound.
int32_t CentiemesEnMinutesCFA(int64_t centiemes) noexcept;
int32_t MinutesEnCentiemesCFA(int64_t minutes) noexcept;

// The done weeks by the realised-week mode: 0 up to the week before the
// current one, 1 up to the current one, 2 up to the last week of the working
// filter; another mode answers `precedentes` unchanged.
TypeDomaineHebdomadaire SemainesRealiseesCFA(uint8_t mode, int32_t semaineCourante,
                                             const TypeDomaineHebdomadaire& filtreTravail,
                                             const TypeDomaineHebdomadaire& precedentes);

// Every figure of the follow-up from the inputs. The done weeks are the
// caller's and are left as they are.
void CalculerSuiviCFA(const TEntreesSuiviCFA& e, TResultatsSuiviCFA& r);

// The hours text: whole hours, the sign, two-digit minutes, "-" in front of
// a negative value (125 minutes: "2h05").
std::string TexteMinutesCFA(int64_t minutes, const std::string& signe = "h");
// Hundredths as hours: decimal ("2,50") or hours and minutes with the
// separator, the hour sign when it is empty ("2h30").
std::string FormaterDureeCFA(int64_t centiemes, bool decimal, const std::string& separateur = std::string());
// A sum of minutes as its column writes it: empty when not positive;
// decimal gives the hundredths with both decimals.
std::string TexteHeuresPositivesCFA(int64_t minutes, bool decimal = false, const std::string& signe = "h");

}  // namespace vt
