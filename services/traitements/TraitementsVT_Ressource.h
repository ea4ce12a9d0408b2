#pragma once
// Call wrappers of the resource contracts (IServiceRessource and the
// contracts of each kind), for the resource screens, the import and the
// self-tests. Each answers true on success and false on a refusal or any
// failure (creations answer the new number, 0 on failure); texts are cut to
// the widths the resource record holds; array wrappers make no call for an
// empty array unless said otherwise. The "Courant(e)" forms work on the
// resource under the resource table's cursor.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/TypesValeurs.h"
#include "foundation/values/Tableaux.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Groupe.h"
#include "services/contrats/ServiceVT_Option.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/contrats/ServiceVT_TD.h"

namespace vt {

VT_TEXTE(TraitementsVT_RelationRessourceMatiere_RS_EchecCreation, "Echec à la création de la relation ressource matière")

// The students-in-common check of the resource screens, run before links
// follow students (the diplomas concerned; none for the links with other
// classes): false when the user cancels its dialog. Until the screens
// install it, nothing is in the way.
using TVerificationElevesEnCommun = std::function<bool(const TCardinalDynArray& diplomes)>;
void InstallerVerificationElevesEnCommun(TVerificationElevesEnCommun verification);

// Resources fully treated, partly treated and protected by an availability change.
struct TypeComptesDisponibilites {
  uint32_t totalementTraites = 0;
  uint32_t partiellementTraites = 0;
  uint32_t proteges = 0;
};

// ---- Subjects of resources ----------------------------------------------------------------
// Reads the new resource-subject relation.
bool AjouterMatiereARessource(uint32_t ressource, uint32_t matiere, TypeGenreRessource genre);
// A failure is told in a message box.
bool AjouterMatiereAuxRessources(const TCardinalDynArray& ressources, uint32_t matiere, TypeGenreRessource genre);
bool EnleverMatieresDesRessources(const TCardinalDynArray& matieres, const TCardinalDynArray& ressources);
bool ModifierMatierePersoDuTableauRessources(const TCardinalDynArray& ressources, uint32_t matiere,
                                             uint32_t matierePerso, bool uniquement);

// ---- Creations (the new number; the table is positioned on it) ------------------------------
// A headcount of 0 becomes the user's default for a class or a room.
uint32_t CreerRessourceDuGenre(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                               const std::string& prenom, uint32_t partition, bool creerRelationsTDs,
                               uint32_t effectif);
uint32_t CreerClasse(const std::string& code, const std::string& nom, uint32_t effectif);
uint32_t CreerGroupe(const std::string& code, const std::string& nom, uint32_t effectif);
uint32_t CreerSalle(const std::string& code, const std::string& nom, uint32_t effectif);
uint32_t CreerProfesseur(const std::string& code, const std::string& nom, const std::string& prenom);
// The refusal's message into message (cleared first).
uint32_t CreerProfesseurAvecMessage(const std::string& code, const std::string& nom, const std::string& prenom,
                                    std::string& message);
bool CreerOptionsPourTableauPartition(const std::string& code, const std::string& nom,
                                      const TCardinalDynArray& partitions, uint32_t effectif, TCardinalDynArray& crees);
bool CreerTDsPourTableauPartition(const std::string& code, const std::string& nom, const TCardinalDynArray& partitions,
                                  bool creerRelationsTDs, uint32_t effectif, TCardinalDynArray& crees);
// Reads the new article.
bool DupliquerRessource(uint32_t ressource, uint32_t partition);

// ---- Changes ----------------------------------------------------------------------------
// The whole record (the resource table's memory record) travels with the call.
bool ModifierRessource(uint32_t ressource, const void* enregistrement);
bool ModifierRessourceCourante();
// A refusal for lack of rights sets EchecDroitsInsuffisantsRessource.
bool ModifierNomRessource(uint32_t ressource, const std::string& nom);
bool ModifierNomRessourceCourante(const std::string& nom);
bool ModifierCodeRessource(uint32_t ressource, const std::string& code);
bool ModifierCodeRessourceCourante(const std::string& code);
bool ModifierPublicationRessource(uint32_t ressource, bool estPublie);
bool ModifierPublicationRessourceCourante(bool estPublie);
bool AjouterComposanteGroupe(uint32_t ressource, uint32_t groupe);
bool SoustraireComposanteGroupe(uint32_t ressource, uint32_t groupe);
bool ModifierAccesLimiteRessource(uint32_t ressource, TypeProtectionAcces protection,
                                  const TypeReferenceUtilisateur& proprietaire);
bool ModifierAccesLimiteRessourceCourante(TypeProtectionAcces protection, const TypeReferenceUtilisateur& proprietaire);
bool ModifierProprioTableauRessources(const TCardinalDynArray& ressources, const TypeReferenceUtilisateur& proprietaire);
// Refused at once without management by students; to follow them, the
// students-in-common check first.
bool ModifierLiensSelonElevesClasse(uint32_t classe, bool suivre);
bool ModifierLiensSelonElevesClasseCourante(bool suivre);
bool ModifierLiensSelonElevesDuTableauDeClasses(const TCardinalDynArray& classes, bool suivre);
bool ModifierLiensAutresClasses(bool suivre);
bool SupprimerTousLesLiensRessource(uint32_t ressource, bool memeObligatoire);
// Adding while the changed timetables are not followed makes no call (false).
bool MettreAJourDomaineModifieRessource(uint32_t ressource, bool ajout, const TypeDomaineHebdomadaire& semaines);
// Read the new label.
bool AjouterLibelleClasse(uint32_t ressource, const std::string& libelle);
bool AjouterLibelleSalle(uint32_t ressource, const std::string& libelle);

// ---- Availabilities ---------------------------------------------------------------------
// The counts of the service; 0, 0, 0 for an empty array or any failure.
void AjouterUneDisponibiliteDuTableauRessources(const TCardinalDynArray& ressources, TypeGenreDisponibilite genre,
                                                const TypeDomaineHebdomadaire& domaine, uint32_t premierJour,
                                                uint32_t dernierJour, uint32_t placeDebut, uint32_t placeFin,
                                                TypeComptesDisponibilites& comptes);
void EnleverUneDisponibiliteDuTableauRessources(const TCardinalDynArray& ressources, TypeGenreDisponibilite genre,
                                                const TypeDomaineHebdomadaire& domaine, uint32_t premierJour,
                                                uint32_t dernierJour, uint32_t placeDebut, uint32_t placeFin,
                                                TypeComptesDisponibilites& comptes);
bool AjouterDisponibiliteRessource(uint32_t ressource, uint32_t debut, uint32_t fin,
                                   const TypeDomaineHebdomadaire& domaine, TypeGenreDisponibilite genre);
bool SupprimerDisponibilitesRessource(uint32_t ressource);
bool SuppressionDisponibiliteTableauRessources(const TCardinalDynArray& ressources);
bool GenererSallesDuGroupe(uint32_t groupe, const TCardinalDynArray& salles, const TypeDomaineHebdomadaire& domaine);

// ---- Deletions ----------------------------------------------------------------------------
// On failure the array keeps exactly the numbers whose deletion failed.
bool SupprimerTableauRessources(TArrayOfNumero* ressources);

// ---- One field at a time ------------------------------------------------------------------
bool ModifierReceptionSMSProfesseur(uint32_t ressource, bool avecReceptionSMS);
bool ModifierReceptionSMSProfesseurCourant(bool avecReceptionSMS);
bool ModifierMaxHeuresJourRessource(uint32_t ressource, uint32_t maxHeuresJour);
bool ModifierMaxHeuresHebdoRessource(uint32_t ressource, uint32_t maxHeuresHebdo);
bool ModifierEffectifSaisiRessource(uint32_t ressource, uint32_t effectif);
bool ModifierHorsEnseignementTD(uint32_t ressource, bool horsEnseignement);
bool ModifierHorsEnseignementTDCourant(bool horsEnseignement);
bool ModifierCiviliteProfesseur(uint32_t ressource, uint32_t civilite);
bool ModifierCiviliteProfesseurCourant(uint32_t civilite);
bool ModifierMotDePasseProfesseur(uint32_t ressource, const std::string& motDePasse);
bool ModifierMotDePasseProfesseurCourant(const std::string& motDePasse);
bool ModifierPrenomProfesseur(uint32_t ressource, const std::string& prenom);
bool ModifierPrenomProfesseurCourant(const std::string& prenom);
bool ModifierEmailProfesseur(uint32_t ressource, const std::string& email);
bool ModifierEmailProfesseurCourant(const std::string& email);
bool ModifierNomJFProfesseur(uint32_t ressource, const std::string& nom);
bool ModifierNomJFProfesseurCourant(const std::string& nom);
bool ModifierDateProfesseur(uint32_t ressource, TDateTime date);
bool ModifierDateProfesseurCourant(TDateTime date);
bool ModifierAdresse1Professeur(uint32_t ressource, const std::string& adresse);
bool ModifierAdresse1ProfesseurCourant(const std::string& adresse);
bool ModifierAdresse2Professeur(uint32_t ressource, const std::string& adresse);
bool ModifierAdresse2ProfesseurCourant(const std::string& adresse);
bool ModifierCodePostalProfesseur(uint32_t ressource, const std::string& codePostal);
bool ModifierCodePostalProfesseurCourant(const std::string& codePostal);
bool ModifierVilleProfesseur(uint32_t ressource, uint32_t ville);
bool ModifierVilleProfesseurCourant(uint32_t ville);
bool ModifierTelephonePortableProfesseur(uint32_t ressource, const std::string& telephone);
bool ModifierTelephonePortableProfesseurCourant(const std::string& telephone);
bool ModifierTelephonePortableIndicatifProfesseur(uint32_t ressource, const std::string& indicatif);
bool ModifierTelephonePortableIndicatifProfesseurCourant(const std::string& indicatif);
bool ModifierTelephoneFixeProfesseur(uint32_t ressource, const std::string& telephone);
bool ModifierTelephoneFixeProfesseurCourant(const std::string& telephone);
bool ModifierQuotiteServiceProfesseur(uint32_t ressource, int32_t quotite);
bool ModifierQuotiteServiceProfesseurCourant(int32_t quotite);
bool ModifierNombreMoisDeTravailProfesseur(uint32_t ressource, int32_t nombreMois);
bool ModifierNombreMoisDeTravailProfesseurCourant(int32_t nombreMois);
bool ModifierModeCalculHSProfesseur(uint32_t ressource, TypeModeCalculHS mode);
bool ModifierModeCalculHSProfesseurCourant(TypeModeCalculHS mode);
bool ModifierQuotiteMensuelleProfesseur(uint32_t ressource, int32_t quotite);
bool ModifierQuotiteMensuelleProfesseurCourant(int32_t quotite);
bool ModifierQuotiteT1Professeur(uint32_t ressource, int32_t quotite);
bool ModifierQuotiteT1ProfesseurCourant(int32_t quotite);
bool ModifierStatutProfesseur(uint32_t ressource, uint32_t statut, bool avecApportHebdo);
bool ModifierStatutProfesseurCourant(uint32_t statut, bool avecApportHebdo);
bool ModifierQuotiteT3Professeur(uint32_t ressource, int32_t quotite);
bool ModifierQuotiteT3ProfesseurCourant(int32_t quotite);
bool ModifierQuotiteT1MaxHebdoProfesseur(uint32_t ressource, int32_t quotite);
bool ModifierQuotiteT1MaxHebdoProfesseurCourant(int32_t quotite);
bool ModifierQuotiteT1MaxCycleProfesseur(uint32_t ressource, int32_t quotite);
bool ModifierQuotiteT1MaxCycleProfesseurCourant(int32_t quotite);
bool ModifierCursusRessource(uint32_t ressource, uint32_t cursus);
bool ModifierCursusRessourceCourante(uint32_t cursus);
bool ModifierCalendrierRessource(uint32_t ressource, uint32_t calendrier);
bool ModifierNombreSallesSalle(uint32_t ressource, uint32_t nombreSalles);
bool ModifierNombreSallesSalleCourante(uint32_t nombreSalles);
bool ModifierEmailResponsableSalle(uint32_t ressource, const std::string& email);
bool ModifierEmailResponsableSalleCourante(const std::string& email);
bool ModifierSiteSalle(uint32_t ressource, uint32_t site);
bool ModifierSiteSalleCourante(uint32_t site);
bool ModifierIdentifiantRessource(uint32_t ressource, const std::string& identifiant);
bool ModifierJoursParAnMaximumProfesseur(uint32_t ressource, int32_t valeur);
bool ModifierJoursParSemaineMaximumProfesseur(uint32_t ressource, int32_t valeur);
bool ModifierDemiJoursParSemaineMaximumProfesseur(uint32_t ressource, int32_t valeur);
bool ModifierNomTableauRessources(const TCardinalDynArray& ressources, const std::string& nom);
bool ModifierCodeTableauRessources(const TCardinalDynArray& ressources, const std::string& code);
bool ModifierReceptionSMSTableauProfesseurs(const TCardinalDynArray& ressources, bool avecReceptionSMS);
bool ModifierMHJDuTableauRessources(const TCardinalDynArray& ressources, uint32_t maxHeuresJour);
bool ModifierMHHDuTableauRessources(const TCardinalDynArray& ressources, uint32_t maxHeuresHebdo);
bool ModifierEffectifDuTableauRessources(const TCardinalDynArray& ressources, uint32_t effectif);
bool ModifierHorsEnseignementTableauTDs(const TCardinalDynArray& ressources, bool horsEnseignement);
bool ModifierPublicationTableauRessources(const TCardinalDynArray& ressources, bool estPublie);
bool ModifierCiviliteDuTableauProfesseurs(const TCardinalDynArray& ressources, uint32_t civilite);
bool ModifierMotDePasseDuTableauProfesseurs(const TCardinalDynArray& ressources, const std::string& motDePasse);
bool ModifierTelephonePortableIndicatifTableauProfesseurs(const TCardinalDynArray& ressources, const std::string& indicatif);
bool ModifierApportAnnuelDuTableauProfesseurs(const TCardinalDynArray& ressources, int32_t quotite);
bool ModifierCursusDuTableauRessources(const TCardinalDynArray& ressources, uint32_t cursus);
bool ModifierCalendrierDuTableauRessources(const TCardinalDynArray& ressources, uint32_t calendrier);
bool ModifierNBSalleDuTableauSalles(const TCardinalDynArray& ressources, uint32_t nombreSalles);
bool ModifierSiteDuTableauSalles(const TCardinalDynArray& ressources, uint32_t site);
bool ModifierGroupeDeSalleDuTableauSalles(const TCardinalDynArray& ressources, uint32_t groupe);
bool ModifierJoursParAnMaximumTableauProfesseurs(const TCardinalDynArray& ressources, int32_t valeur);
bool ModifierJoursParSemaineMaximumTableauProfesseurs(const TCardinalDynArray& ressources, int32_t valeur);
bool ModifierDemiJoursParSemaineMaximumTableauProfesseurs(const TCardinalDynArray& ressources, int32_t valeur);
bool AjouterDiplomePreferentielTableauProfesseurs(const TCardinalDynArray& ressources, uint32_t diplome);
bool SupprimerDiplomePreferentielTableauProfesseurs(const TCardinalDynArray& ressources, uint32_t diplome);
bool EffacerIdentifiantTableauRessources(const TCardinalDynArray& ressources);
// Passwords of that length drawn for the teachers, each in its own
// transaction. `succes` receives how many were given one: all of them when
// the service answered without an array result, none when the call failed
// as a whole, so that a failure never reads as a success.
bool GenererMotsDePasseTableauProfesseurs(const TCardinalDynArray& professeurs, uint32_t longueur, int32_t& succes);

}  // namespace vt
