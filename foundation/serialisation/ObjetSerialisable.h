#pragma once
// Serialisable objects: the base of everything that is written through a
// formatter and created back by class name (TObjetSerialisable), and the
// exceptions that cross the network the same way (EExceptionSerialisable).
//
// A class's factories are attached to its meta-information the first time the
// class completes it (CompleterMetaInfo): on its first writing, or at its
// unit's start when streams may name it before any instance exists. Objects
// made by a factory are not collected and not freed at zero references: the
// reader owns them.

#include <string>
#include <type_traits>

#include "foundation/object/Exceptions.h"
#include "foundation/object/MetaInfo.h"
#include "foundation/serialisation/Formateur.h"
#include "foundation/services/ObjetTemporaire.h"

namespace vt {

class TObjetSerialisable;

// The class operations of serialisable classes.
class TClasseObjetSerialisable : public TClasseObjet {
 public:
  // Out of line: each family's metaclasses inherit them.
  TClasseObjetSerialisable(std::string_view nom, TClass parent, Fabrique fabrique,
                           std::span<const TDeclarationPropriete> proprietesPropres);
  ~TClasseObjetSerialisable() override;
  // The virtual constructor; nil for a class that cannot be made so.
  virtual TObjetSerialisable* Creer(bool collecte, bool libererAZero, IInterface* controleur) const = 0;
  // Attaches the class's factories to its meta-information.
  virtual void EnregistrerInstanciateurs(IMetaInfo* meta) const;
  // The class's meta-information, its factories registered when it has none yet.
  virtual IPtr<IMetaInfoClasse> CompleterMetaInfo() const;
};

// The virtual constructor of class T, for the metaclass family Base.
template <class T, class Base>
struct ImplClasseSerialisable : Base {
  using Base::Base;
  TObjetSerialisable* Creer(bool collecte, bool libererAZero, IInterface* controleur) const override {
    if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, bool, bool, IInterface*>)
      return Nouveau<T>(collecte, libererAZero, controleur);
    else
      return nullptr;
  }
};

class TObjetSerialisable : public TObjetTemporaire, public IContenuSerialisable, public ISerialisable {
  VT_CLASSE(TObjetSerialisable, TObjetTemporaire)
  VT_INTERFACES_HORS_LIGNE()
 public:
  using Metaclasse = TClasseObjetSerialisable;
  template <class T>
  struct ImplMetaclasse : ImplClasseSerialisable<T, Metaclasse> {
    using ImplClasseSerialisable<T, Metaclasse>::ImplClasseSerialisable;
  };

  // Every serialisable class can be made with these three values.
  explicit TObjetSerialisable(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr);
  ~TObjetSerialisable() override;

  // The collect flag; subclasses write their data after it.
  virtual void Ecrire(IFormatter* formateur, TClasseFormat format);
  // Reading the flag registers the object with its collector, or takes it back.
  virtual void Lire(IFormatter* formateur, TClasseFormat format);

  void EcrireContenu(IFormatter* formateur, TClasseFormat format) override;
  void LireContenu(IFormatter* formateur, TClasseFormat format) override;
  IPtr<IMetaInfo> MetaInfo() override;

  const TClasseObjetSerialisable& ClasseSerialisable() const noexcept {
    return static_cast<const TClasseObjetSerialisable&>(ClassType());
  }
};

struct IInstanciateurObjetSerialisable : IInterface {
  VT_INTERFACE(IInstanciateurObjetSerialisable, "{A664AAF8-770B-407F-A93F-BDA33DEF5137}")
  virtual TObjetSerialisable* CreerInstanceAvec(bool collecte, IInterface* controleur, bool libererAZero) = 0;
};

class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public IInstanciateurObjetSerialisable {
  VT_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur)
  VT_INTERFACES(IInstanciateurObjetSerialisable)
 public:
  explicit TInstanciateurObjetSerialisable(TClass classe) : TCustomInstanciateur(classe) {}
  // Not collected, not freed at zero references, no controller.
  TObject* CreerInstance() override { return CreerInstanceAvec(false, nullptr, false); }
  TObjetSerialisable* CreerInstanceAvec(bool collecte, IInterface* controleur, bool libererAZero) override;
};

// ---- Exceptions that travel ------------------------------------------------------

class EExceptionSerialisable;

class TClasseExceptionSerialisable : public TClasseObjet {
 public:
  // Out of line: each family's metaclasses inherit them.
  TClasseExceptionSerialisable(std::string_view nom, TClass parent, Fabrique fabrique,
                               std::span<const TDeclarationPropriete> proprietesPropres);
  ~TClasseExceptionSerialisable() override;
  virtual EExceptionSerialisable* Creer(const std::string& message) const = 0;
  virtual void EnregistrerInstanciateurs(IMetaInfo* meta) const;
  virtual IPtr<IMetaInfoClasse> CompleterMetaInfo() const;
};

// Carries its message through formatters. Its IInterface counts nothing: the
// exception machinery frees it.
class EExceptionSerialisable : public Exception, public IContenuSerialisable, public ISerialisable {
  VT_CLASSE(EExceptionSerialisable, Exception)
 public:
  using Metaclasse = TClasseExceptionSerialisable;
  template <class T>
  struct ImplMetaclasse : Metaclasse {
    using Metaclasse::Metaclasse;
    EExceptionSerialisable* Creer(const std::string& message) const override {
      if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, std::string>)
        return Nouveau<T>(message);
      else
        return nullptr;
    }
  };

  using Exception::Exception;

  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

  virtual void Ecrire(IFormatter* formateur, TClasseFormat format);
  virtual void Lire(IFormatter* formateur, TClasseFormat format);
  void EcrireContenu(IFormatter* formateur, TClasseFormat format) override { Ecrire(formateur, format); }
  void LireContenu(IFormatter* formateur, TClasseFormat format) override { Lire(formateur, format); }
  IPtr<IMetaInfo> MetaInfo() override;

  IInterface* Identite() noexcept { return static_cast<IContenuSerialisable*>(this); }
  const TClasseExceptionSerialisable& ClasseException() const noexcept {
    return static_cast<const TClasseExceptionSerialisable&>(ClassType());
  }
};

class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
  VT_CLASSE(TInstanciateurExceptionSerialisable, TCustomInstanciateur)
 public:
  explicit TInstanciateurExceptionSerialisable(TClass classe) : TCustomInstanciateur(classe) {}
  // The exception with an empty message, read into afterwards.
  TObject* CreerInstance() override;
  IPtr<IInterface> CreerInterface() override;
};

// Generated once, in ObjetSerialisable.cpp.
VT_CLASSE_EXTERNE(TObjetSerialisable)
VT_CLASSE_EXTERNE(TInstanciateurObjetSerialisable)
VT_CLASSE_EXTERNE(EExceptionSerialisable)
VT_CLASSE_EXTERNE(TInstanciateurExceptionSerialisable)

}  // namespace vt
