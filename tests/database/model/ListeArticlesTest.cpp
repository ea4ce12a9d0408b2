// Article lists and their visitors: walks that drop vanished rows, copies of
// lists, the deletion tester, the verification of an indexed table.

#include "database/model/ListeArticles.h"

#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "TablesEssai.h"

namespace vt {
namespace {

using namespace essai;

// Gathers the names of the articles it visits.
class TNoms : public TCustomTraiterArticle {
  VT_CLASSE(TNoms, TCustomTraiterArticle)
 public:
  TNoms() : TCustomTraiterArticle(false) {}
  // Returning false lets the walk go on to the next article, so Parcourir ends with false after
  // the last one. A visitor that returns true stops it, as the deletion tester does below.
  bool Traiter(TListeArticles*) override {
    // Position is the article's index in the list at the time of the visit, after earlier entries
    // have been dropped.
    Noms.push_back(Article()->GetString(0) + "@" + std::to_string(Position));
    return false;
  }
  std::vector<std::string> Noms;
};

struct Listes : ::testing::Test {
  void SetUp() override {
    personnes = NouvelleTableIndexee<TPersonne>();
    for (const char* nom : {"Ana", "Bob", "Cid"}) Creer(personnes, nom);
    liste = TListeArticles::Create(true);
  }
  void TearDown() override { Liberer({personnes}); }
  TTable* personnes = nullptr;
  TListeArticles* liste = nullptr;
};

TEST_F(Listes, AWalkDropsTheReferencesToVanishedRows) {
  // Row 7 does not exist in the table, and the next entry has no table. AjouterReference takes
  // both without checking, so it is the walk that has to drop them.
  for (int32_t ligne : {0, 1, 2, 7}) liste->AjouterReference(ligne, personnes);
  liste->AjouterReference(0, nullptr);
  // Numbers count from 1 and rows from 0: number 2 is row 1, Bob.
  personnes->SupprimerParNumero(2);
  EXPECT_EQ(liste->Article(1), nullptr);
  TArticle* premier = liste->Article(0);
  ASSERT_NE(premier, nullptr);
  EXPECT_EQ(premier->GetString(0), "Ana");
  // The article obtained from the list is handed back once its value has been read.
  premier->Recycler();

  TNoms* noms = Nouveau<TNoms>();
  EXPECT_FALSE(liste->Parcourir(noms));
  // Cid was added at index 2 but is visited at 1, because Bob's entry was dropped before the walk
  // reached him. Of five entries, two remain.
  EXPECT_EQ(noms->Noms, (std::vector<std::string>{"Ana@0", "Cid@1"}));
  EXPECT_EQ(liste->GetNombreElements(), 2);
  Detruire(noms);
}

TEST_F(Listes, Copies) {
  TListeArticles* source = personnes->ListeArticles(0);
  // Copier takes the source's elements from index debut on and puts them at the same indices,
  // keeping what lies beyond. With {5, 6, 7, 8} and debut 1, rows 1 and 2 replace 6 and 7 while 8
  // stays. A shorter list is extended, so {5} with debut 2 becomes {5, 2}. A debut equal to the
  // source's size, 3, empties the list.
  struct Cas {
    std::vector<int32_t> avant;
    int32_t debut;
    std::vector<int32_t> apres;
  } cas[] = {{{}, 0, {0, 1, 2}}, {{5, 6, 7, 8}, 1, {5, 1, 2, 8}}, {{5}, 2, {5, 2}}, {{5, 6}, 3, {}}};
  for (const Cas& c : cas) {
    liste->Vider();
    for (int32_t ligne : c.avant) liste->AjouterReference(ligne, personnes);
    liste->Copier(source, c.debut);
    std::vector<int32_t> lignes;
    // Iterating over the raw references drops nothing, unlike Parcourir, so rows 5 to 8 can be
    // compared although the table lacks them.
    for (const TypeReferenceArticle& r : *liste) lignes.push_back(r.Ligne);
    EXPECT_EQ(lignes, c.apres) << c.debut;
  }
  TListeArticles* copie = TListeArticles::CreateCopie(source, true);
  EXPECT_EQ(copie->GetNombreElements(), 3);
  EXPECT_EQ(copie->Element(2).Table, personnes);
  // The last case left the list empty, so this entry is alone in it and its removal brings the
  // count back to 0.
  EXPECT_TRUE(liste->AjouterArticle(personnes->ArticleDeLigne(1)));
  EXPECT_FALSE(liste->AjouterArticle(nullptr));
  EXPECT_TRUE(liste->RetirerReference(1, personnes));
  EXPECT_EQ(liste->GetNombreElements(), 0);
}

TEST(VisiteursArticles, TheDeletionTesterStopsAtTheFirstRefusal) {
  TTableEssai* services = NouvelleTable<TService>();
  TTableEssai* agents = NouvelleTable<TAgent>();
  int32_t libre = services->AjouterLigne(), garde = services->AjouterLigne(), autre = services->AjouterLigne();
  int32_t agent = agents->AjouterLigne();
  // Column 3 is the forbidding reference, so garde cannot be deleted while this agent points at
  // it.
  ColonneReference(agents, 3)->EcrireReference(agent, garde, services);
  TListeArticles* liste = TListeArticles::Create(true);
  for (int32_t ligne : {libre, garde, autre}) liste->AjouterReference(ligne, services);
  auto* testeur = Nouveau<TTesterSuppressionImpossible>();
  // True means the visitor stopped the walk: libre passes at index 0, garde is refused at index 1,
  // and autre is not reached.
  EXPECT_TRUE(liste->Parcourir(testeur));
  EXPECT_EQ(testeur->Position, 1);
  ASSERT_NE(testeur->Erreur, nullptr);
  EXPECT_EQ(testeur->Erreur->Message(), "Suppression article Impossible : TService");
  Detruire(testeur);

  auto* supprimer = Nouveau<TSupprimerArticle>();
  // Unlike the tester, this visitor goes past a refusal: libre and autre are deleted and garde
  // stays.
  liste->Parcourir(supprimer);
  Detruire(supprimer);
  EXPECT_EQ(services->NombreArticles(), 1);
  EXPECT_TRUE(services->LigneExiste(garde));
  Liberer({agents, services});
}

// The verification walks every row once, then, when partial, only the rows
// changed since.
TEST(VisiteursArticles, VerificationOfAnIndexedTable) {
  TTable* services = NouvelleTableIndexee<TService>();
  TTable* agents = NouvelleTableIndexee<TAgent>();
  int32_t service = services->AjouterLigne();
  // A transient article belongs to no row of agents. It serves as the model whose values Creer
  // copies into a new row.
  TArticle* copie = TArticle::CreerTransitoire(&TAgent::ReferenceClasse(), nullptr, MaxInt);
  // Creer returns the number of the new article, hence the minus 1 to get its row. The model has
  // no supervision yet, so this row breaks the null rule of column 3.
  int32_t sansTutelle = agents->Creer(copie) - 1;
  // The model has a table and a row of its own. Writing the reference there gives it to the second
  // agent and leaves the first one without.
  ColonneReference(copie->Table(), 3)->EcrireReference(copie->Ligne(), service, services);
  int32_t avecTutelle = agents->Creer(copie) - 1;
  copie->Recycler();

  auto* partielle = Nouveau<TOptionsVerification>(OV_Partielle, false, TypeOptionsVerification{});
  // There is no list of changed rows yet, so even a partial pass goes over both agents. The single
  // sub-result is the one for sansTutelle.
  TResultat* resultat = agents->Verifier(partielle);
  ASSERT_NE(resultat, nullptr);
  EXPECT_EQ(resultat->Message(), "Erreur Verification Articles");
  ASSERT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(resultat->Resultats()[0]->Message(), "Erreur de règle d'intégrité du champ référence");
  // The pass leaves an empty list behind, not a null one. That is what tells the next pass to look
  // at changed rows instead of the whole table.
  ASSERT_NE(agents->ListeArticlesEnCache(), nullptr);
  EXPECT_EQ(agents->ListeArticlesEnCache()->GetNombreElements(), 0);

  // Only the row changed since is looked at.
  EXPECT_EQ(agents->Verifier(partielle), nullptr);
  // Modifying through the article puts this row in the list. It respects the rule, so the pass
  // that follows reports nothing, although sansTutelle is still at fault.
  TArticle* modifie = agents->Article(avecTutelle + 1, true);
  modifie->SetString(0, "Ana");
  EXPECT_EQ(modifie->Modifier(), nullptr);
  modifie->Recycler();
  EXPECT_EQ(agents->Verifier(partielle), nullptr);

  // A global pass frees the list: the next one looks at every row again.
  auto* globale = Nouveau<TOptionsVerification>(OV_Globale, false, TypeOptionsVerification{});
  EXPECT_EQ(agents->Verifier(globale), nullptr);
  EXPECT_EQ(agents->ListeArticlesEnCache(), nullptr);
  // The same options now give an error: with the list gone, the pass reaches sansTutelle again,
  // whose fault was there all along.
  EXPECT_NE(agents->Verifier(globale), nullptr);
  EXPECT_TRUE(agents->LigneExiste(sansTutelle));
  Detruire(globale);
  Detruire(partielle);
  Liberer({agents, services});
}

}  // namespace
}  // namespace vt
