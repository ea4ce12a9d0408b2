#pragma once
// The suites the internal menu runs, built on demand: the services' tests and
// the solver's. Nothing is gathered from a registry, so that the order of the
// classes is always the one written here.

#include <memory>

#include "diagnostics/testframework/CadreTests.h"

namespace vt {

class TTestsServices {
 public:
  static std::unique_ptr<TTestSuite> Suite();
};

class TTestsCalcul {
 public:
  static std::unique_ptr<TTestSuite> Suite();
};

}  // namespace vt
