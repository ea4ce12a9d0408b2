// The main menu's place and arrange picks the grid of the most specific
// planning screen shown: the weekly planning over the resource planning, the
// general planning, the day planning and the zoomed timetable's first grid.

#include <gtest/gtest.h>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/plannings/PlanningJour.h"
#include "screens/planning/plannings/PlanningRessource.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/CommandePlacerEtAmenager.h"
#include "screens/planning/zoom/DispositionZoom.h"
#include "screens/selection/FicheSelection.h"
#include "tests/ui/grid/week/BaseGrille.h"

namespace vt::essai {
namespace {

class CommandePlacerEtAmenager : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    EtatZoom() = {};
    PortZoom() = {};
    boite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                             int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return 7;  // "no": nothing changes
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(boite_);
    PortZoom() = {};
    EtatZoom() = {};
    TFicheAffichagePlanningGeneral::ViderRessources();
    BaseGrille::TearDown();
  }
  std::vector<std::string> messages;

 private:
  TBoiteDeDialogue boite_;
};

TEST_F(CommandePlacerEtAmenager, LaGrilleDuPlanningLePlusPrecisMontre) {
  TFicheAffichageGrilleZoom zoom;
  zoom.resize(800, 500);
  zoom.Afficher();
  TFicheAffichagePlanning jour(nullptr, 3);
  TFicheAffichagePlanningGeneral general(nullptr);
  TFicheAffichagePlanningRessource ressource(nullptr, 7);
  TFicheAffichagePlanningHebdomadaire hebdo(nullptr, 3);
  QWidget* ecrans[] = {&zoom, &jour, &general, &ressource, &hebdo};
  TGrilleZoom* grilles[] = {zoom.Grille(1)->Grille(), jour.Grille(), general.Grille(), ressource.Grille(),
                            hebdo.Grille()};
  // Which screens are shown (zoom, day, general, resource, weekly) → the grid taken.
  struct Cas {
    std::array<bool, 5> montres;
    int32_t attendu;  // index in ecrans, -1 none
  };
  const Cas cas[] = {
      {{false, false, false, false, false}, -1}, {{true, false, false, false, false}, 0},
      {{true, true, false, false, false}, 1},    {{true, true, true, false, false}, 2},
      {{false, true, true, true, false}, 3},     {{true, true, true, true, true}, 4},
      {{true, false, true, false, false}, 2},    {{true, false, false, false, true}, 4},
  };
  for (const Cas& k : cas) {
    for (size_t i = 0; i < 5; ++i) ecrans[i]->setVisible(k.montres[i]);
    TGrilleZoom* attendue = k.attendu < 0 ? nullptr : grilles[k.attendu];
    EXPECT_EQ(GrillePlacerEtAmenager(), attendue) << "case ending with " << k.attendu;
  }
}

// Nothing shown: the command hides the resource picker and asks nothing.
TEST_F(CommandePlacerEtAmenager, SansGrilleRienNEstDemande) {
  TFicheSelection::Instance().show();
  EXPECT_FALSE(vt::CommandePlacerEtAmenager());
  EXPECT_FALSE(TFicheSelection::Instance().isVisible());
  EXPECT_TRUE(messages.empty());
  TFicheSelection::Liberer();
}

}  // namespace
}  // namespace vt::essai
