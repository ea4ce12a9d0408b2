#pragma once
// The configuration of a base ("CFG"): establishment-wide switches (links
// between classes, modules and cursus, follow-up of web pages, the
// apprenticeship-centre mode, management by students and headcounts), the
// web publication file, traces and journals, the default SMS country code,
// and three values carried as they were read (two day numbers and a flag).
//
// Stored after the set's name: LIENSELONAUTRESCLASSES, MODULESETCURSUSACTIVES,
// SUIVIMODIFICATIONPAGEHTML, ACTIVATIONCFA, NOMFICHIERCOMPLETHTML,
// GESTIONPARELEVES, GESTIONEFFECTIFSAISI, CONSERVERTRACE,
// JOURSCONSERVATIONJOURNAUX, the two day numbers, INDICATIFSMSDEFAUT (files
// from 7.0.2 on) and the carried flag (from 7.0.7 on). The establishment
// name and OLDEFFECTIFDESCOURSCALCULE are set by the reader of older blocks.

#include <cstdint>
#include <functional>
#include <string>

#include "database/bases/ParametresBase.h"

namespace vt {

VT_TEXTE(ParametresConfiguration_RS_CalculTauxOccupation, "Calcul des taux d'occupation")

inline constexpr const char* NomParametresConfiguration = "CFG";

// The full name of a file.
class TNomFichierComplet {
 public:
  TNomFichierComplet() = default;
  explicit TNomFichierComplet(std::string nom) : Nom(std::move(nom)) {}
  // With its dot; empty when there is none.
  std::string Extension() const;
  std::string Nom;
};

// The web publication's main page.
class TNomFichierCompletHTML : public TNomFichierComplet {
 public:
  using TNomFichierComplet::TNomFichierComplet;
  // Its folder without the trailing separator; empty for a bare name.
  std::string Dossier() const;
  // The user's data folder, "Dossier_HTML/", the base's name without folder,
  // extension and trailing blanks, then "/index.htm".
  static std::string NomParDefaut(const std::string& nomFichierBase);
};

// What the apprenticeship-centre mode asks of the upper layers when it is
// switched on a loaded base: preparing its families, and recomputing the
// occupation rates (under a wait screen).
struct TPortsConfiguration {
  std::function<void(TNetBase* base, bool actif)> PreparerFamillesCFA;
  std::function<void(const std::string& texteAttente)> RecalculerTauxOccupation;
};
void InstallerPortsConfiguration(TPortsConfiguration ports);
const TPortsConfiguration& PortsConfiguration();

class TParametresConfiguration : public TParametresBaseVT {
  VT_PARAMETRES_BASE(TParametresConfiguration)

  void ModifierLiensSelonAutresClasses(bool valeur);
  void ModifierModulesEtCursusActives(bool valeur);
  void ModifierSuiviModificationPageHTML(bool valeur);
  void ModifierActivationCFA(bool valeur);
  void ModifierNomEtablissement(const std::string& valeur);
  void ModifierFichierHTML(const std::string& valeur);
  void ModifierGestionParEleves(bool valeur);
  void ModifierGestionEffectifSaisi(bool valeur);
  void ModifierConserverTrace(bool valeur);
  void ModifierJoursConservationJournaux(uint32_t valeur);
  void ModifierIndicatifSMSDefaut(const std::string& valeur);
  // Both day numbers when either differs; not journalled.
  void ModifierDatesFormateurs(uint32_t premier, uint32_t dernier);
  // Set by the reader of older blocks.
  void DefinirEffectifDesCoursCalculeAncien(bool valeur) { oldEffectifDesCoursCalcule_ = valeur; }

  bool LienSelonAutresClasses() const noexcept { return lienSelonAutresClasses_; }
  bool ModulesEtCursusActives() const noexcept { return modulesEtCursusActives_; }
  bool SuiviModificationPageHTML() const noexcept { return suiviModificationPageHTML_; }
  bool ActivationCFA() const noexcept { return activationCFA_; }
  const std::string& NomEtablissementSPR() const noexcept { return nomEtablissementSPR_; }
  const TNomFichierCompletHTML& NomFichierCompletHTML() const noexcept { return nomFichierCompletHTML_; }
  bool ConserverTrace() const noexcept { return conserverTrace_; }
  uint32_t JoursConservationJournaux() const noexcept { return joursConservationJournaux_; }
  bool OldEffectifDesCoursCalcule() const noexcept { return oldEffectifDesCoursCalcule_; }
  bool GestionParEleves() const noexcept { return gestionParEleves_; }
  bool GestionEffectifSaisi() const noexcept { return gestionEffectifSaisi_; }
  const std::string& IndicatifSMSDefaut() const noexcept { return indicatifSMSDefaut_; }
  uint32_t PremierJourFormateurs() const noexcept { return premierJourFormateurs_; }
  uint32_t DernierJourFormateurs() const noexcept { return dernierJourFormateurs_; }
  bool DrapeauConserve() const noexcept { return drapeauConserve_; }

 private:
  bool lienSelonAutresClasses_ = false;
  bool modulesEtCursusActives_ = false;
  bool suiviModificationPageHTML_ = false;
  bool activationCFA_ = false;
  std::string nomEtablissementSPR_;
  TNomFichierCompletHTML nomFichierCompletHTML_;
  bool conserverTrace_ = false;
  uint32_t joursConservationJournaux_ = 5;
  bool oldEffectifDesCoursCalcule_ = true;
  bool gestionParEleves_ = true;
  bool gestionEffectifSaisi_ = true;
  std::string indicatifSMSDefaut_ = "+33";
  uint32_t premierJourFormateurs_ = 0;
  uint32_t dernierJourFormateurs_ = 0;
  bool drapeauConserve_ = false;
};

TParametresConfiguration* ParametresConfigurationDe(TNetBase* base);

}  // namespace vt
