#pragma once
// The rows of the parts list of the selected students: the diplomas they
// belong to, the TD and options they follow under each, and after a closing
// header the TD and options of diplomas none of them belongs to; each row
// counts the students that have it. No widgets.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrAffLstPartiesHorsDiplome, "Hors diplôme")

struct TLignePartiesEleves {
  // The sort keys: the diploma's name (the header's letters after it), then
  // for parts after the header their diploma's name, the partition's name
  // (options after every TD), the part's name.
  std::string Cles[4];
  uint32_t Nombre = 0;     // the selected students that have it
  uint32_t Ressource = 0;  // 0 for the closing header
  bool Option = false;
  bool Diplome = false;  // a diploma row, or the closing header
  uint32_t DiplomeDeLaPartie = 0;
};

// The letters that sort the options after the TD and the parts of other
// diplomas after all.
inline constexpr const char* ClesEnFin = "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz";

std::vector<TLignePartiesEleves> LignesPartiesEleves(const std::vector<uint32_t>& eleves);

}  // namespace vt
