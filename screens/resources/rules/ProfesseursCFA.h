#pragma once
// The apprenticeship-centre teacher list ("CFASUIVIHEBDO", "CFABASESTATUTAIRE",
// "CFARECAPANNUEL"): which columns each display declares, their sub-titles
// and group titles, and each cell's text, colour and background read from
// the current teacher's record and follow-up (computed first by the list,
// CalculerSuiviHebdomadaireCFA). Also the checks of its in-place entries.
//
//   for (uint8_t n : ColonnesProfesseursCFA(TAffichageCFA::Recapitulatif, true, 7)) ...
//   XiLire(XiRessource, professeur);
//   CalculerSuiviHebdomadaireCFA(true);
//   const TCelluleCFA c = CelluleProfesseurCFA(CP_T1Annuel, true);

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrRessoNBMoisDeTravail, "Le nombre de mois de travail doit être compris entre 1 et 12.")
VT_TEXTE(EcrProfesseurBaseAnnuelleActualisee, "Base annuelle actualisée")
VT_TEXTE(EcrProfesseurSuiviPeriode, "Suivi sur la période")
VT_TEXTE(EcrListeProfesseurCFATitreBaseStatutaire, "Enseignants - base annuelle statutaire")
VT_TEXTE(EcrListeProfesseurCFATitreRecapAnnuel, "Enseignants - récapitulatif annuel")
VT_TEXTE(EcrListeProfesseurCFAApportTropGrand, "L'apport ne peut pas dépasser")
inline const TChaineRessource ProfCFA_BaseStatutaire{"SupConstBase_annuelle_statutaire3", "Base annuelle statutaire"};
inline const TChaineRessource ProfCFA_Recapitulatif{"SupConstRécapitulatif_annuel3", "Récapitulatif annuel"};

enum class TAffichageCFA : uint8_t { Aucun, Suivi, BaseStatutaire, Recapitulatif };
// The display of its code name ("CFASUIVIHEBDO" ...), Aucun for another.
TAffichageCFA AffichageCFADeNom(const std::string& nom);

// Teacher column numbers (places in the teacher identifier table, list
// kind 4) that the apprenticeship-centre list shows.
enum : uint8_t {
  CP_NbMois = 8,
  CP_QuotiteMensuelle = 9,
  CP_ModeCalcul = 10,
  CP_T1 = 11,
  CP_Statut = 12,
  CP_Coefficient = 13,
  CP_T2Th = 14,
  CP_T3 = 15,
  CP_T1MaxHebdo = 16,
  CP_T1MaxCycle = 17,
  CP_T1Annuel = 18,
  CP_T2ThAnnuel = 19,
  CP_T3AnnuelPourHS = 22,
  CP_A1 = 23,
  CP_T1Disponible = 25,
  CP_T3Disponible = 26,
  CP_HSS = 28,
  CP_HSA = 29,
  CP_A2 = 30,
  CP_HC = 31,
  CP_ApportAnnuel = 48,
};

// The optional overtime columns of the annual recap, bits of the user's
// choice: weekly overtime, annual overtime, complementary hours.
enum : uint32_t { OptionRecapHSS = 1, OptionRecapHSA = 2, OptionRecapHC = 4 };

// The columns of a display in their order; the quota columns only with the
// right to see teachers' occupation; the recap's overtime columns by the
// options.
std::vector<uint8_t> ColonnesProfesseursCFA(TAffichageCFA affichage, bool droitOccupation, uint32_t options);
// A column's sub-title (its second title row).
std::string SousTitreColonneCFA(uint8_t numero);
// The column at `position` shows its sub-title over both title rows.
bool ColonneSurDeuxLignesCFA(TAffichageCFA affichage, int32_t position);
// The group title over the column at `position` in the first title row, with
// the positions it spans (cut to the columns there are); no group: Debut -1.
struct TGroupeTitreCFA {
  int32_t Debut = -1;
  int32_t Fin = -1;
  std::string Titre;
};
TGroupeTitreCFA GroupeTitreCFA(TAffichageCFA affichage, int32_t position, int32_t nombreColonnes, bool actualisee);

// The quotas shown are those the follow-up computed, not the stored ones:
// the actualised base chosen, in the annual recap.
bool QuotitesCalculeesCFA(TAffichageCFA affichage, bool actualisee);

// A cell of the current teacher. `calculees`: see QuotitesCalculeesCFA.
struct TCelluleCFA {
  std::string Texte;
  bool Rouge = false;
  // Drawn on the list's background on even rows.
  bool FondAlterne = false;
  bool Gauche = false;
};
TCelluleCFA CelluleProfesseurCFA(uint8_t numero, bool calculees);
// The column opens the courses of a rubric when clicked ("T1", "A1", "A2"),
// null for another.
const char* RubriqueDeColonneCFA(uint8_t numero);

// The typed number of months: spaces left out, an unreadable text giving
// `courant`. Valid from 1 to 12.
int32_t LireNombreMoisCFA(const std::string& texte, int32_t courant);
inline bool NombreMoisValideCFA(int32_t mois) { return mois >= 1 && mois <= 12; }
// A typed yearly quota in minutes as hundredths, to the nearest, computed on
// 64 bits; false below 0 or past what the contract's 32 bits hold.
bool ApportSaisiEnCentiemesCFA(int64_t minutes, int32_t& centiemes);

// The base's teacher-status parameters the list shows (hundredths of an
// hour but the cycle, in weeks); the defaults without a base.
struct TSeuilsStatutCFA {
  int32_t SeuilHSA = 143500;
  int32_t MaxHSA = 13000;
  int32_t CycleT1 = 3;
};
TSeuilsStatutCFA SeuilsStatutCFA();

// The current teacher's weekly quotas summed over the weeks, as a duration;
// empty for a teacher without a quota record.
std::string TexteApportEnseignantSurSemaines(const TypeDomaineHebdomadaire& semaines);

}  // namespace vt
