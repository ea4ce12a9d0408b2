#pragma once
// What the weekly follow-up sheet of the apprenticeship-centre teachers
// shows, without its window: the columns that its display flags give, their
// widths for a size level, the week of each row, the cells of a week and of a
// total row with their red marks, and the selected teachers' quotas merged.
// The figures are those of the follow-up of the first selected teacher
// (domain/suivicfa).

#include <cstdint>
#include <string>
#include <vector>

#include "domain/suivicfa/CalculSuiviCFA.h"
#include "foundation/text/Textes.h"

namespace vt {

// The display flags (the user's ColonnesSuiviHebdomadaireCFA).
enum DrapeauSuiviCFA : uint32_t {
  DSC_TotalRealise = 2,
  DSC_TotalSelection = 4,
  DSC_TotalAnnee = 8,
  DSC_T2Theorique = 0x10,
  DSC_T2Realise = 0x20,
  DSC_EcartT2 = 0x40,
  DSC_T2Programme = 0x80,
  DSC_PeriodeTravail = 0x100,
};

inline const TChaineRessource SuiviCFA_Semaine{"SupConstSem.2", "Sem."};
inline const TChaineRessource SuiviCFA_Quotite{"SupConstApport1", "Apport"};
inline const TChaineRessource SuiviCFA_T1{"SupConstT12", "T1"};
inline const TChaineRessource SuiviCFA_T2Theorique{"SupConstT2_conv.5", "T2 conv."};
inline const TChaineRessource SuiviCFA_T2Programme{"SupConstT2_prog.5", "T2 prog."};
inline const TChaineRessource SuiviCFA_T2Realise{"SupConstT2_réal.6", "T2 réal."};
inline const TChaineRessource SuiviCFA_EcartT2{"SupConstEcart_t24", "Ecart T2"};
inline const TChaineRessource SuiviCFA_T3{"SupConstT32", "T3"};
inline const TChaineRessource SuiviCFA_A1{"SupConstA12", "A1"};
inline const TChaineRessource SuiviCFA_Total1{"SupConstTotal12", "Total 1"};
inline const TChaineRessource SuiviCFA_HSS{"SupConstHs/s4", "HS/s"};
inline const TChaineRessource SuiviCFA_A2{"SupConstA22", "A2"};
inline const TChaineRessource SuiviCFA_Total2{"EcrQuotiteCFATotal2", "Total 2"};
inline const TChaineRessource SuiviCFA_HCM{"SupConstHc/m4", "HC/m"};
VT_TEXTE(EcrQuotiteCFATitreLigneTotauxRealise, "Réalisé")
inline const TChaineRessource SuiviCFA_Selection{"SupConstSélection2", "Sélection"};
inline const TChaineRessource SuiviCFA_Total{"SupConstTotal1", "Total"};

// Column identifiers, in the order of the list.
enum class ColonneSuiviCFA : uint8_t {
  Semaine, Quotite, T1, T2Theorique, T2Programme, T2Realise, EcartT2, T3, A1, Total1, HSS, A2, Total2, HCM
};
const TChaineRessource& TitreColonneSuiviCFA(ColonneSuiviCFA c);

// The columns shown: every fixed one, the optional ones of the flags, HCM
// when exactly one teacher with a monthly quota is selected.
std::vector<ColonneSuiviCFA> ColonnesSuiviCFA(uint32_t drapeaux, bool avecHCM);
// The widths for size level 1 to 7: the room of the hidden optional columns
// shared among every column, in parts rounded to the nearest (halves to even).
std::vector<int32_t> LargeursColonnesSuiviCFA(const std::vector<ColonneSuiviCFA>& colonnes, uint32_t drapeaux,
                                              bool avecHCM, int32_t niveau);

// Rows: one per week of the working filter with DSC_PeriodeTravail, else 52.
int32_t NombreLignesSuiviCFA(uint32_t drapeaux, const TypeDomaineHebdomadaire& filtre);
// The week of row r (from 1); 0 for none.
int32_t SemaineDeLaLigneSuiviCFA(int32_t ligne, uint32_t drapeaux, const TypeDomaineHebdomadaire& filtre);
// The total rows shown (1 done weeks, 2 selected weeks, 3 whole year).
std::vector<int32_t> LignesTotauxSuiviCFA(uint32_t drapeaux);

// The selected teachers' weekly quotas (hundredths) merged: -1 where they differ.
TFixedArrayOfValeurHebdomadaire FusionnerQuotitesSuiviCFA(const std::vector<TFixedArrayOfValeurHebdomadaire>& quotites);

struct TCelluleSuiviCFA {
  std::string texte;
  bool rouge = false;
};

// What a week's cell shows. `unProfesseur`: exactly one teacher is selected
// (the figures are shown only then); `quotiteT1MaxHebdo` of that teacher.
struct TContexteSuiviCFA {
  const TResultatsSuiviCFA* suivi = nullptr;
  TFixedArrayOfValeurHebdomadaire quotites;  // merged
  bool unProfesseur = false;
  int32_t quotiteT1MaxHebdo = 0;
  // The weeks of months 1 to 13 (index 0 is month 1), for the HCM totals.
  std::vector<TypeDomaineHebdomadaire> semainesDuMois;
};
TCelluleSuiviCFA CelluleSuiviCFA(ColonneSuiviCFA c, int32_t semaine, const TContexteSuiviCFA& contexte);
// A total row's cell over the weeks (the week column carries the row's title
// elsewhere); empty when the set is empty or not one teacher.
TCelluleSuiviCFA CelluleTotalSuiviCFA(ColonneSuiviCFA c, const TypeDomaineHebdomadaire& semaines,
                                      const TContexteSuiviCFA& contexte);
// The quotas of the weeks, summed (hundredths, "-1" weeks left out); empty
// when not positive.
std::string TexteQuotitesSuiviCFA(const TFixedArrayOfValeurHebdomadaire& quotites, const TypeDomaineHebdomadaire& semaines);
// The complementary hours of the months all of whose weeks are in the set
// (month m's weeks given by `semainesDuMois`).
std::string TexteHeuresComplementairesMois(const TResultatsSuiviCFA& suivi, const TypeDomaineHebdomadaire& semaines,
                                           const std::vector<TypeDomaineHebdomadaire>& semainesDuMois);

// A typed quota in minutes as hundredths; false past 2147483647 hundredths.
bool QuotiteSaisieEnCentiemes(int64_t minutes, int32_t& centiemes);

}  // namespace vt
