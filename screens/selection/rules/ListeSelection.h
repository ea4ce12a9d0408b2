#pragma once
// The list picker a caller configures (title, comment, columns, filters):
// its size from its rows and columns, and the rows of its one use, the
// students that may be assigned to a diploma.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vt {

// The form's size: the list shows at least 5 and at most 10 rows, is at
// least 160 wide (152 of columns and more: their width + 8), and the form is
// never lower than 300. A comment or a filter panel adds its own height.
struct TTailleListeSelection {
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  friend bool operator==(const TTailleListeSelection&, const TTailleListeSelection&) = default;
};
TTailleListeSelection TailleListeSelection(int32_t lignesTitre, int32_t nombreLignes, int32_t hauteurLigne,
                                           int32_t largeurColonnes, int32_t hauteurBoutons,
                                           int32_t hauteurCommentaire, int32_t hauteurFiltres);

// What the picker knows of a student, for the diploma selected in the
// current list: the student list fills them.
struct TEleveCandidat {
  uint32_t Numero = 0;
  std::string Nom, Prenom;
  // The student's diplomas as the third column shows them.
  std::string Diplomes;
  bool AvecDiplome = false;
  bool AvecTDOuOption = false;
  bool Actif = true;
  // Already in the diploma, one of its TD or options.
  bool DejaLie = false;
  // The student relation test: the student may join the diploma.
  bool PeutRejoindre = true;
};

// The sort columns' identifiers.
inline constexpr const char* ColonneEleveNom = "Nom";
inline constexpr const char* ColonneElevePrenom = "Prenom";
inline constexpr const char* ColonneEleveDiplome = "Diplome";

// The students listed: in a diploma (or any when `avecSansClasse`), fit to
// join, active and not linked yet; sorted by the texts of the two sort
// columns without case, then by number.
std::vector<const TEleveCandidat*> ElevesAListe(const std::vector<TEleveCandidat>& candidats, bool avecSansClasse,
                                                const std::string& colonneTri1, const std::string& colonneTri2);

// Up and Down in the list: the row (from 1) selected after the key, from the
// row selected (0 none) among n.
int32_t LigneApresFleche(bool versLeHaut, int32_t ligne, int32_t n);

}  // namespace vt
