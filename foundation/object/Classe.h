#pragma once
// The root class TObject and class references.
//
// Every class of the object model names itself with VT_CLASSE(Nom, Parent):
// this gives it a class reference (one metaclass object per class, created on
// first use) holding the exact class name, the parent's class reference, a
// factory and the published property table. Class names are those of the
// system, never typeid names. Families that need virtual class methods derive
// their own metaclass (see docs/foundation-and-kernel.md, "Classes and class
// references").

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vt {

class TObject;
class TClasseObjet;
using TClass = const TClasseObjet*;

// Kinds of a published property's type, numbered as streams and traces know them.
enum TypeGenreType : uint8_t {
  tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
  tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray
};
const char* NomGenreType(TypeGenreType genre);

// One published property as its class declares it.
struct TDeclarationPropriete {
  const char* nom = "";
  int32_t index = -1;                 // index specifier; -1 when none
  TypeGenreType genre = tkUnknown;
  const char* nomType = "";           // declared type name; for a class, empty (the class's name)
  const TClasseObjet& (*classe)() = nullptr;  // class of a class-typed property
  bool stocke = true;                 // false: declared never stored

  TClass Classe() const;              // nullptr unless class-typed
  std::string NomDuType() const;      // declared type name, or the class name
};

namespace prop {
// Declarations of the common property types, with the type names and kinds that
// the registry and the parameter classes look up.
constexpr TDeclarationPropriete Integer(const char* n, int32_t i, bool s = true) { return {n, i, tkInteger, "Integer", nullptr, s}; }
constexpr TDeclarationPropriete Cardinal(const char* n, int32_t i, bool s = true) { return {n, i, tkInteger, "Cardinal", nullptr, s}; }
constexpr TDeclarationPropriete Int64(const char* n, int32_t i, bool s = true) { return {n, i, tkInt64, "Int64", nullptr, s}; }
constexpr TDeclarationPropriete Booleen(const char* n, int32_t i, bool s = true) { return {n, i, tkEnumeration, "Boolean", nullptr, s}; }
constexpr TDeclarationPropriete Real(const char* n, int32_t i, bool s = true) { return {n, i, tkFloat, "Double", nullptr, s}; }
constexpr TDeclarationPropriete Single(const char* n, int32_t i, bool s = true) { return {n, i, tkFloat, "Single", nullptr, s}; }
constexpr TDeclarationPropriete DateTime(const char* n, int32_t i, bool s = true) { return {n, i, tkFloat, "TDateTime", nullptr, s}; }
constexpr TDeclarationPropriete String(const char* n, int32_t i, bool s = true) { return {n, i, tkLString, "string", nullptr, s}; }
constexpr TDeclarationPropriete WideString(const char* n, int32_t i, bool s = true) { return {n, i, tkWString, "WideString", nullptr, s}; }
// Any other named type (records, enumerations, durations ...).
constexpr TDeclarationPropriete Type(const char* n, int32_t i, TypeGenreType g, const char* type, bool s = true) { return {n, i, g, type, nullptr, s}; }
template <class C>
constexpr TDeclarationPropriete Objet(const char* n, int32_t i, bool s = true) {
  return {n, i, tkClass, "", +[]() -> const TClasseObjet& { return C::ReferenceClasse(); }, s};
}
}  // namespace prop

// A class reference. Class methods that are virtual live in metaclasses
// derived from this one.
class TClasseObjet {
 public:
  using Fabrique = TObject* (*)();

  TClasseObjet(std::string_view nom, TClass parent, Fabrique fabrique,
               std::span<const TDeclarationPropriete> proprietesPropres);
  TClasseObjet(const TClasseObjet&) = delete;
  TClasseObjet& operator=(const TClasseObjet&) = delete;
  virtual ~TClasseObjet() = default;

  const std::string& NomClasse() const noexcept { return nom_; }
  TClass Parent() const noexcept { return parent_; }
  bool HeriteDe(TClass autre) const noexcept;
  // A new instance made by the default constructor, or nullptr for a class
  // that cannot be made so (abstract, or constructed with arguments only).
  TObject* Instancier() const;
  bool EstInstanciable() const noexcept { return fabrique_ != nullptr; }
  // Published properties in declaration order, inherited ones first.
  const std::vector<const TDeclarationPropriete*>& Proprietes() const noexcept { return proprietes_; }

 private:
  std::string nom_;
  TClass parent_;
  Fabrique fabrique_;
  std::vector<const TDeclarationPropriete*> proprietes_;
};

// Creates an object and runs its after-construction step; every object of the
// model is made this way (or by its class reference). An object whose
// after-construction step raises is freed before the exception goes on.
template <class T, class... A>
T* Nouveau(A&&... args) {
  T* p = new T(std::forward<A>(args)...);
  try {
    p->ApresConstruction();
  } catch (...) {
    delete p;
    throw;
  }
  return p;
}

// Runs the before-destruction step, then deletes. Accepts nullptr.
void Detruire(TObject* objet) noexcept;

template <class T>
void FreeAndNil(T*& objet) noexcept {
  T* p = objet;
  objet = nullptr;
  Detruire(p);
}

namespace detail {
template <class T>
constexpr TClasseObjet::Fabrique FabriqueDe() {
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    return +[]() -> TObject* { return Nouveau<T>(); };
  else
    return nullptr;
}
template <class T>
std::span<const TDeclarationPropriete> ProprietesPropresDe() {
  if constexpr (std::is_same_v<typename T::MarqueProprietes, T>)
    return T::ProprietesPropres();
  else
    return {};
}

// Makes the class reference of T, once, from T's ReferenceClasse. Kept out of
// the class body so that a class can have it generated in one unit only
// (VT_CLASSE_EXTERNE in its header, VT_CLASSE_INSTANCIEE in its source):
// otherwise every unit that names the class builds its metaclass, its
// factories and its constructors again.
template <class T>
struct FabriqueMetaclasse {
  using Reference = typename T::template ImplMetaclasse<T>;
  static const Reference* Creer(std::string_view nom);
};

template <class T>
const typename FabriqueMetaclasse<T>::Reference* FabriqueMetaclasse<T>::Creer(std::string_view nom) {
  return new Reference(nom, &T::Herite::ReferenceClasse(), FabriqueDe<T>(), ProprietesPropresDe<T>());
}
}  // namespace detail

// Declares a class of the model inside its body, with its system class name.
#define VT_CLASSE_NOMMEE(Nom, Parent, NomTexte)                                            \
 public:                                                                                   \
  using Soi = Nom;                                                                         \
  using Herite = Parent;                                                                   \
  static const auto& ReferenceClasse() noexcept {                                          \
    /* never destroyed: class references serve until the very end */                     \
    static const auto* c = ::vt::detail::FabriqueMetaclasse<Soi>::Creer(NomTexte);         \
    return *c;                                                                             \
  }                                                                                        \
  const ::vt::TClasseObjet& ClassType() const noexcept override { return ReferenceClasse(); }      \
                                                                                           \
 private:

#define VT_CLASSE(Nom, Parent) VT_CLASSE_NOMMEE(Nom, Parent, #Nom)

// After a class used by many units, in its header: its class reference (the
// metaclass, the factories and the constructors they call) is generated only
// where the class's source says VT_CLASSE_INSTANCIEE(Nom).
#define VT_CLASSE_EXTERNE(...) extern template struct ::vt::detail::FabriqueMetaclasse<__VA_ARGS__>;
#define VT_CLASSE_INSTANCIEE(...) template struct ::vt::detail::FabriqueMetaclasse<__VA_ARGS__>;

// Declares the class's own published properties, in declaration order.
#define VT_PROPRIETES(...)                                                                 \
 public:                                                                                   \
  using MarqueProprietes = Soi;                                                            \
  static std::span<const ::vt::TDeclarationPropriete> ProprietesPropres() noexcept {      \
    static const ::vt::TDeclarationPropriete t[] = {__VA_ARGS__};                          \
    return t;                                                                              \
  }                                                                                        \
                                                                                           \
 private:

// The root of every class of the model.
class TObject {
 public:
  using Soi = TObject;
  using Metaclasse = TClasseObjet;
  // A class that adds no class method has the plain class reference: no
  // metaclass of its own to generate per class.
  template <class T>
  using ImplMetaclasse = TClasseObjet;
  using MarqueProprietes = TObject;
  static std::span<const TDeclarationPropriete> ProprietesPropres() noexcept { return {}; }

  static const TClasseObjet& ReferenceClasse() noexcept;
  virtual const TClasseObjet& ClassType() const noexcept { return ReferenceClasse(); }

  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject() = default;

  const std::string& ClassName() const noexcept { return ClassType().NomClasse(); }
  bool InheritsFrom(TClass c) const noexcept { return ClassType().HeriteDe(c); }
  template <class C>
  bool Est() const noexcept { return ClassType().HeriteDe(&C::ReferenceClasse()); }

  // Run by Nouveau once the whole constructor chain has finished, and by
  // Detruire before the destructor chain starts.
  virtual void ApresConstruction() {}
  virtual void AvantDestruction() {}

  void Free() noexcept { Detruire(this); }
};

}  // namespace vt
