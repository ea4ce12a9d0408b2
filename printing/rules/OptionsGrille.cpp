/*
 * Saves the grid options to a property set and restores them, and turns line widths from
 * millimetres into device pixels. Charger and Sauver each run the base class's routine first, then
 * go through their own keys, with the rendering fields under "RenduGrille.". Most values pass
 * through the typed ValeurProp conversions, while three byte options travel as one-byte blobs
 * through LireOctetBrut and EcrireOctetBrut. The two routines list their keys separately, so a new
 * saved option needs the same key and the same kind in both. The width methods need a current unit
 * converter, since they go through ConvertisseurRequis.
 */
#include "printing/rules/OptionsGrille.h"

#include <algorithm>
#include <cstring>

#include "foundation/text/Format.h"

namespace vt {

void EcrireOctetBrut(TProprietes& p, std::string_view cle, uint8_t v) { EcrireBrut(p, cle, &v, 1); }
void LireOctetBrut(const TProprietes& p, std::string_view cle, uint8_t& v) { LireBrut(p, cle, &v, 1); }

// The bytes go in just as they lie in memory, with no type or field layout recorded beside them,
// so the reader must ask for the same representation that was written here.
void EcrireBrut(TProprietes& p, std::string_view cle, const void* octets, uint32_t taille) {
  p.DefinirValeur(cle, ValeurPropDepuisBlob(octets, taille));
}
void LireBrut(const TProprietes& p, std::string_view cle, void* octets, size_t taille) {
  TypeValeurProp valeur;
  // Leaving before octets is touched is what lets the caller's default survive a missing key.
  if (!p.Chercher(cle, valeur)) return;
  // The kind is tested before the copy: another kind would not carry its value in blob. The
  // message gives the expected kind, then the one found.
  if (valeur.genre != tvBlob)
    throw EExceptionProprieteTypeMismatch(
        Format(Proprietes_RS_TypeMismatch_DD.Texte(), {int(tvBlob), int(valeur.genre)}));
  // The smaller of the two sizes bounds the copy on both sides. With 4 bytes stored and 8 asked
  // for, the last 4 bytes of octets keep their values; with 8 stored and 4 asked for, the rest of
  // the blob is ignored.
  std::memcpy(octets, valeur.blob.data(), std::min(taille, valeur.blob.size()));
}

namespace {

// Divides by 10 because the converter takes centimetres. At 300 dpi, 0.3 mm gives 3.54 and so 4
// pixels; at 96 dpi, 0.1 mm gives 0.38, which rounds to 0 and is raised to 1 so that the line
// still shows.
int32_t EnPixels(long double millimetres) {
  return std::max(ConvertisseurRequis().CentimetresVersPixelsX(millimetres / 10), 1);
}

}  // namespace

// Horizontal resolution serves for this width and the three below, whichever way the line runs.
// The result follows the current converter and is worked out again at each call.
int32_t TRenduGrille::EpaisseurCours() const { return EnPixels(LargeurCadreCours); }
int32_t TRenduGrille::EpaisseurDemiPension() const { return EnPixels(LargeurDemiPension); }
int32_t TRenduGrille::EpaisseurBandeComplementaire() const { return EnPixels(LargeurBandeComplementaire); }
int32_t TRenduGrille::EpaisseurHoraires() const { return EnPixels(LargeurHoraires); }

// Takes ownership of the course rendering; the default argument leaves RenduCours null.
TOptionsImprimableGrille::TOptionsImprimableGrille(std::unique_ptr<TRenduCours> renduCours)
    : RenduCours(std::move(renduCours)) {}

// Overwrites the fields whose keys are present, so values set beforehand act as defaults.
// JoursUtiles is the exception, being rebuilt from nothing. If a value of the wrong kind raises an
// error, the fields read before it keep their new values.
void TOptionsImprimableGrille::Charger(const TProprietes& p) {
  TOptionsImprimable::Charger(p);
  TRenduGrille& r = RenduGrille;
  auto entier = ValeurPropVersInteger;
  auto booleen = ValeurPropVersBoolean;
  auto cardinal = ValeurPropVersCardinal;
  SiPresente(p, "NbGrillesMaxParPage", NbGrillesMaxParPage, entier);
  SiPresente(p, "OptimiserNbGrillesParPage", OptimiserNbGrillesParPage, booleen);
  SiPresente(p, "AutoriserSautPageAnticipe", AutoriserSautPageAnticipe, booleen);
  SiPresente(p, "HorairesAffiches", HorairesAffiches, entier);
  // The position bytes are blobs, unlike HorairesAffiches just above, which is also a byte but is
  // stored as an integer. Swapping the readers would meet the wrong kind.
  LireOctetBrut(p, "PositionsHoraire", PositionsHoraire);
  LireOctetBrut(p, "PositionsTranche", PositionsTranche);
  SiPresente(p, "IgnorerGrillesVides", IgnorerGrillesVides, booleen);
  SiPresente(p, "RenduGrille.SeulementHorairesUtiles", r.SeulementHorairesUtiles, booleen);
  SiPresente(p, "RenduGrille.SeulementTranchesUtiles", r.SeulementTranchesUtiles, booleen);
  SiPresente(p, "RenduGrille.HeureDebut", r.HeureDebut, cardinal);
  SiPresente(p, "RenduGrille.HeureFin", r.HeureFin, cardinal);
  // Days are numbered by their rank; none stored means every day.
  r.JoursUtiles.clear();
  // The number in the key is a place in the list and the value is the day itself. Jour0 = 0, Jour1
  // = 2, Jour2 = 4 gives {0, 2, 4}; a missing number is skipped without ending the search.
  for (int n = 0; n <= 6; ++n) {
    TypeValeurProp v;
    if (p.Chercher("RenduGrille.JoursUtiles.Jour" + std::to_string(n), v)) r.JoursUtiles.push_back(cardinal(v));
  }
  if (r.JoursUtiles.empty()) r.JoursUtiles = {0, 1, 2, 3, 4, 5, 6};
  SiPresente(p, "RenduGrille.HorairesEnLignes", r.HorairesEnLignes, booleen);
  SiPresente(p, "RenduGrille.QuadrillerFond", r.QuadrillerFond, booleen);
  SiPresente(p, "RenduGrille.EncadrerTranches", r.EncadrerTranches, booleen);
  SiPresente(p, "RenduGrille.EncadrerHoraires", r.EncadrerHoraires, booleen);
  SiPresente(p, "RenduGrille.DemiPension", r.DemiPension, booleen);
  SiPresente(p, "RenduGrille.CouleurCoursUni", r.CouleurCoursUni, entier);
  LireOctetBrut(p, "RenduGrille.Disponibilites", r.Disponibilites);
  SiPresente(p, "PiedGrilles", PiedGrilles, ValeurPropVersString);
  SiPresente(p, "AutoriserRepetitionGrilles", AutoriserRepetitionGrilles, booleen);
  SiPresente(p, "PoliceTranches.TailleSouhaitee", PoliceTranches.TailleSouhaitee, entier);
  SiPresente(p, "PoliceTranches.TailleMin", PoliceTranches.TailleMin, entier);
  SiPresente(p, "PoliceTranches.Nom", PoliceTranches.Nom, ValeurPropVersString);
  SiPresente(p, "LargeurMaxTranche", LargeurMaxTranche, ValeurPropVersExtended);
}

// Line widths, PoliceHoraires, StyleTranches and the lunch break bounds are not written, and
// Charger leaves them alone, so they keep whatever the object holds.
void TOptionsImprimableGrille::Sauver(TProprietes& p) const {
  TOptionsImprimable::Sauver(p);
  const TRenduGrille& r = RenduGrille;
  p.DefinirValeur("NbGrillesMaxParPage", ValeurPropDepuisInteger(NbGrillesMaxParPage));
  p.DefinirValeur("OptimiserNbGrillesParPage", ValeurPropDepuisBoolean(OptimiserNbGrillesParPage));
  p.DefinirValeur("AutoriserSautPageAnticipe", ValeurPropDepuisBoolean(AutoriserSautPageAnticipe));
  p.DefinirValeur("IgnorerGrillesVides", ValeurPropDepuisBoolean(IgnorerGrillesVides));
  p.DefinirValeur("HorairesAffiches", ValeurPropDepuisInteger(HorairesAffiches));
  EcrireOctetBrut(p, "PositionsHoraire", PositionsHoraire);
  EcrireOctetBrut(p, "PositionsTranche", PositionsTranche);
  p.DefinirValeur("RenduGrille.SeulementHorairesUtiles", ValeurPropDepuisBoolean(r.SeulementHorairesUtiles));
  p.DefinirValeur("RenduGrille.SeulementTranchesUtiles", ValeurPropDepuisBoolean(r.SeulementTranchesUtiles));
  p.DefinirValeur("RenduGrille.HeureDebut", ValeurPropDepuisCardinal(r.HeureDebut));
  p.DefinirValeur("RenduGrille.HeureFin", ValeurPropDepuisCardinal(r.HeureFin));
  // Numbers the days by their place in the list, matching the search for Jour0 to Jour6 in
  // Charger.
  for (size_t i = 0; i < r.JoursUtiles.size(); ++i)
    p.DefinirValeur("RenduGrille.JoursUtiles.Jour" + std::to_string(i), ValeurPropDepuisCardinal(r.JoursUtiles[i]));
  p.DefinirValeur("RenduGrille.HorairesEnLignes", ValeurPropDepuisBoolean(r.HorairesEnLignes));
  p.DefinirValeur("RenduGrille.EncadrerTranches", ValeurPropDepuisBoolean(r.EncadrerTranches));
  p.DefinirValeur("RenduGrille.EncadrerHoraires", ValeurPropDepuisBoolean(r.EncadrerHoraires));
  p.DefinirValeur("RenduGrille.DemiPension", ValeurPropDepuisBoolean(r.DemiPension));
  p.DefinirValeur("RenduGrille.QuadrillerFond", ValeurPropDepuisBoolean(r.QuadrillerFond));
  // The colour is unsigned but its key holds a signed integer; Charger casts it back to uint32_t.
  // The default 0xAFFFFF is stored as 11534335.
  p.DefinirValeur("RenduGrille.CouleurCoursUni", ValeurPropDepuisInteger(int32_t(r.CouleurCoursUni)));
  EcrireOctetBrut(p, "RenduGrille.Disponibilites", r.Disponibilites);
  p.DefinirValeur("PiedGrilles", ValeurPropDepuisString(PiedGrilles));
  p.DefinirValeur("AutoriserRepetitionGrilles", ValeurPropDepuisBoolean(AutoriserRepetitionGrilles));
  p.DefinirValeur("PoliceTranches.TailleSouhaitee", ValeurPropDepuisInteger(PoliceTranches.TailleSouhaitee));
  p.DefinirValeur("PoliceTranches.TailleMin", ValeurPropDepuisInteger(PoliceTranches.TailleMin));
  p.DefinirValeur("PoliceTranches.Nom", ValeurPropDepuisString(PoliceTranches.Nom));
  p.DefinirValeur("LargeurMaxTranche", ValeurPropDepuisExtended(LargeurMaxTranche));
}

}  // namespace vt
