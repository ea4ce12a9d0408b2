/*
 * Exercises check boxes, radio buttons, a skin panel and a group box through synthetic events and
 * direct setters, then reads back state, sizes, colours and notifications. Clic stands for the
 * user: its events reach the widget, the widget changes its state and calls OnClick, and a lambda
 * adds to a counter local to the test. Those counters run on from one step to the next, so a step
 * added in the middle shifts the numbers expected after it. The widgets need a QApplication to
 * exist before a test starts.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/GroupBox.h"

namespace vt {
namespace {

// Sends a left press and then its release at (3, 3) in the widget's own coordinates. sendEvent
// delivers synchronously, so the effects of the click can be checked as soon as this returns,
// without an event loop and without showing the widget.
void Clic(QWidget* w) {
  const QPoint point(3, 3);
  QMouseEvent appui(QEvent::MouseButtonPress, point, w->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
  // On a release the button is named as the cause but is no longer among those held, hence
  // LeftButton followed by NoButton.
  QMouseEvent relache(QEvent::MouseButtonRelease, point, w->mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &relache);
}

TEST(CaseACocher, CycleDesEtatsAuClic) {
  // A new box starts unchecked, so each row lists the states after the first click, the second and
  // so on. With graying allowed the cycle goes unchecked, grayed, checked, unchecked, and the
  // fourth click is back at grayed.
  const struct {
    bool grise;
    std::vector<TCheckBoxState> suite;
  } cas[] = {
      {false, {cbChecked, cbUnchecked, cbChecked}},
      {true, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}},
  };
  for (const auto& c : cas) {
    TQLCheckBox boite;
    boite.SetAllowGrayed(c.grise);
    int notifications = 0;
    boite.OnClick = [&notifications](QObject*) { ++notifications; };
    for (size_t i = 0; i < c.suite.size(); ++i) {
      Clic(&boite);
      EXPECT_EQ(boite.State(), c.suite[i]) << c.grise << " " << i;
      // Checked is true for cbChecked alone: a grayed box reads as false here, just as an
      // unchecked one does.
      EXPECT_EQ(boite.Checked(), c.suite[i] == cbChecked);
      EXPECT_EQ(notifications, static_cast<int>(i + 1));
    }
  }
  // Disabled, a click changes nothing.
  TQLCheckBox boite;
  boite.setEnabled(false);
  Clic(&boite);
  EXPECT_EQ(boite.State(), cbUnchecked);
}

TEST(CaseACocher, NotificationSelonLeChangement) {
  TQLCheckBox boite;
  int notifications = 0;
  boite.OnClick = [&notifications](QObject*) { ++notifications; };
  boite.SetChecked(false);  // unchanged: no notification
  EXPECT_EQ(notifications, 0);
  boite.SetChecked(true);
  EXPECT_EQ(notifications, 1);
  // The silent setter changes the state but leaves the counter at 1.
  boite.SetCheckedSansNotification(false);
  EXPECT_FALSE(boite.Checked());
  EXPECT_EQ(notifications, 1);
  boite.SetState(cbUnchecked);  // the same state notifies
  EXPECT_EQ(notifications, 2);
  boite.SetState(cbGrayed);
  EXPECT_EQ(notifications, 3);
  boite.SetChecked(false);  // from grayed it notifies though Checked is false
  EXPECT_EQ(notifications, 4);
  EXPECT_EQ(boite.State(), cbUnchecked);
}

TEST(CaseACocher, ClavierEtTaille) {
  QWidget forme;
  auto* boite = new TQLCheckBox(&forme);
  forme.show();
  QApplication::setActiveWindow(&forme);
  boite->setFocus();
  // The release of the space bar is enough to toggle the box; no key press comes before it.
  QKeyEvent espace(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(boite, &espace);
  EXPECT_TRUE(boite->Checked());
  // Sized to an empty caption: the 11-pixel box and 2 more... 13 wide.
  boite->SetCaption(QString());
  EXPECT_EQ(boite->width(), 13);
  boite->SetCaption(QStringLiteral("Avec un libellé"));
  // With a caption the width is the text's advance plus 25 pixels (11 + 14), against 13 in all for
  // an empty one.
  EXPECT_EQ(boite->width(), QFontMetrics(boite->font()).horizontalAdvance(QStringLiteral("Avec un libellé")) + 11 + 14);
}

// Disabled, the caption takes the inactive colour, or the frame's colour when
// read from right to left.
TEST(CaseACocher, LibelleInactif) {
  for (bool droiteAGauche : {false, true}) {
    TQLCheckBox boite;
    boite.SetCaption(QStringLiteral("MMMMMMMM"));
    boite.SetCouleurInactive(clRouge);
    boite.SetCouleurCadre(0xFF0000);  // blue
    if (droiteAGauche) boite.setLayoutDirection(Qt::RightToLeft);
    boite.setEnabled(false);
    const QImage image = boite.grab().toImage();
    // Count the caption's pixels of each colour, away from the box.
    int rouges = 0, bleus = 0;
    // The box sits on the left, or on the right when the layout is mirrored, so the range scanned
    // starts or stops 6 pixels beyond it.
    const int debut = droiteAGauche ? 0 : boite.LargeurCase() + 6;
    const int fin = droiteAGauche ? boite.width() - boite.LargeurCase() - 6 : boite.width();
    for (int y = 0; y < image.height(); ++y)
      for (int x = debut; x < fin; ++x) {
        // The comparison is exact: pixels blended at the edge of a glyph count for neither colour,
        // and one pure pixel is enough for the checks below.
        const TCouleur c = DeQColor(image.pixelColor(x, y));
        rouges += c == clRouge;
        bleus += c == 0xFF0000u;
      }
    EXPECT_EQ(rouges > 0, !droiteAGauche) << droiteAGauche;
    EXPECT_EQ(bleus > 0, droiteAGauche) << droiteAGauche;
  }
}

TEST(SkinPanel, CouleurDuSkinEtActivation) {
  TQLbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(6));
  TQLSkinPanel panneau;
  auto* enfant = new TQLCheckBox(&panneau);
  TQLbsSkinData* apres = nullptr;
  // The callback has to be in place before SetQLSkinData, which is what calls it with the skin
  // just set.
  panneau.OnPostInitSkinData = [&apres](QObject*, TQLbsSkinData* s) { apres = s; };
  panneau.SetQLSkinData(&skin);
  EXPECT_EQ(panneau.Color(), skin.SkinJeuxCouleurs().Teinte(1));
  EXPECT_EQ(apres, &skin);
  int activations = 0;
  panneau.SetSurActivation([&activations](QWidget*) { ++activations; });
  panneau.SetEnabled(false);  // the relay is off by default
  EXPECT_EQ(activations, 0);
  // GestionActivation decides whether SetEnabled reaches the handler: the call made while it was
  // off left the count at 0, the next one brings it to 1.
  panneau.GestionActivation = true;
  panneau.SetEnabled(true);
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(enfant->isEnabled());
}

TEST(BoutonRadio, UnSeulCocheParParent) {
  QWidget groupe, autreGroupe;
  TQLRadioButton* r[3];
  int notifications[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    r[i] = new TQLRadioButton(&groupe);
    // The index is captured by value, since the loop variable changes, while the counters are
    // captured by reference so that the checks below see them.
    r[i]->OnClick = [&notifications, i](QObject*) { ++notifications[i]; };
  }
  // This button has another parent, which puts it outside the group: it must stay checked whatever
  // happens to the three others.
  auto* ailleurs = new TQLRadioButton(&autreGroupe);
  ailleurs->SetChecked(true);
  Clic(r[0]);
  EXPECT_TRUE(r[0]->Checked());
  Clic(r[1]);
  EXPECT_TRUE(r[1]->Checked());
  EXPECT_FALSE(r[0]->Checked());
  // A checked radio button clicked again stays checked and says nothing.
  Clic(r[1]);
  EXPECT_TRUE(r[1]->Checked());
  // Being released by a sibling does not notify: r[0] keeps the single call from its own click,
  // though r[1] has unchecked it since.
  EXPECT_EQ(notifications[0], 1);
  EXPECT_EQ(notifications[1], 1);
  // Set by the program, it releases its siblings too, not those elsewhere.
  r[2]->SetChecked(true);
  EXPECT_FALSE(r[1]->Checked());
  EXPECT_EQ(notifications[1], 1);
  EXPECT_TRUE(ailleurs->Checked());
}

TEST(GroupBox, LargeurDeBordureMinimale) {
  TQLCustomGroupBox boite;
  EXPECT_EQ(boite.BorderWidth(), 10);
  // Line 1 + radius 8 x 0.3 (2.4, to 2): 3 at least.
  boite.SetBorderWidth(0);
  EXPECT_EQ(boite.BorderWidth(), 3);
  boite.Arrondi().SetRayonCourbure(5);  // 1.5 rounds to even: 2
  boite.SetBorderWidth(0);
  EXPECT_EQ(boite.BorderWidth(), 3);
  boite.Arrondi().SetRayonCourbure(15);  // 4.5 rounds to even: 4
  boite.SetBorderWidth(0);
  EXPECT_EQ(boite.BorderWidth(), 5);
  // A width above the minimum is kept as given, and the widget's contents margins follow it.
  boite.SetBorderWidth(12);
  EXPECT_EQ(boite.BorderWidth(), 12);
  EXPECT_EQ(boite.contentsMargins().left(), 12);
}

}  // namespace
}  // namespace vt
