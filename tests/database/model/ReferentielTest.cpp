// The referential: the order of the classes, the tables of each base, the
// XML of the tree, its verification, and the cycles it refuses.

#include "database/model/Referentiel.h"

#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "TablesEssai.h"
#include "database/model/Base.h"

namespace vt {
namespace {

using namespace essai;

class TChef : public TAgent {
  // Grade is number 4 because TAgent already publishes fields 0 to 3, and numbering goes on down
  // the hierarchy.
  VT_CLASSE(TChef, TAgent)
  VT_PROPRIETES(prop::Integer("Grade", 4))
 public:
  using TAgent::TAgent;
};

// A path whose step names a field the class does not have.
class TFaux : public TArticle {
  VT_CLASSE(TFaux, TArticle)
  VT_PROPRIETES(prop::String("Nom", 0), prop::String("Reflet", 1))
 public:
  using TArticle::TArticle;
  // Builds the inherited list first, then gives field 1, "Reflet", a path whose single step asks
  // for field 9. TFaux has just fields 0 and 1.
  static TListeChampsPublies* ListeChampsPublies(TClass classe) {
    TListeChampsPublies* champs = TArticle::ListeChampsPublies(classe);
    TInfosAcces* chemin = TInfosAcces::Create();
    chemin->AjouterEtape(&TFaux::ReferenceClasse(), 9);
    champs->Champ(1)->DefinirChemin(chemin);
    return champs;
  }
};

// Each references the other: no order of the tree serves both.
class TCycleA : public TArticle {
  VT_CLASSE(TCycleA, TArticle)
 public:
  using TArticle::TArticle;
  // Defined after TCycleB, whose class reference it needs.
  static TListeChampsPublies* ListeChampsPublies(TClass classe);
};
class TCycleB : public TArticle {
  VT_CLASSE(TCycleB, TArticle)
  VT_PROPRIETES(prop::Objet<TCycleA>("A", 0))
 public:
  using TArticle::TArticle;
};
TListeChampsPublies* TCycleA::ListeChampsPublies(TClass classe) {
  TListeChampsPublies* champs = TArticle::ListeChampsPublies(classe);
  // The field is added by hand because the property macro could not name TCycleB before its
  // declaration. With the field "A" of TCycleB it closes the cycle.
  champs->Ajouter(
      TChampPublie::ReferenceClasse().Create(classe, true, &TCycleB::ReferenceClasse(), tkClass, "TCycleB", "B"));
  return champs;
}

// Takes over the list and destroys it, so callers must pass one they own and not use it
// afterwards.
std::vector<std::string> Noms(TListeChampsPublies* champs) {
  std::vector<std::string> noms;
  for (int32_t i = 0; i < champs->GetNombreElements(); ++i) noms.push_back(champs->Champ(i)->Libelle());
  Detruire(champs);
  return noms;
}

// Flattens a result and its sub-results, parent before children. A null result adds nothing.
void Messages(IResultat* resultat, std::vector<std::string>& messages) {
  if (!resultat) return;
  messages.push_back(resultat->Message());
  for (int32_t i = 0; i < resultat->NombreResultats(); ++i) Messages(resultat->Resultats()[i].get(), messages);
}

TEST(Referentiel, ReferencedClassesComeFirstAndFieldsFollowTheHierarchy) {
  // TChef is the one class registered here. The nodes of its parent TAgent, and of TService that
  // TAgent references, must be there afterwards.
  TReferentiel::ClasseEnregistree(&TChef::ReferenceClasse());
  TNoeudReferentiel* service = TReferentiel::Trouver(&TService::ReferenceClasse());
  TNoeudReferentiel* agent = TReferentiel::Trouver(&TAgent::ReferenceClasse());
  TNoeudReferentiel* chef = TReferentiel::Trouver(&TChef::ReferenceClasse());
  ASSERT_TRUE(service && agent && chef);
  EXPECT_EQ(chef->Parent(), agent);
  // The root TArticle has depth 0, TAgent 1 and TChef 2.
  EXPECT_EQ(chef->Profondeur(), 2);
  // 1 means the first node comes earlier in the tree, -1 later. A class and its own ancestor have
  // no order between them and give 0.
  EXPECT_EQ(TNoeudReferentiel::Ordre(service, agent), 1);
  // TChef publishes no service of its own, but it sits under TAgent and so comes after TService as
  // well.
  EXPECT_EQ(TNoeudReferentiel::Ordre(chef, service), -1);
  EXPECT_EQ(TNoeudReferentiel::Ordre(agent, chef), 0);
  EXPECT_EQ(Noms(TReferentiel::ListeChampsPublies(&TChef::ReferenceClasse())),
            (std::vector<std::string>{"Nom", "Service", "Bureau", "Tutelle", "Grade"}));
  // TCycleA has not been registered here. The answer is then an empty list and not null, since
  // Noms reads and destroys what it receives.
  EXPECT_EQ(Noms(TReferentiel::ListeChampsPublies(&TCycleA::ReferenceClasse())).size(), 0u);
}

TEST(Referentiel, EachBaseHasOneTableOfAClass) {
  TBase* x = TBase::Create("X", false);
  TBase* y = TBase::Create("Y", true);
  EXPECT_EQ(y->Nom(), "Y");
  EXPECT_TRUE(y->ReferencementInterne());
  TTable* tx = x->CreerTable(&TChef::ReferenceClasse());
  TTable* ty = y->CreerTable(&TChef::ReferenceClasse());
  // Creating a second table of a class in the same base is allowed, but it does not replace ty as
  // the base's entry.
  y->CreerTable(&TChef::ReferenceClasse());
  TNoeudReferentiel* chef = TReferentiel::Trouver(&TChef::ReferenceClasse());
  TNoeudReferentiel* agent = chef->Parent();
  TypeBaseEtTable entree;
  ASSERT_TRUE(chef->Entree(x, entree));
  EXPECT_EQ(entree.Table, tx);
  ASSERT_TRUE(agent->Entree(x, entree));
  // TAgent has no table in X but has one below it, at TChef. Its entry therefore exists with a
  // null table, which differs from having no entry.
  EXPECT_EQ(entree.Table, nullptr);
  EXPECT_TRUE(TReferentiel::Racine()->Entree(y, entree));
  // A second table of the class in Y stays out of Y's walks.
  EXPECT_EQ(TReferentiel::TablesDeClasse(&TAgent::ReferenceClasse(), y), (std::vector<TCustomTable*>{ty}));
  EXPECT_EQ(y->TablesDeClasse(&TArticle::ReferenceClasse()), (std::vector<TCustomTable*>{ty}));
  // The table counted is ty, found from the parent class. The second table of Y is left out here
  // too.
  EXPECT_EQ(agent->NombreTables(y), 1);

  // This was the one table of X, so the entries for X must go from TChef up to the root, while
  // those of Y stay.
  Detruire(tx);
  for (TNoeudReferentiel* noeud : {chef, agent, TReferentiel::Racine()}) {
    EXPECT_FALSE(noeud->Entree(x, entree)) << noeud->ClasseArticle()->NomClasse();
    EXPECT_TRUE(noeud->Entree(y, entree)) << noeud->ClasseArticle()->NomClasse();
  }
  size_t tables = chef->Tables().size();
  Detruire(y);
  // Destroying the base destroys its tables. Both leave the node, including the second one that
  // the walks skip, hence 2 fewer.
  EXPECT_EQ(chef->Tables().size(), tables - 2);
  Detruire(x);
}

TEST(Referentiel, TheTreeOfABaseAsXml) {
  TBase* base = TBase::Create("Y", false);
  base->CreerTable(&TChef::ReferenceClasse());
  pugi::xml_document document;
  TReferentiel::EcrireXML(document, {PR_Referentiel}, base);
  pugi::xml_node racine = document.child("referentiel").child("noeud");
  EXPECT_STREQ(racine.attribute("classe").value(), "TArticle");
  pugi::xml_node agent = racine.child("noeud");
  EXPECT_STREQ(agent.attribute("classe").value(), "TAgent");
  // TService is a child of the root as well, but this base has no table of it, so it is left out.
  // TAgent has none either and appears because it leads to TChef.
  EXPECT_TRUE(agent.next_sibling("noeud").empty());
  EXPECT_STREQ(agent.child("champ").attribute("nom").value(), "Nom");
  EXPECT_STREQ(agent.child("champ").attribute("type").value(), "STRING");
  pugi::xml_node chef = agent.child("noeud");
  EXPECT_STREQ(chef.attribute("classe").value(), "TChef");
  // A node lists the fields its class adds, so TChef shows Grade without the four inherited ones.
  EXPECT_STREQ(chef.child("champ").attribute("nom").value(), "Grade");
  EXPECT_STREQ(chef.child("champ").attribute("type").value(), "INTEGER");
  EXPECT_TRUE(chef.child("champ").next_sibling("champ").empty());
  EXPECT_EQ(document.select_nodes("//noeud").size(), 3u);
  Detruire(base);
}

TEST(Referentiel, AFaultyAccessPathIsReported) {
  // Creating the table registers TFaux without complaint. The bad path comes out later, in the
  // verification.
  TTable* faux = NouvelleTableIndexee<TFaux>();
  IVerifiable* verification = TReferentiel::Verification();
  EXPECT_TRUE(verification->GetActive());
  TResultat* resultat = verification->Verifier(nullptr);
  ASSERT_NE(resultat, nullptr);
  EXPECT_EQ(resultat->Message(), "TVerifierReferentiel.Verifier");
  std::vector<std::string> messages;
  Messages(resultat, messages);
  // The text is looked for at whatever depth it sits, as the result may also hold messages about
  // other classes.
  EXPECT_NE(std::find(messages.begin(), messages.end(), "L'élément (TFaux, 9) du chemin est incorrect"),
            messages.end());
  // The pass switches the verification off after it has run.
  EXPECT_FALSE(verification->GetActive());
  Detruire(faux);
}

TEST(Referentiel, ACycleOfReferencesIsRefused) {
  // The second attempt must fail with the same text as the first. It would not if the refused
  // registration had left a node behind.
  for (int essai = 0; essai < 2; ++essai) {
    try {
      Detruire(NouvelleTableIndexee<TCycleA>());
      // Reached when the table was created without an exception, which fails the test.
      FAIL();
    } catch (const Exception& e) {
      // The text follows the references from the class being registered until it meets that class
      // again.
      EXPECT_EQ(e.Message(), "Les classes d'articles se référencent en cycle : TCycleA -> TCycleB -> TCycleA");
    }
    EXPECT_EQ(TReferentiel::Trouver(&TCycleA::ReferenceClasse()), nullptr);
    EXPECT_EQ(TReferentiel::Trouver(&TCycleB::ReferenceClasse()), nullptr);
  }
}

}  // namespace
}  // namespace vt
