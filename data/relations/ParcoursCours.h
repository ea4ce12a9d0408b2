#pragma once
// The walks that cross the resources, the courses, the course relations and
// the composition links: which courses a resource takes part in over some
// weeks, which resources a course uses, which rooms make up a room group,
// which class a TD group or option belongs to, how many resources of a kind
// a list shows. They keep nothing; each leaves the tables' current records
// as its comment says, so that callers may nest them.
//
// A callback reads the current records and answers true to stop the walk;
// the walker then answers true. (What older code passed as a routine with
// an untyped data pointer is a closure here.)
//
// A room group's consecutive relations with the same course are one run:
// with "separately" off they are handled as one relation whose weeks are
// their union, the relation cursor on the run's last relation.
//
// Walks and counts of a kind skip only what TRessource::EstRessourceParDefaut
// accepts, as the resource table's own walks do.

#include <cstdint>

#include "data/relations/RelationsCours.h"
#include "data/ressources/RelationRessources.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// ---- Courses of a resource -------------------------------------------------------------

// For each relation of the current resource that passes the course test
// (its weeks meet W, and those weeks meet the course's potential weeks,
// unless toutesSemaines), with the relation, its course and the resource
// current during the call; the three cursors are restored at the end.
bool ParcourirCoursDeLaRessource(const TAppelParcours& appel, bool separement, uint64_t semaines,
                                 bool inclureVides, bool toutesSemaines);
// For each resource given that exists (every one, whatever the answers).
void ParcourirCoursDesRessources(const TCardinalDynArray& ressources, uint64_t semaines, const TAppelParcours& appel);
// The courses of resource n that pass the course test, one entry per
// relation or run, in walk order; moves no cursor.
void CoursDeLaRessource(uint32_t ressource, bool separement, bool toutesSemaines, bool inclureVides,
                        uint64_t semaines, bool placesSeulement, TCardinalDynArray& cours);
// The same walk straight over the table's index, without the course's
// weeks tested; the course current during the call.
bool ParcourirCoursDeLaRessourceParIndex(bool toutesSemaines, uint64_t semaines, const TAppelParcours& appel);
// The current room and every room whose room group it is, each in turn.
bool ParcourirCoursDeLaSalleEtDeSesSalles(const TAppelParcours& appel, bool separement, uint64_t semaines,
                                          bool inclureVides, bool toutesSemaines);

// ---- Resources of a course -------------------------------------------------------------

// The distinct resources of the relations of the course whose weeks meet W
// (every one with toutesSemaines), ascending; moves no cursor.
void RessourcesDuCours(uint32_t cours, bool toutesSemaines, uint64_t semaines, TCardinalDynArray& ressources);
// For each resource of the current course (a room group's run once, or each
// of its relations with separement), the relation and resource current
// during the call; the course cursor stays on the course.
bool ParcourirRessourcesDuCours(const TAppelParcours& appel, bool separement, uint64_t semaines,
                                bool toutesSemaines);
// For each relation of genre g of the current course whose weeks meet W; a
// room group is passed once per relation, the cursor on its run's last one.
bool ParcourirRessourcesDuGenreDuCours(TypeGenreRessource genre, const TAppelParcours& appel, uint64_t semaines,
                                       bool toutesSemaines);
uint32_t NombreRessourcesDuCours(uint32_t cours);

// ---- Composition links and partitions ----------------------------------------------------

// The rooms of the current room group (the group's own link left out).
bool ParcourirSallesDuGroupeCourant(const TAppelParcours& appel);
// The class of the current TD group or option, made current.
bool ParcourirClasseDeLaPartieCourante(const TAppelParcours& appel);
// The partitions of the current class: of its options (empty name) or of its
// TD groups (named), the partition current during the call.
bool ParcourirPartitionsDeLaClasseCourante(TypeGenreRessource genre, const TAppelParcours& appel);
// The members of a partition (its TD groups or options).
uint32_t NombreRessourcesDeLaPartition(uint32_t partition);
// The composition links of first kind k: mode 0 every one, 1 those shown,
// 2 those shown and marked (in display order); the link current during the
// call, and only those whose second kind is k unless tousGenres2.
bool ParcourirRelationsRessourcesDuGenre(int32_t mode, TypeGenreRessource genre, const TAppelParcours& appel,
                                         bool tousGenres2);

// ---- Counts of a kind -------------------------------------------------------------------

// Mode 0: the resources of the kind (its default article left out); mode 1:
// the links shown of that kind (first kind the class for a TD group or an
// option); mode 2: those also marked; another mode 0.
uint32_t NombreRessourcesDuGenre(TypeGenreRessource genre, int32_t mode);
uint32_t NombreRelationsMarqueesDesGroupes();
uint32_t NombreRessourcesDuGenreEtendu(TypeGenreRessource genre, int32_t mode, bool etendu);
// The counts' callback: adds 1 to the counter, answers false.
TAppelParcours IncrementerCompteur(int32_t& compteur);

}  // namespace vt
