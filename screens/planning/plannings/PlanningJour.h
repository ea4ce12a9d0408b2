#pragma once
// The planning by day: one column per resource selected in the current
// teacher, diploma or room list, one line per place of the day, and a tab
// per working day above the grid. The day shown is shared by every opening.

#include "screens/planning/plannings/CadrePlanning.h"

class QTabBar;

namespace vt {

// The day shown (working-day index), kept while the program runs.
int32_t& JourAffichePlanning();

// The tab texts: the day's date when the weeks are a single week, otherwise
// the weekday's name.
QStringList TitresOngletsJours(uint64_t semaines);

class TFicheAffichagePlanning : public TCadrePlanning {
  Q_OBJECT
  VT_PLANNING_DE_LISTE(TFicheAffichagePlanning)
  // One column per resource (through its composition link, each once).
  void AfficherRessources(const std::vector<uint32_t>& ressources);
  const std::vector<uint32_t>& Ressources() const { return ressources_; }
  QTabBar* Onglets() const { return onglets_; }
  // Every column shows that working day; the moving block keeps its slot.
  void ChangerJour(int32_t jour);

 protected:
  void Disposer() override;

 private:
  QTabBar* onglets_;
  std::vector<uint32_t> ressources_;
  bool remplissage_ = false;
};

}  // namespace vt
