#pragma once
// The C library's locale set for the time of a test, as the toolkit sets it
// from a French planner's environment when the application starts (printf
// then writes "0,5", strtod stops at "."); the former one put back after.
// tools/setup generates fr_FR.UTF-8, so that a test run under the machine's
// default locale still meets the French one.

#include <clocale>
#include <string>

namespace vt::essai {

class LocaleC {
 public:
  explicit LocaleC(const char* nom = "fr_FR.UTF-8") : avant_(std::setlocale(LC_ALL, nullptr)) {
    actif_ = std::setlocale(LC_ALL, nom) != nullptr;
  }
  ~LocaleC() { std::setlocale(LC_ALL, avant_.c_str()); }
  LocaleC(const LocaleC&) = delete;
  LocaleC& operator=(const LocaleC&) = delete;
  bool Active() const { return actif_; }

 private:
  std::string avant_;
  bool actif_ = false;
};

}  // namespace vt::essai
