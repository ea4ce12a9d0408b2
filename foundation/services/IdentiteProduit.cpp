/*
 * Holds the program's name and version numbers in one place and composes the text of a version
 * part by part, an empty part adding no separator.
 */
#include "foundation/services/IdentiteProduit.h"

#include <algorithm>

namespace vt {

void RemplirIdentiteProduit(TypeVersion& identite) { identite = TypeVersion::De("VELTARO", 7, 0, 7, 5); }

TypeVersion IdentiteProduit() {
  TypeVersion identite;
  RemplirIdentiteProduit(identite);
  return identite;
}

std::string ConstruireTexteVersion(const TypeVersion& version, bool avecNom, std::string_view edition,
                                   int32_t profondeur) {
  std::string texte;
  auto ajouter = [&](std::string_view partie) {
    if (partie.empty()) return;
    if (!texte.empty()) texte += ' ';
    texte += partie;
  };
  if (avecNom) ajouter(version.Nom.Texte());
  ajouter(edition);
  std::string nombres;
  const int32_t n = std::clamp(profondeur, 1, 4);
  for (int32_t i = 0; i < n; ++i) {
    if (i > 0) nombres += '.';
    nombres += std::to_string(version.Composantes[i]);
  }
  ajouter(nombres);
  return texte;
}

}  // namespace vt
