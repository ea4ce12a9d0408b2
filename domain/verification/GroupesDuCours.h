#pragma once
// The student groups of a course against its parts and its weeks. A group
// (a resource of genre Groupe) stands for the classes, TD groups and options
// it is made of; a course that holds a group must hold exactly the parts of
// one group with those components, and the group attends only in the weeks
// in which all of those parts attend.
//
// The check reads the course's relations; its corrections go through the
// course service (removing a group from the course, narrowing the weeks of
// its relation), whose refusals are not looked at here: the check still
// answers that a correction was needed.

#include <cstdint>

#include "foundation/text/TypesValeurs.h"

namespace vt {

// Checks the groups of course n against its potential weeks W and, with
// `corriger`, corrects them; answers whether a correction was needed. A
// father, a course that does not exist and a course without a group need
// none. The rule:
//   - two groups or more whose relations meet W: all of them leave;
//   - a course without any class, TD group or option: every group leaves;
//   - one group g meeting W: when a group h has exactly the course's parts
//     meeting W as components (GroupeDesPartiesDuCours) and g is h or has
//     h's components, g's relation keeps its weeks outside W and, inside W,
//     only those in which every part meeting W attends; otherwise g leaves.
// The cursor of the course relations is put back.
bool VerifierGroupesDuCoursNumero(uint32_t cours, bool corriger);
// The same on the current course (the course table's current record); false
// without one.
bool VerifierGroupesDuCours(bool corriger);

// The first group, in the order of the genre index, whose classes, TD groups
// and options are exactly the course's that meet its potential weeks; 0 when
// none.
uint32_t GroupeDesPartiesDuCours(uint32_t cours);
// Whether the two groups have the same classes, TD groups and options.
bool MemesComposantes(uint32_t groupe1, uint32_t groupe2);

enum class TypeConflitComposante : uint8_t { Aucun, Cours, Indisponibilite };
// A placed course of the component (not one of the group's) meets a placed
// course of the group on a common week and place; or the component (its
// diploma for a TD or option) is unavailable on a place and week of one.
TypeConflitComposante ConflitAjoutComposante(uint32_t composante, uint32_t groupe);

// Whether resource r may become a component of group g: 0 yes; 1 r is not a
// class, TD group or option, or g is not a group; 2 r, the class it belongs
// to or one of its own parts is in the group already; 3 r's courses clash
// with the group's; 4 r is unavailable at a placed course of the group; 5 r
// is g, or g does not exist.
uint32_t TesterAjoutComposante(uint32_t ressource, uint32_t groupe);
// False only when the group has a single component and has courses: its
// courses would be left without any part.
bool PeutSoustraireComposante(uint32_t groupe);

// The current resource has no linked resource (no composition link of its
// own); true without a current resource.
bool RessourceSansComposante();
// Adds to `total` the head count of the resource that counts: the one typed
// or the one computed from its students, as the configuration and its genre
// say.
void AjouterEffectifRessource(uint32_t ressource, uint32_t& total);
// The current resource, a class, TD group or option, is a component of the
// group (the group's composition names it); false for any other genre.
bool EstComposanteDuGroupe(uint32_t groupe);

}  // namespace vt
