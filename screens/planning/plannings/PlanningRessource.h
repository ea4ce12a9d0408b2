#pragma once
// The planning of the resources selected in the current teacher, diploma or
// room list, one row each against the places of the shown days. Unlike the
// general planning its rows follow the list's selection and are not kept.

#include "screens/planning/plannings/CadrePlanning.h"

namespace vt {

class TFicheAffichagePlanningRessource : public TCadrePlanning {
  Q_OBJECT
  VT_PLANNING_DE_LISTE(TFicheAffichagePlanningRessource)
  // The rows of these resources, each once, through their composition links.
  void AfficherRessources(const std::vector<uint32_t>& ressources);
  // The refresh on these resources: the rows under the wait window, then the
  // sheet on the course list's courses of theirs.
  void AfficherSelection(const std::vector<uint32_t>& ressources);
  const std::vector<uint32_t>& Ressources() const { return ressources_; }
  // Leaving the display, the sheet holds the course list's selection again.
  void Masquer() override;

 protected:
  void Disposer() override;

 private:
  // The resource's name, or the selection's count, before the planning's title.
  QString TexteTitre() const;
  std::vector<uint32_t> ressources_;
};

}  // namespace vt
