#pragma once
// The diplomas, TD groups and options of the students selected in the student
// list, in the tick-and-expand window: what all of them have is ticked, what
// some have is grey; validating takes the students out of the unticked rows
// first, then puts them into the ticked ones, and tells once how many could
// not join.

#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/selection/SelectionAvecCoche.h"

namespace vt {

inline const TChaineRessource SelectionEleves_Probleme{
    "FicheSelectionAvecCocheEtDeploieProblemeAffectations",
    "Certains étudiants n'ont pas pu être affectés : leurs liens ne le permettent pas."};
inline const TChaineRessource SelectionEleves_Partielle{"FicheSelectionAvecCocheEtDeploieAffectationPartielle",
                                                        "Affectation partielle"};

class TFicheSelectionAvecCocheEtDeploieEleve : public TFicheSelectionAvecCocheEtDeploie {
  Q_OBJECT
 public:
  TFicheSelectionAvecCocheEtDeploieEleve(std::vector<uint32_t> eleves, QWidget* parent = nullptr);
  bool ValidationListe() override;
  void InitialiseCoche() override;
  bool DeselectionneTDOptionLorsDeselectionDiplome() override { return true; }
  // The students refused at the last validation.
  uint32_t Refuses() const noexcept { return refuses_; }

 private:
  std::vector<uint32_t> eleves_;
  uint32_t refuses_ = 0;
};

// The window over the students retained in the student list; true when
// validated. Nothing opens without students. A cell's student (`eleve`, 0
// for none) that the selection does not hold is edited alone: the change
// goes to the row the planner pointed at.
bool OuvrirSelectionClassesEleves(uint32_t eleve = 0);
// The main menu's command and the student list's diploma, TD and option
// cells (with the cell's student): the window, then the list refreshed.
void ModifierClassesElevesSelectionnees(uint32_t eleve = 0);

}  // namespace vt
