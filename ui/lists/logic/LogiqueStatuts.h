#pragma once
// The list logic of teacher statuses: deleting a selection, the name of a
// status and its hour values as texts. The texts read the status on which
// the status table stands, unless a number is given.

#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"

namespace vt {

inline const TChaineRessource Statuts_UnSelectionne{"SupAffStatutVoulezVousSupprimerStatutSelectionne",
                                                    "le statut sélectionné ?"};
inline const TChaineRessource Statuts_Selectionnes{"SupAffStatutVoulezVousSupprimerStatutsSelectionnes",
                                                   "les statuts sélectionnés ?"};
inline const TChaineRessource Statuts_UnSur{"SupAffStatut1StatutSur", "Un statut sur"};
inline const TChaineRessource Statuts_PlusieursSur{"SupAffStatutStatutsSur", "statuts sur"};
inline const TChaineRessource Statuts_Defaut{"SupAffStatutDefaut", "c'est un statut prédéfini."};
inline const TChaineRessource Statuts_Utilise{"SupAffStatututilise", "il est utilisé."};
inline const TChaineRessource Statuts_Utilises{"SupAffStatutsUtilises", "ils sont utilisés."};

// On failure the array keeps the statuses the service names as refused.
bool SupprimerStatutsParService(TArrayOfNumero* statuts);
// Asks, then hands the statuses that may go to the service: not the default
// status, not a predefined one, none a teacher has. True only when the user
// said yes and every status handed on went; a refusal, in whole or in part,
// names the statuses that stayed, which restees, when given, receives.
bool SupprimerStatuts(const TCardinalDynArray& selection, TCardinalDynArray* restees = nullptr);

std::string NomStatutCourant();
std::string NomStatut(uint32_t statut);
// Hours and minutes of a duration in hundredths of an hour: 1850 gives "18h30".
std::string FormaterDuree(int32_t centiemes);
std::string TexteQuotite();
std::string TexteT1();
std::string TexteT2Forfait();
std::string TexteT3();
std::string TexteQuotiteHebdomadaire();
std::string TexteMaxT1ParSemaine();
std::string TexteMaxT1ParCycle();
// (QUOTITE - T1 - T2FORFAIT - T3) / T1 x 100 with two decimals; 0.00 when T1 is not positive.
std::string TexteRapportStatut();
std::string TexteRapportStatutDe(uint32_t statut);

}  // namespace vt
