// Article references and the kernel's record types.

#include "database/model/References.h"

#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "foundation/serialisation/FormateurBinaire.h"

namespace vt {
namespace {

using namespace essai;

TEST(References, NullWhenRowOrTableIsMissing) {
  TTableEssai* table = NouvelleTable<TService>();
  // Either half missing makes the reference null: the row MaxInt or a null table. The first member
  // does not count, since the last case leaves it null too. Nor is the row looked up, as this
  // table has no row 0.
  struct Cas {
    TypeReferenceArticle reference;
    bool nulle;
  } cas[] = {
      {ReferenceNulle, true},
      {{nullptr, MaxInt, table}, true},
      {{nullptr, 0, nullptr}, true},
      {{nullptr, 0, table}, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(EstReferenceNulle(c.reference), c.nulle) << c.reference.Ligne;
    // The method used by the containers must agree with the free function in each case.
    EXPECT_EQ(TMethodesReferenceArticle::EstVide(c.reference), c.nulle);
  }
  // Row 4 with a table counts as set, so the null state checked below comes from Vider alone.
  TypeReferenceArticle videe{nullptr, 4, table};
  TMethodesReferenceArticle::Vider(videe);
  EXPECT_TRUE(EstReferenceNulle(videe));
  Detruire(table);
}

TEST(References, CompareByTableAndRowOrByAColumn) {
  TTableEssai* services = NouvelleTable<TService>();
  TTableEssai* autres = NouvelleTable<TService>();
  // Adds a named row and returns its reference, with the row as AjouterLigne gave it.
  auto service = [](TCustomTable* table, const char* nom) {
    int32_t ligne = table->AjouterLigne();
    table->ArticleDeLigne(ligne)->SetString(0, nom);
    return TypeReferenceArticle{nullptr, ligne, table};
  };
  TypeReferenceArticle b = service(services, "Bâtiment");
  // The two fillers push "Accueil" to row 3, so that row order and name order disagree: "Bâtiment"
  // is on row 0 but sorts after it.
  service(services, "x");
  service(services, "x");
  TypeReferenceArticle a3 = service(services, "Accueil");
  TypeReferenceArticle c = service(autres, "Cuisine");

  // Row 5 does not exist. The comparison by table and row reads no value, so it still works: 3
  // comes before 5, hence -1.
  TypeReferenceArticle a5{nullptr, 5, services};
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(a3, a5), -1);
  // The third argument set to 1 reverses the order, and the same pair gives 1.
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(a3, a5, 1), 1);

  // By column 0, the names: the rows and the tables no longer matter.
  TParametreInteger* colonne = TParametreInteger::CreateValeur(0);
  // Row 0 comes before row 3, yet the result is 1, because "Bâtiment" sorts after "Accueil".
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(b, a3, 0, colonne), 1);
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(b, a3, 1, colonne), -1);
  // Both references are on row 0, of different tables. The names decide: "Cuisine" after
  // "Bâtiment".
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(c, b, 0, colonne), 1);
  // The same row of another table: that table's value ("Cuisine").
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(b, TypeReferenceArticle{nullptr, b.Ligne, autres}, 0, colonne), -1);
  Detruire(autres);
  Detruire(services);
}

TEST(References, BaseEntriesAreKeyedByBaseAlone) {
  TBase* base = Nouveau<TBase>();
  TTableEssai* t1 = NouvelleTable<TService>();
  TTableEssai* t2 = NouvelleTable<TAgent>();
  TArrayOfBaseEtTable* entrees = TArrayOfBaseEtTable::CreateAvecTaille(0, 10);
  // With duplicates refused, the second entry for the same base is dropped although its table
  // differs, and the first one, with t1, stays.
  entrees->SetDoublonsAutorises(false);
  entrees->Ajouter({base, t1});
  entrees->Ajouter({base, t2});
  ASSERT_EQ(entrees->GetNombreElements(), 1);
  EXPECT_EQ(entrees->Element(0).Table, t1);
  int32_t index;
  // The search compares the base alone, so a null table still finds the entry.
  EXPECT_TRUE(entrees->Chercher({base, nullptr}, index));

  TCustomTraceur t;
  EXPECT_EQ(TMethodesBaseEtTable::EnTexte({nullptr, nullptr}, 0, &t),
            "TypeBaseEtTable\r\nBase = NIL\r\nTable = NIL\r\n");
  EXPECT_NE(TMethodesBaseEtTable::EnTexte({nullptr, t2}, 0, &t).find("Table = TTableEssai de TAgent"),
            std::string::npos);
  Detruire(entrees);
  Detruire(t2);
  Detruire(t1);
  Detruire(base);
}

TEST(References, WhatTravelsThroughAFormatter) {
  auto* f = Nouveau<TBinaryFormatter>();
  TTableEssai* table = NouvelleTable<TService>();
  TParametreReferenceArticle* reference = TParametreReferenceArticle::CreateNomme("r", false);
  reference->SetValeur({nullptr, 3, table});
  // Nothing is written for the reference, so the step that follows starts at position 0 of the
  // stream.
  reference->EcrireValeur(f, nullptr);
  EXPECT_EQ(f->Flux()->Size(), 0);  // a reference names objects of this run only
  TParametreItemInfoAcces* etape = TParametreItemInfoAcces::CreateNomme("e", false);
  etape->SetValeur({&TAgent::ReferenceClasse(), 2, Nouveau<TCustomFiltreArticle>(false)});
  etape->EcrireValeur(f, nullptr);

  f->Flux()->SetPosition(0);
  // Reading consumes nothing either, which keeps the stream in place for the step, but it does
  // reset the parameter from row 3 to the null reference.
  reference->LireValeur(f, nullptr);
  EXPECT_TRUE(EstReferenceNulle(reference->GetValeur()));
  // The filter does not travel: reading sets it to null. The pointer is taken before that, or the
  // test could no longer destroy the filter it created.
  TCustomFiltreArticle* filtre = etape->GetValeur().Filtre;
  etape->LireValeur(f, nullptr);
  EXPECT_EQ(etape->GetValeur().ClasseArticle, &TAgent::ReferenceClasse());
  EXPECT_EQ(etape->GetValeur().NumeroChamp, 2);
  EXPECT_EQ(etape->GetValeur().Filtre, nullptr);
  Detruire(filtre);
  Detruire(etape);
  Detruire(reference);
  Detruire(table);
  Detruire(f);
}

TEST(References, ReadingABaseEntryOfAnotherClassIsRefused) {
  auto* f = Nouveau<TBinaryFormatter>();
  // An integer parameter is written where an entry's base is expected. Lire must throw rather than
  // return it under the wrong type.
  TParametreInteger* intrus = TParametreInteger::CreateNomme("", false);
  f->EcrireInstance(intrus, nullptr);
  f->EcrireInstance(nullptr, nullptr);
  f->Flux()->SetPosition(0);
  EXPECT_THROW(TMethodesBaseEtTable::Lire(f), EInvalidCast);
  Detruire(intrus);
  Detruire(f);
}

}  // namespace
}  // namespace vt
