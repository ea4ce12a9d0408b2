#include "app/EnregistrementMoteur.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "app/VisibiliteCoursProgramme.h"
#include "base/ControleBase.h"
#include "base/creation/TraitementApresLecture.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/EnregistrementParametres.h"
#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/verification/VerificationBase.h"
#include "data/commun/EnregistrementTables.h"
#include "data/courrier/SupCourrier.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/etablissements/SupEtablissement.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/libelles/SupLibelles.h"
#include "data/programmes/EnregistrementCurriculum.h"
#include "data/protection/SupProtectionCours.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/publication/SupPublicationSurInternet.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/reservations/SupDemandeReservationFamille.h"
#include "data/reservations/SupDemandeReservationRessource.h"
#include "data/ressources/EnregistrementRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "data/sms/SupSMS.h"
#include "data/visibilite/EnregistrementVisibilite.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/EnregistrementDomaineCours.h"
#include "domain/InstallationCrochets.h"
#include "domain/ParametresTemps.h"
#include "domain/acces/GardeCalcul.h"
#include "domain/domaines/MobilitesCours.h"
#include "domain/domaines/PlacesPossibles.h"
#include "domain/occupation/Occupation.h"
#include "domain/placement/PortsPlacement.h"
#include "domain/relations/PortsRelationsCours.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/semaines/ModificationDomaines.h"
#include "domain/verification/GroupesDuCours.h"
#include "domain/verification/VerificationDonnees.h"
#include "foundation/services/JournalEvenements.h"
#include "foundation/values/MethodesDuree.h"
#include "foundation/values/Parametres.h"
#include "foundation/values/TableauDomaines.h"
#include "foundation/values/Tableaux.h"
#include "services/impl/DictionnaireFlux.h"
#include "services/impl/ImplServiceVT_CourrierEnvoye.h"
#include "services/impl/ImplServiceVT_Cursus.h"
#include "services/impl/ImplServiceVT_DemandeReservation.h"
#include "services/impl/ImplServiceVT_DocumentJoint.h"
#include "services/impl/ImplServiceVT_Eleve.h"
#include "services/impl/ImplServiceVT_Etablissement.h"
#include "services/impl/ImplServiceVT_Famille.h"
#include "services/impl/ImplServiceVT_GenreEtablissement.h"
#include "services/impl/ImplServiceVT_Groupe.h"
#include "services/impl/ImplServiceVT_JourFerie.h"
#include "services/impl/ImplServiceVT_LettreType.h"
#include "services/impl/ImplServiceVT_Lieu.h"
#include "services/impl/ImplServiceVT_Matiere.h"
#include "services/impl/ImplServiceVT_ModaliteAdmission.h"
#include "services/impl/ImplServiceVT_Module.h"
#include "services/impl/ImplServiceVT_Option.h"
#include "services/impl/ImplServiceVT_Partition.h"
#include "services/impl/ImplServiceVT_Pays.h"
#include "services/impl/ImplServiceVT_PersonnalisationCursus.h"
#include "services/impl/ImplServiceVT_PointNet.h"
#include "services/impl/ImplServiceVT_Professeur.h"
#include "services/impl/ImplServiceVT_Programme.h"
#include "services/impl/ImplServiceVT_ProgrammeContenu.h"
#include "services/impl/ImplServiceVT_PublicationSurInternet.h"
#include "services/impl/ImplServiceVT_RegroupementCours.h"
#include "services/impl/ImplServiceVT_RelationRessources.h"
#include "services/impl/ImplServiceVT_SMS.h"
#include "services/impl/ImplServiceVT_SMSType.h"
#include "services/impl/ImplServiceVT_Salle.h"
#include "services/impl/ImplServiceVT_Site.h"
#include "services/impl/ImplServiceVT_StatutProfesseur.h"
#include "services/impl/ImplServiceVT_TD.h"
#include "services/impl/ImplServiceVT_Tests.h"
#include "services/impl/InstallationCrochets.h"
#include "services/impl/ServiceClasse.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceParametresStatutProfesseur.h"
#include "services/impl/ServiceParametresTaches.h"
#include "services/impl/ServiceParametresTemps.h"
#include "services/impl/ServicesCurriculumReference.h"
#include "services/impl/ServicesParametresBase.h"
#include "services/invocation/ChargementProxies.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "solver/constraints/JourFerie.h"
#include "exchange/autoexport/rules/ExportAutomatiqueCours.h"
#include "exchange/autoimport/rules/ImportAutomatiqueProfesseurs.h"
#include "exchange/sql/ExportSQL.h"
#include "solver/engine/Diagnostics.h"
#include "solver/engine/Evaluateur.h"
#include "solver/ports/ControlePlace.h"
#include "solver/ports/PortPlacementSolveur.h"
#include "solver/search/EvaluationRecherche.h"

namespace vt {

namespace {
template <class... Classes>
void CompleterMetaInfos() {
  (Classes::ReferenceClasse().CompleterMetaInfo(), ...);
}

// ---- Ports that join the solver, the domain rules and the tables ------------------------------

// Every public holiday of the open base, as the solver reads them.
void PlagesFeriees(std::vector<TypePlageFeriee>& plages) {
  plages.clear();
  ParcourirJoursFeries([&] {
    const TypeJourFerieXi& j = JourFerieCourant();
    const double debut = j.DateDebut, fin = j.DateFin;
    plages.push_back({debut, fin});
    return false;
  });
}

// The weeks among `semaines` whose day of the place is a holiday, the days
// counted from the year's first date as the solver's holiday rule counts
// them, so that the preview and the placement agree.
TypeDomaineHebdomadaire SemainesFerieesALaPlace(uint32_t place, const TypeDomaineHebdomadaire& semaines) {
  TypeDomaineHebdomadaire feriees;
  const uint32_t parJour = PlacesParJour();
  if (!parJour || place / parJour >= 7) return feriees;
  const double jour = std::floor(TTempsVT::PremiereDate()) + double(place / parJour);
  for (int semaine = 1; semaine <= 52; ++semaine)
    if (semaines.Contient(semaine) && EstJourFerie(jour + 7.0 * (semaine - 1))) feriees.Inclure(semaine);
  return feriees;
}

// The solver's place diagnosis that hands each symptom on to the domain's
// count of possible places, and stops where that count says so.
class TDiagnosticVersPlacesPossibles : public TDiagnosticPlace {
 public:
  TDiagnosticVersPlacesPossibles(const TypeDomaineHebdomadaire& semaines, TDiagnosticPlacePossibles& cible)
      : TDiagnosticPlace(semaines), cible_(cible) {}
  void Reinitialiser() override {
    TDiagnosticPlace::Reinitialiser();
    cible_.Reinitialiser();
  }
  int32_t AjouterDiagnostic(uint32_t relation, TypeSymptome symptome, const TypeDomaineHebdomadaire& semaines) override {
    cible_.AjouterDiagnostic(relation, symptome, semaines);
    return TDiagnosticPlace::AjouterDiagnostic(relation, symptome, semaines);
  }
  bool Arreter() const override { return cible_.Arreter(); }
  bool EstPossible() const override { return cible_.EstPossible(); }
  void SemainesParNiveau(int, std::array<bool, 3>& niveaux) const override { niveaux = {}; }

 private:
  TDiagnosticPlacePossibles& cible_;
};

void EvaluerPlacesDuCours(uint32_t cours, uint32_t, uint32_t jours, uint32_t placesParJour,
                          const TypeDomaineHebdomadaire& semaines, TDiagnosticPlacePossibles& diagnostic,
                          const std::function<void(uint32_t place, bool complete)>& apresPlace) {
  if (!jours || !placesParJour || semaines.EstVide()) return;
  TGardeCalcul garde;
  auto evaluation = EvaluerCoursAvecParametres(cours, int32_t(jours), int32_t(placesParJour),
                                               ParametresEvaluationParDefaut(), 0, {}, semaines);
  if (!evaluation) return;
  const TContexteMaster& master = evaluation->Contexte().Master();
  TDiagnosticVersPlacesPossibles d(semaines, diagnostic);
  for (uint32_t place = 0; place < jours * placesParJour; ++place) {
    const bool dans = evaluation->EvaluerPlace(master.PointDePlace(place), d);
    apresPlace(place, dans && !diagnostic.Arreter());
  }
}

void InstallerPortsReglesEtSolveur() {
  TPortsServiceCours& cours = PortsServiceCours();
  cours.MobilitesAutorisees = [](uint32_t n) { return uint8_t(MobilitesAutorisees(n)); };
  cours.ProprietesPlacementModifiables = [](uint32_t n, bool fractionnable, TypeMobiliteCours mobilite) {
    return ProprietesPlacementModifiables(n, fractionnable, mobilite);
  };
  InstallerPortEvaluationPlaces({EvaluerPlacesDuCours});
  // A cousin course with its protection flag counts as protected only
  // against a user who may not change it.
  InstallerPortCoursProtege([](uint32_t cours) { return CoursProtege(cours); });
  // The course service's check of the place a course is put at.
  InstallerControlePlace();
  // The courses in the way of a course placed by hand, and the weeks left
  // to a mobile family once a son moved.
  InstallerPortPlacementSolveur();
  InstallerPortJoursFeries(PlagesFeriees);
  TypePortImpactModification impact = PortImpactModification();
  impact.JoursFeries = SemainesFerieesALaPlace;
  InstallerPortImpactModification(std::move(impact));
}
}  // namespace

void EnregistrerMoteurTablesEtServices() {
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
  // A base read in conversion takes the target's working days into its time set.
  InstallerDefinitionJoursOuvres([](TNetBase& base, uint8_t jours) {
    if (TParametresTemps* temps = ParametresTempsDe(&base)) temps->DefinirJoursOuvres(jours);
  });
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

  // Booking requests filed under sub-families and the resources they ask for
  // (a resource still asked for is in use); the teachers' preferred diplomas;
  // the current user's visibility stores; the per-user parameters stream (its
  // sections of the data layer come with the visibility).
  EnregistrerTableDemandeReservationFamille();
  EnregistrerTableDemandeReservationRessource();
  EnregistrerTableRelationProfesseurDiplome();
  InstallerFluxParametresUtilisateur();
  InstallerVisibilites();
}

void EnregistrerMoteurServicesEtCrochets() {
  VerrouMetaInfo verrou;
  // The services of contributions, calendars, civilities, of the half-board,
  // hour-label and configuration sets, and the list of proxies by client kind.
  EnregistrerServicesCurriculumReference();
  EnregistrerServicesParametresBase();

  // Public holidays; kinds of establishment, then the establishments that name them.
  EnregistrerTableJoursFeries();
  EnregistrerTablesEtablissements();

  // The resource service and the class service.
  EnregistrerServicesRessourceEtClasse();

  // The course service's placement-property rules and the solver's place
  // evaluation behind the domain's place counts; the public holidays behind
  // the solver's holiday rule and the week-change preview. After the ports
  // of the placement, whose preview port this completes.
  InstallerPortsReglesEtSolveur();

  // The public-holiday service; the establishment, establishment-kind and
  // network-point services; countries, places, admission modalities and
  // resource relations.
  EnregistrerServiceJourFerie();
  EnregistrerServiceEtablissement();
  EnregistrerServiceGenreEtablissement();
  EnregistrerServicePointNet();
  EnregistrerServicePays();
  EnregistrerServiceLieu();
  EnregistrerServiceModaliteAdmission();
  EnregistrerServiceRelationRessources();

  // The base verification service; the letter and SMS tables with their
  // services; the publication settings with their service.
  EnregistrerServiceTests();
  EnregistrerTablesCourrier();
  EnregistrerTablesSMS();
  EnregistrerServiceLettreType();
  EnregistrerServiceCourrierEnvoye();
  EnregistrerServiceSMSType();
  EnregistrerServiceSMS();
  EnregistrerTablePublicationSurInternet();
  EnregistrerServicePublicationSurInternet();

  // Students, groups, TD groups, options and partitions; the resource
  // service's steps for students and partitions go through them.
  EnregistrerServiceEleve();
  EnregistrerServicePartition();
  EnregistrerServiceGroupe();
  EnregistrerServiceTD();
  EnregistrerServiceOption();

  // Teachers and their attached documents; the resource service's teacher
  // steps (quotas, documents of a deleted teacher) go through them.
  EnregistrerServiceProfesseur();
  EnregistrerServiceDocumentJoint();
  // Rooms (the resource service's room steps go through them); cursus,
  // modules and personalisations (a resource's personalisations go through
  // them); programmes and their contents.
  EnregistrerServiceSalle();
  EnregistrerServiceCursus();
  EnregistrerServiceModule();
  EnregistrerServicePersonnalisationCursus();
  EnregistrerServiceProgramme();
  EnregistrerServiceProgrammeContenu();
  // Room-reservation requests: the table of their resources and their
  // service, which the course service, the time service and the course
  // table reach for a request's link to its course.
  EnregistrerServiceDemandeReservation();
  // A course's student groups checked against its parts and weeks, and
  // corrected: a protected course's when its group gains or loses a
  // component, any course's when the course service changes its groups or
  // parts.
  InstallerPortsServiceGroupe({[](uint32_t cours, bool corriger) { return VerifierGroupesDuCoursNumero(cours, corriger); }});
  PortsServiceCours().VerifierGroupesDuCours = [](uint32_t cours) { VerifierGroupesDuCoursNumero(cours, true); };
  // A course just created or split is checked as the base verification checks
  // one course, without correcting; an anomaly refuses the call.
  PortsServiceCours().VerifierCoursNumero = [](uint32_t cours) { return VerifierCoursNumero(cours, false); };
  // A resource closed to the current user (a restricted room he neither owns
  // nor is granted) is refused to his courses, by the rule the resource and
  // room services apply; a room's access does not change from week to week.
  PortsServiceCours().RessourceProtegee = [](uint32_t ressource, uint64_t) { return RessourceProtegee(ressource); };

  // What the rules answer for the tables below them (a new resource's values,
  // the grids' availability writes, the course places after reading), then
  // the services (the deletion of a resource with everything that names it,
  // the service steps after reading). Last: they complete what the
  // registrations above installed.
  InstallerCrochetsDomaine();
  InstallerCrochetsServices();

  // The script of the whole base, first of the automatic exchanges after a
  // save or at closing.
  InstallerExportAutomatiqueSQL();
  // The courses' file, third of them: a save needs no display.
  InstallerExportAutomatiqueCours();
  InstallerImportAutomatiqueProfesseurs();
}

void EnregistrerUnitesMoteur() {
  VerrouMetaInfo verrou;
  EnregistrerMoteurTablesEtServices();
  EnregistrerMoteurServicesEtCrochets();
  // The course visibility the program installs last, where no screen gave one.
  InstallerVisibiliteCoursProgramme();
}

}  // namespace vt
