#pragma once
// The texts that describe a student on screen: its diplomas, TD groups,
// options and groups in the user's list formats, its e-mail, the profile of
// its owner, and the student's own label. The student list draws its columns
// with them; prints, sent letters and text messages reuse them. "Current"
// means the current record of the student table.

#include <cstdint>
#include <string>

namespace vt {

// The diplomas of the current student, in the resource table's order of
// kind, partition and name.
std::string TexteClassesEleveCourant();
// The diplomas of student n, in the order of its membership links.
std::string TexteClassesEleve(uint32_t eleve);
// The TD groups (options) of the current student; with enLignes the items
// are put one a line ("\r\n") instead of ", ".
std::string TexteTDEleveCourant(bool enLignes = false);
std::string TexteOptionsEleveCourant(bool enLignes = false);
// The groups that hold one of the current student's diplomas, TD groups or
// options, each once, in the resource table's name order.
std::string TexteGroupesEleveCourant();
std::string TexteEmailEleveCourant();
// The user group that the login owning the current student has in the base.
std::string TexteProfilEleveCourant();
// The label of student n in the user's list format, marked.
std::string LibelleEtudiantSelonAffichage(uint32_t eleve);

}  // namespace vt
