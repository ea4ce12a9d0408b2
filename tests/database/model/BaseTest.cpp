// Bases: their tables, default articles, copies and XML export.

#include "database/model/Base.h"

#include <gtest/gtest.h>

#include "TablesEssai.h"
#include "database/model/Referentiel.h"

namespace vt {
namespace {

using namespace essai;

// Every table of categories starts with "Aucune".
class TCategorieEssai : public TArticle {
  VT_CLASSE(TCategorieEssai, TArticle)
  VT_PROPRIETES(prop::String("Libelle", 0))
 public:
  using TArticle::TArticle;
  // Reached through the base's CreerArticlesParDefaut. The transient article belongs to no table,
  // hence null and MaxInt; Creer makes a row from it, after which the transient can be recycled
  // while the row keeps its label.
  static void CreerArticlesParDefaut(TCustomTable* table) {
    TArticle* copie = TArticle::CreerTransitoire(&ReferenceClasse(), nullptr, MaxInt);
    copie->SetString(0, "Aucune");
    table->Creer(copie);
    copie->Recycler();
  }
};

struct Bases : ::testing::Test {
  void SetUp() override {
    base = TBase::Create("Ecole", false);
    personnes = base->CreerTable(&TPersonne::ReferenceClasse());
    categories = base->CreerTable(&TCategorieEssai::ReferenceClasse());
  }
  void TearDown() override {
    // Runs with null after a test that has destroyed the base itself, so Detruire has to accept
    // it.
    Detruire(base);
    Liberer({});
  }
  TBase* base = nullptr;
  TTable* personnes = nullptr;
  TTable* categories = nullptr;
};

TEST_F(Bases, TheTablesGoWithTheirBase) {
  TNoeudReferentiel* noeud = TReferentiel::Trouver(&TPersonne::ReferenceClasse());
  // The later check is relative to this number, so other live tables of the class would not
  // disturb it.
  size_t tables = noeud->Tables().size();
  EXPECT_EQ(personnes->Base(), base);
  // Asking for TArticle also returns the tables of its descendants, here both.
  EXPECT_EQ(base->TablesDeClasse(&TArticle::ReferenceClasse()).size(), 2u);
  Detruire(base);
  // Without this, TearDown would destroy the base a second time.
  base = nullptr;
  EXPECT_EQ(noeud->Tables().size(), tables - 1);
  EXPECT_EQ(TReferentiel::Racine()->Entrees().GetNombreElements(), 0);
}

TEST_F(Bases, DefaultArticlesAndCopies) {
  base->CreerArticlesParDefaut();
  EXPECT_EQ(categories->NombreArticles(), 1);
  EXPECT_EQ(categories->ArticleDeLigne(0)->GetString(0), "Aucune");
  EXPECT_EQ(personnes->NombreArticles(), 0);

  TBase* autre = TBase::Create("Lycée", true);
  TTable* garde = autre->CreerTable(&TCategorieEssai::ReferenceClasse());
  // With true, the table already held for a class stays: the list still contains the very pointer
  // garde. The name and the internal referencing flag follow the source, so Lycée becomes Ecole
  // and the flag reads false.
  autre->Assign(base, true);
  EXPECT_EQ(autre->Nom(), "Ecole");
  EXPECT_FALSE(autre->ReferencementInterne());
  EXPECT_EQ(autre->TablesDeClasse(&TCategorieEssai::ReferenceClasse()), (std::vector<TCustomTable*>{garde}));
  // With false the tables are not kept: even a search on the common ancestor TArticle finds none.
  autre->Assign(base, false);
  EXPECT_TRUE(autre->TablesDeClasse(&TArticle::ReferenceClasse()).empty());
  Detruire(autre);
}

TEST_F(Bases, XmlOfTheSchemaAndTheData) {
  Creer(personnes, "Ana", 30);
  pugi::xml_document document;
  pugi::xml_node xmlBase = base->EcrireXML(document, 1);
  EXPECT_STREQ(xmlBase.name(), "base");
  EXPECT_STREQ(xmlBase.attribute("classe").value(), "TBase");
  pugi::xml_node xmlPersonnes = xmlBase.find_child_by_attribute("table", "classe", "TPersonne");
  pugi::xml_node xmlCategories = xmlBase.find_child_by_attribute("table", "classe", "TCategorieEssai");
  ASSERT_FALSE(xmlPersonnes.empty());
  ASSERT_FALSE(xmlCategories.empty());
  EXPECT_TRUE(xmlCategories.first_child().empty());

  struct Cas {
    const char* nom;
    const char* unicite;
    std::vector<std::string> champs;
  } cas[] = {{"ParNom", "unique", {"Nom croissant"}},
             {"ParAge", "sans", {"Age decroissant", "Nom croissant"}},
             {"ParBadge", "saufzero", {"Badge croissant"}}};
  // The indexes are walked as siblings, so their order counts as well as their content. The ASSERT
  // stops at a missing one, and the check after the loop rejects an extra one.
  pugi::xml_node index = xmlPersonnes.child("index");
  for (const Cas& c : cas) {
    ASSERT_FALSE(index.empty()) << c.nom;
    EXPECT_STREQ(index.attribute("nom").value(), c.nom);
    EXPECT_STREQ(index.attribute("unicite").value(), c.unicite);
    std::vector<std::string> champs;
    for (pugi::xml_node champ : index.children("champ"))
      champs.push_back(std::string(champ.attribute("nom").value()) + " " + champ.attribute("sens").value());
    EXPECT_EQ(champs, c.champs) << c.nom;
    index = index.next_sibling("index");
  }
  EXPECT_TRUE(index.empty());

  // The data of a table is its bare element; the whole dump has its three parts.
  pugi::xml_document donnees;
  EXPECT_TRUE(base->EcrireXML(donnees, 2).find_child_by_attribute("table", "classe", "TPersonne").first_child().empty());
  pugi::xml_document dump;
  TReferentiel::EcrireXML(dump, {PR_Referentiel, PR_Schema, PR_Donnees}, base);
  std::vector<std::string> parties;
  for (pugi::xml_node partie : dump.children()) parties.push_back(partie.name());
  EXPECT_EQ(parties, (std::vector<std::string>{"referentiel", "schema", "data"}));
  EXPECT_STREQ(dump.child("schema").child("base").attribute("classe").value(), "TBase");
  // A table without rows still has its element: the categories were never filled here.
  EXPECT_EQ(dump.child("data").child("base").select_nodes("table").size(), 2u);

  // Mode 0: the referential of this base alone, under the parent.
  pugi::xml_document referentiel;
  // Mode 0 hands back the parent it was given rather than a new element. The search below counts
  // nodes at any depth.
  EXPECT_EQ(base->EcrireXML(referentiel, 0), referentiel);
  EXPECT_EQ(referentiel.select_nodes("//noeud").size(), 3u);
}

}  // namespace
}  // namespace vt
