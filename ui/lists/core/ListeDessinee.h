#pragma once
// The drawn list: the owner-drawn list with its cell events, and the mouse
// behaviour every list shares: click, Shift, Ctrl and toggle selection, the
// creation row and the double click that walk from cell to cell through the
// columns' in-place editors, rows deleted or moved by dragging a ghost out of
// the list or to another place, and the bubble with a column's full title.
//
// A screen's handlers may close the frame that holds the list from inside a
// press (an editor's loop, a deletion); every sequence checks that the list
// still lives after each call out and ends quietly when it is gone.

#include <QCursor>
#include <QMenu>

#include "ui/lists/core/ListeAbstraite.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

class QTimer;

namespace vt {

class TKvdDrawAbstractList : public TKvdCustomAbstractList {
  Q_OBJECT
 public:
  using TKvdDrawCellEvent = std::function<void(TKvdDrawAbstractList*, int32_t, int32_t, QRect&, TListKvdDrawState)>;
  using TSelectCellEvent = std::function<void(TKvdDrawAbstractList*, int32_t, int32_t, bool&)>;
  using TMovedEvent = std::function<void(TKvdDrawAbstractList*, int32_t, int32_t)>;
  using TCountEvent = std::function<void(TKvdDrawAbstractList*)>;
  using TTopLeftEvent = std::function<void(TKvdDrawAbstractList*, TListCoord, TListCoord)>;
  using TSourisEvent = std::function<void(TKvdDrawAbstractList*, QMouseEvent*)>;

  explicit TKvdDrawAbstractList(QWidget* parent = nullptr);
  // Where the mouse was last pressed, in the viewport: a cell with several
  // buttons tells them apart by it.
  QPoint PointDernierAppui() const noexcept { return dernierPoint_; }
  ~TKvdDrawAbstractList() override;

  TKvdDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TMovedEvent OnColumnMoved;
  TMovedEvent OnRowMoved;
  TCountEvent OnRowCountChanged;
  TCountEvent OnTopLeftChanged;
  TTopLeftEvent OnPreTopLeftChanged;
  TSourisEvent OnMouseDown;
  TSourisEvent OnMouseMove;
  TSourisEvent OnMouseUp;
  // The menu shown over a selected row.
  QPointer<QMenu> PopupMenu;
  // The cursor over a title cell that has a bubble.
  QCursor HintCursor;

  // Sets the number of data rows; haut (when not 0) puts that data row at the
  // top; mode 2 brings the selection into view.
  void InitialiserNombreLignes(int32_t nbLignes, int32_t mode, int32_t haut);
  QString TexteBulle(int32_t aCol, int32_t aRow);
  void CouleursFantomeParDefaut(TCouleur& fond, TCouleur& texte) const;
  // The cell being modified in a modification walk, (-1, -1) otherwise.
  TListCoord CelluleEditee() const noexcept { return celluleEditee_; }
  bool FantomeVisible() const noexcept { return fantomeVisible_; }
  bool BulleOuverte() const noexcept { return bulleOuverte_; }
  // Opens the creation row's entry as a click on it would: a screen that has
  // just made the element the new rows belong to goes on with them. Nothing
  // without creation, or while an entry is open.
  void OuvrirLigneCreation();
  // Opens the in-place modification of the first selected row as a double
  // click on it would, at the current column, or at the first column of the
  // edit order that takes changes when the current one does not; false when
  // the list allows none there (no row, no modification, an entry open).
  bool OuvrirModificationCourante();

  // ---- Declared columns: the list with declared columns answers these ----
  virtual int32_t NombreColonnesDeclarees() const { return 0; }
  // The p-th column of the edit order (1-based), null past it.
  virtual TInfoColonne* ColonneOrdreEdition(int32_t p) const { return nullptr; }
  // The column shown at a grid column, null when none.
  virtual TInfoColonne* ColonneALaPosition(int32_t aCol) const { return nullptr; }
  // The grid column that shows a column, -1 when it is hidden.
  virtual int32_t PositionDeLaColonne(const TInfoColonne* colonne) const { return -1; }
  // Title bubbles belong to lists with declared columns.
  virtual bool AColonnesDeclarees() const { return NombreColonnesDeclarees() > 0; }

  void ContinuerEdition(TListCoord cellule, TypeToucheDeValidation toucheFinale, TListCoord& offset) override;
  void TerminerEdition() override;
  bool TerminerCreation() override;
  void EditerCellule(TInfoColonne* colonne, int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale,
                     bool& continuer) override;

 protected:
  void DrawCell(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  bool SelectCell(int32_t aCol, int32_t aRow) override;
  void ColumnMoved(int32_t de, int32_t vers) override;
  void RowMoved(int32_t de, int32_t vers) override;
  void RowCountChanged() override;
  void TopLeftChanged() override;
  void PreTopLeftChanged(TListCoord ancien, TListCoord nouveau) override;

  VT_EVENEMENTS_QT(mousePress, mouseDoubleClick, mouseMove, mouseRelease, contextMenu);

 private:
  void Appuyer(QMouseEvent* e, bool doubleClic);
  // Opens the creation entry at point once the ended editor's loop has unwound.
  void CreerApresEditeur(QPoint point, int essais);
  void SelectionPlage(TListCoord cellule);
  void Basculer(TListCoord cellule);
  void SequenceCreation(TListCoord cellule);
  void SequenceModification(TListCoord cellule);
  void DemarrerMinuterie(QPoint point, TListCoord cellule, int delai);
  void ArreterMinuterie();
  void MontrerFantome();
  void PlacerFantomeSouris(QPoint pointViewport, TListCoord cellule);
  bool BulleDisponible(TListCoord cellule);
  void OuvrirBulle(TListCoord cellule);
  void SuivreBulle(TListCoord cellule, QPoint point);
  void EnleverOption(TListOption retirer, TListOption ajouter);

  QTimer* minuterie_ = nullptr;
  QPoint pointAppui_;
  TListCoord celluleAppui_{-1, -1};
  TListCoord derniereCelluleFantome_{-1, -1};
  TListCoord celluleEditee_{-1, -1};
  QPoint dernierPoint_;
  QCursor curseurSauve_;
  bool curseurChange_ = false;
};

}  // namespace vt
