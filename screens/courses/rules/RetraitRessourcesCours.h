#pragma once
// The resources taken out of the sheet's courses (rows dragged out of the
// course sheet, or deleted there). One resource is first checked on every
// course: a course the user may not take it from, or whose last resource it
// is, stays as it is and is named in the question; when no course is left
// nothing is removed. The user always confirms, then each course and
// resource goes to the course service under a wait screen; refused courses
// are reported, then the displays refresh on the courses.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupEditeCertainsCoursNePeuventEtreTraites, "Certains cours ne peuvent pas être traités :")
VT_TEXTE(SupEditeCoursProteges, "%d cours protégé(s)")
VT_TEXTE(SupEditePour, "pour")
VT_TEXTE(SupEditeCoursAvecDerniereRessource, "cours, il s'agit de la dernière ressource du cours")
VT_TEXTE(SupEditeRetraitRessourcesDuCours, "Voulez-vous retirer ces ressources de la sélection ?")
VT_TEXTE(SupEditeVoulezVousSupprimerRessResteSelection,
         "Voulez-vous supprimer la ressource du reste de la sélection ?")
inline const TChaineRessource Retrait_SuppressionImpossible{"SupEditeSuppressionImpossible", "Suppression impossible"};
inline const TChaineRessource Retrait_VoulezVousSupprimer{"SupConstVoulez-vous_supprimer_la_ressource_de_la7",
                                                          "Voulez-vous supprimer la ressource de la sélection ?"};

// What the check of one resource found among the courses that hold it.
struct TypeControleRetrait {
  uint32_t Cours = 0;
  // The user may not take the resource from them.
  uint32_t Proteges = 0;
  // It is their last resource in the processing weeks.
  uint32_t DerniereRessource = 0;
  bool Aucun() const { return Cours > 0 && Proteges + DerniereRessource >= Cours; }
};
// The lines naming the courses left alone, empty when none is; headed by
// "some courses cannot be treated" while others remain.
std::string MessageRetraitRessource(const TypeControleRetrait& controle);
// The question asked before the removal.
std::string QuestionRetraitRessources(const std::string& message, size_t ressources);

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
