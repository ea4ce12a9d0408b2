#pragma once
// How a service contract is declared. A contract is an interface deriving
// from IInvokable (directly, or through another contract) whose methods are
// known at compile time: their number, name, parameter names, modes and
// types. The automatic proxies build their method tables from this, and the
// method number is part of the protocol, so the declaration order is fixed
// once and for all.
//
//   struct IServiceCalendrier : IInvokable {
//     VT_CONTRAT(IServiceCalendrier, IInvokable, "{62BE2A43-1FE8-4318-AA38-0DF373B03E58}")
//     virtual IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t AModele, uint32_t& ANumeroCree) = 0;
//     virtual IPtr<IResultat> Supprimer(uint32_t ANumero) = 0;
//     VT_METHODES(VT_METHODE(Creer, "ALibelle", "AModele", "ANumeroCree"),
//                 VT_METHODE(Supprimer, "ANumero"))
//   };
//
// Modes come from the C++ signature: `T` is passed by value, `const T&` is
// const (by value, not changed by the service), `T&` is out (written by the
// service, cleared before the call). Object parameters are pointers, passed
// by value. Every parameter type must be declared with VT_TYPE_PARAMETRE
// (the common ones are below); a method answers IPtr<IResultat> or nothing.
// VT_METHODES lists every method in declaration order: the count of names
// is checked against the signature at compile time, and the order against
// the interface's slots by VerifierOrdreMethodes (tests). Each entry of
// MethodesPropres also carries the method's member pointer (Pointeur) and
// signature, from which a proxy can replay a call.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/Interface.h"
#include "foundation/services/Resultat.h"
#include "database/services/TypesNoyau.h"
#include "foundation/values/Tableaux.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// The invokable root of every contract: it adds no method, so a contract's
// own methods follow the three of IInterface (numbers 0, 1 and 2).
struct IInvokable : IInterface {
  VT_INTERFACE(IInvokable, "{C1D64B8A-2F0E-4A7B-9E35-8D6F1A40B2C7}")
  using ContratParent = void;
  using MethodesPropres = std::tuple<>;
  static constexpr std::string_view NomContrat = "IInvokable";

 protected:
  ~IInvokable() = default;
};

namespace contrat {

// A text usable as a template argument (method and parameter names).
template <size_t N>
struct Nom {
  char texte[N]{};
  constexpr Nom(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) texte[i] = s[i];
  }
  constexpr std::string_view Vue() const { return {texte, N - 1}; }
};

// The type name a parameter travels as; specialised by VT_TYPE_PARAMETRE.
template <class T>
struct TypeParametre {
  static constexpr bool Declare = false;
};

}  // namespace contrat

#define VT_TYPE_PARAMETRE(Type, NomTexte)                      \
  template <>                                                  \
  struct vt::contrat::TypeParametre<Type> {                    \
    static constexpr bool Declare = true;                      \
    static constexpr std::string_view Nom = NomTexte;          \
  };

}  // namespace vt

VT_TYPE_PARAMETRE(uint32_t, "Cardinal")
VT_TYPE_PARAMETRE(int32_t, "Integer")
VT_TYPE_PARAMETRE(uint16_t, "Word")
VT_TYPE_PARAMETRE(bool, "Boolean")
VT_TYPE_PARAMETRE(vt::TDateTime, "TDateTime")
VT_TYPE_PARAMETRE(std::string, "string")
VT_TYPE_PARAMETRE(vt::TCardinalDynArray, "TCardinalDynArray")
VT_TYPE_PARAMETRE(vt::TStringDynArray, "TStringDynArray")
VT_TYPE_PARAMETRE(vt::TBooleanDynArray, "TBooleanDynArray")
VT_TYPE_PARAMETRE(vt::TypeDomaineHebdomadaire, "TypeDomaineHebdomadaire")
VT_TYPE_PARAMETRE(vt::TDomaineDynArray, "TDomaineDynArray")
VT_TYPE_PARAMETRE(vt::TypeOptionOperationTableau, "TypeOptionOperationTableau")
VT_TYPE_PARAMETRE(vt::TypeGenreRessource, "TypeGenreRessource")
VT_TYPE_PARAMETRE(vt::TArrayOfNumero*, "TArrayOfNumero")

namespace vt {

enum class TypeModeParametre : uint8_t { Valeur, Const, Out };

struct TDescriptionParametre {
  std::string_view Nom;
  TypeModeParametre Mode;
  std::string_view Type;
};

struct TDescriptionMethode {
  std::string_view Nom;
  // False for a method that answers nothing (it reports a refusal by raising).
  bool AvecResultat;
  std::span<const TDescriptionParametre> Parametres;
};

namespace contrat {

template <class P>
struct Signature;
template <class I, class R, class... A>
struct Signature<R (I::*)(A...)> {
  using Interface = I;
  using Resultat = R;
  using Arguments = std::tuple<A...>;
  static constexpr size_t Arite = sizeof...(A);
};

template <class A>
constexpr TypeModeParametre ModeDe() {
  if constexpr (!std::is_reference_v<A>) return TypeModeParametre::Valeur;
  else if constexpr (std::is_const_v<std::remove_reference_t<A>>) return TypeModeParametre::Const;
  else return TypeModeParametre::Out;
}

template <class A>
constexpr std::string_view TypeDe() {
  using T = std::remove_cvref_t<A>;
  static_assert(!std::is_rvalue_reference_v<A>, "un paramètre de contrat ne se passe pas par référence temporaire");
  static_assert(TypeParametre<T>::Declare, "type de paramètre de contrat non déclaré (VT_TYPE_PARAMETRE)");
  return TypeParametre<T>::Nom;
}

// One method: its member pointer, name and parameter names.
template <auto M, Nom NomMethode, Nom... NomsParametres>
struct Methode {
  using S = Signature<decltype(M)>;
  static_assert(sizeof...(NomsParametres) == S::Arite, "un nom par paramètre, dans l'ordre de la signature");
  static_assert(std::is_same_v<typename S::Resultat, IPtr<IResultat>> || std::is_void_v<typename S::Resultat>,
                "une méthode de contrat répond IPtr<IResultat> ou rien");
  static constexpr auto Pointeur = M;

  template <size_t... K>
  static constexpr std::array<TDescriptionParametre, S::Arite> Decrire(std::index_sequence<K...>) {
    [[maybe_unused]] constexpr std::array<std::string_view, S::Arite> noms{NomsParametres.Vue()...};
    return {TDescriptionParametre{noms[K], ModeDe<std::tuple_element_t<K, typename S::Arguments>>(),
                                  TypeDe<std::tuple_element_t<K, typename S::Arguments>>()}...};
  }
  static constexpr std::array<TDescriptionParametre, S::Arite> Parametres =
      Decrire(std::make_index_sequence<S::Arite>());
  static constexpr TDescriptionMethode Description{NomMethode.Vue(), !std::is_void_v<typename S::Resultat>,
                                                   Parametres};
};

template <class I>
struct NombrePropres : std::tuple_size<typename I::MethodesPropres> {};

template <class I>
constexpr size_t NombreHerites() {
  if constexpr (std::is_void_v<typename I::ContratParent>) return 0;
  else return NombreHerites<typename I::ContratParent>() + NombrePropres<typename I::ContratParent>::value;
}

template <class I>
constexpr size_t NombreMethodesContrat = NombreHerites<I>() + NombrePropres<I>::value;

template <class I, size_t... K>
constexpr std::array<TDescriptionMethode, sizeof...(K)> Propres(std::index_sequence<K...>) {
  return {std::tuple_element_t<K, typename I::MethodesPropres>::Description...};
}

template <class I>
constexpr std::array<TDescriptionMethode, NombreMethodesContrat<I>> Toutes() {
  std::array<TDescriptionMethode, NombreMethodesContrat<I>> t{};
  size_t n = 0;
  if constexpr (!std::is_void_v<typename I::ContratParent>) {
    for (const auto& m : Toutes<typename I::ContratParent>()) t[n++] = m;
  }
  for (const auto& m : Propres<I>(std::make_index_sequence<NombrePropres<I>::value>())) t[n++] = m;
  return t;
}

template <class I>
inline constexpr std::array<TDescriptionMethode, NombreMethodesContrat<I>> TableMethodes = Toutes<I>();

// The slot of a virtual method in its interface's table, as this compiler
// lays member pointers out (the common C++ ABI of Linux: a virtual member
// pointer holds 1 + the byte offset of its slot); -1 for anything else.
template <class P>
int32_t SlotVirtuel(P pointeur) {
  static_assert(sizeof(P) == 2 * sizeof(uintptr_t), "pointeur de méthode inattendu");
  uintptr_t mots[2];
  std::memcpy(mots, &pointeur, sizeof mots);
  if (!(mots[0] & 1) || mots[1] != 0) return -1;
  return int32_t((mots[0] - 1) / sizeof(void*));
}

template <class I, size_t... K>
bool SlotsConformes(std::index_sequence<K...>) {
  constexpr size_t debut = 3 + NombreHerites<I>();
  return ((SlotVirtuel(std::tuple_element_t<K, typename I::MethodesPropres>::Pointeur) == int32_t(debut + K)) && ...);
}

}  // namespace contrat

// The three operations of IInterface come first: a contract's methods are
// numbered from 3, the inherited contract's methods before its own.
inline constexpr int32_t PremierNumeroMethodeContrat = 3;

template <class I>
constexpr std::span<const TDescriptionMethode> MethodesContrat() {
  return contrat::TableMethodes<I>;
}
template <class I>
constexpr int32_t NombreMethodesContrat() {
  return int32_t(contrat::NombreMethodesContrat<I>);
}
// The number an invocation carries for that method; -1 when it is not one of
// the contract's.
template <class I>
constexpr int32_t NumeroMethode(std::string_view nom) {
  const auto& t = contrat::TableMethodes<I>;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i].Nom == nom) return PremierNumeroMethodeContrat + int32_t(i);
  return -1;
}
// Whether the declared order is the order of the interface's slots (and so
// of the numbers), the inherited contracts included.
template <class I>
bool VerifierOrdreMethodes() {
  bool conforme = contrat::SlotsConformes<I>(std::make_index_sequence<contrat::NombrePropres<I>::value>());
  if constexpr (!std::is_void_v<typename I::ContratParent>) conforme = conforme && VerifierOrdreMethodes<typename I::ContratParent>();
  return conforme;
}

// Opens a contract's body: its identity and the contract it extends.
#define VT_CONTRAT(Nom, Parent, TexteGuid)                                                   \
  VT_INTERFACE(Nom, TexteGuid)                                                              \
  using ContratParent = Parent;                                                             \
  using SoiContrat = Nom;                                                                   \
  static constexpr std::string_view NomContrat = #Nom;

// One method of VT_METHODES: its name, then its parameter names in order.
#define VT_METHODE(NomMethode, ...) ::vt::contrat::Methode<&SoiContrat::NomMethode, #NomMethode __VA_OPT__(, ) __VA_ARGS__>

// Closes a contract's body: its own methods, in declaration order.
#define VT_METHODES(...) \
 public:                 \
  using MethodesPropres = std::tuple<__VA_ARGS__>;

// The shapes many contracts declare alike, each written once. The C++ names
// of their parameters are the macro's; the names that travel are given in
// VT_METHODES, as for any method, so each contract keeps its own.
//
// A change of one article and the same change of an array of them, declared
// side by side (TypeTableau says how the array passes: `const
// TCardinalDynArray&`, `TCardinalDynArray`, `TArrayOfNumero*`):
//   VT_MODIFICATION_ET_TABLEAU(ModifierSexe, bool, const TCardinalDynArray&)
//   ... VT_METHODES(..., VT_METHODES_MODIFICATION(ModifierSexe, "ANumeroEleve", "ASexe", "ATableauEleves"), ...)
#define VT_MODIFICATION_ET_TABLEAU(Methode, TypeValeur, TypeTableau)                                 \
  virtual ::vt::IPtr<::vt::IResultat> Methode(uint32_t ANumero, TypeValeur AValeur) = 0;             \
  virtual ::vt::IPtr<::vt::IResultat> Methode##Tableau(TypeTableau ATableau, TypeValeur AValeur,     \
                                                       ::vt::TypeOptionOperationTableau AOption) = 0;
#define VT_METHODES_MODIFICATION(Methode, NomNumero, NomValeur, NomTableau) \
  VT_METHODE(Methode, NomNumero, NomValeur), VT_METHODE(Methode##Tableau, NomTableau, NomValeur, "AOption")

// The deletion of one article and of an array of them:
//   VT_SUPPRESSIONS(TArrayOfNumero*)
//   ... VT_METHODES(..., VT_METHODES_SUPPRESSION("ANumeroFamille", "ATableauFamilles"))
#define VT_SUPPRESSIONS(TypeTableau)                                             \
  virtual ::vt::IPtr<::vt::IResultat> Supprimer(uint32_t ANumero) = 0;          \
  virtual ::vt::IPtr<::vt::IResultat> SupprimerTableau(TypeTableau ATableau,    \
                                                       ::vt::TypeOptionOperationTableau AOption) = 0;
#define VT_METHODES_SUPPRESSION(NomNumero, NomTableau) \
  VT_METHODE(Supprimer, NomNumero), VT_METHODE(SupprimerTableau, NomTableau, "AOption")

}  // namespace vt
