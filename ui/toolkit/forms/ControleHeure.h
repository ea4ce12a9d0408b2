#pragma once
// The check of a typed time of five characters "hhhmm" ("08h30", " 8h 5"):
// blanks stand for zeros, a lone hour digit moves to the units place, and all
// four digit places blank mean no time at all.

#include <string>

namespace vt {

// True when the text is a time from 00h00 to 23h59, or blank; the text then
// becomes its normal form ("08h05", or empty for a blank time).
bool HeureValide(std::string& texte);

}  // namespace vt
