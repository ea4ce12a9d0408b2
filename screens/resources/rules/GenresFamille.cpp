/*
 * Works out the rows, changes and texts of the dialog that chooses a family's kinds, from plain
 * values and with no state kept. LignesGenresFamille fixes the row order, and ChangementsGenres
 * turns row numbers back into kinds by position, so it needs the very list the dialog displayed.
 * ValidationGenresPermise builds on that result.
 */
#include "screens/resources/rules/GenresFamille.h"

namespace vt {

std::vector<TypeGenreFamilles> LignesGenresFamille(TypeGenresFamilles genresFamille, bool gestionEleves,
                                                   bool modulesEtCursus) {
  std::vector<TypeGenreFamilles> lignes{GF_Matieres, GF_Professeurs, GF_Classes};
  // A kind the family already has keeps its row even when the feature is off, so it can still be
  // unticked.
  if (gestionEleves || genresFamille.Contient(GF_Eleves)) lignes.push_back(GF_Eleves);
  lignes.push_back(GF_Salles);
  if (modulesEtCursus || genresFamille.Contient(GF_Cursus) || genresFamille.Contient(GF_Modules)) {
    lignes.push_back(GF_Cursus);
    lignes.push_back(GF_Modules);
  }
  return lignes;
}

TChangementsGenres ChangementsGenres(const std::vector<int32_t>& changements,
                                     const std::vector<TypeGenreFamilles>& lignes) {
  TChangementsGenres c;
  for (int32_t v : changements) {
    // With -3 this gives -(-3 + 1) = 2, the third row; the shift by one lets row 0 be unticked, as
    // -1. Numbers past the list are skipped.
    const int32_t ligne = v >= 0 ? v : -(v + 1);
    if (ligne < 0 || size_t(ligne) >= lignes.size()) continue;
    if (v >= 0) c.Ajoutes.Inclure(lignes[size_t(ligne)]);
    else c.Enleves.Inclure(lignes[size_t(ligne)]);
  }
  return c;
}

bool ValidationGenresPermise(const std::vector<int32_t>& changements, const std::vector<TypeGenreFamilles>& lignes,
                             TypeGenresFamilles genresFamille) {
  const TChangementsGenres c = ChangementsGenres(changements, lignes);
  if (!c.Ajoutes.EstVide()) return true;
  TypeGenresFamilles coches;
  // Only kinds that have a row count. With subjects and rooms ticked, unticking both makes the
  // sets equal and refuses; unticking rooms alone passes.
  for (TypeGenreFamilles g : lignes)
    if (genresFamille.Contient(g)) coches.Inclure(g);
  return !(coches == c.Enleves);
}

TypeGenreFamilles GenreNouvellesFamilles(const std::string& onglet, bool affichageModules) {
  if (onglet == "PROFESSEURS") return GF_Professeurs;
  if (onglet == "CLASSES") return GF_Classes;
  if (onglet == "SALLES") return GF_Salles;
  if (onglet == "ETUDIANTS") return GF_Eleves;
  if (onglet == "MODULESCURSUS") return affichageModules ? GF_Modules : GF_Cursus;
  return GF_Matieres;
}

TypeGenreFamilles GenreNouvellesFamillesServices(TypeGenreRessource genre) {
  switch (genre) {
    case TypeGenreRessource::Professeur: return GF_Professeurs;
    case TypeGenreRessource::Classe: return GF_Classes;
    case TypeGenreRessource::Salle: return GF_Salles;
    default: return GF_Matieres;
  }
}

std::string TexteGenresRefuses(const std::vector<std::string>& libelles) {
  std::string liste;
  for (const std::string& l : libelles) liste += (liste.empty() ? "" : ", ") + l;
  const std::string format = GenresFam_ErreurModif.Texte();
  // If the text has no %s, the list is put after it, behind a space.
  const size_t p = format.find("%s");
  return p == std::string::npos ? format + " " + liste : format.substr(0, p) + liste + format.substr(p + 2);
}

}  // namespace vt
