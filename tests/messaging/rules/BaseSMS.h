#pragma once
// A base of resources and students with the SMS tables and their services,
// the establishments and the time parameters, the supervisor logged in; and
// small makers of what the SMS tests need.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/etablissements/SupEtablissement.h"
#include "data/sms/SupSMS.h"
#include "services/impl/ImplServiceVT_SMS.h"
#include "services/impl/ImplServiceVT_SMSType.h"
#include "services/impl/ServiceParametresTemps.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {

class BaseSMS : public BaseFamilles {
 protected:
  void EnregistrerAutresTables() override {
    BaseFamilles::EnregistrerAutresTables();
    EnregistrerTablesEtablissements();
    EnregistrerTablesSMS();
    EnregistrerParametresTemps();
  }
  // The planner's settings live beside the base and outlive it: the
  // archives' periods, levels and sort columns a test chose are not the
  // next test's.
  void SetUp() override {
    ReinitialiserParametresUtilisateur();
    BaseFamilles::SetUp();
    ConnecterSuperviseurEssai();
    auto* proxies = base_->ListeProxiesServices();
    services_[0] = IPtr<IInterface>(static_cast<IServiceSMSType*>(Nouveau<TServiceSMSType>(proxies, base_.get())));
    services_[1] = IPtr<IInterface>(static_cast<IServiceSMS*>(Nouveau<TServiceSMS>(proxies, base_.get())));
  }
  void TearDown() override {
    services_ = {};
    TerminerUtilisateurs();
    BaseFamilles::TearDown();
    ReinitialiserParametresUtilisateur();
  }
  // A teacher who accepts SMS, with that mobile number (none when empty).
  uint32_t ProfesseurAvecPortable(const std::string& nom, const std::string& numero, const std::string& prenom = "") {
    const uint32_t n = Creer(TypeGenreRessource::Professeur, nom, "", prenom);
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.telephonePortableIndicatif.Definir("+33");
    r.telephonePortableNumero.Definir(numero);
    r.avecReceptionSMS = 1;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  }
  // The base's main establishment gets its number.
  void Etablissement(const std::string& rne) {
    uint32_t n = 0;
    ASSERT_TRUE(TEtablissement::ChercherPrincipal(n));
    TypeEtablissementXi e{};
    ASSERT_TRUE(TEtablissement::Lire(n, e));
    e.NumeroRNE.Definir(rne);
    ASSERT_FALSE(Table("ETABLISSEMENT")->ModifierArticle(n, &e));
  }

 private:
  std::array<IPtr<IInterface>, 2> services_;
};

}  // namespace vt::essai
