#pragma once
// Per-type methods: for every value type the typed containers hold, one class
// of class operations (empty value, release, missing test, comparison, trace
// text, writing and reading through a formatter, the type's meta-information),
// all from one template, _METHODES_Classe. The comparison contract of objects
// (IComparable, TCustomComparable) lives here too.
//
// Comparisons answer -1, 0 or 1; mode 1 means descending (reversed), except
// for durations.

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/object/MetaInfo.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/serialisation/Formateur.h"
#include "foundation/services/Trace.h"
#include "foundation/text/ChaineUnicode.h"
#include "foundation/text/Collation.h"

namespace vt {

struct IComparable : IInterface {
  VT_INTERFACE(IComparable, "{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}")
  // This object before (-1), equal to (0) or after (1) the other.
  virtual int8_t Comparer(TObject* autre, int32_t mode) = 0;
};

class TCustomComparable : public TObjetInterfacable, public IComparable {
  VT_CLASSE(TCustomComparable, TObjetInterfacable)
  VT_INTERFACES(IComparable)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  int8_t Comparer(TObject* autre, int32_t mode) override = 0;
  // A's answer for B when A is comparable; else the opposite of B's answer for
  // A; else the unsigned order of the two addresses, in that mode.
  static int8_t Comparer(TObject* a, TObject* b, int32_t mode);
};

inline int8_t AppliquerMode(int8_t resultat, int32_t mode) noexcept { return mode == 1 ? int8_t(-resultat) : resultat; }

template <class T>
inline int8_t ComparerValeurs(const T& a, const T& b) noexcept {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Equal when the difference is at most max(min(|a|,|b|) * tolerance, tolerance).
inline int8_t ComparerReels(double a, double b, double tolerance) noexcept {
  double ecart = std::fabs(a - b);
  double seuil = std::fmax(std::fmin(std::fabs(a), std::fabs(b)) * tolerance, tolerance);
  if (ecart <= seuil) return 0;
  return a < b ? -1 : 1;
}

// The class operations of the per-type method classes. No instance is made.
class TCustomMethodes : public TObject {
  VT_CLASSE(TCustomMethodes, TObject)
 public:
  struct Metaclasse : TClasseObjet {
    using TClasseObjet::TClasseObjet;
    virtual IPtr<IMetaInfo> MetaInfo() const = 0;
  };
  template <class T>
  struct ImplMetaclasse : Metaclasse {
    using Metaclasse::Metaclasse;
    IPtr<IMetaInfo> MetaInfo() const override { return T::MetaInfo(); }
  };
  static IPtr<IMetaInfo> MetaInfo() { return nullptr; }
};

// Traits describe one type: Type, NomClasse, the type name with its synonyms
// and GUID, the empty value, missing test and ascending comparison, the
// formatter operations of the type, and its trace label and value text (or a
// whole trace of their own, for objects and interfaces).
template <class Traits>
class _METHODES_Classe : public TCustomMethodes {
  VT_CLASSE_NOMMEE(_METHODES_Classe, TCustomMethodes, Traits::NomClasse)
 public:
  using Type = typename Traits::Type;

  static void Vider(Type& valeur, bool liberer = false) { Traits::Vider(valeur, liberer); }
  static bool EstVide(const Type& valeur) { return Traits::EstVide(valeur); }
  // A type whose order depends on the comparison parameter receives it.
  static int8_t Comparer(const Type& a, const Type& b, int32_t mode = 0, TObject* param = nullptr) {
    int8_t r;
    if constexpr (requires { Traits::Comparer(a, b, param); }) r = Traits::Comparer(a, b, param);
    else r = Traits::Comparer(a, b);
    return Traits::ModeApplique ? AppliquerMode(r, mode) : r;
  }
  // The trace text of a value: the "Donnee" block labelled with the type,
  // holding its "Valeur" line.
  static std::string EnTexte(const Type& valeur, uint8_t detail = 0, TCustomTraceur* traceur = nullptr) {
    TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
    if constexpr (requires { Traits::EnTexte(valeur, detail, t); }) {
      return Traits::EnTexte(valeur, detail, t);
    } else {
      std::string texte = t.OuvrirBloc("Donnee", Traits::Libelle);
      texte += t.Propriete("Valeur", Traits::Texte(valeur));
      return texte + t.FermerBloc("Donnee");
    }
  }
  // Formatter errors pass through: a failed read gives the empty value, or
  // raises when the formatter does.
  static int32_t Ecrire(const Type& valeur, IFormatter* formateur, TClasseFormat format = nullptr) {
    return Traits::Ecrire(valeur, formateur, format);
  }
  static Type Lire(IFormatter* formateur, TClasseFormat format = nullptr) { return Traits::Lire(formateur, format); }
  // The type's meta-information, declared under its GUID, name and synonyms on
  // first request.
  static IPtr<IMetaInfo> MetaInfo() { return Traits::MetaInfo(); }
};

namespace methodes {

template <class T>
struct TraitsSimples {
  using Type = T;
  static constexpr bool ModeApplique = true;
  static void Vider(T& v, bool) { v = T{}; }
  static bool EstVide(const T&) { return false; }
  static int8_t Comparer(const T& a, const T& b) { return ComparerValeurs(a, b); }
  static std::string Texte(const T& v) { return std::to_string(v); }
};

// The formatter pair of a type, by pointers to the two IFormatter operations.
template <class T, class Stocke, int32_t (IFormatter::*EcrireF)(Stocke), class Lu, int32_t (IFormatter::*LireF)(Lu&)>
struct PaireFormateur {
  static int32_t Ecrire(const T& v, IFormatter* f, TClasseFormat) { return (f->*EcrireF)(Stocke(v)); }
  static T Lire(IFormatter* f, TClasseFormat) {
    Lu v{};
    (f->*LireF)(v);
    return T(std::move(v));
  }
};

// A text type: empty as its empty text, written as a view of itself.
template <class T, class Vue, int32_t (IFormatter::*EcrireF)(Vue), int32_t (IFormatter::*LireF)(T&)>
struct TraitsTexte : TraitsSimples<T>, PaireFormateur<T, Vue, EcrireF, T, LireF> {
  static void Vider(T& v, bool) { v.clear(); }
  static bool EstVide(const T& v) { return v.empty(); }
};

// Texts of reals and dates as the traces show them.
std::string ReelEnTexte(double v);
std::string DateHeureEnTexte(double v);
// "$" and the address in at least 8 capital hexadecimal digits.
std::string AdresseEnTexte(const void* adresse);

#define VT_DECLARER_TYPE(Guid, Nom, ...)                                                  \
  static IPtr<IMetaInfo> MetaInfo() {                                                    \
    return TSingletonMetaInfo::DeclarerMetaInfo(GuidDe(Guid), Nom, {__VA_ARGS__});       \
  }

struct Booleen : TraitsSimples<bool>, PaireFormateur<bool, bool, &IFormatter::EcrireBoolean, bool, &IFormatter::LireBoolean> {
  static constexpr const char* NomClasse = "TMethodesBooleen";
  static constexpr const char* Libelle = "BOOLEAN";
  static std::string Texte(bool v) { return v ? "TRUE" : "FALSE"; }
  VT_DECLARER_TYPE("{27F2FCFE-0B30-47EB-827D-698382536B85}", "BOOLEAN")
};
struct Integer : TraitsSimples<int32_t>,
                 PaireFormateur<int32_t, int32_t, &IFormatter::EcrireInteger, int32_t, &IFormatter::LireInteger> {
  static constexpr const char* NomClasse = "TMethodesInteger";
  static constexpr const char* Libelle = "INTEGER";
  VT_DECLARER_TYPE("{EB65AEEE-9A86-4B8E-B964-59803E3B584D}", "INTEGER", "LONGINT")
};
struct Cardinal : TraitsSimples<uint32_t>,
                  PaireFormateur<uint32_t, uint32_t, &IFormatter::EcrireCardinal, uint32_t, &IFormatter::LireCardinal> {
  static constexpr const char* NomClasse = "TMethodesCardinal";
  static constexpr const char* Libelle = "CARDINAL";
  VT_DECLARER_TYPE("{22920899-73D4-4DD6-8DBC-AFE228B27493}", "CARDINAL", "LONGWORD", "LONGCARD", "UINT32")
};
struct Int64 : TraitsSimples<int64_t>,
               PaireFormateur<int64_t, int64_t, &IFormatter::EcrireInt64, int64_t, &IFormatter::LireInt64> {
  static constexpr const char* NomClasse = "TMethodesInt64";
  static constexpr const char* Libelle = "INT64";
  VT_DECLARER_TYPE("{DFF8DC16-72B8-4908-B226-56FAC1C44D9D}", "INT64")
};
// A real type, compared within its precision, empty as NaN; reals travel as
// doubles (a single widened on writing, narrowed on reading). The precision
// follows the type: a floating-point template argument is beyond the clang
// the fuzz targets are built with.
template <class T>
struct TraitsReel : TraitsSimples<T>, PaireFormateur<T, double, &IFormatter::EcrireDouble, double, &IFormatter::LireDouble> {
  static constexpr double Precision = std::is_same_v<T, float> ? 1e-4 : 1e-12;
  static std::string Texte(T v) { return ReelEnTexte(v); }
  static bool EstVide(const T& v) { return std::isnan(v); }
  static int8_t Comparer(const T& a, const T& b) { return ComparerReels(a, b, Precision); }
};
struct Real : TraitsReel<double> {
  static constexpr const char* NomClasse = "TMethodesReal";
  static constexpr const char* Libelle = "REAL";
  VT_DECLARER_TYPE("{1E09D4FB-8DDF-4EF3-86F8-E9CA5103C8F2}", "REAL", "DOUBLE")
};
struct Single : TraitsReel<float> {
  static constexpr const char* NomClasse = "TMethodesSingle";
  static constexpr const char* Libelle = "SINGLE";
  VT_DECLARER_TYPE("{FBC6E49E-2F4E-4E37-BF2F-B5E6FA7C67C4}", "SINGLE")
};
struct DateTime : Real {
  static constexpr const char* NomClasse = "TMethodesDateTime";
  static constexpr const char* Libelle = "TDateTime";
  static std::string Texte(double v) { return DateHeureEnTexte(v); }
  VT_DECLARER_TYPE("{D28BEF9D-62AC-4C90-B985-45C3B2CA964D}", "TDateTime")
};
struct String : TraitsTexte<std::string, std::string_view, &IFormatter::EcrireString, &IFormatter::LireString> {
  static constexpr const char* NomClasse = "TMethodesString";
  static constexpr const char* Libelle = "STRING";
  static std::string Texte(const std::string& v) { return v; }
  static int8_t Comparer(const std::string& a, const std::string& b) { return ComparerTexteSansCasse(a, b); }
  VT_DECLARER_TYPE("{286D72A0-2E1C-442D-8F01-B372722E5CA6}", "STRING")
};
struct WideString
    : TraitsTexte<std::u16string, std::u16string_view, &IFormatter::EcrireWideString, &IFormatter::LireWideString> {
  static constexpr const char* NomClasse = "TMethodesWideString";
  static constexpr const char* Libelle = "WideString";
  static std::string Texte(const std::u16string& v) { return Utf16VersUtf8(v); }
  static int8_t Comparer(const std::u16string& a, const std::u16string& b);
  VT_DECLARER_TYPE("{9AC51454-8178-4DE0-AEF8-94E7631BCF65}", "WIDESTRING")
};
struct Object : TraitsSimples<TObject*> {
  static constexpr const char* NomClasse = "TMethodesObject";
  static void Vider(TObject*& v, bool liberer) {
    if (liberer) Detruire(v);
    v = nullptr;
  }
  static bool EstVide(TObject* const& v) { return v == nullptr; }
  static int8_t Comparer(TObject* const& a, TObject* const& b) { return TCustomComparable::Comparer(a, b, 0); }
  static std::string EnTexte(TObject* v, uint8_t detail, TCustomTraceur& t);
  // The object with its class name, then its content.
  static int32_t Ecrire(TObject* v, IFormatter* f, TClasseFormat format) {
    f->EcrireInstance(v, format);
    return 0;
  }
  static TObject* Lire(IFormatter* f, TClasseFormat format) { return f->LireObjet(format); }
  // The root object class's meta-information.
  static IPtr<IMetaInfo> MetaInfo() { return TSingletonMetaInfo::MetaInfoClasse(&TObject::ReferenceClasse()); }
};
struct Interface : TraitsSimples<IPtr<IInterface>> {
  static constexpr const char* NomClasse = "TMethodesInterface";
  static void Vider(IPtr<IInterface>& v, bool) { v.reset(); }
  static bool EstVide(const IPtr<IInterface>& v) { return !v; }
  static int8_t Comparer(const IPtr<IInterface>& a, const IPtr<IInterface>& b) {
    return ComparerValeurs(uintptr_t(a.get()), uintptr_t(b.get()));
  }
  static std::string EnTexte(const IPtr<IInterface>& v, uint8_t detail, TCustomTraceur& t);
  static int32_t Ecrire(const IPtr<IInterface>& v, IFormatter* f, TClasseFormat format) {
    f->EcrireObjet(v.get(), format);
    return 0;
  }
  static IPtr<IInterface> Lire(IFormatter* f, TClasseFormat format) { return f->LireInterface(format); }
  static IPtr<IMetaInfo> MetaInfo() { return TSingletonMetaInfo::DeclarerMetaInfo(IInterface::IID, "IINTERFACE", {}); }
};
struct Class : TraitsSimples<TClass> {
  static constexpr const char* NomClasse = "TMethodesClass";
  static constexpr const char* Libelle = "TClass";
  static std::string Texte(TClass v) { return v ? v->NomClasse() : "NIL"; }
  static int32_t Ecrire(TClass v, IFormatter* f, TClasseFormat) { return f->EcrireClasse(v); }
  static TClass Lire(IFormatter* f, TClasseFormat) {
    TClass v = nullptr;
    f->LireClasse(v);
    return v;
  }
  static void Vider(TClass& v, bool) { v = nullptr; }
  static bool EstVide(const TClass& v) { return v == nullptr; }
  // By class name; a missing class has the empty name, so it comes first.
  static int8_t Comparer(const TClass& a, const TClass& b) {
    return ComparerTexteSansCasse(a ? a->NomClasse() : std::string(), b ? b->NomClasse() : std::string());
  }
  VT_DECLARER_TYPE("{B8990291-832B-4257-AB1D-D49323339118}", "TCLASS")
};

#undef VT_DECLARER_TYPE
}  // namespace methodes

// The method classes of the simple types, TMethodesX over methodes::X:
// TMethodesBooleen, TMethodesInteger, TMethodesCardinal, TMethodesInt64,
// TMethodesReal, TMethodesSingle, TMethodesDateTime, TMethodesString,
// TMethodesWideString, TMethodesObject, TMethodesInterface, TMethodesClass.
#define VT_METHODES_SIMPLES(X) using TMethodes##X = _METHODES_Classe<methodes::X>;
VT_METHODES_SIMPLES(Booleen) VT_METHODES_SIMPLES(Integer) VT_METHODES_SIMPLES(Cardinal) VT_METHODES_SIMPLES(Int64)
VT_METHODES_SIMPLES(Real) VT_METHODES_SIMPLES(Single) VT_METHODES_SIMPLES(DateTime) VT_METHODES_SIMPLES(String)
VT_METHODES_SIMPLES(WideString) VT_METHODES_SIMPLES(Object) VT_METHODES_SIMPLES(Interface) VT_METHODES_SIMPLES(Class)
#undef VT_METHODES_SIMPLES

}  // namespace vt
