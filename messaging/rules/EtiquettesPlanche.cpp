/*
 * Works out how many labels go along one side of a sheet and how large they are, in whole tenths
 * of a millimetre. The count, the size and the space depend on one another, so whichever one the
 * user changes, the others are recomputed: TailleDepuisNombre starts from the count and
 * TailleSaisie from the size. Both fall back on NombreDepuisTaille when the labels would not fit.
 * The remaining functions bound a margin and convert between lengths or totals and their text.
 */
#include "messaging/rules/EtiquettesPlanche.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/text/Format.h"
#include "foundation/text/Nombres.h"
#include "foundation/text/Textes.h"

namespace vt::etiquettes {

namespace {
VT_TEXTE(FicheImpressionEtiquette_RS_TotalUne, "soit une seule étiquette")
VT_TEXTE(FicheImpressionEtiquette_RS_TotalPlusieurs, "soit un total de %d étiquettes")
}  // namespace

bool Tiennent(const TypeAxe& axe) {
  const int64_t espace = axe.Espace();
  if (espace <= 0) return false;
  // Cross-multiplied in 64 bits to stay in whole numbers: five labels of 202 on a space of 1000
  // give 101000 on both sides and still fit, while 203 does not.
  return 100 * int64_t(axe.Nombre) * axe.Taille <= 101 * espace;
}

int32_t NombreDepuisTaille(const TypeAxe& axe) {
  const int64_t total = axe.EspaceTotal();
  if (axe.Taille <= 0 || total <= 0) return 1;
  int32_t n = 1;
  for (;;) {
    const int64_t occupe = int64_t(n) * axe.Taille + int64_t(n - 1) * axe.Gouttiere;
    // Filled within 1 %: no further label.
    if (100 * std::llabs(occupe - total) <= total) break;
    const int64_t suivant = occupe + axe.Taille + axe.Gouttiere;
    // With a size of 505, no gutter and a space of 1000, the second label ends at 1010, exactly
    // the 1 % allowed, so the count becomes 2.
    if (100 * suivant > 101 * total) break;
    ++n;
  }
  return n;
}

TypeAjustement TailleDepuisNombre(const TypeAxe& axe) {
  TypeAjustement r;
  r.Nombre = NombreSaisi(axe.Nombre);
  TypeAxe a = axe;
  a.Nombre = r.Nombre;
  r.Taille = a.Espace() / r.Nombre;
  // Twenty labels on 1000 without gutters would measure 50 each: the size becomes 100 and the
  // count drops to 10.
  if (r.Taille < TailleMinimale) {
    r.Limite = true;
    r.Taille = a.Taille = TailleMinimale;
    r.Nombre = NombreDepuisTaille(a);
  }
  return r;
}

TypeAjustement TailleSaisie(const TypeAxe& axe, int32_t saisie) {
  TypeAjustement r;
  r.Nombre = NombreSaisi(axe.Nombre);
  // Keeps the upper bound from falling under the lower one when the margins leave less than 10 mm,
  // since std::clamp needs ordered bounds.
  const int32_t maximum = std::max(TailleMinimale, axe.EspaceTotal());
  r.Limite = saisie < TailleMinimale || saisie > axe.EspaceTotal();
  r.Taille = std::clamp(saisie, TailleMinimale, maximum);
  TypeAxe a = axe;
  a.Nombre = r.Nombre;
  a.Taille = r.Taille;
  if (!Tiennent(a)) r.Nombre = NombreDepuisTaille(a);
  return r;
}

int32_t MargeLimitee(int32_t saisie, int32_t opposee, int32_t cotePlusCourt) {
  // With a short side of 2100 and an opposite margin of 500, at most 1400 - 500 = 900 is left for
  // this one.
  const int32_t plafond = int32_t(int64_t(cotePlusCourt) * 2 / 3) - opposee;
  return std::max(0, std::min(saisie, plafond));
}

std::string TexteTotal(int32_t nombreX, int32_t nombreY) {
  const int64_t total = int64_t(nombreX) * nombreY;
  if (total == 1) return FicheImpressionEtiquette_RS_TotalUne.Texte();
  // The text comes from the language file: it is a pattern for the safe
  // formatter, never for printf.
  return Format(FicheImpressionEtiquette_RS_TotalPlusieurs.Texte(), {total});
}

std::string EnMillimetres(int32_t dixiemes) {
  char tampon[32];
  // The sign is written apart because -5 / 10 is 0 and would lose it.
  std::snprintf(tampon, sizeof tampon, "%s%02d%c%d", dixiemes < 0 ? "-" : "", std::abs(dixiemes) / 10,
                SeparateurDecimalAffiche, std::abs(dixiemes) % 10);
  return tampon;
}

bool LireMillimetres(const std::string& texte, int32_t& dixiemes) {
  const auto debut = texte.find_first_not_of(' ');
  if (debut == std::string::npos) return false;
  const auto fin = texte.find_last_not_of(' ');
  double mm = 0;
  // The limit on the value also keeps the product by ten within an int32_t.
  if (!LireNombreDecimal(std::string_view(texte).substr(debut, fin + 1 - debut), mm) || std::fabs(mm) > 1e6)
    return false;
  dixiemes = int32_t(std::lround(mm * 10));
  return true;
}

}  // namespace vt::etiquettes
