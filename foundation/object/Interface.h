#pragma once
// Interfaces of the object model: IInterface with QueryInterface, _AddRef and
// _Release; one GUID per interface; IPtr, the counted reference.
//
// As in COM, every interface derives from IInterface along a single
// non-virtual chain, so that a pointer to any interface is also a valid
// IInterface pointer at the same address: code that stores "some interface"
// (extensions, associations) keeps it as IInterface*. A class implementing
// several interfaces has one IInterface sub-object per chain; the counting
// methods are implemented once and override them all (VT_INTERFACES forwards
// them). Plain pointers (I*) are uncounted references; IPtr<I> counts.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "foundation/object/Guid.h"

namespace vt {

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = int32_t(0x80004002u);

// Declares an interface's identity inside its body.
#define VT_INTERFACE(Nom, TexteGuid)                                  \
 public:                                                              \
  using InterfaceDeclaree = Nom;                                      \
  static constexpr ::vt::TGUID IID = ::vt::GuidDe(TexteGuid);

struct IInterface {
  VT_INTERFACE(IInterface, "{00000000-0000-0000-C000-000000000046}")
  // On success *obj receives a reference that the caller owns (it was added).
  virtual HRESULT QueryInterface(const TGUID& iid, void** obj) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;

 protected:
  ~IInterface() = default;
};

template <class I>
concept Interface = std::is_same_v<typename I::InterfaceDeclaree, I> &&
                    std::is_base_of_v<IInterface, I>;

template <class I>
class IPtr {
 public:
  IPtr() noexcept = default;
  IPtr(std::nullptr_t) noexcept {}
  // Takes a new reference on p.
  IPtr(I* p) noexcept : p_(p) {
    if (p_) p_->_AddRef();
  }
  IPtr(const IPtr& o) noexcept : IPtr(o.p_) {}
  IPtr(IPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class J>
    requires std::is_convertible_v<J*, I*>
  IPtr(const IPtr<J>& o) noexcept : IPtr(static_cast<I*>(o.get())) {}
  template <class J>
    requires std::is_convertible_v<J*, I*>
  IPtr(IPtr<J>&& o) noexcept : p_(o.Detacher()) {}
  ~IPtr() { reset(); }

  IPtr& operator=(const IPtr& o) noexcept {
    IPtr(o).swap(*this);
    return *this;
  }
  IPtr& operator=(IPtr&& o) noexcept {
    IPtr(std::move(o)).swap(*this);
    return *this;
  }
  IPtr& operator=(I* p) noexcept {
    IPtr(p).swap(*this);
    return *this;
  }
  IPtr& operator=(std::nullptr_t) noexcept {
    reset();
    return *this;
  }

  // Adopts a reference already counted for the caller.
  static IPtr Attacher(I* p) noexcept {
    IPtr r;
    r.p_ = p;
    return r;
  }
  // Gives up the reference without releasing it.
  I* Detacher() noexcept { return std::exchange(p_, nullptr); }

  void reset() noexcept {
    if (I* t = std::exchange(p_, nullptr)) t->_Release();
  }
  void swap(IPtr& o) noexcept { std::swap(p_, o.p_); }

  I* get() const noexcept { return p_; }
  I* operator->() const noexcept { return p_; }
  I& operator*() const noexcept { return *p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }

  // For an out parameter of QueryInterface: releases the current reference and
  // hands out the slot that receives the new one.
  void** Sortie() noexcept {
    reset();
    return reinterpret_cast<void**>(&p_);
  }

  // The interface J of the same object, or nil.
  template <Interface J>
  IPtr<J> Query() const noexcept {
    IPtr<J> r;
    if (p_) p_->QueryInterface(J::IID, r.Sortie());
    return r;
  }

  friend bool operator==(const IPtr& a, const IPtr& b) noexcept { return a.p_ == b.p_; }
  friend bool operator==(const IPtr& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

 private:
  I* p_ = nullptr;
};

// Whether obj offers interface J; when it does, out receives it.
template <Interface J, class I>
bool Supports(I* obj, IPtr<J>& out) noexcept {
  out.reset();
  if (!obj) return false;
  return obj->QueryInterface(J::IID, out.Sortie()) == S_OK && out;
}
template <Interface J, class I>
bool Supports(const IPtr<I>& obj, IPtr<J>& out) noexcept {
  return Supports(obj.get(), out);
}
template <Interface J, class I>
bool Supports(I* obj) noexcept {
  IPtr<J> r;
  return Supports(obj, r);
}

// ChercherInterface helper: finds iid among the interfaces Is of self. The
// reference handed out is added, as QueryInterface promises.
template <class Self, class... Is>
bool ChercherParmi(Self* self, const TGUID& iid, void** obj) {
  bool trouve = false;
  (void)((trouve = (iid == Is::IID) &&
                   ((*obj = static_cast<Is*>(self)), static_cast<Is*>(self)->_AddRef(), true)) ||
         ...);
  return trouve;
}

// The counted reference to IInterface is generated once, in ObjetInterfacable.cpp:
// nearly every unit holds one. Its members stay inline for the optimiser.
extern template class IPtr<IInterface>;

}  // namespace vt
