// The bodies of the actions' base (BaseActions.h).

#include "tests/screens/courses/actions/BaseActions.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "data/cours/SupMemoCours.h"
#include "data/cours/SupRegroupementCours.h"

namespace vt::essai {

void ActionsEtat::EnregistrerAutresTables() {
  EnregistrerClasseTable("MEMOCOURS", TNetMemoCours::ReferenceClasse(), &XiMemoCours);
  EnregistrerClasseTable("REGROUPEMENTCOURS", TNetRegroupementCours::ReferenceClasse(), &XiRegroupementCours);
  BasePlacement::EnregistrerAutresTables();
}

void ActionsEtat::SetUp() {
  BasePlacement::SetUp();
  // Weeks 1 to 30 are the ones the tests work in; a course placed in weeks 40 to 45 falls outside
  // them.
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 30));
  FicheCours().Initialiser(DomainePlein);
  // Each port is emptied before it is filled, so no function from an earlier test stays in a field
  // that is not set here.
  PortAffichagesCours() = {};
  PortAffichagesCours().Informer = [this](const std::string& t, const std::string&) { rapports.push_back(t); };
  PortActionsCours() = {};
  PortActionsCours().Demander = [this](const std::string& q) {
    questions.push_back(q);
    return reponse;
  };
  // Both ports report into the same list, so a test sees the messages in order whichever port sent
  // them.
  PortActionsCours().Informer = [this](const std::string& t) { rapports.push_back(t); };
  PortActionsCours().DroitModifier = [this] { return droit; };
  PortActionsCours().DroitSupprimer = [this] { return droit; };
  PortActionsCours().DroitCreer = [this] { return droit; };
  PortActionsCours().ApresAction = [] {};
}

void ActionsEtat::TearDown() {
  // The functions in the port refer to this fixture and must be gone before it is destroyed.
  PortActionsCours() = {};
  PortAffichagesCours() = {};
  FicheCours().Initialiser(DomainePlein);
  BasePlacement::TearDown();
}

}  // namespace vt::essai
