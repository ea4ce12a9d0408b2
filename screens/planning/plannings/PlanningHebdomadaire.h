#pragma once
// The weekly planning: the timetable of one teacher, diploma (TD group,
// option) or room week after week, one line per displayed week holding the
// shown days with their places, so that weeks can be compared. The sheet
// display "PLANNINGHEBDO" of the teachers', diplomas' and rooms' tabs.

#include "screens/planning/plannings/CadrePlanning.h"
#include "screens/planning/plannings/rules/ReglesPlannings.h"

namespace vt {

class TFicheAffichagePlanningHebdomadaire : public TCadrePlanning {
  Q_OBJECT
 public:
  using TCadrePlanning::Disposer;
  // The list genre current at opening chooses the message shown without selection.
  TFicheAffichagePlanningHebdomadaire(QWidget* parent, int32_t genreListe);
  ~TFicheAffichagePlanningHebdomadaire() override;
  static TFicheAffichagePlanningHebdomadaire* Instance();

  void Actualiser(int32_t code) override;
  void Masquer() override;
  // The refresh for the list's selection: the first selected resource's
  // weeks, then the sheet's one course shown (and marked at its best place
  // when still to place), and the course sheet window.
  void AfficherSelection(const std::vector<uint32_t>& selection);

  // Builds the week lines of resource r (0: none).
  void AfficherPlanning(uint32_t ressource);
  uint32_t Ressource() const { return ressource_; }
  const TDimensionsPlanningHebdo& Dimensions() const { return dimensions_; }
  // The weeks of the lines, in order.
  const std::vector<int32_t>& SemainesLignes() const { return semaines_; }
  // The hint of a cell: its day's date in the line's week, with the holiday mark.
  QString TexteDateCellule(int32_t colonne, int32_t ligne) const;

 protected:
  void Disposer() override;

 private:
  void ActualiserTitre();
  // With one course in the sheet: its block brought into view, and a course
  // still to place selected at its best place.
  void MontrerCoursDeLaFiche();
  bool dedans_ = false;
  uint32_t ressource_ = 0;
  bool nomVide_ = true;
  TDimensionsPlanningHebdo dimensions_;
  std::vector<int32_t> semaines_;
  int32_t premierJour_ = 0;
};

}  // namespace vt
