#pragma once
// The actions on the states of the selected (or extracted) courses:
// unplace, lock, unlock, make placeable or not placeable, delete. Each
// leaves out the courses refused by the client-side check, sends the others
// in one array call of the course service, and reports a partial outcome.

#include <functional>
#include <string>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/Indices.h"
#include "screens/courses/actions/ReglesEtatCours.h"

class QWidget;

namespace vt {

// What the actions ask around them; each entry has the default stated.
struct TPortActionsCours {
  // A question answered 6 for Yes; unset: the program's confirmation (asked
  // while the user wants confirmations).
  std::function<int32_t(const std::string& question)> Demander;
  // An information box; unset: the program's box with OK.
  std::function<void(const std::string& texte)> Informer;
  // The user's rights; unset: the profile's.
  std::function<bool()> DroitModifier;
  std::function<bool()> DroitSupprimer;
  std::function<bool()> DroitCreer;
  // A course closed to the user by its protection; unset: the protection
  // rules (the services check again).
  std::function<bool(uint32_t cours)> CoursFerme;
  // The course sheet shown again and the current display refreshed after
  // an action that asked; unset: the sheet alone.
  std::function<void()> ApresAction;
  // The duration picker under the anchor (row r is r + 1 places) and the
  // grouping entry (given the initial name); unset: the program's dialogs.
  std::function<bool(const QWidget* ancre, int32_t& ligne)> ChoisirDuree;
  std::function<bool(std::string& nom)> SaisirGroupement;
  // The placement-properties dialog: whether the place kind may change, the
  // mobilities offered (bit n for TypeMobiliteCours n), the values shown and
  // chosen; filled at start with the program's dialog.
  std::function<bool(bool modifiable, uint8_t offertes, bool& fractionnable, TypeMobiliteCours& mobilite)>
      ChoisirProprietesPlacement;
};
TPortActionsCours& PortActionsCours();

// On the given courses (fathers replaced by their sons on the processing
// weeks). `verrous`: the states in which a lock holds (lock pair only; the
// unplacing reads the user's placement option). True when something changed.
bool ExecuterActionEtat(TypeModificationEtatCours action, const TypeIndices& cours, TypeEnsembleEtatCours verrous = {});
// With the question first (unless sansConfirmation): the selected courses
// of the sheet, or the extracted courses of the list.
bool ConfirmerActionEtat(TypeModificationEtatCours action, bool depuisFiche, bool sansConfirmation);

// Deletion of the given courses over the weeks.
bool SupprimerCours(bool sansConfirmation, const TypeIndices& cours, const TypeDomaineHebdomadaire& semaines);
bool ConfirmerSuppressionCours(bool sansConfirmation, bool surPeriodeActive, bool seances);
// True, after telling the planner that there is no course to change, when
// the courses of a command are none.
bool AucunCoursConcerne(const TypeIndices& cours);

// The question (6 for Yes) and the information box of the actions, through
// the port or the program's boxes; the box titled so when a title is given.
int32_t DemanderActionCours(const std::string& question, const std::string& titre = {});
// The same for a question whose yes loses something (places, a grouping):
// no is its default.
int32_t DemanderPerteActionCours(const std::string& question);
void InformerActionCours(const std::string& texte);
bool DroitCreerActionCours();
// The processing weeks the actions on the courses work on.
TypeDomaineHebdomadaire SemainesTraitementActions();

// Fills what the actions ask of the screens around them.
void InstallerActionsCours();
bool CoursFermeAUtilisateur(uint32_t cours);

}  // namespace vt
