#pragma once
// The painter's state (pen, brush, font, clip, transform) saved for a scope
// and put back at its end, whatever way the drawing leaves it.

#include <QPainter>

namespace vt {

class TEtatPeintreSauve {
 public:
  explicit TEtatPeintreSauve(QPainter& p) : p_(p) { p_.save(); }
  ~TEtatPeintreSauve() { p_.restore(); }
  TEtatPeintreSauve(const TEtatPeintreSauve&) = delete;
  TEtatPeintreSauve& operator=(const TEtatPeintreSauve&) = delete;

 private:
  QPainter& p_;
};

}  // namespace vt
