#pragma once
// The course service behind the actions on selected courses: the sheet's
// selection set by the test, questions answered as told, reports and
// rights recorded through the actions' port.

#include <string>
#include <vector>

#include "data/cours/SupMemoCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "tests/ui/grid/week/BasePlacement.h"

namespace vt::essai {

class ActionsEtat : public BasePlacement {
 protected:
  void EnregistrerAutresTables() override {
    EnregistrerClasseTable("MEMOCOURS", TNetMemoCours::ReferenceClasse(), &XiMemoCours);
    EnregistrerClasseTable("REGROUPEMENTCOURS", TNetRegroupementCours::ReferenceClasse(), &XiRegroupementCours);
    BasePlacement::EnregistrerAutresTables();
  }
  void SetUp() override {
    BasePlacement::SetUp();
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 30));
    FicheCours().Initialiser(DomainePlein);
    PortAffichagesCours() = {};
    PortAffichagesCours().Informer = [this](const std::string& t, const std::string&) { rapports.push_back(t); };
    PortActionsCours() = {};
    PortActionsCours().Demander = [this](const std::string& q) {
      questions.push_back(q);
      return reponse;
    };
    PortActionsCours().Informer = [this](const std::string& t) { rapports.push_back(t); };
    PortActionsCours().DroitModifier = [this] { return droit; };
    PortActionsCours().DroitSupprimer = [this] { return droit; };
    PortActionsCours().DroitCreer = [this] { return droit; };
    PortActionsCours().ApresAction = [] {};
  }
  void TearDown() override {
    PortActionsCours() = {};
    PortAffichagesCours() = {};
    FicheCours().Initialiser(DomainePlein);
    BasePlacement::TearDown();
  }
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
