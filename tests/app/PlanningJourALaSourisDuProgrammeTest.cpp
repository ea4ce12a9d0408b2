// The planning by day of the running program, opened from the teachers'
// tab strip with a teacher clicked in the list beside it: its lines are
// titled with the times of day the week grid shows, so that a course
// stands on the line of its hour.

#include "screens/planning/plannings/PlanningJour.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/grid/week/GrilleCours.h"

namespace vt::essai {
namespace {

// The small base's day runs from 08h00 to 12h00, one place an hour: the
// lines read the time of day, not the hours since the day's start ("0h"
// to "3h", which put the 11h00 course on a line titled "3h").
TEST_F(ListeProfesseurs, LesLignesDuPlanningParJourPortentLesHeuresDeLaJournee) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_FALSE(profs.empty());
  ASSERT_TRUE(CliquerAffichage("PLANNINGJOUR"));
  CliquerProfesseur(profs.front());
  TFicheAffichagePlanning* planning = TFicheAffichagePlanning::Instance();
  ASSERT_NE(planning, nullptr);
  VT_ATTENDRE_VRAI(planning->Grille()->isVisible() && planning->Grille()->NombreLignes() == 1, 3000);
  const QStringList attendues{"08h00", "09h00", "10h00", "11h00"};
  EXPECT_EQ(planning->Grille()->TitreLignes(), attendues);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
