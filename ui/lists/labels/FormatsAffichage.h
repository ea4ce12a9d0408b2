#pragma once
// The display formats: for each kind of item (subjects, teachers, diplomas,
// students, groupings, rooms, cursus, modules) and each place it is shown
// (lists, the course sheet, grids), the set of pieces the user wants in its
// label (code, name, first name, civility...), bit n for
// TypeParametreAffichage n. The table lives in the user's preferences (their
// list states); these routines validate it, give its defaults and store it.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/parametres/ParametresUtilisateur.h"
#include "database/services/TypesNoyau.h"

namespace vt {

using TFormatsAffichage = TypeEtatListes;
using TypeFormatAffichage = uint32_t;

constexpr TypeFormatAffichage Format(std::initializer_list<TypeParametreAffichage> pieces) {
  TypeFormatAffichage f = 0;
  for (TypeParametreAffichage p : pieces) f |= 1u << p;
  return f;
}
constexpr bool Contient(TypeFormatAffichage f, TypeParametreAffichage p) { return (f >> p) & 1u; }

// The category's top bit is ignored (callers mark some categories with it).
TypeFormatAffichage FormatAffichageGenre(const TFormatsAffichage& table, uint8_t categorie, TypeGenreAffichage genre);
// Stores a valid format and answers true; an invalid one is refused (the
// stored one stays). The modified byte is raised when the format differs.
bool SetFormatAffichageGenre(TFormatsAffichage& table, TypeCategorieRessource categorie, TypeGenreAffichage genre,
                             TypeFormatAffichage format);
// Adds pieces without validation (the room group, allowed nowhere, comes in this way).
bool AjouterFormatAffichageGenre(TFormatsAffichage& table, TypeCategorieRessource categorie,
                                 TypeGenreAffichage genre, TypeFormatAffichage format);
bool EstGenreAffichagePermis(TypeCategorieRessource categorie, TypeGenreAffichage genre);
bool EstFormatAffichageValide(TypeCategorieRessource categorie, TypeGenreAffichage genre, TypeFormatAffichage format);
// The stored format, or the category's default in place of an unfit one.
bool ValiderFormatAffichageGenre(TFormatsAffichage& table, TypeCategorieRessource categorie, TypeGenreAffichage genre);
void ValiderFormatsAffichage(TFormatsAffichage& table);
// Every format empty, then the defaults.
void InitialiserFormatsAffichage(TFormatsAffichage& table);
// A stream that cannot be read gives the defaults throughout.
void ChargerFormatsAffichage(TFormatsAffichage& table, TStream& flux);
void EnregistrerFormatsAffichage(const TFormatsAffichage& table, TStream& flux);

// "marc-olivier paul" gives "M.-O."; empty parts (two hyphens in a row, a
// hyphen at an end) are passed over.
std::string InitialesPrenom(std::string_view prenom);

// Fills the preferences' port (read, failed and reset list states take the
// defaults) and gives the data layer the list labels of resources.
void InstallerFormatsAffichage();

}  // namespace vt
