// The services prints: columns kept in step with the display, the variable
// columns five a page, the widths' scale, and the rows page after page with
// their group marks, totals and fillers.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/ServicesImpression.h"

namespace vt::impservices {
namespace {

const TDefinitionService& De(const std::vector<TDefinitionService>& d, int32_t numero) {
  for (const auto& c : d)
    if (c.numero == numero) return c;
  static TDefinitionService aucune;
  return aucune;
}

std::vector<TDefinitionService> DefinitionsMatiere() {
  std::vector<TDefinitionService> d;
  for (int32_t n = 1; n <= 9; ++n) d.push_back({n, kDeplacable, n});
  return d;
}

TEST(SynchronisationServiceMatiere, SansMatiereNiFeries) {
  auto d = DefinitionsMatiere();
  EXPECT_EQ(SynchroniserServiceMatiere(d, false, false, 5, 2), 4);  // diploma first in the display
  EXPECT_EQ(De(d, 1).drapeaux, kOfferte | kImprimee);
  EXPECT_EQ(De(d, 2).drapeaux & (kOfferte | kImprimee), 0u);
  EXPECT_EQ(De(d, 6).drapeaux & (kOfferte | kImprimee), 0u);
  EXPECT_EQ(De(d, 7).drapeaux & kOfferte, kOfferte);
  EXPECT_EQ(De(d, 3).rang, 4);
  EXPECT_EQ(De(d, 4).rang, 3);
  EXPECT_TRUE(De(d, 1).modifiee);
}

TEST(SynchronisationServiceMatiere, AvecMatiereEtFeries) {
  auto d = DefinitionsMatiere();
  d[1].drapeaux |= kOfferte;  // the subject was offered
  d[6].drapeaux |= kImprimee;  // non-placed printed
  d[5].rang = 20;              // holidays column far away
  EXPECT_EQ(SynchroniserServiceMatiere(d, true, true, 1, 2), 3);
  EXPECT_EQ(De(d, 2).drapeaux, kOfferte | kImprimee);
  EXPECT_EQ(De(d, 6).drapeaux, kOfferte | kImprimee);
  EXPECT_EQ(De(d, 6).rang, De(d, 5).rang + 1);
  EXPECT_EQ(De(d, 7).rang, De(d, 5).rang + 2);
  // Column 8 is offered but not printed: it keeps its place.
  EXPECT_EQ(De(d, 8).rang, 8);
}

TEST(SynchronisationServiceEnseignant, PlacesDeLAffichageEtRegroupement) {
  std::vector<TDefinitionService> d;
  for (int32_t n = 1; n <= 11; ++n) d.push_back({n, kOfferte | kImprimee | kDeplacable, n});
  d.push_back({0, kDrapeauxColonneFamille, 12});
  // The display shows the totals before the fixed columns: a totals column
  // at place 2 sends the totals back to the display's places.
  std::vector<int32_t> rangs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  d[6].rang = 2;
  SynchroniserServiceEnseignant(d, false, rangs, 2);
  EXPECT_EQ(De(d, 7).rang, 7);
  EXPECT_EQ(De(d, 3).rang, 3);
  EXPECT_EQ(De(d, 4).rang, 4);
  EXPECT_EQ(De(d, 6).drapeaux & (kOfferte | kImprimee), 0u);
  EXPECT_EQ(De(d, 1).drapeaux & kDeplacable, 0u);
  EXPECT_EQ(De(d, 0).drapeaux, kDrapeauxColonneFamille | kOfferte);
  SynchroniserServiceEnseignant(d, true, rangs, 4);
  EXPECT_EQ(De(d, 4).rang, 3);
  EXPECT_EQ(De(d, 3).rang, 4);
  EXPECT_EQ(De(d, 6).drapeaux & (kOfferte | kImprimee | kDeplacable), kOfferte | kImprimee);
  EXPECT_EQ(De(d, 6).rang, De(d, 5).rang + 1);
  EXPECT_EQ(De(d, 11).rang, De(d, 5).rang + 6);
}

// The diplomas' print: the label and placed columns at the display's
// places, subject and teacher by the first grouping, the component left
// out; a total found among the fixed columns sends the not-placed and total
// columns back to the display's places; holidays counted put their column
// after the placed one and the durations after it.
TEST(SynchronisationServiceDiplome, PlacesDeLAffichageEtRegroupement) {
  std::vector<TDefinitionService> d;
  for (int32_t n = 1; n <= 9; ++n) d.push_back({n, kOfferte | kImprimee | kDeplacable, 10 + n});
  d[2].drapeaux = kOfferte | kImprimee;  // the component printed
  d[6].drapeaux = kDeplacable;           // the holidays' column not offered
  d[8].rang = 2;                         // the total among the fixed columns
  // The display: family, diploma, component, subject, teacher, placed,
  // holidays, not placed, total.
  const std::vector<int32_t> rangs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  SynchroniserServiceDiplome(d, false, rangs, false);
  for (int32_t n : {1, 2, 6}) EXPECT_EQ(De(d, n).rang, rangs[size_t(n)]) << n;
  EXPECT_EQ(De(d, 4).rang, 3);
  EXPECT_EQ(De(d, 5).rang, 4);
  EXPECT_EQ(De(d, 3).rang, 0);
  EXPECT_EQ(De(d, 3).drapeaux & kImprimee, 0u);
  EXPECT_EQ(De(d, 7).drapeaux & (kOfferte | kImprimee), 0u);
  for (int32_t n : {1, 2, 4, 5, 6}) EXPECT_EQ(De(d, n).drapeaux, kOfferte | kImprimee) << n;
  EXPECT_EQ(De(d, 8).rang, 8);
  EXPECT_EQ(De(d, 9).rang, 9);
  EXPECT_TRUE(De(d, 9).modifiee);

  SynchroniserServiceDiplome(d, true, rangs, true);
  EXPECT_EQ(De(d, 4).rang, 4);
  EXPECT_EQ(De(d, 5).rang, 3);
  EXPECT_EQ(De(d, 7).drapeaux, kOfferte | kImprimee);
  EXPECT_EQ(De(d, 7).rang, De(d, 6).rang + 1);
  EXPECT_EQ(De(d, 8).rang, De(d, 6).rang + 2);
  EXPECT_EQ(De(d, 9).rang, De(d, 6).rang + 3);
}

TEST(ColonnesVariables, CinqParPageEtSuitesDeFamille) {
  const std::vector<TSourceVariable> sources{
      {false, 0, "ColDureeNonPlacesSP", {}},
      {true, 7, "Cours", {{1, "CM"}, {2, "TD"}, {3, "TP"}, {4, "Projet"}, {5, "Examen"}}},
      {false, 0, "ColDureeTotaleSP", {}},
  };
  const auto c = ConstruireColonnesVariables(sources);
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(NombrePagesColonnes(c), 2);
  EXPECT_EQ(NombreColonnesDeLaPage(c, 1), 5);
  EXPECT_EQ(NombreColonnesDeLaPage(c, 2), 2);
  // Page 1: totals, CM, TD, TP, Projet; page 2: Examen (its run restarts), total.
  EXPECT_EQ(c[1].identifiant, "Cours/CM");
  EXPECT_EQ(c[1].suite, 0);
  EXPECT_EQ(c[4].suite, 3);
  EXPECT_EQ(c[5].page, 2);
  EXPECT_EQ(c[5].position, 1);
  EXPECT_EQ(c[5].suite, 0);
  EXPECT_EQ(c[6].position, 2);
  EXPECT_EQ(NomFamilleColonne(c[4].identifiant), "Cours");
  EXPECT_EQ(NomSousFamilleColonne(c[4].identifiant), "Projet");
  EXPECT_EQ(NombrePagesColonnes({}), 1);
  // Identifiers are cut to 30 characters.
  const auto longue = ConstruireColonnesVariables({{true, 1, std::string(25, 'F'), {{1, "SousFamille"}}}});
  EXPECT_EQ(longue[0].identifiant.size(), 30u);
}

TEST(Largeurs, Echelles) {
  // Four labels of 240 and four durations of 120 on 190 mm.
  std::vector<TColonneLargeur> c;
  for (int i = 0; i < 4; ++i) c.push_back({true, 240});
  for (int i = 0; i < 4; ++i) c.push_back({false, 120});
  EXPECT_DOUBLE_EQ(FacteurServiceMatiere(190, c), 1900.0 / 1440.0);
  // Three printed labels take the room of four.
  c.erase(c.begin());
  EXPECT_DOUBLE_EQ(PartLibelle(c), 4.0 / 3.0);
  EXPECT_DOUBLE_EQ(FacteurServiceMatiere(190, c), 1900.0 / 1440.0);
  EXPECT_DOUBLE_EQ(FacteurServiceMatiere(190, {}), 1.0);
  // Teachers: 5 fixed columns (4 x 200 + 120) plus 120 a variable column of
  // the first page, or five of them with several pages.
  EXPECT_DOUBLE_EQ(FacteurServiceEnseignant(190, 920, 3, 1), 1900.0 / 1280.0);
  EXPECT_DOUBLE_EQ(FacteurServiceEnseignant(190, 920, 5, 2), 1900.0 / 1520.0);
  EXPECT_DOUBLE_EQ(FacteurServiceEnseignant(190, 0, 0, 1), 1.0);
}

TEST(LignesService, PagesDeLignesParPagesDeColonnesAvecTotaux) {
  // 5 rows, 3 a page, 2 column pages: row pages of 3 and 2 (+ totals).
  const auto l = OrdonnerLignesServiceEnseignant({0, 1, 2, 3, 3}, 3, 2);
  ASSERT_EQ(l.size(), 12u);  // 4 pages of 3
  const std::vector<int32_t> lignes{0, 1, 2, 0, 1, 2, 3, 4, -1, 3, 4, -1};
  const std::vector<int32_t> pages{1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2};
  for (size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].ligne, lignes[i]) << i;
    EXPECT_EQ(l[i].pageColonnes, pages[i]) << i;
  }
  EXPECT_EQ(l[8].niveau, kNiveauTotaux);
  // The level-2 row that ends the page makes the next one start its group.
  EXPECT_TRUE(l[6].reprise);
  EXPECT_EQ(l[6].suite, 0);
  EXPECT_EQ(l[7].suite, 1);
  EXPECT_FALSE(l[7].reprise);
  // Rows filling the last page exactly: the totals get a page of their own.
  const auto pleine = OrdonnerLignesServiceEnseignant({0, 1, 3}, 3, 1);
  ASSERT_EQ(pleine.size(), 6u);
  EXPECT_EQ(pleine[3].niveau, kNiveauTotaux);
  EXPECT_TRUE(pleine[4].vide && pleine[5].vide && pleine[5].dernierDePage);
}

TEST(LignesService, GroupeCoupeParLaPage) {
  const auto l = OrdonnerLignesServiceMatiere({0, 1, 2, 3, 3, 3, 3}, 4);
  ASSERT_EQ(l.size(), 7u);
  EXPECT_TRUE(l[3].dernierDePage);
  EXPECT_EQ(l[3].suite, 1);
  EXPECT_TRUE(l[4].reprise);
  EXPECT_EQ(l[4].suite, 0);
  EXPECT_EQ(l[6].suite, 2);
  EXPECT_TRUE(l[6].dernierDePage);
  // A level-1 row ending the page restarts nothing.
  const auto sansReprise = OrdonnerLignesServiceMatiere({0, 1, 2}, 2);
  EXPECT_FALSE(sansReprise[2].reprise);
}

}  // namespace
}  // namespace vt::impservices
