/*
 * Keeps the one-list-a-diploma choice among a print's saved properties, next to those of the base
 * options, and supplies the diploma counts.
 */
#include "printing/screens/kinds/FicheImpressionParDiplome.h"

#include "foundation/serialisation/Proprietes.h"

namespace vt {

std::array<uint32_t, 3> DecomptesDiplomes() { return DecomptesDuGenreRessource(kGenreDiplomesParDiplome); }

void TOptionsParDiplome::Charger(const TProprietes& p) {
  TOptionsImprimableListe::Charger(p);
  // A missing key leaves the option as it stands, false on a fresh object.
  if (p.Existe("UneListeParDiplome")) UneListeParDiplome = p.LireBoolean("UneListeParDiplome", UneListeParDiplome);
}

void TOptionsParDiplome::Sauver(TProprietes& p) const {
  TOptionsImprimableListe::Sauver(p);
  p.DefinirValeur("UneListeParDiplome", ValeurPropDepuisBoolean(UneListeParDiplome));
}

}  // namespace vt
