#pragma once
// IProgression: how a long operation reports its progress to a wait screen.
// Declared here so that the lowest layers can report; the screens implement it.

#include <cstdint>
#include <string>

#include "foundation/object/Interface.h"

namespace vt {

struct IProgression : IInterface {
  VT_INTERFACE(IProgression, "{6690DAC9-3298-4B0B-85A8-3BD4688EC613}")
  // True once the user asked to stop.
  virtual bool Interrompu() = 0;
  virtual void SetMessage(const std::string& texte) = 0;
  virtual void SetTexteInfoProgression(const std::string& texte) = 0;
  virtual void SetValeur(uint32_t valeur) = 0;
  virtual void SetValeurMin(uint32_t valeur) = 0;
  virtual void SetValeurMax(uint32_t valeur) = 0;
  virtual void Avancer(uint32_t pas) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

// The wait screen of the interruptible task in progress, or nil. Code below
// the screens asks it whether the user wants to stop.
IProgression* PatienceCourante();
// Sets it for the time of one task; the previous one comes back on every way
// out (the wait handlers and the tests use it).
class TPatienceCouranteEnCours {
 public:
  explicit TPatienceCouranteEnCours(IProgression* p);
  ~TPatienceCouranteEnCours();
  TPatienceCouranteEnCours(const TPatienceCouranteEnCours&) = delete;
  TPatienceCouranteEnCours& operator=(const TPatienceCouranteEnCours&) = delete;

 private:
  IPtr<IProgression> precedente_;
};

}  // namespace vt
