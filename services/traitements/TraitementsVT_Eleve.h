/*
 * Declares the edits of a student record in three shapes. The numbered form names the student, the
 * Courant form works on the current article of the student table, and the TableauEleves form sends
 * one value or one action for a list in a single service call. The first two shapes share the same
 * text width, so they store the same result for the same input. Callers get a bool and no reason
 * for a refusal.
 */
#pragma once
// Call wrappers of the student contract. Each answers true on success and
// false on a refusal or any failure; texts are cut to the widths the student
// record holds; an array wrapper makes no call for an empty array.

#include <string>

#include "foundation/text/TypesValeurs.h"
#include "services/contrats/ServiceVT_Eleve.h"

namespace vt {

// Reads the new student on success.
bool CreerEleve(const std::string& nom, const std::string& prenom, TDateTime dateNaissance);
// Cut to 25, like the surname given to CreerEleve.
bool ModifierNomEleve(uint32_t eleve, const std::string& nom);
bool ModifierNomEleveCourant(const std::string& nom);
// Has its own width argument of 25, equal to that of the surname, although the two fields are set
// by separate calls.
bool ModifierNomJFEleve(uint32_t eleve, const std::string& nom);
bool ModifierNomJFEleveCourant(const std::string& nom);
bool ModifierPrenomEleve(uint32_t eleve, const std::string& prenom);
bool ModifierPrenomEleveCourant(const std::string& prenom);
// Cut to 16, so a longer number is shortened without making the call fail on this side.
bool ModifierNumeroNationalEleve(uint32_t eleve, const std::string& numeroNational);
bool ModifierNumeroNationalEleveCourant(const std::string& numeroNational);
bool ModifierDateEleve(uint32_t eleve, TDateTime date);
bool ModifierDateEleveCourant(TDateTime date);
// Both arguments are uint32_t, so the compiler accepts them in the wrong order: the student comes
// first, then the place. The same holds for the country, the town and the admission mode.
bool ModifierLieuEleve(uint32_t eleve, uint32_t lieu);
bool ModifierLieuEleveCourant(uint32_t lieu);
bool ModifierPaysEleve(uint32_t eleve, uint32_t pays);
bool ModifierPaysEleveCourant(uint32_t pays);
bool ModifierSexeEleve(uint32_t eleve, bool feminin);
bool ModifierSexeEleveCourant(bool feminin);
bool ModifierCursusEleve(uint32_t eleve, const std::string& cursus);
bool ModifierCursusEleveCourant(const std::string& cursus);
bool ModifierRedoublantEleve(uint32_t eleve, bool redoublant);
bool ModifierRedoublantEleveCourant(bool redoublant);
bool ModifierModaliteAdmissionEleve(uint32_t eleve, uint32_t modalite);
bool ModifierModaliteAdmissionEleveCourant(uint32_t modalite);
bool ModifierEmailEleve(uint32_t eleve, const std::string& email);
bool ModifierEmailEleveCourant(const std::string& email);
bool ModifierAdresse1Eleve(uint32_t eleve, const std::string& adresse);
bool ModifierAdresse1EleveCourant(const std::string& adresse);
bool ModifierAdresse2Eleve(uint32_t eleve, const std::string& adresse);
bool ModifierAdresse2EleveCourant(const std::string& adresse);
// Cut to 5: a 7-character entry loses its last two characters before the call.
bool ModifierCodePostalEleve(uint32_t eleve, const std::string& codePostal);
bool ModifierCodePostalEleveCourant(const std::string& codePostal);
bool ModifierVilleEleve(uint32_t eleve, uint32_t ville);
bool ModifierVilleEleveCourant(uint32_t ville);
bool ModifierTelephoneFixeEleve(uint32_t eleve, const std::string& telephone);
bool ModifierTelephoneFixeEleveCourant(const std::string& telephone);
bool ModifierTelephonePortableEleve(uint32_t eleve, const std::string& telephone);
bool ModifierTelephonePortableEleveCourant(const std::string& telephone);
// The width is 20 here and in the array form below; change both together.
bool ModifierTelephonePortableIndicatifEleve(uint32_t eleve, const std::string& indicatif);
bool ModifierTelephonePortableIndicatifEleveCourant(const std::string& indicatif);
bool ModifierReceptionSMSEleve(uint32_t eleve, bool avecReceptionSMS);
bool ModifierReceptionSMSEleveCourant(bool avecReceptionSMS);
// Cut to 80. Clearing identifiers for a list has its own function,
// EffacerIdentifiantTableauEleves, instead of an empty text sent through this one.
bool ModifierIdentifiantEleve(uint32_t eleve, const std::string& identifiant);
bool ModifierIdentifiantEleveCourant(const std::string& identifiant);
bool ModifierPublicationEleve(uint32_t eleve, bool estPublie);
bool ModifierPublicationEleveCourant(bool estPublie);
bool ModifierSexeTableauEleves(const TCardinalDynArray& eleves, bool feminin);
// One dialling code for the whole list; the service is asked to go on when a student is refused,
// so false can come with part of the list changed.
bool ModifierTelephonePortableIndicatifTableauEleves(const TCardinalDynArray& eleves, const std::string& indicatif);
bool ModifierReceptionSMSTableauEleves(const TCardinalDynArray& eleves, bool avecReceptionSMS);
// Also goes on after a refusal, so a false answer does not mean that nothing was cleared.
bool EffacerIdentifiantTableauEleves(const TCardinalDynArray& eleves);
bool ModifierPublicationTableauEleves(const TCardinalDynArray& eleves, bool estPublie);
bool SupprimerTableauEleves(const TCardinalDynArray& eleves);
// The owner given as a user reference, passed as its user name in clear.
bool ModifierProprioTableauEleves(const TCardinalDynArray& eleves, const TypeReferenceUtilisateur& proprietaire);
// The first student that cannot be deleted stops the deletion.
bool SupprimerTousLesEleves();

}  // namespace vt
