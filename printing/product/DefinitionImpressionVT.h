#pragma once
// The application's print definitions: the table from each print key to the
// class of its print screen and to the property set that keeps that
// screen's settings between runs and sessions, the keys whose print can be
// mailed, the settings shared by every print, and their block of the
// per-user parameters stream (one property tree). The main menu's answers
// and the opening of screens come with the graphical definitions above.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/serialisation/Flux.h"
#include "foundation/services/Version.h"
#include "printing/DefinitionImpression.h"
#include "printing/product/rules/OptionsCommunes.h"

namespace vt {

// The property set of a screen that keeps no settings.
inline constexpr const char* kImpAucunePropriete = "ImpAucunePropriete";
// The settings of the manual export, which has no print key.
inline constexpr const char* kImpExportManuel = "ImpExportManuelVerdane";
inline constexpr const char* kClePropsImpression = "PropsImpression";
inline constexpr const char* kClePropsImpressionCommunes = "PropsImpressionCommunes";

// One row of the table.
struct TDefFormImpression {
  std::string ClasseFiche;
  std::string IdentifiantProprietes;
};

class TDefinitionImpressionClientSW : public TDefinitionImpression {
 public:
  TDefinitionImpressionClientSW();
  ~TDefinitionImpressionClientSW() override;

  // Appends the row under the key built from the parts, then declares its
  // property set.
  void DeclarerFiche(const std::string& classeFiche, const std::vector<std::string>& parties,
                     const std::string& identifiantProprietes);
  void DeclarerEnvoi(const std::vector<std::string>& parties);
  // False for an empty identifier, the no-settings one or one already there.
  bool DeclarerProprietes(const std::string& identifiant);
  // Null when the key is not registered.
  const TDefFormImpression* ChercherDefinition(const std::string& cle) const;
  // The set of a declared identifier, made empty on first request; null for
  // the no-settings identifier and an undeclared one. The set stays the
  // definitions': a screen fills it and never frees it.
  TProprietes* ProprietesImpression(const std::string& identifiant);
  // Every set freed (the identifiers stay), the shared settings back to
  // their defaults; before the per-user parameters are read again.
  void Reinitialiser();
  // The print block at the stream's position; false instead of raising.
  bool Sauver(TStream& flux);
  // For a stream written by that version; false instead of raising, the
  // settings already taken kept.
  bool Charger(TStream& flux, const TypeVersion& version);

  TOptionsImpressionCommun& OptionsCommunes() noexcept { return *communes_; }
  const TOptionsImpressionCommun& OptionsCommunes() const noexcept { return *communes_; }
  const std::vector<std::pair<std::string, TDefFormImpression>>& Definitions() const noexcept { return definitions_; }
  const std::vector<std::string>& ClesEnvoi() const noexcept { return clesEnvoi_; }
  std::vector<std::string> IdentifiantsProprietes() const;
  bool EstEnvoi(const std::string& cle) const;

 private:
  struct TJeu {
    std::string Identifiant;
    std::unique_ptr<TProprietes> Proprietes;
  };
  TJeu* Jeu(const std::string& identifiant);
  // The layouts of 4.0.99 up to 5.0.99: four trees of the older print
  // families, then the shared one from 5.0.0.3.
  void ConvertirAncienneDisposition(TStream& flux, const TypeVersion& version);
  void PrendreSousArbre(TProprietes& arbre, const std::string& nom, const std::string& cle);

  std::vector<std::pair<std::string, TDefFormImpression>> definitions_;
  std::vector<std::string> clesEnvoi_;
  std::vector<TJeu> jeux_;
  std::unique_ptr<TOptionsImpressionCommun> communes_;
};

// The definitions of the application; the program installs its own class
// at start (before any per-user parameters are read).
TDefinitionImpressionClientSW& DefinitionImpressionApplication();
void FixerDefinitionImpressionApplication(std::unique_ptr<TDefinitionImpressionClientSW> definition);

// The per-user stream's print block through the application's definitions.
void InstallerDefinitionImpression();

}  // namespace vt
