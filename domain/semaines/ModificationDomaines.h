#pragma once
// The check of a change of a course's weeks (potential weeks, course weeks,
// number of lessons) before the weeks screen confirms it and before the
// course service applies it, and the courses whose relations do not cover
// their potential weeks.
//
// The check runs on a copy of the course: the course table is never written,
// so a refusal or an exception in the middle of the checks leaves the course
// as it was.

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "data/fiche/SyntheseSemaines.h"
#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

// One change of weeks.
struct TypeParametresModificationDomaines {
  TypeDomaineHebdomadaire ADPAAjouter;
  TypeDomaineHebdomadaire ADPAEnlever;
  TypeDomaineHebdomadaire ADCAAjouter;
  TypeDomaineHebdomadaire ADCAEnlever;
  bool ADAffecteViaPeriode = false;
  int32_t ANouvNbSeances = 0;
  bool AOnForce = false;
  // Bit n for the course state n whose courses are locked.
  uint8_t AEtatsOuLeVerrouillageEstActifEnMono = 0;
  bool APlacementSurJourFerie = false;
  uint32_t APlaceFutur = 0;
  bool AOnForcePlacementCours = false;
  bool ADeplacementDomaineAEnleverVersDomaineAJouter = false;
  TypeDomaineHebdomadaire APeriodeAffichage;
};

// The courses a change may treat, and those it refuses.
struct TypeCoursModifiables {
  std::vector<uint32_t> modifiables;
  std::vector<uint32_t> refuses;
};

enum TypeReponseModificationDomaines : uint8_t {
  ModificationValide = 0,
  ModificationSansEffet = 1,
  ModificationRefusee = 2,
  ModificationIncoherente = 3,
};

// What the check reads of the course table: the current course with its
// family (see TypeCoursPourSynthese), whether the user may change it, and
// the locked weeks of the base.
struct TypePortModificationDomaines {
  std::function<bool(TypeCoursPourSynthese& cours)> CoursCourant;
  std::function<bool()> CoursCourantProtege;
  std::function<TypeDomaineHebdomadaire()> SemainesVerrouillees;
};
void InstallerPortModificationDomaines(TypePortModificationDomaines port);
const TypePortModificationDomaines& PortModificationDomaines();

// The check of the change on the course as given. With garder on, the change
// keeps the weeks as the checks trimmed them (the service then applies it
// only on ModificationValide); otherwise it is left as it came.
uint8_t VerifierModificationDomainesCours(const TypeCoursPourSynthese& cours, bool protege,
                                          const TypeDomaineHebdomadaire& verrouillees,
                                          TypeParametresModificationDomaines& modification, bool garder);
// The same on the current course through the port; refused without one.
uint8_t VerifierModificationDomaines(TypeParametresModificationDomaines& modification, bool garder);

// Flags of the preview of a change.
enum : uint8_t {
  ImpactUneSeanceNonPlacee = 1,
  ImpactSeancesNonPlacees = 2,
  ImpactUneSeancePlacee = 4,
  ImpactSeancesPlacees = 8,
  ImpactUneSeanceFeriee = 16,
  ImpactSeancesFeriees = 32,
  ImpactContrainteSecondairePartielle = 64,
  ImpactContrainteSecondaire = 128,
};

// What the preview needs besides the course table and the solver.
struct TypePortImpactModification {
  // The public-holiday weeks among the weeks for the weekday of the place.
  std::function<TypeDomaineHebdomadaire(uint32_t place, const TypeDomaineHebdomadaire& semaines)> JoursFeries;
  // The weeks displayed in the user's parameters, and the evaluation options.
  std::function<TypeDomaineHebdomadaire()> SemainesAffichees;
  std::function<int32_t()> OptionsEvaluation;
  // Opens a transaction, applies the change to the course through the
  // course service, calls the routine with the first course answered, and
  // cancels the transaction whatever happened.
  std::function<void(uint32_t cours, const TypeParametresModificationDomaines& modification,
                     const std::function<void(uint32_t coursModifie)>& simulation)>
      Simuler;
};
void InstallerPortImpactModification(TypePortImpactModification port);
const TypePortImpactModification& PortImpactModification();

// The preview of the change for a course that is not a father; for a father
// the flags of its sons together.
uint8_t ImpactModificationDomaines(uint32_t cours, const TypeParametresModificationDomaines& modification);
uint8_t ImpactModificationDomainesFamille(uint32_t cours, const TypeParametresModificationDomaines& modification);

// One relation of a course: the kind of its resource and its weeks.
struct TypeRelationSemaines {
  TypeGenreRessource genre;
  TypeDomaineHebdomadaire semaines;
};
// Whether two relations of the same kind (classes, tutorial groups and
// options counting as one kind) share a week of the given weeks; the
// relations are in the order of their kinds.
bool RessourcesMultiplesParSemaine(const std::vector<TypeRelationSemaines>& relations,
                                   const TypeDomaineHebdomadaire& semaines);

// A course whose relations' weeks differ from its expected potential weeks
// (its father's for a mobile son); with nonVerrouilleesSeules, only when an
// expected week that no relation covers is not locked.
struct TypeCoursRelations {
  uint32_t cours = 0;
  bool pere = false;
  TypeDomaineHebdomadaire semainesAttendues;
  TypeDomaineHebdomadaire semainesRelations;
};
bool EstCoursRelationsIncoherent(const TypeCoursRelations& c, const TypeDomaineHebdomadaire& verrouillees,
                                 bool nonVerrouilleesSeules);
std::set<uint32_t> CoursRelationsIncoherentes(const std::vector<TypeCoursRelations>& cours,
                                              const TypeDomaineHebdomadaire& verrouillees,
                                              bool nonVerrouilleesSeules);

// What the repair of course relations reads and calls.
struct TypePortRelationsIncoherentes {
  // Every course of the table in its first order, fathers included.
  std::function<std::vector<TypeCoursRelations>()> Cours;
  std::function<bool(uint32_t cours, TypeCoursXi& enregistrement)> Lire;
  // The relations of the course in the order of their kinds.
  std::function<std::vector<TypeRelationSemaines>(uint32_t cours)> Relations;
  // The resources of the course with the weeks of their relation, a
  // resource of several rooms once.
  std::function<std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>(uint32_t cours)> Ressources;
  std::function<TypeDomaineHebdomadaire(uint32_t cours)> PotentielPere;
  // The resource's weeks in the course grow by the weeks (the service's
  // failures are not reported).
  std::function<void(uint32_t ressource, uint32_t cours, const TypeDomaineHebdomadaire& ajouter)> AjouterSemaines;
  std::function<TypeDomaineHebdomadaire()> SemainesVerrouillees;
};
void InstallerPortRelationsCoursIncoherentes(TypePortRelationsIncoherentes port);
const TypePortRelationsIncoherentes& PortRelationsCoursIncoherentes();
// Over the table through the port.
std::set<uint32_t> CoursRelationsIncoherentes(bool nonVerrouilleesSeules);
// Gives the resources of each incoherent mobile course the weeks they miss,
// unless two resources of one kind share a week of the course.
void ReparerRelationsCours();

// A routine for the walk over a father's sons (ParcourirCoursFils): the
// weeks of the visited son's relation homologous to the current relation are
// added to the weeks at cumul (a TypeDomaineHebdomadaire); true, ending the
// walk, once they hold every week; false when the son has no such relation.
// The relations table is left where it was.
bool CumulerRelationHomologue(void* cumul);

}  // namespace vt
