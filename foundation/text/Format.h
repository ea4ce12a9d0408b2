#pragma once
// Format: the safe formatter of user texts. The pattern (often a translated
// text) can only read the arguments given: a directive that does not match its
// argument, or one past the last argument, raises EConvertError; nothing is
// ever passed to printf's variadic machinery.
//
// Directives: "%" ["index:"] ["-"] [width] ["." precision] type, with the types
// d (signed), u (unsigned), x (hexadecimal), e, f, g, n (grouped thousands),
// m (as n), s (text), p (address), and "%%" for a percent sign. Width and
// precision may be "*", taken from the next (integer) argument.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace vt {

class TArgFormat {
 public:
  enum class Genre { Entier, NonSigne, Reel, Texte, Adresse };

  template <class T>
    requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char>)
  TArgFormat(T v) : genre_(Genre::Entier), entier_(int64_t(v)) {}
  template <class T>
    requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
  TArgFormat(T v) : genre_(Genre::NonSigne), nonSigne_(uint64_t(v)) {}
  TArgFormat(bool v) : genre_(Genre::Entier), entier_(v ? 1 : 0) {}
  TArgFormat(double v) : genre_(Genre::Reel), reel_(v) {}
  TArgFormat(float v) : genre_(Genre::Reel), reel_(v) {}
  TArgFormat(const char* v) : genre_(Genre::Texte), texte_(v ? v : "") {}
  TArgFormat(const std::string& v) : genre_(Genre::Texte), texte_(v) {}
  TArgFormat(std::string_view v) : genre_(Genre::Texte), texte_(v) {}
  TArgFormat(const void* v) : genre_(Genre::Adresse), nonSigne_(uint64_t(uintptr_t(v))) {}

  Genre genre_;
  int64_t entier_ = 0;
  uint64_t nonSigne_ = 0;
  double reel_ = 0;
  std::string_view texte_;
};

std::string Format(std::string_view motif, std::initializer_list<TArgFormat> args);

}  // namespace vt
