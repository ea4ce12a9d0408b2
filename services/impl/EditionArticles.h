#pragma once
// The shapes most single operations of the services take: a record read
// (refusing what the options say), changed and written back; a record made
// blank, filled and created; and a record deleted unless something still
// names it, which cancels.

#include <cstring>
#include <functional>
#include <string_view>

#include "database/stores/FluxSerialisable.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "services/impl/RefusAppels.h"

namespace vt {

template <class Article, class F>
IPtr<IResultat> ModifierArticleLu(TNetXi* table, uint32_t numero, uint32_t options, F&& changement) {
  Article article;
  TServicesBaseTransactionnel::LireArticleVerifie(table, numero, options, &article);
  changement(article);
  TServicesBaseTransactionnel::ModifierArticle(table, numero, &article);
  return nullptr;
}

// A new article: the number made stays 0 until it exists; the record starts
// blank, `remplir` fills it (and may refuse first), then it is created.
//
//   return CreerArticleRempli<TypePaysXi>(TablePays(), ANumeroCree, [&](TypePaysXi& p) { p.Nom.Definir(ANom); });
template <class Article, class F>
IPtr<IResultat> CreerArticleRempli(TNetXi* table, uint32_t& cree, F&& remplir) {
  cree = 0;
  Article article{};
  remplir(article);
  TServicesBaseTransactionnel::CreerArticle(table, &article, cree);
  return nullptr;
}

// The default article is refused; one still named is kept by a cancellation.
inline IPtr<IResultat> SupprimerSaufAffecte(TNetXi* table, uint32_t numero, const std::function<bool()>& affecte) {
  TServicesBaseTransactionnel::VerifierArticle(table, numero, TServicesBaseTransactionnel::OptionRefuserParDefaut);
  if (affecte()) AnnulerSurTable<TResultatBaseAnnulationElementAffecteAAutreElement>(table);
  TServicesBaseTransactionnel::SupprimerArticle(table, numero);
  return nullptr;
}

// The record a model object carries, copied: the object must carry a record
// of that table, since any other record has another size and copying it
// would read past its end (TResultatBaseCreationImpossible otherwise).
template <class Article>
Article ArticleDuModele(TObjetNetArticle* modele, TNetXi* table, std::string_view nomTable) {
  if (!modele || !modele->Article || modele->NomTable != nomTable)
    RefuserSurTable<TResultatBaseCreationImpossible>(table);
  Article article;
  std::memcpy(static_cast<void*>(&article), modele->Article, sizeof article);
  return article;
}

}  // namespace vt
