#pragma once
// The depth-first search of a place for one course. It tries the places
// where the course fits as things stand, then splits it by weeks onto the
// free weeks of a place, then deposes the courses in the way of a place,
// puts the course there and searches places for the deposed courses one
// level deeper. Every trial runs in a transaction that is rolled back when
// it fails, so a failed search leaves the base as it found it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Format.h"
#include "foundation/values/Liste.h"
#include "solver/search/InterfacesCalculateur.h"
#include "solver/search/MondeRecherche.h"

namespace vt {

struct TypeCoursATraiter {
  uint32_t pere = 0;
  uint32_t cours = 0;
  // The remainder of a split waits for the next pass.
  bool differe = false;
};
// A stack: the search always takes the last entry; the others are its brothers.
using TypeListeCoursATraiter = std::vector<TypeCoursATraiter>;

void ViderCoursATraiter(TypeListeCoursATraiter& liste);
void RemplirCoursATraiter(IMondeRecherche& monde, TypeListeCoursATraiter& liste, const std::vector<uint32_t>& cours);
// Appended with its father unless the course is already listed.
void AjouterCoursATraiter(IMondeRecherche& monde, TypeListeCoursATraiter& liste, uint32_t cours, bool differe);
void AjouterListeCoursATraiter(TypeListeCoursATraiter& liste, const TypeListeCoursATraiter& autre);
TEnsembleCardinal EnsembleCoursATraiter(const TypeListeCoursATraiter& liste);

enum class TypeModeRecherche : uint8_t { ResolutionEchecs = 1, PlacerEtAmenager = 2 };

// An evaluation of a course over the weeks, at every place under every kind,
// that its maker hands to the search: nothing may have changed since it was
// made but the course's own state among those to place (waiting or failed)
// and its failure reason, which no evaluation reads.
struct TEvaluationDonnee {
  uint32_t cours = 0;
  TypeDomaineHebdomadaire semaines;
  std::unique_ptr<IEvaluationSynthese> evaluation;
};

// The limits of a level L under the maximum level M.
struct TLimitesRecherche {
  // The most obstructing courses a place may have to be tried with deposing.
  static int32_t MaximumGenants(TypeModeRecherche mode, int32_t niveau);
  // Tries per day of the grid; 0 for no limit.
  static int32_t SeuilEssaisParJour(TypeModeRecherche mode, int32_t niveau, int32_t maximum);
  static bool FractionnementPermis(TypeModeRecherche mode, int32_t niveau);
  // The symptoms that deposing courses may cure at that level.
  static TypeSymptomes SymptomesRemediables(int32_t niveau, int32_t maximum);
};

class TRecherchePlace {
 public:
  TRecherchePlace(IMondeRecherche& monde, TypeModeRecherche mode, IProgressionOptimiseur* progression,
                  IInterruptible* interruption, const TypeDomaineHebdomadaire& semainesCalcul);

  // Searches the last course of the list and its brothers, down to the
  // maximum level. `restriction` is a place number, or NombrePlaces() for none.
  bool Lancer(int32_t niveauMaximum, const TypeListeCoursATraiter& liste, bool fractionnerFixes, uint32_t restriction);
  // The next search's first evaluation is this one when it is of that course
  // on those weeks at every place; let go once that search ends either way.
  void Donner(TEvaluationDonnee donnee) noexcept { donnee_ = std::move(donnee); }
  bool Rechercher(int32_t niveau, TypeListeCoursATraiter liste, bool haut, bool fractionnerFixes,
                  uint32_t restriction, TypeListeCoursATraiter& resultats);

  bool Interrompu() { return EstInterrompu(interruption_); }
  // The weeks on which an obstructing course may be deposed: none for a
  // locked course or when the locked weeks take everything asked; all of a
  // course that cannot be split, or none.
  TypeDomaineHebdomadaire SemainesADeposer(const TypeCoursRecherche& genant, const TypeDomaineHebdomadaire& demandees);
  bool GenantsDeposables(int32_t niveau, const TypeSynthesePlace& entree);

  // For every course placed, its father or itself.
  const TEnsembleCardinal& CoursPlaces() const noexcept { return coursPlaces_; }
  bool DernierNiveauAtteint() const noexcept { return dernierNiveau_; }
  int32_t NiveauMaximum() const noexcept { return niveauMaximum_; }
  TypeModeRecherche Mode() const noexcept { return mode_; }

  // One trace line, under the libraries' trace option only.
  static void Tracer(int32_t niveau, std::string_view motif, std::initializer_list<TArgFormat> args);
  // Whether the trace is written: the texts of its arguments are made only then.
  static bool TraceActive() noexcept;

 private:
  void NoterPlace(uint32_t cours);

  IMondeRecherche& monde_;
  IInterruptible* interruption_;
  IProgressionOptimiseur* progression_;
  TypeDomaineHebdomadaire semainesVerrouillees_;
  TypeDomaineHebdomadaire semainesCalcul_;
  TypeModeRecherche mode_;
  TEnsembleCardinal coursPlaces_;
  int32_t niveauMaximum_ = 0;
  bool dernierNiveau_ = false;
  TSyntheseEvaluation ordre_;
  // The syntheses of the levels of the recursion under way, by depth.
  std::vector<std::unique_ptr<TypeSyntheseEvaluation>> syntheses_;
  int32_t profondeur_ = 0;
  TEvaluationDonnee donnee_;
};

// The text of the courses of a list ("1, 2, 3"), as the traces write them.
std::string TexteCoursATraiter(const TypeListeCoursATraiter& liste);

}  // namespace vt
