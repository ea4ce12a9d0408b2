#pragma once
// A set of hooks that the program installs at start (or a test in its
// place) while other threads may call them: each read is a copy taken under
// the lock, so that a hook runs outside it and may install others.
//
//   VT_INSTANCE_STATIQUE(Installes, TCrochetsPartages<TCrochetsPatience>)
//   if (auto c = Installes().Lire(&TCrochetsPatience::Patienter)) c(texte, routine);

#include <mutex>
#include <utility>

namespace vt {

template <class T>
class TCrochetsPartages {
 public:
  // Puts `crochets` in place; answers those that were.
  T Installer(T crochets) {
    std::lock_guard garde(verrou_);
    std::swap(crochets_, crochets);
    return crochets;
  }
  T Lire() const {
    std::lock_guard garde(verrou_);
    return crochets_;
  }
  template <class F>
  F Lire(F T::*membre) const {
    std::lock_guard garde(verrou_);
    return crochets_.*membre;
  }

 private:
  mutable std::mutex verrou_;
  T crochets_;
};

}  // namespace vt
