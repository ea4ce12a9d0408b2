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
  // `parties`: the diplomas the students are in show their TD and options
  // when the window opens, not only those holding a ticked part.
  TFicheSelectionAvecCocheEtDeploieEleve(std::vector<uint32_t> eleves, bool parties = false,
                                         QWidget* parent = nullptr);
  bool ValidationListe() override;
  void InitialiseCoche() override;
  bool DeselectionneTDOptionLorsDeselectionDiplome() override { return true; }
  // The students refused at the last validation.
  uint32_t Refuses() const noexcept { return refuses_; }

  // The row Right, "+", Left and "-" act on: the selected one, else the
  // last one clicked or unfolded (the first at opening); null without rows.
  TLigneCocheDeploie* LigneCourante();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void Actualiser() override;

 private:
  // Right and "+" show the current diploma's TD and options, Left and "-"
  // fold them (from a part, its diploma becomes current).
  void Deplier(bool ouvrir);
  std::vector<uint32_t> eleves_;
  // The row to keep current across the next refresh, when it is not the
  // one the list points at; and whether the key that caused it keeps it
  // selected.
  const TLigneCocheDeploie* suivie_ = nullptr;
  bool parClavier_ = false;
  bool parties_ = false;
  bool finDoubleClic_ = false;
  uint32_t refuses_ = 0;
};

// The window over the students retained in the student list; true when
// validated. Nothing opens without students. A cell's student (`eleve`, 0
// for none) that the selection does not hold is edited alone: the change
// goes to the row the planner pointed at.
bool OuvrirSelectionClassesEleves(uint32_t eleve = 0, bool parties = false);
// The main menu's command and the student list's diploma, TD and option
// cells (with the cell's student; `parties` from the TD and option cells):
// the window, then the list refreshed; true when the window was validated.
bool ModifierClassesElevesSelectionnees(uint32_t eleve = 0, bool parties = false);

}  // namespace vt
