// Reads arbitrary bytes as RTF under small bounds: nothing may crash,
// overflow or allocate beyond the bounds. What reads is written again, and
// what we write must read back to the same document.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "messaging/rules/Rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  vt::TLimitesLectureRtf limites;
  limites.ProfondeurGroupes = 40;
  limites.OctetsImages = 1 << 16;
  vt::TDocumentRtf document;
  if (!vt::LireRtf(std::string_view(reinterpret_cast<const char*>(donnees), taille), document, limites)) return 0;
  const std::string ecrit = vt::EcrireRtf(document);
  vt::TDocumentRtf relu;
  vt::TLimitesLectureRtf larges;
  larges.ProfondeurGroupes = 100;
  if (!vt::LireRtf(ecrit, relu, larges) || vt::EcrireRtf(relu) != ecrit) std::abort();
  return 0;
}
