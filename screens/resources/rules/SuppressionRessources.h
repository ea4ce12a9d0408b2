#pragma once
// The deletion of a resource list's selection, before anything is asked:
// each row (a display link) is sorted into protected, used, a component
// shown under a group, or deletable; and the words that tell the planner why
// some rows stay. The number of rooms a room resource may take gets its
// refusal here too.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"

namespace vt {

inline const TChaineRessource Ressources_PasDeDroit{"SupConstVous_navez_pas_de_droit_daccés_sur8",
                                                    "Vous n'avez pas de droit d'accès sur"};
VT_TEXTE(SupAffRessource, "ressource")
VT_TEXTE(SupAffRessources, "ressources")
VT_TEXTE(SupAffRessourceProtegee, " protégée.")
VT_TEXTE(SupAffRessourceProtegees, " protégées.")
VT_TEXTE(SupAffRessourceUtilisee, "utilisée ne peut pas être supprimée.")
VT_TEXTE(SupAffRessourceUtilisees, "utilisées ne peuvent pas être supprimées.")
VT_TEXTE(SupAffRessourceSalleAppartientRegroupement,
         "Cette salle appartient à un groupe de salles : elle ne peut pas en devenir un.")
VT_TEXTE(SupAffRessourceIlyaDeja, "Il y a déjà")
VT_TEXTE(SupAffRessourceSallesUtiliseesDansRegroupement, "salles utilisées en même temps dans ce groupe.")
VT_TEXTE(SupAffRessourceTransformationImpossibleEnSalleRaison,
         "Ce groupe de salles a plusieurs cours placés.")
VT_TEXTE(SupAffRessourceTransformationEnSalleImpossible, "Il ne peut pas redevenir une salle simple.")
VT_TEXTE(SupAffRessourceTransformationDeGroupeEnSalleImpossible,
         "Ce groupe de salles ne peut pas redevenir une salle simple :")
VT_TEXTE(SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite, "ses cours se chevauchent.")
VT_TEXTE(SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite2, "il contient encore plusieurs salles.")

// What the rows of a selection are, in the order of the selection.
struct TBilanSuppressionRessources {
  uint32_t protegees = 0;
  uint32_t utilisees = 0;
  // Rows of the group list that show a component under its group.
  TCardinalDynArray composantes;
  TCardinalDynArray supprimables;
  // A room group is among the deletable rows: the rooms are sorted again
  // once they are gone.
  bool retrierSalles = false;
};

// Links that no longer exist are left out. genreListe 6 is the group list,
// where a row whose two resources differ in kind is a component.
TBilanSuppressionRessources ClasserSelectionASupprimer(const std::vector<uint32_t>& liens, uint8_t genreListe);

// Empty when nothing was refused: "no right on n protected resources", then
// on a line of its own "n used resources cannot be deleted".
std::string TexteRessourcesRefusees(uint32_t protegees, uint32_t utilisees);

// The refusal of ControleNombreSalles's code (data/ressources): empty for
// codes 0 to 4 (allowed) and for those refused without a word (6 and any
// other); sallesUtilisees is what code 7 names.
std::string TexteRefusNombreSalles(int32_t code, uint32_t sallesUtilisees);
// Codes 0 to 4.
inline bool NombreSallesAdmis(int32_t code) { return code >= 0 && code <= 4; }

}  // namespace vt
