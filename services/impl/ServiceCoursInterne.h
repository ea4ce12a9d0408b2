#pragma once
// What the course service's units share: refusals raised as EResultat and
// the week sets of a course record as 64-bit masks.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/cours/EnregistrementCours.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/services/Resultat.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "domain/acces/AccesCours.h"
#include "domain/placement/Placement.h"
#include "services/impl/CadreServices.h"
#include "services/impl/ServiceCours.h"

namespace vt::servicecours {

// What other units answer for the service (InstallerPortsServiceCours).
TPortsServiceCours& Ports();

// The array result of every array method of the service: its elements run
// through the services' one array loop (ExecuterSurTableau, CadreServices.h).
using TResultatTableauCours = TResultatBaseModificationTableauPartielle;

// Refuser and VerifierDroit are the services' own (Refus.h, through
// CadreServices.h).

// What a change of courses opens with, in this order: the user operation
// told to its listeners (named `Notifieur`, so that it ends after the
// transaction), the service's transaction and the right to change courses.
//   VT_OUVRIR_MODIFICATION_COURS(operation, OU_ModificationPeriode);
#define VT_OUVRIR_MODIFICATION_COURS(Notifieur, Operation)                  \
  IPtr<INotifieurDebutFinOperationCours> Notifieur =                         \
      TOperationUtilisateur::CreerNotifieurPourService(Operation, this);    \
  TTransactionService transaction(this);                                     \
  VerifierDroit(DroitModifierCours())

// The same for a change of one course, then the course read into `c`.
//   VT_OUVRIR_CHANGEMENT_COURS(operation, OU_AjoutRessources, ANumeroCours);
#define VT_OUVRIR_CHANGEMENT_COURS(Notifieur, Operation, Numero)            \
  VT_OUVRIR_MODIFICATION_COURS(Notifieur, Operation);                        \
  TypeCoursXi c;                                                             \
  LireCours(Numero, &c)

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

// The locked weeks of the base (none when nobody tells).
inline uint64_t SemainesVerrouillees() {
  const auto& port = PortsParametresUtilisateur().SemainesVerrouillees;
  return port ? port().Semaines() : 0;
}

// The lock states as bits, bit n for state n.
inline uint8_t BitsEtats(const TypeEnsembleEtatCours& etats) {
  uint8_t bits = 0;
  for (TypeEtatCours e : {TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::Pose, TypeEtatCours::APoser,
                          TypeEtatCours::NonPlacable})
    if (etats.Contient(e)) bits = uint8_t(bits | (1u << uint8_t(e)));
  return bits;
}

// The placement runs on this service's courses, splitting and compaction
// for the time of one call; the solver's own entries are kept.
class TPlacementParLeService {
 public:
  inline explicit TPlacementParLeService(TServiceCours* service, bool modeService)
      : ancien_(PortPlacement()), ancienMode_(ModeServicePlacement) {
    TypePortPlacement port = ancien_;
    port.Lire = [](uint32_t n, TypeCoursXi& x) { return TCours::Lire(n, x); };
    port.Ecrire = [service](uint32_t n, const TypeCoursXi& x) { service->EcrireCours(n, x); };
    port.Fils = [](uint32_t pere) {
      TCardinalDynArray fils;
      TCours::ListeFils(pere, fils);
      return std::vector<uint32_t>(fils.begin(), fils.end());
    };
    port.Pere = [](uint32_t n) { return TCours::EstFils(n) ? TCours::NumeroPere(n) : 0u; };
    port.Fractionner = [service](uint32_t n, const TypeDomaineHebdomadaire& s,
                                 uint32_t k) -> std::pair<uint32_t, uint32_t> {
      uint32_t dans = 0, hors = 0;
      try {
        IPtr<IResultat> r = service->Fractionner(n, s, k, dans, hors);
        if (r && r->EstErreur()) return {0, 0};
      } catch (EResultat&) {
        return {0, 0};
      }
      return {dans, hors};
    };
    port.Compacter = [service](uint32_t n) { return service->CompacterUnCours(n); };
    port.NombrePlaces = [service] { return service->NombrePlacesSemaine(); };
    port.SemainesVerrouillees = [] {
      const auto& p = PortsParametresUtilisateur().SemainesVerrouillees;
      return p ? p() : TypeDomaineHebdomadaire{};
    };
    InstallerPortPlacement(std::move(port));
    // The service may move imposed courses and decides itself what to
    // examine again; the caller's mode comes back after the call.
    if (modeService) ModeServicePlacement = true;
  }
  ~TPlacementParLeService() {
    ModeServicePlacement = ancienMode_;
    InstallerPortPlacement(std::move(ancien_));
  }
  TPlacementParLeService(const TPlacementParLeService&) = delete;
  TPlacementParLeService& operator=(const TPlacementParLeService&) = delete;

 private:
  TypePortPlacement ancien_;
  bool ancienMode_;
};

// EntrerCalcul and SortirCalcul around a loop, whatever happens in it.
struct TCalcul {
  TCalcul() { EntrerCalcul(); }
  ~TCalcul() { SortirCalcul(); }
};


// The text of a memo article, empty for none; whether two memos hold the
// same text, letter case aside; a new article with the text of that one (0
// for none).
std::string TexteMemo(uint32_t memo);
bool MemesMemos(uint32_t a, uint32_t b);
uint32_t CopierMemo(uint32_t memo);

}  // namespace vt::servicecours
