/*
 * Declares the edits a caller can make to a teacher status, each answering a bool. Field edits
 * come in pairs: one form takes the status number, the other, ending in Courant, takes none and
 * works on the current article. Batch operations take an array of numbers instead.
 */
#pragma once
// Call wrappers of the teacher-status contract.

#include <string>

#include "services/contrats/ServiceVT_StatutProfesseur.h"

namespace vt {

// Reads the new status on success.
bool CreerStatutProfesseur(const std::string& nom, int32_t quotite, int32_t t1, int32_t t3);
// Creation and this pair both use the length 30 in the source file, so the two must change
// together.
bool ModifierNomStatutProfesseur(uint32_t numero, const std::string& nom);
bool ModifierNomStatutProfesseurCourant(const std::string& nom);
bool ModifierQuotiteStatutProfesseur(uint32_t numero, int32_t valeur);
bool ModifierQuotiteStatutProfesseurCourant(int32_t valeur);
bool ModifierT1StatutProfesseur(uint32_t numero, int32_t valeur);
bool ModifierT1StatutProfesseurCourant(int32_t valeur);
// Creation takes only quotite, t1 and t3, so this field has to be set by a separate call.
bool ModifierT2ForfaitStatutProfesseur(uint32_t numero, int32_t valeur);
bool ModifierT2ForfaitStatutProfesseurCourant(int32_t valeur);
bool ModifierT3StatutProfesseur(uint32_t numero, int32_t valeur);
bool ModifierT3StatutProfesseurCourant(int32_t valeur);
bool ModifierDefautStatutProfesseur(uint32_t numero, bool defaut);
bool ModifierDefautStatutProfesseurCourant(bool defaut);
bool ModifierMaxT1ParSemaineStatutProfesseur(uint32_t numero, int32_t valeur);
bool ModifierMaxT1ParSemaineStatutProfesseurCourant(int32_t valeur);
bool ModifierMaxT1ParCycleStatutProfesseur(uint32_t numero, int32_t valeur);
bool ModifierMaxT1ParCycleStatutProfesseurCourant(int32_t valeur);
// An empty array makes no call.
bool ModifierDomaineApplicationTableauStatutsProfesseur(const TypeDomaineHebdomadaire& ajouter,
                                                        const TypeDomaineHebdomadaire& enlever,
                                                        TArrayOfNumero* statuts);
bool ModifierQuotiteHebdoStatutProfesseur(uint32_t numero, int32_t valeur);
bool ModifierQuotiteHebdoStatutProfesseurCourant(int32_t valeur);
bool SupprimerTableauStatutsProfesseur(TArrayOfNumero* statuts);

}  // namespace vt
