/*
 * Converts a weighting between its value, counted in 36000ths, and the texts shown or typed for
 * it. FormaterPonderation picks one of ten layouts, with ReduirePonderation behind the fractions
 * and Decimal3 behind the decimals, while the two ValeurDe functions go the other way. These
 * answer true even for a value that is too large, so the caller still has to compare it with
 * ValeurPonderationMaximale. The default format and the separator are shared and changed through
 * their references, which alters the texts of later calls.
 */
#include "screens/curriculum/rules/FormatsPonderation.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Format.h"
#include "foundation/text/Nombres.h"

namespace vt {

TFractionPonderation ReduirePonderation(uint32_t valeur) {
  TFractionPonderation f{valeur, ValeurUnite};
  // The loop ends even for 0, because the denominator runs out of factors: 0 becomes 0/1, and
  // 54000/36000 becomes 3/2.
  for (uint32_t d : {2u, 3u, 5u})
    while (f.Numerateur % d == 0 && f.Denominateur % d == 0) {
      f.Numerateur /= d;
      f.Denominateur /= d;
    }
  return f;
}

uint8_t& FormatPonderationParDefaut() { return EtatsEcransParametres().FormatPonderations; }

VT_INSTANCE_STATIQUE_VALEUR(SeparateurDecimalPonderation, char, ',')

namespace {

std::string Decimal3(uint32_t valeur) {
  std::string t = Format("%.3f", {double(valeur) / ValeurUnite});
  // Whatever separator the formatter writes, the program's own one is shown.
  for (char& c : t)
    if (c == '.' || c == ',') c = SeparateurDecimalPonderation();
  return t;
}

}  // namespace

std::string FormaterPonderation(uint32_t v, uint8_t format) {
  if (format == 0) format = FormatPonderationParDefaut();
  // An hour is 36000 tenths of a second and a minute 600: 54321 gives h = 1, m = 30 and t = 321,
  // that is 32 s and 1 tenth.
  const int64_t h = v / ValeurUnite;
  const int64_t m = (v - ValeurUnite * h) / 600;
  const int64_t t = int64_t(v) - ValeurUnite * h - 600 * m;
  switch (format) {
    case 1: return std::to_string(v);
    case 2: return std::to_string(uint64_t(v) * 60 / ValeurUnite);
    case 3:
      if (t % 10 != 0) return Format(SupAffPonderationFormatHMSD.Texte(), {h, m, t / 10, t % 10});
      if (t / 10 != 0) return Format(SupAffPonderationFormatHMS.Texte(), {h, m, t / 10});
      // Without seconds the text shortens to that of format 4, so 54000 reads 1h30 in both.
      [[fallthrough]];
    case 4:
      if (m == 0) return Format(SupAffPonderationFormatH.Texte(), {h});
      return Format(SupAffPonderationFormatHM.Texte(), {h, m});
    case 5: return std::to_string(v) + "/" + std::to_string(ValeurUnite);
    case 6: {
      const auto f = ReduirePonderation(v);
      return f.Denominateur == 1 ? std::to_string(f.Numerateur)
                                 : std::to_string(f.Numerateur) + "/" + std::to_string(f.Denominateur);
    }
    case 7: return std::to_string(ReduirePonderation(v).Numerateur);
    case 8: return std::to_string(ReduirePonderation(v).Denominateur);
    case 9: return Decimal3(v);
    case 10: {
      // Exact in thousandths when v × 1000 is a multiple of 36000.
      const bool approche = (uint64_t(v) * 1000) % ValeurUnite != 0;
      return Decimal3(v) + (approche ? MarqueValeurApprochee : "");
    }
    default: return {};
  }
}

bool ValeurDeFraction(uint64_t numerateur, uint64_t denominateur, uint32_t& valeur) {
  if (denominateur == 0) return false;
  // The entry caps the numerator at 6 digits, but a caller may not: keep the
  // product from wrapping.
  if (numerateur > std::numeric_limits<uint64_t>::max() / ValeurUnite) {
    valeur = ValeurPonderationMaximale + 1;
    return true;
  }
  // Multiplying first keeps the fraction: 3/2 gives 54000, where dividing first would give 36000.
  const uint64_t v = numerateur * ValeurUnite / denominateur;
  valeur = v > std::numeric_limits<uint32_t>::max() ? ValeurPonderationMaximale + 1 : uint32_t(v);
  return true;
}

bool ValeurDeDecimal(const std::string& texte, uint32_t& valeur) {
  std::string t = texte;
  for (char& c : t)
    if (c == SeparateurDecimalPonderation() || c == ',') c = '.';
  if (t.empty() || t.find_first_not_of("0123456789.") != std::string::npos ||
      t.find('.') != t.rfind('.') || t == ".")
    return false;
  double lu = 0;
  if (!LireNombreDecimal(t, lu)) return false;
  const double x = lu * ValeurUnite;
  // Testing before the cast keeps the rounded value within 32 bits; the negated form also catches
  // a NaN.
  if (!(x < 4294967295.0)) {
    valeur = ValeurPonderationMaximale + 1;
    return true;
  }
  valeur = uint32_t(std::nearbyint(x));  // the default rounding mode: halves to even
  return true;
}

}  // namespace vt
