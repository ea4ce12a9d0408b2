#pragma once
// The registration of the columns and the sorts at start: the per-user
// parameters read and write the column block and the sort choices through
// them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/TypesValeurs.h"
#include "database/services/TypesNoyau.h"

namespace vt {

// The answer the resource sorts get for a figure of the tables (visibility,
// civility, status, cursus, calendar, owner key, owner's profile); nothing
// for the figures of other layers.
std::optional<int64_t> ValeurTriRessource(TypeGenreRessource genre, std::string_view colonne, uint32_t ressource);
// Whether an owner reference is empty; the place, among the user groups by
// name, of the owner's group for the open base (0 when he has none there).
bool SansProprietaire(const TypeReferenceUtilisateur& proprietaire);
int64_t PositionProfilProprietaire(const TypeReferenceUtilisateur& proprietaire);
// The places of a resource's sub-families in the first family of its kind.
std::vector<uint32_t> RangsSousFamillesRessource(TypeGenreRessource genre, uint32_t ressource);

// A course's key for a column whose figure lies in the tables around the
// course (teachers, classes, rooms, subject, typology, weightings, memo,
// subject colour, owner and profile, placed and annual durations, site,
// computed headcount, room request); nothing for the others.
std::optional<int64_t> ValeurTriCours(std::string_view colonne, uint32_t cours);
// The duration agreement of a course's family (a child judged with its
// parent), which the duration key of the course sort asks.
bool AccordDureeCours(uint32_t cours);
// A subject's key for the visibility, profile and family columns.
std::optional<int64_t> ValeurTriMatiere(std::string_view colonne, uint32_t matiere);
// Whether the user's list format of that kind shows the code first.
bool FormatListeAvecCode(TypeGenreRessource genre);
// A student's text for a column of the student list (name, classes,
// e-mail, birth date as yyyymmdd, flags as "1" or empty...); nothing for a
// column whose text no table gives (presence days) or an unknown student.
std::optional<std::string> TexteTriEleve(std::string_view colonne, uint32_t eleve);

// Fills the column and sort sections of the per-user parameters, the
// resorting of the lists after a reading and the rebuilding of the
// teaching-service criteria, the sub-family places of the resource sorts,
// the column editor's mark of a modified base, the students' sort
// texts; builds the column table.
void InstallerColonnesListes();

}  // namespace vt
