#pragma once
// A block is the picture of one or more courses on a timetable grid: a run of
// consecutive places from a start place, shown as one shape per grid row on
// which it appears. The shapes are children of the cell area and move with
// it. The kinds of block (placed courses, best place, moving block) derive
// from TBloc and say on which rows their shapes go and how they are drawn.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/drawing/Geometrie.h"
#include "ui/lists/core/Chaine.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

class TCustomGrilleZoom;
class TBloc;

// Set by a press on a block: the main window's selection commands then know
// that the last course selection was made on a grid.
bool& SelectionSurGrille();

// The kind code of a grid row for a resource kind (taken modulo 128); 6, a
// student's row, comes from no resource kind.
int32_t CodeGenreRessourceGrille(int32_t genre) noexcept;
inline int32_t CodeGenreRessourceGrille(TypeGenreRessource g) noexcept {
  return CodeGenreRessourceGrille(static_cast<int32_t>(g));
}

// The frame of a block: a seventh of the smaller cell side, from 2 to 4 pixels.
int32_t EpaisseurCadreBloc(int32_t colWidth, int32_t rowHeight) noexcept;
// The shape's bounds inside the pixel rectangle of its cells.
TRect RectangleShape(const TRect& cellules) noexcept;
// The cells of a block on row i (its places c .. c + duree - 1 of the row),
// as first column, first row, last column, last row.
TRect CellulesDuBloc(uint8_t orientation, int32_t i, int32_t c, int32_t duree) noexcept;

// A row of a timetable grid as its blocks see it; the grid's rows complete it.
class TJourneeGrille {
 public:
  virtual ~TJourneeGrille() = default;
  // Its position among the grid's rows, from 0.
  virtual int32_t IndiceDansGrille() const = 0;
  // The place of its first cell.
  virtual uint32_t PremierePlace() const = 0;
  virtual TypeDomaineHebdomadaire Semaines() const = 0;
  // Whether it shows the course (in the course sheet, or its parent is, on
  // the weeks being processed).
  virtual bool MontreCours(uint32_t cours) const = 0;
};

class TBlocShape : public QWidget {
  Q_OBJECT
 public:
  TBlocShape(QWidget* parent, TBloc* bloc);
  TBloc* Bloc() const { return bloc_; }
  int32_t EpaisseurCadre() const { return epaisseurCadre_; }
  QRect RectangleEcran() const { return QRect(mapToGlobal(QPoint(0, 0)), size()); }

 protected:
  // Each kind of shape draws here, on p (the shape's own painter).
  virtual void DessinerContenu(QPainter& p, const QRect& r) = 0;
  VT_EVENEMENTS_QT(paint, mousePress, mouseMove, mouseRelease);

 private:
  TBloc* bloc_;
  int32_t epaisseurCadre_ = 2;
};

struct TPaireBlocShapeKvdJourneeRessource {
  QPointer<TBlocShape> Shape;  // owned; the grid may free it first with its cells
  TJourneeGrille* Journee = nullptr;
};

class TBloc {
 public:
  explicit TBloc(TCustomGrilleZoom* grille);
  virtual ~TBloc();
  TBloc(const TBloc&) = delete;
  TBloc& operator=(const TBloc&) = delete;

  bool Possible = true;
  int32_t LargeurPourcent = 100;
  bool PlusieursLignes = false;

  TCustomGrilleZoom* Grille() const;
  uint32_t Debut() const { return debut_; }
  int32_t Duree() const { return duree_; }
  void SetDebut(uint32_t v);
  void SetDuree(int32_t v);
  void SetPossible(bool v) { Possible = v; }

  virtual void ChargerDepuisCours();
  virtual void CreerShapes() = 0;
  virtual void CompleterShapes() = 0;
  virtual void AjouterCours(const std::vector<uint32_t>& cours);
  virtual void AjouterUnCours(uint32_t cours);
  virtual bool SelectionnerShape(TBlocShape* shape);
  virtual bool SelectionnerJournee(TJourneeGrille* journee);
  virtual void SetVisible(bool visible);
  virtual void Positionner();
  virtual void Actualiser();

  // The course's place and duration, read by the kind of block.
  virtual bool LireCours(uint32_t cours, uint32_t& place, int32_t& duree) = 0;
  // The places of the week; a start at or past it is off the grid.
  virtual uint32_t NombrePlacesSemaine() const;

  // Pairs of shape and row; -1 when there is no current pair.
  const std::vector<TPaireBlocShapeKvdJourneeRessource>& Paires() const { return paires_; }
  int32_t IndicePaireCourante() const { return courante_; }
  void AjouterPaire(TBlocShape* shape, TJourneeGrille* journee);
  void GarderPaireCourante();
  void LibererPaires();
  // Frees every pair and makes one new shape per row, in order; the row that
  // was current stays current when it is among them.
  template <class Journee, class Nouvelle>
  void RemplacerPaires(const std::vector<Journee*>& journees, Nouvelle&& nouvelle) {
    TJourneeGrille* courante = JourneeCourante();
    LibererPaires();
    for (Journee* j : journees) AjouterPaire(nouvelle(), j);
    SelectionnerJournee(courante);
  }
  // Frees the pairs whose row does not show the first course. The current
  // pair stays current when kept; when it goes, there is no current pair.
  void GarderLignesDuCours();
  TypeDomaineHebdomadaire SemainesDesLignes() const;
  bool EstShapeCourante(const TBlocShape* shape) const { return shape && ShapeCourante() == shape; }
  void AmenerDevant();
  QRect RectangleEcran() const;
  bool EstVisible() const;
  TBlocShape* ShapeCourante() const;
  TJourneeGrille* JourneeCourante() const;
  void SetJourneeCourante(TJourneeGrille* journee);
  // The grid's rows are about to go: no pair keeps one.
  void OublierJournees() {
    for (auto& p : paires_) p.Journee = nullptr;
  }

  // Course numbers, sorted, without duplicates; positions from 1.
  int32_t NombreCours() const { return static_cast<int32_t>(cours_.size()); }
  uint32_t Cours(int32_t position) const { return cours_.at(position - 1); }
  int32_t IndiceCours(uint32_t cours) const;
  void ViderCours() { cours_.clear(); }
  const std::vector<uint32_t>& ListeCours() const { return cours_; }

 private:
  void LibererPaire(size_t i);
  bool CouranteExiste() const noexcept { return courante_ >= 0 && courante_ < static_cast<int32_t>(paires_.size()); }
  QPointer<TCustomGrilleZoom> grille_;
  uint32_t debut_ = 0;
  int32_t duree_ = 0;
  std::vector<TPaireBlocShapeKvdJourneeRessource> paires_;
  int32_t courante_ = 0;
  std::vector<uint32_t> cours_;
};

// The blocks of one row, positions from 1; the list owns them.
class TListeBlocs {
 public:
  TListeBlocs() = default;
  ~TListeBlocs() { Vider(); }
  TListeBlocs(const TListeBlocs&) = delete;
  TListeBlocs& operator=(const TListeBlocs&) = delete;

  int32_t Nombre() const { return liste_.Nombre(); }
  TBloc* Bloc(int32_t position) const { return static_cast<TBloc*>(liste_.Element(position)); }
  int32_t Ajouter(TBloc* bloc) { return liste_.Ajouter(bloc); }
  void Supprimer(int32_t position);
  void Vider();
  // How many blocks every list has freed so far: a routine that holds a
  // block across a refresh, which may build the blocks again, knows by it
  // whether its block may be gone.
  static uint64_t BlocsLiberes();
  // Calls the routine for each block from 1 up until it answers true.
  bool Parcourir(const std::function<bool(TBloc*, int32_t)>& routine, int32_t& position) const;
  void SetVisible(bool visible);
  void PositionnerTous();
  void UnionCours(std::vector<uint32_t>& cours) const;
  bool ChercherBlocDuCours(uint32_t cours, int32_t& position) const;
  bool BlocSousPoint(QPoint ecran, int32_t& position) const;
  // Blocks whose places meet [place, place + duree).
  void BlocsChevauchant(uint32_t place, int32_t duree, std::vector<int32_t>& positions) const;
  // Blocks whose places meet the course's; for a father course, those of its
  // sons (the course table's position is kept).
  void BlocsChevauchantCours(uint32_t cours, std::vector<int32_t>& positions) const;
  // Blocks holding at least one of the courses.
  void BlocsContenantCours(const std::vector<uint32_t>& cours, std::vector<int32_t>& positions) const;
  // Frees the blocks meeting [place, place + duree) and widens the span to
  // every one of them, so that rebuilding the span rebuilds whole runs.
  void RetirerBlocsChevauchantCours(uint32_t& place, int32_t& duree);

 private:
  TKvdList liste_;
};

}  // namespace vt
