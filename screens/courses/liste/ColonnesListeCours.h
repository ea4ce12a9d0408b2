#pragma once
// The columns the course list shows, behind one function: the list asks
// for them at each set-up and draws each cell through its column. The full
// catalogue of course columns replaces this set when it lands.

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vt {

struct TColonneListeCours {
  const char* Identifiant;  // as the column catalogue names it
  const char* CleTitre;     // translation key of the title
  const char* TitreParDefaut;
  int32_t Largeur;
  // The text of the course (its record current in the course table).
  std::function<std::string(uint32_t cours)> Texte;
};

using TFournisseurColonnesCours = std::function<std::vector<TColonneListeCours>()>;
// The columns in display order; another provider may be installed.
std::vector<TColonneListeCours> ColonnesListeCours();
void InstallerColonnesListeCours(TFournisseurColonnesCours fournisseur);
// The title of a column by its key, its default when the key is unknown.
QString TitreColonneCours(const TColonneListeCours& colonne);

}  // namespace vt
