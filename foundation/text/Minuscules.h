#pragma once
// ASCII letters lowered, every other byte kept as it is: file names, their
// extensions and the patterns that search them are compared without regard
// to case, and a UTF-8 sequence must come out unchanged.

#include <cctype>
#include <string>

namespace vt {

inline std::string Minuscules(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace vt
