#pragma once
// The names of the published site: the kinds that have a page, the folders
// they are filed in, the 25-character names of images and grid files and
// their reading back, and the version carried by the index page.
//
// A name is the kind's letter, the resource number in ten digits, the period
// letter ("S" weeks, "M" months) and the period code in 13 upper-case
// hexadecimal digits. A week code has bit 0 for week 1; a month code bit
// i - 1 for month i of the school year (1 to 13).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupConstEnseignants11, "Enseignants")
VT_TEXTE(SupConstDiplomes8, "Diplômes")
VT_TEXTE(SupConstSalles6, "Salles")
VT_TEXTE(SupGestImpHtmlChoisirEnseignant, "Choisissez un enseignant :")
VT_TEXTE(SupGestImpHtmlChoisirDiplome, "Choisissez un diplôme :")
VT_TEXTE(SupGestImpHtmlChoisirSalle, "Choisissez une salle :")
VT_TEXTE(SupGestImpHtmlSelectionnezEnseignant, "Sélectionnez un enseignant")
VT_TEXTE(SupGestImpHtmlSelectionnezDiplome, "Sélectionnez un diplôme")
VT_TEXTE(SupGestImpHtmlSelectionnezSalle, "Sélectionnez une salle")

// A kind that the site files: its letter and folder; the three kinds with a
// page also have a group code and their texts (null for the others).
struct TypeGenreSite {
  TypeGenreRessource genre;
  char lettre;
  const char* dossier;
  const char* codeGroupe;
  const TChaineRessource* libelle;
  const TChaineRessource* choix;
  const TChaineRessource* selection;
};

// Teachers, diplomas, rooms: the kinds with a page, in the site's order.
inline constexpr std::array<TypeGenreRessource, 3> GenresAvecPage = {
    TypeGenreRessource::Professeur, TypeGenreRessource::Classe, TypeGenreRessource::Salle};

// The kind's entry; null for student groups, which are never published.
const TypeGenreSite* GenreSite(TypeGenreRessource genre);
// The kind that has the page of a folder: TD groups and options are filed
// with the diplomas.
TypeGenreRessource GenreDePage(TypeGenreRessource genre);

inline constexpr int32_t LongueurNomFichierWeb = 25;
inline constexpr char PeriodeSemaines = 'S';
inline constexpr char PeriodeMois = 'M';

// The week code: the domain shifted right by one bit.
uint64_t CodeSemaines(const TypeDomaineHebdomadaire& domaine);
TypeDomaineHebdomadaire SemainesDuCode(uint64_t code);

// Letter, number in ten digits, period letter, code in 13 hexadecimal digits.
std::string NomFichierWeb(TypeGenreRessource genre, uint32_t numero, char periode, uint64_t code);

struct TypeNomFichierWebLu {
  uint32_t ressource = 0;
  char periode = 0;
  uint64_t code = 0;
};
// Reads a name without its extension back; empty for a name that is not
// one of the site's (too short, a number or a code that does not read).
std::optional<TypeNomFichierWebLu> LireNomFichierWeb(std::string_view nom);

// The version written in the index page's "versionvt" meta; an empty text
// when the page has none.
std::string ExtraireVersionPages(std::string_view page);

// A plain file name: not empty, no separator, not "." nor "..". Names read
// from a grid file must be such before a file is made or deleted from them.
bool EstNomFichierSimple(std::string_view nom);

// "<folder>/<name>.<extension>", only for a plain name; empty otherwise.
std::string CheminDansDossier(std::string_view dossier, std::string_view nom, std::string_view extension);

}  // namespace vt
