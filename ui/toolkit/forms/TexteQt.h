#pragma once
// The program's texts are UTF-8 std::string (a text key gives its current
// text); Qt shows QString. The screens convert with Q(...).

#include <QString>
#include <string>

#include "foundation/text/Textes.h"

namespace vt {

inline QString Q(const std::string& t) { return QString::fromStdString(t); }
inline QString Q(const TChaineRessource& t) { return QString::fromStdString(t.Texte()); }

}  // namespace vt
