/*
 * Drives the CFA weekly follow-up windows through their widgets: the column parameters, the quota
 * entry and the main display with no teacher selected. The parameters test reads its result back
 * from the global user parameters, so the fixture saves and restores the column flags around each
 * test. The quota entry is exercised both directly and through the modal call that returns its
 * value.
 */
#include "screens/curriculum/suivi/SuiviHebdomadaireCFA.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "base/parametres/ParametresUtilisateur.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/curriculum/listes/FicheApport.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/Captures.h"

namespace vt {
namespace {

void CapturerSuivi(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

class SuiviHebdomadaireCFAEcran : public ::testing::Test {
 protected:
  void SetUp() override {
    drapeaux_ = ParametresUtilisateur().ColonnesSuiviHebdomadaireCFA();
    ParametresUtilisateur().ProprietesSupplementaires().Vider();
  }
  // Runs even when an ASSERT has cut the test short, so the changed flags do not reach the next
  // test.
  void TearDown() override {
    ParametresUtilisateur().DefinirColonnesSuiviHebdomadaireCFA(drapeaux_);
    ParametresUtilisateur().ProprietesSupplementaires().Vider();
  }
  uint32_t drapeaux_ = 0;
};

TEST_F(SuiviHebdomadaireCFAEcran, ParametersWrittenAtOnceAndKeptOnClose) {
  ParametresUtilisateur().DefinirColonnesSuiviHebdomadaireCFA(DSC_T2Theorique | DSC_TotalAnnee);
  TFicheParamSuiviHebdomadaireCFA fiche(nullptr);
  ASSERT_TRUE(fiche.Case(DSC_T2Theorique));
  EXPECT_TRUE(fiche.Case(DSC_T2Theorique)->Checked());
  EXPECT_FALSE(fiche.Case(DSC_PeriodeTravail)->Checked());
  EXPECT_TRUE(fiche.Bouton(0)->isChecked());
  fiche.show();
  // The click lands 6 pixels from the left edge at mid-height, because mouseClick without a point
  // would aim at the widget's centre.
  QTest::mouseClick(fiche.Case(DSC_PeriodeTravail), Qt::LeftButton, {}, QPoint(6, fiche.Case(DSC_PeriodeTravail)->height() / 2));
  QTest::mouseClick(fiche.Case(DSC_T2Theorique), Qt::LeftButton, {}, QPoint(6, fiche.Case(DSC_T2Theorique)->height() / 2));
  fiche.Bouton(2)->click();
  CapturerSuivi(fiche, "ParamSuiviHebdomadaireCFA.png");
  QTest::mouseClick(fiche.Fermer(), Qt::LeftButton);
  // No cancel: what was changed while it was open stays.
  EXPECT_EQ(ParametresUtilisateur().ColonnesSuiviHebdomadaireCFA(), uint32_t(DSC_PeriodeTravail | DSC_TotalAnnee));
  // The flags began as T2Theorique and TotalAnnee: one click added PeriodeTravail, the other
  // removed T2Theorique, and TotalAnnee was not touched.
  EXPECT_EQ(ModeSemainesRealiseesCFA(), 2);
}

TEST_F(SuiviHebdomadaireCFAEcran, QuotaDialogCancelledOrValidated) {
  {
    // The value is in hundredths of an hour: 3550 is 35.5 hours, shown as 35h30. DefinirMinutes
    // takes minutes instead.
    TFicheSaisieQuotite fiche(nullptr, 3550);
    EXPECT_EQ(fiche.Panneau()->text(), "35h30");
    // Past what a record keeps: refused in words, the value stays.
    std::vector<std::string> boites;
    const TBoiteDeDialogue ancienne = InstallerBoiteDeDialogue(
        [&boites](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t,
                  uint8_t) {
          boites.push_back(texte);
          return BD_ReponseOK;
        });
    EXPECT_FALSE(fiche.DefinirMinutes(2147483647));
    // The handler holds a reference to the local boites, so the previous one must be back before
    // this block ends.
    InstallerBoiteDeDialogue(ancienne);
    EXPECT_EQ(boites, std::vector<std::string>{EcrAffContenuDureeTropGrande.Texte()});
    EXPECT_EQ(fiche.Valeur(), 3550);
    EXPECT_EQ(fiche.Panneau()->text(), "35h30");
    EXPECT_TRUE(fiche.DefinirMinutes(90));
    EXPECT_EQ(fiche.Panneau()->text(), "1h30");
    fiche.show();
    CapturerSuivi(fiche, "SaisieQuotite.png");
  }
  for (bool valider : {false, true}) {
    int32_t valeur = 3550;
    // The responder must exist before SaisirQuotite opens the dialog, since that call returns only
    // once the dialog has ended.
    TRepondeur repondeur({[valider](QWidget* w) {
      auto* fiche = qobject_cast<TFicheSaisieQuotite*>(w);
      ASSERT_NE(fiche, nullptr);
      fiche->DefinirMinutes(120);
      // Result 2 is non-zero yet counts as a cancel; only 1 keeps the entry.
      fiche->done(valider ? 1 : 2);
    }});
    EXPECT_EQ(SaisirQuotite(valeur), valider);
    // 120 minutes become 200 hundredths when validated; cancelled, the caller's 3550 survives
    // although the dialog had accepted the new value.
    EXPECT_EQ(valeur, valider ? 200 : 3550);
  }
}

TEST_F(SuiviHebdomadaireCFAEcran, NoTeacherShowsOnlyTheMessage) {
  TFicheSuiviHebdomadaireCFA fiche(nullptr);
  fiche.resize(700, 500);
  fiche.Afficher();
  fiche.AfficherProfesseurs({});
  fiche.show();
  // isVisible is true only once the parent window is shown, hence the show() before these checks.
  EXPECT_TRUE(fiche.Message()->isVisible());
  EXPECT_FALSE(fiche.Liste()->isVisible());
  EXPECT_EQ(fiche.Message()->text().toStdString(), EcrAffSuiviHebdomadaireCFAAucuneSelection.Texte());
  EXPECT_EQ(TFicheSuiviHebdomadaireCFA::Instance(), &fiche);
}

}  // namespace
}  // namespace vt
