// The set-up of week editors and multi-editors.

#include "screens/planning/ParametrageDomaines.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {
namespace {

TEST(ParametrageDomaines, RowsSeparatorsColoursAndFonts) {
  TQLSkinObjetDomaine objet;
  objet.resize(600, 200);
  ParametrerObjetDomaineEtCouleurs(objet, 3, 4, "", 0x85FAFC);
  ASSERT_EQ(objet.NombreDomaines(), 3);
  EXPECT_TRUE(objet.AvecTraitSeparation());
  EXPECT_TRUE(objet.InfosMois());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(objet.Separateur(i)->height(), 4) << i;
    EXPECT_EQ(objet.Domaine(i)->CouleurSelection(), 0x85FAFCu) << i;
    EXPECT_EQ(objet.Domaine(i)->FontNombres.pointSize(), 7) << i;
    // Flat rows: the object's raised bevel taken off every editor.
    EXPECT_EQ(objet.Domaine(i)->BevelOuter(), TBiseau::Aucun) << i;
    EXPECT_EQ(objet.Domaine(i)->BevelInner(), TBiseau::Aucun) << i;
  }
  ParametrerEditeurDomaineDeLObjet(objet, 2, false, "", 0x90FB90);
  EXPECT_TRUE(objet.Separateur(2)->isHidden());
  EXPECT_EQ(objet.Domaine(2)->CouleurSelection(), 0x90FB90u);
  EXPECT_EQ(objet.Domaine(1)->CouleurSelection(), 0x85FAFCu) << "only that row";
}

// The calendars button is offered only where something answers its click.
TEST(ParametrageDomaines, CalendarsButtonWithoutHandlerIsOff) {
  TQLSkinObjetDomaine sans, avec;
  avec.SurClickBoutonCalendrier2 = [](QObject*) {};
  ParametrerObjetDomaine(sans, 1, 1);
  ParametrerObjetDomaine(avec, 1, 1);
  EXPECT_FALSE(sans.BoutonCalendrier2Enabled());
  EXPECT_TRUE(avec.BoutonCalendrier2Enabled());
}

}  // namespace
}  // namespace vt
