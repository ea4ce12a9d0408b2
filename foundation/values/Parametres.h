#pragma once
// Typed parameters: small serialisable objects carrying one value of one
// type, with a name, an ownership flag and an integer tag. Each published
// property of a TSerializable is held in one parameter; typed arrays take and
// give elements through them.
//
// Every parameter class is an instance of one template, _PARAM_Classe, over
// the per-type methods of its value type, which decide emptying, releasing,
// text, writing and reading. Registering a parameter class links its value
// type to it, so that a property's type finds the class that holds it.

#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/services/Trace.h"
#include "foundation/values/LiensMetaInfo.h"
#include "foundation/values/Methodes.h"
#include "foundation/values/NomGabarit.h"

namespace vt {

class TCustomParametre;

struct IInstanciateurParametre : IInterface {
  VT_INTERFACE(IInstanciateurParametre, "{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}")
  virtual TCustomParametre* Creer(const std::string& nom, bool collecte) = 0;
};

class TClasseParametre : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;
  // The virtual constructor of named parameters; collected when asked, never
  // freed at zero references.
  virtual TCustomParametre* CreateNomme(const std::string& nom, bool collecte) const = 0;
  virtual IPtr<IMetaInfo> MetaInfoValeur() const = 0;
  // Two TInstanciateurParametre: under IInstanciateur and IInstanciateurParametre.
  void EnregistrerInstanciateurs(IMetaInfo* meta) const override;
  // Also links the value type to this class, unless the type has one already.
  IPtr<IMetaInfoClasse> CompleterMetaInfo() const override;
};

class TCustomParametre : public TObjetSerialisable, public IValeurSerialisable, public ITracable {
  VT_CLASSE(TCustomParametre, TObjetSerialisable)
  VT_INTERFACES(IValeurSerialisable, ITracable)
 public:
  using Metaclasse = TClasseParametre;
  template <class T>
  struct ImplMetaclasse : ImplClasseSerialisable<T, Metaclasse> {
    using ImplClasseSerialisable<T, Metaclasse>::ImplClasseSerialisable;
    TCustomParametre* CreateNomme(const std::string& nom, bool collecte) const override {
      if constexpr (std::is_abstract_v<T>) return nullptr;
      else return T::CreateNomme(nom, collecte);
    }
    IPtr<IMetaInfo> MetaInfoValeur() const override { return T::MetaInfoValeur(); }
  };

  using TObjetSerialisable::TObjetSerialisable;

  std::string Nom;
  // The parameter owns its value: an object value is freed when replaced or
  // when the parameter goes.
  bool LibererValeur = false;
  // Carried and written with the parameter.
  int32_t Etiquette = 0;

  // The value alone (IValeurSerialisable).
  void EcrireValeur(IFormatter* formateur, TClasseFormat format) override = 0;
  void LireValeur(IFormatter* formateur, TClasseFormat format) override = 0;
  // Copies Nom and LibererValeur; instances then copy the value of a source of
  // their own class (EInvalidCast for another).
  virtual void Assign(TCustomParametre* source);
  // The address of the value, to read or write it in place.
  virtual void* AdresseValeur() = 0;
  static IPtr<IMetaInfo> MetaInfoValeur() { return nullptr; }

  // The serialisable prefix, Nom, LibererValeur, Etiquette, then the value.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;

  std::string TracerProprietes(TCustomTraceur*) override { return {}; }
  std::string TracerParametres(uint8_t, TCustomTraceur*) override { return {}; }
  // Tracer: the class block around the value's text; the name does not appear.
  VT_TRACE_ACTIVE_PROPRE
  std::string EnTexte() override { return GetTraceActive() ? Tracer(0, nullptr) : std::string(); }

  const TClasseParametre& ClasseParametre() const noexcept {
    return static_cast<const TClasseParametre&>(ClassType());
  }

 private:
  bool traceActive_ = true;
};

template <class Methodes, NomGabarit NomClasse>
class _PARAM_Classe : public TCustomParametre {
  VT_CLASSE_NOMMEE(_PARAM_Classe, TCustomParametre, NomClasse.texte)
 public:
  using Type = typename Methodes::Type;
  using TCustomParametre::TCustomParametre;
  ~_PARAM_Classe() override { Methodes::Vider(valeur_, LibererValeur); }

  static _PARAM_Classe* CreateNomme(const std::string& nom, bool collecte) {
    auto* p = Nouveau<_PARAM_Classe>(collecte, false, nullptr);
    p->Nom = nom;
    return p;
  }
  // A temporary carrying the value as it is: unnamed, registered with the
  // collector of its thread.
  static _PARAM_Classe* CreateValeur(Type valeur) {
    auto* p = CreateNomme(std::string(), true);
    p->valeur_ = std::move(valeur);
    return p;
  }

  const Type& GetValeur() const noexcept { return valeur_; }
  // Releases the previous value first when the parameter owns it.
  void SetValeur(Type valeur) {
    Methodes::Vider(valeur_, LibererValeur);
    valeur_ = std::move(valeur);
  }
  void* AdresseValeur() override { return &valeur_; }
  static IPtr<IMetaInfo> MetaInfoValeur() { return Methodes::MetaInfo(); }

  void Assign(TCustomParametre* source) override {
    auto* s = dynamic_cast<_PARAM_Classe*>(source);
    if (!s) throw EInvalidCast("Transtypage incorrect : " + ClassName());
    TCustomParametre::Assign(source);
    valeur_ = s->valeur_;
    // A shared object keeps one owner: the source.
    if constexpr (std::is_same_v<Type, TObject*>) LibererValeur = false;
  }

  void EcrireValeur(IFormatter* formateur, TClasseFormat format) override {
    Methodes::Ecrire(valeur_, formateur, format);
  }
  void LireValeur(IFormatter* formateur, TClasseFormat format) override {
    valeur_ = Methodes::Lire(formateur, format);
  }

  std::string TracerProprietes(TCustomTraceur* traceur) override {
    return GetTraceActive() ? Methodes::EnTexte(valeur_, 0, traceur) : std::string();
  }

 private:
  Type valeur_{};
};

// The parameters of the simple types, TParametreX over TMethodesX, named
// "TParametreX": TParametreObject, TParametreBooleen, TParametreCardinal,
// TParametreInt64, TParametreInteger, TParametreReal, TParametreSingle,
// TParametreString, TParametreDateTime, TParametreWideString,
// TParametreInterface, TParametreClass.
#define VT_PARAMETRE_SIMPLE(X) using TParametre##X = _PARAM_Classe<TMethodes##X, "TParametre" #X>;
VT_PARAMETRE_SIMPLE(Object) VT_PARAMETRE_SIMPLE(Booleen) VT_PARAMETRE_SIMPLE(Cardinal) VT_PARAMETRE_SIMPLE(Int64)
VT_PARAMETRE_SIMPLE(Integer) VT_PARAMETRE_SIMPLE(Real) VT_PARAMETRE_SIMPLE(Single) VT_PARAMETRE_SIMPLE(String)
VT_PARAMETRE_SIMPLE(DateTime) VT_PARAMETRE_SIMPLE(WideString) VT_PARAMETRE_SIMPLE(Interface) VT_PARAMETRE_SIMPLE(Class)
#undef VT_PARAMETRE_SIMPLE

// Generated once, in Parametres.cpp: every unit that reads or writes a
// parameter would otherwise generate its class, its metaclass and its table
// of virtual methods again.
#define VT_PARAMETRE_EXTERNE(X)                                      \
  extern template class _PARAM_Classe<TMethodes##X, "TParametre" #X>; \
  VT_CLASSE_EXTERNE(_PARAM_Classe<TMethodes##X, "TParametre" #X>)
VT_PARAMETRE_EXTERNE(Object) VT_PARAMETRE_EXTERNE(Booleen) VT_PARAMETRE_EXTERNE(Cardinal) VT_PARAMETRE_EXTERNE(Int64)
VT_PARAMETRE_EXTERNE(Integer) VT_PARAMETRE_EXTERNE(Real) VT_PARAMETRE_EXTERNE(Single) VT_PARAMETRE_EXTERNE(String)
VT_PARAMETRE_EXTERNE(DateTime) VT_PARAMETRE_EXTERNE(WideString) VT_PARAMETRE_EXTERNE(Interface) VT_PARAMETRE_EXTERNE(Class)
#undef VT_PARAMETRE_EXTERNE

class TInstanciateurParametre : public TCustomInstanciateur, public IInstanciateurParametre {
  VT_CLASSE(TInstanciateurParametre, TCustomInstanciateur)
  VT_INTERFACES(IInstanciateurParametre)
 public:
  explicit TInstanciateurParametre(TClass classe) : TCustomInstanciateur(classe) {}
  TCustomParametre* Creer(const std::string& nom, bool collecte) override;
  TObject* CreerInstance() override { return Creer(std::string(), false); }
};

}  // namespace vt
