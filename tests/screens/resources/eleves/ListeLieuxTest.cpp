// The places list's deletion: its question can be answered, and Enter
// pressed by habit keeps the place.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "data/lieux/SupLieu.h"
#include "database/xi/Xi.h"
#include "screens/resources/sheets/ListeEdition.h"
#include "services/impl/ImplServiceVT_Lieu.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "ui/lists/skin/AscenseursListe.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt::essai {
namespace {

class ListeLieux : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    lieux = Nouveau<TServiceLieu>(base_->ListeProxiesServices(), base_.get());
    garde_ = IPtr<IInterface>(static_cast<IServiceLieu*>(lieux));
  }
  void TearDown() override {
    garde_ = nullptr;
    BaseEleves::TearDown();
  }
  TServiceLieu* lieux = nullptr;

 private:
  IPtr<IInterface> garde_;
};

TEST_F(ListeLieux, SuppressionAvecOuiEtNonEtNonParDefaut) {
  uint32_t valence = 0;
  ASSERT_FALSE(lieux->Creer("Valence", 0, valence));
  TFicheListeEdition fiche(TGenreListeEdition::Lieux, "Lieux");
  // The row chosen with the mouse.
  QTest::mouseClick(fiche.ListeEdition()->Liste()->viewport(), Qt::LeftButton, {},
                    fiche.Cellule(fiche.LigneDe(valence), 0).center());
  ASSERT_EQ(fiche.ChoisirSelection(), valence);

  reponse = 7;  // No
  EXPECT_FALSE(fiche.SupprimerSelection());
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, SupAffInfosEleveIdentLieuConfirmerSuppressionLieu.Texte());
  EXPECT_EQ(boites[0].boutons, BD_Oui | BD_Non | BD_DefautRefus);
  EXPECT_TRUE(XiExiste(XiLieu, valence));

  reponse = BD_ReponseOui;
  EXPECT_TRUE(fiche.SupprimerSelection());
  EXPECT_FALSE(XiExiste(XiLieu, valence));
}

// A place made on the creation row with the mouse and the keys is listed and
// chosen; a double click on its row renames it; the same name again is
// refused with its message and lists nothing more.
TEST_F(ListeLieux, CreationEtRenommageALaSouris) {
  uint32_t valence = 0;
  ASSERT_FALSE(lieux->Creer("Valence", 0, valence));
  TFicheListeEdition fiche(TGenreListeEdition::Lieux, "Lieux");
  fiche.show();
  QWidget* vue = fiche.ListeEdition()->Liste()->viewport();
  // Each entry as it opens takes the next text and Return.
  QStringList textes;
  QTimer pilote;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if (!e || !e->isVisible() || textes.isEmpty()) return;
    e->selectAll();
    QTest::keyClicks(e, textes.takeFirst());
    QTest::keyClick(e, Qt::Key_Return);
  });
  pilote.start(10);
  textes = {"Avignon"};
  QTest::mouseClick(vue, Qt::LeftButton, {}, fiche.Cellule(0, 0).center());
  ASSERT_EQ(fiche.Lignes().size(), 2u);
  const uint32_t avignon = fiche.EntreeDeLigne(1);
  TypeChaineCourte30 libelle;
  LibelleLieu(avignon, libelle);
  EXPECT_EQ(libelle.Texte(), "Avignon");
  EXPECT_EQ(fiche.ChoisirSelection(), avignon) << "the new place chosen";

  textes = {"Arles"};
  const QPoint ligne = fiche.Cellule(fiche.LigneDe(avignon), 0).center();
  QTest::mouseClick(vue, Qt::LeftButton, {}, ligne);
  QTest::mouseDClick(vue, Qt::LeftButton, {}, ligne);
  LibelleLieu(avignon, libelle);
  EXPECT_EQ(libelle.Texte(), "Arles");
  EXPECT_TRUE(boites.empty());

  textes = {"Valence"};
  QTest::mouseClick(vue, Qt::LeftButton, {}, fiche.Cellule(0, 0).center());
  EXPECT_EQ(fiche.Lignes().size(), 2u);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, SupConstNomDejaDansListe.Texte());
  pilote.stop();
}

// Between 8 and 12 rows shown: a vertical bar only past 12.
TEST_F(ListeLieux, HauteurEtBarreSelonLeNombreDeLieux) {
  auto creer = [this](int de, int a) {
    for (int i = de; i < a; ++i) {
      uint32_t n = 0;
      ASSERT_FALSE(lieux->Creer("Lieu " + std::to_string(i), 0, n));
    }
  };
  creer(0, 3);
  {
    TFicheListeEdition fiche(TGenreListeEdition::Lieux, "Lieux");
    EXPECT_EQ(fiche.ListeEdition()->height(), 19 * 9);
    EXPECT_TRUE(fiche.ListeEdition()->AscenseurV()->isHidden());
  }
  creer(3, 30);
  TFicheListeEdition fiche(TGenreListeEdition::Lieux, "Lieux");
  EXPECT_EQ(fiche.ListeEdition()->height(), 19 * 13);
  EXPECT_FALSE(fiche.ListeEdition()->AscenseurV()->isHidden());
}

}  // namespace
}  // namespace vt::essai
