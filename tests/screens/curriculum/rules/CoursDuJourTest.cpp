// The courses and resources of a day over a week of Tuesday to Saturday
// (the first place of a day is Tuesday's): the week and weekday of a date,
// the dates refused, and which courses take place that day.

#include "screens/selection/affichages/rules/CoursDuJour.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "base/temps/Jours.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/selection/affichages/CoursDuJour.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/ui/grid/week/BaseGrille.h"

namespace vt::essai {
namespace {

class CoursDuJour : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    // Tuesday to Saturday, the base's year starting on a Tuesday.
    TTempsVT::InstallerContexte(&mardiSamedi_, premiere_, premiere_ + 364, 0);
  }
  double Date(int32_t jour, int32_t semaine) const { return TJourVT::DateJourSemaine(jour, semaine, premiere_); }
  TJoursOuvres mardiSamedi_{124};
  // 2 September 2025, a Tuesday.
  double premiere_ = 45902;
};

TEST_F(CoursDuJour, SemaineJourEtDatesRefusees) {
  ASSERT_EQ(TJourVT::JourDeLaDate(premiere_), 2);
  EXPECT_EQ(JourExtrait(premiere_, premiere_).semaine, 1);
  EXPECT_EQ(JourExtrait(premiere_ + 7, premiere_).semaine, 2);
  EXPECT_EQ(JourExtrait(premiere_ + 4, premiere_).jour, 6) << "Saturday";
  struct Cas {
    double date;
    TRefusDate refus;
  };
  for (const Cas& c : {Cas{premiere_, RD_Aucun}, Cas{premiere_ + 5, RD_JourNonOuvre} /* Sunday */,
                       Cas{premiere_ + 6, RD_JourNonOuvre} /* Monday */, Cas{premiere_ - 4, RD_HorsLimites},
                       Cas{premiere_ + 365 + 2, RD_HorsLimites}})
    EXPECT_EQ(ControlerDateDuJour(c.date), c.refus) << c.date;
  EXPECT_EQ(DateDuJourProposee(premiere_ + 10), premiere_ + 10);
  EXPECT_EQ(DateDuJourProposee(premiere_ + 400), premiere_) << "today outside the year: the first date";
}

TEST_F(CoursDuJour, CoursEtRessourcesDuJour) {
  const uint32_t mardi = CoursPlace(0, 2, E::Pose, Sem(1, 4), {classe});
  const uint32_t mercredi = CoursPlace(20, 2, E::Pose, Sem(1, 4), {salle});
  const uint32_t horsSemaines = CoursPlace(2, 2, E::Pose, Sem(5, 8));
  const uint32_t aPlacer = Cours(Sem(1, 4), Sem(1, 4), E::APoser);
  const double mardiSemaine2 = Date(2, 2);
  ASSERT_EQ(JourExtrait(mardiSemaine2, premiere_).semaine, 2);
  ExtraireCoursDuJour(mardiSemaine2);
  EXPECT_TRUE(CoursExtrait(mardi));
  EXPECT_FALSE(CoursExtrait(mercredi));
  EXPECT_FALSE(CoursExtrait(horsSemaines)) << "the right weekday, not its week";
  EXPECT_FALSE(CoursExtrait(aPlacer));
  EXPECT_EQ(RessourcesDuJour({prof, classe, salle}, mardiSemaine2), (std::vector<uint32_t>{prof, classe}));
  EXPECT_EQ(RessourcesDuJour({prof, classe, salle}, Date(3, 2)), (std::vector<uint32_t>{prof, salle}));
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

// The day chosen lies in a week the planner does not show: the extraction
// adds it to the weeks shown, where the list stayed empty of the courses
// just extracted.
TEST_F(CoursDuJour, LaSemaineDuJourRejointLesSemainesAffichees) {
  const uint32_t mardi = CoursPlace(0, 2, E::Pose, Sem(1, 8), {classe});
  TPortsExtractionCours& ports = PortsExtractionCours();
  const TPortsExtractionCours anciens = ports;
  uint64_t affichees = TypeDomaineHebdomadaire::Plage(1, 4).Semaines();
  int changements = 0;
  ports.SemainesUtilisateur = [&] { return affichees; };
  ports.ChangerSemainesUtilisateur = [&](uint64_t s) {
    affichees = s;
    ++changements;
  };
  ports.ActualiserListeCours = [] {};
  const auto choisir = [](double date) {
    QTimer::singleShot(0, [date] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TFicheCoursDuJour*>(w); f && f->isVisible()) {
          f->Saisie()->setDate(QDate(1899, 12, 30).addDays(qint64(date)));
          f->Valider()->click();
          if (f->isVisible()) f->reject();
          return;
        }
    });
  };
  choisir(Date(2, 6));
  EXPECT_TRUE(ExtraireDuJour(MJ_Cours));
  EXPECT_TRUE(CoursExtrait(mardi));
  EXPECT_EQ(affichees, TypeDomaineHebdomadaire::Plage(1, 4).Inclure(6).Semaines()) << "week 6 added";
  choisir(Date(2, 3));
  EXPECT_TRUE(ExtraireDuJour(MJ_Cours));
  EXPECT_EQ(changements, 1) << "a week already shown changes nothing";
  ports = anciens;
}

}  // namespace
}  // namespace vt::essai
