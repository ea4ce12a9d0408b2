#pragma once
// The label of one item (subject, teacher, diploma or TD group, student,
// grouping, room, cursus, module) built from its record and from a display
// format: every list, sheet, grid and print names items through here, so the
// user's choice of code, name, civility... shows the same everywhere.

#include <cstdint>
#include <optional>
#include <string>

#include "ui/lists/labels/FormatsAffichage.h"

namespace vt {

// The text is emptied first; an item that does not exist leaves it empty.
// `disposition` is the item's category (0 subjects .. 7 modules). `extra`
// brackets groupings and marks TD groups with "<>" when nothing precedes
// them; other layouts ignore it. `couleur`, when given, receives the
// subject's colour for a subject format that holds PAI_Couleur.
void ConstruireLibelleAffichage(TypeFormatAffichage format, uint8_t disposition, uint32_t numero, std::string& texte,
                                bool extra, std::optional<uint32_t>* couleur = nullptr);
std::string LibelleAffichage(TypeFormatAffichage format, uint8_t disposition, uint32_t numero, bool extra = false);

// The current user's format of that category and place.
TypeFormatAffichage FormatAffichageUtilisateur(TypeCategorieRessource categorie, TypeGenreAffichage genre);

// The label of an item in the current user's format of that place.
std::string LibelleSelonAffichage(TypeCategorieRessource categorie, uint32_t numero, TypeGenreAffichage genre = GA_Liste);
// A resource's label by the category of its kind (teacher; class, TD group
// or option; grouping; room); the plain name for a resource of another kind.
std::string LibelleRessourceSelonAffichage(uint32_t ressource, TypeGenreAffichage genre = GA_Liste);
// A resource's label in the format given, by the category of its kind; the
// plain name for a resource of another kind.
std::string LibelleRessourceDansFormat(uint32_t ressource, TypeFormatAffichage format);

// Gives the data layer the list labels of resources (teachers, classes, TD
// groups and options, groupings, rooms) in the current user's list formats,
// the programmes' texts their subjects' and resources' list labels, and the
// course texts their subjects' and resources' labels in the caller's format.
void InstallerLibellesAffichage();

}  // namespace vt
