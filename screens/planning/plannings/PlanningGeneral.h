#pragma once
// The general planning: a set of resources chosen by the planner (teachers,
// diplomas, rooms, the resources of the course sheet), one row each, against
// the places of the shown days. The rows are composition links of the
// resources; they survive closing and reopening the display while the
// program runs, and a row whose link was deleted meanwhile goes.

#include <functional>
#include <vector>

#include "screens/planning/plannings/CadrePlanning.h"
#include "screens/planning/plannings/rules/ReglesPlannings.h"

class QPushButton;

namespace vt {

class TQLbsSkinButton;

// The row of a resource: its composition link, first member its reference
// resource (a TD group's or option's main class, otherwise itself), second
// the resource; 0 when the base holds none.
uint32_t LienPlanning(uint32_t ressource);
// The rows of the day and resource plannings for resources picked elsewhere:
// each link's resource, each link once, in the resources' order; a resource
// without a link has no row.
std::vector<uint32_t> RessourcesDesLiensPlanning(const std::vector<uint32_t>& ressources);

class TFicheAffichagePlanningGeneral : public TCadrePlanning {
  Q_OBJECT
 public:
  using TCadrePlanning::Disposer;
  explicit TFicheAffichagePlanningGeneral(QWidget* parent);
  ~TFicheAffichagePlanningGeneral() override;
  static TFicheAffichagePlanningGeneral* Instance();

  QSize CalculerDimensions(TClasseTaille, const QRect& disponible, bool& sansSeparateur) override;
  // The rows again, the sheet loaded with the course list's selection (the
  // courses of the list's selected resources beside a resource list), then
  // the sheet's one course still to place picked on the grid, and the sheet
  // shown.
  void Actualiser(int32_t code) override;
  // Leaving the display, the sheet holds the course list's selection again.
  void Masquer() override;

  // Adding answers whether the set grew; a row is refreshed only then.
  bool AjouterRessourcePlanning(uint32_t ressource);
  bool AjouterRessourcesDeLaFiche();
  void EnleverSelection();
  void Vider();
  // The resources of the rows, in row order.
  std::vector<uint32_t> RessourcesAffichees() const;
  // The composition links of the rows, in row order.
  std::vector<uint32_t> LiensAffiches() const;
  // Empties the kept rows (a new base).
  static void ViderRessources();

  // The resource picker of the add buttons (genre 0 teachers, 2 diplomas,
  // 5 rooms): the course screens' plain resource list, installed at start.
  static std::function<bool(uint8_t genre, std::vector<uint32_t>& ressources)>& ChoisirRessources();

  TQLbsSkinButton* BoutonVider() const { return vider_; }
  TQLbsSkinButton* BoutonEnlever() const { return enlever_; }
  TQLbsSkinButton* BoutonCours() const { return cours_; }

 protected:
  void Disposer() override;

 private:
  void AjouterDuGenre(uint8_t genre);
  TLignesPlanning lignes_;
  QWidget* boutons_;
  TQLbsSkinButton *vider_, *enlever_, *profs_, *classes_, *salles_, *cours_;
};

}  // namespace vt
