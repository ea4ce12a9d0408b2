// The room lists' occupation settings: the default capacity typed with
// spaces, refused when not a number or past 9999, and changes that compute
// the rates again only when they change something.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/occupation/ParametresListeSalles.h"

namespace vt::essai {
namespace {

TEST(ParametresListeSalles, CapaciteEtRecalculs) {
  ReinitialiserParametresUtilisateur();
  TFicheParametresListeSalles page(false);
  int recalculs = 0;
  page.Recalculer = [&] { ++recalculs; };
  page.show();
  struct Cas {
    const char* saisie;
    uint32_t capacite;
  };
  for (const Cas& c : {Cas{"12 0", 120}, Cas{"abc", 120}, Cas{"10000", 120}, Cas{" 9 999", 9999}, Cas{"0", 0}}) {
    page.SaisieCapacite()->setText(c.saisie);
    page.ValiderCapacite();
    EXPECT_EQ(ParametresUtilisateur().EffectifSalleParDefaut(), c.capacite) << c.saisie;
    EXPECT_EQ(page.SaisieCapacite()->text(), QString::number(c.capacite));
  }
  QTest::mouseClick(page.BoutonTotale(), Qt::LeftButton);  // already total
  EXPECT_EQ(recalculs, 0);
  QTest::mouseClick(page.BoutonPartielle(), Qt::LeftButton);
  EXPECT_FALSE(ParametresUtilisateur().ModeOccupation());
  page.CaseJoursFeries()->click();
  EXPECT_TRUE(ParametresUtilisateur().OccupationJoursFeries());
  EXPECT_EQ(recalculs, 2);

  TFicheParametresListeSalles consultation(true);
  EXPECT_FALSE(consultation.SaisieCapacite()->isEnabled());
  ReinitialiserParametresUtilisateur();
}

}  // namespace
}  // namespace vt::essai
