// Tables of articles: the numbering of rows, the typed columns derived from
// the published fields, reference columns and their null rule, derived
// columns, error texts.

#include "database/model/Table.h"

#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "foundation/services/RamasseMiettes.h"

namespace vt {
namespace {

using namespace essai;

TEST(Numerotation, FreedRowsAreHandedOutAgainSmallestFirst) {
  TGestionnaireIndicesExternes n;
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(n.Allouer(), i);
  // Rows 0, 2, 4 and 5 remain in use after these two calls. The refused ones below leave the count
  // at 4.
  EXPECT_TRUE(n.Liberer(3));
  EXPECT_TRUE(n.Liberer(1));
  EXPECT_FALSE(n.Liberer(1));  // already free: nothing changes
  EXPECT_FALSE(n.Liberer(-1));
  EXPECT_FALSE(n.Liberer(6));
  EXPECT_EQ(n.NombreLignes(), 4);

  int32_t position = -1, ligne = -1;
  // A free row has no storage position.
  EXPECT_FALSE(n.PositionInterne(3, position));
  ASSERT_TRUE(n.PositionInterne(5, position));
  // Positions count the rows in use: 0, 2 and 4 come before row 5, which is therefore at position
  // 3.
  EXPECT_EQ(position, 3);
  ASSERT_TRUE(n.LigneDePosition(3, ligne));
  EXPECT_EQ(ligne, 5);
  // Four rows occupy positions 0 to 3, so 4 is already out of range.
  EXPECT_FALSE(n.LigneDePosition(4, ligne));
  EXPECT_FALSE(n.LigneDePosition(-1, ligne));

  // The free rows 1 and 3 are used up before a new row, 6, is opened above the highest.
  EXPECT_EQ(n.Allouer(), 1);
  EXPECT_EQ(n.Allouer(), 3);
  EXPECT_EQ(n.Allouer(), 6);
}

TEST(Numerotation, FreeingTheHighestRowLowersItPastTheFreeRowsBelow) {
  TGestionnaireIndicesExternes n;
  for (int32_t i = 0; i < 5; ++i) n.Allouer();
  // Rows 2 and 3 become gaps below the highest row, 4, and are kept as free rows for now.
  n.Liberer(2);
  n.Liberer(3);
  EXPECT_TRUE(n.Liberer(4));
  // Freeing row 4 makes 1 the highest row in use. Rows 2 and 3 now lie above it, so they leave the
  // free list too, or they could be handed out twice.
  EXPECT_EQ(n.LigneMax(), 1);
  EXPECT_EQ(n.LignesLibres().GetNombreElements(), 0);
  EXPECT_EQ(n.Allouer(), 2);

  // A row taken back above the highest keeps the rows between free.
  EXPECT_TRUE(n.Reprendre(5));
  int32_t position;
  ASSERT_TRUE(n.PositionInterne(5, position));
  // The rows in use are 0, 1, 2 and 5. Rows 3 and 4 are free and take no position.
  EXPECT_EQ(position, 3);
  EXPECT_TRUE(n.Reprendre(3));
  // Row 3 has just been taken back, so a second attempt is refused and row 4 is the smallest free
  // one left.
  EXPECT_FALSE(n.Reprendre(3));
  EXPECT_EQ(n.Allouer(), 4);
}

// One published field of each kind of column.
class TToutesSortes : public TArticle {
  VT_CLASSE(TToutesSortes, TArticle)
  VT_PROPRIETES(prop::Cardinal("C", 0), prop::Integer("I", 1), prop::Int64("I64", 2), prop::Booleen("B", 3),
                prop::Single("S", 4), prop::Real("R", 5), prop::DateTime("D", 6),
                prop::Type("Duree", 7, tkRecord, "TypeDureeStockee"), prop::String("Str", 8), prop::WideString("W", 9),
                prop::Type("Mot", 10, tkInteger, "LongWord"), prop::Type("Entier", 11, tkInteger, "uint32"),
                prop::Type("Minuscule", 12, tkInteger, "cardinal"), prop::Objet<TService>("Ref", 13),
                prop::Objet<TArrayOfInteger>("Obj", 14), prop::Type("Intf", 15, tkInterface, "IInterface"))
 public:
  using TArticle::TArticle;
};

class TTypeInconnu : public TArticle {
  VT_CLASSE(TTypeInconnu, TArticle)
  VT_PROPRIETES(prop::String("Nom", 0), prop::Type("X", 1, tkRecord, "TypeSansColonne"))
 public:
  using TArticle::TArticle;
};

TEST(Colonnes, EachFieldGetsTheColumnOfItsType) {
  TTableEssai* table = NouvelleTable<TToutesSortes>();
  // The expected columns are in field order. Fields 10 to 12 are declared with the kind tkInteger
  // but get a cardinal column: the type's name decides, and "cardinal" in lower case matches too.
  const char* attendues[] = {"TChampCardinal", "TChampInteger",    "TChampInt64",     "TChampBooleen",
                             "TChampSingle",   "TChampReal",       "TChampTDateTime", "TChampDuree",
                             "TChampString",   "TChampWideString", "TChampCardinal",  "TChampCardinal",
                             "TChampCardinal", "TChampReference",  "TChampObject",    "TChampInterface"};
  // Must hold before the loop, which reads attendues at the index of each column.
  ASSERT_EQ(table->NombreColonnes(), int32_t(std::size(attendues)));
  for (int32_t i = 0; i < table->NombreColonnes(); ++i) {
    EXPECT_EQ(table->Colonne(i)->ClassName(), attendues[i]) << i;
    EXPECT_EQ(table->Colonne(i)->NumeroChamp(), i);
  }
  EXPECT_EQ(table->PremiereColonne(), table->Colonne(0));
  // The column that holds the article objects is kept apart and is not among the sixteen counted
  // above.
  EXPECT_EQ(table->ColonneArticles()->Nom(), "Articles");

  // A reference field with the default descriptor: indexed if the table
  // can, null allowed, replacing.
  TChampReference* reference = ColonneReference(table, 13);
  EXPECT_TRUE(reference->NullAutorise());
  EXPECT_EQ(reference->RegleSuppression(), RegleRemplacement);
  EXPECT_EQ(reference->ClasseReferencee(), &TService::ReferenceClasse());
  Detruire(table);
}

TEST(Colonnes, AFieldWithoutColumnClassStopsTheTable) {
  try {
    // The exception comes from the creation of the table, so Detruire is not reached.
    Detruire(NouvelleTable<TTypeInconnu>());
    FAIL();
  } catch (const Exception& e) {
    // The message gives the type name in capitals, not as the field declares it.
    EXPECT_EQ(e.Message(), "Les méta-informations de nom \"TYPESANSCOLONNE\" sont incomplètes ou manquantes.");
  }
}

TEST(Colonnes, ValuesFollowTheRowsThroughTheirStoragePositions) {
  TTableEssai* table = NouvelleTable<TToutesSortes>();
  auto* c = dynamic_cast<TChampCardinal*>(table->Colonne(0));
  auto* s = dynamic_cast<TChampString*>(table->Colonne(8));
  // Rows 0 to 4 receive 10 to 14.
  for (uint32_t i = 0; i < 5; ++i) c->SetValeur(table->AjouterLigne(), 10 + i);
  s->SetValeur(2, "deux");
  // Number 3 is row 2, the one holding 12 and "deux".
  EXPECT_TRUE(table->SupprimerNumero(3));
  EXPECT_EQ(table->NombreArticles(), 4);
  EXPECT_EQ(c->NombreValeurs(), 4);
  // The values are stored without gaps: after the deletion, position 2 holds the 13 of row 3.
  // Reading by row, as on the next line, still gives 13, because the row is converted to its
  // position.
  EXPECT_EQ(c->ValeursTypees().Element(2), 13u);
  EXPECT_EQ(c->GetValeur(3), 13u);

  // A row not in use reads as empty and ignores writes.
  EXPECT_EQ(c->GetValeur(2), 0u);
  EXPECT_EQ(s->GetValeur(2), "");
  // The write is refused and the count stays at 4. A value stored for an unused row would shift
  // those of the rows after it.
  EXPECT_FALSE(c->SetValeur(2, 99));
  EXPECT_EQ(c->NombreValeurs(), 4);
  EXPECT_FALSE(table->SupprimerNumero(3));
  EXPECT_EQ(table->CodeErreur(), ErreurArticleInexistant);

  // The row comes back empty.
  EXPECT_EQ(table->AjouterLigne(), 2);
  // Row 2 reads 0 and not its former 12. A place was opened for it in the middle of the storage,
  // and row 4 still reads its own 14.
  EXPECT_EQ(c->GetValeur(2), 0u);
  EXPECT_EQ(s->GetValeur(2), "");
  EXPECT_EQ(c->GetValeur(4), 14u);
  Detruire(table);
}

TEST(Colonnes, CopyingAValueNotifiesItsChangeSettingDoesNot) {
  TTableEssai* table = NouvelleTable<TService>();
  auto* nom = dynamic_cast<TChampString*>(table->Colonne(0));
  int32_t a = table->AjouterLigne(), b = table->AjouterLigne();
  TCompteur compteur;
  nom->Abonner(&compteur, {nom->EvenementChangement()});
  nom->SetValeur(a, "A");
  EXPECT_EQ(compteur.Nombre, 0);
  // Copies from row a to row b of the same column. The count goes to 1, while the direct write
  // above left it at 0.
  nom->CopierValeur(nom, a, b);
  EXPECT_EQ(compteur.Nombre, 1);
  EXPECT_EQ(nom->GetValeur(b), "A");
  nom->Desabonner(&compteur);
  // Two columns have distinct events, so a subscriber to the names is not called for changes to
  // the other column.
  EXPECT_NE(nom->EvenementChangement(), dynamic_cast<TCustomChamp*>(table->Colonne(1))->EvenementChangement());
  Detruire(table);
}

TEST(Colonnes, SearchStartsAtTheStartRowIncluded) {
  TTableEssai* table = NouvelleTable<TToutesSortes>();
  auto* b = dynamic_cast<TChampBooleen*>(table->Colonne(3));
  // Rows 0 and 2 hold true, the other three false.
  for (bool v : {true, false, true, false, false}) b->SetValeur(table->AjouterLigne(), v);
  table->SupprimerNumero(1);  // row 0 goes: positions no longer equal rows
  // MaxInt as the start means the first row going forward and the last going backward. Row 2 is
  // found when starting on it, but not from 3 forward or from 1 backward. Row 0 is no longer in
  // use: starting there finds nothing, although row 2 lies ahead.
  struct Cas {
    bool versLaFin;
    int32_t depart;
    bool trouve;
    int32_t ligne;
  } cas[] = {{true, MaxInt, true, 2},  {true, 2, true, 2},        {true, 3, false, MaxInt},
             {false, MaxInt, true, 2}, {false, 1, false, MaxInt}, {true, 0, false, MaxInt}};
  for (const Cas& c : cas) {
    // Set to -1 so that a failed search is seen to write MaxInt.
    int32_t ligne = -1;
    EXPECT_EQ(b->Chercher(true, ligne, c.versLaFin, c.depart), c.trouve) << c.versLaFin << " " << c.depart;
    EXPECT_EQ(ligne, c.ligne);
  }
  Detruire(table);
}

TEST(Colonnes, TheArticlesColumnKeepsOneObjectPerRowUntilTheCollectorPass) {
  TTableEssai* table = NouvelleTable<TService>();
  int32_t ligne = table->AjouterLigne();
  TArticle* article = table->ArticleDeLigne(ligne);
  ASSERT_NE(article, nullptr);
  // Asking twice for the same row gives the same object, so pointers can be compared until the
  // collector runs.
  EXPECT_EQ(table->ArticleDeLigne(ligne), article);
  EXPECT_EQ(article->Genre(), GAR_Table);
  EXPECT_EQ(article->Ligne(), ligne);
  EXPECT_EQ(table->ArticleDeLigne(ligne + 1), nullptr);
  // The serial number is read before the pass, since the object must not be used after it.
  uint32_t serie = article->NumeroSerie();
  table->Collecter();
  // A higher serial number shows that a new object was made for the same row. Comparing addresses
  // would prove nothing, as memory can be reused.
  EXPECT_GT(table->ArticleDeLigne(ligne)->NumeroSerie(), serie);
  Detruire(table);
}

struct ColonnesReference : ::testing::Test {
  void SetUp() override {
    services = NouvelleTable<TService>();
    agents = NouvelleTable<TAgent>();
    s = services->AjouterLigne();
    a = agents->AjouterLigne();
    b = agents->AjouterLigne();
  }
  void TearDown() override {
    // The agents hold references to the services, so they are destroyed first.
    Detruire(agents);
    Detruire(services);
    TSingletonRamasseMiettes::Executer();
  }
  TTableEssai* services = nullptr;
  TTableEssai* agents = nullptr;
  int32_t s = 0, a = 0, b = 0;
};

TEST_F(ColonnesReference, NullRule) {
  TChampReference* bureau = ColonneReference(agents, 2);
  TChampReference* tutelle = ColonneReference(agents, 3);
  TGestionnaireIndicesExternes numerotation;
  // These two columns are built outside the table to test rules its class does not declare. Their
  // numbering holds no row, which is enough here because the rule is asked about a reference, not
  // about a stored value.
  auto* remplacementSansNul = Nouveau<TChampReference>("x", false, RegleRemplacement, false,
                                                       &TService::ReferenceClasse(), &numerotation, agents);
  // The short constructor sets no class and the strictest defaults: null refused and cascading
  // deletion.
  auto* generique = Nouveau<TChampReference>("g", false, &numerotation, agents);
  TypeReferenceArticle service{nullptr, s, services};
  EXPECT_TRUE(bureau->RespecteRegleNulle(ReferenceNulle));
  EXPECT_FALSE(tutelle->RespecteRegleNulle(ReferenceNulle));
  EXPECT_TRUE(tutelle->RespecteRegleNulle(service));
  // Replacing without null needs a default article, which TService lacks.
  EXPECT_FALSE(remplacementSansNul->RespecteRegleNulle(service));
  EXPECT_FALSE(generique->NullAutorise());
  EXPECT_EQ(generique->RegleSuppression(), RegleCascade);
  EXPECT_EQ(generique->ClasseReferencee(), nullptr);
  // Both columns use the local numbering, so they are destroyed while it still exists.
  Detruire(generique);
  Detruire(remplacementSansNul);

  EXPECT_TRUE(tutelle->EcrireReference(a, s, services));
  // False reports that the rule is broken, but the null is written all the same, as the next line
  // shows. VerifierIntegrite is what finds it later.
  EXPECT_FALSE(tutelle->SetValeur(a, ReferenceNulle));
  EXPECT_TRUE(EstReferenceNulle(tutelle->GetValeur(a)));

  // An agent without supervision breaks the rule; a service has no reference.
  TResultat* erreur = agents->VerifierIntegrite(a);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "Erreur de règle d'intégrité du champ référence");
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->Resultats()[0]->Message(), "Référence nulle non autorisée pour le champ TAgent.Tutelle");
  // A valid reference repairs the row, and the same check then returns null.
  tutelle->EcrireReference(a, s, services);
  EXPECT_EQ(agents->VerifierIntegrite(a), nullptr);
  EXPECT_EQ(services->VerifierIntegrite(s), nullptr);
}

TEST_F(ColonnesReference, WritingAndListingReferences) {
  TChampReference* service = ColonneReference(agents, 1);
  // A half reference is stored as the full null one: a row without a table loses its row, and
  // MaxInt with a table loses its table. Later tests for null then see a single form.
  service->EcrireReference(a, 5, nullptr);
  EXPECT_EQ(service->GetValeur(a).Ligne, MaxInt);
  service->EcrireReference(a, MaxInt, services);
  EXPECT_EQ(service->GetValeur(a).Table, nullptr);

  TypeReferenceArticle cible{nullptr, s, services};
  // Nothing points at the service yet, and false says that no reference was changed.
  EXPECT_FALSE(service->AnnulerReferences(cible));
  // Writing through an article or through a row and its table stores the same reference: both
  // agents are found below.
  service->EcrireArticle(a, services->ArticleDeLigne(s));
  service->EcrireReference(b, s, services);
  TListeArticles* referencants = service->Referencants(cible, nullptr);
  ASSERT_EQ(referencants->GetNombreElements(), 2);
  EXPECT_EQ(referencants->Element(0).Ligne, a);
  EXPECT_EQ(referencants->Element(1).Ligne, b);
  // The entries name the referencing rows, so their table is agents and not the services table
  // searched for.
  EXPECT_EQ(referencants->Element(1).Table, agents);

  EXPECT_TRUE(service->AnnulerReferences(cible));
  EXPECT_TRUE(EstReferenceNulle(service->GetValeur(a)));
  EXPECT_TRUE(EstReferenceNulle(service->GetValeur(b)));
}

TEST(Derives, ValuesFollowTheAccessPathAndAreComputedOnceBetweenChanges) {
  TTableEssai* services = NouvelleTable<TService>();
  TTableEssai* agents = NouvelleTable<TAgent>();
  TTableEssai* postes = NouvelleTable<TPoste>();
  int32_t s = services->AjouterLigne();
  services->ArticleDeLigne(s)->SetInteger(1, 3);
  int32_t a = agents->AjouterLigne(), autre = agents->AjouterLigne();
  auto* nom = dynamic_cast<TChampString*>(agents->Colonne(0));
  nom->SetValeur(a, "Ana");
  nom->SetValeur(autre, "Bea");
  ColonneReference(agents, 1)->EcrireReference(a, s, services);
  int32_t p = postes->AjouterLigne();
  // The chain is now complete: the post points at Ana, and Ana at the service on floor 3. The
  // derived columns of postes follow it.
  ColonneReference(postes, 1)->EcrireReference(p, a, agents);

  auto* nomAgent = dynamic_cast<TChampString*>(postes->Colonne(2));
  ASSERT_TRUE(nomAgent->EstDerive());
  EXPECT_EQ(nomAgent->GetValeur(p), "Ana");
  // The first read computed the value and kept it, which is what makes the next two steps differ.
  EXPECT_TRUE(nomAgent->EstEnCache(p));
  // A write that notifies nothing leaves the cached value.
  nom->SetValeur(a, "Zoé");
  // SetValeur sends no change event, so the derived column has no reason to compute again. Code
  // that needs fresh derived values must write in a way that notifies.
  EXPECT_EQ(nomAgent->GetValeur(p), "Ana");
  // A copy on the path notifies: the value is computed again.
  nom->CopierValeur(nom, autre, a);
  EXPECT_EQ(nomAgent->GetValeur(p), "Bea");

  // A path that ends on a reference column caches the list of articles;
  // one that ends on an integer column, the array of the integers.
  auto* liste = dynamic_cast<TListeArticles*>(postes->ArticleDeLigne(p)->GetObjet(3));
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->GetNombreElements(), 1);
  EXPECT_EQ(liste->Element(0).Table, agents);
  // The path ends on the reference to the agent, so the list holds Ana's row and not the post's.
  EXPECT_EQ(liste->Element(0).Ligne, a);
  auto* etages = dynamic_cast<TArrayOfInteger*>(postes->ArticleDeLigne(p)->GetObjet(4));
  ASSERT_NE(etages, nullptr);
  ASSERT_EQ(etages->GetNombreElements(), 1);
  // The floor comes from two references away: post to agent, then agent to service.
  EXPECT_EQ(etages->Element(0), 3);

  // A row number handed out again does not read the value of its former row.
  postes->SupprimerNumero(p + 1);
  EXPECT_EQ(postes->AjouterLigne(), p);
  // The cache held "Bea" for this row number. The new row references no agent, so it must read as
  // empty.
  EXPECT_EQ(nomAgent->GetValeur(p), "");
  // Destroyed from the referencing end of the chain to the referenced one.
  Detruire(postes);
  Detruire(agents);
  Detruire(services);
  TSingletonRamasseMiettes::Executer();
}

TEST(Tables, ErrorTextsAreWrappedInTheTablesName) {
  TTableEssai* table = NouvelleTable<TService>();
  // The table is still empty, so the missing row is reported before the null article is looked at.
  EXPECT_FALSE(table->Modifier(nullptr, 0));
  EXPECT_EQ(table->TexteErreur(), "Table de TService : Article inexistant");
  struct Cas {
    int32_t code;
    const char* texte;
  } cas[] = {{ErreurArticleInexistant, "Table de TService : Article inexistant"},
             {ErreurSuppressionImpossible, "Table de TService : Suppression article impossible"},
             {ErreurAssignationImpossible, "Table de TService : Assignation impossible"},
             {0, ""},
             {-99, ""}};
  for (const Cas& c : cas) {
    table->DefinirCodeErreur(c.code);
    EXPECT_EQ(table->TexteErreur(), c.texte) << c.code;
  }
  int32_t ligne = table->AjouterLigne();
  // The row exists this time, so the null article is what fails, with the assignment error.
  EXPECT_FALSE(table->Modifier(nullptr, ligne));
  EXPECT_EQ(table->CodeErreur(), ErreurAssignationImpossible);
  Detruire(table);
}

TEST(Tables, OneLineTextAndXml) {
  TTableEssai* table = NouvelleTable<TService>();
  table->AjouterLigne();
  table->AjouterLigne();
  EXPECT_EQ(table->EnTexte(), "Table de 'TService' (2 élément(s))");
  // Switching the trace off empties the text, though the table still has its two rows.
  table->SetTraceActive(false);
  EXPECT_EQ(table->EnTexte(), "");

  pugi::xml_document document;
  // Returns the element it added, so that the columns can be written beneath it.
  pugi::xml_node element = table->EcrireXML(document, 1);
  EXPECT_STREQ(element.name(), "table");
  EXPECT_STREQ(element.attribute("classe").value(), "TService");
  pugi::xml_node champ = table->Colonne(1)->EcrireXML(element, 1);
  EXPECT_STREQ(champ.attribute("nom").value(), "Etage");
  // The field element is a child of the table's element, not of the document.
  EXPECT_EQ(champ.parent(), element);
  Detruire(table);
}

}  // namespace
}  // namespace vt
