#pragma once
// TServiceEleve: the students and their memberships of resources. Setters
// ask the right to change students and open no transaction. A membership
// joins or leaves a resource in one transaction: joining links the resource
// to the student's other parts as the links between parts require (refused
// when such a link cannot be made); leaving a class leaves its TD groups and
// options too, and the links between parts that no other student justifies
// become optional or go. Deleting a student takes it out of every resource,
// drops its sub-families, its sent letters and text messages, in one
// transaction, so that a refusal on the way leaves everything as it was.

#include <functional>

#include "services/contrats/ServiceVT_Eleve.h"
#include "services/impl/ServicesVT.h"

namespace vt {

// The letter and text-message services delete what was sent to a student
// through their own contracts, from the deleting service's list. Unset: the
// base keeps neither, so there is nothing to delete. A refusal raised rolls
// the student's deletion back.
struct TPortsServiceEleve {
  std::function<void(TListeProxiesServicesInvocables* proxies, uint32_t eleve)> SupprimerCourriers;
  std::function<void(TListeProxiesServicesInvocables* proxies, uint32_t eleve)> SupprimerSMS;
};
void InstallerPortsServiceEleve(TPortsServiceEleve ports);
// The ports over the letter and SMS services, installed with the student
// service: only what was sent to a student (not to a teacher of the same
// record number) goes with it.
TPortsServiceEleve PortsEnvoisDesEleves();
const TPortsServiceEleve& PortsServiceEleve();

// The student setters that store one field each: method, value, field.
#define VT_CHAMPS_ELEVE(X, ...)                                                          \
  X(ModifierNom, const std::string&, Nom, __VA_ARGS__)                                   \
  X(ModifierNomJF, const std::string&, NomJF, __VA_ARGS__)                               \
  X(ModifierPrenom, const std::string&, Prenom, __VA_ARGS__)                             \
  X(ModifierNumeroNational, const std::string&, NumeroNational, __VA_ARGS__)             \
  X(ModifierDate, TDateTime, NaissanceDate, __VA_ARGS__)                                 \
  X(ModifierSexe, bool, NaissanceSexe, __VA_ARGS__)                                      \
  X(ModifierCursus, const std::string&, Cursus, __VA_ARGS__)                             \
  X(ModifierRedoublant, bool, Redoublant, __VA_ARGS__)                                   \
  X(ModifierEmail, const std::string&, Email, __VA_ARGS__)                               \
  X(ModifierAdresse1, const std::string&, Adresse1, __VA_ARGS__)                         \
  X(ModifierAdresse2, const std::string&, Adresse2, __VA_ARGS__)                         \
  X(ModifierCodePostal, const std::string&, CodePostal, __VA_ARGS__)                     \
  X(ModifierTelephoneFixe, const std::string&, TelephoneFixe, __VA_ARGS__)               \
  X(ModifierTelephonePortable, const std::string&, TelephonePortableNumero, __VA_ARGS__) \
  X(ModifierIdentifiant, const std::string&, Identifiant, __VA_ARGS__)                   \
  X(ModifierPublication, bool, EstPublie, __VA_ARGS__)

// The references a setter stores alone, checked in their table first:
// method, value, field, table, options of the check (OptionZeroAccepte: 0
// clears the reference).
#define VT_REFERENCES_ELEVE(X, ...)                                                                 \
  X(ModifierCivilite, uint32_t, Civilite, "CIVILITE", 0, __VA_ARGS__)                               \
  X(ModifierLieu, uint32_t, NaissanceLieu, "LIEU", OptionZeroAccepte, __VA_ARGS__)                  \
  X(ModifierPays, uint32_t, NaissancePays, "PAYS", OptionZeroAccepte, __VA_ARGS__)                  \
  X(ModifierModaliteAdmission, uint32_t, ModaliteAdmission, "MODALITEADMISSION", OptionZeroAccepte, \
    __VA_ARGS__)                                                                                    \
  X(ModifierVille, uint32_t, Lieu, "LIEU", OptionZeroAccepte, __VA_ARGS__)

class TServiceEleve : public TServicesVT, public IServiceEleve {
  VT_SERVICE_VT(TServiceEleve, IServiceEleve)

  using TC = TCardinalDynArray;
  using OOT = TypeOptionOperationTableau;

  IPtr<IResultat> Creer(const std::string& ANom, const std::string& APrenom, TDateTime ADate,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                         uint32_t& ANumeroCree) override;
  IPtr<IResultat> InsererTableauDansLaRessource(const TC& ATableauEleves, uint32_t ANumeroRessource,
                                                OOT AOption) override;
  IPtr<IResultat> ModifierCiviliteTableau(const TC& ATableauEleves, uint32_t ANumeroCivilite, OOT AOption) override;
  VT_CHAMPS_ELEVE(VT_DECLARER_CHAMP)
  VT_REFERENCES_ELEVE(VT_DECLARER_CHAMP)
  IPtr<IResultat> ModifierLieuTableau(const TC& ATableauEleves, uint32_t ANumeroLieu, OOT AOption) override;
  IPtr<IResultat> ModifierPaysTableau(const TC& ATableauEleves, uint32_t ANumeroPays, OOT AOption) override;
  IPtr<IResultat> ModifierSexeTableau(const TC& ATableauEleves, bool ASexe, OOT AOption) override;
  IPtr<IResultat> ModifierModaliteAdmissionTableau(const TC& ATableauEleves, uint32_t ANumeroModalite,
                                                   OOT AOption) override;
  IPtr<IResultat> ModifierVilleTableau(const TC& ATableauEleves, uint32_t ANumeroVille, OOT AOption) override;
  IPtr<IResultat> ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const std::string& AIndicatif) override;
  IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TC& ATableauEleves, const std::string& AIndicatif,
                                                            OOT AOption) override;
  IPtr<IResultat> ModifierProprio(uint32_t ANumeroEleve, const std::string& AProprietaire) override;
  IPtr<IResultat> ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) override;
  IPtr<IResultat> ModifierReceptionSMSTableau(const TC& ATableauEleves, bool AAvecReceptionSMS, OOT AOption) override;
  IPtr<IResultat> ModifierProprioTableau(const TC& ATableauEleves, const std::string& ACodeUtilisateur,
                                         OOT AOption) override;
  IPtr<IResultat> EffacerIdentifiantTableau(const TC& ATableauEleves, OOT AOption) override;
  IPtr<IResultat> ModifierPublicationTableau(const TC& ATableauEleves, bool AEstPublie, OOT AOption) override;
  IPtr<IResultat> ModifierDiplome(uint32_t ANumeroEleve, uint32_t ANumeroRessource) override;
  IPtr<IResultat> ModifierDiplomeDuTableau(const TC& ATableauEleves, uint32_t ANumeroRessource, OOT AOption) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroEleve) override;
  IPtr<IResultat> SupprimerTableau(const TC& ATableauEleves, OOT AOption) override;
  IPtr<IResultat> SupprimerTous(OOT AOption) override;
  IPtr<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                       bool ASupprimerLiensAuto) override;
  IPtr<IResultat> RetirerTableauDeLaRessource(const TC& ATableauEleves, uint32_t ANumeroRessource,
                                              OOT AOption) override;
  IPtr<IResultat> RetirerTableauDuTableauRessources(const TC& ATableauEleves, const TC& ATableauRessources,
                                                    OOT AOption) override;

 private:
  // The student read, changed and written, under the right to change students.
  template <class Changement>
  IPtr<IResultat> ChangerEleve(uint32_t eleve, Changement&& changement);
  // A reference checked in its table (0 clears it unless refused) and stored.
  template <class Affectation>
  IPtr<IResultat> ChangerReference(uint32_t eleve, const char* table, uint32_t numero, uint32_t options,
                                   Affectation&& affecter);
  template <class Operation>
  IPtr<IResultat> ChaqueEleve(const TC& eleves, OOT option, Operation&& operation);
  void MettreAJourEffectif(uint32_t ressource, TypeGenreRessource genre);
  // A link between parts that this student alone justified: optional, or
  // gone when asked and mandatory.
  void AjusterLienApresRetrait(uint32_t ressource, uint32_t autre, uint32_t eleve, bool supprimerLiensAuto);
};

// The student service joins the product base's services, and the resource
// service's deletion takes its students out through it
// (CompleterPortsRessourceEleves, keeping the port's other entries).
void EnregistrerServiceEleve();
void CompleterPortsRessourceEleves();

}  // namespace vt
