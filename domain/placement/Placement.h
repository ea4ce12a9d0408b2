#pragma once
// Putting one course on the grid outside the course service's own checks:
// the course (or a father through its sons) is written at a place over some
// weeks, split first when only some of its weeks move, the courses standing
// in the way unplaced when asked, and the father's state kept from its sons.
// The course table, the splitting and compaction services and the solver's
// list of obstructing courses are reached through a port.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "data/cours/EnregistrementCours.h"
#include "domain/acces/GardeCalcul.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

struct TypeResultatPlacement {
  uint32_t coursDansFractionnement = 0;
  uint32_t coursHorsFractionnement = 0;
  uint32_t coursReference = 0;
  uint32_t coursResultat = 0;
};

using TypeCoursGenants = std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>;

struct TypePortPlacement {
  std::function<bool(uint32_t cours, TypeCoursXi& enregistrement)> Lire;
  // The write of the course table, with its checks, hooks and journal.
  std::function<void(uint32_t cours, const TypeCoursXi& enregistrement)> Ecrire;
  std::function<std::vector<uint32_t>(uint32_t pere)> Fils;
  // 0 for a course without father.
  std::function<uint32_t(uint32_t cours)> Pere;
  // Splits the course over the weeks (n of them placed); the inside and
  // outside courses, or {0, 0} when refused.
  std::function<std::pair<uint32_t, uint32_t>(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t n)>
      Fractionner;
  // The course carrying the weeks after compaction (the course itself when refused).
  std::function<uint32_t(uint32_t cours)> Compacter;
  // The courses standing in the way of the course at the place over the weeks.
  std::function<TypeCoursGenants(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines)> CoursGenants;
  std::function<TypeDomaineHebdomadaire()> SemainesVerrouillees;
  std::function<uint32_t()> NombrePlaces;
  // The solver's adjustment of the weeks of the other sons of a mobile son's father.
  std::function<void(uint32_t fils)> AjusterFamilleMobile;
  // The courses of the course's resources (and their linked resources) over
  // the weeks that are visible, extracted and not sons.
  std::function<std::vector<uint32_t>(uint32_t cours, const TypeDomaineHebdomadaire& semaines)> CoursDesRessources;
  // The record put straight into the store: no checks, hooks nor journal.
  std::function<void(uint32_t cours, const TypeCoursXi& enregistrement)> EcrireDirect;
  // Every course, in the order of the index by view flags and state.
  std::function<std::vector<uint32_t>()> TousLesCours;
  // Whether the course is visible on the processed weeks (its period flag).
  std::function<bool(const TypeCoursXi& enregistrement)> VisibleSurPeriode;
  // The course's sort keys of the lists recomputed.
  std::function<void(uint32_t cours)> CalculerClesTri;
  // The course and its family marked as extracted.
  std::function<void(uint32_t cours)> MarquerFamilleExtraite;
};
void InstallerPortPlacement(TypePortPlacement port);
const TypePortPlacement& PortPlacement();
// The port's readings, a member it leaves unset answering nothing: the
// course's record (emptied first; false for course 0), the places of a week,
// a father's sons.
bool LireCoursPlacement(uint32_t cours, TypeCoursXi& x);
uint32_t NombrePlacesPlacement();
std::vector<uint32_t> FilsDuPort(uint32_t pere);

// Marks of the memory-only fields of a course record that a placement
// keeps: the mark byte is the working flags, whose bit 5 says the course
// moved since its starting place (the second place) was noted; the failure
// reason is the first byte of the placement search's working words.
inline constexpr uint8_t BitCoursDeplace = 5;
inline uint8_t RaisonEchecCours(const TypeCoursXi& c) noexcept { return c.travail[0]; }
inline void EffacerRaisonEchecCours(TypeCoursXi& c) noexcept { c.travail[0] = 0; }
inline bool CoursDeplace(const TypeCoursXi& c) noexcept { return (c.drapeauxTravail >> BitCoursDeplace) & 1; }

// The option of the calculation dialogs that resets the family of moved
// courses; the next placement consumes it.
extern bool ReinitialiserFamilleCoursDeplaces;
// When the option is on: the bit of every course's mark byte cleared and its
// starting place set to its place, straight into the store; the option cleared.
void ReinitialiserMarqueCours(uint8_t bit);

// Set by the course service before it places a course; selects how a mobile
// course's weeks are redistributed and allows moving imposed courses.
extern bool ModeServicePlacement;

// The courses that placements made outside the course service may have
// disturbed; the automatic placement reads and empties it.
std::set<uint32_t>& CoursAReexaminer();
void ViderCoursAReexaminer();

constexpr bool EstEtatPlace(TypeEtatCours e) noexcept { return e == TypeEtatCours::Impose || e == TypeEtatCours::Pose; }
// EnEchec over APoser over Pose over Impose over NonPlacable.
TypeEtatCours EtatDominant(const std::vector<TypeEtatCours>& etats) noexcept;
// The first n weeks of the set.
TypeDomaineHebdomadaire PremieresSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t n) noexcept;
// The weeks over which a course is placed: the given weeks when it can be
// split or they are kept, else every week not locked.
TypeDomaineHebdomadaire DomainePlacementCours(const TypeCoursXi& cours, const TypeDomaineHebdomadaire& semaines,
                                              bool garderSemaines, const TypeDomaineHebdomadaire& verrouillees);

class TPlacementCours {
 public:
  TPlacementCours(bool deplacerImposes, const TypeDomaineHebdomadaire& semainesAutorisees);
  // Compacts the fathers of the courses it unplaced.
  ~TPlacementCours();
  TPlacementCours(const TPlacementCours&) = delete;
  TPlacementCours& operator=(const TPlacementCours&) = delete;

  // Refresh bit 0: the course and its family marked extracted when it was not.
  void Placer(uint32_t cours, TypeEtatCours etat, uint32_t place, TypeDomaineHebdomadaire semaines, bool deposerGenants,
              TypeResultatPlacement& resultat, uint8_t rafraichir = 0);
  void PlacerPere(uint32_t pere, TypeEtatCours etat, TypeResultatPlacement& resultat, bool deposerGenants,
                  const TypeDomaineHebdomadaire& semaines, uint32_t place, uint8_t rafraichir = 0);
  bool DeposerCoursGenants(uint32_t cours, const TypeCoursGenants& genants);
  void DeposerFils(uint32_t fils, const TypeDomaineHebdomadaire& semaines);
  const std::set<uint32_t>& PeresACompacter() const noexcept { return peres_; }

 private:
  // Between creation and destruction a placement calculation runs, so that
  // compaction leaves fathers alone until the end.
  std::optional<TGardeCalcul> calcul_;
  bool deplacerImposes_;
  TypeDomaineHebdomadaire semainesAutorisees_;
  std::set<uint32_t> peres_;
};

// Recomputes the state of the son's father from its sons.
void MettreAJourEtatPere(uint32_t fils);
// Places a course, or a father through its sons, and compacts the result.
// Locked states: bit n for state n.
TypeResultatPlacement PlacerEtEcrire(uint32_t cours, TypeEtatCours etat, uint32_t place,
                                     const TypeDomaineHebdomadaire& semaines, uint8_t etatsVerrouilles,
                                     const TypeDomaineHebdomadaire& semainesAutorisees, bool deposerGenants,
                                     uint8_t rafraichir = 0);
// Unplaces a course that is not a father over the weeks (all its weeks when
// it cannot be split); answers the weeks used.
TypeDomaineHebdomadaire DeposerCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                     TypeResultatPlacement& resultat);

}  // namespace vt
