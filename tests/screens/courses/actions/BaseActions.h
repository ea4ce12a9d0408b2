#pragma once
// The course service behind the actions on selected courses: the sheet's
// selection set by the test, questions answered as told, reports and
// rights recorded through the actions' port.

#include <string>
#include <vector>

#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "tests/ui/grid/week/BasePlacement.h"

namespace vt::essai {

class ActionsEtat : public BasePlacement {
 protected:
  // Made in BaseActions.cpp, so that these bodies (the tables' classes,
  // the ports' functions) are compiled once per test program, not once per
  // unit: they were a third of each unit's time.
  void EnregistrerAutresTables() override;
  void SetUp() override;
  void TearDown() override;
  void Selectionner(std::initializer_list<uint32_t> cours) {
    FicheCours().Initialiser(DomainePlein);
    for (uint32_t c : cours) FicheCours().ChargerCours(c, true, true);
  }
  E EtatDe(uint32_t cours) {
    TypeCoursXi c;
    EXPECT_TRUE(TCours::Lire(cours, c));
    return Etat(c);
  }
  std::vector<std::string> questions, rapports;
  int32_t reponse = BD_ReponseOui;
  bool droit = true;
};

}  // namespace vt::essai
