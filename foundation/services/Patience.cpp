/*
 * Sends each wait request to the handler installed for it, or runs the task directly on the
 * calling thread when that handler is empty. A handler takes over completely: the routine returns
 * straight after it, so the handler itself must run the task. Exceptions from the task pass
 * through to the caller either way.
 */
#include "foundation/services/Patience.h"

#include <utility>

#include "foundation/object/CrochetsPartages.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

VT_INSTANCE_STATIQUE(Installes, TCrochetsPartages<TCrochetsPatience>)

// A copy of the handler: the task may install other handlers while it runs.
template <class F>
F Crochet(F TCrochetsPatience::*membre) {
  return Installes().Lire(membre);
}

}  // namespace

// The set is replaced as a whole, so changing one handler means starting from the set
// CrochetsPatience() answers.
TCrochetsPatience InstallerCrochetsPatience(TCrochetsPatience crochets) {
  return Installes().Installer(std::move(crochets));
}

TCrochetsPatience CrochetsPatience() { return Installes().Lire(); }

void Patienter(const std::string& texte, const TRoutinePatience& routine) {
  if (auto c = Crochet(&TCrochetsPatience::Patienter)) return c(texte, routine);
  // Calling an empty std::function throws, so an empty task is skipped here; a handler receives it
  // unchecked.
  if (routine) routine();
}

void PatienterMethode(const std::string& texte, const TRoutinePatience& methode) {
  if (auto c = Crochet(&TCrochetsPatience::PatienterMethode)) return c(texte, methode);
  if (methode) methode();
}

void Patienter2(const std::string& texte, const TRoutinePatience& routine) {
  if (auto c = Crochet(&TCrochetsPatience::Patienter2)) return c(texte, routine);
  if (routine) routine();
}

void Patienter2Parametre(const std::string& texte, const TRoutinePatienceParametre& routine, void* parametre) {
  if (auto c = Crochet(&TCrochetsPatience::Patienter2Parametre)) return c(texte, routine, parametre);
  if (routine) routine(parametre);
}

void Patienter2Methode(const std::string& texte, const TRoutinePatience& methode) {
  if (auto c = Crochet(&TCrochetsPatience::Patienter2Methode)) return c(texte, methode);
  if (methode) methode();
}

void PatienterCompteur(const std::string& texte, const TRoutinePatience& routine, uint32_t nombre) {
  if (auto c = Crochet(&TCrochetsPatience::PatienterCompteur)) return c(texte, routine, nombre);
  if (!routine) return;
  // Counts down from nombre to 1: 3 gives three calls, 0 gives none, and the unsigned counter
  // stops at 0 before it could wrap.
  for (uint32_t n = nombre; n >= 1; --n) routine();
}

void PatienterImp(const std::string& texte, const TRoutinePatience& routine, bool avecJauge, bool avecInterruption,
                  const TSurInterruption& surInterruption) {
  if (auto c = Crochet(&TCrochetsPatience::PatienterImp))
    return c(texte, routine, avecJauge, avecInterruption, surInterruption);
  // Without a handler the gauge and interruption arguments go unused, and surInterruption is never
  // called.
  if (routine) routine();
}

void PatienterImpMethode(const std::string& texte, bool avecJauge, bool avecInterruption,
                         const TRoutinePatience& methode, const TSurInterruption& surInterruption) {
  if (auto c = Crochet(&TCrochetsPatience::PatienterImpMethode))
    return c(texte, avecJauge, avecInterruption, methode, surInterruption);
  if (methode) methode();
}

}  // namespace vt
