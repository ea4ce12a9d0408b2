#pragma once
// The two shapes most single operations of the services take: a record read
// (refusing what the options say), changed and written back; and a record
// deleted unless something still names it, which cancels.

#include <functional>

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

// The default article is refused; one still named is kept by a cancellation.
inline IPtr<IResultat> SupprimerSaufAffecte(TNetXi* table, uint32_t numero, const std::function<bool()>& affecte) {
  TServicesBaseTransactionnel::VerifierArticle(table, numero, TServicesBaseTransactionnel::OptionRefuserParDefaut);
  if (affecte()) AnnulerSurTable<TResultatBaseAnnulationElementAffecteAAutreElement>(table);
  TServicesBaseTransactionnel::SupprimerArticle(table, numero);
  return nullptr;
}

}  // namespace vt
