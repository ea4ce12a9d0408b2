// The availability panel beside the course list, on a base with the course
// service: the sheet's sets by place, and a painted rectangle written to the
// sheet's courses and read back.

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"

#include "domain/fiche/FicheCours.h"
#include "screens/planning/panneau/InstallationPanneau.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "tests/ui/grid/week/BasePlacement.h"

namespace vt::essai {
namespace {

// Works on two globals, the panel's port and the course sheet. The port's functions act on
// whatever courses the sheet holds at the time of the call, so a test loads the sheet with Charger
// first.
class PanneauCours : public BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    InstallerPanneauDisponibilites();
  }
  void TearDown() override {
    // The port and the sheet outlive the test, so both are emptied before the base they were used
    // with is torn down.
    PortPanneauDisponibilites() = {};
    FicheCours().Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
    BasePlacement::TearDown();
  }
  // Empties the sheet before loading, so a second call replaces the courses instead of adding to
  // them.
  void Charger(std::initializer_list<uint32_t> cours) {
    FicheCours().Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
    for (uint32_t c : cours) FicheCours().ChargerCours(c, true, false);
  }
};

TEST_F(PanneauCours, ARectangleIsWrittenToTheSheetsCoursesAndReadBack) {
  const uint32_t a = CoursDe30(0, 2), b = CoursDe30(40, 2);
  Charger({a, b});
  auto& p = PortPanneauDisponibilites();
  ASSERT_EQ(p.NombreCoursFiche(), 2u);
  const uint32_t P = PlacesParJour();
  // Tuesday and Wednesday, second and third places.
  EXPECT_EQ(p.ModifierCours(PinceauIndisponibilite, true, {P + 1, P + 2, 2 * P + 1, 2 * P + 2}), 0u);
  // One number per place of the week, day after day: how many of the sheet's courses are
  // unavailable there, here from 0 to 2.
  std::vector<uint32_t> indispo = p.CoursConcernes(PinceauIndisponibilite);
  // Place 2 * P + 3 is the highest one indexed below.
  ASSERT_GT(indispo.size(), 2 * P + 3);
  for (uint32_t place : {P + 1, P + 2, 2 * P + 1, 2 * P + 2}) EXPECT_EQ(indispo[place], 2u) << place;
  for (uint32_t place : {0u, P, P + 3, 2 * P + 3}) EXPECT_EQ(indispo[place], 0u) << place;
  EXPECT_EQ(p.CoursConcernes(PinceauVoeu)[P + 1], 0u);
  EXPECT_TRUE(p.PlacesDuCoursFiche().empty()) << "two courses: no card";

  // One course alone loses a place: the two now differ there.
  Charger({a});
  // The course put at place 0 with a length of 2 fills places 0 and 1.
  EXPECT_EQ(p.PlacesDuCoursFiche(), (std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(p.ModifierCours(PinceauIndisponibilite, false, {P + 1}), 0u);
  // Loading both again makes the counts come from the courses as they were written: b still has
  // place P + 1, a no longer does.
  Charger({a, b});
  indispo = p.CoursConcernes(PinceauIndisponibilite);
  EXPECT_EQ(indispo[P + 1], 1u);
  EXPECT_EQ(indispo[P + 2], 2u);
}

// The lunch break is marked for the genres its rule concerns; the days of a
// single working week are dated, those of several named.
TEST_F(PanneauCours, TheLunchBreakAndTheDayTitlesFollowTheBase) {
  TNetBase* base = NetBaseApplication(0);
  TParametresDemiPension* dp = ParametresDemiPensionDe(base);
  // A base without lunch parameters gets its own set, added to its dictionary so that the port can
  // find it.
  if (!dp) {
    dp = Nouveau<TParametresDemiPension>(base);
    base->DictionnaireParametres()->Ajouter(dp);
  }
  // The former values are kept and written back below; the checks in between are EXPECTs, so a
  // failed one doesn't skip that.
  const bool activation = dp->Activation;
  const uint32_t debut = dp->Debut, fin = dp->Fin;
  const TypeListeGenreRessource genres = dp->GenresRessources;
  dp->Activation = true;
  dp->Debut = 8;
  dp->Fin = 10;
  dp->GenresRessources = TypeListeGenreRessource{TypeGenreRessource::Professeur};
  auto& p = PortPanneauDisponibilites();
  const TLimitesJournee prof = p.LimitesJournee(int32_t(TypeGenreRessource::Professeur));
  EXPECT_EQ(prof.debutDemiPension, 8);
  EXPECT_EQ(prof.finDemiPension, 10);
  EXPECT_EQ(prof.placesParJour, int32_t(PlacesParJour()));
  // Rooms are not among the genres set above, so no break is given and its end is 0.
  EXPECT_EQ(p.LimitesJournee(int32_t(TypeGenreRessource::Salle)).finDemiPension, 0);
  EXPECT_EQ(p.LimitesJournee(-1).finDemiPension, 10) << "beside the course list";
  dp->Activation = false;
  EXPECT_EQ(p.LimitesJournee(-1).finDemiPension, 0);
  dp->Activation = activation;
  dp->Debut = debut;
  dp->Fin = fin;
  dp->GenresRessources = genres;

  TParametresUtilisateur& u = ParametresUtilisateur();
  const TypeDomaineHebdomadaire travail = u.SemainesSelectionnees();
  // With week 3 alone each day has one date, so the title can carry it.
  u.DefinirSemainesSelectionnees(TypeDomaineHebdomadaire{}.Inclure(3));
  const int32_t premier = TTempsVT::JoursOuvres().JourDIndice(0);
  // The day number is counted from 30 December 1899, so day 0 is that date.
  const QDate date = QDate(1899, 12, 30).addDays(qint64(TJourVT::DateJourSemaine(premier, 3, TTempsVT::PremiereDate())));
  EXPECT_EQ(p.TitresJours().value(0).toStdString(),
            QLocale(QLocale::French).toString(date, "ddd dd MMMM").toStdString())
      << "week 3's day";
  // With weeks 3 and 4 a day has two dates, and the title falls back on its name.
  u.DefinirSemainesSelectionnees(TypeDomaineHebdomadaire{}.Inclure(3).Inclure(4));
  EXPECT_EQ(p.TitresJours().value(0).toStdString(), TJourVT::NomJour(premier, true, false, true));
  u.DefinirSemainesSelectionnees(travail);
}

}  // namespace
}  // namespace vt::essai
