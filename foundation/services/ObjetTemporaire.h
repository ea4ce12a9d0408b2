#pragma once
// Temporary objects: objects made for the length of one operation, registered
// at creation with the collector of their thread, which frees them at the next
// idle pass. An object that must outlive the pass is taken back with
// SetCollecte(false) and then belongs to its owner (or to its reference count).
// The collector sets the object's mark as it takes or releases it.

#include <cstdint>

#include "foundation/object/ObjetInterfacable.h"

namespace vt {

struct IObjetTemporaire : IInterface {
  VT_INTERFACE(IObjetTemporaire, "{397ECA05-205C-468F-B884-4B81E979DA40}")
  virtual bool GetCollecte() = 0;
  virtual void SetCollecte(bool valeur) = 0;
};

// The collector sets the mark of an object it takes or releases.
struct IMarquageCollecte : IInterface {
  VT_INTERFACE(IMarquageCollecte, "{8638122B-7032-4D53-891D-9CAB88D654E1}")
  virtual void MarquerCollecte(bool valeur) = 0;
};

class TObjetTemporaire : public TObjetInterfacable, public IMarquageCollecte, public IObjetTemporaire {
  VT_CLASSE(TObjetTemporaire, TObjetInterfacable)
  VT_INTERFACES_HORS_LIGNE()
 public:
  // Registered with the collector when collecte is set.
  explicit TObjetTemporaire(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr);
  ~TObjetTemporaire() override;

  bool GetCollecte() override { return collecte_; }
  // Registers (true) or takes back (false); nothing when unchanged. The mark
  // itself is set by the collector through MarquerCollecte.
  void SetCollecte(bool valeur) override;
  void MarquerCollecte(bool valeur) override { collecte_ = valeur; }
  bool Collecte() const noexcept { return collecte_; }

  // A registered object takes itself out of its collector before it goes.
  void AvantDestruction() override;

 private:
  bool collecte_ = false;
};

// Generated once, in ObjetTemporaire.cpp.
VT_CLASSE_EXTERNE(TObjetTemporaire)

}  // namespace vt
