#pragma once
// TServiceProfesseur: the teachers. The resource methods are the resource
// service's; this adds the teacher's identity and contact data, password,
// teaching service (the service quota split into T1, T2 and T3 under the
// teacher's status, and the weekly quotas), working-day limits and preferred
// diplomas.
//
// Every operation on one teacher first asks the right to change teachers,
// then the value's bound, then reads the teacher (a default article
// refused) and refuses a resource of another kind. Texts are cut to their
// field in the stored code page. A setter opens no transaction; the quota
// changes run in one, so a refusal undoes the quota article made on the way.
//
// The password stays readable in the base (printed letters show it): it is
// never traced (its contract argument has the secret serialiser) nor
// journalled, and generated ones come from the cryptographic source. Both
// the chosen and the generated ones are held to the same minimum length.

#include <cstdint>
#include <string>

#include "services/contrats/ServiceVT_Professeur.h"
#include "services/impl/ServiceRessource.h"

namespace vt {

// The minimum length of a teacher's password when the publication sets none.
inline constexpr uint32_t LongueurMinimaleMotDePasseProfesseur = 12;
// The alphabet of generated passwords: no character that reads like another.
inline constexpr std::string_view AlphabetMotDePasseProfesseur =
    "ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz";

// A random text of that length over the alphabet, drawn from libcrypto's
// RAND_bytes (uniform: bytes that would bias the draw are drawn again); no
// character twice while the length is below the alphabet's. Raises
// std::runtime_error when the source fails, never falling back to a weaker
// one.
std::string GenererChaineAleatoire(uint32_t longueur, std::string_view alphabet);

// The T1 / T2 / T3 split of a service quota under a status (hundredths of
// an hour), as the service writes it. Each multiply-divide keeps a 64-bit
// product and answers -1, never a crash, for a status whose total is 0.
struct TypeRepartitionService {
  int32_t t1 = 0, t2 = 0, t3 = 0;
};
// The T2 of a status and T1 is the status table's (CalculerQuotiteT2).
struct TypeStatutProfesseurXi;
TypeRepartitionService RepartirQuotiteService(int32_t quotite, int32_t t3MinParDefaut,
                                             const TypeStatutProfesseurXi& statut);

class TServiceProfesseur : public TServiceRessource, public IServiceProfesseur {
  VT_SERVICE_RESSOURCE(TServiceProfesseur, IServiceProfesseur)
  using S = std::string;

  IPtr<IResultat> Creer(const S& ACode, const S& ANom, const S& APrenom, uint32_t& ANumeroCree) override;
  IPtr<IResultat> AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) override;
  IPtr<IResultat> ModifierCiviliteDuTableau(const TC& ATableauRessources, uint32_t ANumeroCivilite,
                                            OOT AOption) override;
  IPtr<IResultat> ModifierMotDePasse(uint32_t ANumeroRessource, const S& AMotDePasse) override;
  IPtr<IResultat> ModifierMotDePasseDuTableau(const TC& ATableauRessources, const S& AMotDePasse,
                                              OOT AOption) override;
  IPtr<IResultat> ModifierPrenom(uint32_t ANumeroRessource, const S& APrenom) override;
  IPtr<IResultat> ModifierEmail(uint32_t ANumeroRessource, const S& AEmail) override;
  IPtr<IResultat> ModifierNomJF(uint32_t ANumeroRessource, const S& ANom) override;
  IPtr<IResultat> ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) override;
  IPtr<IResultat> ModifierAdresse1(uint32_t ANumeroRessource, const S& AAdresse) override;
  IPtr<IResultat> ModifierAdresse2(uint32_t ANumeroRessource, const S& AAdresse) override;
  IPtr<IResultat> ModifierCodePostal(uint32_t ANumeroRessource, const S& ACodePostal) override;
  IPtr<IResultat> ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) override;
  IPtr<IResultat> ModifierTelephonePortable(uint32_t ANumeroRessource, const S& ATelephonePortable) override;
  IPtr<IResultat> ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource, const S& AIndicatifPortable) override;
  IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TC& ATableauRessources, const S& AIndicatif,
                                                            OOT AOption) override;
  IPtr<IResultat> ModifierTelephoneFixe(uint32_t ANumeroRessource, const S& ATelephoneFixe) override;
  IPtr<IResultat> ModifierApportAnnuelDuTableau(const TC& ATableauRessources, int32_t AQuotite, OOT AOption) override;
  IPtr<IResultat> ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) override;
  IPtr<IResultat> ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) override;
  IPtr<IResultat> ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) override;
  IPtr<IResultat> ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) override;
  IPtr<IResultat> ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) override;
  IPtr<IResultat> ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur,
                                 bool AAvecApportHebdo) override;
  IPtr<IResultat> ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) override;
  IPtr<IResultat> ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) override;
  IPtr<IResultat> ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) override;
  IPtr<IResultat> ModifierQuotiteHebdomadaire(uint32_t ANumeroProfesseur, uint32_t AQuotite,
                                              const TD& ADomaineFiltre) override;
  IPtr<IResultat> AffecterQuotites(uint32_t ANumeroProfesseur, uint32_t AQuotiteService) override;
  IPtr<IResultat> EnleverQuotites(uint32_t ANumeroProfesseur) override;
  IPtr<IResultat> ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  IPtr<IResultat> ModifierJoursParAnMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) override;
  IPtr<IResultat> ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  IPtr<IResultat> ModifierJoursParSemaineMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) override;
  IPtr<IResultat> ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  IPtr<IResultat> ModifierDemiJoursParSemaineMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) override;
  IPtr<IResultat> AjouterDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome, OOT AOption) override;
  IPtr<IResultat> SupprimerDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome, OOT AOption) override;
  IPtr<IResultat> SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome) override;
  IPtr<IResultat> GenererAutomatiquementMotDePasseTableau(TC ATableau, uint32_t ANbCarcateres, OOT AOption) override;
  IPtr<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) override;
  IPtr<IResultat> ModifierReceptionSMSTableau(const TC& ATableauRessources, bool AAvecReceptionSMS,
                                              OOT AOption) override;

  VT_METHODES_RESSOURCE_PAR(TServiceRessource)

 private:
  // The common check (right, bound, reading, kind); the teacher's record.
  TypeRessourceXi Professeur(uint32_t numero, bool borneRespectee = true, bool verifierGenre = true) const;
  // The common check, then the change and the write when the change says so.
  template <class F>
  IPtr<IResultat> ChangerProfesseur(uint32_t numero, F&& changer, bool borneRespectee = true,
                                    bool verifierGenre = true);
  // The teacher's quota article, made when it has none.
  uint32_t QuotitesDuProfesseur(uint32_t professeur);
  // The status of the teacher, read with its checks.
  TypeStatutProfesseurXi StatutDe(uint32_t statut) const;
};

// The teacher service joins the product base's services; the resource
// service's teacher steps (quotas of a new teacher, the password length, the
// preferred diplomas) go through it.
void EnregistrerServiceProfesseur();
void CompleterPortsRessourceProfesseur();

}  // namespace vt
