#pragma once
// The course wrappers: screens, imports, the grid, the placement engine and
// the repair of a base never call IServiceCours directly but one of these
// routines, one per contract method and, for most array methods, a second
// form for a single course. Each obtains the contract with ServiceCours(),
// passes its arguments in the contract's order and turns the result into a
// Boolean, a course number, a count or an output array.
//
// Guards: a refusal raised as EResultat, or "Service non recensé" when the
// contract is not registered, becomes the routine's failure answer; any
// other exception (a fault, not a refusal) goes on to the caller.
//
// Array forms make no call for an empty array (Boolean answer true, counts
// 0, output untouched); otherwise they clear the output first, and set it to
// a copy of the input when the call raised. Single-course forms answer the
// first course of the method's output, or the course given when the call
// raised or gave none, so that the caller keeps working on the same course.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/values/Association.h"
#include "foundation/text/TypesValeurs.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt {

// The three counts of the availability changes of an array.
struct TypeResultatsDisponibilites {
  uint32_t TotalementTraites = 0;
  uint32_t TraitesPartiellement = 0;
  uint32_t Proteges = 0;
};

// ---- Creation -------------------------------------------------------------------------

// A mobile course (no course weeks yet, the weeks given as potential weeks);
// on success the course table is made current on it.
bool CreerCoursParService(uint32_t matiere, uint32_t duree, TAssociationCardinalDomaine& ressources,
                          bool variable, const TypeDomaineHebdomadaire& semaines, int32_t nombreSemaines,
                          bool cumulable);
// A course whose course and potential weeks are the weeks given.
bool CreerCoursSurDomaineParService(uint32_t matiere, uint32_t duree, TAssociationCardinalDomaine& ressources,
                                    const TypeDomaineHebdomadaire& semaines, bool variable);
// Every resource on the same weeks; the new course, 0 on failure.
uint32_t CreerCoursDesRessourcesParService(uint32_t matiere, uint32_t duree, const TCardinalDynArray& ressources,
                                           const TypeDomaineHebdomadaire& semaines, bool variable);
void DupliquerTableauCoursParService(const TCardinalDynArray& cours, const TypeDomaineHebdomadaire& reference,
                                     TCardinalDynArray& copies);

// ---- Properties -------------------------------------------------------------------------

bool AjouterRessourceCoursParService(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                     bool affectationPartielle);
uint32_t ModifierPonderationCoursParService(uint32_t cours, uint32_t ponderation,
                                            const TypeDomaineHebdomadaire& traitement);
uint32_t ModifierPonderationTableauParService(const TCardinalDynArray& cours, uint32_t ponderation,
                                              const TypeDomaineHebdomadaire& traitement, TCardinalDynArray& dest);
uint32_t ModifierPonderationT2CoursParService(uint32_t cours, uint32_t ponderation,
                                              const TypeDomaineHebdomadaire& traitement);
uint32_t ModifierPonderationT2TableauParService(const TCardinalDynArray& cours, uint32_t ponderation,
                                                const TypeDomaineHebdomadaire& traitement, TCardinalDynArray& dest);
uint32_t ModifierTypologieCoursParService(uint32_t cours, uint32_t typologie,
                                          const TypeDomaineHebdomadaire& traitement);
uint32_t ModifierTypologieTableauParService(const TCardinalDynArray& cours, uint32_t typologie,
                                            const TypeDomaineHebdomadaire& traitement, TCardinalDynArray& dest);
uint32_t ModifierSiteCoursParService(uint32_t cours, uint32_t site, const TypeDomaineHebdomadaire& traitement);
uint32_t ModifierSiteTableauParService(const TCardinalDynArray& cours, uint32_t site,
                                       const TypeDomaineHebdomadaire& traitement, TCardinalDynArray& dest);
bool ModifierProtectionCoursParService(uint32_t cours, TypeProtectionAcces protection,
                                       const std::string& proprietaire);
bool CreerProtectionCoursParService(uint32_t cours, const TypeAdministre& administre);
bool SupprimerProtectionCoursParService(uint32_t protection);
void MAJRelationsCoursPourPereParService(uint32_t cours);
uint32_t ModifierMemoCoursParService(uint32_t cours, const TypeChaineCourte255& memo,
                                     const TypeDomaineHebdomadaire& traitement);
uint32_t ModifierMemoTableauParService(const TCardinalDynArray& cours, const TypeChaineCourte255& memo,
                                       const TypeDomaineHebdomadaire& traitement, TCardinalDynArray& dest);
bool ModifierMatiereCoursPereParService(uint32_t cours, uint32_t matiere);
bool ModifierMatiereTableauPereParService(const TCardinalDynArray& cours, uint32_t matiere);
uint32_t ModifierMatiereCoursParService(uint32_t cours, uint32_t matiere, const TypeDomaineHebdomadaire& traitement);
uint32_t ModifierDureeTableauParService(const TCardinalDynArray& cours, uint32_t duree, bool parLeHaut,
                                        bool autoriseSurIndisponibilite, const TypeDomaineHebdomadaire& traitement,
                                        TCardinalDynArray& dest);
bool ModifierEffectifCoursParService(uint32_t cours, uint32_t effectif);
bool ModifierEffectifTableauParService(const TCardinalDynArray& cours, uint32_t effectif, uint32_t& nombre);
bool ModifierStatusExportTableauParService(const TCardinalDynArray& cours, TypeStatusExportationVerdane status,
                                           uint32_t& nombre);
bool ModifierRegroupementCoursParService(uint32_t cours, uint32_t regroupement);
bool ModifierRegroupementTableauParService(const TCardinalDynArray& cours, uint32_t regroupement, uint32_t& nombre);
uint32_t ModifierProprietesPlacementTableauParService(const TCardinalDynArray& cours, bool fractionnable,
                                                      TypeMobiliteCours mobilite);

// ---- Placement and states -----------------------------------------------------------------

// Told after a course was placed, moved or unplaced through the routines
// below: the course given and the course that carries the change (the same
// or the one the service made of it); not told of a refusal. The shown grids
// fill it at start, so that their blocks follow whichever screen made the
// change. Answers the previous one; an empty function tells nobody.
using TSuiviPlacementCours = std::function<void(uint32_t avant, uint32_t apres)>;
TSuiviPlacementCours InstallerSuiviPlacementCours(TSuiviPlacementCours suivi);

// The course that carries the place, 0 when refused.
uint32_t ModifierPlaceCoursParService(uint32_t cours, uint32_t place, TypeEtatCours etat,
                                      const TypeDomaineHebdomadaire& semaines, bool forcerSurBleu,
                                      bool forcerSurRouge, bool placementSurJourFerie,
                                      TypeEnsembleEtatCours etatsVerrouilles,
                                      const TypeDomaineHebdomadaire& traitement);
uint32_t DepositionnerCoursParService(uint32_t cours, TypeEnsembleEtatCours etatsVerrouilles,
                                      const TypeDomaineHebdomadaire& traitement);
uint32_t DepositionnerTableauParService(const TCardinalDynArray& cours, TypeEnsembleEtatCours etatsVerrouilles,
                                        const TypeDomaineHebdomadaire& traitement, TCardinalDynArray& dest);
uint32_t RendreNonPlacableCoursParService(uint32_t cours);
uint32_t RendreNonPlacableTableauParService(const TCardinalDynArray& cours, TCardinalDynArray& dest);
uint32_t RendrePlacableTableauParService(const TCardinalDynArray& cours, TCardinalDynArray& dest);
bool VerrouillerTableauParService(const TCardinalDynArray& cours, uint32_t& nombre);
bool DeverrouillerTableauParService(const TCardinalDynArray& cours, uint32_t& nombre);

// ---- Resources, availabilities, deletion ---------------------------------------------------

bool RemplacerRessourcesTableauParService(const TCardinalDynArray& cours, TCardinalDynArray& dest,
                                          uint32_t ancienne, const TCardinalDynArray& nouvelles,
                                          const TypeDomaineHebdomadaire& traitement, bool affectationPartielle);
TypeResultatsDisponibilites AjouterUneDisponibiliteTableauParService(
    const TCardinalDynArray& cours, TypeGenreDisponibilite genre, const TypeDomaineHebdomadaire& semaines,
    uint32_t premierJour, uint32_t dernierJour, uint32_t premierePlace, uint32_t dernierePlace);
TypeResultatsDisponibilites EnleverUneDisponibiliteTableauParService(
    const TCardinalDynArray& cours, TypeGenreDisponibilite genre, const TypeDomaineHebdomadaire& semaines,
    uint32_t premierJour, uint32_t dernierJour, uint32_t premierePlace, uint32_t dernierePlace);
bool AjouterDisponibiliteCoursParService(uint32_t cours, uint32_t debut, uint32_t fin,
                                         const TypeDomaineHebdomadaire& semaines, TypeGenreDisponibilite genre);
bool EnleverDisponibiliteCoursParService(uint32_t cours, uint32_t debut, uint32_t fin,
                                         const TypeDomaineHebdomadaire& semaines, TypeGenreDisponibilite genre);
bool SupprimerDisponibilitesDuGenreParService(uint32_t cours, TypeGenreDisponibilite genre);
bool SupprimerCoursParService(uint32_t cours, const TypeDomaineHebdomadaire& traitement,
                              TypeEnsembleEtatCours etatsVerrouilles);
// echecs: the number of courses that failed.
bool SupprimerTableauCoursParService(const TCardinalDynArray& cours, const TypeDomaineHebdomadaire& traitement,
                                     TypeEnsembleEtatCours etatsVerrouilles, uint32_t& echecs);

// ---- Compaction, splitting, weeks ----------------------------------------------------------

// While a placement calculation runs, father and simple courses are not
// compacted (the course is answered without any call).
uint32_t CompacterCoursParService(uint32_t cours);
void CompacterTableauParService(const TCardinalDynArray& cours, TCardinalDynArray& dest);
bool FractionnerCoursParService(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t nombreSemaines,
                                uint32_t& coursDansFraction, uint32_t& coursHorsFraction);
// While one course is cut week by week and nothing but its cuts changes its
// family, the weeks its placed brothers take are kept from one cut to the
// next: each cut of a son listed and read all its brothers again. The
// course's split reads them (Freres()) only within such a scope, and only
// for the son and father of the cut before.
struct TFreresPlacesDecoupe {
  uint32_t pere = 0, fils = 0;
  uint64_t semaines = 0;
};
class TDecoupeParSemaine {
 public:
  TDecoupeParSemaine() noexcept;
  ~TDecoupeParSemaine();
  TDecoupeParSemaine(const TDecoupeParSemaine&) = delete;
  TDecoupeParSemaine& operator=(const TDecoupeParSemaine&) = delete;
  // Null outside a scope.
  static TFreresPlacesDecoupe* Freres() noexcept;

 private:
  TFreresPlacesDecoupe freres_;
  TDecoupeParSemaine* englobante_;
};
void ModifierDomainesTableauParService(const TCardinalDynArray& cours, const TypeDomaineHebdomadaire& dpAAjouter,
                                       const TypeDomaineHebdomadaire& dpAEnlever,
                                       const TypeDomaineHebdomadaire& dcAAjouter,
                                       const TypeDomaineHebdomadaire& dcAEnlever, bool viaPeriode,
                                       int32_t nouveauNombreSeances, bool forcer,
                                       TypeEnsembleEtatCours etatsVerrouilles, bool placementSurJourFerie,
                                       uint32_t placeFuture, bool forcerPlacement, bool deplacerEnlevesVersAjoutes,
                                       const TypeDomaineHebdomadaire& periodeAffichage, TCardinalDynArray& dest);
uint32_t ModifierDomaineRessourceTableauParService(uint32_t ressource, const TCardinalDynArray& cours,
                                                   const TypeDomaineHebdomadaire& aAjouter,
                                                   const TypeDomaineHebdomadaire& aEnlever, bool creerSiInexistante,
                                                   bool affectationPartielle, bool remplacement);

// ---- Course relations ---------------------------------------------------------------------

// On success the relations table is made current on the new relation.
bool CreerRelationCoursParService(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
bool ModifierRelationCoursParService(uint32_t relation, const TypeDomaineHebdomadaire& semaines);
bool SupprimerRelationCoursParService(uint32_t relation, bool aussiLesFils);
bool SupprimerRelationsCoursRessourceParService(uint32_t cours, uint32_t ressource);

}  // namespace vt
