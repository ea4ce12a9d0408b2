#pragma once
// The list logic of rubrics (the sub-families of a family): deleting a
// selection, the rubrics of an element in the order of their family, the name
// of a rubric and the rubric label of an element that lists and screens show.

#include <cstdint>
#include <string>

#include "data/familles/SupFamille.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"

namespace vt {

inline const TChaineRessource Rubriques_UnSelectionne{"SupAffSousFamilleRubriqueSelectionnee",
                                                      "la rubrique sélectionnée ?"};
inline const TChaineRessource Rubriques_Selectionnees{"SupAffSousFamilleRubriquesSelectionnees",
                                                      "les rubriques sélectionnées ?"};
inline const TChaineRessource Rubriques_UneSur{"SupAffSousFamilleUneRubriqueSur", "Une rubrique sur"};
inline const TChaineRessource Rubriques_PlusieursSur{"SupAffSousFamilleRubriquesSur", "rubriques sur"};
inline const TChaineRessource Rubriques_Utilisee{"SupAffSousFamilleRubriqueUtilisee", "elle est utilisée."};
inline const TChaineRessource Rubriques_Utilisees{"SupAffSousFamilleRubriquesUtilisees", "elles sont utilisées."};
inline const TChaineRessource Rubriques_Traitement{"SupConstTraitement_en_cours_...7", "Traitement en cours ..."};

// On failure the array keeps the rubrics the service names as refused.
bool SupprimerSousFamillesParService(TArrayOfNumero* rubriques);
// Asks, then deletes under a wait screen the rubrics that may go. True only
// when the user said yes and every rubric handed on went; a refusal, in whole
// or in part, names the rubrics that stayed, which restees, when given,
// receives.
bool SupprimerRubriques(const TCardinalDynArray& selection, TCardinalDynArray* restees = nullptr);

// The rubrics of the current element of the kind's table in that family, by
// their position in the family; answers how many were found.
int32_t SousFamillesDeLElement(uint32_t famille, TypeGenreFamilles genre, TArrayOfNumero* rubriques);
std::string NomSousFamilleCourante();
std::string NomSousFamille(uint32_t rubrique);
// The current element's rubrics in the family at that position among the
// families of the kind, joined by ", "; with the prefix each is preceded by
// "<family>".
void LibelleSousFamilles(uint32_t rangFamille, TypeGenreFamilles genre, bool avecFamille, std::string& texte);

}  // namespace vt
