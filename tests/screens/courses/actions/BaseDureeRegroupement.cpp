// The bodies of the duration and grouping tests' base
// (BaseDureeRegroupement.h), compiled once for both units: the grouping
// service it makes was a quarter of the duration unit's time.

#include "tests/screens/courses/actions/BaseDureeRegroupement.h"

#include "services/impl/ImplServiceVT_RegroupementCours.h"

namespace vt::essai {

void DureeRegroupement::SetUp() {
  ActionsEtat::SetUp();
  auto* s = Nouveau<TServiceRegroupementCours>(base_->ListeProxiesServices(), base_.get());
  garde = IPtr<IInterface>(static_cast<IServiceRegroupementCours*>(s));
  PortActionsCours().SaisirGroupement = [this](std::string& nom) {
    montre = nom;
    nom = saisi;
    return valide;
  };
}

void DureeRegroupement::TearDown() {
  garde = nullptr;
  ActionsEtat::TearDown();
  XiRegroupementCours = nullptr;
}

}  // namespace vt::essai
