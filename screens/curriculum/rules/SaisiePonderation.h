#pragma once
// What the entry of one weighting decides, without its window: the fraction
// typed, the value it gives and the reduced form shown beside it.

#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"
#include "screens/curriculum/rules/FormatsPonderation.h"

namespace vt {

VT_TEXTE(EcrSaisiePonderationDivisionParZero, "Division par zéro impossible.")
VT_TEXTE(EcrSaisiePonderationValeurTropGrande, "La pondération ne peut dépasser 10.")
VT_TEXTE(SupAffPonderationLaPonderationSelectionnee, "la pondération sélectionnée ?")
VT_TEXTE(SupAffPonderationLesPonderationsSelectionnees, "les pondérations sélectionnées ?")
VT_TEXTE(SupAffPonderationUnePonderationSur, "Une pondération sur")
VT_TEXTE(SupAffPonderationPonderationsSur, "pondérations sur")
VT_TEXTE(SupAffPonderationCettePonderationEstUtilisee, "cette pondération est utilisée.")
VT_TEXTE(SupAffPonderationCesPonderationsSontUtilisees, "ces pondérations sont utilisées.")
VT_TEXTE(SupAffPonderationSuppressionImpossible, "La pondération par défaut ne peut être supprimée.")

class TSaisiePonderation {
 public:
  uint32_t Valeur() const noexcept { return valeur_; }
  // A new value: the fraction shown becomes its reduced fraction.
  void SetValeur(uint32_t valeur);
  const std::string& Numerateur() const noexcept { return numerateur_; }
  const std::string& Denominateur() const noexcept { return denominateur_; }
  // A typed numerator (at most 6 digits); false leaves everything as it was.
  bool SaisirNumerateur(const std::string& texte);
  // A typed denominator (at most 5 digits); 0 is refused with
  // EcrSaisiePonderationDivisionParZero in `refus`.
  bool SaisirDenominateur(const std::string& texte, std::string& refus);
  // A typed decimal value (at most 999.999).
  bool SaisirDecimal(const std::string& texte);
  // The reduced form is shown when the value is whole, or when the fraction
  // typed is not already reduced.
  bool ApercuVisible() const;
  // Too large a value is drawn red and refused at validation.
  bool TropGrande() const noexcept { return valeur_ > ValeurPonderationMaximale; }
  // False with EcrSaisiePonderationValeurTropGrande in `refus`.
  bool PeutValider(std::string& refus) const;

 private:
  void Recalculer();
  uint32_t valeur_ = ValeurUnite;
  std::string numerateur_ = "1";
  std::string denominateur_ = "1";
};

}  // namespace vt
