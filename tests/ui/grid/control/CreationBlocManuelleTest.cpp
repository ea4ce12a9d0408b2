#include "ui/grid/control/CreationBlocManuelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrilleEssai.h"
#include "ui/toolkit/forms/Curseurs.h"

namespace vt {
namespace {

using namespace essai;

bool Curseur(const TCustomGrille& g, int32_t numero) {
  return g.CellArea()->cursor().pixmap().toImage() == CurseurApplication(numero).pixmap().toImage();
}

// An owner that draws blocks down one column, recording what reaches it.
struct CreationEssai : TCreationBlocManuelle {
  using TCreationBlocManuelle::TCreationBlocManuelle;
  uint8_t reponse = TD_Accepte;
  QString raison;
  int32_t longueur = 0;
  std::vector<std::string> journal;
  bool CreationPossible() override { return true; }
  uint8_t TesterDebut(const TPositionCreation& p, QString& texte) override {
    journal.push_back("tester " + std::to_string(p.Ligne));
    texte = raison;
    return reponse;
  }
  bool PeutCommencer(const TPositionCreation&) override { return true; }
  bool Commencer(const TPositionCreation& p) override {
    journal.push_back("commencer " + std::to_string(p.Ligne));
    return true;
  }
  bool Etendre(const TPositionCreation& p) override {
    longueur = Longueur(p, 1, p.Ligne);
    return true;
  }
  bool Terminer() override {
    journal.push_back("terminer " + std::to_string(longueur));
    return true;
  }
  void Annuler() override {
    journal.push_back("annuler");
    TCreationBlocManuelle::Annuler();
  }
};

struct Fixture : ::testing::Test {
  CreationEssai creation;
  TCustomGrille grille;
  void SetUp() override {
    Dimensionner(grille);  // cells of 40 x 10, time down the rows
    creation.SetGrille(&grille);
    grille.SetCreationBlocManuelle(&creation);
  }
  void TearDown() override { grille.SetCreationBlocManuelle(nullptr); }
};

// Row 1 spans y 10..19 (20 begins row 2); the middle across the time axis is x = 21 in column 0.
TEST_F(Fixture, GlisserCreeLeBlocALaLongueurDesDemiCellules) {
  Appuyer(grille, {10, 11});
  EXPECT_EQ(creation.Etat(), TCreationBlocManuelle::Arme);
  EXPECT_TRUE(Curseur(grille, CurseurCreationCours));
  Deplacer(grille, {10, 18});  // 7 pixels: still armed
  EXPECT_EQ(creation.Etat(), TCreationBlocManuelle::Arme);
  Deplacer(grille, {10, 19});  // 8 pixels = round(0.8 x 10): it starts
  EXPECT_EQ(creation.Etat(), TCreationBlocManuelle::Creation);
  Deplacer(grille, {10, 33});  // row 3, before its middle (y 36)
  EXPECT_EQ(creation.longueur, 2);
  Deplacer(grille, {10, 37});  // past the middle: one more
  EXPECT_EQ(creation.longueur, 3);
  Deplacer(grille, {50, 55});  // another column: the block does not follow
  EXPECT_EQ(creation.longueur, 3);
  Relacher(grille, {50, 55});
  EXPECT_EQ(creation.journal, (std::vector<std::string>{"tester 1", "commencer 1", "terminer 3"}));
  EXPECT_EQ(creation.Etat(), TCreationBlocManuelle::Repos);
}

TEST_F(Fixture, SeuilDUneCelluleParLigne) {
  grille.SetCellulesParLigne(1);
  grille.SetOrientation(2);
  Appuyer(grille, {10, 11});
  Deplacer(grille, {10, 16});
  EXPECT_EQ(creation.Etat(), TCreationBlocManuelle::Arme);
  Deplacer(grille, {10, 17});  // 6 pixels = round(0.6 x 10)
  EXPECT_EQ(creation.Etat(), TCreationBlocManuelle::Creation);
}

TEST_F(Fixture, UnClicDroitPendantLeGlisserAnnule) {
  Appuyer(grille, {10, 12});
  Deplacer(grille, {10, 40});
  ASSERT_TRUE(creation.EnCours());
  Appuyer(grille, {10, 40}, Qt::RightButton, Qt::LeftButton);
  // The chord reaches the engine through the left button's press only: a
  // right press alone goes to the grid's right click. The release with the
  // right button still down cancels.
  Relacher(grille, {10, 40}, Qt::LeftButton, Qt::RightButton);
  EXPECT_EQ(creation.Etat(), TCreationBlocManuelle::Repos);
  EXPECT_EQ(creation.journal.back(), "annuler");
  Relacher(grille, {10, 40}, Qt::RightButton);
  EXPECT_EQ(std::count(creation.journal.begin(), creation.journal.end(), "terminer 0") +
                std::count(creation.journal.begin(), creation.journal.end(), "terminer 3"),
            0);
}

TEST_F(Fixture, PressionSurLaLigneDuMilieuNArmeRien) {
  Appuyer(grille, {21, 12});
  EXPECT_EQ(creation.Etat(), TCreationBlocManuelle::Repos);
  EXPECT_TRUE(creation.journal.empty());
}

TEST_F(Fixture, RefusAvecEtSansRaison) {
  creation.reponse = TD_Refuse;
  Appuyer(grille, {10, 12});
  EXPECT_TRUE(Curseur(grille, CurseurSensInterdit));
  EXPECT_FALSE(creation.BulleEnAttente());  // no reason, no hint
  Relacher(grille, {10, 12});
  creation.raison = "Création impossible";
  Appuyer(grille, {10, 12});
  EXPECT_TRUE(creation.BulleEnAttente());
  QTest::qWait(400);
  ASSERT_NE(creation.Bulle(), nullptr);
  EXPECT_EQ(creation.Bulle()->Texte(), creation.raison);
  Relacher(grille, {10, 12});
  EXPECT_EQ(creation.Bulle(), nullptr);
  EXPECT_FALSE(Curseur(grille, CurseurSensInterdit));
}

TEST(CreationBlocManuelle, Longueur) {
  CreationEssai c;
  struct Cas {
    int32_t debut, fin;
    bool apresMilieu;
    int32_t attendu;
  };
  for (const Cas& k : {Cas{3, 3, false, 1}, Cas{3, 5, false, 2}, Cas{3, 5, true, 3}, Cas{5, 3, false, -1}}) {
    TPositionCreation p;
    p.ApresMilieu = k.apresMilieu;
    EXPECT_EQ(c.Longueur(p, k.debut, k.fin), k.attendu) << k.debut << ".." << k.fin;
  }
}

}  // namespace
}  // namespace vt
