#include "screens/resources/rules/CellulesRessources.h"

#include <cctype>
#include <cstring>

#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"

namespace vt {

TypeRessourceXi& RessourceEnSaisie() {
  static TypeRessourceXi enSaisie{};
  return enSaisie;
}

void ViderRessourceEnSaisie() { RessourceEnSaisie() = TypeRessourceXi{}; }

void CopierRessourceCouranteEnSaisie() {
  const uint32_t courante = XiRessource ? XiArticleCourant(XiRessource) : 0;
  if (courante == 0 || !TRessource::Lire(courante, RessourceEnSaisie())) ViderRessourceEnSaisie();
}

std::string TexteRessourceProtegee(const std::string& libelle, const std::string& proprietaire) {
  return CellulesRes_AccesA.Texte() + " " + libelle + " " + CellulesRes_EstProtege.Texte() + " " + proprietaire + " " +
         CellulesRes_PeutLEditer.Texte();
}

std::optional<uint32_t> LireNombreSaisi(std::string_view texte, uint32_t chiffres) {
  uint64_t valeur = 0;
  uint32_t lus = 0;
  for (char c : texte) {
    if (c == ' ') continue;
    if (!std::isdigit(static_cast<unsigned char>(c)) || ++lus > chiffres) return std::nullopt;
    valeur = valeur * 10 + uint64_t(c - '0');
  }
  if (lus == 0 || valeur > UINT32_MAX) return std::nullopt;
  return uint32_t(valeur);
}

int32_t BorneMaxJours(uint8_t quoi, int32_t joursOuvres) {
  switch (quoi) {
    case 0: return 364;
    case 1: return joursOuvres;
    default: return 2 * joursOuvres;
  }
}

std::string FormaterAvecNombre(const std::string& format, int64_t valeur) {
  const size_t p = format.find("%d");
  if (p == std::string::npos) return format + " " + std::to_string(valeur);
  return format.substr(0, p) + std::to_string(valeur) + format.substr(p + 2);
}

int32_t LongueurMinimaleMotDePasse(int32_t longueurStockee) { return longueurStockee > 0 ? longueurStockee : 12; }

}  // namespace vt
