#pragma once
// The three accessors of a contract and the call wrappers' common form.
//
// Accessors (one set per contract, made by VT_ACCESSEURS_SERVICE(Kind) after
// the contract IServiceKind):
//   ServiceKindDeListe(list)     the contract from that proxy list: what the
//                                service implementations use, so that work
//                                they delegate joins the same base and
//                                transaction;
//   ServiceKindDuContexte(n)     from the proxy list of the application's
//                                base number n;
//   ServiceKind()                from the context ContexteParDefaut: what
//                                screens, wrappers, import and self-tests use.
// An unregistered contract raises "Service non recensé {...}" from the list.
//
// A call wrapper reports a contract call as a Boolean (or a number): it
// obtains the contract with the default accessor, calls it, and answers
// false (or 0) on any refusal or exception, showing and keeping nothing:
//
//   bool SupprimerCalendrier(uint32_t numero) {
//     return AppelerService<IServiceCalendrier>([&](IServiceCalendrier& s) { return s.Supprimer(numero); });
//   }

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/bases/NetBase.h"
#include "database/model/Possede.h"
#include "database/stores/FluxSerialisable.h"
#include "database/bases/NetBaseApplication.h"
#include "database/network/ProxiesServices.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "foundation/object/Exceptions.h"
#include "foundation/text/Format.h"
#include "services/contrats/Contrat.h"

// Streams cross a contract as serialisable memory streams.
VT_TYPE_PARAMETRE(vt::TFluxSerialisable*, "TFluxSerialisable")

namespace vt {

VT_TEXTE(Accesseurs_RS_ContratNonOffert_S, "Le service recensé n'offre pas le contrat %s")
VT_TEXTE(Accesseurs_RS_BaseAbsente_D, "Aucune base dans le contexte %d")

// The context of every default accessor; this edition has one base, 0.
inline constexpr int32_t ContexteParDefaut = 0;

// Set by the resource wrappers when a refusal was a lack of rights; read
// and cleared by the list editors.
inline bool EchecDroitsInsuffisantsRessource = false;

template <class I>
IPtr<I> ServiceDeListe(TListeProxiesServicesInvocables* liste) {
  IPtr<IInterface> service = liste->ObtenirService(I::IID);
  IPtr<I> contrat = service.template Query<I>();
  if (!contrat) throw EInvalidCast(Format(Accesseurs_RS_ContratNonOffert_S.Texte(), {std::string(I::NomContrat)}));
  return contrat;
}

template <class I>
IPtr<I> ServiceDuContexte(int32_t contexte) {
  TNetBase* base = NetBaseApplication(contexte);
  if (!base) throw Exception(Format(Accesseurs_RS_BaseAbsente_D.Texte(), {contexte}));
  return ServiceDeListe<I>(base->ListeProxiesServices());
}

template <class I>
IPtr<I> ServiceParDefaut() {
  return ServiceDuContexte<I>(ContexteParDefaut);
}

#define VT_ACCESSEURS_SERVICE(Genre)                                                       \
  inline ::vt::IPtr<IService##Genre> Service##Genre##DeListe(::vt::TListeProxiesServicesInvocables* liste) { \
    return ::vt::ServiceDeListe<IService##Genre>(liste);                                   \
  }                                                                                        \
  inline ::vt::IPtr<IService##Genre> Service##Genre##DuContexte(int32_t contexte) {        \
    return ::vt::ServiceDuContexte<IService##Genre>(contexte);                             \
  }                                                                                        \
  inline ::vt::IPtr<IService##Genre> Service##Genre() { return Service##Genre##DuContexte(::vt::ContexteParDefaut); }

// Success is no result, or a result that is not an error.
inline bool EstSucces(IResultat* resultat) { return !resultat || !resultat->EstErreur(); }

namespace appel {
// Runs the call and answers its result; a procedure's call answers nil.
template <class I, class F>
IPtr<IResultat> Executer(I& service, F& appel) {
  if constexpr (std::is_void_v<std::invoke_result_t<F&, I&>>) {
    appel(service);
    return nullptr;
  } else {
    return appel(service);
  }
}
}  // namespace appel

// Calls appel(contract) on the default accessor's contract. appel answers
// the method's IPtr<IResultat>, or nothing for a procedure contract (which
// then succeeds when nothing was raised).
template <class I, class F>
bool AppelerService(F&& appel) {
  try {
    IPtr<I> service = ServiceParDefaut<I>();
    IPtr<IResultat> resultat = appel::Executer(*service, appel);
    return EstSucces(resultat.get());
  } catch (...) {
    return false;
  }
}

// A creation: appel(contract, out new number); on success relire(number)
// positions the kind's table on the new article, and its answer is the
// wrapper's (a new article that cannot be read back is a failure).
template <class I, class F, class R>
bool CreerParService(F&& appel, R&& relire) {
  try {
    IPtr<I> service = ServiceParDefaut<I>();
    uint32_t numero = 0;
    IPtr<IResultat> resultat = appel(*service, numero);
    if (!EstSucces(resultat.get())) return false;
    return relire(numero);
  } catch (...) {
    return false;
  }
}

// The same, answering the new number (0 on failure).
template <class I, class F, class R>
uint32_t CreerNumeroParService(F&& appel, R&& relire) {
  uint32_t cree = 0;
  bool ok = CreerParService<I>([&](I& service, uint32_t& numero) { return appel(service, numero); },
                               [&](uint32_t numero) {
                                 cree = numero;
                                 return relire(numero);
                               });
  return ok ? cree : 0;
}

// An array wrapper marked "empty array: no call": an empty array succeeds
// without reaching the service.
template <class I, class T, class F>
bool AppelerServiceSurTableau(const std::vector<T>& tableau, F&& appel) {
  if (tableau.empty()) return true;
  return AppelerService<I>(std::forward<F>(appel));
}

// A change of a whole record: the method receives a temporary article that
// points at the caller's record copy and names its table; the article is
// freed in every case.
template <class I, class F>
bool ModifierArticleParService(const std::string& nomTable, const void* article, F&& appel) {
  TPossede<TObjetNetArticle> objet(Nouveau<TObjetNetArticle>(nomTable, article));
  objet->SetCollecte(false);  // ours, not the collector's
  return AppelerService<I>([&](I& service) { return appel(service, objet.get()); });
}

// An array deletion whose caller wants the failed elements: on failure, when
// the refusal is an array result, echecs receives the numbers whose
// deletion failed.
template <class I, class F>
bool AppelerServiceAvecEchecs(F&& appel, TArrayOfNumero* echecs) {
  IPtr<IResultat> resultat;
  bool ok = false;
  try {
    IPtr<I> service = ServiceParDefaut<I>();
    resultat = appel::Executer(*service, appel);
    ok = EstSucces(resultat.get());
  } catch (EResultat& e) {
    resultat = e.GetResultat();
  } catch (...) {
    return false;
  }
  if (!ok && echecs && resultat) {
    if (auto tableau = resultat.Query<IResultatOperationTableau>()) {
      echecs->Vider();
      TArrayOfNumero* numeros = tableau->NumerosEchecs();
      for (int32_t i = 0; numeros && i < numeros->GetNombreElements(); ++i) echecs->Ajouter(numeros->Element(i));
    }
  }
  return ok;
}

}  // namespace vt
