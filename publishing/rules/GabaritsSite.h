#pragma once
// The site's static files as the program carries them: the index page and
// the kind pages (with their tags), the two style sheets and the page script.

#include <string_view>

namespace vt {

std::string_view GabaritIndex();
// "#GROUPE" stands for the kind's group code.
std::string_view GabaritGenre();

}  // namespace vt
