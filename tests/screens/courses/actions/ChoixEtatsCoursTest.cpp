// The state chooser as a user works it: the five states in display order,
// an empty set opening on the placed state, the last tick kept, and a
// validated choice replacing the caller's set.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "screens/courses/actions/ChoixEtatsCours.h"
#include "screens/courses/actions/ReglesEtatCours.h"
#include "screens/selection/SelectionCoches.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using E = TypeEtatCours;

// While the dialog is open: the states shown top to bottom with their ticks,
// then the rows clicked, then Validate (or Cancel).
struct Session {
  std::vector<std::pair<uint32_t, bool>> montres;
  std::vector<uint32_t> clics;
  bool valider = true;
  std::string image;
  void Programmer() {
    QTimer::singleShot(0, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<TFicheSelectionAvecCoche*>(w);
        if (!f || !f->isVisible()) continue;
        for (int32_t l = 1; const TLigneACocher* ligne = f->LigneAffichee(l); ++l)
          montres.emplace_back(ligne->Element, ligne->Appelant[0] != 0);
        for (uint32_t c : clics) f->ListeSelection()->CliquerLigne(c);
        if (!image.empty()) vt::essai::GarderCapture(f->grab(), QString::fromStdString(image));
        (valider ? f->BoutonValider() : f->BoutonAnnuler())->click();
      }
    });
  }
};

TEST(ChoixEtatsCours, EmptySetOpensOnPlacedAndTheLastTickStays) {
  TypeEnsembleEtatCours etats;
  Session s;
  s.clics = {1};  // unticking "placed", the only tick: refused
  s.image = "w69_choix_etats.png";
  s.Programmer();
  EXPECT_TRUE(ChoisirEtatsCours(etats));
  const std::vector<std::pair<uint32_t, bool>> attendus = {{uint32_t(E::Pose), true},
                                                           {uint32_t(E::APoser), false},
                                                           {uint32_t(E::EnEchec), false},
                                                           {uint32_t(E::NonPlacable), false},
                                                           {uint32_t(E::Impose), false}};
  EXPECT_EQ(s.montres, attendus);
  EXPECT_EQ(etats, (TypeEnsembleEtatCours{E::Pose}));
}

TEST(ChoixEtatsCours, ClicksReplaceTheSetOnlyWhenValidated) {
  TypeEnsembleEtatCours etats{E::Pose, E::Impose};
  Session s;
  s.clics = {3, 1};  // tick "failed", untick "placed"
  s.valider = false;
  s.Programmer();
  EXPECT_FALSE(ChoisirEtatsCours(etats));
  EXPECT_EQ(etats, (TypeEnsembleEtatCours{E::Pose, E::Impose})) << "cancelled";

  Session v;
  v.clics = {3, 1};
  v.Programmer();
  EXPECT_TRUE(ChoisirEtatsCours(etats));
  EXPECT_EQ(etats, (TypeEnsembleEtatCours{E::EnEchec, E::Impose}));
}

TEST(ChoixEtatsCours, PicturesOfTheStates) {
  EXPECT_EQ(ImageEtatCours(uint8_t(E::Impose)), "VerrouRouge");
  EXPECT_EQ(ImageEtatCours(uint8_t(E::APoser) | 0x80), "EtatNonPlace") << "the top bit is ignored";
  EXPECT_EQ(ImageEtatCours(7), "");
}

}  // namespace
}  // namespace vt
