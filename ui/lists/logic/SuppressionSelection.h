#pragma once
// The deletion of a selection from a list screen: the items that may go are
// kept apart, the user is asked in words that say how many of the selection
// are in use, and the deletable ones are handed on. Calendars, statuses and
// rubrics ask the same way; only their texts differ.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"

namespace vt {

inline const TChaineRessource Suppression_VoulezVousSupprimer{"SupConstVoulez-vous_supprimer3", "Voulez-vous supprimer"};
inline const TChaineRessource Suppression_Impossible{"SupConstSuppression_impossible_:4", "Suppression impossible :"};
inline const TChaineRessource Suppression_LesAutres{"SupConstVoulez-vous_supprimer_les_autres_?7",
                                                    "Voulez-vous supprimer les autres ?"};
inline const TChaineRessource Suppression_EstUtilise{"SupConstEst_utilisé_!4", "est utilisé !"};
inline const TChaineRessource Suppression_SontUtilises{"SupConstSont_utilisés_!4", "sont utilisés !"};
inline const TChaineRessource Suppression_EstUtilisee{"SupConstEst_utilisée_!4", "est utilisée !"};
inline const TChaineRessource Suppression_SontUtilisees{"SupConstSont_utilisées_!4", "sont utilisées !"};

// The words of one kind of item.
struct TTextesSuppression {
  const TChaineRessource* unSelectionne;     // "... the selected item ?"
  const TChaineRessource* plusieursSelectionnes;
  const TChaineRessource* unSur;             // "One item of"
  const TChaineRessource* plusieursSur;      // "items of"
  const TChaineRessource* estUtilise;
  const TChaineRessource* sontUtilises;
  const TChaineRessource* ilEstUtilise;      // none deletable, one selected
  const TChaineRessource* ilsSontUtilises;   // none deletable, several selected
};

// What became of the items handed on to a deletion: how many were handed
// on, and which of them stayed. Nothing handed on (an empty selection, none
// deletable, a no) is neither all nor some gone.
struct TIssueSuppression {
  size_t remises = 0;
  TCardinalDynArray restees;
  bool Toutes() const { return remises > 0 && restees.empty(); }
  // Some went, perhaps all: the list must be read again and the base marked.
  bool Certaines() const { return restees.size() < remises; }
};

// Hands the items to supprimer, which answers false on failure and leaves in
// its array the items that stayed; a refusal that names none kept them all.
TIssueSuppression RemettreASupprimer(const TCardinalDynArray& items,
                                     const std::function<bool(TArrayOfNumero*)>& supprimer);

// Asks about deleting the selection. supprimable tells an item that may go;
// the deletable ones, in selection order and each once, are handed to
// supprimer (as RemettreASupprimer does) once the user said yes. messageSeul,
// when given, replaces the "it is used" text for a single undeletable item;
// note, when given, ends every question with what deleting the deletable ones
// also does. Only an answer whose Toutes() holds is done: an empty selection,
// one of which nothing may go, a no, and a deletion refused in whole or in
// part are not, so that a screen never takes a refusal for done. On a refusal
// the user is told "Suppression impossible :" with the names of the items
// that stayed (given by nom, when given).
TIssueSuppression SupprimerSelection(const TCardinalDynArray& selection,
                                     const std::function<bool(uint32_t)>& supprimable,
                                     const TTextesSuppression& textes,
                                     const std::function<bool(TArrayOfNumero*)>& supprimer,
                                     const std::function<std::string()>& messageSeul = {},
                                     const std::function<std::string(const TCardinalDynArray&)>& note = {},
                                     const std::function<std::string(uint32_t)>& nom = {});

// "Suppression impossible :" over the names of the items that stayed, as the
// user is told them (given by nom, when given).
std::string TexteSuppressionImpossible(const TCardinalDynArray& restees,
                                       const std::function<std::string(uint32_t)>& nom);

}  // namespace vt
