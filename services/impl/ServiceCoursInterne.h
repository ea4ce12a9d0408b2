#pragma once
// What the course service's units share: refusals raised as EResultat and
// the week sets of a course record as 64-bit masks.

#include <cstdint>
#include <string>

#include "data/cours/EnregistrementCours.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/services/Resultat.h"
#include "services/impl/ServiceCours.h"

namespace vt::servicecours {

// What other units answer for the service (InstallerPortsServiceCours).
TPortsServiceCours& Ports();

template <class R>
[[noreturn]] void Refuser() {
  auto* refus = Nouveau<R>();
  IPtr<IResultat> garde = AdopterResultat(refus);
  refus->Lever();
  throw EResultat(garde);
}

inline void VerifierDroit(bool droit) {
  if (!droit) Refuser<TResultatBaseDroitsInsuffisants>();
}

inline int Nombre(uint64_t semaines) { return __builtin_popcountll(semaines & TypeDomaineHebdomadaire::MasqueSemaines); }
inline uint64_t Cours64(const TypeCoursXi& c) { return c.domaineCours.semaines.Semaines(); }
inline uint64_t Potentiel64(const TypeCoursXi& c) { return c.domainePotentiel.semaines.Semaines(); }
inline void DefinirCours(TypeCoursXi& c, uint64_t s) {
  c.domaineCours.semaines = TypeDomaineHebdomadaire::DepuisEntier64(s);
}
inline void DefinirPotentiel(TypeCoursXi& c, uint64_t s) {
  c.domainePotentiel.semaines = TypeDomaineHebdomadaire::DepuisEntier64(s);
}
inline bool Superposable(const TypeCoursXi& c) {
  return c.fractionnement == uint8_t(TypeFractionnement::Superposable);
}
// The weeks a course is taught: its course weeks once placed or when
// fixed, its potential weeks otherwise.
inline uint64_t SemainesEnseignees(const TypeCoursXi& c) {
  return (EstPlace(c.etat) || !c.coursMobile) ? Cours64(c) : Potentiel64(c);
}

// The text of a memo article, empty for none; whether two memos hold the
// same text, letter case aside; a new article with the text of that one (0
// for none).
std::string TexteMemo(uint32_t memo);
bool MemesMemos(uint32_t a, uint32_t b);
uint32_t CopierMemo(uint32_t memo);

}  // namespace vt::servicecours
