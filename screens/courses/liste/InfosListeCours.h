#pragma once
// What the course list decides without widgets: its title and count label,
// the text colour of a row by the state of its course, the counts of the
// courses visible, present and extracted, and the correction of a Ctrl
// selection between father and son courses.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
// CouleurEtatCours, the row colour by state, is shared with the columns.
#include "screens/courses/colonnes/CellulesCours.h"

namespace vt {

VT_TEXTE(EcrCoursAucunCoursExtraitSur, "Aucun cours extrait sur")
VT_TEXTE(EcrCoursAucunCoursCree, "Aucun cours créé")
VT_TEXTE(SupConstCoursListe, "Cours")
VT_TEXTE(EcrCoursTri1, "Tri 1")
VT_TEXTE(EcrCoursTri2, "Tri 2")
inline const TChaineRessource ListeCours_Selection{"SupConstSélection2", "Sélection"};
VT_TEXTE(SupConstPersonnaliserLesColonnesDeLaListe, "Personnaliser les colonnes de la liste")
VT_TEXTE(EcrCoursSelectionEnCours, "Sélection en cours...")

// V: visible to the user; VP: and present on the displayed weeks; VPE: and
// extracted.
struct TComptesCours {
  uint32_t V = 0, VP = 0, VPE = 0;
};
TComptesCours CompterCoursListe();

struct TInfosListeCours {
  std::string Titre;
  std::string Extraction;
  friend bool operator==(const TInfosListeCours&, const TInfosListeCours&) = default;
};
TInfosListeCours InfosListeCours(const TComptesCours& comptes);


// A Ctrl click among the sheet's courses: a selected father with a listed
// son left unselected is unselected; an unselected father with several sons,
// while several rows are selected, has its sons unselected; an unselected
// son whose father is grouped (compactability bit 2) unselects the father.
struct TFamilleCours {
  uint32_t Pere = 0;
  std::vector<uint32_t> Fils;  // listed
  bool Compacte = false;
};
void CorrigerSelectionFamilles(std::set<uint32_t>& selection, const std::vector<TFamilleCours>& familles);

// A change of selection that alters more than 50 courses of the sheet loads
// it under the wait window.
bool ChargementSousAttente(uint32_t lignesSelectionnees, uint32_t coursFiche);

}  // namespace vt
