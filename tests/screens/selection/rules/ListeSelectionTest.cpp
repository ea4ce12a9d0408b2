/*
 * Checks three rules of a selection list without opening a window: its size from rows, columns and
 * extras, which students it offers and in what order, and where the arrow keys move. Table-driven
 * cases compare plain inputs with exact results, so a changed constant shows up as a wrong number.
 */
#include "screens/selection/rules/ListeSelection.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(ReglesListeSelection, TailleSelonLignesColonnesCommentaireEtFiltres) {
  struct Cas {
    const char* nom;
    int32_t lignes, colonnes, commentaire, filtres;
    TTailleListeSelection attendu;
  };
  // One title row, rows of 30, buttons of 31: (1 + v) × 31 + 4 + 31 + 26.
  const Cas cas[] = {
      {"3 lignes comptent pour 5, jamais sous 300", 3, 600, 0, 0, {608, 300}},
      {"7 lignes", 7, 600, 0, 0, {608, 309}},
      {"40 lignes comptent pour 10", 40, 600, 0, 0, {608, 402}},
      {"colonnes etroites : 160", 40, 151, 0, 0, {160, 402}},
      {"152 de colonnes", 40, 152, 0, 0, {160, 402}},
      {"commentaire et filtres au-dela des 300", 3, 600, 32, 23, {608, 355}},
      {"commentaire et filtres", 40, 600, 32, 23, {608, 457}},
  };
  // The width is the columns plus 8, at least 160: 151 gives 159, raised to 160. Comment and
  // filters are added after the 300 floor: 3 rows count as 5, 6 × 31 + 61 = 247, raised to 300,
  // then + 32 + 23 = 355.
  for (const Cas& c : cas)
    EXPECT_EQ(TailleListeSelection(1, c.lignes, 30, c.colonnes, 31, c.commentaire, c.filtres), c.attendu) << c.nom;
}

TEST(ReglesListeSelection, ElevesListesEtTries) {
  std::vector<TEleveCandidat> candidats(6);
  candidats[0] = {1, "Martin", "Zoe", "BTS 1", true, false, true, false, true};
  candidats[1] = {2, "martin", "Anne", "BTS 2", true, false, true, false, true};
  candidats[2] = {3, "Abel", "Paul", "", false, true, true, false, true};     // in no diploma
  candidats[3] = {4, "Bernard", "Luc", "BTS 1", true, false, false, false, true};  // not active
  candidats[4] = {5, "Claude", "Ines", "BTS 1", true, false, true, true, true};    // already there
  candidats[5] = {6, "Dupont", "Eva", "BTS 1", true, false, true, false, false};   // may not join
  auto numeros = [](const std::vector<const TEleveCandidat*>& v) {
    std::vector<uint32_t> r;
    for (const auto* e : v) r.push_back(e->Numero);
    return r;
  };
  // Names compare without case, so "Martin" and "martin" tie and the first name puts Anne before
  // Zoe.
  EXPECT_EQ(numeros(ElevesAListe(candidats, false, ColonneEleveNom, ColonneElevePrenom)),
            (std::vector<uint32_t>{2, 1}));
  EXPECT_EQ(numeros(ElevesAListe(candidats, true, ColonneEleveNom, ColonneElevePrenom)),
            (std::vector<uint32_t>{3, 2, 1}));
  // The empty diploma sorts first, then BTS 1 before BTS 2.
  EXPECT_EQ(numeros(ElevesAListe(candidats, true, ColonneEleveDiplome, ColonneElevePrenom)),
            (std::vector<uint32_t>{3, 1, 2}));
}

TEST(ReglesListeSelection, FlechesHautEtBas) {
  struct Cas {
    bool haut;
    int32_t ligne, n, attendu;
  };
  // Row 0 means no current row: up then goes to row 1, down to the last one. An empty list stays
  // at 0.
  const Cas cas[] = {{true, 0, 5, 1}, {false, 0, 5, 5}, {true, 3, 5, 2}, {true, 1, 5, 1},
                     {false, 3, 5, 4}, {false, 5, 5, 5}, {false, 0, 0, 0}};
  for (const Cas& c : cas) EXPECT_EQ(LigneApresFleche(c.haut, c.ligne, c.n), c.attendu) << c.haut << c.ligne;
}

}  // namespace
}  // namespace vt
