#include "ui/toolkit/skin/BoiteDeDialogueSkinnee.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/MessageAvecDelai.h"
#include "legacy/Reponses.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/legacy/NomProgramme.h"

namespace vt {
namespace {

void ToucheBoiteSkinnee(QWidget* fenetre, int touche) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
  QApplication::sendEvent(fenetre, &appui);
}

TEST(BoiteSkinnee, MemesBoutonsQueLaBoiteParDefautEtLesAutresJeux) {
  for (uint8_t jeu : {3, 5, 7, 8, 12, 195, 3 | MDB_DefautRefus, 7 | MDB_DefautRefus}) {
    SCOPED_TRACE(int(jeu));
    auto attendu = *JeuDeBoutons(jeu);
    TJeuBoutonsSkinnes vu = BoutonsSkinnes(jeu);
    ASSERT_EQ(vu.gaucheADroite.size(), attendu.gaucheADroite.size());
    for (size_t i = 0; i < vu.gaucheADroite.size(); ++i) {
      EXPECT_EQ(vu.gaucheADroite[i].legende, LegendeBouton(attendu.gaucheADroite[i], jeu));
      EXPECT_EQ(vu.gaucheADroite[i].resultat, ResultatBouton(attendu.gaucheADroite[i]));
    }
    EXPECT_EQ(vu.gaucheADroite[size_t(vu.defaut)].resultat, ResultatBouton(attendu.defaut));
    EXPECT_EQ(vu.gaucheADroite[size_t(vu.echappe)].resultat, ResultatBouton(attendu.echappe));
  }
  // Sets the older window does not know get their buttons bit by bit.
  TJeuBoutonsSkinnes reessai = BoutonsSkinnes(MDB_Reessayer | MDB_Annuler);
  ASSERT_EQ(reessai.gaucheADroite.size(), 2u);
  EXPECT_EQ(reessai.gaucheADroite[0].legende, " Réessayer ");
  EXPECT_EQ(reessai.gaucheADroite[0].resultat, 4);
  EXPECT_EQ(reessai.defaut, 0);
  EXPECT_EQ(reessai.echappe, 1);
  EXPECT_EQ(BoutonsSkinnes(MDB_Reessayer | MDB_Annuler | MDB_DefautRefus).defaut, 1);
  TJeuBoutonsSkinnes ouiOk = BoutonsSkinnes(MDB_Oui | MDB_Ok);
  ASSERT_EQ(ouiOk.gaucheADroite.size(), 2u);
  EXPECT_EQ(ouiOk.gaucheADroite[1].legende, " Fermer ");
  EXPECT_EQ(ouiOk.echappe, -1);
  EXPECT_TRUE(BoutonsSkinnes(0).gaucheADroite.empty());
  EXPECT_TRUE(BoutonsSkinnes(32).gaucheADroite.empty());
}

class BoitesSkinnees : public testing::Test {
 protected:
  void SetUp() override {
    boite_ = InstallerBoiteDeDialogue({});
    delai_ = InstallerMessageAvecDelai({});
    InstallerDialoguesSkinnes();
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(boite_);
    InstallerMessageAvecDelai(delai_);
  }
  TBoiteDeDialogue boite_;
  TMessageAvecDelai delai_;
};

TEST_F(BoitesSkinnees, ReponsesFileEtDelai) {
  // Not shown: Ok when offered, else Yes, as the older box answers.
  EXPECT_EQ(AfficherBoiteDeDialogue(false, "t", "", true, 0, 0, 0, nullptr, 12, 3), 1);
  EXPECT_EQ(AfficherBoiteDeDialogue(false, "t", "", true, 0, 0, 0, nullptr, 3, 4), 6);

  std::vector<QString> vus;
  int32_t imbrique = -1;
  TRepondeur repondeur({
      [&](QWidget* w) {
        vus.push_back(qobject_cast<TQLBoiteMessageSkinnee*>(w)->LabelTexte()->text());
        imbrique = AfficherBoiteDeDialogue(true, "imbrique", "", true, 0, 0, 0, nullptr, 20, 0);
        ToucheBoiteSkinnee(w, Qt::Key_Escape);  // Cancel
      },
      [&](QWidget* w) {
        vus.push_back(qobject_cast<TQLBoiteMessageSkinnee*>(w)->LabelTexte()->text());
        ToucheBoiteSkinnee(w, Qt::Key_Return);  // Retry, the first button
      },
  });
  int32_t r = AfficherBoiteDeDialogue(true, "Enregistrer ?", "Base", true, 0, 0, 0, nullptr, 7, 1);
  EXPECT_EQ(imbrique, 2);
  EXPECT_EQ(vus, (std::vector<QString>{"Enregistrer ?", "imbrique"}));
  EXPECT_EQ(r, 4);
  EXPECT_TRUE(repondeur.Fini());

  // The delayed message closes by itself.
  AfficherMessageAvecDelai("Sauvegarde faite", "", 40, 0, 8, 0, true);
}

// Most callers pass the show-now flag false: the skinned box shows at once
// all the same and answers the button pressed, not Cancel for a message left
// waiting unseen.
TEST_F(BoitesSkinnees, MontreeAussitotSansLeDrapeau) {
  std::vector<QString> vus;
  TRepondeur repondeur({
      [&](QWidget* w) {
        vus.push_back(qobject_cast<TQLBoiteMessageSkinnee*>(w)->LabelTexte()->text());
        ToucheBoiteSkinnee(w, Qt::Key_Return);  // Yes, the default button
      },
      [&](QWidget* w) {
        vus.push_back(qobject_cast<TQLBoiteMessageSkinnee*>(w)->LabelTexte()->text());
        ToucheBoiteSkinnee(w, Qt::Key_Return);
      },
  });
  EXPECT_EQ(AfficherBoiteDeDialogue(true, "Confirmez-vous ce placement ?", "", false, 0, 0, 0, nullptr, 3, 1), 6);
  EXPECT_EQ(AfficherBoiteDeDialogue(true, "Placement impossible", "", false, 0, 0, 0, nullptr, 8, 3), 1);
  EXPECT_EQ(vus, (std::vector<QString>{"Confirmez-vous ce placement ?", "Placement impossible"}));
  EXPECT_TRUE(repondeur.Fini());
}

TEST_F(BoitesSkinnees, CouleursDuSkin) {
  TQLbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(5));
  TMessageEnAttente m;
  m.titre = "Suppression";
  m.texte = "Voulez-vous vraiment supprimer ces 12 cours ?\\crlf\\Cette opération est définitive.";
  m.genre = 1;
  m.boutons = 3;
  TQLBoiteMessageSkinnee boite(m, nullptr, &skin);
  EXPECT_EQ(boite.Bandeau()->GetQLSkinData(), &skin);  // handed down to the band
  EXPECT_EQ(boite.Bandeau()->Color(), skin.SkinJeuxCouleurs().Teinte(6));
  EXPECT_EQ(boite.Boutons().size(), 2u);
  EXPECT_TRUE(boite.LabelTexte()->text().contains('\n'));
  // Without skin, the default colours.
  TQLBoiteMessageSkinnee sans(m, nullptr, nullptr);
  EXPECT_EQ(sans.Bandeau()->Color(), JeuCouleursDefaut().Teinte(6));
}

// The button strip has the colour of the windows behind the box: its left,
// right and bottom edges are framed in the band's colour, so that the strip
// reads as the box's own.
TEST_F(BoitesSkinnees, LeCadreEntoureLeTexteEtLesBoutons) {
  TMessageEnAttente m;
  m.texte = "2 TD créés sur 2 demandés.";
  m.genre = 0;
  m.boutons = 8;
  TQLBoiteMessageSkinnee boite(m, nullptr, nullptr);
  const QImage image = boite.grab().toImage();
  const QColor cadre = VersQColor(JeuCouleursDefaut().Teinte(6));
  EXPECT_EQ(boite.CouleurCadre(), cadre);
  const int w = image.width(), h = image.height();
  for (const QPoint& bord : {QPoint(w / 2, h - 1), QPoint(0, h - 10), QPoint(w - 1, h - 10), QPoint(0, 40), QPoint(w - 1, 40)})
    EXPECT_EQ(image.pixelColor(bord), cadre) << bord.x() << "," << bord.y();
  // Inside the frame: the strip's own colour, and the white of the text.
  EXPECT_NE(image.pixelColor(2, h - 10), cadre);
  EXPECT_EQ(image.pixelColor(w / 2, 40), QColor(Qt::white));
  // The buttons stay inside the frame.
  for (TKvdSpeedButton* b : boite.Boutons()) EXPECT_LE(b->mapTo(&boite, QPoint(b->width(), 0)).x(), w - 1);
}

// The box's title names the program as its windows show it, not its file.
TEST_F(BoitesSkinnees, TitreAuNomDuProgramme) {
  DefinirNomProgramme("VELTARO");
  TMessageEnAttente m;
  m.texte = "Voulez-vous enregistrer les dernières modifications ?";
  m.genre = 1;
  m.boutons = 3;
  TQLBoiteMessageSkinnee boite(m, nullptr, nullptr);
  EXPECT_EQ(boite.windowTitle().section(" - ", 0, 0).toStdString(), "VELTARO");
  DefinirNomProgramme(QString());
}

}  // namespace
}  // namespace vt
