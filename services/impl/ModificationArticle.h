#pragma once
// The setter of one field, as most services write it: the article read
// (refused when missing, or a default one under OptionRefuserParDefaut),
// changed, written back.

#include <cstdint>

#include "database/services/ServicesBaseTransactionnel.h"

namespace vt {

template <class Article, class Changement>
IPtr<IResultat> ModifierArticleLu(TNetXi* table, uint32_t numero, uint32_t options, Changement&& changement) {
  Article article;
  TServicesBaseTransactionnel::LireArticleVerifie(table, numero, options, &article);
  changement(article);
  TServicesBaseTransactionnel::ModifierArticle(table, numero, &article);
  return nullptr;
}

}  // namespace vt
