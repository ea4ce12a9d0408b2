/*
 * Exercises the typology and grouping services against one test base. The fixture builds both on
 * the same base and proxy list, and the cases create records through them, then read the stored
 * records back to see what was kept. Courses that use a typology or grouping are written straight
 * through the course table, so deletion can be tried on records in use. The last case inspects the
 * registered proxies instead of the data.
 */
#include <gtest/gtest.h>

#include "data/cours/SupRegroupementCours.h"
#include "data/typologies/SupTypologieCours.h"
#include "services/impl/ImplServiceVT_RegroupementCours.h"
#include "services/impl/ImplServiceVT_TypologieCours.h"
#include "services/invocation/InvocationServices.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/cours/BaseServiceCours.h"
#include "tests/Valeur.h"

namespace vt {
namespace {

using essai::Refus;

class ServiceTypologies : public essai::ServiceCours {
 protected:
  void EnregistrerAutresTables() override {
    ServiceCours::EnregistrerAutresTables();
    EnregistrerClasseTable("REGROUPEMENTCOURS", TNetRegroupementCours::ReferenceClasse(), &XiRegroupementCours);
  }
  void SetUp() override {
    ServiceCours::SetUp();
    typologies = Nouveau<TServiceTypologieCours>(base_->ListeProxiesServices(), base_.get());
    regroupements = Nouveau<TServiceRegroupementCours>(base_->ListeProxiesServices(), base_.get());
    // Calls go through the raw pointers; these entries hold an interface reference on each service
    // for the length of the test.
    gardes[0] = IPtr<IInterface>(static_cast<IServiceTypologieCours*>(typologies));
    gardes[1] = IPtr<IInterface>(static_cast<IServiceRegroupementCours*>(regroupements));
  }
  void TearDown() override {
    // The references go before the base teardown, because both services were built on that base.
    // The table pointer is a global that outlives the fixture, so it is cleared as well.
    gardes[0] = gardes[1] = nullptr;
    ServiceCours::TearDown();
    XiRegroupementCours = nullptr;
  }
  // The course, given the typology and grouping.
  uint32_t CoursAvec(uint32_t typologie, uint32_t regroupement) {
    const uint32_t cours = NouveauCours();
    // The whole record is read and written back, so the course keeps its other fields.
    TypeCoursXi c = LireCours(cours);
    c.typologie = typologie;
    c.regroupement = regroupement;
    EXPECT_FALSE(Cours()->ModifierArticle(cours, &c));
    return cours;
  }
  // Whether the call raised a cancellation.
  template <class F>
  static bool Annule(F&& appel) {
    // The cancellation handler stands first so that the general one cannot take it. False means
    // either another EResultat or no exception at all; other exception types pass through.
    try {
      appel();
    } catch (EResultatAnnulation&) {
      return true;
    } catch (EResultat&) {
    }
    return false;
  }

  TServiceTypologieCours* typologies = nullptr;
  TServiceRegroupementCours* regroupements = nullptr;
  IPtr<IInterface> gardes[2];
};

TEST_F(ServiceTypologies, ANewTypologyTakesTheDefaultDuration) {
  uint32_t t = 0;
  EXPECT_EQ(Refus([&] { typologies->Creer("", TypeStructureTypologie::ST_Td, t); }), "TResultatBaseContexteIncorrect");
  const uint32_t aucun = NumeroTypologieAucun();
  ASSERT_NE(aucun, 0u);
  // A distinctive duration on the default typology: reading 5 back from the new one shows where
  // its value came from.
  ASSERT_FALSE(typologies->ModifierDuree(aucun, 5));
  ASSERT_FALSE(typologies->Creer("Travaux dirigés", TypeStructureTypologie::ST_Td, t));
  TypeTypologieCoursXi x{};
  ASSERT_TRUE(TTypologieCours::Lire(t, x));
  // The stored name is cut to its first 13 characters.
  EXPECT_EQ(x.Nom.Texte(), "Travaux dirig");
  EXPECT_EQ(Valeur(x.Duree), 5);
  EXPECT_EQ(x.Structure, TypeStructureTypologie::ST_Td);
  // The default typology refuses a new name and deletion, although its duration could be changed
  // above.
  EXPECT_EQ(Refus([&] { typologies->ModifierNom(aucun, "Rien"); }), "TResultatBaseArticleParDefaut");
  EXPECT_EQ(Refus([&] { typologies->Supprimer(aucun); }), "TResultatBaseArticleParDefaut");
}

// A typology a course names is kept by a cancellation; a grouping by a plain refusal.
TEST_F(ServiceTypologies, WhatACourseNamesIsKept) {
  uint32_t t = 0, libre = 0, g = 0;
  ASSERT_FALSE(typologies->Creer("Atelier", TypeStructureTypologie::ST_Classe, t));
  ASSERT_FALSE(typologies->Creer("Libre", TypeStructureTypologie::ST_Classe, libre));
  ASSERT_FALSE(regroupements->Creer("ABCDEFGHIJKL", g));
  TypeRegroupementCoursXi r{};
  ASSERT_TRUE(XiLireDans(XiRegroupementCours, g, &r));
  // Twelve letters are given and the first eight are kept.
  EXPECT_EQ(r.nom.Texte(), "ABCDEFGH");
  CoursAvec(t, g);

  EXPECT_TRUE(Annule([&] { typologies->Supprimer(t); }));
  // This only rules out a cancellation, since a successful deletion would also give false; the
  // next call names the refusal.
  EXPECT_FALSE(Annule([&] { regroupements->Supprimer(g); }));
  EXPECT_EQ(Refus([&] { regroupements->Supprimer(g); }), "TResultatBaseElementAffecteAAutreElement");
  TPossede<TArrayOfNumero> liste(TArrayOfNumero::Create(false, false));
  // The typology in use comes first, so deleting the free one shows that the loop went on past a
  // failure.
  liste->Ajouter(t);
  liste->Ajouter(libre);
  EXPECT_TRUE(typologies->SupprimerTableau(liste.get(), OOT_ContinuerSiErreur));
  TypeTypologieCoursXi x{};
  EXPECT_TRUE(TTypologieCours::Lire(t, x));
  EXPECT_FALSE(TTypologieCours::Lire(libre, x));

  // Without contributions, any structure is taken.
  ASSERT_FALSE(typologies->ModifierStructure(t, TypeStructureTypologie::ST_Aucune));
  ASSERT_TRUE(TTypologieCours::Lire(t, x));
  EXPECT_EQ(x.Structure, TypeStructureTypologie::ST_Aucune);
}

TEST_F(ServiceTypologies, EachArticleNumberArgumentHasItsTable) {
  TListeProxiesServicesInvocables* liste = base_->ListeProxiesServices();
  TProxyAutoService* typologie = essai::ProxyDe(liste, IServiceTypologieCours::IID);
  TProxyAutoService* regroupement = essai::ProxyDe(liste, IServiceRegroupementCours::IID);
  essai::VerifierTables<IServiceTypologieCours>(typologie);
  essai::VerifierTables<IServiceRegroupementCours>(regroupement);
  EXPECT_EQ(essai::TableArgument(typologie, "Creer", "ANumeroCree"), "TYPOLOGIECOURS");
  EXPECT_EQ(essai::TableArgument(regroupement, "Creer", "ANumeroCree"), "REGROUPEMENTCOURS");
  // The cast gives null for any other serializer, so this checks that the array's elements are
  // handled as article numbers.
  EXPECT_TRUE(dynamic_cast<TSerialisateurTableauNumerosArticles*>(
      typologie->ChercherMethode("SupprimerTableau")->ChercherParametre("ATableauTypologieCours")
          ->Serialisateur.get()));
}

}  // namespace
}  // namespace vt
