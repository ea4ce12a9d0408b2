#pragma once
// The best-place marker of a week grid: a framed, hatched block on the place
// where the solver would best put the course looked at, aqua when that place
// is free, yellow when other courses would have to move. The grid keeps the
// answer of the search (see TGrilleZoom::MeilleurePlace); the marker reads it.

#include "domain/occupation/Occupation.h"
#include "foundation/calendar/TypeDomaine.h"
#include "ui/grid/zoom/Bloc.h"

namespace vt {

class TGrilleZoom;
class TKvdJourneeRessource;

class TBlocShapeMeilleurePlace : public TBlocShape {
  Q_OBJECT
 public:
  using TBlocShape::TBlocShape;

 protected:
  void DessinerContenu(QPainter& p, const QRect& r) override;
  // The course placed there: the grid's frame goes to the marker's place
  // and its double click's action runs, question included.
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class TBlocMeilleurePlace : public TBloc {
 public:
  TBlocMeilleurePlace(TGrilleZoom* grille, TKvdJourneeRessource* ligne);

  TGrilleZoom* GrilleCours() const;
  // Shown for the course on its row at its best place; false (hidden) when
  // there is nothing to show.
  bool Afficher(uint32_t cours);
  // An unplaced marker starts at its best place when on the row, else at the
  // row's first place.
  void AjusterDebut();

  void ChargerDepuisCours() override;
  void CreerShapes() override;
  void CompleterShapes() override {}
  void AjouterCours(const std::vector<uint32_t>&) override {}
  bool LireCours(uint32_t cours, uint32_t& place, int32_t& duree) override;

 private:
  TBlocShapeMeilleurePlace* NouvelleShape();
};

// The hatched area inside a marker's frame rectangle: its inner rectangle
// less the share of the width that the percentage removes, half on each side.
QRect ZoneHachuree(const QRect& r, int32_t epaisseurCadre, int32_t largeurPourcent);
// Diagonal lines every ecart pixels, clipped to the rectangle.
void HachurerRectangle(QPainter& p, const QRect& r, int32_t ecart);

// The placement data shared by every grid, from the opening of a base to its
// closing: the diagnostics of every place and the course sheet over the
// whole year, one occupation value per place, and the working sets of the
// screens that compute over them. Creating frees what a previous base left
// and forgets what the timetable display's grids showed.
void CreerDonneesPlacement();
void LibererDonneesPlacement();
bool DonneesPlacementPresentes();
// Whether the course as it stands could go at the place over the weeks: it
// fits in the place's day and its place values call the place possible.
bool CoursPossibleALaPlace(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines);
// The per-place array of the placement data; empty while no base is open.
PTableauParPlace& TableauParPlaceGrilles();

}  // namespace vt
