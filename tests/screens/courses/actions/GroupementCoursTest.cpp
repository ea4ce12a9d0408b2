// Grouping the selected courses under a name through the course sheet, and
// the name's entry dialog; durations are in DureeRegroupementTest.cpp.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/text/Format.h"
#include "screens/courses/actions/DureeRegroupementCours.h"
#include "screens/courses/actions/FicheGroupementCours.h"
#include "screens/selection/Selecteurs.h"
#include "tests/screens/courses/actions/BaseDureeRegroupement.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

TEST_F(DureeRegroupement, GrouperSousUnNomPuisEnlever) {
  const uint32_t a = CoursPlace(2, 2), b = CoursPlace(6, 2), c = CoursPlace(10, 2);
  Selectionner({a, b});
  saisi = "TP1";
  GrouperCoursFiche();
  EXPECT_EQ(montre, "") << "no grouping yet";
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], Format(EcrCoursConfirmerChangerRegroupement.Texte(), {std::string("TP1")}));
  EXPECT_EQ(GroupementDe(a), "TP1");
  EXPECT_EQ(GroupementDe(b), "TP1");
  EXPECT_EQ(XiNombre(XiRegroupementCours), 1u);

  // The same name, whatever its case, reuses the grouping.
  Selectionner({c});
  saisi = "tp1";
  GrouperCoursFiche();
  EXPECT_EQ(GroupementDe(c), "TP1");
  EXPECT_EQ(XiNombre(XiRegroupementCours), 1u);

  // One course, its name unchanged: nothing asked, nothing done.
  Selectionner({c});
  saisi = "TP1";
  GrouperCoursFiche();
  EXPECT_EQ(montre, "TP1") << "the first course's grouping is shown";
  EXPECT_EQ(questions.size(), 2u);

  // Several courses, the name unchanged: they all take it.
  Selectionner({a, c});
  GrouperCoursFiche();
  EXPECT_EQ(questions.size(), 3u);

  // Cancelled: nothing.
  valide = false;
  saisi = "";
  GrouperCoursFiche();
  EXPECT_EQ(questions.size(), 3u);
  EXPECT_EQ(GroupementDe(a), "TP1");

  // An empty name removes the grouping after its own question; No keeps it.
  valide = true;
  reponse = 7;
  GrouperCoursFiche();
  EXPECT_EQ(questions.back(), EcrCoursConfirmerEnleverRegroupement.Texte());
  EXPECT_EQ(GroupementDe(a), "TP1");
  reponse = BD_ReponseOui;
  GrouperCoursFiche();
  EXPECT_EQ(GroupementDe(a), "");
  EXPECT_EQ(GroupementDe(c), "");
  EXPECT_EQ(GroupementDe(b), "TP1");
}

TEST_F(DureeRegroupement, DialogueDeSaisieDuNom) {
  const uint32_t a = CoursPlace(2, 2);
  const uint32_t langues = RegroupementDeNom("Langues");
  ASSERT_NE(langues, 0u);
  ASSERT_EQ(RegroupementDeNom("LANGUES"), langues) << "found whatever the case";
  ASSERT_NE(RegroupementDeNom("Sciences"), 0u);
  PortsSelecteurs().NomsRegroupements = {};
  InstallerActionsCours();
  EXPECT_EQ(PortsSelecteurs().NomsRegroupements(), (std::vector<QString>{"Langues", "Sciences"}));

  TFicheSaisieGroupementCours f;
  f.SetNom("Langues");
  f.PanelSaisie()->setText("Un nom bien trop long");
  EXPECT_EQ(f.Nom(), "Un nom b") << "8 characters at most";
  f.show();
  vt::essai::GarderCapture(f.grab(), "x69_groupement.png");

  // The program's dialog when no entry is installed: validated unchanged on
  // one course, it answers false with the empty name.
  PortActionsCours().SaisirGroupement = {};
  Selectionner({a});
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<TFicheSaisieGroupementCours*>(QApplication::activeModalWidget()))
      d->BtnValider()->click();
  });
  std::string nom = "x";
  EXPECT_FALSE(SaisirGroupementCours(nom));
  EXPECT_EQ(nom, "");
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<TFicheSaisieGroupementCours*>(QApplication::activeModalWidget())) {
      d->PanelSaisie()->setText("Maths");
      d->BtnValider()->click();
    }
  });
  EXPECT_TRUE(SaisirGroupementCours(nom));
  EXPECT_EQ(nom, "Maths");
  PortsSelecteurs().NomsRegroupements = {};
}

}  // namespace
}  // namespace vt::essai
