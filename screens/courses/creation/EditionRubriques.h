#pragma once
// Adding, replacing and removing the rows of a course sheet while keeping
// the weeks of a group and of its parts consistent: a resource never gets a
// week that a related row (its class, its parts, the rooms of its room
// group) already holds, a grouping and the classes outside it never sit
// together, and a room group takes at most as many rows in a week as it has
// rooms. Works on the sheet of the editing context (the creation sheet while
// the creation dialog is open).

#include <cstdint>
#include <set>

#include "data/fiche/Rubriques.h"

namespace vt {

class TypeFicheCours;

class TEditeurRubriques {
 public:
  // genreEdite: the row kind being edited (0 subject, 1 teacher .. 6 room).
  TEditeurRubriques(TypeFicheCours& fiche, uint8_t categorieEditee, bool extraction = false);

  // Replaces `aRetirer` (or nothing) with the resource (or nothing: a
  // removal); answers the row of the edited kind to select, or nullptr.
  TRubrique* AjouterRessourceFiche(TRubrique* aRetirer, uint32_t ressource);
  // Removes a resource row (and the rows its removal drags along).
  void RetirerRessourceFiche(TRubrique* rubrique);
  // The chosen resource added in place of `aRemplacer`, unless it is a
  // grouping without component (false: refused, nothing changed).
  bool AjouterRessourceChoisie(TRubrique* aRemplacer, uint32_t ressource, TRubrique*& choisie);
  // The subject replaces the row given (or is added); a subject of 0 is ignored.
  void ChoisirMatiereFiche(TRubrique* remplacee, uint32_t matiere);

  // The weeks of `semaines` the resource may still take in the sheet.
  uint64_t SemainesDisponibles(uint32_t ressource, uint64_t semaines);
  // The weeks a related row already holds taken out of `semaines`.
  void RetirerSemainesDejaPrises(uint32_t ressource, uint64_t& semaines) const;
  // True when the resource can still take a week (in place of `aRemplacer`).
  bool RessourceAjoutable(TRubrique* aRemplacer, uint32_t ressource);

  // The week editors: weeks given to or taken from one row, or from the
  // course (the potential weeks and every row follow).
  void ChangerSemainesRessource(TRubrique* rubrique, uint64_t semaines, bool ajouter);
  void ChangerSemainesCours(uint64_t semaines, bool ajouter, bool mobile);

  // A room group is asked for this many rooms at once (occurrences).
  uint32_t Occurrences = 0;

 private:
  TRubrique* AjouterRessourceAvecSemaines(uint32_t ressource, uint64_t semaines);
  TRubrique* AjouterEntreeRessource(uint32_t ressource, uint64_t semaines);
  uint64_t SemainesRubriquesLiees(uint32_t ressource) const;
  void Exclure(const TRubrique* r) { exclus_.insert(r); }
  bool Exclue(const TRubrique* r) const { return exclus_.count(r) != 0; }
  void Supprimer(TRubrique* r);
  void SupprimerRubriquesDe(uint32_t ressource);

  TypeFicheCours& fiche_;
  uint8_t categorieEditee_;
  bool extraction_;
  std::set<const TRubrique*> exclus_;
};

}  // namespace vt
