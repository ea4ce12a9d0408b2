#pragma once
// What the calculation and solver windows ask of the program: the solver's
// drivers over the open base, the current user's options, weeks and right,
// the hour figures, and the course screens: the course sheet window, hidden
// while a placement window is shown, and shown again through the sheet's
// screen hooks (EcransFicheCours).

#include <cstdint>
#include <string>

#include "solver/ports/PortsCalcul.h"

namespace vt {

// The teaching hours (in places) of the courses by state, as the
// calculation window shows them. Only courses visible on the processed
// weeks and kept by the working filter are counted, fathers and unplaceable
// courses left out; so is a course none of whose potential weeks is among
// the weeks and unlocked. A course counts its duration times its weeks: a
// placed or fixed course its course weeks, another one the weeks it still
// asks for (all of them when superposable, else no more than its potential
// weeks hold), within the weeks it is placed on.
TFiguresHeures CompterHeuresCours(const TypeDomaineHebdomadaire& semaines, bool fractionnerFixes);

class TPortCalculateurProgramme : public IPortCalculateur {
 public:
  TypeDomaineHebdomadaire SemainesTraitees() override;
  TOptionsCalcul Options() override;
  void DefinirFractionnerFixes(bool valeur) override;
  void DefinirReinitialiserFamille(bool valeur) override;
  TFiguresHeures CompterHeures(const TypeDomaineHebdomadaire& semaines) override;
  void PlacerAutomatiquement(IProgressionCalculCours& progression, uint32_t drapeaux,
                             const TypeDomaineHebdomadaire& semaines) override;
  void ActualiserApresCalcul(uint32_t coursEnEchec) override;
  void ReinitialiserEchecs(const TypeDomaineHebdomadaire& semaines) override;
  void ResoudreEchecs(IProgressionSolutionneur& progression, const TypeDomaineHebdomadaire& semaines) override;
  int64_t VolumeEchecs(const TypeDomaineHebdomadaire& semaines, bool fractionnerFixes) override;
  std::vector<std::string> RaisonsDesEchecs(const TypeDomaineHebdomadaire& semaines) override;
  int32_t PlacesParHeure() override;
  std::string TexteDuree(double demiHeures) override;
  bool FicheCoursVisible() override;
  void AfficherFicheCours(bool visible) override;
  TParametresUtilisateur* ParametresUtilisateur() override;
  bool DroitPlacementAutomatique() override;
};

// The program's one port, over which its calculation windows are made.
IPortCalculateur& PortCalculateurProgramme();

}  // namespace vt
