// Articles: creation, modification, and deletion under the rules of the
// reference columns that point at them.

#include "database/model/Article.h"

#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "foundation/services/RamasseMiettes.h"

namespace vt {
namespace {

using namespace essai;

// Services and the agents that reference them: "Service" cascades, "Bureau"
// replaces, "Tutelle" forbids. Every agent is supervised by the direction.
struct Suppression : ::testing::Test {
  void SetUp() override {
    services = NouvelleTable<TService>();
    agents = NouvelleTable<TAgent>();
    // The direction is the first service created, on row 0. It has to exist before the agents,
    // because Agent uses it as the default for a supervision that may not be null.
    direction = Service("Direction");
  }
  void TearDown() override {
    // The referencing table goes before the one it references, and the collector pass comes once
    // neither is left.
    Detruire(agents);
    Detruire(services);
    TSingletonRamasseMiettes::Executer();
  }
  int32_t Service(const char* nom) {
    int32_t ligne = services->AjouterLigne();
    services->ArticleDeLigne(ligne)->SetString(0, nom);
    return ligne;
  }
  // A bureau left at MaxInt is stored as a null reference, and a negative tutelle stands for the
  // direction. The result is a row, not an article number.
  int32_t Agent(const char* nom, int32_t service, int32_t bureau = MaxInt, int32_t tutelle = -1) {
    int32_t ligne = agents->AjouterLigne();
    agents->ArticleDeLigne(ligne)->SetString(0, nom);
    ColonneReference(agents, 1)->EcrireReference(ligne, service, services);
    ColonneReference(agents, 2)->EcrireReference(ligne, bureau, services);
    ColonneReference(agents, 3)->EcrireReference(ligne, tutelle < 0 ? direction : tutelle, services);
    return ligne;
  }
  TypeReferenceArticle Reference(TCustomTable* table, int32_t colonne, int32_t ligne) {
    return ColonneReference(table, colonne)->GetValeur(ligne);
  }
  TResultat* Supprimer(int32_t service) { return services->ArticleDeLigne(service)->Supprimer(); }

  TTableEssai* services = nullptr;
  TTableEssai* agents = nullptr;
  int32_t direction = 0;
};

TEST_F(Suppression, AForbiddingReferenceRefusesTheDeletion) {
  int32_t s = Service("Paie");
  // Ana works for the direction and has no office, so her supervision is the one reference to
  // "Paie" and the one reason to refuse.
  Agent("Ana", direction, MaxInt, s);
  TArticle* service = services->ArticleDeLigne(s);
  // Testing gives the refusal without deleting anything, and with another text than Supprimer
  // below.
  TResultat* test = service->TesterSuppression();
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->Message(), "Suppression article Impossible : TService");

  TResultat* erreur = service->Supprimer();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "TService.Supprimer : Impossible de supprimer l'article");
  ASSERT_EQ(erreur->NombreResultats(), 1);
  // The article's message wraps the table's: the outer text names the operation, the inner one the
  // table and its error.
  EXPECT_EQ(erreur->Resultats()[0]->Message(), "Table de TService : Suppression article impossible");
  EXPECT_TRUE(services->LigneExiste(s));
  EXPECT_EQ(agents->NombreArticles(), 1);
}

TEST_F(Suppression, AReplacingReferenceBecomesNull) {
  int32_t s = Service("Paie");
  // The office is the one link to "Paie" here. Her service is the direction, so no cascade reaches
  // Ana.
  int32_t a = Agent("Ana", direction, s);
  // A reference that can be replaced by null is no obstacle, so the test returns null.
  EXPECT_EQ(services->ArticleDeLigne(s)->TesterSuppression(), nullptr);
  EXPECT_EQ(Supprimer(s), nullptr);
  EXPECT_FALSE(services->LigneExiste(s));
  ASSERT_TRUE(agents->LigneExiste(a));
  EXPECT_TRUE(EstReferenceNulle(Reference(agents, 2, a)));
  EXPECT_EQ(Reference(agents, 1, a).Ligne, direction);
}

TEST_F(Suppression, ACascadingReferenceDeletesTheReferencingArticlesFirst) {
  int32_t s = Service("Paie"), t = Service("Achats");
  // Ana and Cid belong to "Paie" and go with it. Bea belongs to "Achats" and shows that the
  // cascade follows the deleted row alone.
  int32_t a = Agent("Ana", s), b = Agent("Bea", t), c = Agent("Cid", s);
  EXPECT_EQ(Supprimer(s), nullptr);
  EXPECT_FALSE(agents->LigneExiste(a));
  EXPECT_FALSE(agents->LigneExiste(c));
  EXPECT_TRUE(agents->LigneExiste(b));
  EXPECT_EQ(agents->NombreArticles(), 1);
  EXPECT_FALSE(services->LigneExiste(s));
}

TEST_F(Suppression, ACascadeStopsAtAnArticleThatCannotGo) {
  TTableEssai* badges = NouvelleTable<TBadge>();
  int32_t s = Service("Paie");
  int32_t a = Agent("Ana", s);
  int32_t badge = badges->AjouterLigne();
  // The badge blocks Ana's deletion, and Ana would have to go before her service. The refusal thus
  // comes from two steps away.
  ColonneReference(badges, 0)->EcrireReference(badge, a, agents);
  TResultat* test = services->ArticleDeLigne(s)->TesterSuppression();
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->Message(), "Suppression article Impossible : TService");
  ASSERT_EQ(test->NombreResultats(), 1);
  // The nesting follows the cascade: the service is refused because of the agent found inside its
  // result.
  EXPECT_EQ(test->Resultats()[0]->Message(), "Suppression article Impossible : TAgent");
  EXPECT_NE(Supprimer(s), nullptr);
  EXPECT_TRUE(agents->LigneExiste(a));
  // The badges reference the agents, so they are destroyed before TearDown destroys that table.
  Detruire(badges);
}

TEST_F(Suppression, ATreeGoesWithItsRootARowThatIsItsOwnParentIncluded) {
  TTableEssai* noeuds = NouvelleTable<TNoeud>();
  TChampReference* parent = ColonneReference(noeuds, 0);
  int32_t racine = noeuds->AjouterLigne(), fils = noeuds->AjouterLigne(), petitFils = noeuds->AjouterLigne();
  parent->EcrireReference(fils, racine, noeuds);
  parent->EcrireReference(petitFils, fils, noeuds);
  int32_t boucle = noeuds->AjouterLigne();
  // The cascade from this row leads back to the row itself. It must neither count as an obstacle
  // nor be followed without end.
  parent->EcrireReference(boucle, boucle, noeuds);
  EXPECT_EQ(noeuds->ArticleDeLigne(racine)->Supprimer(), nullptr);
  // Three of the four rows went: the root, its child and its grandchild. The row that is its own
  // parent was not linked to them.
  EXPECT_EQ(noeuds->NombreArticles(), 1);
  EXPECT_EQ(noeuds->ArticleDeLigne(boucle)->Supprimer(), nullptr);
  EXPECT_EQ(noeuds->NombreArticles(), 0);
  Detruire(noeuds);
}

TEST_F(Suppression, AFailedCascadeUndoesEveryChangeItMade) {
  int32_t s = Service("Paie"), t = Service("Achats");
  // Ana's row comes before Cid's, so her deletion is already done when Cid's is refused. That
  // leaves something to undo.
  int32_t a = Agent("Ana", s);
  // Bea belongs to "Achats" and has her office in "Paie": she is to be changed by the deletion,
  // not deleted.
  int32_t remplace = Agent("Bea", t, s);
  int32_t refuse = Agent("Cid", s);
  // The table refuses this row when its deletion is attempted, so the failure arises in the middle
  // of the cascade.
  agents->Refusees.insert(refuse);

  TResultat* erreur = Supprimer(s);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(services->CodeErreur(), ErreurSuppressionImpossible);
  EXPECT_TRUE(services->LigneExiste(s));

  // Ana, deleted before Cid refused, is back with her values; Bea's office
  // points at the service again.
  EXPECT_EQ(agents->NombreArticles(), 3);
  ASSERT_TRUE(agents->LigneExiste(a));
  EXPECT_EQ(agents->ArticleDeLigne(a)->GetString(0), "Ana");
  EXPECT_EQ(Reference(agents, 1, a).Ligne, s);
  EXPECT_EQ(Reference(agents, 3, a).Ligne, direction);
  EXPECT_EQ(Reference(agents, 2, remplace).Ligne, s);
  EXPECT_EQ(Reference(agents, 2, remplace).Table, services);
  // The restored references must also be found from the service's side: Ana and Cid, hence 2. Bea
  // is linked through another column.
  TListeArticles* referencants = ColonneReference(agents, 1)->Referencants({nullptr, s, services}, nullptr);
  EXPECT_EQ(referencants->GetNombreElements(), 2);

  // Once Cid may go, the same deletion goes through.
  agents->Refusees.clear();
  EXPECT_EQ(Supprimer(s), nullptr);
  // Ana and Cid go, Bea stays with a null office: three agents become one.
  EXPECT_EQ(agents->NombreArticles(), 1);
  EXPECT_TRUE(EstReferenceNulle(Reference(agents, 2, remplace)));
}

TEST_F(Suppression, DeletableArticlesOfAList) {
  int32_t libre = Service("Achats"), interdit = Service("Paie");
  Agent("Ana", direction, MaxInt, interdit);
  TListeArticles* liste = TListeArticles::Create(true);
  liste->AjouterReference(interdit, services);
  liste->AjouterReference(libre, services);
  liste->AjouterReference(40, services);  // no such row: dropped
  // Returns a separate list of what can go. The list passed in loses the entry without a row, from
  // 3 to 2, but keeps the forbidden service.
  TListeArticles* supprimables = services->ArticleDeLigne(libre)->ListerSupprimables(liste);
  ASSERT_EQ(supprimables->GetNombreElements(), 1);
  EXPECT_EQ(supprimables->Element(0).Ligne, libre);
  EXPECT_EQ(liste->GetNombreElements(), 2);
}

TEST_F(Suppression, AnArticleWhoseRowWentIsNoLongerValid) {
  int32_t s = Service("Paie");
  TArticle* article = services->ArticleDeLigne(s);
  EXPECT_TRUE(article->EstValide());
  EXPECT_EQ(article->Reference().Ligne, s);
  // The row is removed through the table while the article object is still held. The object must
  // notice this by itself and give a null reference instead of its old row.
  services->SupprimerNumero(s + 1);
  EXPECT_FALSE(article->EstValide());
  EXPECT_TRUE(EstReferenceNulle(article->Reference()));
}

TEST_F(Suppression, AssigningCopiesValuesUnlessBothNameTheSameRow) {
  int32_t s = Service("Paie"), t = Service("Achats");
  TArticle* paie = services->ArticleDeLigne(s);
  auto* libre = Nouveau<TService>();
  // Attached by number, s + 1, to the row that paie stands for: two objects for one row.
  libre->Attacher(services, s + 1, false);
  EXPECT_TRUE(libre->EstValide());
  EXPECT_EQ(libre->Genre(), GAR_Libre);

  TCustomChamp* nom = services->Colonne(0);
  TCompteur compteur;
  nom->Abonner(&compteur, {nom->EvenementChangement()});
  EXPECT_TRUE(paie->Assigner(paie));
  EXPECT_TRUE(paie->Assigner(libre));
  // Copying a value notifies its column, so a count of 0 proves that neither assignment copied the
  // name.
  EXPECT_EQ(compteur.Nombre, 0);
  // The counter is a local object, so it must be unsubscribed before it goes out of scope.
  nom->Desabonner(&compteur);

  EXPECT_TRUE(paie->Assigner(services->ArticleDeLigne(t)));
  EXPECT_EQ(paie->GetString(0), "Achats");
  // A free-standing article takes the source's row instead.
  EXPECT_TRUE(libre->Assigner(services->ArticleDeLigne(direction)));
  // It was attached to the row of "Paie" and now stands on row 0, without any value being copied.
  EXPECT_EQ(libre->Ligne(), direction);
  // The test created this article and destroys it. Those obtained from ArticleDeLigne are left to
  // their table.
  Detruire(libre);
}

TEST_F(Suppression, CreationModificationAndTheirErrors) {
  int32_t s = Service("Paie");
  TTableEssai* archives = NouvelleTable<TService>();
  auto* copie = Nouveau<TService>();
  copie->Attacher(services, s + 1, false);
  // Creating in another table copies the values there and moves the article along: copie now
  // stands for the new row of archives and no longer for "Paie" in services.
  EXPECT_EQ(copie->Creer(archives), nullptr);
  EXPECT_EQ(copie->Table(), archives);
  EXPECT_EQ(archives->NombreArticles(), 1);
  EXPECT_EQ(archives->ArticleDeLigne(copie->Ligne())->GetString(0), "Paie");

  TResultat* erreur = copie->Creer(nullptr);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "TService.Creer : Impossible de créer l'article");

  TArticle* direct = services->ArticleDeLigne(direction);
  // Modifier with an argument assigns its values first, so "Direction" becomes "Paie".
  EXPECT_EQ(direct->Modifier(copie), nullptr);
  EXPECT_EQ(direct->GetString(0), "Paie");
  // Takes the row away under copie, which makes it an invalid source for the assignment below and
  // an article that cannot be deleted after that.
  archives->SupprimerNumero(copie->Ligne() + 1);
  erreur = direct->Modifier(copie);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "TArticle.Modifier : Impossible d'assigner l'article");

  erreur = copie->Supprimer();
  ASSERT_NE(erreur, nullptr);
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->Resultats()[0]->Message(), "Table de TService : Article inexistant");

  // Column 0 holds strings, and reading it as an integer throws instead of converting. Column 7
  // lies past the last one.
  EXPECT_THROW(direct->GetInteger(0), EInvalidCast);
  EXPECT_THROW(direct->GetString(7), ERangeError);
  Detruire(copie);
  Detruire(archives);
}

}  // namespace
}  // namespace vt
