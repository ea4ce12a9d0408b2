#pragma once
// The operations on students that the student screens, the main menu and
// the establishment settings call: deleting with confirmation, the working
// set of the lists (extraction) and the filter it may make stale, select-all
// of the student list, giving a civility to the selection, switching student
// management off, and the service wrappers of the links between resources.

#include <QRect>
#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupAffEleveLEleveSelectionne, "l'étudiant sélectionné ?")
VT_TEXTE(SupAffEleveLesElevesSelectionnes, "les étudiants sélectionnés ?")
VT_TEXTE(SupAffEleveAucunEleveSupprime,
         "Aucun étudiant n'a été supprimé : vos droits ne permettent pas de supprimer ces étudiants, ou de modifier "
         "les diplômes et les parties dont ils font partie.")
VT_TEXTE(SupAffEleveNonSupprimesSur_D_D,
         "Étudiants non supprimés : %d sur %d. Vos droits ne permettent pas de les supprimer, ou de modifier les "
         "diplômes et les parties dont ils font partie.")
VT_TEXTE(SupEleveAbandonDefinitif,
         "Vous allez abandonner la gestion des étudiants : les liens obligatoires entre parties deviendront "
         "facultatifs. Voulez-vous continuer ?")
VT_TEXTE(SupEleveSupprimerEleves, "Supprimer tous les étudiants")
VT_TEXTE(SupEleveConfirmersuppressionTousEleves, "Confirmez-vous la suppression de tous les étudiants ?")

// ---- Extraction (the working set the student lists show) ----------------------------------------

void ExtraireTousLesEleves();
// Only the list's selection extracted.
void ExtraireSeulementSelection();
void RetirerElevesSelectionDeLExtraction();
// The main menu's command on the student list: 0 all, 1 only the
// selection, 2 the selection taken away; the list refreshed after.
void ExtraireEleves(uint8_t genre);

// ---- Selection and deletion -----------------------------------------------------------------

// Every row of the current student list selected.
void SelectionnerTousLesEleves();
// Asks Yes/No; on Yes deletes under a wait window and answers whether any
// student went. The students the service refused are told, and stay.
bool SupprimerElevesAvecConfirmation(const TCardinalDynArray& eleves);
// The retained selection of the student list, then the list refreshed.
void SupprimerElevesSelectionnes();

// The rank-th selected student of the student list in name order made the
// current student; 0 when there is none.
uint32_t PositionnerEleveSelectionne(uint32_t rang);

// ---- Civility ---------------------------------------------------------------------------------

// The civility at that position of the name index given to every student
// of the retained selection; true when the service took it for any. When it
// refused them all the planner is told.
bool AffecterCiviliteEleves(const TCardinalDynArray& eleves, uint32_t rang);
// The civilities offered over that rectangle of the screen: the chosen
// one's position in the name order, 0 when none was chosen.
uint32_t ChoisirRangCivilite(const QRect& ou);
// The main menu's command: the civilities offered over the current list.
void AffecterCiviliteElevesSelection();

// ---- Student management --------------------------------------------------------------------

// Asked when the settings switch student management off; true when it may.
bool AbandonnerGestionEleves();

// ---- Links between resources (true when the service took the call) ---------------------------

bool AjouterLienRessources(uint32_t ressource1, uint32_t ressource2, bool obligatoire);
bool AjouterLiensRessourceTableau(uint32_t ressource, const TCardinalDynArray& ressources, uint32_t& nombre,
                                  bool obligatoire);
bool SupprimerLienRessources(uint32_t ressource1, uint32_t ressource2, bool memeObligatoire);
bool SupprimerLiensRessourceTableau(uint32_t ressource, const TCardinalDynArray& ressources, bool memeObligatoire);
bool RendreLiensObligatoiresPartiesElevesCommuns();
bool RendreLiensFacultatifs();

}  // namespace vt
