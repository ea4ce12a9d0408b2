#pragma once
// The main menu's extraction commands on the list the main window shows:
// everything extracted (Tag 0), the selection becomes the extraction (1),
// the selection leaves it (2), the selection joins it (3, courses only).
// Each list keeps its marks where its rows come from: the courses' records,
// the subjects' records, the resource lists' composition links, the modules'
// and cursus' records with their copy in the list's row index, the
// students' and the reservation requests' records (their own commands).

#include <cstdint>
#include <functional>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"
#include "ui/lists/columns/IndexElements.h"

namespace vt {

namespace extractionlistes {
// The main menu's entries.
VT_TEXTE(EcrMenusToutExtraire, "&Tout extraire")
VT_TEXTE(EcrMenusExtraireSelection, "Extraire la &sélection")
VT_TEXTE(EcrMenusEnleverSelection, "Enlever la sélection de l'extraction")
VT_TEXTE(EcrMenusAjouterSelection, "Ajouter la sélection à l'extraction")
// What the planner is told when a command does not apply.
VT_TEXTE(SupExtraListeSansExtraction,
         "La liste affichée n'a pas d'extraction : affichez la liste des cours, des matières, des modules, des "
         "cursus, des enseignants, des diplômes, des étudiants, des regroupements, des salles ou des demandes.")
VT_TEXTE(SupExtraAjoutSurListeCours, "Seule la liste des cours ajoute sa sélection à l'extraction.")
VT_TEXTE(SupExtraSelectionVide, "Aucune ligne n'est sélectionnée dans la liste.")
VT_TEXTE(SupTraiterCoursAucunAEteTraite, "Aucun cours n'a été traité.")
VT_TEXTE(SupTraiterCoursCoursNaPasEteTraite,
         "cours n'a pas été traité : un cours fractionné ne quitte l'extraction qu'avec tous ses fils.")
VT_TEXTE(SupTraiterCoursCoursNOntPasEteTraites,
         "cours n'ont pas été traités : un cours fractionné ne quitte l'extraction qu'avec tous ses fils.")
}  // namespace extractionlistes

// The item that adds the selection to the extraction (the course list's).
inline constexpr uint8_t TagAjouterSelection = 3;

// The resource genre a resource list shows (list genres 3, 4, 6, 7); false
// for any other list.
bool GenreRessourceDeLaListe(int32_t genreListe, TypeGenreRessource& genre);

// What the commands ask of the screens above the course screens.
struct TypePortsExtractionListes {
  // The student list's and the reservation-request list's own commands by
  // Tag (0, 1, 2), their list refreshed.
  std::function<void(uint8_t tag)> Eleves, Demandes;
};
TypePortsExtractionListes& PortsExtractionListes();

// The command of Tag 0, 1 or 2 on the entries of one resource list (its
// composition links shown, whatever their mark), the list's selected links
// given; answers the links to select afterwards. Only the marks that change
// are written.
std::vector<uint32_t> ExtraireRessourcesDeLaListe(TypeGenreRessource genre, const std::vector<uint32_t>& liens,
                                                  uint8_t tag);
// The same on the module or the cursus list: the record's mark and the row
// index's copy; answers the elements to select afterwards.
std::vector<uint32_t> ExtraireElementsDeLaListe(TypeListeElements liste, const std::vector<uint32_t>& elements,
                                                uint8_t tag);

// The command on the main window's current list, by its genre; the list
// refreshed with its selection. When the list keeps no extraction, or the
// command does not apply to it, or it needs a selection and none is made,
// the planner is told why and nothing changes.
void ExtraireListeCouranteSelonCommande(uint8_t tag);

}  // namespace vt
