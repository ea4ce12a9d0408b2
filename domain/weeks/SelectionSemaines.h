#pragma once
// What the week editor does with the mouse, apart from any window: which week
// lies under a point of the row, how a click, a drag or a Shift-click changes
// the chosen weeks in each editing mode, the months under the month strip and
// their selection, and the mark each week shows. The widgets of
// ui/toolkit/weeks hold one of these per row and strip and only paint.

#include <cstdint>
#include <string>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/DomaineDates.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

enum TypeModeEditionCustomDomaine : uint8_t {
  meDomaine,            // a free set of weeks
  meDomaineCommeListe,  // Ctrl and Shift as in a list
  meUneSeuleSemaine,    // one week at most
  mePeriode,            // periods with markers
  meFrequence,          // a weekly rhythm with week numbers
  meMois,               // whole months
};

// Keys held with a click.
enum : uint8_t { ModificateurShift = 1, ModificateurCtrl = 2 };
constexpr bool ShiftSeul(uint8_t m) noexcept { return m == ModificateurShift; }
constexpr bool CtrlSeul(uint8_t m) noexcept { return m == ModificateurCtrl; }

// The cells of the week row: N cells of w pixels from x = 1.
struct TCellulesSemaines {
  int32_t nombre = 52;   // N
  int32_t largeur = 1;   // w

  // (width - 1) div N, never below 0.
  static int32_t LargeurCellule(int32_t largeurRangee, int32_t nombre) noexcept;
  // The week under x, from 1 to N (also for x left of the row).
  int32_t CelluleDeX(int32_t x) const noexcept;
  // Left and right x of week s (taken within 1..N).
  int32_t GaucheCellule(int32_t s) const noexcept;
  int32_t DroiteCellule(int32_t s) const noexcept { return GaucheCellule(s) + largeur; }
  bool DansZone(int32_t x, int32_t y, int32_t hauteur) const noexcept;
};

// The selection of weeks by click and drag on the row.
class TSelectionSemaines {
 public:
  TypeDomaineHebdomadaire domaineInitial;  // the chosen weeks when the gesture began
  int32_t celluleAncre = 0;
  int32_t celluleCourante = 0;
  bool dernierShift = false;
  bool enGlissement = false;

  // A mouse down on week s with the keys m. Answers true when a change
  // begins (s is active and the mode takes clicks); then `domaine` already
  // holds the result for s. The caller raises the editor's events before
  // handing `domaine` on.
  bool Appuyer(int32_t s, uint8_t m, TypeModeEditionCustomDomaine mode, TypeDomaineHebdomadaire& domaine,
               const TypeDomaineHebdomadaire& actif);
  // The rule for the week reached: the weeks between the anchor and s take
  // their new state. Inert weeks never change.
  void Appliquer(int32_t s, uint8_t m, TypeModeEditionCustomDomaine mode, TypeDomaineHebdomadaire& domaine,
                 const TypeDomaineHebdomadaire& actif);
  // A drag moved to week s; true when it changed the current week.
  bool Deplacer(int32_t s, uint8_t m, TypeModeEditionCustomDomaine mode, TypeDomaineHebdomadaire& domaine,
                const TypeDomaineHebdomadaire& actif);
  // The mouse came up on week s: the rule again from the first state; true
  // when a drag ended (the editor then reports the change).
  bool Relacher(int32_t s, uint8_t m, TypeModeEditionCustomDomaine mode, TypeDomaineHebdomadaire& domaine,
                const TypeDomaineHebdomadaire& actif);
};

// The months under the week row, drawn to scale. Dates are whole days.
struct TGeometrieMois {
  TDateTime premierJour = 0;
  TDateTime dateFin = 0;     // first day + 7N - 1
  TDateTime debutMois = 0;   // day 1 of the first day's month
  int32_t echelle = 0;       // pixels per 1000 days
  int32_t largeur31 = 0;     // pixels of a 31-day month
  int32_t origineX = 0;      // x of debutMois

  // largeurCellule and nombre are the row's; gaucheRangee its left.
  static TGeometrieMois Calculer(TDateTime premierJour, int32_t nombre, int32_t largeurCellule, int32_t gaucheRangee);
  // The x where the month starting on `debut` ends.
  int32_t FinMois(TDateTime debut) const noexcept;
  // The month index under x, 1 for the first day's month.
  int32_t MoisDeX(int32_t x) const noexcept;
  // Day 1 of month index i.
  TDateTime DebutMoisIndex(int32_t i) const noexcept;
  // Left and right x of month index i (its start clamped to debutMois).
  int32_t GaucheMois(int32_t i) const noexcept;
  int32_t DroiteMois(int32_t i) const noexcept { return FinMois(DebutMoisIndex(i)); }
  // The number of months shown (those starting before dateFin).
  int32_t NombreMois() const noexcept;
};

// The selection of whole months in meMois: months are chosen, the chosen
// weeks stay as they were until the host reads the months.
class TSelectionMois {
 public:
  TypeEnsembleMois moisInitiaux = 0;
  int32_t moisAncre = 0;
  int32_t moisCourant = 0;
  bool dernierShift = false;
  bool enGlissement = false;

  // moisActif: whether the weeks of month i meet the active weeks.
  bool Appuyer(int32_t i, uint8_t m, bool moisActif, TypeEnsembleMois& mois);
  void Appliquer(int32_t i, TypeEnsembleMois& mois);
  bool Deplacer(int32_t i, TypeEnsembleMois& mois);
  bool Relacher(int32_t i, TypeEnsembleMois& mois);
};

// The week sets the host marks, as the row reads them.
struct TMarquesSemaines {
  TypeDomaineHebdomadaire croix, croixSouple, ferie, marqueS, numerote;
  bool feriesSurCroixSouples = true;
};
enum class TypeMarqueSemaine : uint8_t { Aucune, Ferie, MarqueS, Croix, CroixSouple, Numero };
// The one mark a week shows, the first that applies: holiday, S, crosses, number.
TypeMarqueSemaine MarqueSemaine(int32_t s, const TMarquesSemaines& marques) noexcept;
// The number of weeks of d from week 1 to week s: what a numbered week shows.
int32_t RangDansDomaine(int32_t s, const TypeDomaineHebdomadaire& d) noexcept;
// A week's text in its cell: in full, or its last character alone with
// surUnChiffre or when it is wider than the cell (tropLarge).
std::string RaccourcirLibelle(const std::string& texte, bool surUnChiffre, bool tropLarge);

}  // namespace vt
