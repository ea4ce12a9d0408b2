// Access paths: forward steps over references, backward steps to the
// referencing articles of every table, and the changes that put derived
// values and the indexes on them out of date.

#include "database/model/InfosAcces.h"

#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "TablesEssai.h"

namespace vt {
namespace {

using namespace essai;
using Refs = std::vector<std::pair<int32_t, TCustomTable*>>;

Refs EnPaires(TListeArticles* liste) {
  Refs paires;
  for (const TypeReferenceArticle& r : *liste) paires.emplace_back(r.Ligne, r.Table);
  return paires;
}

struct Chemins : ::testing::Test {
  void SetUp() override {
    services = NouvelleTable<TService>();
    agents = NouvelleTable<TAgent>();
    postes = NouvelleTable<TPoste>();
    chemin = TInfosAcces::Create();
    for (int32_t i = 0; i < 2; ++i) services->AjouterLigne();
  }
  void TearDown() override {
    Detruire(infos);
    Detruire(chemin);
    Liberer({postes, agents, services});
  }
  int32_t Agent(TCustomTable* table, int32_t service) {
    int32_t ligne = table->AjouterLigne();
    ColonneReference(table, 1)->EcrireReference(ligne, service, services);
    return ligne;
  }
  TInfosAccesPourChamp* Infos() { return infos = Nouveau<TInfosAccesPourChamp>(chemin); }

  TTableEssai *services = nullptr, *agents = nullptr, *postes = nullptr;
  TInfosAcces* chemin = nullptr;
  TInfosAccesPourChamp* infos = nullptr;
};

TEST_F(Chemins, AForwardPathOverTwoReferences) {
  int32_t a = Agent(agents, 0), b = Agent(agents, 1);
  int32_t p = postes->AjouterLigne();
  ColonneReference(postes, 1)->EcrireReference(p, a, agents);
  chemin->AjouterEtape(&TPoste::ReferenceClasse(), 1);
  chemin->AjouterEtape(&TAgent::ReferenceClasse(), 1);
  Infos();
  TypeReferenceArticle depart{nullptr, p, postes};
  EXPECT_EQ(EnPaires(infos->Evaluer(depart)), (Refs{{0, services}}));
  EXPECT_FALSE(infos->Invalide());

  // A change notified on the path puts the path out of date.
  TCustomChamp* service = agents->Colonne(1);
  service->CopierValeur(service, b, a);
  EXPECT_TRUE(infos->Invalide());
  EXPECT_EQ(EnPaires(infos->Evaluer(depart)), (Refs{{1, services}}));
  EXPECT_FALSE(infos->Invalide());

  // A null reference on the way reaches nothing.
  ColonneReference(postes, 1)->EcrireReference(p, MaxInt, nullptr);
  EXPECT_EQ(infos->Evaluer(depart)->GetNombreElements(), 0);
}

TEST_F(Chemins, ABackwardStepReachesTheReferencingArticlesOfEveryTable) {
  TTableEssai* autres = NouvelleTable<TAgent>();
  int32_t a0 = Agent(agents, 0);
  Agent(agents, 1);
  int32_t a2 = Agent(agents, 0);
  int32_t b0 = Agent(autres, 0);
  chemin->AjouterEtape(&TAgent::ReferenceClasse(), 1);
  Infos();
  TypeReferenceArticle depart{nullptr, 0, services};
  EXPECT_EQ(EnPaires(infos->Evaluer(depart)), (Refs{{a0, agents}, {a2, agents}, {b0, autres}}));

  // A table made after the first evaluation is on the path too; one that
  // goes is no longer.
  TTableEssai* nouvelle = NouvelleTable<TAgent>();
  int32_t c0 = Agent(nouvelle, 0);
  EXPECT_TRUE(infos->Invalide());
  EXPECT_EQ(EnPaires(infos->Evaluer(depart)), (Refs{{a0, agents}, {a2, agents}, {b0, autres}, {c0, nouvelle}}));
  Detruire(autres);
  EXPECT_EQ(EnPaires(infos->Evaluer(depart)), (Refs{{a0, agents}, {a2, agents}, {c0, nouvelle}}));
  Detruire(nouvelle);
}

// An index on a derived field sorts again once a column on the path changed.
TEST_F(Chemins, AnIndexOnADerivedFieldFollowsThePath) {
  TTable* indexes = NouvelleTableIndexee<TPoste>();
  int32_t parNomAgent = indexes->DeclarerIndex("ParNomAgent", {{2}});
  auto* nom = dynamic_cast<TChampString*>(agents->Colonne(0));
  int32_t zed = Agent(agents, 0), ann = Agent(agents, 0);
  nom->SetValeur(zed, "Zed");
  nom->SetValeur(ann, "Ann");
  TArticle* copie = TArticle::CreerTransitoire(&TPoste::ReferenceClasse(), nullptr, MaxInt);
  for (int32_t agent : {zed, ann}) {
    ColonneReference(copie->Table(), 1)->EcrireReference(copie->Ligne(), agent, agents);
    ASSERT_NE(indexes->Creer(copie), MaxInt);
  }
  copie->Recycler();
  EXPECT_EQ(Lignes(indexes, parNomAgent), (std::vector<int32_t>{1, 0}));
  nom->SetValeur(zed, "Abe");
  nom->CopierValeur(nom, zed, zed);
  EXPECT_EQ(Lignes(indexes, parNomAgent), (std::vector<int32_t>{0, 1}));
  Detruire(indexes);
}

}  // namespace
}  // namespace vt
