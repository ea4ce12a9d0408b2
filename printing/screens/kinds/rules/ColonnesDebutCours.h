#pragma once
// The course-starts print's columns without widgets: which are offered and
// kept for a teacher or a diploma, and how the chosen ones fit the page.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vt::impdebutcours {

// The print kinds: 3 teachers, 4 diplomas.
bool ColonneOfferte(std::string_view identifiant, uint8_t genreImpression);
bool ColonneObligatoire(std::string_view identifiant, uint8_t genreImpression);

struct TColonneDebutCours {
  std::string Identifiant;
  int32_t Largeur = 0;
};
struct TColonnesDebutCours {
  std::vector<TColonneDebutCours> Colonnes;
  bool AvecPeriode = false;  // the week ruler's column is printed
};
// The chosen columns in layout order, each with its own width, until one
// reaches the printable width: that one takes what is left and the rest
// are dropped.
TColonnesDebutCours PreparerColonnes(const std::vector<TColonneDebutCours>& choisies, int32_t largeurImprimable);

}  // namespace vt::impdebutcours
