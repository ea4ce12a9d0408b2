#pragma once
// The print key: the code of a tab of the main work group, the code of one
// of its displays and an optional variant, joined by full stops
// ("PROFESSEURS.COURSRESSOURCE.IMPCOURSDERESSOURCE").

#include <string>
#include <vector>

namespace vt {

// An empty part after the first is left out together with its full stop.
std::string ConstruireCle(const std::vector<std::string>& parties);
// The non-empty parts of a key, in order.
std::vector<std::string> DecouperCle(const std::string& cle);

}  // namespace vt
