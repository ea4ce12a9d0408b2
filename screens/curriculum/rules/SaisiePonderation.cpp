/*
 * Keeps a weighting in two forms, a value and the fraction typed for it, and updates one from the
 * other. Typing a numerator or denominator recomputes the value but leaves the fraction as typed,
 * while a decimal or a new value rewrites the fraction in reduced form.
 */
#include "screens/curriculum/rules/SaisiePonderation.h"

namespace vt {

namespace {

// Leading spaces are skipped but trailing ones are refused. The length limit, which counts leading
// zeros, also keeps std::stoull within range.
bool Chiffres(const std::string& t, size_t maximum, uint64_t& valeur) {
  size_t debut = t.find_first_not_of(' ');
  if (debut == std::string::npos) return false;
  const std::string s = t.substr(debut);
  if (s.size() > maximum || s.find_first_not_of("0123456789") != std::string::npos) return false;
  valeur = std::stoull(s);
  return true;
}

}  // namespace

void TSaisiePonderation::SetValeur(uint32_t valeur) {
  valeur_ = valeur;
  const auto f = ReduirePonderation(valeur);
  numerateur_ = std::to_string(f.Numerateur);
  denominateur_ = std::to_string(f.Denominateur);
}

void TSaisiePonderation::Recalculer() {
  uint32_t v = 0;
  // When the fraction gives no value, the previous one stays although the new digits are kept.
  if (ValeurDeFraction(std::stoull(numerateur_), std::stoull(denominateur_), v)) valeur_ = v;
}

bool TSaisiePonderation::SaisirNumerateur(const std::string& texte) {
  uint64_t n = 0;
  if (!Chiffres(texte, 6, n)) return false;
  // Rewriting the number drops leading zeros, so "007" becomes "7" and ApercuVisible can compare
  // texts.
  numerateur_ = std::to_string(n);
  Recalculer();
  return true;
}

bool TSaisiePonderation::SaisirDenominateur(const std::string& texte, std::string& refus) {
  uint64_t d = 0;
  if (!Chiffres(texte, 5, d)) return false;
  if (d == 0) {
    refus = EcrSaisiePonderationDivisionParZero.Texte();
    return false;
  }
  denominateur_ = std::to_string(d);
  Recalculer();
  return true;
}

bool TSaisiePonderation::SaisirDecimal(const std::string& texte) {
  uint32_t v = 0;
  if (!ValeurDeDecimal(texte, v)) return false;
  // The entry stops at 999.999.
  if (v > 999999u * ValeurUnite / 1000) return false;
  SetValeur(v);
  return true;
}

bool TSaisiePonderation::ApercuVisible() const {
  const auto f = ReduirePonderation(valeur_);
  if (f.Denominateur == 1) return true;
  // A typed 2/4 differs from its reduced 1/2, so the preview shows; 3/4 does not.
  return std::to_string(f.Numerateur) != numerateur_ || std::to_string(f.Denominateur) != denominateur_;
}

bool TSaisiePonderation::PeutValider(std::string& refus) const {
  if (!TropGrande()) return true;
  refus = EcrSaisiePonderationValeurTropGrande.Texte();
  return false;
}

}  // namespace vt
