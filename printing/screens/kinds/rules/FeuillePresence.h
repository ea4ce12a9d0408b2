#pragma once
// The attendance sheet's heading and its students, without widgets.

#include <cstdint>
#include <string>
#include <vector>

namespace vt::feuillepresence {

// "<subject> du <weekday> <dates> de <start> à <end>", followed by " " and
// `suite` on a page that continues the sheet.
std::string TexteEntete(const std::string& matiere, const std::string& jour, const std::string& dates,
                        const std::string& debut, const std::string& fin, const std::string& suite = {});

// The students of the course's classes, TD groups and options: each once,
// by ascending number (the sheet's order, not the names').
std::vector<uint32_t> ElevesUniques(const std::vector<std::vector<uint32_t>>& parRessource);

}  // namespace vt::feuillepresence
