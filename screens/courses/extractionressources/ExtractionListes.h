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
VT_TEXTE(EcrMenusExtraireRessourcesPresentes, "Extraire les ressources présentes")
VT_TEXTE(EcrMenusExtraireSallesOccupees, "Extraire les salles occupées")
// What the planner is told when a command does not apply.
VT_TEXTE(SupExtraListeSansExtraction,
         "La liste affichée n'a pas d'extraction : affichez la liste des cours, des matières, des modules, des "
         "cursus, des enseignants, des diplômes, des étudiants, des regroupements, des salles ou des demandes.")
VT_TEXTE(SupExtraAjoutSurListeCours, "Seule la liste des cours ajoute sa sélection à l'extraction.")
VT_TEXTE(SupExtraPresentesSurRessources,
         "Seules les listes des enseignants, des diplômes, des regroupements et des salles extraient les "
         "ressources présentes : affichez l'une d'elles.")
VT_TEXTE(EcrMenusExtraireRessourcesDeSelection, "Extraire les ressources des cours sélectionnés")
VT_TEXTE(SupExtraRessourcesDesCoursSurListe,
         "Les ressources extraites sont celles des cours sélectionnés : affichez la liste des cours ou une grille "
         "d'emploi du temps.")
VT_TEXTE(SupExtraFicheCoursVide, "Aucun cours n'est sélectionné : choisissez des cours dans la liste.")
VT_TEXTE(SupExtraAucunBlocSelectionne, "Aucun bloc de cours n'est sélectionné dans la grille.")
VT_TEXTE(EcrMenusExtraireEnseignantsMaxT1Hebdomadaire, "Extraire les enseignants dépassant leur T1 hebdomadaire maximum")
VT_TEXTE(EcrMenusExtraireEnseignantsMaxT1ParCycle, "Extraire les enseignants dépassant leur T1 maximum par cycle")
VT_TEXTE(SupExtraSuiviCFAInactif,
         "Le dépassement du T1 n'existe qu'en mode CFA : activez le suivi CFA dans les paramètres de la base.")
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
  // The student list's resource chooser back to none (its item -1), the
  // choice kept in the user's parameters.
  std::function<void()> OublierRessourceEleves;
};
TypePortsExtractionListes& PortsExtractionListes();

// A resource is present over the weeks when it, or a resource linked to it,
// has a course, a son or a simple one, locked or placed, whose weeks meet
// those of its relation and the weeks given.
bool RessourcePresente(uint32_t ressource, uint64_t semaines);

// The command of Tag 0, 1, 2 or 4 (the resources present over the user's
// current weeks) on the entries of one resource list (its
// composition links shown, whatever their mark), the list's selected links
// given; answers the links to select afterwards. Only the marks that change
// are written.
std::vector<uint32_t> ExtraireRessourcesDeLaListe(TypeGenreRessource genre, const std::vector<uint32_t>& liens,
                                                  uint8_t tag);
// The same on the module or the cursus list: the record's mark and the row
// index's copy; answers the elements to select afterwards.
std::vector<uint32_t> ExtraireElementsDeLaListe(TypeListeElements liste, const std::vector<uint32_t>& elements,
                                                uint8_t tag);

// The resources and the subjects of the courses given become the
// extraction: every student and every entry of the six resource genres
// unmarked, then each resource of the courses over the weeks marked as the
// lists mark it (CocherRessource), with the students of its diplomas, TD
// groups and options; the subjects marked exactly those of the courses, the
// default subject keeping its mark. The student list's resource chooser
// goes back to none.
void ExtraireRessourcesDesCours(const std::vector<uint32_t>& cours, uint64_t semaines);
// The resources of the courses given (the selected blocks' courses) become
// the extraction on the composition links: a TD group or an option brings
// its diploma, a room also its room group; the main entries of those
// resources are marked, and their room components and mandatory components
// (no TD group), a room of a room group showing only under its group;
// every other link unmarked.
void ExtraireRessourcesDesBlocs(const std::vector<uint32_t>& cours, uint64_t semaines);
// The menu's "resources of the selected courses": of the course sheet's
// courses while the course list is shown, else of the selected course
// blocks of the grids shown; refused with the reason otherwise.
void ExtraireRessourcesDeSelection();

// The teachers' extraction becomes the teachers whose T1 overruns its
// maximum (Tag 0 in a week, Tag 1 over a cycle) in their
// apprenticeship-centre follow-up; the teacher list refreshed when shown.
// Refused with the reason, nothing changed, outside the centre's mode.
inline constexpr uint8_t TagDepassementT1Hebdomadaire = 0, TagDepassementT1ParCycle = 1;
bool ExtraireEnseignantsDepassementT1(uint8_t tag);

// The command on the main window's current list, by its genre; the list
// refreshed with its selection. When the list keeps no extraction, or the
// command does not apply to it, or it needs a selection and none is made,
// the planner is told why and nothing changes.
void ExtraireListeCouranteSelonCommande(uint8_t tag);

}  // namespace vt
