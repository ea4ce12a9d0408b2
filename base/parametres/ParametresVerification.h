#pragma once
// The verification information a base keeps about itself: when it was last
// verified, when a repair last found something, and what that repair
// counted. It travels in the parameter block between two canaries, without
// a name of its own:
//   canary (4 bytes), the last verification (8-byte date-time), the last
//   repair that found anomalies (8 bytes), its course count (16-bit), its
//   resource count (16-bit), canary.
// Files written before 7.0.7 carry none: reading one leaves the defaults.
//
// The dictionary of the base's sets writes them in the order of their keys;
// this set's key sorts just before the establishment header's ("ETAB"), so
// that the block sits before the header in the file.
//
// A run changes the information without marking the base modified or
// journalling anything: it is saved with the base's next save, as the
// anomaly marks of the records are.

#include "base/verification/VerificationBase.h"
#include "database/bases/ParametresBase.h"

namespace vt {

inline constexpr const char* NomParametresVerification = "DVERIF";
// The first file version that carries the block.
inline constexpr uint32_t VersionInfosVerification[3] = {7, 0, 7};

class TParametresVerification : public TParametresBaseVT {
  VT_CLASSE(TParametresVerification, TParametresBaseVT)
 public:
  explicit TParametresVerification(TNetBase* base) : TParametresBaseVT(NomParametresVerification, base) {}

  void Initialiser() override { Infos.Vider(); }
  // A block that the bytes left cannot hold, or whose canaries are not
  // where they belong, refuses the file (EExceptionLectureFichier).
  void LireNom(IFormatter* formateur) override;
  void EcrireNom(IFormatter* formateur) override;
  // Nothing is journalled for this set.
  void AppliquerModification(int32_t, const TDictionnaireParametres&) override {}

  TInfosVerificationBase Infos;
};

// The set of the base; nil when it has none.
TParametresVerification* ParametresVerificationDe(TNetBase* base);
// The information of the base (the defaults when it keeps none).
TInfosVerificationBase InfosVerificationDe(TNetBase* base);
// Kept by the base until its next save; nothing when it has no such set.
void DefinirInfosVerification(TNetBase* base, const TInfosVerificationBase& infos);

}  // namespace vt
