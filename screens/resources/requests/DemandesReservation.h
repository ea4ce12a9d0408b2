#pragma once
// What the room-reservation request screens read and do, without widgets:
// the texts by which a request is shown (state, slot and availability,
// student groups, families, requested and assigned rooms, recipients, who
// processed it), the comparison of requested and assigned rooms, the
// extraction marks of the request list, the requests an extraction picks,
// the deletion of requests with its question, and one wrapper per request
// service operation. Every text comes from a translation key.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/reservations/SupDemandeReservation.h"
#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"
#include "services/contrats/ServiceVT_DemandeReservation.h"

namespace vt::demandes {

VT_TEXTE(SupDemandeReservationEnAttente, "En attente")
VT_TEXTE(SupDemandeReservationAnnulee, "Annulée")
VT_TEXTE(SupDemandeReservationValidee, "Validée")
VT_TEXTE(SupDemandeReservationRefusee, "Refusée")
VT_TEXTE(SupDemandeReservationDispo, "Disponible")
VT_TEXTE(SupDemandeReservationNonDispo, "Non disponible")
VT_TEXTE(SupAffDemandeReservationHorsGrille, "Hors grille")
VT_TEXTE(SupConstDe, "de")
inline const TChaineRessource SupConstA1{"SupConstà1", "à"};
VT_TEXTE(SupAffDemandeReservationHintImageVide, "Aucune salle à comparer")
VT_TEXTE(SupAffDemandeReservationHintImageEgale, "Les salles affectées sont celles demandées")
VT_TEXTE(SupAffDemandeReservationHintImageDifferent, "Les salles affectées diffèrent de celles demandées")
inline const TChaineRessource SupConstVoulezVousSupprimer3{"SupConstVoulez-vous_supprimer3", "Voulez-vous supprimer"};
VT_TEXTE(SupAffDEmandeReservationDemandeSelectionne, "la demande sélectionnée ?")
VT_TEXTE(SupAffDEmandeReservationLesDemandeSelectionnees, "les demandes sélectionnées ?")
inline const TChaineRessource SupConstSuppressionImpossible4{"SupConstSuppression_impossible_:4", "Suppression impossible :"};
VT_TEXTE(SupAffEleveSuppressionImpossibleDemandeEnAttente, "la demande est en attente.")
VT_TEXTE(SupAffEleveSuppressionImpossibleLesDEmandeEnAttente, "les demandes sont en attente.")
VT_TEXTE(SupAffDEmandeReservationUneDemandeSur, "Une demande sur")
VT_TEXTE(SupAffDEmandeReservationsDemandeSur, "demandes sur")
VT_TEXTE(SupConstEstEnAttente, "est en attente.")
VT_TEXTE(SupConstSontEnAttente, "sont en attente.")
inline const TChaineRessource SupConstVoulezVousSupprimerLesAutres7{"SupConstVoulez-vous_supprimer_les_autres_?7",
                                                                   "Voulez-vous supprimer les autres ?"};
inline const TChaineRessource SupConstTraitementEnCours7{"SupConstTraitement_en_cours_...7", "Traitement en cours..."};


using TypeEtat = TypeEtatDemandeReservation;

// States as the filters hold them: bit n for state n.
inline constexpr uint8_t BitEnAttente = 1, BitAnnulee = 2, BitValidee = 4, BitRefusee = 8;
// Every week a request may hold (1..52, as the request lists take them).
inline constexpr uint64_t ToutesSemaines = ~uint64_t(0);

// ---- Texts ------------------------------------------------------------------------------------

// The text of state 0..3; empty beyond.
std::string LibelleEtatDemande(uint8_t etat);
// "Disponible - au lun. 12 sept. de 08h00 à 10h00", or "... - Hors grille"
// for a request without place.
std::string TexteDisponibilite(const TypeDemandeReservationXi& demande);
std::string TexteDisponibiliteDemande(uint32_t demande);
// The requested diplomas, parts and groups, by resource number.
std::string TexteRegroupementsDemande(uint32_t demande);
// "<Famille>rubrique, ..." of the request's sub-families.
std::string TexteFamillesDemande(uint32_t demande);
// The requested rooms' labels with the state of each request row.
void ListerSallesDemandees(uint32_t demande, std::vector<std::string>& libelles, std::vector<uint8_t>& etats);
std::string TexteSallesDemandees(uint32_t demande);
// Pending: the rooms of the associated course over the request's weeks;
// validated: the rooms assigned at validation; otherwise none.
std::string TexteSallesAffectees(uint32_t demande);
std::string TexteDestinatairesDemande(uint32_t demande);
// The login of who validated or refused it; empty in the other states.
std::string TexteTraiteePar(const TypeDemandeReservationXi& demande);
std::string TexteTraiteeParDemande(uint32_t demande);
// 0 nothing to compare, 1 the same rooms, 2 other rooms.
uint8_t ComparaisonSallesDemande(uint32_t demande);
std::string LibelleComparaisonSalles(uint8_t valeur);
bool DemandeEstEnAttente(uint32_t demande);

// ---- Lists and extraction marks ---------------------------------------------------------------

// The date of the weekday of the request's place in its first week.
double PremierJourDemande(const TypeDemandeReservationXi& demande);
// The requests of those states whose weeks meet `semaines` and whose first
// occurrence falls strictly before the date, ascending.
std::vector<uint32_t> ListerDemandesAvantPremiereOccurrence(TypeEnsembleEtats etats, uint64_t semaines, double date);
// The current user and the user group he has for the current base (the
// group only when he has one).
std::vector<TypeAdministre> DestinatairesUtilisateur(const TypeAdministre& utilisateur);
// The recipient reference of the logged-in user.
TypeAdministre UtilisateurCourantDestinataire();
// The requests of the extraction dialog: by states and first occurrence, or
// only those addressed to the user or his group (date 0: no limit).
std::vector<uint32_t> ListerDemandesAExtraire(bool uniquementLesMiennes, uint8_t etats,
                                              const TypeAdministre& utilisateur, double dateLimite);
// Value 1: every request of any state with a week gets the mark; 0: none.
void MarquerToutesDemandesExtraites(uint8_t valeur);
// Only the requests given keep the mark; and those taken out of it.
void ExtraireSelectionDemandes(const std::vector<uint32_t>& selection);
void RetirerDemandesSelectionDeLExtraction(const std::vector<uint32_t>& selection);
// The list's extraction command: 0 all, 1 the selection only, 2 the
// selection out; other kinds change nothing. The selection is the request
// list's.
void ExtraireDemandes(int32_t genre, const std::vector<uint32_t>& selection);

// The extraction dialog's date: a date before the base's first date, or more
// than 364 days after it, opens on the first date; a typed date outside the
// base's dates is refused.
double DateExtractionInitiale(double date, double premiere);
bool DateExtractionDansLimites(double date, double premiere, double derniere);

// ---- Service wrappers (an empty array makes no call and succeeds) ------------------------------

bool ModifierEtatDemandesParService(const std::vector<uint32_t>& demandes, uint32_t& nombre, TypeEtat etat,
                                    const TypeLoginCrypte& login);
bool AjouterDestinatairesDemandesParService(const std::vector<uint32_t>& demandes,
                                            const std::vector<std::string>& logins,
                                            const std::vector<std::string>& groupes);
bool SupprimerDestinatairesDemandesParService(const std::vector<uint32_t>& demandes,
                                              const std::vector<std::string>& logins,
                                              const std::vector<std::string>& groupes);
bool CopierSallesDemandesParService(const std::vector<uint32_t>& demandes, uint32_t& nombre);
bool CreerCoursDemandesParService(const std::vector<uint32_t>& demandes, std::vector<uint32_t>& coursCrees);
bool SupprimerDemandesParService(const std::vector<uint32_t>& demandes, bool forcer);

// ---- Deletion ---------------------------------------------------------------------------------

// The question asked before deleting the requests, empty when none may go
// (every one pending), with the refusal then in `refus`.
std::string QuestionSuppressionDemandes(const std::vector<uint32_t>& demandes, std::string& refus);
// Asks, then deletes the requests that are not pending (the service refuses
// the others); `patience` runs the deletion under a wait window when given.
// True when the service was called.
bool SupprimerDemandesAvecConfirmation(const std::vector<uint32_t>& demandes,
                                       const std::function<void(const std::function<void()>&)>& patience = {});

}  // namespace vt::demandes
