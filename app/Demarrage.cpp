#include "app/Demarrage.h"

#include "foundation/services/JournalEvenements.h"
#include "foundation/values/MethodesDuree.h"
#include "foundation/values/Parametres.h"
#include "foundation/values/TableauDomaines.h"
#include "foundation/values/Tableaux.h"
#include "base/creation/TraitementApresLecture.h"
#include "base/parametres/EnregistrementParametres.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "services/impl/ServiceParametresTaches.h"
#include "services/invocation/ChargementProxies.h"
#include "services/impl/ServiceParametresTemps.h"
#include "data/commun/EnregistrementTables.h"
#include "data/ressources/EnregistrementRessources.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "domain/EnregistrementDomaineCours.h"
#include "services/impl/ServiceParametresStatutProfesseur.h"
#include "services/impl/ServiceClasse.h"
#include "services/impl/ServiceCours.h"
#include "domain/relations/PortsRelationsCours.h"
#include "domain/placement/PortsPlacement.h"
#include "domain/relations/SupRelationCours.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/programmes/EnregistrementCurriculum.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/protection/SupProtectionCours.h"
#include "data/protection/SupProtectionRessource.h"
#include "solver/engine/Evaluateur.h"
#include "solver/search/EvaluationRecherche.h"

#include "domain/verification/VerificationDonnees.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "domain/occupation/Occupation.h"
#include "services/impl/DictionnaireFlux.h"
#include "services/impl/ImplServiceVT_StatutProfesseur.h"
#include "services/impl/ImplServiceVT_Famille.h"
#include "services/impl/ImplServiceVT_Matiere.h"
#include "services/impl/ImplServiceVT_RegroupementCours.h"
#include "services/impl/ImplServiceVT_Site.h"

#include "base/parametres/FluxParametresUtilisateur.h"
#include "data/reservations/SupDemandeReservationFamille.h"
#include "data/visibilite/EnregistrementVisibilite.h"
#include "services/impl/ServicesCurriculumReference.h"
#include "services/impl/ServicesParametresBase.h"

#include "data/etablissements/SupEtablissement.h"
#include "data/joursferies/SupJourFerie.h"

namespace vt {

namespace {
template <class... Classes>
void CompleterMetaInfos() {
  (Classes::ReferenceClasse().CompleterMetaInfo(), ...);
}
}  // namespace

void EnregistrerUnites() {
  VerrouMetaInfo verrou;
  // Value types, so that streams and published properties can name them.
  TMethodesBooleen::MetaInfo();
  TMethodesInteger::MetaInfo();
  TMethodesCardinal::MetaInfo();
  TMethodesInt64::MetaInfo();
  TMethodesReal::MetaInfo();
  TMethodesSingle::MetaInfo();
  TMethodesDateTime::MetaInfo();
  TMethodesDuree::MetaInfo();
  TMethodesString::MetaInfo();
  TMethodesWideString::MetaInfo();
  TMethodesObject::MetaInfo();
  TMethodesInterface::MetaInfo();
  TMethodesClass::MetaInfo();
  // Parameter and array classes, so that a stream can name them before any
  // instance exists.
  CompleterMetaInfos<TParametreCardinal, TParametreInteger, TParametreInt64, TParametreBooleen, TParametreSingle,
                     TParametreReal, TParametreDuree, TParametreString, TParametreWideString, TParametreDateTime,
                     TParametreObject, TParametreInterface, TParametreClass, TParametreDomaine>();
  CompleterMetaInfos<TArrayOfObject, TArrayOfInterface, TArrayOfString, TArrayOfClass, TArrayOfInteger,
                     TArrayOfDateTime, TArrayOfCardinal, TArrayOfNumero, TArrayOfDomaine>();
  // The product's refusals; the base-parameter sets and their services.
  EnregistrerResultatsBaseVT();
  EnregistrerParametresBaseProduit();
  EnregistrerParametresTemps();
  // The reference tables, then the resource table, its composition links,
  // partitions and links between parts; the reference tables again, since
  // those that name resources (the service quotas) wait for theirs.
  EnregistrerTablesReference();
  EnregistrerTablesRessources();
  EnregistrerTablesReference();
  // The current family of each kind, set again whenever the base is emptied.
  InstallerFamillesCourantes();
  // Courses, their families, groupings, cursus and sites; the teacher-status
  // and header parameters with their services.
  EnregistrerTablesCoursEtSites();
  EnregistrerParametresStatutEtEntete();
  // The course relations, and what the resource units ask of them.
  EnregistrerTableRelationsCours();
  InstallerPortsRelationsCours();
  // The course service.
  EnregistrerServiceCours();
  // What the placement of one course, the place diagnostics, the week
  // summaries and the check of a change of weeks read of the tables.
  InstallerPortsPlacement();
  // Families, sub-families, family relations, students and their memberships.
  EnregistrerTablesFamillesEtEleves();
  // The scheduled tasks and their service; the classes of the invocation
  // machinery (serialisers, method tables, orders) that streams name.
  EnregistrerServiceParametresTaches();
  EnregistrerChargementProxies();
  // The processing after reading of the product base.
  EnregistrerTraitementApresLecture();
  // The curriculum: modules, contributions, personalisations, external files,
  // programmes, contents and attached documents (after the resources and cursus they name).
  EnregistrerTablesCurriculum();
  // Availabilities and wishes of resources and courses; grants of protected
  // courses and rooms; full labels of classes and rooms; booking requests and
  // their recipients.
  EnregistrerTablesDisponibilites();
  EnregistrerTableProtectionCours();
  EnregistrerTableProtectionRessource();
  EnregistrerTablesLibelles();
  EnregistrerTablesDemandesReservation();
  // The solver's evaluator behind the domain's best place, the place values
  // and diagnostics of the grid and the course sheet.
  InstallerEvaluateurPlacement();
  // The same evaluator behind the place search and its drivers.
  InstallerEvaluationCoursRecherche();
  // The dictionary of named streams that a service call carries as one parameter.
  CompleterMetaInfos<TDictionnaireFlux>();
  // The teacher-status, family and sub-family services.
  EnregistrerServiceStatutProfesseur();
  EnregistrerServicesFamilles();
  // The site, subject and typology services.
  EnregistrerServiceSite();
  EnregistrerServicesMatieres();
  EnregistrerServicesTypologiesEtRegroupements();

  // The passes of the base verification over these tables, and its repair
  // after reading an older base.
  InstallerVerificationDonnees();
  // Saving a base read from an older version deletes the files it no longer needs.
  InstallerSuppressionFichiersAnciennesVersions([](const std::string& fichier, const TypeVersion& version) {
    SupprimerFichiersAnnexesObsoletes(fichier, version);
  });

  // Booking requests filed under sub-families; the current user's visibility
  // stores; the per-user parameters stream (its sections of the data layer
  // come with the visibility).
  EnregistrerTableDemandeReservationFamille();
  InstallerFluxParametresUtilisateur();
  InstallerVisibilites();
  // The services of contributions, calendars, civilities, of the half-board,
  // hour-label and configuration sets, and the list of proxies by client kind.
  EnregistrerServicesCurriculumReference();
  EnregistrerServicesParametresBase();

  // Public holidays; kinds of establishment, then the establishments that name them.
  EnregistrerTableJoursFeries();
  EnregistrerTablesEtablissements();

  // The resource service and the class service.
  EnregistrerServicesRessourceEtClasse();
}

void DeclarerCategoriesJournal() {
  struct Categorie {
    const char* nom;
    const TChaineRessource& libelle;
  };
  const Categorie categories[] = {{"Base", ApplicationVT_RS_Base},
                                  {"Archivage", ApplicationVT_RS_Archivage},
                                  {"Sauvegarde", ApplicationVT_RS_Sauvegarde}};
  for (const Categorie& c : categories)
    TSingletonJournalEvenements::AjouterCategorie(c.nom, c.libelle.Texte(), 1, 1, true, c.nom);
}

}  // namespace vt
