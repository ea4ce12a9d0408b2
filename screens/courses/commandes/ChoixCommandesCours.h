#pragma once
// The choices the commands on the sheet's courses ask for that the course
// screens answer themselves: a record picked among the names of a table
// (typologies, subjects), the courses of a resource and its label.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vt {

// The row picked among (number, text) lines in the selection window; false
// when closed without a choice or when there is no line.
bool ChoisirParmiLignes(const std::string& titre, const std::vector<std::pair<uint32_t, std::string>>& lignes,
                        uint32_t& choix);
// The subjects in the user's list format, in table order (not the
// placeholder of courses without subject).
std::vector<std::pair<uint32_t, std::string>> LignesMatieres();
// Fills ChoisirMatiere, CoursDeLaRessource, LibelleRessource and CoursPermutables of
// TPortsCommandesCours.
void InstallerChoixCommandesCours();

}  // namespace vt
