/*
 * Fixture for tests that store letters. Table registration adds to the parent's tables the
 * external files and the letter tables. Set-up then connects the supervisor and builds both letter
 * services over the base and its proxy list.
 */
#pragma once
// A product base with the letter-model and sent-letter tables, their
// external files and the base's own letter services, a supervisor connected.

#include <gtest/gtest.h>

#include "data/courrier/SupCourrier.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "services/contrats/Accesseurs.h"
#include "services/impl/ImplServiceVT_CourrierEnvoye.h"
#include "services/impl/ImplServiceVT_LettreType.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {

class BaseCourriers : public BaseFamilles {
 protected:
  void EnregistrerAutresTables() override {
    BaseFamilles::EnregistrerAutresTables();
    EnregistrerClasseTable("FICHIEREXTERNE", TNetTableFichiersExternes::ReferenceClasse(), &XiFichierExterne);
    EnregistrerTablesCourrier();
  }
  void SetUp() override {
    BaseFamilles::SetUp();
    ConnecterSuperviseurEssai();
    auto* proxies = base_->ListeProxiesServices();
    gardes_[0] = IPtr<IInterface>(static_cast<IServiceLettreType*>(Nouveau<TServiceLettreType>(proxies, base_.get())));
    gardes_[1] =
        IPtr<IInterface>(static_cast<IServiceCourrierEnvoye*>(Nouveau<TServiceCourrierEnvoye>(proxies, base_.get())));
  }
  void TearDown() override {
    // Both services were built on base_ and its proxy list, so their references go before the
    // parent tears down.
    for (auto& g : gardes_) g = nullptr;
    BaseFamilles::TearDown();
  }

 private:
  // Holds the two services from SetUp to TearDown.
  IPtr<IInterface> gardes_[2];
};

}  // namespace vt::essai
