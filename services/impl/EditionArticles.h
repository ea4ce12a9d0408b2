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

// A reference an article holds, changed: what it names must exist (0 names
// nothing), the article is read (the default one refused) and written back
// only when the reference differs. The field may sit at any offset of the
// packed record: it is read and written as bytes.
//
//   return ModifierReference(SMS(), ANumeroSMSEnvoye, &TypeSMSXi::SMSType, TableService("SMSTYPE"), ANumeroSMSType);
template <class Article>
IPtr<IResultat> ModifierReference(TNetXi* table, uint32_t numero, uint32_t Article::*champ, TNetXi* nommee,
                                  uint32_t reference) {
  TServicesBaseTransactionnel::VerifierArticle(nommee, reference, TServicesBaseTransactionnel::OptionZeroAccepte);
  Article article;
  TServicesBaseTransactionnel::LireArticleVerifie(table, numero, TServicesBaseTransactionnel::OptionRefuserParDefaut,
                                                  &article);
  void* adresse = static_cast<void*>(&(article.*champ));
  uint32_t actuelle;
  std::memcpy(&actuelle, adresse, sizeof actuelle);
  if (actuelle == reference) return nullptr;
  std::memcpy(adresse, &reference, sizeof reference);
  TServicesBaseTransactionnel::ModifierArticle(table, numero, &article);
  return nullptr;
}

// A new article copied from a model: the number made stays 0 until it
// exists; the model's record is taken (ArticleDuModele), `verifier` checks
// what it names (and may refuse), then it is created.
//
//   return CreerDepuisModele<TypeSMSTypeXi>(ASMSType, Modeles(), NomTableModeles, ANumeroCree);
template <class Article, class F>
IPtr<IResultat> CreerDepuisModele(TObjetNetArticle* modele, TNetXi* table, std::string_view nomTable, uint32_t& cree,
                               F&& verifier) {
  cree = 0;
  Article article = ArticleDuModele<Article>(modele, table, nomTable);
  verifier(article);
  TServicesBaseTransactionnel::CreerArticle(table, &article, cree);
  return nullptr;
}
template <class Article>
IPtr<IResultat> CreerDepuisModele(TObjetNetArticle* modele, TNetXi* table, std::string_view nomTable, uint32_t& cree) {
  return CreerDepuisModele<Article>(modele, table, nomTable, cree, [](const Article&) {});
}

}  // namespace vt
