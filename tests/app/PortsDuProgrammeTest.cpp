// The ports that the program's start fills between the tables, the domain
// rules and the solver, read as the units that use them read them.

#include <gtest/gtest.h>

#include "app/Demarrage.h"
#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/joursferies/SupJourFerie.h"
#include "domain/domaines/PlacesPossibles.h"
#include "domain/semaines/ModificationDomaines.h"
#include "foundation/services/Patience.h"
#include "services/impl/ServiceCours.h"
#include "tests/data/tables/BaseTables.h"
#include "tests/solver/engine/BaseEvaluation.h"

namespace vt {
namespace {

using D = TypeDomaineHebdomadaire;

// 2 November 2026 is a Monday: the year starts there, Monday to Friday worked.
class PortsDuProgramme : public essai::BaseSurDisque {
 protected:
  void SetUp() override {
    essai::BaseSurDisque::SetUp();
    // Waits run plainly here, whatever screens an earlier test left installed.
    patiences_ = InstallerCrochetsPatience({});
    EnregistrerUnites();
    base_.reset(Nouveau<essai::TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    base_->CreerVide(Chemin("Base.vlt"), {}, nullptr, nullptr);
    TTempsVT::InstallerContexte(&ouvres_, Nov(2), Nov(2) + 364, 0);
    InitialiserGrille();
  }
  void TearDown() override {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    base_.reset();
    OublierRegistresProduit();
    InstallerCrochetsPatience(patiences_);
    essai::BaseSurDisque::TearDown();
  }
  static TDateTime Nov(int jour) { return EncoderDate(2026, 11, 1) + (jour - 1); }
  void Ferie(TDateTime debut, TDateTime fin) {
    TypeJourFerieXi j;
    InitialiserJourFerie(j);
    j.DateDebut = debut;
    j.DateFin = fin;
    uint32_t n = 0;
    ASSERT_FALSE(base_->TableParNom("JOURFERIE")->CreerArticle(&j, n));
  }

  TPossede<essai::TBaseTables> base_;
  TJoursOuvres ouvres_{0x3E};
  TCrochetsPatience patiences_;
};

TEST_F(PortsDuProgramme, LaPrevisualisationVoitLesJoursFeriesDeLaTable) {
  // 11 November: the Wednesday of week 2; 23 to 29 November: all of week 4.
  Ferie(Nov(11), Nov(11));
  Ferie(Nov(23), Nov(29));
  const auto& feries = PortImpactModification().JoursFeries;
  ASSERT_TRUE(feries);
  const uint32_t mercredi = 2 * PlacesParJour() + 3, jeudi = 3 * PlacesParJour();
  const D tout = D::Plage(1, 52);
  EXPECT_EQ(feries(mercredi, tout).Semaines(), D::Plage(2, 2).Semaines() | D::Plage(4, 4).Semaines());
  EXPECT_EQ(feries(jeudi, tout).Semaines(), D::Plage(4, 4).Semaines());
  EXPECT_EQ(feries(mercredi, D::Plage(3, 52)).Semaines(), D::Plage(4, 4).Semaines()) << "only among the weeks asked";
}

TEST_F(PortsDuProgramme, LeServiceDeCoursSuitLesReglesDePlacement) {
  // Unset, every mobility would pass; the rules know no such course.
  const auto& ports = PortsServiceCours();
  ASSERT_TRUE(ports.MobilitesAutorisees && ports.ProprietesPlacementModifiables);
  EXPECT_EQ(ports.MobilitesAutorisees(12345), 0u);
  // The place check is the solver's; a course it does not know is refused nowhere.
  ASSERT_TRUE(ports.SemainesPlaceRefusees);
  EXPECT_EQ(ports.SemainesPlaceRefusees(12345, 0, false, false, {}), 0u);
}


// The count of possible places behind a course's difficulty, made by the
// solver's evaluation as installed at start.
class PlacesDuProgramme : public essai::BaseEvaluation {
 protected:
  void SetUp() override {
    patiences_ = InstallerCrochetsPatience({});
    EnregistrerUnites();
    essai::BaseEvaluation::SetUp();
  }
  void TearDown() override {
    InstallerPortEvaluationPlaces({});
    essai::BaseEvaluation::TearDown();
    InstallerCrochetsPatience(patiences_);
  }
  TCrochetsPatience patiences_;
};

TEST_F(PlacesDuProgramme, UnCoursGeneRendLePlacementPlusDifficile) {
  const uint32_t p = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t e = CoursA(0, 0, 2, D::Plage(1, 4).Semaines(), {p}, TypeEtatCours::APoser);
  const D semaines = D::Plage(1, 4);
  const int32_t libre = DifficultePlacementCours(e, semaines, false, 0);
  // A placed course of the same teacher takes a whole day: fewer places remain.
  CoursA(1, 0, Places, semaines.Semaines(), {p});
  const int32_t gene = DifficultePlacementCours(e, semaines, false, 0);
  EXPECT_LT(gene, libre);
  InstallerPortEvaluationPlaces({});
  EXPECT_LT(DifficultePlacementCours(e, semaines, false, 0), gene) << "without the evaluation no place counts";
}

}  // namespace
}  // namespace vt
