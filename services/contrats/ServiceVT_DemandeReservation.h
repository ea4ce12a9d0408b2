/*
 * Declares the abstract interface that carries a room request from its creation to its deletion,
 * with a table describing the calls. Creation returns two numbers, the request's and that of its
 * course; the later steps mostly take arrays of request numbers. The two state types must be
 * declared and named before the contract, since its methods pass them by value.
 */
#pragma once
// The contract of the room-reservation requests: a request is made (with the
// course that holds its place), sent to recipients, then validated into its
// course, refused or cancelled, and deleted.
//
// Method numbers (3 to 10) are the slot order below; a network order carries
// them, so the order never changes.
//
// The two state enumerations belong to the request table
// (data/reservations/SupDemandeReservation.h), where their values are named;
// a contract sits below the tables, so it declares them opaque, with the same
// one-byte type.

#include <cstdint>
#include <string>

#include "services/contrats/Accesseurs.h"

namespace vt {
// The fixed underlying type makes the enumeration complete without its values, so it can be passed
// by value here. The full definition must repeat uint8_t, or the two declarations conflict.
enum class TypeEtatDemandeReservation : uint8_t;
// A type distinct from the request's state, so the compiler refuses one for the other: Creer takes
// this one, ModifierEtatDemandeTableau takes the first.
enum class TypeEtatLorsDemande : uint8_t;
}  // namespace vt

// The namespace is closed around these entries and reopened for the contract, which needs both
// names in place.
VT_TYPE_PARAMETRE(vt::TypeEtatDemandeReservation, "TypeEtatDemandeReservation")
VT_TYPE_PARAMETRE(vt::TypeEtatLorsDemande, "TypeEtatLorsDemande")

namespace vt {

struct IServiceDemandeReservation : IInvokable {
  VT_CONTRAT(IServiceDemandeReservation, IInvokable, "{37171724-D6A3-4923-8BB5-2DC4B572ABD8}")
  using TC = TCardinalDynArray;
  using TS = TStringDynArray;
  using OOT = TypeOptionOperationTableau;

  // The three arrays share one type, so only their order tells resources, problem resources and
  // sub-families apart. The created course's number comes before the request's own in the outputs.
  virtual IPtr<IResultat> Creer(uint32_t ANumeroRessourceDemandeur, uint32_t ADureeDemande,
                                TypeDomaineHebdomadaire ADomaineDemande, uint32_t ANumeroMatiere,
                                uint32_t ANumeroSite, uint32_t ANumeroTypologie, uint32_t AEffectif, uint32_t APlace,
                                TypeEtatLorsDemande AEtatLorsDemande, const TC& ATableauRessource,
                                const TC& ATableauRessourceProbleme, const TC& ATableauSousFamille,
                                uint32_t& ANumeroCoursCree, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> CreerCoursTableau(const TC& ATableauDemandeReservation, TC& ATableauCoursCrees,
                                            OOT AOption) = 0;
  // Logins and group names travel in two string arrays of the same type, logins first. The removal
  // method has the same parameters, so the method number alone, 5 or 6, decides between adding and
  // removing.
  virtual IPtr<IResultat> AjouterDemandeReservationDestinatairesTableau(const TC& ATableauDemandeReservation,
                                                                        const TS& ATableauLoginUtilisateur,
                                                                        const TS& ATableauNomGroupeUtilisateurs,
                                                                        OOT AOption) = 0;
  virtual IPtr<IResultat> SupprimerDemandeReservationDestinatairesTableau(const TC& ATableauDemandeReservation,
                                                                          const TS& ATableauLoginUtilisateur,
                                                                          const TS& ATableauNomGroupeUtilisateurs,
                                                                          OOT AOption) = 0;
  // One state and one login apply to the whole array. The login parameter is named as hexadecimal
  // text, unlike the login arrays of the recipient methods, so the two forms are not
  // interchangeable.
  virtual IPtr<IResultat> ModifierEtatDemandeTableau(const TC& ATableauDemandeReservation,
                                                     TypeEtatDemandeReservation AEtatDemande,
                                                     const std::string& ALoginUtilisateurEnHexa, OOT AOption) = 0;
  // Only request numbers are given: both the rooms and the course have to be found from the
  // request.
  virtual IPtr<IResultat> CopierSallesDemandeReservationDansCoursAssocie(const TC& ATableauDemandeReservation,
                                                                         OOT AOption) = 0;
  virtual IPtr<IResultat> SupprimerTableau(const TC& ATableauDemandeReservation, bool AOnForce, OOT AOption) = 0;
  // Takes a course number, whereas the methods between Creer and this one take requests: the link
  // is reached from the course's side.
  virtual IPtr<IResultat> SupprimerLienDuCours(uint32_t ANumeroCours) = 0;

  // The order gives the numbers, and Creer's fourteen names follow its fourteen parameters,
  // outputs included.
  VT_METHODES(VT_METHODE(Creer, "ANumeroRessourceDemandeur", "ADureeDemande", "ADomaineDemande", "ANumeroMatiere",
                         "ANumeroSite", "ANumeroTypologie", "AEffectif", "APlace", "AEtatLorsDemande",
                         "ATableauRessource", "ATableauRessourceProbleme", "ATableauSousFamille",
                         "ANumeroCoursCree", "ANumeroCree"),
              VT_METHODE(CreerCoursTableau, "ATableauDemandeReservation", "ATableauCoursCrees", "AOption"),
              VT_METHODE(AjouterDemandeReservationDestinatairesTableau, "ATableauDemandeReservation",
                         "ATableauLoginUtilisateur", "ATableauNomGroupeUtilisateurs", "AOption"),
              VT_METHODE(SupprimerDemandeReservationDestinatairesTableau, "ATableauDemandeReservation",
                         "ATableauLoginUtilisateur", "ATableauNomGroupeUtilisateurs", "AOption"),
              VT_METHODE(ModifierEtatDemandeTableau, "ATableauDemandeReservation", "AEtatDemande",
                         "ALoginUtilisateurEnHexa", "AOption"),
              VT_METHODE(CopierSallesDemandeReservationDansCoursAssocie, "ATableauDemandeReservation", "AOption"),
              VT_METHODE(SupprimerTableau, "ATableauDemandeReservation", "AOnForce", "AOption"),
              VT_METHODE(SupprimerLienDuCours, "ANumeroCours"))
};
VT_ACCESSEURS_SERVICE(DemandeReservation)

static_assert(NumeroMethode<IServiceDemandeReservation>("Creer") == 3);
// Four entries come before it, hence 3 + 4 = 7.
static_assert(NumeroMethode<IServiceDemandeReservation>("ModifierEtatDemandeTableau") == 7);
// Being the last of eight entries, it also fixes their count: 3 + 7 = 10.
static_assert(NumeroMethode<IServiceDemandeReservation>("SupprimerLienDuCours") == 10);

}  // namespace vt
