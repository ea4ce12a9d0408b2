#pragma once
// The apprenticeship-centre follow-up of the current teacher: each reader
// makes the teacher current in the resource table, calls
// CalculerSuiviHebdomadaireCFA, then reads the one result set kept here
// (that of the last teacher computed). The figures come from the family
// cumulation that the occupation computation fills (data/reservations/
// SupCumulFamille.h); nothing walks the courses. Nothing is stored in the
// base; the cursors of the quota and status tables are kept.
//
//   XiLire(XiRessource, professeur);
//   CalculerSuiviHebdomadaireCFA(true);
//   const std::string t1 = TexteRealiseCFA(CategorieCFA::T1);

#include <cstdint>
#include <string>
#include <vector>

#include "domain/suivicfa/CalculSuiviCFA.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrRessoT3reel, "T3 réel")
VT_TEXTE(SupConstT3_min3, "T3 min")

// The user's settings of the follow-up that no stored field holds: named
// entries of his supplementary properties (a value of another kind reads as
// the default). Realised weeks: 0 up to the previous week, 1 up to the
// current one, 2 up to the last week of the working filter; remaining hours:
// see ResteSelonModeCFA; the working filter (all weeks by default).
uint8_t ModeSemainesRealiseesCFA();
void DefinirModeSemainesRealiseesCFA(uint8_t mode);
uint8_t ModeResteCFA();
void DefinirModeResteCFA(uint8_t mode);
TypeDomaineHebdomadaire FiltreTravailCFA();
void DefinirFiltreTravailCFA(const TypeDomaineHebdomadaire& semaines);

// The centre's follow-up is active for the open base.
bool SuiviCFAActif();

// Computes every figure for the current teacher. Nothing happens, and the
// previous figures stay, when the centre is not active or the current
// resource is not a teacher (false). Without `rafraichir` the family series
// of the last run are used again (the conventional T2 is read again).
bool CalculerSuiviHebdomadaireCFA(bool rafraichir = true);
// Empties the figures (the program's start).
void InitialiserSuiviHebdomadaireCFA();
// The figures of the last run.
const TResultatsSuiviCFA& SuiviCFA();
// The done weeks as the user's mode gives them today.
TypeDomaineHebdomadaire SemainesRealiseesUtilisateurCFA();

enum class CategorieCFA : uint8_t { T1, T2Conventionnel, T2Realise, T2Programme, T3, A1, A2, Total1, Total2, HSS };
// The week series of a category in the last run.
const TFixedArrayOfValeurHebdomadaire& SerieCFA(CategorieCFA c);
int64_t SommeCFA(CategorieCFA c, const TypeDomaineHebdomadaire& semaines);

// Remaining minutes by mode, the done weeks being SemainesRealisees: mode 0
// the weeks to come; 1 the quota less the done weeks; 2 the quota less the
// done weeks and the weeks to come; T1, conventional T2 and T3 only take
// their quota (A1 and A2 answer 0 in modes 1 and 2); another mode 0. Total:
// T1 + conventional T2 + T3 + A1 of the same mode.
int64_t ResteSelonModeCFA(CategorieCFA c, uint8_t mode);
int64_t ResteTotalSelonModeCFA(uint8_t mode);

// The quotas of the current teacher (hundredths): prorated, those of the last
// run; otherwise the record's.
int32_t QuotiteServiceCFA(bool proratisee);
int32_t QuotiteT1CFA(bool proratisee);
int32_t QuotiteT2CFA(bool proratisee);
int32_t QuotiteT3CFA(bool proratisee);

// Texts of the last run. Sums over weeks: empty when not positive; decimal
// gives hundredths ("2,50").
std::string TexteHeuresCFA(CategorieCFA c, const TypeDomaineHebdomadaire& semaines, bool decimal = false);
// Over the done weeks; the T2 gap with "- " before a negative value.
std::string TexteRealiseCFA(CategorieCFA c);
std::string TexteRealiseEcartT2CFA();
// Always written, negative with "-".
std::string TexteResteSelonModeCFA(CategorieCFA c);
std::string TexteResteT1AnnuelCFA();
std::string TexteResteT3AnnuelCFA();
// "T3 réel" or "T3 min" for the current teacher.
std::string TexteModeCalculHSCFA();

// The minutes of an export column of the teacher's follow-up by its caption
// key ("SupImportExportT1AnnuelC" ...), computed for that teacher, and whether
// the column writes a value that is not positive; false for a key the
// follow-up does not give, or when it cannot be computed for that resource.
bool MinutesColonneExportCFA(uint32_t professeur, const std::string& cle, int64_t& minutes, bool& toujoursEcrite);

// The weeks of each of the year's 13 months by the calendar's rule (an
// empty set for a month without weeks), as the follow-up groups them.
std::vector<TypeDomaineHebdomadaire> SemainesDesMoisCFA();

}  // namespace vt
