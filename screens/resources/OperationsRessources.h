#pragma once
// What the resource lists and their displays do to their selection: delete
// it after the checks of protection, use and group components, add and take
// away the components of a student group, and give a room resource a number
// of rooms. Every refusal is a box that tells the planner why, and a false
// answer; the data stay as they were.

#include <QPoint>
#include <cstdint>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"

namespace vt {

VT_TEXTE(SupAffGroupeSuppressionComposanteImpossible,
         "Ce regroupement a des cours : sa dernière composante ne peut pas lui être retirée.")
VT_TEXTE(SupAffGroupeComposanteSelectionnee, "la composante sélectionnée de son regroupement ?")
VT_TEXTE(SupAffGroupeDesComposantesSelectionnees, "les composantes sélectionnées de leurs regroupements ?")
VT_TEXTE(SupAffGroupeAjoutImpossible, "Ajout impossible")
VT_TEXTE(SupAffGroupeAjoutImpossibleComposanteLiee, "Cette composante fait déjà partie du regroupement.")
VT_TEXTE(SupAffGroupeAjoutImpossibleComposanteAvoirCours1,
         "Cette composante a des cours aux mêmes heures que des cours du regroupement.")
VT_TEXTE(SupAffGroupeAjoutImpossibleComposanteIndispo,
         "Cette composante est indisponible aux heures de cours du regroupement.")
VT_TEXTE(SupAffGroupeIlA, "Il a")
VT_TEXTE(SupAffGroupeIlsOnt, "Ils ont")
VT_TEXTE(SupAffGroupeConserverLesComposantes, "gardé les composantes d'avant.")
VT_TEXTE(SupAffRessourceTousRegroupementsSupprimes,
         "Les regroupements sélectionnés seront supprimés avec tous leurs cours.")
VT_TEXTE(SupAffRessourceConfirmezSuppressionRegroupements, "Confirmez-vous leur suppression ?")
inline const TChaineRessource Ressources_SupprimerLaSelection{"SupConstVoulez-vous_supprimer_la_sélection_?8",
                                                             "Voulez-vous supprimer la sélection ?"};

// The rows (display links) of the list of that genre: protected and used
// resources are counted and named, components shown under a group leave it,
// the other rows' resources are deleted together once the planner said yes,
// and those the base kept are named. The rows still there stay selected; the others leave `selection`. Nothing
// for an empty selection; true when something was asked or done.
bool SupprimerRessourcesSelection(std::vector<uint32_t>& selection, uint8_t genreListe);

// Whether the lists of that resource kind show the components under their
// resources (diplomas, groups, rooms); false at start.
bool& ComposantesDeployees(TypeGenreRessource genre);
// The deploy state of the kind's list applied again to its shown entries,
// then the list reloaded with its rows still selected.
void AppliquerDeploiementListe(TypeGenreRessource genre);
// The deploy buttons of the diploma, group and room lists: the current
// list's kind flips its deploy state.
void BasculerDeploiementListeCourante();

// A diploma, TD group or option joins a group; refused in words when it is
// in the group already, when its courses meet the group's or it is
// unavailable at them, silently when the kinds are wrong. The group's
// courses closed to the planner keep their components, which is said.
bool AjouterComposanteAuGroupe(uint32_t composante, uint32_t groupe);
// Refused in words when it is the last component of a group with courses.
bool RetirerComposanteDuGroupe(uint32_t composante, uint32_t groupe);
// The planner is asked first; each link's component leaves its group.
bool SupprimerComposantesDeGroupes(const TCardinalDynArray& liens);

// The grid of the multi-grid display (the zoomed timetable, one to four
// grids each under its label) under a screen point: its index from 1; 0
// over none or when the display is not shown.
int32_t GrilleMultiSousLePoint(const QPoint& ecran);
// Rows of the current list let go under the pointer: over the first grid
// of the multi-grid display nothing happens; over another, that grid shows
// the first selected item (the student of the student list, else the
// resource of the first selected link). True when the rows fell on a grid,
// so that they are not taken as dragged out to be deleted.
bool DeposerSelectionSurEtiquette();

// Whether the current room may take that number of rooms, with the box that
// says why not.
bool ControleNombreSalles(uint32_t nombre);
bool ModifierNombreSallesRessource(uint32_t salle, uint32_t nombre);

}  // namespace vt
