/*
 * Builds and takes down the state the teachers' tests start from: tables, a connected supervisor,
 * the two services and one teacher. The base class prepares the database first, and teardown
 * undoes the steps in the opposite direction. The remaining functions create statuses and read
 * quotas or proxies back for the tests' checks.
 */
#include "tests/services/impl/professeurs/BaseProfesseurs.h"

#include <gtest/gtest.h>

#include "base/temps/Grille.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "data/statuts/SupStatut.h"
#include "services/impl/CadreServices.h"
#include "tests/base/users/UtilisateursEssai.h"

namespace vt::essai {

Professeurs::Professeurs() = default;
Professeurs::~Professeurs() = default;

void Professeurs::EnregistrerAutresTables() {
  BaseCurriculum::EnregistrerAutresTables();
  // The quotas join once the resource table has.
  EnregistrerTablesReference();
  // What deleting a resource walks.
  InitialiserGrille();
  EnregistrerTablesDisponibilites();
  EnregistrerTablesLibelles();
  EnregistrerTableProtectionRessource();
  EnregistrerTableRelationRessourceMatiere();
  EnregistrerTableRelationProfesseurDiplome();
}

void Professeurs::SetUp() {
  BaseCurriculum::SetUp();
  ConnecterSuperviseurEssai();
  auto* proxies = base_->ListeProxiesServices();
  service = Nouveau<TServiceProfesseur>(proxies, base_.get());
  documents = Nouveau<TServiceDocumentJoint>(proxies, base_.get());
  // These references are held as long as the raw service pointers are used; a test that drops them
  // early clears the pointers too.
  gardes[0] = IPtr<IInterface>(static_cast<IServiceProfesseur*>(service));
  gardes[1] = IPtr<IInterface>(static_cast<IServiceDocumentJoint*>(documents));
  prof = Creer(TypeGenreRessource::Professeur, "DUPONT");
  // A fatal failure in SetUp keeps the test body from running without its teacher.
  ASSERT_NE(prof, 0u);
}

void Professeurs::TearDown() {
  for (auto& g : gardes) g = nullptr;
  // The ports are not held by the fixture, so those a test installed are replaced here, before the
  // next test.
  InstallerPortsServiceRessource({});
  TerminerUtilisateurs();
  BaseCurriculum::TearDown();
}

uint32_t Professeurs::Statut(int32_t quotite, int32_t t1, int32_t t3, int32_t t2Forfait) {
  TypeStatutProfesseurXi s;
  InitialiserStatutProfesseur(s);
  // The counter gives each status of a test its own name: S1, then S2.
  s.Nom.Definir("S" + std::to_string(++statuts_));
  s.Quotite = quotite;
  s.T1 = t1;
  s.T3 = t3;
  s.T2Forfait = t2Forfait;
  uint32_t n = 0;
  // Not an ASSERT, which cannot be used in a function that returns a value.
  EXPECT_FALSE(Table("STATUTPROFESSEUR")->CreerArticle(&s, n));
  return n;
}

TypeQuotitesProfesseurXi Professeurs::Quotites(uint32_t professeur) {
  TypeQuotitesProfesseurXi q{};
  EXPECT_TRUE(LireEnregistrement(XiQuotitesProfesseur, NumeroQuotitesProfesseur(professeur), &q, sizeof q));
  return q;
}

TProxyAutoService* Professeurs::ProxyDe(const TGUID& contrat) {
  // The cast gives null for a proxy of another class, so callers check the result.
  return dynamic_cast<TProxyAutoService*>(base_->ListeProxiesServices()->ProxyParService(contrat));
}

}  // namespace vt::essai
