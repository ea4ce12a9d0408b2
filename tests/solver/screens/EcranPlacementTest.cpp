/*
 * Tests the form that edits a course's placement properties, by clicking its buttons and boxes
 * from code. The form starts from the allowed levels, the kind of place and the current level, and
 * Variable and Niveau give back the choice. The last test goes through the modal call.
 */
#include "solver/screens/EcranPlacement.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <functional>

namespace vt {
namespace {

TEST(FichePlacement, ChoixEtNiveauxAutorises) {
  struct Cas {
    const char* nom;
    bool variable;
    uint8_t niveau;
    TNiveauxMobilite autorises;
    std::function<void(TFichePlacement&)> actions;
    bool variableAttendue;
    uint8_t niveauAttendu;
  };
  const Cas cas[] = {
      {"rien ne change", true, 1, 0b111, [](TFichePlacement&) {}, true, 1},
      {"fixe mobile rendu variable garde la mobilite", false, 1, 0b111,
       [](TFichePlacement& f) { f.BtnPlaceVariable()->click(); }, true, 1},
      {"cumulable rendu fixe devient mobile", true, 2, 0b111, [](TFichePlacement& f) { f.BtnPlaceFixe()->click(); },
       false, 1},
      {"aller-retour garde le cumul", true, 2, 0b111,
       [](TFichePlacement& f) {
         // Fixing the place brings level 2 down to 1, yet going back to a variable place restores
         // 2: the form remembers the earlier choice.
         f.BtnPlaceFixe()->click();
         f.BtnPlaceVariable()->click();
       },
       true, 2},
      {"mobile puis cumulable s'excluent", true, 1, 0b111,
       [](TFichePlacement& f) { f.CheckBoxCumulables()->click(); }, true, 2},
  };
  for (const Cas& c : cas) {
    TFichePlacement f(true, c.autorises, c.variable, c.niveau);
    c.actions(f);
    EXPECT_EQ(f.Variable(), c.variableAttendue) << c.nom;
    EXPECT_EQ(f.Niveau(), c.niveauAttendu) << c.nom;
  }
}

TEST(FichePlacement, CasesOffertesSelonLesNiveaux) {
  // Level 0 not allowed: a checked box cannot be unchecked.
  TFichePlacement sansZero(false, 0b110, true, 1);
  EXPECT_FALSE(sansZero.CheckBoxMobilesVariable()->isEnabled());
  EXPECT_TRUE(sansZero.CheckBoxCumulables()->isEnabled());
  EXPECT_FALSE(sansZero.BtnPlaceFixe()->isEnabled());
  // A fixed place: only the fixed box, and only when 0 and 1 are allowed.
  TFichePlacement fixe(true, 0b001, false, 0);
  EXPECT_FALSE(fixe.CheckBoxMobilesFixe()->isEnabled());
  EXPECT_FALSE(fixe.CheckBoxCumulables()->isEnabled());
  // Starting on level 0, bit 1 is enough for the box to be offered; bit 0 is clear here.
  TFichePlacement fixeMobile(true, 0b010, false, 0);
  EXPECT_TRUE(fixeMobile.CheckBoxMobilesFixe()->isEnabled());
}

TEST(FichePlacement, EditionModale) {
  bool variable = false;
  uint8_t niveau = 0;
  // Queued before the call below, which blocks: the timer fires inside the dialog's own event
  // loop. Without these clicks the dialog would stay open and the test would hang.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFichePlacement*>(w); f && f->isVisible()) {
        f->BtnPlaceVariable()->click();
        f->BtnValider()->click();
      }
  });
  EXPECT_TRUE(EditerProprietesPlacement(true, 0b111, variable, niveau));
  EXPECT_TRUE(variable);
  EXPECT_EQ(niveau, 0);
}

}  // namespace
}  // namespace vt
