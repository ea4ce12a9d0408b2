#pragma once
// The programme print's rules, without widgets: which programme starts a new
// page and the title of a programme's list.

#include <cstdint>
#include <string>
#include <vector>

namespace vt::impprogramme {

struct TSautsDePage {
  bool apresEnseignant = false;
  bool apresProgramme = false;  // only together with the previous one
};
// For each programme (its teacher, in print order): whether its list starts
// a new page.
std::vector<bool> NouvellesPages(const std::vector<uint32_t>& enseignants, TSautsDePage sauts);

// "teacher - programme", then " [linked teachers - subject]" when both are
// given, then " " and the continued mark on a later page.
std::string TitreProgramme(const std::string& enseignant, const std::string& programme,
                           const std::string& enseignantsLies, const std::string& matiere, bool suite,
                           const std::string& texteSuite);

}  // namespace vt::impprogramme
