#pragma once
// The resources taken out of the sheet's courses (rows dragged out of the
// course sheet, or deleted there): each course and resource the user may
// change goes to the course service; refused courses are reported, then the
// displays refresh on the courses.

#include <cstdint>
#include <functional>
#include <vector>

namespace vt {

// The service call for one course and one resource; true when done. The
// course relations service unless the tests put another.
using TRetraitRessourceCours = std::function<bool(uint32_t cours, uint32_t ressource)>;
TRetraitRessourceCours& RetraitRessourceCours();

// Answers how many (course, resource) pairs were done.
uint32_t RetirerRessourcesCours(const std::vector<uint32_t>& ressources);

// A row dragged out of the sheet may be let go over a zoomed timetable or a
// weekly planning, which then show its resource instead of it being removed.

// Where the dragged row is: over the sheet, over a grid that takes rows (the
// zoomed timetable's panel, the weekly planning's grid), elsewhere.
enum class TZoneGlisserFiche : uint8_t { Fiche, Grille, Ailleurs };
// The ghost's text colour (BGR) on its white ground: navy over the sheet,
// green over a grid that takes rows, red where the row would be removed.
// A user who only consults removes nothing: navy elsewhere too while a
// zoomed timetable or weekly planning is shown.
uint32_t CouleurFantomeFiche(TZoneGlisserFiche zone, bool consultation, bool grillesAffichees);
// Whether the grids are to leave the row alone (message, no display): the
// course row, or a resource the user does not see.
bool GlisserFicheSansAffichage(int32_t categorie, bool ressourceVisible);
// Whether the grids get the row at all: by the current list genre (students,
// courses, booking requests; teachers, diplomas, groups and rooms while the
// teaching services are not shown).
bool DepotFicheSurGrilles(int32_t genreListe, bool affichageServices);

}  // namespace vt
