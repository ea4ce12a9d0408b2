#pragma once
// The block of placed courses on one row of a week grid: a run of places of
// the row holding the same courses, drawn as one course shape. It keeps one
// shape on its own row, refuses the placement engine's local copies of
// courses, spans all its courses, and keeps its shape's selection marks and
// number of courses up to date. The shape paints the courses (a coloured box
// with the lines the user chose, the lock, protection and lesson marks, the
// frame of a course of the sheet) and, for several courses, a strip of
// numbered buttons choosing which are shown.

#include <Qt>
#include <string>
#include <vector>

#include "foundation/values/Indices.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/DessinBloc.h"
#include "ui/grid/week/OccupationLigne.h"
#include "ui/grid/zoom/Bloc.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

class QMenu;

namespace vt {

class TGrilleZoom;
class TKvdJourneeRessource;
class TBlocCours;

// One line of a course's box.
struct TLigneBloc {
  TypeLigneBloc Type;
  std::string Texte;
  bool Reduite = false;  // the groups joined on one line under a class or group heading
};
// The lines of a course as the display choices of the display kind show
// them, for a row's resource and weeks (the course table's position kept).
std::vector<TLigneBloc> LignesDuCoursBloc(uint32_t cours, uint32_t ressourceLigne, uint64_t semainesLigne,
                                          int32_t genreAffichage);

// The background of a course by the user's sites display mode: 0 its
// subject's colour, 1 its typology's, 2 its site's (0x00BBGGRR).
uint32_t CouleurFondCours(uint32_t matiere, uint32_t typologie, uint32_t site, uint8_t mode);

class TBlocShapeCours : public TBlocShape {
  Q_OBJECT
 public:
  TBlocShapeCours(QWidget* parent, TBlocCours* bloc);

  TBoutonsBloc& Boutons() { return boutons_; }
  const TBoutonsBloc& Boutons() const { return boutons_; }
  QRect RectangleContenu() const { return contenu_; }

  void SetNombreCours(int32_t n);
  // Picks the course at a position (from 1) of the block.
  void Selectionner(int32_t position, Qt::KeyboardModifiers etat);
  // Selected: the block's courses held by the grid's course sheet.
  void ActualiserSelection();
  // Selected: the block's courses among these (a father's sons for a father).
  void SetSelection(const std::vector<uint32_t>& cours);
  // The course under a client point: the first course inside the content
  // area, a numbered button's course on the strip.
  bool CoursSousPoint(QPoint p, uint32_t& cours) const;
  bool CoursMenuApplicable() const;

 protected:
  void DessinerContenu(QPainter& p, const QRect& r) override;
  VT_EVENEMENTS_QT(mousePress, contextMenu);

 private:
  TBlocCours* BlocCours() const;
  bool SelectionDepuis(const std::vector<uint32_t>& cours, bool toujoursRepeindre);
  void DessinerBoutons(QPainter& p);
  void DessinerCours(QPainter& p, uint32_t cours, QRect r, int32_t genreAffichage);
  bool BoutonsMouseDown(QPoint p, Qt::KeyboardModifiers etat);
  bool TousMemePere() const;
  TBoutonsBloc boutons_;
  QRect contenu_;
};

class TBlocCours : public TBloc {
 public:
  TBlocCours(TGrilleZoom* grille, TKvdJourneeRessource* ligne);

  TGrilleZoom* GrilleCours() const;
  TKvdJourneeRessource* Ligne() const { return ligne_; }
  TBlocShapeCours* ShapeCours() const { return static_cast<TBlocShapeCours*>(ShapeCourante()); }
  // Filled from a run of the row (start counted from the row's first place).
  void Remplir(const TRunCours& run, uint32_t premierePlace);

  // The teachers, groups, rooms and sites of the course being drawn on the
  // block's row; the shape fills and empties them while painting.
  TypeIndices DetailProfesseurs, DetailGroupes, DetailSalles, DetailSites;

  void ChargerDepuisCours() override;
  void CreerShapes() override {}
  void CompleterShapes() override {}
  void AjouterCours(const std::vector<uint32_t>& cours) override;
  void AjouterUnCours(uint32_t cours) override;
  void SetVisible(bool visible) override;
  void Positionner() override;
  bool LireCours(uint32_t cours, uint32_t& place, int32_t& duree) override;

 private:
  TKvdJourneeRessource* ligne_;
};

}  // namespace vt
