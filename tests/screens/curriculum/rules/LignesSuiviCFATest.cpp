/*
 * Checks the rules behind a weekly follow-up table: which columns it has, how wide they are, which
 * week a row stands for, and what text and red mark a cell carries. The column list feeds the
 * width function, so both must be given the same flags. The cell tests share a fixture whose
 * context points at its results, and week cells and total cells read that one context. Hours are
 * stored in minutes but quotas in hundredths of an hour, so comparing them takes a conversion.
 */
#include "screens/curriculum/rules/LignesSuiviCFA.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

using C = ColonneSuiviCFA;
using D = TypeDomaineHebdomadaire;

TEST(LignesSuiviCFA, ColumnsAndTheirWidthsBySizeLevel) {
  const uint32_t toutes = DSC_T2Theorique | DSC_T2Programme | DSC_T2Realise | DSC_EcartT2;
  // Nine columns are fixed; the four flags add one each and HCM makes fourteen.
  EXPECT_EQ(ColonnesSuiviCFA(toutes, true).size(), 14u);
  EXPECT_EQ(ColonnesSuiviCFA(0, false),
            (std::vector<C>{C::Semaine, C::Quotite, C::T1, C::T3, C::A1, C::Total1, C::HSS, C::A2, C::Total2}));
  struct Cas {
    const char* nom;
    uint32_t drapeaux;
    bool hcm;
    int32_t niveau, semaine, autre, hcmLargeur;
  };
  // The width of each hidden column is split among the shown ones and rounded before the shares
  // are added. With no flags at level 4 the gain is 24 + 11 = 35, taking the week column from 70
  // to 105 and the others from 55 to 90.
  const Cas cas[] = {
      // Everything shown: nothing to share.
      {"tout", toutes, true, 4, 70, 55, 95},
      // HCM hidden: (55 + 40) / 13 = 7.3 to every column.
      {"sans HCM", toutes, false, 4, 77, 62, 0},
      // Only the fixed columns: 4 x round(55 / 9) + round(95 / 9) = 24 + 11.
      {"fixes", 0, false, 4, 105, 90, 0},
      // Halves go to the even neighbour: 45 / 10 = 4.5 gives 4 three times,
      // 55 / 10 = 5.5 gives 6.
      {"moities", DSC_T2Theorique, false, 1, 68, 63, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::vector<C> colonnes = ColonnesSuiviCFA(c.drapeaux, c.hcm);
    const std::vector<int32_t> largeurs = LargeursColonnesSuiviCFA(colonnes, c.drapeaux, c.hcm, c.niveau);
    ASSERT_EQ(largeurs.size(), colonnes.size());
    EXPECT_EQ(largeurs.front(), c.semaine);
    EXPECT_EQ(largeurs[1], c.autre);
    // HCM comes last when shown. Otherwise the last width belongs to another column, so the 0 in
    // the case is not compared.
    if (c.hcm) {
      EXPECT_EQ(largeurs.back(), c.hcmLargeur);
    }
  }
}

TEST(LignesSuiviCFA, RowsFollowTheWorkingFilterWithItsFlag) {
  const D filtre = D::Plage(10, 20);
  EXPECT_EQ(NombreLignesSuiviCFA(DSC_PeriodeTravail, filtre), 11);
  // Rows count from 1, offset by the filter's first week: row 2 is week 11, and row 12, past the
  // eleven rows, gives 0.
  EXPECT_EQ(SemaineDeLaLigneSuiviCFA(1, DSC_PeriodeTravail, filtre), 10);
  EXPECT_EQ(SemaineDeLaLigneSuiviCFA(2, DSC_PeriodeTravail, filtre), 11);
  EXPECT_EQ(SemaineDeLaLigneSuiviCFA(12, DSC_PeriodeTravail, filtre), 0);
  EXPECT_EQ(NombreLignesSuiviCFA(0, filtre), 52);
  EXPECT_EQ(SemaineDeLaLigneSuiviCFA(1, 0, filtre), 1);
  EXPECT_EQ(SemaineDeLaLigneSuiviCFA(53, 0, filtre), 0);
  // Totals rows keep their own numbers when one between them is off, hence 1 and 3 rather than 1
  // and 2.
  EXPECT_EQ(LignesTotauxSuiviCFA(DSC_TotalRealise | DSC_TotalAnnee), (std::vector<int32_t>{1, 3}));
}

class CellulesSuiviCFA : public testing::Test {
 protected:
  void SetUp() override {
    // 1500 minutes read 25h00, above the ceiling of 20h set below.
    suivi.heuresT1.Ecrire(3, 1500);
    suivi.heuresT2Realisees.Ecrire(3, 0);
    suivi.ecartT2.Ecrire(3, -90);
    suivi.total2.Ecrire(3, 2100);
    suivi.total2.Ecrire(4, 2130);
    suivi.heuresT3.Ecrire(4, 700);
    suivi.quotiteT3Proratisee = 1000;  // 600 min
    suivi.heuresComplementairesMois.Ecrire(1, 30);
    suivi.heuresComplementairesMois.Ecrire(2, 45);
    contexte.suivi = &suivi;
    contexte.unProfesseur = true;
    contexte.quotiteT1MaxHebdo = 2000;  // 1200 min
    contexte.semainesDuMois = {D::Plage(1, 4), D::Plage(5, 8)};
    TFixedArrayOfValeurHebdomadaire a, b;
    // 3550 is 35.50 hours, or 2130 minutes, which week 4's total matches and week 3's 2100 does
    // not. Only week 5 differs between the two teachers.
    for (int32_t w = 1; w <= 52; ++w) a.Ecrire(w, 3550), b.Ecrire(w, 3550);
    b.Ecrire(5, 3000);
    contexte.quotites = FusionnerQuotitesSuiviCFA({a, b});
  }
  TResultatsSuiviCFA suivi;
  TContexteSuiviCFA contexte;
};

TEST_F(CellulesSuiviCFA, WeekCellsWithTheirRedMarks) {
  struct Cas {
    C colonne;
    int32_t semaine;
    std::string texte;
    bool rouge;
  };
  const Cas cas[] = {
      {C::Quotite, 3, "35h30", false},
      {C::Quotite, 5, "xx", false},  // the selected teachers differ
      {C::T1, 3, "25h00", true},     // above the weekly T1 ceiling
      {C::T1, 4, "", false},
      {C::T2Realise, 3, "0h00", false},  // written even when zero
      {C::EcartT2, 3, "-1h30", false},
      {C::Total2, 3, "35h00", true},  // differs from the quota's 35h30
      {C::Total2, 4, "35h30", false},
      {C::T3, 60, "", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.colonne) << " semaine " << c.semaine);
    const TCelluleSuiviCFA cellule = CelluleSuiviCFA(c.colonne, c.semaine, contexte);
    EXPECT_EQ(cellule.texte, c.texte);
    EXPECT_EQ(cellule.rouge, c.rouge);
  }
  // Two teachers: only the quotas show.
  contexte.unProfesseur = false;
  EXPECT_EQ(CelluleSuiviCFA(C::T1, 3, contexte).texte, "");
  EXPECT_EQ(CelluleSuiviCFA(C::Quotite, 3, contexte).texte, "35h30");
}

TEST_F(CellulesSuiviCFA, TotalCellsOverAWeekSet) {
  EXPECT_EQ(CelluleTotalSuiviCFA(C::T3, D::Plage(1, 8), contexte).texte, "11h40");
  EXPECT_TRUE(CelluleTotalSuiviCFA(C::T3, D::Plage(1, 8), contexte).rouge);  // above the prorated 10h
  // An empty week set gives an empty text, not 0h00.
  EXPECT_EQ(CelluleTotalSuiviCFA(C::T3, DomaineVide, contexte).texte, "");
  // Week 5's quota differs: it is left out of the sum.
  EXPECT_EQ(CelluleTotalSuiviCFA(C::Quotite, D::Plage(4, 5), contexte).texte, "35h30");
  // Only months whose every week is in the set.
  EXPECT_EQ(CelluleTotalSuiviCFA(C::HCM, D::Plage(1, 7), contexte).texte, "0h30");
  // Week 8 completes the second month, so its 45 minutes join the first month's 30.
  EXPECT_EQ(CelluleTotalSuiviCFA(C::HCM, D::Plage(1, 8), contexte).texte, "1h15");
  contexte.unProfesseur = false;
  EXPECT_EQ(CelluleTotalSuiviCFA(C::T3, D::Plage(1, 8), contexte).texte, "");
}

TEST(LignesSuiviCFA, TypedQuotaHeldWithinWhatARecordKeeps) {
  struct Cas {
    int64_t minutes;
    bool accepte;
    int32_t centiemes;
  };
  const Cas cas[] = {
      {60, true, 100},
      {0, true, 0},
      {-1, false, 0},
      {1288490188, true, 2147483647},
      {1288490189, false, 0},
      {2147483647, false, 0},
  };
  for (const Cas& c : cas) {
    int32_t centiemes = 0;
    // Minutes become hundredths by 100 / 60, rounded. 1288490188 gives 2147483646.67, which rounds
    // to the largest 32-bit value; one minute more gives 2147483648 and is refused, as is a
    // negative entry.
    EXPECT_EQ(QuotiteSaisieEnCentiemes(c.minutes, centiemes), c.accepte) << c.minutes;
    if (c.accepte) {
      EXPECT_EQ(centiemes, c.centiemes);
    }
  }
}

}  // namespace
}  // namespace vt
