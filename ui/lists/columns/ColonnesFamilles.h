#pragma once
// The family columns of the teaching-service views by teacher and by
// diploma: one duration column per sub-family of the subject families (or,
// on the view by teacher, of the diploma families), named "<family>/<sub-
// family>", and in the column table one family column per family standing
// for them all (kind 18 or 20, its Famille set). The column editor shows
// and moves them through these routines; the services display declares
// them with AjouterColonnesFamilles.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "ui/lists/columns/CatalogueColonnes.h"

namespace vt {

class TQLSkinListe;

// Views of the teaching-services display.
enum VueServices : int32_t { VS_Matieres = 0, VS_Professeurs = 1, VS_Classes = 2, VS_Salles = 3 };

// "<family>/<sub-family>", cut at 30 characters; the parts before and after "/".
std::string IdentifiantColonneSousFamille(std::string_view famille, std::string_view sousFamille);
std::string PrefixeIdentifiantColonne(std::string_view identifiant);
std::string SuffixeIdentifiantColonne(std::string_view identifiant);

// The family genre whose sub-families the view shows as columns: diplomas on
// the view by teacher unless the subject families were chosen, else subjects.
TypeGenreFamilles GenreColonnesFamilles(int32_t vue);
// The family a family column stands for, when a family of that name has the
// view's genre; 0 otherwise (its columns are then neither shown nor moved).
uint32_t FamilleDeLaColonne(const TypeDefinitionColonne& definition, int32_t vue);
// The identifiers of its sub-family columns, in name order; empty when the
// family is unusable.
std::vector<std::string> ColonnesDeLaFamille(const TypeDefinitionColonne& definition, int32_t vue);
// Every family column of kinds 18 and 20 leaves the table.
void SupprimerColonnesFamilles();

// Declares in the services list (and the totals list on the view by
// teacher) a 75-pixel column per sub-family (titled with its name under
// its family's name, on a list of two title rows) of each family of the genre,
// in name order, and puts each family's family column in the table from
// that position on; then the table takes the list's order. True when a
// column was added.
struct TRoutinesColonnesFamilles {
  // The text of a sub-family cell for a row of the services list.
  std::function<std::string(int32_t ligne, const std::string& identifiant)> Valeur;
  // The text of a totals cell.
  std::function<std::string(int32_t ligne, const std::string& identifiant)> Total;
  // The first sub-family position the display keeps, from which the family
  // names are centred over their columns; unset, 1.
  std::function<int32_t()> PremierePosition;
};
bool AjouterColonnesFamilles(TypeGenreFamilles genre, uint32_t premierePosition, int32_t vue, TQLSkinListe& services,
                             TQLSkinListe* totaux, const TRoutinesColonnesFamilles& routines);

}  // namespace vt
