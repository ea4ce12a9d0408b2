/*
 * Holds the single port that gives service tables to the prints, and answers with an empty table
 * while the matching function has not been installed.
 */
#include "printing/screens/kinds/EcrImpServiceSalle.h"

namespace vt {

TPortServicesImprimes& PortServicesImprimes() {
  static TPortServicesImprimes port;
  return port;
}

TTableServicesImprimee TableServicesImprimee(TypeGenreRessource genre) {
  const auto& table = PortServicesImprimes().Table;
  return table ? table(genre) : TTableServicesImprimee{};
}

TTableServicesImprimee TableServicesMatieresImprimee() {
  const auto& table = PortServicesImprimes().Matieres;
  return table ? table() : TTableServicesImprimee{};
}

}  // namespace vt
