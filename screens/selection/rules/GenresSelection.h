#pragma once
// The genres of the selection dialog and what each offers: which resource
// kind and family kind a genre lists, and the filters and sorts the dialog
// shows for it. The options are shared with the screens that open the dialog
// (they read and write the entry of their genre).

#include <array>
#include <cstdint>
#include <vector>

#include "database/services/TypesNoyau.h"

namespace vt {

// Genres 0 to 12: 0 a caller's own list, 1 subjects, 2-7 the resource kinds,
// 8 and 9 diplomas with their parts, 10 and 11 typologies, 12 letter categories.
inline constexpr uint8_t NombreGenresSelection = 13;
enum : uint8_t {
  GS_Liste = 0,
  GS_Matieres = 1,
  GS_Professeurs = 2,
  GS_Groupes = 3,
  GS_Diplomes = 4,
  GS_TD = 5,
  GS_Options = 6,
  GS_Salles = 7,
  GS_DiplomesEtParties = 8,
  GS_DiplomesDeLEleve = 9,
  GS_TypologiesStructurees = 10,
  GS_Typologies = 11,
  GS_Categories = 12,
};

struct TypeSelectionDuGenre {
  uint8_t AvecTri = 0;
  uint8_t AvecLibre = 0;
  uint8_t AvecExtrait = 0;
  uint8_t AvecCursus = 0;
  uint8_t AvecCapacite = 0;
  uint8_t AvecIntervenant = 0;
  uint8_t AvecProfDeLaMatiere = 0;
  uint8_t AvecTypeAdequat = 0;
  uint8_t AvecFamilles = 0;
  uint8_t LibreTotalement = 0;
  uint8_t Extrait = 0;
  uint8_t Cursus = 0;
  uint8_t Intervenant = 0;
  uint8_t NonIntervenant = 0;
  uint8_t ProfDeLaMatiere = 0;
  uint8_t TypeAdequat = 0;
  uint8_t Capacite = 0;
  uint8_t SiteCompatible = 0;
  uint32_t Site = 0;
  std::vector<uint32_t> Familles;
  uint32_t TriFamille = 0;
  uint32_t TriBase = 0;
};

using TypeOptionsSelection = std::array<TypeSelectionDuGenre, NombreGenresSelection>;

// The options of every genre, for the life of the program.
TypeOptionsSelection& OptionsSelectionParGenre();
// Back to the defaults (at start and whenever a base is opened).
void InitialiserOptionsSelection();
// The family filter: true, a resource must be in every ticked sub-family;
// false, in one at least. True after a reset.
bool& ToutesLesRubriques();
// The sub-families ticked in the families box of a course sheet.
std::vector<uint32_t>& FamillesFicheCours();

// The mappings of the genre table; a genre past 12 maps as genre 0.
TypeGenreRessource GenreRessourceDeSelection(uint8_t genre);
TypeGenreFamilles GenreFamilleDeSelection(uint8_t genre);
// 2 to 7 for the six resource kinds.
uint8_t GenreSelectionDeRessource(TypeGenreRessource genre);

// Puts a saved entry back on every way out, also when a builder throws, so
// that what an initialisation computes into the genre's entry never outlives
// the layout and the rows it was computed for.
class TGardeOptionsGenre {
 public:
  explicit TGardeOptionsGenre(uint8_t genre);
  ~TGardeOptionsGenre();
  TGardeOptionsGenre(const TGardeOptionsGenre&) = delete;
  TGardeOptionsGenre& operator=(const TGardeOptionsGenre&) = delete;

 private:
  uint8_t genre_;
  TypeSelectionDuGenre sauvegarde_;
};

}  // namespace vt
