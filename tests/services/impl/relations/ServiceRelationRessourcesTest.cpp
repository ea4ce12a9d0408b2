/*
 * Checks how relations between resources are created and deleted by calling the service, then
 * reading the relation table back. The fixture builds the service on the proxy list of the base
 * that BaseRessources prepares. The tests make their own resources there, keep the numbers handed
 * out, and compare either the stored record or the class name of the refusal.
 */
#include "services/impl/ImplServiceVT_RelationRessources.h"

#include <gtest/gtest.h>

#include "data/ressources/RelationRessources.h"
#include "tests/data/ressources/BaseRessources.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/Valeur.h"

namespace vt {
namespace {

using essai::Refus;
using G = TypeGenreRessource;

class RelationsRessources : public essai::BaseRessources {
 protected:
  void SetUp() override {
    BaseRessources::SetUp();
    service = Nouveau<TServiceRelationRessources>(base_->ListeProxiesServices(), base_.get());
    // service is a plain pointer, so this interface pointer is what holds a reference to the
    // object while a test runs.
    garde = IPtr<IInterface>(static_cast<IServiceRelationRessources*>(service));
  }
  void TearDown() override {
    // Released before the base goes, since the service was built on base_.get().
    garde = nullptr;
    BaseRessources::TearDown();
  }
  static TypeRelationRessourcesXi Lue(uint32_t n) {
    TypeRelationRessourcesXi r{};
    // A missing relation is recorded as a failure without stopping the test; the caller then goes
    // on with the record as it stands.
    EXPECT_TRUE(TRelationRessources::Lire(n, r)) << n;
    return r;
  }

  TServiceRelationRessources* service = nullptr;
  IPtr<IInterface> garde;
};

// A relation of a resource to itself, with both ends' copies; the
// self-relation flag is off for TD groups and options only.
TEST_F(RelationsRessources, CreationJoinsAResourceToItself) {
  struct Cas {
    G genre;
    uint8_t deplie;
  } const cas[] = {{G::Professeur, 1}, {G::Classe, 1}, {G::TD, 0}, {G::Option, 0}};
  int k = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(k);
    const uint32_t ressource = Creer(c.genre, "R" + std::to_string(k), "C" + std::to_string(k));
    // Raised before the checks, so the code expected further down is built from k - 1: the first
    // resource is R0 with code C0.
    ++k;
    ASSERT_NE(ressource, 0u);
    uint32_t n = 0;
    ASSERT_FALSE(service->Creer(ressource, n, true));
    const TypeRelationRessourcesXi r = Lue(n);
    EXPECT_EQ(Valeur(r.ressource1), ressource);
    EXPECT_EQ(Valeur(r.ressource2), ressource);
    EXPECT_EQ(Valeur(r.genre1), c.genre);
    EXPECT_EQ(r.genre2, c.genre);
    EXPECT_EQ(r.nom2.Texte(), r.nom1.Texte());
    EXPECT_EQ(r.code1.Texte(), "C" + std::to_string(k - 1));
    EXPECT_EQ(r.obligatoire, 1);
    EXPECT_EQ(r.deplie, c.deplie);
    EXPECT_EQ(r.visible, 1);
  }
  // Starts at 5 so that the 0 read after the refusal proves Creer reset it.
  uint32_t n = 5;
  EXPECT_EQ(Refus([&] { service->Creer(9999, n, false); }), "TResultatBaseArticleInexistant");
  EXPECT_EQ(n, 0u);
}

// A relation between teachers goes on its own; one on a class needs the
// resource service to recompute the workforce, and is kept without it.
TEST_F(RelationsRessources, DeletionRecomputesOrKeepsTheRelation) {
  const uint32_t professeur = Creer(G::Professeur, "Dupont"), classe = Creer(G::Classe, "6A");
  uint32_t lienProfesseur = 0, lienClasse = 0;
  ASSERT_FALSE(service->Creer(professeur, lienProfesseur, false));
  ASSERT_FALSE(service->Creer(classe, lienClasse, false));

  EXPECT_EQ(Refus([&] { service->Supprimer(lienClasse); }), "TResultatBaseSuppressionImpossible");
  TypeRelationRessourcesXi r{};
  EXPECT_TRUE(TRelationRessources::Lire(lienClasse, r)) << "rolled back";

  // One number of each kind: the teacher's relation goes, the class's is refused, 9999 does not
  // exist. With OOT_ContinuerSiErreur the failures come back in the answer instead of an
  // exception, hence one success out of three.
  IPtr<IResultat> reponse = service->SupprimerTableau({lienProfesseur, lienClasse, 9999}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(reponse);
  auto tableau = IPtr<IResultat>(reponse).Query<IResultatOperationTableau>();
  ASSERT_TRUE(tableau);
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_FALSE(TRelationRessources::Lire(lienProfesseur, r));
  EXPECT_TRUE(TRelationRessources::Lire(lienClasse, r));
}

// The created number names the relation, the resource argument the resource.
TEST_F(RelationsRessources, EachArticleNumberArgumentHasItsTable) {
  TProxyAutoService* proxy = essai::ProxyDe(base_->ListeProxiesServices(), IServiceRelationRessources::IID);
  essai::VerifierTables<IServiceRelationRessources>(proxy);
  EXPECT_EQ(essai::TableArgument(proxy, "Creer", "ANumeroRessource"), "RESSOURCE");
  EXPECT_EQ(essai::TableArgument(proxy, "Creer", "ANumeroCree"), "RELATIONRESSOURCES");
  EXPECT_EQ(essai::TableArgument(proxy, "SupprimerTableau", "ATableauRelationsRessources"), "RELATIONRESSOURCES");
}

}  // namespace
}  // namespace vt
