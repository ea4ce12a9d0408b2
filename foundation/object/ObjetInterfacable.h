#pragma once
// TObjetInterfacable, the reference-counted base object, and its companions:
// TListeObjetsInterfacable, TObjetInterfacableExtensible, TCustomInstanciateur,
// TClasseNonInstanciable and TClasseFinalisable with FinaliserClasses.
//
// Counts are plain integers: an object and its references belong to one
// thread at a time.

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/object/Classe.h"
#include "foundation/object/Interface.h"
#include "foundation/object/ListeObjets.h"

namespace vt {

struct IAvecConteneur : IInterface {
  VT_INTERFACE(IAvecConteneur, "{9F05F894-1D75-4419-9290-49726A62FAA8}")
  virtual bool AttacherConteneur(IInterface* conteneur) = 0;
};

struct IInterfaceExtensible : IInterface {
  VT_INTERFACE(IInterfaceExtensible, "{E9500582-8844-43F5-AF12-3923B0E5892D}")
  virtual bool AjouterExtension(const TGUID& guid, IAvecConteneur* extension) = 0;
};

struct IInstanciateur : IInterface {
  VT_INTERFACE(IInstanciateur, "{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}")
  virtual TObject* CreerInstance() = 0;
  virtual IPtr<IInterface> CreerInterface() = 0;
};

// Lists the interfaces a class adds, after VT_CLASSE. Queries look at the
// class's own list first, then at its parent's. The counting methods of the
// new interfaces' IInterface are the parent's.
#define VT_INTERFACES(...)                                                              \
 public:                                                                                \
  bool ChercherInterface(const ::vt::TGUID& iid, void** obj) override {                 \
    if (::vt::ChercherParmi<Soi, __VA_ARGS__>(this, iid, obj)) return true;             \
    return Herite::ChercherInterface(iid, obj);                                         \
  }                                                                                     \
  VT_COMPTAGE_HERITE()                                                                  \
                                                                                        \
 private:

// The same, for a class many units use: the header says
// VT_INTERFACES_HORS_LIGNE() after VT_CLASSE, and the class's source
// VT_INTERFACES_DEFINIES(Nom, interfaces...), so that the lookup and the
// counting forwards are generated there only.
#define VT_INTERFACES_HORS_LIGNE()                                                      \
 public:                                                                                \
  bool ChercherInterface(const ::vt::TGUID& iid, void** obj) override;                  \
  ::vt::HRESULT QueryInterface(const ::vt::TGUID& iid, void** obj) override;            \
  int32_t _AddRef() override;                                                           \
  int32_t _Release() override;                                                          \
                                                                                        \
 private:

#define VT_INTERFACES_DEFINIES(Nom, ...)                                                \
  bool Nom::ChercherInterface(const ::vt::TGUID& iid, void** obj) {                     \
    if (::vt::ChercherParmi<Nom, __VA_ARGS__>(this, iid, obj)) return true;             \
    return Herite::ChercherInterface(iid, obj);                                         \
  }                                                                                     \
  ::vt::HRESULT Nom::QueryInterface(const ::vt::TGUID& iid, void** obj) {               \
    return Herite::QueryInterface(iid, obj);                                            \
  }                                                                                     \
  int32_t Nom::_AddRef() { return Herite::_AddRef(); }                                  \
  int32_t Nom::_Release() { return Herite::_Release(); }

// The counting methods of a class that adds interfaces are its parent's.
#define VT_COMPTAGE_HERITE()                                                            \
  ::vt::HRESULT QueryInterface(const ::vt::TGUID& iid, void** obj) override {           \
    return Herite::QueryInterface(iid, obj);                                            \
  }                                                                                     \
  int32_t _AddRef() override { return Herite::_AddRef(); }                              \
  int32_t _Release() override { return Herite::_Release(); }

class TObjetInterfacable : public TObject, public IAvecConteneur {
  VT_CLASSE(TObjetInterfacable, TObject)
 public:
  explicit TObjetInterfacable(IInterface* controleur = nullptr, bool libererAZero = false) noexcept;
  TObjetInterfacable(const TObjetInterfacable&) = delete;
  TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;
  ~TObjetInterfacable() override;

  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override;
  int32_t _Release() override;
  // _Release that accepts a nil object, answering -1 for it.
  static int32_t Relacher(TObjetInterfacable* objet) noexcept;

  // Looks iid up among the interfaces of the class; *obj receives an added
  // reference when found, nullptr otherwise.
  virtual bool ChercherInterface(const TGUID& iid, void** obj);

  bool AttacherConteneur(IInterface* conteneur) override;

  // Frees the object now when nothing references it; otherwise makes the last
  // release free it.
  void Liberer();

  // This object's identity as IInterface (uncounted).
  IInterface* Identite() noexcept { return static_cast<IInterface*>(static_cast<IAvecConteneur*>(this)); }

  int32_t CompteReferences() const noexcept { return compte_; }
  IInterface* Controleur() const noexcept { return controleur_; }
  bool LibererAZero() const noexcept { return libererAZero_; }
  void DefinirLibererAZero(bool v) noexcept { libererAZero_ = v; }
  bool ConstructionTerminee() const noexcept { return constructionTerminee_; }

  void ApresConstruction() override { constructionTerminee_ = true; }
  void AvantDestruction() override { libererAZero_ = false; }

 private:
  int32_t compte_ = 0;
  IInterface* controleur_;  // weak: no reference of its own
  bool libererAZero_;
  bool constructionTerminee_ = false;
  // Releases of ours in progress through the controller: a release nested in
  // another (the container freeing itself and its extensions) leaves the
  // freeing to the outer one, so the object is freed once.
  uint16_t releasesEnCours_ = 0;
  bool liberationDifferee_ = false;
};

// A list of objects usable through IInterface; it counts nothing and lives
// until it is freed explicitly.
class TListeObjetsInterfacable : public TObjectList, public IInterface {
  VT_CLASSE(TListeObjetsInterfacable, TObjectList)
 public:
  explicit TListeObjetsInterfacable(bool possedeObjets = true, IInterface* controleur = nullptr)
      : TObjectList(possedeObjets), controleur_(controleur) {}
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

 private:
  IPtr<IInterface> controleur_;  // strong
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public IInterfaceExtensible {
  VT_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TObjetInterfacableExtensible() override;
  VT_COMPTAGE_HERITE()

  bool AjouterExtension(const TGUID& guid, IAvecConteneur* extension) override;
  bool ChercherInterface(const TGUID& iid, void** obj) override;
  int32_t NombreExtensions() const noexcept { return int32_t(extensions_.size()); }

 private:
  // Extensions by interface GUID, in GUID order (ComparerGuid).
  std::vector<std::pair<TGUID, IPtr<IInterface>>> extensions_;
};

// Base of every class factory; factories die with their last reference.
class TCustomInstanciateur : public TObjetInterfacable, public IInstanciateur {
  VT_CLASSE(TCustomInstanciateur, TObjetInterfacable)
  VT_INTERFACES_HORS_LIGNE()
 public:
  explicit TCustomInstanciateur(TClass classe);
  TClass Classe() const noexcept { return classe_; }
  // Default: an instance made by the class reference's factory.
  TObject* CreerInstance() override;
  // The new object's IInterface, nil when none was made or it has no IInterface.
  IPtr<IInterface> CreerInterface() override;

 private:
  TClass classe_;
};

// Static classes: used only through their class methods.
class TClasseNonInstanciable : public TObject {
  VT_CLASSE(TClasseNonInstanciable, TObject)
 public:
  // Adds a finalisable class to the classes finalised at program end, once.
  static void EnregistrerFinalisation(const TClasseObjet& classe);
};

class TClasseFinalisable : public TClasseNonInstanciable {
  VT_CLASSE(TClasseFinalisable, TClasseNonInstanciable)
 public:
  struct Metaclasse : TClasseObjet {
    using TClasseObjet::TClasseObjet;
    virtual void Finaliser() const = 0;
  };
  template <class T>
  struct ImplMetaclasse : Metaclasse {
    using Metaclasse::Metaclasse;
    void Finaliser() const override { T::Finaliser(); }
  };
  // Frees the singletons the class holds.
  static void Finaliser() {}
};

// Finalises the registered classes, first registered first; a Finaliser may
// register more, up to the initial count plus 101 calls. The program calls it
// at the end of main, before any static object is destroyed: a singleton may
// be held by a static object, which must still be alive when it is freed.
void FinaliserClasses();

// Generated once, in ObjetInterfacable.cpp.
VT_CLASSE_EXTERNE(TObjetInterfacable)
VT_CLASSE_EXTERNE(TListeObjetsInterfacable)
VT_CLASSE_EXTERNE(TObjetInterfacableExtensible)
VT_CLASSE_EXTERNE(TCustomInstanciateur)
VT_CLASSE_EXTERNE(TClasseNonInstanciable)
VT_CLASSE_EXTERNE(TClasseFinalisable)

}  // namespace vt
