/*
 * Works out the picker's size, the students it lists and the row reached by an arrow key. The
 * functions keep no list of their own: sizes and rows come in as arguments, and the student list
 * goes back as pointers into the caller's vector.
 */
#include "screens/selection/rules/ListeSelection.h"

#include <algorithm>

#include "foundation/text/Collation.h"

namespace vt {

TTailleListeSelection TailleListeSelection(int32_t lignesTitre, int32_t nombreLignes, int32_t hauteurLigne,
                                           int32_t largeurColonnes, int32_t hauteurBoutons,
                                           int32_t hauteurCommentaire, int32_t hauteurFiltres) {
  // 3 rows are sized as 5, and 12 as 10.
  const int32_t visibles = std::clamp(nombreLignes <= 4 ? 5 : nombreLignes, 5, 10);
  TTailleListeSelection t;
  // The floor of 300 applies before the comment and filter heights are added. With 1 title line,
  // 10 rows of 17 and buttons of 30, the sum is 11 × 18 + 60 = 258, raised to 300; a comment of 40
  // then gives 340, not 298.
  t.Hauteur = std::max((lignesTitre + visibles) * (hauteurLigne + 1) + 4 + hauteurBoutons + 26, 300);
  t.Largeur = largeurColonnes >= 152 ? largeurColonnes + 8 : 160;
  t.Hauteur = std::max(t.Hauteur + std::max(hauteurCommentaire, 0) + std::max(hauteurFiltres, 0), 300);
  return t;
}

namespace {

const std::string& TexteDeColonne(const TEleveCandidat& e, const std::string& colonne) {
  // Static because the function returns a reference. An unknown column gives every student the
  // same text, so it has no effect on the sort.
  static const std::string vide;
  if (colonne == ColonneEleveNom) return e.Nom;
  if (colonne == ColonneElevePrenom) return e.Prenom;
  if (colonne == ColonneEleveDiplome) return e.Diplomes;
  return vide;
}

}  // namespace

// The result points into `candidats`, which must outlive it and not be reallocated meanwhile.
std::vector<const TEleveCandidat*> ElevesAListe(const std::vector<TEleveCandidat>& candidats, bool avecSansClasse,
                                                const std::string& colonneTri1, const std::string& colonneTri2) {
  std::vector<const TEleveCandidat*> r;
  for (const TEleveCandidat& e : candidats)
    if ((e.AvecDiplome || avecSansClasse) && e.PeutRejoindre && e.Actif && !e.DejaLie) r.push_back(&e);
  std::stable_sort(r.begin(), r.end(), [&](const TEleveCandidat* a, const TEleveCandidat* b) {
    for (const std::string* c : {&colonneTri1, &colonneTri2})
      if (const int8_t d = ComparerTexteSansCasse(TexteDeColonne(*a, *c), TexteDeColonne(*b, *c)); d != 0)
        return d < 0;
    return a->Numero < b->Numero;
  });
  return r;
}

// Stops at both ends without wrapping. With no row selected, Up gives row 1 and Down row n; an
// empty list gives 0.
int32_t LigneApresFleche(bool versLeHaut, int32_t ligne, int32_t n) {
  if (n <= 0) return 0;
  if (ligne <= 0) return versLeHaut ? 1 : n;
  if (versLeHaut) return std::max(ligne - 1, 1);
  return ligne < n ? ligne + 1 : ligne;
}

}  // namespace vt
