// The places list's deletion: its question can be answered, and Enter
// pressed by habit keeps the place.

#include <gtest/gtest.h>

#include <QTableWidget>

#include "data/lieux/SupLieu.h"
#include "database/xi/Xi.h"
#include "screens/resources/sheets/ListeEdition.h"
#include "services/impl/ImplServiceVT_Lieu.h"
#include "tests/screens/resources/eleves/BaseEleves.h"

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
  fiche.ListeEdition()->selectRow(fiche.LigneDe(valence));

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

}  // namespace
}  // namespace vt::essai
