#pragma once
// The defaults of the teachers' statutory service ("STPR"): whether
// contributions are counted per year, the default contribution, the default
// number of months, the T3 minimum, the T1 cycle, and the thresholds and
// maxima of weekly and annual overtime (durations in hundredths of an hour).
//
// Stored after the set's name: the yearly flag (1 byte) and the eight
// integers (4 bytes each) in that order. Each change journals its kind (0
// for the flag, 1 to 8 for the integers in order) with one unnamed value.

#include <cstdint>

#include "database/bases/ParametresBase.h"

namespace vt {

inline constexpr const char* NomParametresStatutProfesseur = "STPR";

class TParametresStatutProfesseur : public TParametresBaseVT {
  VT_PARAMETRES_BASE(TParametresStatutProfesseur)

  void ModifierApportEnAnnuel(bool valeur);
  void ModifierApportParDefaut(int32_t valeur) { ModifierEntier(1, valeur); }
  void ModifierNbMoisParDefaut(int32_t valeur) { ModifierEntier(2, valeur); }
  void ModifierT3MinParDefaut(int32_t valeur) { ModifierEntier(3, valeur); }
  void ModifierCycleT1(int32_t valeur) { ModifierEntier(4, valeur); }
  void ModifierSeuilHSS(int32_t valeur) { ModifierEntier(5, valeur); }
  void ModifierMaxHSS(int32_t valeur) { ModifierEntier(6, valeur); }
  void ModifierSeuilHSA(int32_t valeur) { ModifierEntier(7, valeur); }
  void ModifierMaxHSA(int32_t valeur) { ModifierEntier(8, valeur); }

  bool ApportEnAnnuel = true;
  int32_t ApportParDefaut = 0;
  int32_t NbMoisParDefaut = 12;
  int32_t T3MinParDefaut = 18450;
  int32_t CycleT1 = 3;
  int32_t SeuilHSS = 3500;
  int32_t MaxHSS = 300;
  int32_t SeuilHSA = 143500;
  int32_t MaxHSA = 13000;

 private:
  // The integer of kind 1 to 8.
  int32_t& Entier(int32_t genre);
  void ModifierEntier(int32_t genre, int32_t valeur);
};

// The teacher-status parameters of a base; nil when it has none.
TParametresStatutProfesseur* ParametresStatutProfesseurDe(TNetBase* base);

}  // namespace vt
