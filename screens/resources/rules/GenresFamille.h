#pragma once
// What the choice of a family's kinds decides without a window: the kinds
// offered as rows, whether Valider may be pressed, the kinds added and
// removed by the changes, and the words of a refusal.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "database/services/TypesNoyau.h"
#include "services/contrats/TypesReference.h"

namespace vt {

inline const TChaineRessource GenresFam_Titre{"EcrParametresFamillesGenresFamille", "Genres de la famille"};
inline const TChaineRessource GenresFam_ArticleParDefaut{
    "ModificationGenreFamilleArticleParDefautInterdit",
    "Le genre Matières de la famille par défaut ne peut pas être retiré."};
inline const TChaineRessource GenresFam_ErreurModif{"EcrChoixGenreFamilleErreurModif_S",
                                                    "Les genres suivants n'ont pas pu être modifiés : %s"};
inline const TChaineRessource GenresFam_Impossible{"EcrChoixGenreFamilleImpossibleModifierGenre",
                                                   "Impossible de modifier les genres de la famille."};

// The rows: subjects, teachers, diplomas, rooms always; students when the
// base manages them or the family has them; cursus and modules together
// when they are activated or the family has either.
std::vector<TypeGenreFamilles> LignesGenresFamille(TypeGenresFamilles genresFamille, bool gestionEleves,
                                                   bool modulesEtCursus);

// The changes as the dialog hands them (r newly ticked, -(r + 1) newly
// unticked, rows from 0) as kinds.
struct TChangementsGenres {
  TypeGenresFamilles Ajoutes;
  TypeGenresFamilles Enleves;
};
TChangementsGenres ChangementsGenres(const std::vector<int32_t>& changements,
                                     const std::vector<TypeGenreFamilles>& lignes);

// Valider is refused only when nothing is ticked anew and every row ticked
// now is unticked: the family would keep no kind.
bool ValidationGenresPermise(const std::vector<int32_t>& changements, const std::vector<TypeGenreFamilles>& lignes,
                             TypeGenresFamilles genresFamille);

// The subjects row of the default family cannot change.
inline bool LigneGenreModifiable(TypeGenreFamilles genre, bool familleParDefaut) {
  return !(familleParDefaut && genre == GF_Matieres);
}

// The kind given to the families created in the editor, by the code of the
// main window's current tab (subjects for a tab of no family).
TypeGenreFamilles GenreNouvellesFamilles(const std::string& onglet, bool affichageModules);
// The same when the teaching-services display is the current one, by the
// kind of resource it shows: teachers, diplomas, rooms, subjects otherwise.
TypeGenreFamilles GenreNouvellesFamillesServices(TypeGenreRessource genre);

// The family a kind's lists show once the editor closes: the one shown
// before at its new place (rangRetenu, 0 when it went or lost the kind),
// else the kind's first family, else none.
inline uint32_t FamilleAfficheeApresEditeur(uint32_t rangRetenu, uint32_t famillesDuGenre) {
  return rangRetenu ? rangRetenu : famillesDuGenre > 0 ? 1 : 0;
}

// The words of refused kinds, their labels joined by ", ".
std::string TexteGenresRefuses(const std::vector<std::string>& libelles);

}  // namespace vt
