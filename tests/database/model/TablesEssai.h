#pragma once
// Indexed tables for the tests: people with unique names, an age order and
// badges that may be left empty, and the helpers that fill them through
// transient copies, as the screens' code does.

#include <string>
#include <vector>

#include "database/model/Article.h"
#include "database/model/ListeArticles.h"
#include "database/model/TableAvecIndex.h"
#include "database/model/TablesTransitoires.h"
#include "foundation/services/RamasseMiettes.h"

namespace vt::essai {

// Indexes: 1 "ParNom" (unique), 2 "ParAge" (descending, then by name), 3
// "ParBadge" (unique unless empty).
class TPersonne : public TArticle {
  VT_CLASSE(TPersonne, TArticle)
  VT_PROPRIETES(prop::String("Nom", 0), prop::Integer("Age", 1), prop::String("Badge", 2))
 public:
  using TArticle::TArticle;
  static void DeclarerIndices(TCustomTable* table) {
    auto* t = dynamic_cast<TTable*>(table);
    t->DeclarerIndex("ParNom", {{0}}, ruiCleUnique);
    t->DeclarerIndex("ParAge", {{1, true}, {0}});
    t->DeclarerIndex("ParBadge", {{2}}, ruiCleUniqueSiNonNulle);
  }
  std::string EnTexte() override { return GetString(0); }
};
inline constexpr int32_t ParNom = 1, ParAge = 2, ParBadge = 3;

// A blank transient copy of a person with these values.
inline TArticle* Personne(const std::string& nom, int32_t age = 0, const std::string& badge = "") {
  TArticle* copie = TArticle::CreerTransitoire(&TPersonne::ReferenceClasse(), nullptr, MaxInt);
  copie->SetString(0, nom);
  copie->SetInteger(1, age);
  copie->SetString(2, badge);
  return copie;
}

// Creates the person in the table; its row, or MaxInt when refused.
inline int32_t Creer(TTable* table, const std::string& nom, int32_t age = 0, const std::string& badge = "") {
  TArticle* copie = Personne(nom, age, badge);
  int32_t numero = table->Creer(copie);
  copie->Recycler();
  return numero == MaxInt ? MaxInt : numero - 1;
}

// The rows of an index, in its order.
inline std::vector<int32_t> Lignes(TTable* table, int32_t index) {
  std::vector<int32_t> lignes;
  for (int32_t p = 1; table->NumeroDansIndex(p, index) != MaxInt; ++p) lignes.push_back(table->NumeroDansIndex(p, index) - 1);
  return lignes;
}

template <class A>
TTable* NouvelleTableIndexee(TBase* base = nullptr) {
  return Nouveau<TTable>(&A::ReferenceClasse(), base);
}

// Frees the tables given, then the transient copies and temporary objects
// left by the test.
inline void Liberer(std::initializer_list<TCustomTable*> tables) {
  for (TCustomTable* table : tables) Detruire(table);
  if (TTableDeTransitoires* transitoires =
          TGestionnaireTablesTransitoires::TableDeTransitoires(&TPersonne::ReferenceClasse(), false))
    transitoires->Collecter();
  TSingletonRamasseMiettes::Executer();
}

}  // namespace vt::essai
