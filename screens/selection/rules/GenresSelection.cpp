/*
 * Holds one set of filter and sort options per selection genre, and maps genres to resource kinds
 * and family kinds. The options are one shared array that callers read and write in place, so a
 * change made through one reference is seen by the others. InitialiserOptionsSelection resets that
 * array, and TGardeOptionsGenre restores a single entry when its scope ends.
 */
#include "screens/selection/rules/GenresSelection.h"

#include "domain/sites/SingletonSites.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

// The array is value-initialised, so a flag not set here starts at 0; genres without a block, such
// as the typologies, start with no filter and no sort.
TypeOptionsSelection Defauts() {
  TypeOptionsSelection o{};
  const uint32_t indefini = TSites::SiteIndefini();
  auto& m = o[GS_Matieres];
  m.AvecTri = m.AvecExtrait = m.AvecCursus = 1;
  auto& p = o[GS_Professeurs];
  p.AvecTri = p.AvecLibre = p.AvecExtrait = p.AvecIntervenant = p.AvecProfDeLaMatiere = 1;
  p.LibreTotalement = p.Extrait = p.Capacite = 1;
  p.Site = indefini;
  auto& g = o[GS_Groupes];
  g.AvecLibre = g.AvecExtrait = g.LibreTotalement = g.Extrait = g.Capacite = 1;
  g.Site = indefini;
  for (uint8_t genre : {GS_Diplomes, GS_TD, GS_Options}) {
    auto& d = o[genre];
    d.AvecTri = d.AvecLibre = d.AvecExtrait = d.LibreTotalement = d.Extrait = d.Capacite = 1;
    d.Site = indefini;
  }
  auto& s = o[GS_Salles];
  s.AvecTri = s.AvecLibre = s.AvecExtrait = s.AvecCapacite = s.AvecFamilles = 1;
  s.LibreTotalement = s.Extrait = s.SiteCompatible = 1;
  s.Site = indefini;
  o[GS_DiplomesEtParties].AvecTri = o[GS_DiplomesEtParties].AvecExtrait = 1;
  o[GS_DiplomesDeLEleve].AvecTri = 1;
  return o;
}

}  // namespace

VT_INSTANCE_STATIQUE_VALEUR(OptionsSelectionParGenre, TypeOptionsSelection, Defauts())

VT_INSTANCE_STATIQUE_VALEUR(ToutesLesRubriques, bool, true)

std::vector<uint32_t>& FamillesFicheCours() {
  static std::vector<uint32_t> familles;
  return familles;
}

// Entries are overwritten in place, so references to the array stay valid. The course sheet's
// ticked families are not reset here.
void InitialiserOptionsSelection() {
  OptionsSelectionParGenre() = Defauts();
  ToutesLesRubriques() = true;
}

TypeGenreRessource GenreRessourceDeSelection(uint8_t genre) {
  switch (genre) {
    case GS_Professeurs: return TypeGenreRessource::Professeur;
    case GS_Groupes: return TypeGenreRessource::Groupe;
    case GS_TD: return TypeGenreRessource::TD;
    case GS_Options: return TypeGenreRessource::Option;
    case GS_Salles: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Classe;
  }
}

// The diploma, tutorial group and option genres share the class families. Groups have no case of
// their own and take the default with the remaining genres.
TypeGenreFamilles GenreFamilleDeSelection(uint8_t genre) {
  switch (genre) {
    case GS_Matieres: return GF_Matieres;
    case GS_Professeurs: return GF_Professeurs;
    case GS_Diplomes:
    case GS_TD:
    case GS_Options:
    case GS_DiplomesEtParties:
    case GS_DiplomesDeLEleve: return GF_Classes;
    case GS_Salles: return GF_Salles;
    default: return GF_Eleves;
  }
}

uint8_t GenreSelectionDeRessource(TypeGenreRessource genre) {
  switch (genre) {
    case TypeGenreRessource::Professeur: return GS_Professeurs;
    case TypeGenreRessource::Groupe: return GS_Groupes;
    case TypeGenreRessource::Classe: return GS_Diplomes;
    case TypeGenreRessource::TD: return GS_TD;
    case TypeGenreRessource::Option: return GS_Options;
    case TypeGenreRessource::Salle: return GS_Salles;
  }
  // Reached only by a value that none of the cases names.
  return GS_Liste;
}

// genre_ is declared before sauvegarde_ and so is initialised first, which the copy relies on for
// its index. A genre past the table guards entry 0 instead of reading outside the array.
TGardeOptionsGenre::TGardeOptionsGenre(uint8_t genre)
    : genre_(genre < NombreGenresSelection ? genre : uint8_t(GS_Liste)), sauvegarde_(OptionsSelectionParGenre()[genre_]) {}

// The whole entry goes back, so user choices written to it during the guard's life are dropped
// too.
TGardeOptionsGenre::~TGardeOptionsGenre() { OptionsSelectionParGenre()[genre_] = std::move(sauvegarde_); }

}  // namespace vt
