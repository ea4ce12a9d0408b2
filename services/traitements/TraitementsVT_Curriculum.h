/*
 * Offers callers the curriculum operations as free functions, so that they handle neither
 * contracts nor tables. An operation may come in up to three forms: on a given number, on the
 * article under the cursor, and on an array. The cursor is the state these forms share: a creation
 * moves it, and a current-article call made next acts on the new article. Arrays are
 * TCardinalDynArray references, save for programmes and partitions, which take a TArrayOfNumero
 * pointer that may be nil. A bool is the whole answer, save where an output parameter adds the
 * failures or the new number.
 */
#pragma once
// Call wrappers of the curriculum contracts: subjects, subject contributions, cursus,
// modules, cursus personalisations and programmes. Each obtains its contract
// with the default accessor, cuts its short texts as the records hold them,
// and answers true on success, false on any failure; a creation leaves the
// kind's table on the new article; the current-article forms act on the
// article under the kind's cursor.

#include <cstdint>
#include <string>

#include "foundation/values/Tableaux.h"
#include "foundation/values/TableauxDynamiques.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

// ---- Subjects ----
bool CreerMatiere(const std::string& code, const std::string& libelle);
// Writes the imported fields in one contract call, the texts cut to 16, 30, 65 and 80 characters
// for code, label, long label and identifier.
bool ModifierChampsImportationMatiere(uint32_t matiere, const std::string& code, const std::string& libelle,
                                      const std::string& libelleLong, uint32_t maxHeuresJour, uint32_t maxHeuresHebdo,
                                      const std::string& identifiant);
// The subject is the one under the cursor at the moment of the call.
bool ModifierChampsImportationMatiereCourante(const std::string& code, const std::string& libelle,
                                              const std::string& libelleLong, uint32_t maxHeuresJour,
                                              uint32_t maxHeuresHebdo, const std::string& identifiant);
// Cut to 16 characters.
bool ModifierCodeMatiere(uint32_t matiere, const std::string& code);
// Cut to 30 characters.
bool ModifierLibelleMatiere(uint32_t matiere, const std::string& libelle);
// Cut to 65 characters, as the long label of an import.
bool ModifierNomCompletMatiere(uint32_t matiere, const std::string& nomComplet);
// Cut to 80 characters.
bool ModifierIdentifiantMatiere(uint32_t matiere, const std::string& identifiant);
bool ModifierIdentifiantMatiereCourante(const std::string& identifiant);
bool ModifierCoeffMatiere(uint32_t matiere, uint32_t coeff);
bool ModifierCoeffMatiereCourante(uint32_t coeff);
// An empty array succeeds without a call. Otherwise the service goes on past a subject that fails,
// so false can mean that part of the array was changed; the other array setters of subjects behave
// alike.
bool ModifierMHJDuTableauMatieres(const TCardinalDynArray& matieres, uint32_t maxHeuresJour);
bool ModifierMHHDuTableauMatieres(const TCardinalDynArray& matieres, uint32_t maxHeuresHebdo);
bool ModifierMaxHeuresJourMatiere(uint32_t matiere, uint32_t maxHeuresJour);
bool ModifierMaxHeuresHebdoMatiere(uint32_t matiere, uint32_t maxHeuresHebdo);
bool ModifierCouleurMatiere(uint32_t matiere, TColor couleur);
bool ModifierCouleurTableauMatieres(const TCardinalDynArray& matieres, TColor couleur);
bool ModifierPublicationMatiere(uint32_t matiere, bool publie);
bool ModifierPublicationMatiereCourante(bool publie);
bool ModifierPublicationTableauMatieres(const TCardinalDynArray& matieres, bool publie);
bool ModifierNonImprimableMatiere(uint32_t matiere, bool nonImprimable);
bool ModifierNonImprimableMatiereCourante(bool nonImprimable);
bool ModifierProprioTableauMatieres(const TCardinalDynArray& matieres, const std::string& utilisateur);
// Goes on past a subject that fails.
bool EffacerIdentifiantTableauMatieres(const TCardinalDynArray& matieres);
// On failure `echecs`, when given, receives the subjects whose deletion failed.
bool SupprimerTableauMatieres(const TCardinalDynArray& matieres, TCardinalDynArray* echecs = nullptr);

// ---- Subject contributions ----
bool AjouterApportALaMatierePourLElementDuGenre(int32_t quotite, uint32_t matiere, uint32_t element,
                                                TypeGenreApport genre, bool avecAjout, uint32_t type);
// Replaces quotite, subject, element and type together; `genre` must be the kind `element` belongs
// to, as the pair is passed as one.
bool ModifierApportMatiere(uint32_t apport, int32_t quotite, uint32_t matiere, uint32_t element, TypeGenreApport genre,
                           uint32_t type);
bool ModifierApportMatiereCourant(int32_t quotite, uint32_t matiere, uint32_t element, TypeGenreApport genre,
                                  uint32_t type);
// Changes this value alone; it is signed, and the wrapper checks no range.
bool ModifierQuotiteApportMatiere(uint32_t apport, int32_t quotite);
bool ModifierQuotiteApportMatiereCourant(int32_t quotite);
bool ModifierTypeApportMatiere(uint32_t apport, uint32_t type);
bool ModifierTypeApportMatiereCourant(uint32_t type);
bool SupprimerApportMatiere(uint32_t apport);
bool SupprimerApportMatiereCourant();
// Goes on past a contribution that fails; an empty array makes no call.
bool SupprimerTableauApportsMatiere(const TCardinalDynArray& apports);

// ---- Cursus ----
bool CreerCursus(const std::string& code, const std::string& libelle);
// Cut to 50 characters.
bool ModifierLibelleCursus(uint32_t cursus, const std::string& libelle);
bool ModifierLibelleCursusCourant(const std::string& libelle);
// Cut to 20 characters.
bool ModifierCodeCursus(uint32_t cursus, const std::string& code);
bool ModifierCodeCursusCourant(const std::string& code);
bool SupprimerTableauCursus(const TCardinalDynArray& cursus);
bool AjouterModuleAuCursus(uint32_t cursus, uint32_t module);
// Takes the modules by their own numbers, not by those of their links to the cursus.
bool EnleverTableauModulesDuCursus(uint32_t cursus, const TCardinalDynArray& modules);

// ---- Modules ----
bool CreerModule(const std::string& libelle);
// Code first, then label, as for CreerCursus; cut to 20 and 50 characters.
bool CreerModuleAvecCode(const std::string& code, const std::string& libelle);
bool ModifierLibelleModule(uint32_t module, const std::string& libelle);
bool ModifierLibelleModuleCourant(const std::string& libelle);
bool ModifierCodeModule(uint32_t module, const std::string& code);
bool ModifierCodeModuleCourant(const std::string& code);
bool SupprimerTableauModules(const TCardinalDynArray& modules);

// ---- Cursus personalisations ----
bool CreerOuModifierPersonnalisationCursus(uint32_t ressource, uint32_t apport, uint32_t calendrier, uint32_t periode);
bool CreerOuModifierCochePersonnalisationCursus(uint32_t ressource, uint32_t apport, bool coche);
bool MettreA0CalendrierPersonnalisationCursus(uint32_t personnalisation);
// Acts on the personalisation the cursor is on, which is where a successful CreerOuModifier call
// leaves it.
bool MettreA0CalendrierPersonnalisationCursusCourante();
bool SupprimerPersonnalisationCursus(uint32_t personnalisation);
bool SupprimerPersonnalisationCursusCourante();

// ---- Programmes ----
// The new programme also in `programme` (0 on failure).
bool CreerProgramme(uint32_t ressource, const std::string& nom, uint32_t& programme);
// Cut to 40 characters, as at creation.
bool ModifierNomProgramme(uint32_t programme, const std::string& nom);
// Nil or empty succeeds without a call; a programme that fails does not stop the others.
bool SupprimerTableauProgrammes(TArrayOfNumero* programmes);

// ---- Partitions ----
bool CreerPartition(const std::string& nom, uint32_t classe);
// Stops at the first diploma that refuses (the whole array is undone).
bool CreerPartitionPourTableauClasse(const std::string& nom, TArrayOfNumero* classes);
// Nil or empty succeeds without a call; the first class that fails stops the renaming.
bool ModifierNomPartitionPourTableauClasses(TArrayOfNumero* classes, const std::string& ancienNom,
                                            const std::string& nouveauNom);
// Goes on past a partition that fails, unlike the two calls above it.
bool SupprimerTableauPartitions(TArrayOfNumero* partitions);

// ---- Resource relations ----
bool SupprimerRelationRessources(uint32_t relation);
// Takes the relation under the cursor, so the table must be positioned on it first.
bool SupprimerRelationRessourcesCourante();

}  // namespace vt
