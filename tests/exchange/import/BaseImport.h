#pragma once
// The curriculum services' base with what an import of subjects and cursus
// calls besides: the subjects' service (and the incompatibilities a
// creation asks for), the typologies' and the sub-families'.

#include <vector>

#include "services/impl/ImplServiceVT_IncompatibiliteMatieres.h"
#include "services/impl/ImplServiceVT_Matiere.h"
#include "services/impl/ImplServiceVT_SousFamille.h"
#include "services/impl/ImplServiceVT_TypologieCours.h"
#include "tests/services/impl/curriculum/BaseServicesCurriculum.h"

namespace vt::essai {

class BaseImport : public ServicesCurriculum {
 protected:
  void SetUp() override {
    ServicesCurriculum::SetUp();
    auto* proxies = base_->ListeProxiesServices();
    gardes_.push_back(IPtr<IInterface>(static_cast<IServiceMatiere*>(Nouveau<TServiceMatiere>(proxies, base_.get()))));
    gardes_.push_back(IPtr<IInterface>(
        static_cast<IServiceTypologieCours*>(Nouveau<TServiceTypologieCours>(proxies, base_.get()))));
    gardes_.push_back(
        IPtr<IInterface>(static_cast<IServiceSousFamille*>(Nouveau<TServiceSousFamille>(proxies, base_.get()))));
    gardes_.push_back(IPtr<IInterface>(static_cast<IServiceIncompatibiliteMatieres*>(
        Nouveau<TServiceIncompatibiliteMatieres>(proxies, base_.get()))));
  }
  void TearDown() override {
    gardes_.clear();
    ServicesCurriculum::TearDown();
  }
  std::vector<IPtr<IInterface>> gardes_;
};

}  // namespace vt::essai
