#pragma once
// The grid control on which every timetable grid stands: a rectangle of equal
// cells under a strip of column titles and beside a strip of row titles, lines
// between cells in five styles, cells that scroll under the fixed strips, a
// selected row and column, and events for everything. It holds no cell: while
// painting it walks every cell and raises cursor-style events, so that an
// owner keeping its data behind a table cursor follows the walk and draws each
// cell from its current record.

#include <QAbstractScrollArea>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "foundation/object/Interface.h"
#include "ui/grid/control/CreationBlocManuelle.h"
#include "ui/grid/control/GeometrieGrille.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

class TKvdPanel;
class TCustomGrille;
class TCadreLibelles;

enum TPrioriteAffichage : uint8_t { paLignes, paColonnes };
enum TGrilleOption : uint8_t { go_NoSelection, go_RowSelection, go_ColSelection, go_Selection };
enum TEscapeOption : uint8_t { es_Clavier = 1, es_ClickAilleurs = 2 };
using TEscapeOptions = uint8_t;  // a set of TEscapeOption bits
enum TScrollingOption : uint8_t { so_Continu, so_Increments };
enum TypeSeparateur : uint8_t { sp_Aucun, sp_SimpleTrait, sp_Onglet, sp_OngletEspace, sp_Aplat };
enum TCadreAdjust : uint8_t { caBarre, caLeft, caCenter, caRight };

// The cell area: the full-size drawing surface of every cell, seen through the
// scroll window. Its pixels are the cells' own: the window's offset is added
// to every event.
class TGrille : public QWidget {
  Q_OBJECT
 public:
  explicit TGrille(TCustomGrille* grille, QWidget* parent = nullptr);
  TCustomGrille* Grille() const { return grille_; }

 private:
  TCustomGrille* grille_;
};

// The scroll window over the cell area; its viewport is the cell area.
class TGrilleScrollBox : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TGrilleScrollBox(TCustomGrille* grille);
  TGrille* CellArea() const { return cellules_; }
  // The grid being destroyed lets go first: the events its children still
  // raise while they go must not reach it.
  void Detacher() { grille_ = nullptr; }

 protected:
  VT_EVENEMENTS_QT(paint, mousePress, mouseMove, mouseRelease, mouseDoubleClick);
  bool viewportEvent(QEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void Action(bool horizontal, int action);
  TCustomGrille* grille_;
  TGrille* cellules_;
};

class TCustomGrille : public QWidget {
  Q_OBJECT
 public:
  explicit TCustomGrille(QWidget* parent = nullptr);
  ~TCustomGrille() override;

  // Counts and sizes.
  int32_t ColCount() const { return colCount_; }
  void SetColCount(int32_t v);
  int32_t RowCount() const { return rowCount_; }
  void SetRowCount(int32_t v);
  int32_t ColWidth() const { return colWidth_; }
  int32_t RowHeight() const { return rowHeight_; }
  int32_t MinColWidth() const { return minColWidth_; }
  void SetMinColWidth(int32_t v);
  int32_t MinRowHeight() const { return minRowHeight_; }
  void SetMinRowHeight(int32_t v);
  int32_t VisibleCol() const { return visibleCol_; }
  void SetVisibleCol(int32_t v);
  int32_t VisibleRow() const { return visibleRow_; }
  void SetVisibleRow(int32_t v);
  int32_t CellulesParLigne() const { return cellulesParLigne_; }
  void SetCellulesParLigne(int32_t v);
  int32_t CellulesParColonne() const { return cellulesParColonne_; }
  void SetCellulesParColonne(int32_t v);
  // 2: time runs down the rows; 1: along the columns.
  uint8_t Orientation() const { return orientation_; }
  void SetOrientation(uint8_t o);
  int32_t MargeDroite() const { return margeDroite_; }
  void SetMargeDroite(int32_t v);
  int32_t MargeBasse() const { return margeBasse_; }
  void SetMargeBasse(int32_t v);
  int32_t BevelWidth() const { return bevelWidth_; }

  // Drawing.
  bool CellulesAvantLignes() const { return cellulesAvantLignes_; }
  void SetCellulesAvantLignes(bool v);
  bool Cell3D() const { return cell3D_; }
  void SetCell3D(bool v);
  bool UneSeuleInfo() const { return uneSeuleInfo_; }
  void SetUneSeuleInfo(bool v) { uneSeuleInfo_ = v; }
  TPrioriteAffichage PrioriteAffichage() const { return priorite_; }
  void SetPrioriteAffichage(TPrioriteAffichage p) { priorite_ = p; }
  int32_t GrilleBevelWidth() const { return grilleBevelWidth_; }
  void SetGrilleBevelWidth(int32_t v);
  QColor GrilleColor() const { return grilleColor_; }
  void SetGrilleColor(const QColor& c);
  QColor LinesColor() const { return linesColor_; }
  void SetLinesColor(const QColor& c);
  QColor LinesColorCadre() const { return linesColorCadre_; }
  void SetLinesColorCadre(const QColor& c);
  QColor Color() const { return couleur_; }
  QCursor GrilleCursor() const;
  void SetGrilleCursor(const QCursor& c);

  // Behaviour.
  TGrilleOption GrilleOption() const { return option_; }
  void SetGrilleOption(TGrilleOption o);
  TEscapeOptions EscapeOptions() const { return escape_; }
  void SetEscapeOptions(TEscapeOptions o) { escape_ = o; }
  TScrollingOption ScrollingOption() const { return scrolling_; }
  void SetScrollingOption(TScrollingOption o) { scrolling_ = o; }

  // Titles.
  TCadreStyle CadrePrioritaire() const { return cadrePrioritaire_; }
  void SetCadrePrioritaire(TCadreStyle s);
  const QStringList& TitreColonnes() const;
  void SetTitreColonnes(const QStringList& l);
  const QStringList& TitreLignes() const;
  void SetTitreLignes(const QStringList& l);
  int32_t EpaisseurTitreColonnes() const { return epaisseurColonnes_; }
  void SetEpaisseurTitreColonnes(int32_t v);
  int32_t EpaisseurTitreLignes() const { return epaisseurLignes_; }
  void SetEpaisseurTitreLignes(int32_t v);
  bool TitreColonnesTransparent() const;
  void SetTitreColonnesTransparent(bool v);
  bool TitreLignesTransparent() const;
  void SetTitreLignesTransparent(bool v);
  TypeSeparateur SeparateurTitreColonne() const;
  void SetSeparateurTitreColonne(TypeSeparateur s);
  TypeSeparateur SeparateurTitreLigne() const;
  void SetSeparateurTitreLigne(TypeSeparateur s);
  TCadreAdjust HorzCadreAdjust() const;
  void SetHorzCadreAdjust(TCadreAdjust a);
  TCadreAdjust VertCadreAdjust() const;
  void SetVertCadreAdjust(TCadreAdjust a);
  int32_t VertCadreOrientation() const;
  void SetVertCadreOrientation(int32_t angle);

  // The attached manual block creation; the grid holds one reference.
  ICreationBlocManuelle* CreationBlocManuelle() const { return creation_.get(); }
  void SetCreationBlocManuelle(ICreationBlocManuelle* c) { creation_ = IPtr<ICreationBlocManuelle>(c); }

  // Selection, 1-based, 0 for none.
  int32_t LigneSelectionnee() const { return ligneSelectionnee_; }
  int32_t ColonneSelectionnee() const { return colonneSelectionnee_; }
  void SelectionnerLigne(int32_t r);
  void SelectionnerColonne(int32_t c);

  // Cells and pixels of the cell area.
  TCoordonneeGrille CelluleDuPixel(int32_t x, int32_t y) const;
  TCoordonneeGrille CelluleDuPoint(QPoint p) const { return CelluleDuPixel(p.x(), p.y()); }
  bool CelluleDuPointEcran(QPoint ecran, TCoordonneeGrille& cellule, double& fx, double& fy) const;
  TRect RectangleCellule(TCoordonneeGrille c) const;
  TRect RectangleBloc(const TRect& bloc) const;
  TRect BlocDuRectangle(const TRect& r) const;
  // Cell-area pixels to the widget's and back.
  QPoint VersCellules(QPoint pointFenetre) const;
  QPoint DepuisCellules(QPoint pointCellules) const;

  void InvaliderZone(const TRect& bloc);
  void Rafraichir();
  void InvaliderTitres();
  void CalculerDisposition();
  void Echapper(TEscapeOption action);

  // Scrolling (the scroll-box layer: overridable so that a skinned grid can
  // put its own bars in place).
  virtual TGrilleScrollBox* GetScrollBox() const { return scrollBox_; }
  virtual void ActualiserAscenseurs() {}
  virtual int32_t PositionAscenseur(bool horizontal) const;
  virtual void SetPositionAscenseur(bool horizontal, int32_t position);
  virtual bool AscenseurVisible(bool horizontal) const;
  virtual void SetAscenseurVisible(bool horizontal, bool visible);
  virtual int32_t IncrementAscenseur(bool horizontal) const;
  virtual void SetIncrementAscenseur(bool horizontal, int32_t increment);
  virtual int32_t LargeurAscenseurVertical() const;
  virtual int32_t HauteurAscenseurHorizontal() const;
  virtual QColor CouleurLignesTitres() const { return Qt::black; }
  TCoordonneeGrille CelluleHautGauche() const;
  void AllerACellule(int32_t colonne, int32_t ligne);
  void RendreCelluleVisible(TCoordonneeGrille c);
  void RendreBlocVisible(const TRect& bloc);

  TGrille* CellArea() const { return scrollBox_->CellArea(); }
  TCadreLibelles* CadreColonnes() const { return cadreColonnes_; }
  TCadreLibelles* CadreLignes() const { return cadreLignes_; }
  TKvdPanel* Panneau() const { return panneau_; }

  // Events. The Sender of the cell events is the cell area.
  std::function<void(QWidget*, int32_t, int32_t, const QRect&)> OnDrawCell;
  std::function<void(QWidget*, QRect&, int32_t, bool, bool&)> OnDrawLabelTitreLigne, OnDrawLabelTitreColonne;
  std::function<void(QObject*)> OnPreResize, OnPostResize, OnPrePaint, OnPostPaint, OnTopLeftChanged;
  std::function<void(QObject*)> SurSauverPointeursLigne, SurSauverPointeursColonne, SurRestaurerPointeursLigne,
      SurRestaurerPointeursColonne;
  std::function<void(QObject*, TCoordonneeGrille)> SurAccederAuPremierLigne, SurAccederAuPremierColonne,
      SurAvancerLigne, SurAvancerColonne;
  std::function<void(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t, TCoordonneeGrille)>
      SurGrilleMouseDown, SurGrilleMouseUp, SurGrilleRightClick;
  std::function<void(QObject*, Qt::KeyboardModifiers, int32_t, int32_t, TCoordonneeGrille)> SurGrilleMouseMove;
  std::function<void(QObject*)> SurGrilleEnter, SurGrilleLeave, SurEnteteColonnesLeave, SurEnteteLignesLeave;
  std::function<void(QObject*, Qt::KeyboardModifiers, int32_t, int32_t, int32_t)> SurTitreColonneMouseMove,
      SurTitreLigneMouseMove;
  // ARect in grid pixels; the last argument asks for a repaint of the titles.
  std::function<void(QObject*, const QRect&, int32_t, bool&)> SurTitreColonneDblClickOnLibelle,
      SurTitreLigneDblClickOnLibelle;
  std::function<void(QObject*, TCoordonneeGrille)> SurRowSelectionChange, SurColSelectionChange;
  std::function<void(QObject*, TCoordonneeGrille, TCoordonneeGrille)> OnTopLeftMoved;
  std::function<TSeparateurGrille(QObject*, TDirectionStyle, TCoordonneeGrille)> SurRequeteSeparateurGrille;
  std::function<void(QObject*, TEscapeOption)> SurEscape;
  std::function<void(QObject*)> OnClick;

  // Hooks, each raising its event; derived grids override them.
  virtual void PrePaint(QPainter&) { if (OnPrePaint) OnPrePaint(this); }
  virtual void PostPaint(QPainter&) { if (OnPostPaint) OnPostPaint(this); }
  virtual void PreResize() { if (OnPreResize) OnPreResize(this); }
  virtual void PostResize() { if (OnPostResize) OnPostResize(this); }
  virtual void ChangementColCount() {}
  virtual void ChangementRowCount() {}
  virtual void TopLeftChanged() { if (OnTopLeftChanged) OnTopLeftChanged(this); }
  virtual void TopLeftMoved(TCoordonneeGrille ancien);
  virtual void DessinerCellule(QWidget* sender, int32_t col, int32_t row, const QRect& r) {
    if (OnDrawCell) OnDrawCell(sender, col, row, r);
  }
  virtual void SauverPointeursLigne() { if (SurSauverPointeursLigne) SurSauverPointeursLigne(CellArea()); }
  virtual void SauverPointeursColonne() { if (SurSauverPointeursColonne) SurSauverPointeursColonne(CellArea()); }
  virtual void AccederAuPremierLigne(TCoordonneeGrille c) {
    if (SurAccederAuPremierLigne) SurAccederAuPremierLigne(CellArea(), c);
  }
  virtual void AccederAuPremierColonne(TCoordonneeGrille c) {
    if (SurAccederAuPremierColonne) SurAccederAuPremierColonne(CellArea(), c);
  }
  virtual void AvancerLigne(TCoordonneeGrille c) { if (SurAvancerLigne) SurAvancerLigne(CellArea(), c); }
  virtual void AvancerColonne(TCoordonneeGrille c) { if (SurAvancerColonne) SurAvancerColonne(CellArea(), c); }
  virtual void RestaurerPointeursLigne() { if (SurRestaurerPointeursLigne) SurRestaurerPointeursLigne(CellArea()); }
  virtual void RestaurerPointeursColonne() {
    if (SurRestaurerPointeursColonne) SurRestaurerPointeursColonne(CellArea());
  }

  // The painter of the cell area while it paints (in cell-area pixels), for
  // the cell routines; nullptr otherwise.
  QPainter* Canvas() const { return canvas_; }

  // Called by the cell area.
  void PeindreCellules(QPainter& p, const QRegion& region);
  void CellulesMouseDown(QMouseEvent* e, QPoint pos);
  void CellulesMouseMove(QMouseEvent* e, QPoint pos);
  void CellulesMouseUp(QMouseEvent* e, QPoint pos);
  void CaptureCellulesPerdue();
  void GrilleClick(QObject* sender);
  void DefilementAccepte(TCoordonneeGrille ancien);

 protected:
  VT_EVENEMENTS_QT(resize, keyPress, mousePress);
  // Tab, arrows and Escape reach the grid instead of moving the focus.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void Lignes(QPainter& p, bool horizontales);
  void ParcourirCellules(QPainter& p, const QRegion& region);
  void ApresChangementDeTaille();
  TFenetreCellules Fenetre() const;
  void Appliquer(const TDefilementCible& d);
  void RecalculerOrientation();

  TKvdPanel* panneau_ = nullptr;
  TGrilleScrollBox* scrollBox_ = nullptr;
  TCadreLibelles* cadreColonnes_ = nullptr;
  TCadreLibelles* cadreLignes_ = nullptr;
  IPtr<ICreationBlocManuelle> creation_;

  int32_t colCount_ = 6, rowCount_ = 20, colWidth_ = 50, rowHeight_ = 10;
  int32_t minColWidth_ = 0, minRowHeight_ = 0;
  int32_t visibleCol_ = 6, visibleRow_ = 6, visibleColDemande_ = 6, visibleRowDemande_ = 6;
  int32_t cellulesParLigne_ = 2, cellulesParColonne_ = 1;
  uint8_t orientation_ = 2;
  bool cellulesAvantLignes_ = true, cell3D_ = true, uneSeuleInfo_ = false;
  TPrioriteAffichage priorite_ = paLignes;
  TGrilleOption option_ = go_NoSelection;
  TEscapeOptions escape_ = 0;
  TScrollingOption scrolling_ = so_Continu;
  int32_t grilleBevelWidth_ = 1, bevelWidth_ = 1;
  QColor grilleColor_, linesColor_ = Qt::white, linesColorCadre_ = Qt::white, couleur_;
  TCadreStyle cadrePrioritaire_ = ssHorizontal;
  int32_t epaisseurColonnes_ = 41, epaisseurLignes_ = 30;
  int32_t margeDroite_ = 0, margeBasse_ = 0;
  int32_t ligneSelectionnee_ = 0, colonneSelectionnee_ = 0;
  bool appui_ = false;
  TDispositionGrille disposition_;
  QPainter* canvas_ = nullptr;
};

}  // namespace vt
