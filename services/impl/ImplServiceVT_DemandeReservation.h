#pragma once
// TServiceDemandeReservation: the room-reservation requests. A request is
// made by a teacher for a duration at a place over some weeks, with the
// resources and room characteristics it asks for; it is sent to recipients
// (the users and user groups who manage the rooms) and a course is created
// for it at once, through the course contract, protected so that only the
// recipients act on it. A recipient then validates it (the rooms of its course
// are recorded) or refuses it, or it is cancelled; refusing and cancelling
// delete its course. An answered request keeps its state for good.
//
// The answer is the session's: ModifierEtatDemandeTableau answers as the
// logged-in user, and a login given that is not his is refused
// (TResultatBaseDroitsInsuffisants). Validating and refusing are the
// recipients' (or an administrator's); deleting a request is an
// administrator's.
//
// Transactions: a request's operation runs alone (its own transaction where it
// writes more than one record), the array variants open none around their loop,
// so that under OOT_AnnulerSiErreur the requests done before a failure stay
// done. Creer commits the request before its course is made: a refused course
// leaves the request waiting without one, which CreerCoursTableau can make later.
//
// The resources a request asks for are kept in "DEMRESERVATIONRESSOURCE"
// (data/reservations/SupDemandeReservationRessource), with the state of each:
// free when asked for, in conflict when asked for, room recorded from the
// course at validation.

#include <cstdint>
#include <set>
#include <string>

#include "data/commun/TableEntite.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/reservations/SupDemandeReservationRessource.h"
#include "services/contrats/ServiceVT_DemandeReservation.h"
#include "services/impl/ServicesVT.h"

namespace vt {

// ---- The service ------------------------------------------------------------------------

class TServiceDemandeReservation : public TServicesVT, public IServiceDemandeReservation {
  VT_SERVICE_VT(TServiceDemandeReservation, IServiceDemandeReservation)

  IPtr<IResultat> Creer(uint32_t ANumeroRessourceDemandeur, uint32_t ADureeDemande,
                        TypeDomaineHebdomadaire ADomaineDemande, uint32_t ANumeroMatiere, uint32_t ANumeroSite,
                        uint32_t ANumeroTypologie, uint32_t AEffectif, uint32_t APlace,
                        TypeEtatLorsDemande AEtatLorsDemande, const TC& ATableauRessource,
                        const TC& ATableauRessourceProbleme, const TC& ATableauSousFamille,
                        uint32_t& ANumeroCoursCree, uint32_t& ANumeroCree) override;
  // ATableauCoursCrees: the courses made, ascending, each once.
  IPtr<IResultat> CreerCoursTableau(const TC& ATableauDemandeReservation, TC& ATableauCoursCrees,
                                    OOT AOption) override;
  IPtr<IResultat> AjouterDemandeReservationDestinatairesTableau(const TC& ATableauDemandeReservation,
                                                                const TS& ATableauLoginUtilisateur,
                                                                const TS& ATableauNomGroupeUtilisateurs,
                                                                OOT AOption) override;
  IPtr<IResultat> SupprimerDemandeReservationDestinatairesTableau(const TC& ATableauDemandeReservation,
                                                                  const TS& ATableauLoginUtilisateur,
                                                                  const TS& ATableauNomGroupeUtilisateurs,
                                                                  OOT AOption) override;
  // ALoginUtilisateurEnHexa: empty, or the session user's login
  // (LoginCrypteVersHexadecimal); any other is refused before any request.
  IPtr<IResultat> ModifierEtatDemandeTableau(const TC& ATableauDemandeReservation,
                                             TypeEtatDemandeReservation AEtatDemande,
                                             const std::string& ALoginUtilisateurEnHexa, OOT AOption) override;
  IPtr<IResultat> CopierSallesDemandeReservationDansCoursAssocie(const TC& ATableauDemandeReservation,
                                                                 OOT AOption) override;
  IPtr<IResultat> SupprimerTableau(const TC& ATableauDemandeReservation, bool AOnForce, OOT AOption) override;
  IPtr<IResultat> SupprimerLienDuCours(uint32_t ANumeroCours) override;

 private:
  // The single operations of the array variants.
  uint32_t CreerCours(uint32_t demande);
  void AjouterDestinataires(uint32_t demande, const TS& logins, const TS& groupes);
  void SupprimerDestinataires(uint32_t demande, const TS& logins, const TS& groupes);
  void ModifierEtat(uint32_t demande, TypeEtatDemandeReservation etat);
  void CopierSalles(uint32_t demande);
  void Supprimer(uint32_t demande, bool force);

  void AjouterDestinataire(uint32_t demande, TypeGenreAdministre genre, const std::string& nom);
  void ActualiserProtections(uint32_t demande);
  uint32_t MatiereDeReservation();
};

// The request service joined to the product base; the course service's link
// to requests, the time service's deletion of requests at a new year and the
// course table's look-up of a course's request are filled.
void EnregistrerServiceDemandeReservation();

}  // namespace vt
