#pragma once
// Deleting a country, a place or an admission modality first gives the
// students that name it the table's default article, through the student
// service, so that no student is left naming an article that is gone. A
// refusal of the student service is raised, which rolls the deletion back.

#include <cstdint>

#include "services/contrats/ServiceVT_Eleve.h"
#include "services/impl/CadreServices.h"
#include "services/impl/RefusAppels.h"

namespace vt {

// The kinds whose headcount the resource service computes, from their
// students or their components; teachers and rooms have none.
inline bool AEffectifCalcule(TypeGenreRessource genre) {
  return genre == TypeGenreRessource::Groupe || genre == TypeGenreRessource::Classe ||
         genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option;
}

using TModificationEleves = IPtr<IResultat> (IServiceEleve::*)(const TCardinalDynArray&, uint32_t,
                                                              TypeOptionOperationTableau);

// The contract's service in the list; nil when none is registered (the
// list's own lookup raises then).
template <class I>
IPtr<I> ServiceRecense(TListeProxiesServicesInvocables* proxies) {
  if (!proxies || !proxies->ProxyParService(I::IID)) return nullptr;
  return ServiceDeListe<I>(proxies);
}

// The contract's service in the list; without one, what it would do cannot
// be done: refusal R on that table.
template <class I, class R = TResultatBaseSuppressionImpossible>
IPtr<I> ServiceRequis(TListeProxiesServicesInvocables* proxies, TNetXi* table) {
  IPtr<I> service = ServiceRecense<I>(proxies);
  if (!service) RefuserSurTable<R>(table);
  return service;
}

// Without a student service the students cannot be changed, and the article
// they name is kept: TResultatBaseSuppressionImpossible on that table.
inline void ModifierElevesReferencant(TListeProxiesServicesInvocables* proxies, TNetXi* table,
                                      const TCardinalDynArray& eleves, TModificationEleves modification,
                                      uint32_t valeur) {
  if (eleves.empty()) return;
  IPtr<IServiceEleve> service = ServiceRequis<IServiceEleve>(proxies, table);
  LeverSiRefus((service.get()->*modification)(eleves, valeur, OOT_AnnulerSiErreur));
}

// An article deleted once what names it names another: it must exist,
// `reporter` moves what names it (the students through
// ModifierElevesReferencant, other articles through their service), then it
// goes. The caller's transaction holds the whole.
//
//   TTransactionService transaction(this);
//   return SupprimerApresReport(Lieux(), ANumeroLieu, [&] { ... });
template <class F>
IPtr<IResultat> SupprimerApresReport(TNetXi* table, uint32_t numero, F&& reporter) {
  TServicesBaseTransactionnel::VerifierArticle(table, numero, 0);
  reporter();
  TServicesBaseTransactionnel::SupprimerArticle(table, numero);
  return nullptr;
}

}  // namespace vt
