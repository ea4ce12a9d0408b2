// Transient copies: reuse of released rows, writing back into the origin,
// deleting through a copy, and the collector pass that empties the table.

#include "database/model/TablesTransitoires.h"

#include <gtest/gtest.h>

#include "TablesEssai.h"

namespace vt {
namespace {

using namespace essai;

// Each test gets Ana and Bob in a fresh indexed table. Creer returns a row counted from 0 while
// Article and SupprimerParNumero take a number counted from 1, hence the `+ 1` throughout the
// tests.
struct Transitoires : ::testing::Test {
  void SetUp() override {
    personnes = NouvelleTableIndexee<TPersonne>();
    transitoires = TGestionnaireTablesTransitoires::TableDeTransitoires(&TPersonne::ReferenceClasse());
    // The table of transient copies is looked up by class, not built by the fixture, so leftovers
    // of an earlier test would shift the rows and counts checked here. This must run before Creer,
    // which itself takes and recycles copies.
    transitoires->Collecter();
    ana = Creer(personnes, "Ana", 30);
    bob = Creer(personnes, "Bob", 40);
  }
  void TearDown() override { Liberer({personnes}); }
  TTable* personnes = nullptr;
  TTableDeTransitoires* transitoires = nullptr;
  int32_t ana = 0, bob = 0;
};

TEST_F(Transitoires, AReleasedRowIsHandedOutAgainWithItsArticle) {
  TArticle* a = personnes->Article(ana + 1, true);
  TArticle* b = personnes->Article(bob + 1, true);
  ASSERT_NE(a->Ligne(), b->Ligne());
  EXPECT_EQ(a->Genre(), GAR_Transitoire);
  EXPECT_EQ(a->Table(), transitoires);
  b->Recycler();
  // Recycling blanks the values and the origin but leaves the article object in place, so `b` can
  // still be read here.
  EXPECT_EQ(b->GetString(0), "");
  EXPECT_TRUE(EstReferenceNulle(b->Reference()));
  TArticle* c = TArticle::CreerTransitoire(&TPersonne::ReferenceClasse(), nullptr, MaxInt);
  EXPECT_EQ(c, b);
  // Still 2: the blank copy took over the row and the object that `b` had given back, and no third
  // row was added.
  EXPECT_EQ(transitoires->NombreArticles(), 2);
  EXPECT_EQ(a->GetString(0), "Ana");
  a->Recycler();
  c->Recycler();
}

TEST_F(Transitoires, ACopyWritesBackIntoItsOriginUntilTheOriginGoes) {
  TArticle* copie = personnes->Article(ana + 1, true);
  EXPECT_EQ(copie->Reference().Table, personnes);
  EXPECT_EQ(copie->Reference().Ligne, ana);
  copie->SetInteger(1, 31);
  // A null result means success. The new age reaches Ana's row only with this call; SetInteger
  // changed the copy alone.
  EXPECT_EQ(copie->Modifier(), nullptr);
  EXPECT_EQ(personnes->ArticleDeLigne(ana)->GetInteger(1), 31);

  EXPECT_TRUE(personnes->SupprimerParNumero(ana + 1));
  // Deleting the origin cuts the link held by the copy, which stays valid itself. Modifier then
  // fails with the cause nested as a child result.
  EXPECT_TRUE(EstReferenceNulle(copie->Reference()));
  EXPECT_TRUE(copie->EstValide());
  TResultat* erreur = copie->Modifier();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "TPersonne.Creer : Impossible de modifier l'article");
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->Resultats()[0]->Message(), "TableDeTransitoires : Pas d'article original");
  // Deleting a copy without origin does nothing, successfully.
  EXPECT_EQ(copie->Supprimer(), nullptr);
  EXPECT_EQ(personnes->NombreArticles(), 1);
  copie->Recycler();
}

TEST_F(Transitoires, DeletingACopyDeletesItsOrigin) {
  TArticle* copie = personnes->Article(bob + 1, true);
  EXPECT_EQ(copie->Supprimer(), nullptr);
  EXPECT_FALSE(personnes->LigneExiste(bob));
  EXPECT_TRUE(EstReferenceNulle(copie->Reference()));
  copie->Recycler();
}

TEST_F(Transitoires, AssigningACopyTakesOverItsOrigin) {
  TArticle* source = personnes->Article(bob + 1, true);
  TArticle* vierge = TArticle::CreerTransitoire(&TPersonne::ReferenceClasse(), nullptr, MaxInt);
  EXPECT_TRUE(vierge->AffecterDepuis(source));
  EXPECT_EQ(vierge->GetString(0), "Bob");
  // AffecterDepuis carries the origin along with the values, so `vierge` now refers to Bob's row,
  // as `source` does.
  EXPECT_EQ(vierge->Reference().Ligne, bob);
  // Assigning only copies the values.
  TArticle* autre = personnes->Article(ana + 1, true);
  EXPECT_TRUE(autre->Assigner(source));
  EXPECT_EQ(autre->GetString(0), "Bob");
  EXPECT_EQ(autre->Reference().Ligne, ana);
  for (TArticle* a : {source, vierge, autre}) a->Recycler();
}

TEST_F(Transitoires, ACollectorPassEmptiesTheTableAndReportsCopiesInUse) {
  std::vector<std::string> lignes;
  // The handler captures the local `lignes` by reference and is set on the shared default tracer,
  // so it has to be removed before the test returns.
  TraceurParDefaut().OnLigne = [&](TCustomTraceur&, const std::string& ligne) { lignes.push_back(ligne); };
  TArticle* libere = personnes->Article(ana + 1, true);
  libere->Recycler();
  transitoires->Collecter();
  EXPECT_TRUE(lignes.empty());

  // The returned copy is deliberately not recycled: it is the one still in use that the next pass
  // must report, in a single line.
  personnes->Article(bob + 1, true);
  transitoires->Collecter();
  TraceurParDefaut().OnLigne = nullptr;
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_NE(lignes[0].find("Attention : Collecte d'instances valides : Classe article = TPersonne"), std::string::npos);
  EXPECT_EQ(transitoires->NombreArticles(), 0);
  EXPECT_EQ(transitoires->ColonneOrigine()->NombreValeurs(), 0);
  // The next copy starts from a fresh numbering.
  TArticle* suivant = personnes->Article(ana + 1, true);
  EXPECT_EQ(suivant->Ligne(), 0);
  EXPECT_EQ(suivant->GetString(0), "Ana");
  suivant->Recycler();
}

}  // namespace
}  // namespace vt
