#include "printing/screens/kinds/rules/ColonnesDebutCours.h"

namespace vt::impdebutcours {

bool ColonneOfferte(std::string_view id, uint8_t genre) {
  if (id == "ColBidonDC") return false;
  if (genre == 3 && id == "ColMatiereDC") return false;
  if (genre == 4 && id == "ColPromoDC") return false;
  return true;
}

bool ColonneObligatoire(std::string_view id, uint8_t genre) {
  return id == "ColDebutDC" || (genre == 3 && id == "ColPromoDC") || (genre == 4 && id == "ColMatiereDC");
}

TColonnesDebutCours PreparerColonnes(const std::vector<TColonneDebutCours>& choisies, int32_t largeurImprimable) {
  TColonnesDebutCours r;
  int32_t occupee = 0;
  for (const TColonneDebutCours& c : choisies) {
    if (c.Identifiant == "ColPeriodeDC") r.AvecPeriode = true;
    if (occupee + c.Largeur >= largeurImprimable) {
      r.Colonnes.push_back({c.Identifiant, largeurImprimable - occupee});
      break;
    }
    r.Colonnes.push_back(c);
    occupee += c.Largeur;
  }
  return r;
}

}  // namespace vt::impdebutcours
