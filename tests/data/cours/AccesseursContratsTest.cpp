/*
 * Checks the numbering of the methods of three service contracts, then the functions that fetch a
 * contract from a base's list of services. A stub service for course groupings registers in that
 * list, and a call made through the accessor must reach it. The two other contracts have no
 * service there, so asking for them must throw.
 */
#include <gtest/gtest.h>

#include "services/contrats/ServiceVT_GenreEtablissement.h"
#include "services/contrats/ServiceVT_ProgrammeContenu.h"
#include "services/contrats/ServiceVT_RegroupementCours.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "foundation/object/Exceptions.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

class TServiceRegroupementEssai : public TServicesBaseTransactionnel, public IServiceRegroupementCours {
  VT_CLASSE(TServiceRegroupementEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceRegroupementCours)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  void RecenserServices() override {
    RecenserService(IServiceRegroupementCours::IID, Nouveau<TProxyAutoServiceInvocable>());
  }
  IPtr<IResultat> Creer(const std::string&, uint32_t& numero) override {
    // A recognisable number, which the test finds again to prove that the call reached this
    // object.
    numero = 12;
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t) override { return nullptr; }
};

TEST(AccesseursContrats, NumerosOrdreEtObtention) {
  // Evaluated at compile time: a method whose rank changes stops the build.
  static_assert(NumeroMethode<IServiceRegroupementCours>("Supprimer") == 4);
  static_assert(NumeroMethode<IServiceProgrammeContenu>("SupprimerTableau") == 8);
  static_assert(NumeroMethode<IServiceGenreEtablissement>("ModifierLibelle") == 6);
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceRegroupementCours>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceProgrammeContenu>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceGenreEtablissement>());

  essai::BaseEssai b;
  // The pointer is not kept, because the accessors below find the service through the list passed
  // to it.
  Nouveau<TServiceRegroupementEssai>(b.base->ListeProxiesServices(), b.base);
  uint32_t numero = 0;
  ASSERT_TRUE(ServiceRegroupementCoursDeListe(b.base->ListeProxiesServices()));
  ServiceRegroupementCours()->Creer("TP", numero);
  EXPECT_EQ(numero, 12u);
  EXPECT_TRUE(ServiceRegroupementCoursDuContexte(0));
  // A contract the list does not hold fails as the list fails.
  EXPECT_ANY_THROW(ServiceProgrammeContenu());
  EXPECT_ANY_THROW(ServiceGenreEtablissementDeListe(b.base->ListeProxiesServices()));
}

}  // namespace
}  // namespace vt
