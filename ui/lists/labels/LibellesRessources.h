#pragma once
// How a teacher, a diploma or one of its parts, a student group or a room is
// named on screen, from the current user's display formats of its category
// and of the place it is shown, and the summary of a list's selection
// ("3 enseignants", "1 diplôme, 3 TD, 1 option"). Every text is empty for a
// resource that does not exist. `marque` brackets a group ("[...]") and
// opens a part with nothing before it with "<>".

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"
#include "ui/lists/labels/FormatsAffichage.h"

namespace vt {

VT_TEXTE(SupConstModules3, "modules")
VT_TEXTE(SupConstEnseignants, "enseignants")
VT_TEXTE(SupConstEtudiants, "étudiants")
VT_TEXTE(SupConstSalles, "salles")
VT_TEXTE(SupConstCursus, "cursus")
VT_TEXTE(SupConstDiplome1, "diplôme")
VT_TEXTE(SupConstDiplomes1, "diplômes")
VT_TEXTE(SupConstTd2, "TD")
VT_TEXTE(SupConstOption2, "option")
VT_TEXTE(SupConstOptions2, "options")
VT_TEXTE(SupConstRegroupement, "regroupement")
VT_TEXTE(SupConstRegroupements, "regroupements")
VT_TEXTE(SupConstComposante2, "composante")
VT_TEXTE(SupConstComposantes2, "composantes")

// By the category of the resource's kind.
std::string LibelleRessourceSelonAffichage(uint32_t ressource, bool marque, TypeGenreAffichage contexte);
std::string LibelleDiplomeSelonAffichage(uint32_t ressource, bool marque, TypeGenreAffichage contexte);
// A TD group or option where its diploma is already seen: without the diploma.
std::string LibelleTDOptionSelonAffichage(uint32_t ressource, bool marque, TypeGenreAffichage contexte);
// Nor its partition.
std::string LibelleTDOptionSansPartitionSelonAffichage(uint32_t ressource, bool marque, TypeGenreAffichage contexte);
std::string LibelleEnseignantSelonAffichage(uint32_t ressource, TypeGenreAffichage contexte);
// In the pieces the caller gives.
std::string LibelleEnseignantSelonParametres(uint32_t ressource, TypeFormatAffichage format);
std::string LibelleRegroupementSelonAffichage(uint32_t ressource, bool marque, TypeGenreAffichage contexte);
std::string LibelleSalleSelonAffichage(uint32_t ressource, TypeGenreAffichage contexte);

// The subjects linked to the resource (the resource-subject relations), in
// the subjects' label order, each once; and their list labels joined by ", ".
std::vector<uint32_t> MatieresDeLaRessource(uint32_t ressource);
std::string TexteMatieresRessource(uint32_t ressource);

// One item of a list's selection: for the diploma (4) and group (6) lists a
// display link, whose resource and genre are given; otherwise the item is
// the resource itself.
bool LireElementSelection(uint8_t genreListe, uint32_t element, uint32_t& numero, TypeGenreRessource& genre,
                          uint32_t& ressource);
// The summary of the first `nombre` items of a list's selection ("???" for a
// list it does not count).
std::string TexteNombreElementsSelection(uint8_t genreListe, const std::vector<uint32_t>& selection, int32_t nombre,
                                         bool diplomesSeulement);

}  // namespace vt
