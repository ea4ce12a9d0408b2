#pragma once
// The file a filled disk base (BaseSurDisque::BaseRemplie) writes, byte for
// byte, and the articles of a table as text: shared by the reading and the
// saving tests of a base's file.

#include <cstring>
#include <string>
#include <vector>

#include "base/temps/Grille.h"
#include "tests/base/BaseDisque.h"

namespace vt::essai {

inline const TypeVersion VersionLogiciel = TypeVersion::De("VELTARO", 7, 0, 7, 5);

inline std::string OctetsMemoire(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }

// The file of BaseRemplie, byte for byte.
inline std::string FichierAttendu() {
  const uint16_t version[] = {7, 0, 7};
  const std::string parametres = OctetsMemoire(version, 6) + Mot(PlacesParJour()) + Mot(HeuresParJour()) +
                                 std::string(8, '\0') + std::string("\x05\x00", 2) +
                                 Chaine("ESSAI") + Mot(60) + Mot(ValeurCanary) + Chaine("Planning") +
                                 Mot(ValeurCanary) + Mot(0x4E494603);
  const std::string cours = Mot(2) + Mot(2) + Stocke(1, 10, "lundi") + Stocke(2, 20, "mardi");
  const std::string salles = Mot(1) + Mot(1) + Stocke(1, 7, "B12");
  return std::string("\x0E\x0D\x01\x00", 4) + OctetsMemoire(&VersionLogiciel, sizeof VersionLogiciel) + Mot(3) +
         Chaine("PARAM") + Mot(uint32_t(parametres.size())) + parametres +  //
         Chaine("DATA") + Chaine("PARAMBASE") + Chaine("TNetParametresBaseVT") + Mot(0) +
         Chaine("DATA") + Chaine("COURS") + Chaine("TNetEssai") + Mot(uint32_t(cours.size())) + cours +
         Chaine("DATA") + Chaine("SALLE") + Chaine("TNetEssai") + Mot(uint32_t(salles.size())) + salles;
}

inline std::vector<std::string> Articles(TNetEssai* table) {
  std::vector<std::string> articles;
  TypeEssaiXi xi{};
  for (uint32_t rang = 1; XiLireRang(table->Xi(), 1, rang, &xi) != 0; ++rang)
    articles.push_back(std::to_string(xi.s.ident) + ":" + std::to_string(xi.s.code) + ":" +
                       std::string(xi.s.nom, strnlen(xi.s.nom, sizeof xi.s.nom)));
  return articles;
}

}  // namespace vt::essai
