// Indexes and indexed tables: the order of the rows, lazy sorting, searches,
// uniqueness rules, the changes that keep indexes consistent, XML.

#include "database/model/Index.h"

#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "TablesEssai.h"

namespace vt {
namespace {

using namespace essai;
using Lignes_t = std::vector<int32_t>;

// Consecutive members collapse into a range from two upward, as {254, 255} shows, and a number
// beyond the set's range is dropped, so {3, 300} prints [3]. An enumeration value without a name
// gives Inconnu.
TEST(TypesModele, Texts) {
  struct Cas {
    std::vector<int32_t> membres;
    const char* texte;
  } cas[] = {{{0, 1, 2, 5}, "[0..2,5]"}, {{255}, "[255]"}, {{254, 255}, "[254..255]"}, {{}, "[]"},
             {{3, 300}, "[3]"}};
  for (const Cas& c : cas) {
    TypeEnsembleChamps champs;
    for (int32_t n : c.membres) champs.Inclure(n);
    EXPECT_EQ(TChaineType::EnsembleChampsEnTexte(champs), c.texte);
  }
  EXPECT_EQ(TChaineType::EtatInstanceEnTexte(EI_EnChargement), "EI_EnChargement");
  EXPECT_EQ(TChaineType::EtatInstanceEnTexte(TypeEtatInstance(7)), "Inconnu");
  EXPECT_EQ(TChaineType::RegleUniciteEnTexte(ruiCleUniqueSiNonNulle), "ruiCleUniqueSiNonNulle");
  EXPECT_EQ(TChaineType::RegleUniciteEnTexte(TypeRegleUnicite(3)), "Inconnu");
}

// Each test starts on an empty indexed table of persons, whose columns 0, 1 and 2 hold name, age
// and badge. Rows are counted from 0 whereas article numbers and index positions start at 1, so
// row r is article r + 1.
struct Index : ::testing::Test {
  void SetUp() override { personnes = NouvelleTableIndexee<TPersonne>(); }
  void TearDown() override { Liberer({personnes}); }
  TTable* personnes = nullptr;
};

TEST_F(Index, RowsFollowTheirKeysAndEqualKeysTheirRows) {
  // Index0 and the age index, descending with ties by name, then an index
  // declared later on the age alone: ties there follow the rows.
  int32_t lea = Creer(personnes, "Léa", 5), bob = Creer(personnes, "Bob", 9), ana = Creer(personnes, "Ana", 1),
          zoe = Creer(personnes, "Zoé", 5), eve = Creer(personnes, "Eve", 5);
  // Declared over existing rows, which it must take in. Rows 0 to 4 have ages 5, 9, 1, 5, 5: row 1
  // comes first, then the ties 0, 3, 4, then row 2. The descending sense does not reverse the
  // ties.
  int32_t parAgeSeul = personnes->DeclarerIndex("AgeSeul", {{1, true}});
  EXPECT_EQ(Lignes(personnes, 0), (Lignes_t{lea, bob, ana, zoe, eve}));
  EXPECT_EQ(Lignes(personnes, ParAge), (Lignes_t{bob, eve, lea, zoe, ana}));
  EXPECT_EQ(Lignes(personnes, parAgeSeul), (Lignes_t{bob, lea, zoe, eve, ana}));
  EXPECT_EQ(Lignes(personnes, ParNom), (Lignes_t{ana, bob, eve, lea, zoe}));

  // A freed row handed out again keeps its place by row number.
  personnes->SupprimerParNumero(lea + 1);
  // Max takes the freed row 0, so it comes before rows 3 and 4 among the fives although it was
  // created last.
  int32_t max = Creer(personnes, "Max", 5);
  EXPECT_EQ(max, lea);
  EXPECT_EQ(Lignes(personnes, parAgeSeul), (Lignes_t{bob, max, zoe, eve, ana}));
  EXPECT_EQ(personnes->DeclarerIndex("Faux", {{7}}), MaxInt);
}

TEST_F(Index, IndexesWithoutRuleSortOnlyWhenAsked) {
  Creer(personnes, "Bob", 9);
  Creer(personnes, "Ana", 1);
  TIndex* parAge = personnes->Index(ParAge);
  TIndex* parNom = personnes->Index(ParNom);
  EXPECT_EQ(parAge->LignesEnAttente().Nombre(), 2);
  EXPECT_EQ(parAge->NombreTriees(), 0);
  EXPECT_EQ(parNom->LignesEnAttente().Nombre(), 0);  // unique: placed at once
  EXPECT_EQ(parNom->NombreTriees(), 2);

  // Asking for a position sorts the waiting rows first.
  EXPECT_EQ(personnes->NumeroDansIndex(1, ParAge), 1);
  EXPECT_EQ(parAge->LignesEnAttente().Nombre(), 0);
  // A change of a column outside a key leaves the index alone; a change of
  // its key sends the row back to wait.
  TArticle* ana = personnes->Article(2, true);
  // Article with true hands out a working copy: the row and its indexes stay untouched until
  // Modifier, which returns null on success.
  ana->SetString(2, "B44");
  EXPECT_EQ(ana->Modifier(), nullptr);
  EXPECT_EQ(parAge->LignesEnAttente().Nombre(), 0);
  ana->SetInteger(1, 30);
  EXPECT_EQ(ana->Modifier(), nullptr);
  // Just the changed row waits, and reading the order sorts it in. At 30 Ana passes Bob's 9 in the
  // descending index, hence rows 1, 0.
  EXPECT_EQ(parAge->LignesEnAttente().Nombre(), 1);
  EXPECT_EQ(Lignes(personnes, ParAge), (Lignes_t{1, 0}));
  ana->Recycler();
}

TEST_F(Index, SearchesAnswerTheirStatus) {
  // Badges compare as text, so 05 falls before 10 thanks to its zero. 15 lies between 10 and 20
  // and answers the position of the next key, 2; 35 is past the last one and answers MaxInt.
  for (int32_t age : {10, 20, 30}) Creer(personnes, "P" + std::to_string(age), age, std::to_string(age));
  struct Cas {
    const char* badge;
    int32_t statut;
    int32_t position;
  } cas[] = {{"20", StatutTrouve, 2}, {"15", StatutSuivant, 2}, {"05", StatutSuivant, 1}, {"35", StatutAuDela, MaxInt}};
  for (const Cas& c : cas) {
    TArticle* cle = Personne("", 0, c.badge);
    int32_t statut = -1;
    EXPECT_EQ(personnes->PositionDansIndex(cle, ParBadge, statut), c.position) << c.badge;
    EXPECT_EQ(statut, c.statut) << c.badge;
    // Chercher returns the next article when the key itself is missing, and null past the end.
    // Position p holds badge 10 * p, which gives the expected text.
    TArticle* trouve = personnes->Chercher(cle, ParBadge, false, statut);
    if (c.statut == StatutAuDela) EXPECT_EQ(trouve, nullptr);
    else EXPECT_EQ(trouve->GetString(2), std::to_string(c.position * 10));
    cle->Recycler();
  }
  // A copy finds its way in an index by its own key.
  TArticle* copie = Personne("P20");
  // Fills the copy from the row found by name, so its age becomes 20. The same article is row 1
  // but position 2, one counted from 0 and the other from 1.
  EXPECT_TRUE(copie->ChercherDans(personnes, ParNom));
  EXPECT_EQ(copie->GetInteger(1), 20);
  EXPECT_EQ(copie->Reference().Ligne, 1);
  EXPECT_EQ(copie->PositionIndex(), 2);
  copie->Recycler();

  int32_t statut = -1;
  EXPECT_EQ(personnes->PositionDansIndex(nullptr, 9, statut), MaxInt);
  EXPECT_EQ(statut, StatutAuDela);
  EXPECT_EQ(personnes->CodeErreur(), ErreurIndexInexistant);
  EXPECT_EQ(personnes->TexteErreur(), "Table de TPersonne : Index non existant");
}

TEST_F(Index, UniquenessRules) {
  ASSERT_NE(Creer(personnes, "Ana", 1, "B7"), MaxInt);
  // The name index ignores case, so ana collides with Ana. The article wraps the table's own
  // error: the outer result says what failed, its child says why, and IndexDoublon tells which
  // index objected.
  TArticle* doublon = Personne("ana", 2);
  TResultat* erreur = doublon->Creer(personnes);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "TPersonne.Creer : Impossible de créer l'article");
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->Resultats()[0]->Message(), "Table de TPersonne : Création d'un doublon");
  EXPECT_EQ(personnes->IndexDoublon(), ParNom);
  EXPECT_EQ(personnes->NombreArticles(), 1);
  doublon->Recycler();

  // Empty badges repeat; a badge that is set does not.
  EXPECT_NE(Creer(personnes, "Bob"), MaxInt);
  EXPECT_NE(Creer(personnes, "Cid"), MaxInt);
  EXPECT_EQ(Creer(personnes, "Dan", 0, "B7"), MaxInt);
  EXPECT_EQ(personnes->IndexDoublon(), ParBadge);
  EXPECT_EQ(personnes->NombreArticles(), 3);

  // A modification to an existing key is refused too, and changes nothing.
  TArticle* cid = personnes->Article(3, true);
  cid->SetString(0, "Bob");
  // The age would be acceptable by itself; it is changed to show that a refused modification
  // writes none of its columns.
  cid->SetInteger(1, 40);
  ASSERT_NE(cid->Modifier(), nullptr);
  EXPECT_EQ(personnes->ArticleDeLigne(2)->GetString(0), "Cid");
  EXPECT_EQ(personnes->ArticleDeLigne(2)->GetInteger(1), 0);
  cid->Recycler();
}

// While a table loads, duplicates are not looked for before the change; the
// unique index refuses the row afterwards.
TEST_F(Index, ARowAnIndexRefusesAfterTheCopyIsUndone) {
  int32_t ana = Creer(personnes, "Ana", 1);
  Creer(personnes, "Bob", 2);
  personnes->DefinirEtat(EI_EnChargement);
  EXPECT_EQ(Creer(personnes, "Ana", 3), MaxInt);
  EXPECT_EQ(personnes->CodeErreur(), ErreurIndexation);
  EXPECT_EQ(personnes->TexteErreur(), "Table de TPersonne : Erreur sur indexation");
  EXPECT_EQ(personnes->NombreArticles(), 2);
  EXPECT_FALSE(personnes->LigneExiste(2));

  TArticle* copie = personnes->Article(ana + 1, true);
  copie->SetString(0, "Bob");
  // An age of 8 would put Ana ahead of Bob in the age index. The order 1, 0 checked at the end
  // therefore shows that her place there is the old one, like her value.
  copie->SetInteger(1, 8);
  EXPECT_NE(copie->Modifier(), nullptr);
  copie->Recycler();
  personnes->DefinirEtat(EI_Valide);
  EXPECT_EQ(personnes->ArticleDeLigne(ana)->GetString(0), "Ana");
  EXPECT_EQ(personnes->ArticleDeLigne(ana)->GetInteger(1), 1);
  EXPECT_EQ(Lignes(personnes, ParNom), (Lignes_t{0, 1}));
  EXPECT_EQ(Lignes(personnes, ParAge), (Lignes_t{1, 0}));
}

TEST_F(Index, AModificationWithTheSameValuesChangesNothing) {
  Creer(personnes, "Ana", 1);
  TCompteur compteur;
  personnes->Abonner(&compteur, {TTable::EvenementAvantModification, TTable::EvenementApresModification});
  TArticle* copie = personnes->Article(1, true);
  EXPECT_EQ(copie->Modifier(), nullptr);
  EXPECT_EQ(compteur.Nombre, 0);
  copie->SetInteger(1, 2);
  EXPECT_EQ(copie->Modifier(), nullptr);
  EXPECT_EQ(compteur.Nombre, 2);
  // The counter is on the stack while the table lives until TearDown, so it has to unsubscribe
  // before it goes.
  personnes->Desabonner(&compteur);
  copie->Recycler();
}

TEST_F(Index, ArticlesByPositionAndTheirErrors) {
  Creer(personnes, "Bob", 9);
  Creer(personnes, "Ana", 1);
  TArticle* premier = personnes->ArticleDansIndex(ParNom, 1, false);
  ASSERT_NE(premier, nullptr);
  EXPECT_EQ(premier->GetString(0), "Ana");
  EXPECT_EQ(premier->PositionIndex(), 1);
  struct Cas {
    int32_t index, position, code;
  } cas[] = {{ParNom, 3, ErreurArticleInexistant}, {ParNom, 0, ErreurArticleInexistant}, {12, 1, ErreurIndexInexistant}};
  for (const Cas& c : cas) {
    // Cleared each time, since the first two cases expect the same code and a leftover would hide
    // a missing one. Positions 3 and 0 sit just outside the two articles.
    personnes->DefinirCodeErreur(0);
    EXPECT_EQ(personnes->ArticleDansIndex(c.index, c.position, true), nullptr);
    EXPECT_EQ(personnes->CodeErreur(), c.code);
  }
  EXPECT_EQ(personnes->ListeArticles(12), nullptr);
  EXPECT_EQ(personnes->NumeroDansIndex(MaxInt, ParNom), MaxInt);
  EXPECT_EQ(personnes->CodeErreur(), ErreurArticleInexistant);
}

TEST_F(Index, DeletingThroughTheRulesOfTheReferencingColumns) {
  TTable* services = NouvelleTableIndexee<TService>();
  TTable* agents = NouvelleTableIndexee<TAgent>();
  auto service = [&](const char* nom) {
    int32_t ligne = services->AjouterLigne();
    services->ArticleDeLigne(ligne)->SetString(0, nom);
    return ligne;
  };
  int32_t direction = service("Direction"), paie = service("Paie");
  int32_t a = agents->AjouterLigne(), b = agents->AjouterLigne();
  // Both agents reference Direction through column 3, which forbids its deletion; only a
  // references Paie, through column 1, which cascades.
  for (int32_t agent : {a, b}) ColonneReference(agents, 3)->EcrireReference(agent, direction, services);
  ColonneReference(agents, 1)->EcrireReference(a, paie, services);

  EXPECT_FALSE(services->SupprimerParNumero(direction + 1));
  EXPECT_EQ(services->CodeErreur(), ErreurSuppressionImpossible);
  // Deleting Paie takes a with it. That a also references Direction does not hold it back: the
  // rule of a column protects the referenced article, not the one that references.
  EXPECT_TRUE(services->SupprimerParNumero(paie + 1));
  EXPECT_FALSE(agents->LigneExiste(a));
  EXPECT_TRUE(agents->LigneExiste(b));
  EXPECT_EQ(agents->NombreArticles(), 1);
  Liberer({agents, services});
}

TEST_F(Index, ACopiedTableKeepsTheOrdersOfItsIndexes) {
  for (const char* nom : {"Cid", "Ana", "Bob"}) Creer(personnes, nom);
  TTable* copie = NouvelleTableIndexee<TPersonne>();
  copie->Assign(personnes);
  EXPECT_EQ(copie->NombreArticles(), 3);
  EXPECT_EQ(Lignes(copie, ParNom), (Lignes_t{1, 2, 0}));

  // The index of a reference column is made again over the copied values.
  TTable* services = NouvelleTableIndexee<TService>();
  TTable* agents = NouvelleTableIndexee<TAgent>();
  TTable* autres = NouvelleTableIndexee<TAgent>();
  int32_t service = services->AjouterLigne();
  int32_t agent = agents->AjouterLigne();
  ColonneReference(agents, 1)->EcrireReference(agent, service, services);
  // Assign replaces this row, so the agent is found below at the same row number as in the source,
  // and as a row of the copy.
  autres->AjouterLigne();
  autres->Assign(agents);
  TListeArticles* referencants = autres->Referencants({nullptr, service, services}, 1, nullptr);
  ASSERT_EQ(referencants->GetNombreElements(), 1);
  EXPECT_EQ(referencants->Element(0).Table, autres);
  EXPECT_EQ(referencants->Element(0).Ligne, agent);
  Liberer({copie, autres, agents, services});
}

TEST_F(Index, XmlOfAUniqueIndexWithADescendingKey) {
  int32_t numero = personnes->DeclarerIndex("AgeUnique", {{1, true, 0}}, ruiCleUnique);
  pugi::xml_document document;
  pugi::xml_node index = personnes->Index(numero)->EcrireXML(document, 1);
  EXPECT_STREQ(index.name(), "index");
  EXPECT_STREQ(index.attribute("nom").value(), "AgeUnique");
  EXPECT_STREQ(index.attribute("unicite").value(), "unique");
  pugi::xml_node champ = index.child("champ");
  EXPECT_STREQ(champ.attribute("nom").value(), "Age");
  EXPECT_STREQ(champ.attribute("sens").value(), "decroissant");
  EXPECT_STREQ(champ.attribute("mode").value(), "0");
  EXPECT_TRUE(champ.next_sibling().empty());
  // An index belongs to the schema: in mode 2, that of the data, it writes nothing.
  EXPECT_TRUE(personnes->Index(numero)->EcrireXML(document, 2).empty());
}

TEST_F(Index, TracesAndTexts) {
  Creer(personnes, "Bob", 9);
  Creer(personnes, "Ana", 1);
  TTraceurTexte traceur;
  // Tracing does not sort: both rows still count as waiting. ChampsConcernes is a set of columns,
  // so it does not show that age comes before name in the key.
  std::string proprietes = personnes->Index(ParAge)->TracerProprietes(&traceur);
  for (const char* ligne : {"Nom = ParAge", "Etat = EI_Valide", "Table de classe = TPersonne",
                            "RegleUnicite = ruiSansRegle", "NombreChamps = 2", "ChampsConcernes = [0..1]",
                            "Nombre articles triés = 0", "Nombre articles à trier = 2"})
    EXPECT_NE(proprietes.find(ligne), std::string::npos) << ligne;
  EXPECT_EQ(personnes->Tracer(0, &traceur), "Table de 'TPersonne' (2 élément(s))");
  EXPECT_NE(personnes->TracerProprietes(&traceur).find("Nombre Articles = 2"), std::string::npos);
  // The text follows the rows, not an index, with CR LF between articles and none after the last.
  EXPECT_EQ(personnes->EnTexte(), "Bob\r\nAna");
  personnes->SetTraceActive(false);
  EXPECT_EQ(personnes->EnTexte(), "");
  EXPECT_EQ(personnes->TracerParametres(1, &traceur), "");
}

}  // namespace
}  // namespace vt
