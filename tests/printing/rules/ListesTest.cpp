// The model of printed lists: column widths, the walk of rows and column
// groups, the lists of a printable and the scrolling columns between fixed
// left and right ones.
#include <gtest/gtest.h>

#include "printing/rules/ExceptionsImpression.h"
#include "printing/rules/Unites.h"
#include "printing/rules/listes/Listes.h"

namespace vt {
namespace {

// Columns get identifiers 1, 2, 3 and so on in the order given. Adding kColonneNonLimitee keeps
// each width as asked, so a test can exceed total without clipping.
TColonnesImprimableListe ColonnesDe(int32_t total, std::initializer_list<std::pair<int32_t, int32_t>> largeurs) {
  TColonnesImprimableListe c;
  c.FixerLargeurTotale(total);
  int32_t id = 1;
  for (auto [largeur, drapeaux] : largeurs) c.AjouterColonne(id++, largeur, drapeaux | kColonneNonLimitee);
  return c;
}

// An ordinary column gets the smaller of the width asked and the room left, with zero as the
// floor: 1000 - 800 leaves 200 of the 300 asked, and 1000 - 1100 gives 0 rather than -100.
TEST(ColonnesListe, LargeurCoupeeALaPlaceRestante) {
  struct Cas {
    int32_t dejaPris, demande, drapeaux, attendu;
  } cas[] = {
      {800, 300, 0, 200},                    // clipped at the right edge
      {1100, 300, 0, 0},                     // already past the edge
      {1000, 300, 0, 0},                     // exactly full
      {800, 300, kColonneNonLimitee, 300},   // kept as asked
      {200, 300, 0, 300},                    // fits
  };
  for (const Cas& k : cas) {
    TColonnesImprimableListe c;
    c.FixerLargeurTotale(1000);
    // The column before must be unlimited: clipped itself, 1100 would become 1000 and the case
    // past the edge would repeat the exactly full one.
    c.AjouterColonne(7, k.dejaPris, kColonneNonLimitee);
    EXPECT_EQ(c.AjouterColonne(8, k.demande, k.drapeaux).Largeur, k.attendu) << k.dejaPris << " " << k.demande;
  }
}

// A position is the sum of the widths before the column, so index 2 starts at 100 + 200.
// Out-of-range indexes are accepted: a negative one gives position 0, one too large gives the end
// of the columns (600, not the total of 1000), and both have width 0. Identifiers start at 1 here,
// so identifier 2 is found at index 1.
TEST(ColonnesListe, PositionsIndicesEtIdentifiants) {
  TColonnesImprimableListe c = ColonnesDe(1000, {{100, 0}, {200, 0}, {300, 0}});
  EXPECT_EQ(c.Position(-1), 0);
  EXPECT_EQ(c.Position(0), 0);
  EXPECT_EQ(c.Position(2), 300);
  EXPECT_EQ(c.Position(9), 600);  // beyond the count: the right end
  EXPECT_EQ(c.Largeur(3), 0);
  EXPECT_EQ(c.Largeur(-1), 0);
  EXPECT_EQ(c.IndiceColonne(2), 1);
  EXPECT_EQ(c.IndiceColonne(42), -1);
  EXPECT_EQ(c.ColonneIdentifiant(42), nullptr);
  EXPECT_EQ(c.Identifiants(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(c.LargeurCumulee(), 600);
}

// The third argument is in tenths of a millimetre and goes through the current converter, which is
// shared state. Without a converter the call throws instead of guessing a resolution.
TEST(ColonnesListe, MillimetresParLeConvertisseurDuTirage) {
  FixerConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(600, 600, 96, 96));
  TColonnesImprimableListe c;
  c.FixerLargeurTotale(100000);
  EXPECT_EQ(c.AjouterColonneMm(1, 0, 254).Largeur, 600);  // 25.4 mm, one inch
  FixerConvertisseurUnitesCourant(nullptr);
  EXPECT_THROW(c.AjouterColonneMm(2, 0, 10), EExceptionImpression);
}

// Before RepartirLargeur a proportional column's width is a weight, not pixels. The fixed 100
// leaves 900 to share over 5 + 10 + 20 = 35: 128.57, 257.14 and 514.29 round to 129, 257 and 514,
// which fill the line exactly.
TEST(ColonnesListe, PoidsPartagesSurLaLargeurLibre) {
  TColonnesImprimableListe c = ColonnesDe(1000, {{100, 0},
                                                 {5, kColonneProportionnelle},
                                                 {10, kColonneProportionnelle},
                                                 {20, kColonneProportionnelle}});
  EXPECT_TRUE(c.RepartirLargeur());
  EXPECT_EQ(c.Largeur(1), 129);
  EXPECT_EQ(c.Largeur(2), 257);
  EXPECT_EQ(c.Largeur(3), 514);
  EXPECT_EQ(c.LargeurCumulee(), 1000);

  // With no weighted column the call returns false and leaves the widths alone: 300 stays 300 and
  // is not stretched to 1000.
  TColonnesImprimableListe fixes = ColonnesDe(1000, {{100, 0}, {200, 0}});
  EXPECT_FALSE(fixes.RepartirLargeur());
  EXPECT_EQ(fixes.LargeurCumulee(), 300);

  // A single weighted column first in line keeps its rounded share.
  TColonnesImprimableListe seule = ColonnesDe(1000, {{3, kColonneProportionnelle}, {400, 0}});
  EXPECT_TRUE(seule.RepartirLargeur());
  EXPECT_EQ(seule.Largeur(0), 600);
}

TEST(Liste, GroupeDeColonnesCompteLaColonneQuiDepasse) {
  TListe liste;
  liste.Colonnes().FixerLargeurTotale(100);
  liste.Colonnes().AjouterColonne(1, 60, kColonneNonLimitee);
  liste.Colonnes().AjouterColonne(2, 60, kColonneNonLimitee);
  liste.Colonnes().AjouterColonne(3, 60, kColonneNonLimitee);
  // Column 1 starts at 60, inside the width of 100, and is counted although it ends at 120. Column
  // 2 would start at 120, so it waits for the next group.
  EXPECT_EQ(liste.NombreColonnesGroupe(), 2);
  EXPECT_EQ(liste.ColonnesGroupe(), (std::vector<int32_t>{0, 1}));
  // Without a walk of columns, every column goes on the page.
  EXPECT_TRUE(liste.ColonnesTerminees());
  liste.Drapeaux |= kListeColonnesAvantLignes;
  EXPECT_FALSE(liste.ColonnesTerminees());
  // The answer is about the group starting at ColonneCourante: from 0 two of three columns are
  // covered, from 2 the group reaches the last column.
  liste.ColonneCourante = 2;
  EXPECT_TRUE(liste.ColonnesTerminees());
}

TEST(Liste, ParcoursDesPagesSelonLesDrapeaux) {
  auto nouvelle = [](uint8_t drapeaux) {
    auto l = std::make_unique<TListe>();
    l->Drapeaux = drapeaux;
    l->NombreLignes = 2;
    l->Colonnes().FixerLargeurTotale(100);
    for (int32_t i = 0; i < 4; ++i) l->Colonnes().AjouterColonne(i, 50, 0);  // two groups of two
    return l;
  };
  // Columns before rows: the groups of row 0, then of row 1.
  auto c = nouvelle(kListeColonnesAvantLignes);
  // The first call goes from group 0 to column 2 on the same row. The second finds no further
  // group and moves to row 1, with ColonneCourante still reading 2.
  c->PageSuivante();
  EXPECT_EQ(std::make_pair(c->ColonneCourante, c->LigneCourante), std::make_pair(2, 0));
  c->PageSuivante();
  EXPECT_EQ(std::make_pair(c->ColonneCourante, c->LigneCourante), std::make_pair(2, 1));
  // Rows before columns: the rows of group 0, then group 1 from row 0.
  auto r = nouvelle(kListeLignesAvantColonnes);
  r->PageSuivante();
  EXPECT_EQ(std::make_pair(r->ColonneCourante, r->LigneCourante), std::make_pair(0, 1));
  // Setting the row to NombreLignes stands for a page that printed the last row; this is what
  // makes the next call change group and return to row 0.
  r->LigneCourante = 2;
  r->PageSuivante();
  EXPECT_EQ(std::make_pair(r->ColonneCourante, r->LigneCourante), std::make_pair(2, 0));
  // Neither: one more row.
  auto n = nouvelle(kListePagesPropres);
  n->PageSuivante();
  EXPECT_EQ(n->LigneCourante, 1);
  // A continuation means that rows were already passed and some remain: true at row 1 of 2, false
  // at row 2, where the list is finished.
  EXPECT_TRUE(n->EstSuite());
  n->LigneSuivante();
  EXPECT_TRUE(n->EstTerminee());
  EXPECT_FALSE(n->EstSuite());
}

// The second argument of Ajouter asks for empty lists to be skipped: the empty one is then refused
// with -1, while with false it is kept at index 2. Avancer leaves the current list only once its
// rows are finished, and MarquerPage ties a page to whichever list is current, so a page shared by
// two lists belongs to the first.
TEST(SourcesListes, ListesVidesIgnoreesEtPagesMarquees) {
  TSourcesListes sources;
  EXPECT_TRUE(sources.EstTermine());
  EXPECT_EQ(sources.Courante(), nullptr);
  auto vide = std::make_unique<TListe>();
  EXPECT_TRUE(vide->EstTerminee());
  EXPECT_EQ(sources.Ajouter(std::move(vide), true), -1);
  auto pleine = [] {
    auto l = std::make_unique<TListe>();
    l->NombreLignes = 1;
    return l;
  };
  EXPECT_EQ(sources.Ajouter(pleine(), true), 0);
  EXPECT_EQ(sources.Ajouter(pleine(), true), 1);
  EXPECT_EQ(sources.Ajouter(std::make_unique<TListe>(), false), 2);
  sources.Debuter();
  sources.MarquerPage(1);
  sources.Avancer();  // not finished: stays
  EXPECT_EQ(sources.Indice, 0);
  sources.Courante()->LigneSuivante();
  sources.Avancer();
  EXPECT_EQ(sources.Indice, 1);
  sources.MarquerPage(1);
  sources.MarquerPage(2);
  EXPECT_EQ(sources.ListeDeLaPage(1), sources.Liste(0));  // the first of two
  EXPECT_EQ(sources.ListeDeLaPage(2), sources.Liste(1));
  EXPECT_EQ(sources.ListeDeLaPage(3), nullptr);
  sources.Vider();
  EXPECT_EQ(sources.Indice, -1);
  EXPECT_EQ(sources.Nombre(), 0);
}

// Scrolling columns of 200 between a left column of 100 and a right one of 50.
class ListeDefilante : public TListeParcoursColonnes {
 public:
  int32_t Declarations = 0;
  int32_t Defilantes = 5;
  // The fixed identifiers 100 and 200 cannot be confused with the scrolling ones, which start at
  // 0, so the order of the identifiers shows how a page was put together.
  void DeclarerColonnes(TBlocImpression&) override {
    ++Declarations;
    ColonnesGauche.AjouterColonne(100, 100, 0);
    ColonnesDroite.AjouterColonne(200, 50, 0);
    for (int32_t i = 0; i < Defilantes; ++i) ColonnesDefilantes.AjouterColonne(i, 200, kColonneNonLimitee);
  }
};

TBlocImpression BlocDeLargeur(int32_t largeur) {
  TBlocImpression bloc;
  bloc.Initialiser(nullptr, TRectImp{0, 0, largeur, 1000});
  return bloc;
}

// Beside the fixed columns 600 - 150 = 450 pixels remain, room for two columns of 200, so five
// columns take three pages. Setting LigneCourante to 10 plays the part of printing the rows. The
// columns are declared once although PreparerPage runs for each page.
TEST(ListeParcoursColonnes, ColonnesFixesSurChaquePageEtDefilantesParGroupe) {
  ListeDefilante liste;
  liste.NombreLignes = 10;
  liste.Colonnes().FixerLargeurTotale(600);
  TBlocImpression bloc = BlocDeLargeur(600);
  // Pages: each prints 10 rows; two scrolling columns fit beside 100 + 50.
  std::vector<std::vector<int32_t>> pages;
  for (int n = 0; n < 10 && !liste.EstTerminee(); ++n) {
    liste.PreparerPage(bloc);
    pages.push_back(liste.Colonnes().Identifiants());
    liste.LigneCourante = 10;
    liste.PageSuivante();
  }
  EXPECT_EQ(liste.Declarations, 1);
  EXPECT_EQ(pages, (std::vector<std::vector<int32_t>>{{100, 0, 1, 200}, {100, 2, 3, 200}, {100, 4, 200}}));

  ListeDefilante une;
  une.NombreLignes = 1;
  // Two columns would fit, but the maximum per page cuts the group to one.
  une.MaxColonnesParPage = 1;
  une.Colonnes().FixerLargeurTotale(600);
  une.PreparerPage(bloc);
  EXPECT_EQ(une.Colonnes().Identifiants(), (std::vector<int32_t>{100, 0, 200}));
}

// After the first group PageSuivante takes the row back to where the page began, so that the
// second group shows the same rows. After the last group it keeps the row reached and returns to
// column 0: rows 0 to 9 twice, then 10 to 14 twice.
TEST(ListeParcoursColonnes, LesGroupesReprennentLesMemesLignesPuisLaPlageSuivante) {
  ListeDefilante liste;
  liste.Defilantes = 4;
  liste.NombreLignes = 15;
  liste.Colonnes().FixerLargeurTotale(600);
  TBlocImpression bloc = BlocDeLargeur(600);
  std::vector<std::pair<int32_t, int32_t>> debuts;  // (first scrolling column, first row) of each page
  for (int n = 0; n < 10 && !liste.EstTerminee(); ++n) {
    liste.PreparerPage(bloc);
    debuts.emplace_back(liste.ColonneCourante, liste.LigneCourante);
    liste.LigneCourante = std::min(liste.LigneCourante + 10, 15);  // ten rows a page
    liste.PageSuivante();
  }
  EXPECT_EQ(debuts, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {2, 0}, {0, 10}, {2, 10}}));
}

// The fixed columns leave 150 pixels for a column of 200. PreparerPage throws rather than prepare
// a page holding fixed columns alone.
TEST(ListeParcoursColonnes, SansPlacePourUneColonneDefilanteUneErreurDEspace) {
  ListeDefilante liste;
  liste.NombreLignes = 1;
  liste.Colonnes().FixerLargeurTotale(300);  // 100 + 200 + 50 > 300
  TBlocImpression bloc = BlocDeLargeur(300);
  EXPECT_THROW(liste.PreparerPage(bloc), EExceptionImpressionImpossibleEspace);
}

}  // namespace
}  // namespace vt
