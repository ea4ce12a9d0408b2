#pragma once
// The room-group computation behind the room-group sheet: while the sheet
// shows one room group, the group's rooms in their slots (the missing rooms
// first, as empty slots), the rooms taken out of it since it was opened,
// its needs per week and place and what the added rooms leave of them,
// and the rooms that could join it, totally or partly free. Every add or
// removal is written to the base by Enregistrer. One computation at a
// time: a call made while another runs (a wait window lets events through)
// does nothing.

#include <cstdint>
#include <set>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "screens/courses/detail/DeploiementGroupe.h"
#include "screens/courses/detail/SallesCandidates.h"
#include "screens/courses/detail/TableauCardinaux.h"

namespace vt {

class TGroupeDeSalles {
 public:
  static constexpr int64_t NombreEmplacements = 100;

  // Opens the computation on the room group (NOMBRESALLES 2 or more): its
  // occupation over the year, its rooms in relation order, the missing
  // rooms; the course extraction shows the group's courses placed in the
  // processing weeks. False when busy or not a room group.
  bool Preparer(uint32_t groupe);
  // Gives the courses their extraction back and forgets everything.
  void Terminer();
  bool Ouvert() const noexcept { return groupe_ != 0; }
  bool Occupe() const noexcept { return occupe_; }

  uint32_t Groupe() const noexcept { return groupe_; }
  uint32_t NombreSalles() const noexcept { return nombreSalles_; }
  uint32_t Presentes() const noexcept { return presentes_; }
  uint32_t Ajoutees() const noexcept { return ajoutees_; }
  uint32_t Manquantes() const noexcept { return manquantes_; }
  // Rows of the group's list: present + added + missing.
  uint32_t NombreLignes() const noexcept { return presentes_ + ajoutees_ + manquantes_; }
  // Slot 1..100: a room or 0.
  uint32_t Salle(int64_t emplacement) const;
  const std::set<uint32_t>& Retirees() const noexcept { return retirees_; }
  bool SansCoursARepartir() const noexcept { return sansCours_; }
  const TypeOccupationGroupe& Besoins() const noexcept { return besoins_; }
  const TypeOccupationGroupe& Disponibilites() const noexcept { return disponibilites_; }

  // The group is full: present + added reach NOMBRESALLES.
  bool Complet() const noexcept { return presentes_ + ajoutees_ >= nombreSalles_; }
  // The room goes in the last empty slot (or after the last row); a room
  // taken out earlier counts as present again. False when full, busy, or
  // the room is already in a slot.
  bool Ajouter(uint32_t salle);
  // The slot's room leaves; the slots after it move up. False for an empty slot.
  bool Retirer(int64_t emplacement);
  // The room's slot, 0 when none.
  int64_t EmplacementDe(uint32_t salle) const;

  // The rooms that could join, in the resource table's name order (index 3):
  // among the rooms whose own list entry may be shown (and is shown, with
  // seulementAffichees).
  void Classer(bool seulementAffichees, std::vector<uint32_t>& totalementLibres,
               std::vector<uint32_t>& partiellementLibres) const;

  // Writes the group: the taken-out rooms detached and shown in the lists,
  // the slot rooms without group attached (their shown mark cleared, then
  // shown under a deployed group). False when the service refused a step.
  bool Enregistrer();
  // The 100 slots in order, 0 for an empty slot (the distribution's rooms).
  std::vector<uint32_t> SallesDesEmplacements() const;

 private:
  void Recalculer();
  void CalculerManquantes();

  uint32_t groupe_ = 0;
  uint32_t nombreSalles_ = 0;
  uint32_t presentes_ = 0, ajoutees_ = 0, manquantes_ = 0;
  TTableauCardinaux salles_;
  std::set<uint32_t> retirees_;
  TypeOccupationGroupe occupation_, besoins_, disponibilites_;
  TypeDomaineHebdomadaire traitement_;
  bool sansCours_ = true;
  bool occupe_ = false;
};

// The program's one computation.
TGroupeDeSalles& GestionGroupeDeSalles();

// The group's placed courses counted per week 1..52 (row 0: the most over
// the processing weeks) and place.
TypeOccupationGroupe OccupationDuGroupe(uint32_t groupe, const TypeDomaineHebdomadaire& traitement);

// The marks a deployment writes in the resource lists: a resource's own
// entry shown or not, a room's entry under its group shown.
TypePortsDeploiementGroupe PortsMarquesDeploiement();
// The shown mark of the link between the two resources (a resource's own
// entry when both are the same); false when there is no such link.
bool MarquerLienAffiche(uint32_t ressource1, uint32_t ressource2, bool affiche);

}  // namespace vt
