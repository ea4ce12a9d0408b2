#pragma once
// Which placement properties a course allows: a fixed or variable place, and
// plain, mobile (level 1) or cumulable (level 2, variable place only)
// sessions. The rules read a small view of the course, filled by whoever
// holds the course table, so that they need neither the table nor a window.
//
// MobilitesAutorisees and ProprietesPlacementModifiables are the names the
// course screens use for the same two rules.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/users/Utilisateurs.h"
#include "data/cours/EnregistrementCours.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

struct TFilsPlacement {
  TypeEtatCours etat = TypeEtatCours::APoser;
  TypeDomaineHebdomadaire domaineCours;  // DOMAINECOURS
};

// What the rules read of a course.
struct TVueCoursPlacement {
  TypeFractionnement fractionnement = TypeFractionnement::NonFractionnable;
  uint8_t coursMobile = 0;  // COURSMOBILE, 0 or 1
  uint32_t nombreSemaines = 0;  // NOMBRESEMAINES
  uint32_t nombreSemainesPotentielles = 0;  // weeks of DOMAINEPOTENTIEL
  bool coursSimple = true;  // neither father nor son
  bool pere = false;
  TypeEtatCours etat = TypeEtatCours::APoser;
  std::vector<TFilsPlacement> fils;  // in the order of the sons' walk
};

using TNiveauxMobilite = uint8_t;  // bit n: level n

// The place is variable.
bool EstFractionnable(const TVueCoursPlacement& c);
// 0 plain, 1 mobile, 2 cumulable.
uint8_t NiveauMobilite(const TVueCoursPlacement& c);
bool PeutPrendrePlaceFixe(const TVueCoursPlacement& c);
// Walking the sons, a placed son (Impose, Pose) has a week that a son met
// before it has.
bool FilsSeChevauchent(const TVueCoursPlacement& c);
// The levels the course could be changed to.
TNiveauxMobilite MobilitesPossibles(const TVueCoursPlacement& c);
inline TNiveauxMobilite MobilitesAutorisees(const TVueCoursPlacement& c) { return MobilitesPossibles(c); }
bool PeutModifierProprietes(const TVueCoursPlacement& c, bool variableVoulue, uint8_t niveauVoulu);
inline bool ProprietesPlacementModifiables(const TVueCoursPlacement& c, bool variableVoulue, uint8_t niveauVoulu) {
  return PeutModifierProprietes(c, variableVoulue, niveauVoulu);
}

// The nine weights of the place evaluation, the first not shown.
using TCriteresPlacement = std::array<int32_t, 9>;
inline constexpr TCriteresPlacement CriteresPlacementParDefaut = {10, 30, -10, -10, 50, 0, 15, 50, -10};

// The eight criteria shown, row 1 to 8 being criteria 1 to 8: rows 2 and 3
// are penalties, shown and entered as positive numbers.
bool CritereAfficheNegatif(int32_t ligne);
int32_t ValeurCritereAffichee(const TCriteresPlacement& criteres, int32_t ligne);
// An entry, trimmed, read as an integer (a leading "+" allowed); nothing
// when it is not one.
std::optional<int32_t> LireCritere(const std::string& saisie);
// The values a row takes, as shown (rows 2 and 3 positive), the bounds
// included. The list shows them beside each criterion and refuses a value
// outside them; each row's default lies within its bounds.
struct TBornesCritere {
  int32_t minimum;
  int32_t maximum;
};
TBornesCritere BornesCritere(int32_t ligne);
// The bounds as shown beside the criterion: "[0 > 1000]", "[0 >  500]".
std::string TexteBornesCritere(int32_t ligne);
bool DansLesBornesCritere(int32_t ligne, int32_t valeur);
// An entry read as LireCritere reads it, within the row's bounds; anything
// else keeps the old value. Answers whether the criterion changed.
bool SaisirCritere(TCriteresPlacement& criteres, int32_t ligne, const std::string& saisie);

}  // namespace vt
