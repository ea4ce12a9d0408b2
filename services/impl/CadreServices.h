#pragma once
// What the service implementations share beyond TServicesVT and their
// refusals (Refus.h): the table of the current base by name, the genres of
// class parts, and the array loop.
//
// The array variants of the services (...Tableau, ...DuTableau) run one loop:
// the service's single operation on each number in order, each outcome
// gathered in an array result under the caller's TypeOptionOperationTableau.
//
//   return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
//       this, table, ATableau, AOption, [&](uint32_t n) { return Supprimer(n); });
//
// OOT_AnnulerSiErreur raises the array result at the first failure, the
// remaining elements not run; OOT_ContinuerSiErreur runs every element and
// answers the array result only when an element left one;
// OOT_ContinuerSiErreurRetourSucces always answers it, with its success count.
// A refusal raised by an element (EResultat) is recorded as its result; any
// other exception ends the whole operation.
//
// Each service registers the automatic proxy of its contract with the tables
// of its article-number arguments, so that those numbers cross a connection
// as identifiers:
//
//   RecenserService(IServiceSite::IID, ProxyAvecTables<IServiceSite>({
//       {"ANumeroSite", "SITE"}, {"ANumeroCree", "TRAJETSITE", "CreerTrajet"}}));
//
// An entry names an argument and its table, for every method or for the
// method named (which wins); the argument's type gives the serialiser: a
// number, a TCardinalDynArray or a TArrayOfNumero. A password argument
// (its name holds "MotDePasse") travels but is never traced.
//
// The transaction, as each variant states: none (each element stands on its
// own), one around the loop under OOT_AnnulerSiErreur only (the first failure
// also rolls back the elements already done), or one whatever the option (any
// failure in the answer rolls the whole array back).

#include <cstdint>
#include <type_traits>

#include "database/services/ServicesBaseTransactionnel.h"
#include "database/services/TypesNoyau.h"
#include "services/impl/ProxiesTables.h"
#include "services/impl/Refus.h"

namespace vt {

// A new empty array of numbers, freed with its holder.
inline TPossede<TArrayOfNumero> NouveauTableauNumeros() { return TPossede<TArrayOfNumero>(TArrayOfNumero::Create(false, false)); }

// The table of the current base; TResultatBaseContexteIncorrect without it.
TNetXi* TableService(const char* nom);

// The genres of a part of a class (a group of its pupils or an option).
inline bool EstGenrePartie(TypeGenreRessource g) { return g == TypeGenreRessource::TD || g == TypeGenreRessource::Option; }

enum class TypeTransactionTableau : uint8_t { Aucune, SiAnnulerSiErreur, Toujours };

namespace detail {
// A nil array is an empty one.
template <class Numeros>
const Numeros* Pointeur(const Numeros& numeros) { return &numeros; }
template <class Numeros>
const Numeros* Pointeur(Numeros* numeros) { return numeros; }
}  // namespace detail

// R: the array result's class (a TResultatOperationTableau); numeros: a range
// of article numbers or a pointer to one (TArrayOfNumero*); operation: the
// single operation on one number, answering IPtr<IResultat> or nothing.
template <class R, class Numeros, class Operation>
IPtr<IResultat> ExecuterSurTableau(TServicesBaseTransactionnel* service, TNetXi* table, const Numeros& numeros,
                                   TypeOptionOperationTableau option, Operation&& operation,
                                   TypeTransactionTableau genreTransaction = TypeTransactionTableau::Aucune) {
  static_assert(std::is_base_of_v<TResultatOperationTableau, R>);
  const bool avecTransaction =
      genreTransaction == TypeTransactionTableau::Toujours ||
      (genreTransaction == TypeTransactionTableau::SiAnnulerSiErreur && option == OOT_AnnulerSiErreur);
  TNetTransaction* transaction =
      avecTransaction ? TServicesBaseTransactionnel::DebuterTransaction(service, false) : nullptr;
  IPtr<IResultat> reponse;
  try {
    auto* resultat = Nouveau<R>(table);
    IPtr<IResultat> garde = AdopterResultat(resultat);
    if (const auto* liste = detail::Pointeur(numeros)) {
      for (uint32_t numero : *liste) {
        IPtr<IResultat> element;
        try {
          if constexpr (std::is_void_v<std::invoke_result_t<Operation&, uint32_t>>) operation(numero);
          else element = operation(numero);
        } catch (EResultat& e) {
          resultat->EnregistrerException(e, numero, option);
          continue;
        }
        // Outside the try: under OOT_AnnulerSiErreur this raises the array
        // result itself, which no element's handler may take for its own.
        resultat->EnregistrerResultat(element.get(), numero, option);
      }
    }
    resultat->ResultatFinal(reponse, option);
  } catch (...) {
    TServicesBaseTransactionnel::TerminerTransaction(transaction, nullptr, true);
    throw;
  }
  TServicesBaseTransactionnel::TerminerTransaction(transaction, reponse.get(), false);
  return reponse;
}

}  // namespace vt

// The array deletion that deletes each number in turn through the service's
// own Supprimer(n), written once; TypeTableau is the contract's:
//
//   VT_SUPPRIMER_TABLEAU(TServiceModule, const TCardinalDynArray&, Modules())
#define VT_SUPPRIMER_TABLEAU(Classe, TypeTableau, Table)                                                \
  IPtr<IResultat> Classe::SupprimerTableau(TypeTableau ATableau, TypeOptionOperationTableau AOption) { \
    return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(                                \
        this, Table, ATableau, AOption, [&](uint32_t n) { return Supprimer(n); });                      \
  }

// The table a service unit works on, behind a function of the unit's own:
//   VT_TABLE_SERVICE(Lieux, "LIEU")   // TNetXi* Lieux(), the current base's LIEU table
#define VT_TABLE_SERVICE(Fonction, Nom)                  \
  namespace {                                            \
  TNetXi* Fonction() { return ::vt::TableService(Nom); } \
  }
