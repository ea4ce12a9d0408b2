#pragma once
// A sorted set of class references, shared between holders and copied only
// before a change: the table evaluator keeps the constraint classes it has
// already met in one.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/object/Classe.h"

namespace vt {

class TEnsembleClassesTrie {
 public:
  // True when the class was absent.
  bool Ajouter(TClass classe) {
    const auto& v = Valeurs();
    auto it = std::lower_bound(v.begin(), v.begin() + nombre_, classe, Avant);
    if (it != v.begin() + nombre_ && *it == classe) return false;
    const std::ptrdiff_t position = it - v.begin();
    auto& w = Modifiable();
    if (nombre_ == w.size()) w.resize(w.size() + 6);
    std::move_backward(w.begin() + position, w.begin() + nombre_, w.begin() + nombre_ + 1);
    w[std::size_t(position)] = classe;
    ++nombre_;
    return true;
  }
  bool Contient(TClass classe) const {
    const auto& v = Valeurs();
    return std::binary_search(v.begin(), v.begin() + nombre_, classe, Avant);
  }
  std::size_t Nombre() const noexcept { return nombre_; }
  std::vector<TClass> EnTableau() const {
    const auto& v = Valeurs();
    return {v.begin(), v.begin() + nombre_};
  }

 private:
  static bool Avant(TClass a, TClass b) noexcept { return std::less<TClass>()(a, b); }
  const std::vector<TClass>& Valeurs() const {
    static const std::vector<TClass> vide;
    return valeurs_ ? *valeurs_ : vide;
  }
  std::vector<TClass>& Modifiable() {
    if (!valeurs_)
      valeurs_ = std::make_shared<std::vector<TClass>>();
    else if (valeurs_.use_count() > 1)
      valeurs_ = std::make_shared<std::vector<TClass>>(*valeurs_);
    return *valeurs_;
  }
  std::shared_ptr<std::vector<TClass>> valeurs_;
  std::size_t nombre_ = 0;
};

}  // namespace vt
