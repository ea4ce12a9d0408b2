#pragma once
// The weekly planning: the timetable of one teacher, diploma (TD group,
// option) or room week after week, one line per displayed week holding the
// shown days with their places, so that weeks can be compared. The sheet
// display "PLANNINGHEBDO" of the teachers', diplomas' and rooms' tabs.

#include <functional>

#include "foundation/text/Textes.h"
#include "screens/planning/plannings/CadrePlanning.h"
#include "screens/planning/plannings/rules/ReglesPlannings.h"
#include "screens/planning/zoom/DispositionZoom.h"

class QMenu;

namespace vt {

class TMenuContextuel;

VT_TEXTE(EcrAffPlanningHebdomadaireSelectionImpossible, "Ce cours ne peut pas être ajouté à la sélection :")
VT_TEXTE(EcrAffPlanningHebdomadaireSelectionImpossible2, "ses semaines ou sa place diffèrent")
VT_TEXTE(EcrAffPlanningHebdomadaireSelectionImpossible3, "de celles des cours déjà sélectionnés.")

class TFicheAffichagePlanningHebdomadaire : public TCadrePlanning {
  Q_OBJECT
  // The list genre current at opening chooses the message shown without selection.
  VT_PLANNING_DE_LISTE(TFicheAffichagePlanningHebdomadaire)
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
  // Weeks run across (one column per week) when the user shows days down
  // the grid; otherwise one line per week.
  bool SemainesEnColonnes() const { return enColonnes_; }

  // The related-courses toggle: a diploma shows or hides its parts' courses,
  // a TD group or option its diploma's; kept for the user.
  void ActualiserBasculeCours();
  void BasculerCours();
  // The unplaced-courses button, shown while the resource has courses to
  // place or failed in the processing weeks.
  void ActualiserBoutonNonPlaces();
  // The grid's menu rebuilt for the resource shown: configure, unplaced courses.
  QMenu* PreparerMenuGrille();
  // The hint over a course of a block: with Ctrl held, why the grid will not
  // add it to the selection; empty otherwise.
  QString TexteBulleCours(uint32_t cours, Qt::KeyboardModifiers etat) const;
  // A resource dropped from the course sheet at a screen point: answers
  // whether the point lies over the grid; a visible resource other than the
  // one shown becomes the current one. genreGlisse is the sheet row's kind
  // (0 the course row, which is never shown); a row the sheet flags as not
  // to be shown (glisserSupprime) gets a message instead.
  bool DeposerRessource(uint32_t ressource, const QPoint& ecran, int32_t genreGlisse = 1, bool glisserSupprime = false);
  // Makes a resource the current one of its list, showing this display;
  // unset (until the resource lists give it): the planning shows it itself.
  static std::function<void(uint32_t ressource)>& RendreRessourceCourante();
  // Loads the course list's kept courses into the course sheet again, given
  // by the course screens; unset: the sheet stays as it is.
  static std::function<void()>& RechargerCoursConserves();

 protected:
  void Disposer() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The title's buttons, the grid's menus and hints, the drop of resources.
  void InstallerCommandes();
  void Configurer();
  // The current display refreshed after a change of settings or filters;
  // without the program's refresh, this planning on its resource.
  void ActualiserApresReglage();
  // The sheet again on the kept courses, then, for a resource shown, only
  // those linked to it.
  void RechargerFiche();
  // The week lines of the resource shown (the wait window's task).
  void ConstruireSemaines(uint32_t ressource);
  // The axes of the grid: weeks down the lines or across the columns.
  void PreparerAxes(uint64_t affichees, const QStringList& titresSemaines);
  void ActualiserTitre();
  bool dedans_ = false;
  uint32_t ressource_ = 0;
  bool nomVide_ = true;
  TDimensionsPlanningHebdo dimensions_;
  std::vector<int32_t> semaines_;
  int32_t premierJour_ = 0;
  bool enColonnes_ = false;
  TFiltresZoom filtres_;
};

}  // namespace vt
