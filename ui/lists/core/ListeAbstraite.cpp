/*
 * A scrolling list widget that holds no cell values: it keeps sizes, top-left, current cell,
 * anchor and selected rows, and asks its owner for the rest. Setters change the shared geometry
 * g_, then repaint or refresh the bars; queries compute the layout again from g_ and the viewport,
 * so no stored layout can go stale. Matrix rows count from 0 with the fixed rows included, while
 * selected rows count from 1 at the first row that is not fixed. Painting walks the rows in order
 * and moves the owner's record through callbacks.
 */
#include "ui/lists/core/ListeAbstraite.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Hint.h"
#include "ui/toolkit/skin/ModificateursControles.h"
#include "ui/toolkit/skin/SkinCtrls.h"

namespace vt {

namespace {
// Bounds the column count and the row count separately; RedimensionnerMatrice checks it before it
// stores them or resizes a vector.
constexpr int64_t TailleMaximaleGrille = 134217725;
}  // namespace

TKvdCustomAbstractList::TKvdCustomAbstractList(QWidget* parent) : QAbstractScrollArea(parent) {
  using O = TListOption;
  options_ = {O::goFixedVertLine, O::goFixedHorzLine, O::goVertLine, O::goHorzLine, O::goRangeSelect,
              O::goThumbTracking};
  kvdOptions_ = {TKvdOption::AvecMultiSelec};
  // The list's own bars go in before the loop below, because Qt deletes a bar that is replaced and
  // its connections go with it.
  setVerticalScrollBar(new TQLbsSkinScrollBar(Qt::Vertical, this));
  setHorizontalScrollBar(new TQLbsSkinScrollBar(Qt::Horizontal, this));
  for (bool vertical : {true, false}) {
    QScrollBar* barre = vertical ? verticalScrollBar() : horizontalScrollBar();
    barre->setFocusPolicy(Qt::NoFocus);
    // Qt moves the thumb first: it is put back, and the list decides where
    // the request leads and sets the thumb from its new top-left.
    connect(barre, &QAbstractSlider::actionTriggered, this, [this, barre, vertical](int action) {
      // Read before the thumb is put back below, which would lose the position the user asked for.
      const int voulue = barre->sliderPosition();
      TMessageDefilement m = TMessageDefilement::Autre;
      switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: m = TMessageDefilement::LignePlus; break;
        case QAbstractSlider::SliderSingleStepSub: m = TMessageDefilement::LigneMoins; break;
        case QAbstractSlider::SliderPageStepAdd: m = TMessageDefilement::PagePlus; break;
        case QAbstractSlider::SliderPageStepSub: m = TMessageDefilement::PageMoins; break;
        case QAbstractSlider::SliderToMinimum: m = TMessageDefilement::Debut; break;
        case QAbstractSlider::SliderToMaximum: m = TMessageDefilement::Fin; break;
        case QAbstractSlider::SliderMove:
          // Without thumb tracking a drag changes nothing here; the list moves when sliderReleased
          // sends the final position.
          if (!options_.Contient(TListOption::goThumbTracking)) return;
          m = TMessageDefilement::Pouce;
          break;
        default: return;
      }
      // Qt emits actionTriggered after it has moved the slider position but before it changes the
      // value, so this makes it keep the old value.
      barre->setSliderPosition(barre->value());
      MessageDefilement(vertical, m, voulue);
    });
    connect(barre, &QAbstractSlider::sliderReleased, this,
            [this, barre, vertical] { MessageDefilement(vertical, TMessageDefilement::Pouce, barre->sliderPosition()); });
  }
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  // Move events are wanted with no button pressed as well.
  viewport()->setMouseTracking(true);
  // Qt will not erase the viewport before painting, so paintEvent has to fill the ground itself,
  // including the part no cell covers.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  chrono_.start();
  // Milliseconds since construction. Set before ReinitialiserPosition, which reads the clock.
  Horloge = [this] { return chrono_.elapsed(); };
  ChargerCurseursApplication();
  ReinitialiserPosition();
  // With the default geometry this is 320 by 120: 5 columns of 64 and 5 rows of 24.
  resize(g_.ColCount * g_.DefaultColWidth, g_.RowCount * g_.DefaultRowHeight);
}

TKvdCustomAbstractList::~TKvdCustomAbstractList() {
  // Pairs with ChargerCurseursApplication in the constructor.
  LibererCurseursApplication();
  selection_.Clear();
}

// ---- Properties -----------------------------------------------------------------------

void TKvdCustomAbstractList::SetColCount(int32_t valeur) {
  if (valeur == g_.ColCount) return;
  // A negative count becomes 1, but 0 is accepted and leaves no column at all.
  if (valeur < 0) valeur = 1;
  // Fixed columns give way so that one column is left to scroll: 3 fixed columns in a list cut to
  // 3 become 2. The right fixed columns are then dropped altogether if the two sides still fill
  // the list.
  if (g_.FixedCols >= valeur) g_.FixedCols = std::max(0, valeur - 1);
  if (g_.FixedCols + g_.RightFixedCols >= valeur) g_.RightFixedCols = 0;
  if (valeur == 0) g_.FixedCols = g_.RightFixedCols = 0;
  RedimensionnerMatrice(valeur, g_.RowCount);
}

// There is at least one row, and the fixed rows may take them all. RowCountChanged runs even when
// the count is the same, since nothing returns early here.
void TKvdCustomAbstractList::SetRowCount(int32_t valeur) {
  if (valeur <= 0) valeur = 1;
  if (valeur < g_.FixedRows) g_.FixedRows = valeur;
  RedimensionnerMatrice(g_.ColCount, valeur);
  RowCountChanged();
}

// At least one column must stay between the two fixed sides: with 5 columns and 1 fixed on the
// right, 3 is the largest value accepted. The checks come before the change, so a refused value
// leaves the list as it was. The position is reset because the old one could lie among the new
// fixed columns.
void TKvdCustomAbstractList::SetFixedCols(int32_t valeur) {
  if (valeur < 0) throw EInvalidListOperation(Liste_RS_IndiceGrille.Texte());
  if (valeur + g_.RightFixedCols >= g_.ColCount) throw EInvalidListOperation(Liste_RS_ColonnesFixes.Texte());
  g_.FixedCols = valeur;
  ReinitialiserPosition();
  InvaliderListe();
}

// Here the two fixed sides may together take all the columns; one more throws before anything
// changes.
void TKvdCustomAbstractList::SetRightFixedCols(int32_t valeur) {
  if (valeur < 0) throw EInvalidListOperation(Liste_RS_IndiceGrille.Texte());
  if (g_.ColCount < valeur + g_.FixedCols) throw EInvalidListOperation(Liste_RS_ColonnesFixes.Texte());
  g_.RightFixedCols = valeur;
  ReinitialiserPosition();
  InvaliderListe();
}

// May equal the row count, which leaves a list of titles without a data row.
void TKvdCustomAbstractList::SetFixedRows(int32_t valeur) {
  if (valeur < 0) throw EInvalidListOperation(Liste_RS_IndiceGrille.Texte());
  if (valeur > g_.RowCount) throw EInvalidListOperation(Liste_RS_LignesFixes.Texte());
  g_.FixedRows = valeur;
  ReinitialiserPosition();
  InvaliderListe();
}

// Drops the widths set one by one, so each column takes the new default, raised to the minimum if
// it is below it.
void TKvdCustomAbstractList::SetDefaultColWidth(int32_t valeur) {
  g_.Largeurs.clear();
  g_.DefaultColWidth = std::max(valeur, g_.DefaultMinColWidth);
  ColWidthsChanged();
  InvaliderListe();
}

void TKvdCustomAbstractList::SetDefaultMinColWidth(int32_t valeur) {
  if (valeur == g_.DefaultMinColWidth) return;
  const int32_t ancien = g_.DefaultMinColWidth;
  // Gives each column a width of its own first, so that only existing columns are raised. With a
  // default of 64 and the minimum going from 5 to 80, the columns become 80 and the default stays
  // 64.
  if (g_.Largeurs.empty()) g_.Largeurs.assign(static_cast<size_t>(std::max(0, g_.ColCount)), g_.DefaultColWidth);
  // The default width follows the minimum that was in force, never the new
  // one: columns made later may stay below a raised minimum until a width is
  // set through SetLargeurColonneAffichee, which always applies it.
  if (g_.DefaultColWidth < ancien) g_.DefaultColWidth = ancien;
  g_.DefaultMinColWidth = valeur;
  for (int32_t& l : g_.Largeurs) l = std::max(l, valeur);
  ColWidthsChanged();
  InvaliderListe();
}

// Drops the heights set one by one. Unlike column widths, heights have no minimum.
void TKvdCustomAbstractList::SetDefaultRowHeight(int32_t valeur) {
  g_.Hauteurs.clear();
  g_.DefaultRowHeight = valeur;
  RowHeightsChanged();
  InvaliderListe();
}

void TKvdCustomAbstractList::SetListLineWidth(int32_t valeur) {
  g_.ListLineWidth = valeur;
  InvaliderListe();
}

void TKvdCustomAbstractList::SetOptions(TListOptions valeur) {
  if (!ChangerSiDifferent(options_, valeur)) return;
  using O = TListOption;
  // One option is enough to give a direction its line width, in the fixed and the data cells
  // alike, so both stay aligned. Where the other option is off, paintEvent fills the gap in the
  // ground colour.
  g_.TraitsV = options_.Contient(O::goFixedVertLine) || options_.Contient(O::goVertLine);
  g_.TraitsH = options_.Contient(O::goFixedHorzLine) || options_.Contient(O::goHorzLine);
  InvaliderListe();
}

void TKvdCustomAbstractList::SetKvdOptions(TKvdOptions valeur) {
  if (valeur.Contient(TKvdOption::SansSelection)) valeur.Exclure(TKvdOption::AvecMultiSelec);
  // The creation row is the last fixed row, so turning creation on needs at least one.
  // SetFixedRows also resets the position, and the options are stored only after it has succeeded.
  if (valeur.Contient(TKvdOption::AvecCreation) && !kvdOptions_.Contient(TKvdOption::AvecCreation) &&
      g_.FixedRows == 0)
    SetFixedRows(1);
  kvdOptions_ = valeur;
}

VT_MODIFIER_PUIS(TKvdCustomAbstractList, InvaliderListe(), (SetColor, TCouleur, color_),
                 (SetFixedColor, TCouleur, fixedColor_), (SetCreateColor, TCouleur, createColor_),
                 (SetCreateBitmap, TCreateBitmap, createBitmap_), (SetSkinnee, bool, skinnee_))

void TKvdCustomAbstractList::SetBorderStyle(TBorderStyle valeur) {
  borderStyle_ = valeur;
  setFrameStyle(valeur == TBorderStyle::bsSingle ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
  // The frame takes its width from the viewport, so what fits, and with it the bars, may change.
  MettreAJourAscenseurs();
}

void TKvdCustomAbstractList::SetScrollBars(TScrollStyle valeur) {
  scrollBars_ = valeur;
  const bool h = valeur == TScrollStyle::ssHorizontal || valeur == TScrollStyle::ssBoth;
  const bool v = valeur == TScrollStyle::ssVertical || valeur == TScrollStyle::ssBoth;
  setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  MettreAJourAscenseurs();
}

int32_t TKvdCustomAbstractList::VisibleColCount() const {
  const auto in = CalculerInfosDessin();
  // Counts whole columns, but gives 1 when not even the first fits, because the last visible
  // column starts out as ColonneGauche. VisibleRowCount behaves the same way.
  return in.DerniereColonneVisible - g_.ColonneGauche + 1;
}

int32_t TKvdCustomAbstractList::VisibleRowCount() const {
  const auto in = CalculerInfosDessin();
  return in.DerniereLigneVisible - g_.LigneHaut + 1;
}

// Applies both counts or neither: if a count is too large or a vector cannot grow, the geometry
// found on entry is put back and the exception goes on to the caller.
void TKvdCustomAbstractList::RedimensionnerMatrice(int32_t colCount, int32_t rowCount) {
  const TGeometrieListe avant = g_;
  auto appliquer = [this](int32_t c, int32_t r) {
    if (int64_t(c) > TailleMaximaleGrille || int64_t(r) > TailleMaximaleGrille)
      throw EInvalidListOperation(Liste_RS_GrilleTropGrande.Texte());
    g_.ColCount = c;
    g_.RowCount = r;
    if (c < g_.FixedCols + g_.RightFixedCols) {
      g_.FixedCols = c;
      g_.RightFixedCols = 0;
    }
    if (r < g_.FixedRows) g_.FixedRows = r;
    // An empty vector stays empty, since it already means that all have the default; otherwise the
    // added columns take the default width.
    if (!g_.Largeurs.empty()) g_.Largeurs.resize(static_cast<size_t>(std::max(0, c)), g_.DefaultColWidth);
    if (!g_.Hauteurs.empty()) g_.Hauteurs.resize(static_cast<size_t>(std::max(0, r)), g_.DefaultRowHeight);
  };
  try {
    appliquer(colCount, rowCount);
  } catch (...) {
    g_ = avant;
    InvaliderListe();
    throw;
  }
  // The top-left and the current cell stay inside a matrix that shrank.
  g_.ColonneGauche = std::clamp(g_.ColonneGauche, g_.FixedCols, std::max(g_.FixedCols, g_.ColCount - 1));
  g_.LigneHaut = std::clamp(g_.LigneHaut, g_.FixedRows, std::max(g_.FixedRows, g_.RowCount - 1));
  InvaliderListe();
  MettreAJourAscenseurs();
  // Receives the former counts, once the new ones, the top-left and the bars are in place.
  SizeChanged(avant.ColCount, avant.RowCount);
}

// Moves the top-left, the current cell and the anchor together to the first cell that is not
// fixed. The setters of the fixed counts depend on it to leave none of them in the fixed part.
void TKvdCustomAbstractList::ReinitialiserPosition() {
  g_.ColonneGauche = courante_.X = ancre_.X = g_.FixedCols;
  g_.LigneHaut = courante_.Y = ancre_.Y = g_.FixedRows;
  texteRecherche_.clear();
  instantTouche_ = Horloge ? Horloge() : 0;
}

// ---- Geometry -------------------------------------------------------------------------

TInfosDessinListe TKvdCustomAbstractList::CalculerInfosDessin() const {
  const QWidget* v = viewport();
  const int32_t largeur = v->width();
  // A skinned list may push its last vertical line out of view: with a client width of 194 the
  // limit is 195, so a column of 64 plus a line starting at 130 still counts as whole.
  const int32_t limite = largeur + (skinnee_ ? (g_.TraitsV ? g_.ListLineWidth : 0) : 0);
  return g_.CalculerInfosDessin(largeur, v->height(), limite);
}

TListCoord TKvdCustomAbstractList::CelluleSousPoint(int32_t x, int32_t y, const TInfosDessinListe& infos) const {
  return g_.CelluleSousPoint(x, y, infos);
}

TListCoord TKvdCustomAbstractList::SourisVersCellule(int32_t x, int32_t y) const {
  // The layout is computed at each call, so a caller that tests many points does better to compute
  // it once and use CelluleSousPoint.
  return g_.CelluleSousPoint(x, y, CalculerInfosDessin());
}

void TKvdCustomAbstractList::PointVersCellule(int32_t x, int32_t y, int32_t& aCol, int32_t& aRow) const {
  const TListCoord c = SourisVersCellule(x, y);
  aCol = c.X;
  aRow = c.Y;
}

QRect TKvdCustomAbstractList::RectangleCellules(int32_t gauche, int32_t haut, int32_t droite, int32_t bas,
                                                bool avecTraits) const {
  const TRect r = g_.RectangleCellules(gauche, haut, droite, bas, CalculerInfosDessin(), avecTraits);
  if (EstVide(r)) return {};
  // The geometry's right and bottom are exclusive, whereas QRect takes its second corner as
  // inside, hence the -1: 65 to 129 becomes a width of 64.
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

QRect TKvdCustomAbstractList::RectangleCellule(int32_t aCol, int32_t aRow) const {
  return RectangleCellules(aCol, aRow, aCol, aRow, false);
}

QRect TKvdCustomAbstractList::RectangleCelluleEcran(int32_t aCol, int32_t aRow) const {
  const QRect r = RectangleCellule(aCol, aRow);
  // A cell that is not shown gives an empty rectangle placed at the viewport's corner, so test its
  // size before using its position.
  return QRect(viewport()->mapToGlobal(r.topLeft()), r.size());
}

void TKvdCustomAbstractList::SetLargeurColonneAffichee(int32_t i, int32_t largeur) {
  if (i >= g_.ColCount || i < 0) throw EInvalidListOperation(Liste_RS_IndiceGrille.Texte());
  // The vector is made on the first individual width, filled with the default so that the other
  // columns do not move.
  if (g_.Largeurs.empty()) g_.Largeurs.assign(static_cast<size_t>(g_.ColCount), g_.DefaultColWidth);
  largeur = std::max(largeur, g_.DefaultMinColWidth);
  // Only schedules a repaint, so painting already sees the width stored on the next line.
  InvaliderListe();
  g_.Largeurs[static_cast<size_t>(i)] = largeur;
  ColWidthsChanged();
}

void TKvdCustomAbstractList::SetHauteurLigne(int32_t i, int32_t hauteur) {
  if (i >= g_.RowCount || i < 0) throw EInvalidListOperation(Liste_RS_IndiceGrille.Texte());
  // From here on each row has its own height, and DistanceLignes adds them up one by one instead
  // of multiplying.
  if (g_.Hauteurs.empty()) g_.Hauteurs.assign(static_cast<size_t>(g_.RowCount), g_.DefaultRowHeight);
  InvaliderListe();
  g_.Hauteurs[static_cast<size_t>(i)] = hauteur;
  RowHeightsChanged();
}

// The bars are brought up to date before the owner is told, so its handler sees them as they now
// stand.
void TKvdCustomAbstractList::ColWidthsChanged() {
  MettreAJourAscenseurs();
  if (OnColWidthsChanged) OnColWidthsChanged(this);
}

void TKvdCustomAbstractList::RowHeightsChanged() {
  MettreAJourAscenseurs();
  if (OnRowHeightsChanged) OnRowHeightsChanged(this);
}

// ---- Invalidation ---------------------------------------------------------------------

void TKvdCustomAbstractList::InvaliderRectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) {
  // The lines are included, so the separators around the block are repainted too. A block out of
  // view gives an empty rectangle and costs no repaint.
  const QRect r = RectangleCellules(gauche, haut, droite, bas, true);
  if (!r.isEmpty()) viewport()->update(r);
}

void TKvdCustomAbstractList::InvaliderCellule(int32_t aCol, int32_t aRow) { InvaliderRectangle(aCol, aRow, aCol, aRow); }

void TKvdCustomAbstractList::InvaliderLigne(int32_t aRow) { InvaliderRectangle(0, aRow, g_.ColCount - 1, aRow); }

void TKvdCustomAbstractList::InvaliderColonne(int32_t aCol) { InvaliderRectangle(aCol, 0, aCol, g_.RowCount - 1); }

// Apart from the repaint, this releases a visible Fantome() that is not a bubble and turns the
// bubbles back on, so a setter that ends here has that effect as well.
void TKvdCustomAbstractList::InvaliderListe() {
  if (TFantome* f = Fantome(); f && f->isVisible() && !f->EstBulle()) {
    LibererFantome();
    ActiverBulles(true);
  }
  viewport()->update();
}

// ---- Selection ------------------------------------------------------------------------

uint32_t TKvdCustomAbstractList::LigneSelectionnee(int32_t i) const {
  // i counts from 1 while the set's items count from 0. 0 can stand for no row because row numbers
  // start at 1.
  if (i < 1 || i > selection_.Count()) return 0;
  return selection_.GetItem(i - 1);
}

void TKvdCustomAbstractList::AppliquerSelection(const TEnsembleCardinal& nouvelle) {
  // Rows of the old selection lose their colour and rows of the new one gain it, so the union of
  // both is what may need painting.
  TEnsembleCardinal areparer = selection_;
  areparer.Union(nouvelle);
  selection_ = nouvelle;
  // Only the rows in view need a repaint: the others are painted when they come into view.
  const auto in = CalculerInfosDessin();
  // Converts matrix rows to selection numbers: with 2 fixed rows, matrix row 2 is number 1. The
  // last bound goes one row further than the last whole row, to include one that is partly shown.
  const int64_t premier = int64_t(g_.LigneHaut) - g_.FixedRows + 1;
  const int64_t dernier = int64_t(in.DerniereLigneVisible) - g_.FixedRows + 2;
  int32_t debut = 0;
  areparer.Find(static_cast<uint32_t>(std::max<int64_t>(premier, 0)), 0, debut);
  for (int32_t i = debut; i < areparer.Count(); ++i) {
    const int64_t n = areparer.GetItem(i);
    // Relies on the set giving its items in ascending order: the first one past the view ends the
    // walk, however many are selected.
    if (n > dernier) break;
    InvaliderLigne(static_cast<int32_t>(n + g_.FixedRows - 1));
  }
}

void TKvdCustomAbstractList::NotifierSelection() {
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

// Replaces the selection with this one row instead of adding to it. PeutSelectionner can refuse,
// and then nothing changes and nobody is notified. The handlers run after the new selection is in
// place.
void TKvdCustomAbstractList::SelectionnerLigne(TListCoord cellule) {
  if (cellule.Y < g_.FixedRows || !PeutSelectionner(cellule)) return;
  TEnsembleCardinal s;
  s.Add(static_cast<uint32_t>(cellule.Y - g_.FixedRows + 1));
  AppliquerSelection(s);
  NotifierSelection();
}

void TKvdCustomAbstractList::ViderSelectionEtNotifier() {
  AppliquerSelection(TEnsembleCardinal());
  NotifierSelection();
}

// Scrolls only when no selected row is shown whole, so a list that already shows one does not
// jump.
void TKvdCustomAbstractList::AfficherSelection() {
  if (selection_.Count() == 0) return;
  const auto in = CalculerInfosDessin();
  const int64_t premier = int64_t(g_.LigneHaut) - g_.FixedRows + 1;
  // One less than the bound in AppliquerSelection: a partly shown row is worth repainting but does
  // not count as shown here.
  const int64_t dernier = int64_t(in.DerniereLigneVisible) - g_.FixedRows + 1;
  int32_t i = 0;
  selection_.Find(static_cast<uint32_t>(std::max<int64_t>(premier, 0)), 0, i);
  if (i < selection_.Count() && int64_t(selection_.GetItem(i)) <= dernier) return;
  // A selection the screen left past a shorter list scrolls to its last row only.
  const int32_t r = static_cast<int32_t>(std::min<int64_t>(int64_t(selection_.GetItem(0)) + g_.FixedRows - 1,
                                                           std::max(g_.FixedRows, g_.RowCount - 1)));
  // Gives the top row that puts r last in the view: with room for three rows, r = 20 gives 18. A
  // row above the view becomes the top row instead, so the list moves as little as it can either
  // way.
  const TListCoord m = g_.CalculerHautGaucheMax({g_.ColonneGauche, r}, in);
  int32_t haut = g_.LigneHaut;
  if (r < g_.LigneHaut) haut = r;
  else if (r > in.DerniereLigneVisible) haut = m.Y;
  DeplacerHautGauche(g_.ColonneGauche, haut);
}

// ---- Current cell ---------------------------------------------------------------------

void TKvdCustomAbstractList::DeplacerCourante(int32_t aCol, int32_t aRow, bool deplacerAncre) {
  // A cell outside the matrix throws, whereas a refusal by SelectCell returns quietly with the
  // current cell unchanged.
  if (aCol < 0 || aRow < 0 || aCol >= g_.ColCount || aRow >= g_.RowCount)
    throw EInvalidListOperation(Liste_RS_IndiceGrille.Texte());
  if (!SelectCell(aCol, aRow)) return;
  // Both are kept because the cells between the former current cell and the former anchor have to
  // be repainted after the move.
  const TListCoord ancienne = courante_;
  const TListCoord ancienneAncre = ancre_;
  courante_ = {aCol, aRow};
  // The anchor stays behind, leaving a range between it and the current cell, only when the caller
  // asks for it and goRangeSelect is set.
  if (deplacerAncre || !options_.Contient(TListOption::goRangeSelect)) ancre_ = courante_;
  InvaliderCellule(ancienne.X, ancienne.Y);
  InvaliderCellule(aCol, aRow);
  InvaliderRectangle(std::min(ancienne.X, ancienneAncre.X), std::min(ancienne.Y, ancienneAncre.Y),
                     std::max(ancienne.X, ancienneAncre.X), std::max(ancienne.Y, ancienneAncre.Y));
}

// OnClick is called even when SelectCell refused the move; only a cell outside the matrix prevents
// it, by throwing.
void TKvdCustomAbstractList::FocaliserCellule(int32_t aCol, int32_t aRow, bool deplacerAncre) {
  DeplacerCourante(aCol, aRow, deplacerAncre);
  if (OnClick) OnClick(this);
}

// ---- Colours --------------------------------------------------------------------------

TCouleur TKvdCustomAbstractList::CouleurSelection() const { return skinnee_ ? coulSelection_ : 0xFF00000D; }
// The colour setters of this group do nothing on a list that is not skinned, so skinnee_ must be
// set first. Without a skin the getters answer with constants, color_ or the palette's text
// colour.
void TKvdCustomAbstractList::SetCouleurSelection(TCouleur c) {
  if (skinnee_) coulSelection_ = c;
}
TCouleur TKvdCustomAbstractList::CouleurFondListe() const { return skinnee_ ? coulFond_ : color_; }
void TKvdCustomAbstractList::SetCouleurFondListe(TCouleur c) {
  if (skinnee_) coulFond_ = c;
}
TCouleur TKvdCustomAbstractList::CouleurTraits() const { return skinnee_ ? coulTraits_ : 0xC0C0C0; }
void TKvdCustomAbstractList::SetCouleurTraits(TCouleur c) {
  if (skinnee_) coulTraits_ = c;
}
TCouleur TKvdCustomAbstractList::CouleurTraitsFixes() const { return skinnee_ ? coulTraitsFixes_ : 0; }
void TKvdCustomAbstractList::SetCouleurTraitsFixes(TCouleur c) {
  if (skinnee_) coulTraitsFixes_ = c;
}
TCouleur TKvdCustomAbstractList::CouleurTexteFixe() const {
  // Qt's rgb() carries the alpha in its top byte; the mask keeps the three colour bytes.
  return skinnee_ ? coulTexteFixe_ : static_cast<TCouleur>(palette().color(QPalette::Text).rgb() & 0xFFFFFF);
}
void TKvdCustomAbstractList::SetCouleurTexteFixe(TCouleur c) {
  if (skinnee_) coulTexteFixe_ = c;
}
TCouleur TKvdCustomAbstractList::CouleurTexteCreation() const {
  return skinnee_ ? coulTexteCreation_ : static_cast<TCouleur>(palette().color(QPalette::Text).rgb() & 0xFFFFFF);
}
void TKvdCustomAbstractList::SetCouleurTexteCreation(TCouleur c) {
  if (skinnee_) coulTexteCreation_ = c;
}

void TKvdCustomAbstractList::ActiverBulles(bool actif) {
  // Already in the requested state. This also keeps a second suspension from storing the tool tip
  // state again.
  if (actif == !bullesSuspendues_) return;
  if (!actif) {
    showHintMemorise_ = !toolTip().isEmpty();
    bullesSuspendues_ = true;
    AfficherBulleControle(this, QPoint(), QString());
    setAttribute(Qt::WA_AlwaysShowToolTips, false);
  } else {
    bullesSuspendues_ = false;
  }
}

// ---- Overridable operations -----------------------------------------------------------

bool TKvdCustomAbstractList::EstEditable() const {
  return kvdOptions_.Contient(TKvdOption::AvecCreation) || kvdOptions_.Contient(TKvdOption::AvecModification);
}

// While appelEditeur_ is set, the answer is no and SaisieEnCours(false) is called, so this query
// is not free of effects. Otherwise the option and the fixed cells are checked first, and the
// owner is asked only about cells that can be selected. No handler means yes.
bool TKvdCustomAbstractList::PeutSelectionner(TListCoord cellule) {
  if (appelEditeur_) {
    SaisieEnCours(false);
    return false;
  }
  if (kvdOptions_.Contient(TKvdOption::SansSelection)) return false;
  if (cellule.Y < g_.FixedRows || cellule.X < g_.FixedCols) return false;
  return !SurRequeteSelection || SurRequeteSelection(this, cellule);
}

bool TKvdCustomAbstractList::PeutSupprimer(TListCoord cellule) {
  if (!kvdOptions_.Contient(TKvdOption::AvecSuppression)) return false;
  if (cellule.Y < g_.FixedRows || cellule.X < g_.FixedCols) return false;
  return !SurRequeteSuppression || SurRequeteSuppression(this, cellule);
}

bool TKvdCustomAbstractList::PeutDeplacer(TListCoord cellule) {
  if (!kvdOptions_.Contient(TKvdOption::AvecDeplacement)) return false;
  if (cellule.Y < g_.FixedRows || cellule.X < g_.FixedCols) return false;
  return !SurRequeteDeplacement || SurRequeteDeplacement(this, cellule);
}

// Fixed cells are not ruled out here, so the handler may be asked about one.
bool TKvdCustomAbstractList::PeutModifier(TListCoord cellule) {
  if (!kvdOptions_.Contient(TKvdOption::AvecModification)) return false;
  return !SurRequeteModification || SurRequeteModification(this, cellule);
}

bool TKvdCustomAbstractList::PeutCreer(TListCoord cellule) {
  // The creation row is the last fixed row: with 2 fixed rows it is matrix row 1.
  if (!kvdOptions_.Contient(TKvdOption::AvecCreation) || cellule.Y != g_.FixedRows - 1) return false;
  return !SurRequeteCreation || SurRequeteCreation(this, cellule);
}

// Without a handler the answer is false: nothing was created.
bool TKvdCustomAbstractList::DeclencherCreation() { return SurCreation && SurCreation(this); }

void TKvdCustomAbstractList::DeclencherModification() {
  if (SurModification) SurModification(this);
}

void TKvdCustomAbstractList::DeclencherSuppression() {
  if (SurSuppression) SurSuppression(this);
}

void TKvdCustomAbstractList::DeclencherDeplacement(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int32_t x,
                                                   int32_t y) {
  if (SurDeplacement) SurDeplacement(this, bouton, etat, x, y);
}

// offset is the step in columns and rows to the next cell to edit; (0, 0) means no move. An entry
// in the creation row stays on that row, so only tvRetour moves, one column on. When changing data
// the same key goes down one row.
void TKvdCustomAbstractList::ContinuerEditionParDefaut(TListCoord, TypeToucheDeValidation touche,
                                                       TListCoord& offset) const {
  using T = TypeToucheDeValidation;
  if (mode_ == TModeInteraction::SaisieCreation) {
    offset = touche == T::tvRetour ? TListCoord{1, 0} : TListCoord{0, 0};
    return;
  }
  switch (touche) {
    case T::tvRetour:
    case T::tvFlecheBas:
    case T::tvPageBas: offset = {0, 1}; break;
    case T::tvTabulationAvant:
    case T::tvFin:
    case T::tvFlecheDroite: offset = {1, 0}; break;
    case T::tvTabulationArriere:
    case T::tvDebut:
    case T::tvFlecheGauche: offset = {-1, 0}; break;
    case T::tvFlecheHaut:
    case T::tvPageHaut: offset = {0, -1}; break;
    default: offset = {0, 0}; break;
  }
}

// ---- Painting -------------------------------------------------------------------------

namespace {

// A zone whose separators are filled in one pass: its first cell, its limits in pixels, right and
// bottom being exclusive, and for each direction whether its lines take the actif or the inactif
// colour.
struct TRegionLignes {
  int32_t colonne, ligne, gauche, haut, droite, bas;
  TCouleur actif, inactif;
  bool optionV, optionH;
};

// A zone whose cells are drawn in one pass. The walk ends at stopX and stopY or at
// derniereColonne, which keeps the scrolling zones from running on into the right fixed columns.
struct TRegionCellules {
  int32_t colonne, ligne, x, y, stopX, stopY;
  TCouleur couleur;
  bool fixe;
  int32_t derniereColonne;
};

}  // namespace

// Paints in layers: separators, cells, the ground left uncovered, then the creation label and the
// drag marks on top. Lines and cells are each done over six zones: left fixed, scrolling and right
// fixed columns, in the fixed and then the scrolling rows.
void TKvdCustomAbstractList::paintEvent(QPaintEvent* e) {
  // Called before the layout is computed, so a size or a count it changes is taken into account by
  // this painting.
  if (SurAfficherInfos) SurAfficherInfos(this);
  const TInfosDessinListe in = CalculerInfosDessin();
  QPainter p(viewport());
  // canvas_ points at a local painter, so it is valid only during this call. The guard below
  // clears it even when a callback throws, and before the painter is destroyed.
  canvas_ = &p;
  struct Garde {
    QPainter*& c;
    ~Garde() { c = nullptr; }
  } garde{canvas_};
  const QRegion clip = e->region();
  using O = TListOption;
  const TCouleur traitsFixes = CouleurTraitsFixes();
  // Without a skin the lines are 0xC0C0C0 and would vanish on a ground of that same colour, so a
  // darker grey is used there.
  const TCouleur traits = color_ == 0xC0C0C0 ? 0x808080 : CouleurTraits();
  const int32_t tv = in.LargeurTraitV, th = in.LargeurTraitH;
  const bool fv = options_.Contient(O::goFixedVertLine), fh = options_.Contient(O::goFixedHorzLine);
  const bool dv = options_.Contient(O::goVertLine), dh = options_.Contient(O::goHorzLine);
  const int32_t premiereDroite = g_.PremiereColonneFixeDroite();
  const int32_t decal = g_.ColonneDecalage;

  // Lines: each region is filled between its cells in its on or off colour.
  const TRegionLignes lignes[6] = {
      {0, 0, 0, 0, in.LimiteFixeH, in.LimiteFixeV, traitsFixes, fixedColor_, fv, fh},
      {g_.ColonneGauche, 0, in.LimiteFixeH - decal, 0, in.DebutFixesDroite, in.LimiteFixeV, traitsFixes, fixedColor_,
       fv, fh},
      {0, g_.LigneHaut, 0, in.LimiteFixeV, in.LimiteFixeH, in.LimiteGrilleV, traitsFixes, fixedColor_, fv, fh},
      {g_.ColonneGauche, g_.LigneHaut, in.LimiteFixeH - decal, in.LimiteFixeV, in.DebutFixesDroite, in.LimiteGrilleV,
       traits, color_, dv, dh},
      {premiereDroite, 0, in.DebutFixesDroite, 0, in.LimiteGrilleH, in.LimiteFixeVDroite, traitsFixes, fixedColor_, fv,
       fh},
      {premiereDroite, g_.LigneHaut, in.DebutFixesDroite, in.LimiteFixeVDroite, in.LimiteGrilleH, in.LimiteGrilleV,
       traitsFixes, fixedColor_, fv, fh},
  };
  for (int i = 0; i < 6; ++i) {
    const TRegionLignes& r = lignes[i];
    if ((tv == 0 && th == 0) || r.droite <= r.gauche || r.bas <= r.haut || r.colonne >= g_.ColCount) continue;
    if (i >= 4 && g_.RightFixedCols == 0) continue;
    // Zones 1 and 3 are the scrolling columns and must stop before the right fixed ones.
    const int32_t derniereCol = (i == 1 || i == 3) ? g_.DerniereColonneDefilante() : g_.ColCount - 1;
    p.save();
    // gauche is negative when a column is scrolled by more pixels than the fixed columns take,
    // hence the bound of 0. The clip keeps a line of a cut cell out of the next zone.
    p.setClipRect(QRect(QPoint(std::max(r.gauche, 0), r.haut), QPoint(r.droite - 1, r.bas - 1)));
    auto verticales = [&] {
      if (tv <= 0) return;
      int64_t x = r.gauche;
      for (int32_t c = r.colonne; c <= derniereCol && x <= r.droite; ++c) {
        x += g_.LargeurColonne(c);
        p.fillRect(QRect(int(x), r.haut, tv, r.bas - r.haut), VersQColor(r.optionV ? r.actif : r.inactif));
        x += tv;
      }
    };
    auto horizontales = [&] {
      if (th <= 0) return;
      int64_t y = r.haut;
      for (int32_t l = r.ligne; l < g_.RowCount && y <= r.bas; ++l) {
        y += g_.HauteurLigne(l);
        p.fillRect(QRect(r.gauche, int(y), r.droite - r.gauche, th), VersQColor(r.optionH ? r.actif : r.inactif));
        y += th;
      }
    };
    // The direction drawn last wins where lines cross. With vertical lines on they come last, so
    // horizontal gaps filled with the ground colour do not break them; with them off, the
    // horizontals come last for the same reason.
    if (!r.optionV) {
      verticales();
      horizontales();
    } else {
      horizontales();
      verticales();
    }
    p.restore();
  }

  // Cells, each region walking its rows through the owner's cursor events.
  const TRegionCellules regions[6] = {
      {0, 0, 0, 0, in.LimiteFixeH, in.LimiteFixeV, fixedColor_, true, g_.FixedCols - 1},
      {g_.ColonneGauche, 0, in.LimiteFixeH - decal, 0, in.DebutFixesDroite, in.LimiteFixeV, fixedColor_, true,
       g_.DerniereColonneDefilante()},
      {0, g_.LigneHaut, 0, in.LimiteFixeV, in.LimiteFixeH, in.LimiteGrilleV, fixedColor_, true, g_.FixedCols - 1},
      {g_.ColonneGauche, g_.LigneHaut, in.LimiteFixeH - decal, in.LimiteFixeV, in.DebutFixesDroite, in.LimiteGrilleV,
       color_, false, g_.DerniereColonneDefilante()},
      {premiereDroite, 0, in.DebutFixesDroite, 0, in.LimiteGrilleH, in.LimiteFixeV, fixedColor_, true, g_.ColCount - 1},
      {premiereDroite, g_.LigneHaut, in.DebutFixesDroite, in.LimiteFixeV, in.LimiteGrilleH, in.LimiteGrilleV,
       fixedColor_, true, g_.ColCount - 1},
  };
  const bool avecCreation = kvdOptions_.Contient(TKvdOption::AvecCreation);
  // -1 matches no row, so without the option no row is treated as the creation row.
  const int32_t ligneCreation = avecCreation ? g_.FixedRows - 1 : -1;
  const bool sansSelection = kvdOptions_.Contient(TKvdOption::SansSelection);
  const QColor texteFont = palette().color(QPalette::Text);
  for (int i = 0; i < 6; ++i) {
    const TRegionCellules& r = regions[i];
    if (r.colonne >= g_.ColCount) continue;
    p.save();
    // A zone without area gets no clip of its own; the bounds of the loops below end it.
    if (r.stopX > std::max(r.x, 0) && r.stopY > r.y)
      p.setClipRect(QRect(QPoint(std::max(r.x, 0), r.y), QPoint(r.stopX - 1, r.stopY - 1)));
    bool dansDonnees = false;
    int64_t haut = r.y;
    for (int32_t l = r.ligne; l < g_.RowCount && haut < r.stopY; ++l) {
      // The owner's record has to follow l: saved and placed on the first data row, then advanced
      // once for each further row, even when none of its cells needs painting. Skipping a row here
      // would show the following ones with the wrong record. Each zone that reaches data rows
      // starts this sequence afresh.
      if (l >= g_.FixedRows) {
        if (!dansDonnees) {
          dansDonnees = true;
          if (SurSauverPointeurs) SurSauverPointeurs(this);
          if (SurAccederAuPremier) SurAccederAuPremier(this, {r.colonne, l});
        } else if (SurAvancer) {
          SurAvancer(this, {r.colonne, l});
        }
      }
      const int64_t bas = haut + g_.HauteurLigne(l);
      // Selected rows are numbered from 1 after the fixed rows: with 1 fixed row, matrix row 1 is
      // number 1.
      const bool selectionnee = l >= g_.FixedRows && !sansSelection &&
                                selection_.Contains(static_cast<uint32_t>(l - g_.FixedRows + 1));
      int64_t gauche = r.x;
      for (int32_t c = r.colonne; c <= r.derniereColonne && gauche < r.stopX; ++c) {
        const int64_t droite = gauche + g_.LargeurColonne(c);
        const QRect rect(QPoint(int(gauche), int(haut)), QPoint(int(droite) - 1, int(bas) - 1));
        // Only cells that touch the area to be repainted are drawn; the sums go on for the others
        // so that later cells keep their place.
        if (clip.intersects(rect)) {
          TListKvdDrawState etat;
          if (r.fixe) etat.Inclure(TListKvdDrawStateItem::gdFixed);
          if (selectionnee) etat.Inclure(TListKvdDrawStateItem::gdSelected);
          const bool colonneFixe = c < g_.FixedCols || c >= premiereDroite;
          QColor fond = VersQColor(r.couleur), encre;
          if (DefaulTKvdDrawing) {
            p.setFont(font());
            // Data cells and the creation row use the font colour, except in the left fixed
            // columns, which take the fixed text colour as the titles do.
            encre = (c >= g_.FixedCols && (l >= g_.FixedRows || l == ligneCreation)) ? texteFont
                                                                                    : VersQColor(CouleurTexteFixe());
            // The selection comes before the creation colours and leaves fixed columns alone.
            // celluleBlanche_ is tested last, so its white ground wins over both while the ink
            // stays as chosen.
            if (selectionnee && !colonneFixe) {
              fond = VersQColor(CouleurSelection());
              encre = VersQColor(0xFF00000E);
            } else if (l == ligneCreation) {
              fond = VersQColor(createColor_);
              encre = VersQColor(CouleurTexteCreation());
            }
            if (c == celluleBlanche_.X && l == celluleBlanche_.Y) fond = Qt::white;
            p.fillRect(rect, fond);
            p.setPen(encre);
            p.setBrush(fond);
          }
          // Called with font, ground, pen and brush ready when DefaulTKvdDrawing is set; otherwise
          // the cell has to paint its own ground too.
          DrawCell(c, l, rect, etat);
          if (DefaulTKvdDrawing && Ctl3D && r.fixe && l != ligneCreation) {
            p.setPen(VersQColor(0xFF000014));
            // Below the first row of a spanning title, only its left edge.
            const bool suite = l > 0 && l < g_.FixedRows && TitreSurLignesFixes(c);
            // With fixed vertical lines, or in the first column of the zone, the cell gets a left
            // and a top edge. Otherwise it gets the top edge alone, begun one pixel to the left so
            // that it runs on from the previous cell.
            if (fv || c == r.colonne) {
              p.drawLine(rect.left(), rect.bottom(), rect.left(), rect.top());
              if (!suite) p.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
            } else if (!suite) {
              p.drawLine(rect.left() - 1, rect.top(), rect.right(), rect.top());
            }
          }
          if (DefaulTKvdDrawing) {
            // DrawCell and the edges may have changed the pen and brush, so those of the cell are
            // put back.
            p.setPen(encre);
            p.setBrush(fond);
          }
        }
        gauche = droite + tv;
      }
      haut = bas + th;
    }
    // Runs only if a data row was reached, so each restore answers a save made in this zone.
    if (dansDonnees && SurRestaurerPointeurs) SurRestaurerPointeurs(this);
    p.restore();
  }

  const QColor fondListe = VersQColor(CouleurFondListe());
  // The columns may end before the right fixed ones and the rows before the bottom. As the
  // viewport is not erased beforehand, these strips would otherwise keep old pixels.
  if (in.LimiteGrilleH < in.DebutFixesDroite)
    p.fillRect(QRect(QPoint(in.LimiteGrilleH, 0), QPoint(in.DebutFixesDroite - 1, in.LimiteGrilleV - 1)), fondListe);
  if (in.LimiteGrilleV < in.EtendueV)
    p.fillRect(QRect(QPoint(0, in.LimiteGrilleV), QPoint(in.EtendueH - 1, in.EtendueV - 1)), fondListe);
  // Drawn after the cells because it covers the creation row, and left out while that row is being
  // filled in.
  if (skinnee_ && avecCreation && mode_ != TModeInteraction::SaisieCreation) DessinerLibelleCreation(p, in);
  if (ligneTailleVisible_) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(positionTaille_, 0, positionTaille_, in.LimiteGrilleV);
  }
  if (ligneDeplacementVisible_) p.fillRect(RectangleLigneDeplacement(in), QBrush(Qt::black, Qt::Dense4Pattern));
}

namespace {
// The creation pictures are ours: an arrow pointing into the row from each
// side, and a plus, on a transparent ground.
QImage DessinerImageCreation(int genre) {
  QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 128));
  if (genre == 0) p.drawPolygon(QPolygonF({QPointF(2, 1), QPointF(10, 6), QPointF(2, 11)}));
  else if (genre == 1) p.drawPolygon(QPolygonF({QPointF(10, 1), QPointF(2, 6), QPointF(10, 11)}));
  else {
    p.setBrush(QColor(0, 128, 0));
    // The two bars are 3 thick and 10 long, both centred on 6 in the 12 by 12 image: 4.5 to 7.5
    // across and 1 to 11 along.
    p.drawRect(QRectF(1, 4.5, 10, 3));
    p.drawRect(QRectF(4.5, 1, 3, 10));
  }
  return image;
}
}  // namespace

QImage TKvdCustomAbstractList::ImageCreation(bool droite) const {
  // Drawn once, on the first call, and shared by the lists of the program.
  static const QImage images[3] = {DessinerImageCreation(0), DessinerImageCreation(1), DessinerImageCreation(2)};
  switch (createBitmap_) {
    // Only the indicators have a picture on each side; the plus and the custom picture stand on
    // the left alone. A null image means no picture, and callers test for that before making room.
    case TCreateBitmap::cbIndicators: return images[droite ? 1 : 0];
    case TCreateBitmap::cbPlus: return droite ? QImage() : images[2];
    case TCreateBitmap::cbCustom: return droite ? QImage() : ImagePersonnalisee;
    case TCreateBitmap::cbNone: break;
  }
  return {};
}

// Measures what DessinerLibelleCreation lays out for the short label: bold text, a margin of 3 on
// each side, and 2 more than the width of each picture. A text of 80 with both 12-pixel arrows
// needs 80 + 6 + 14 + 14 = 114.
int32_t TKvdCustomAbstractList::LargeurLibelleCreation() const {
  if (LibelleCreationCourt.isEmpty()) return 0;
  QFont gras = font();
  gras.setBold(true);
  int32_t largeur = QFontMetrics(gras).horizontalAdvance(QStringLiteral("< %1 >").arg(LibelleCreationCourt)) + 6;
  for (const bool droite : {false, true})
    if (const QImage image = ImageCreation(droite); !image.isNull()) largeur += image.width() + 2;
  return largeur;
}

void TKvdCustomAbstractList::DessinerLibelleCreation(QPainter& p, const TInfosDessinListe& in) {
  if (LibelleCreationCourt.isEmpty() && LibelleCreationLong.isEmpty()) return;
  const int32_t r = g_.FixedRows - 1;
  const int32_t y = g_.PositionLigne(r, in);
  // The creation row has no position when there is no fixed row, since its index is then -1.
  if (y < 0) return;
  // A first column wider than the view is cut, not visible whole: the
  // label then spans the view, as it does when columns lie past its edge.
  const bool derniereVisible =
      in.DerniereColonneVisible >= g_.DerniereColonneDefilante() && in.LimiteVisibleH > in.LimiteFixeH;
  QRect rect(QPoint(0, y), QPoint(derniereVisible ? in.LimiteVisibleH - 1 : in.EtendueH - 1, y + g_.HauteurLigne(r) - 1));
  // Room for the creation pictures, which the cells of the creation row draw.
  if (const QImage gauche = ImageCreation(false); !gauche.isNull() && g_.ColonneGauche == g_.FixedCols)
    rect.setLeft(rect.left() + gauche.width() + 2);
  if (const QImage droite = ImageCreation(true); !droite.isNull() && derniereVisible)
    rect.setRight(rect.right() - droite.width() - 2);
  QFont gras = font();
  gras.setBold(true);
  p.save();
  p.setFont(gras);
  p.setPen(VersQColor(CouleurTexteCreation()));
  // Covers what the cells of this row painted, except the room left above for the pictures.
  p.fillRect(rect, VersQColor(createColor_));
  const QString longue = QStringLiteral("< %1 >").arg(LibelleCreationLong);
  const QString courte = QStringLiteral("< %1 >").arg(LibelleCreationCourt);
  // The long label is used only when its text is narrower than the rectangle; if not, the short
  // one is drawn, whatever its width.
  const bool tient = !LibelleCreationLong.isEmpty() && QFontMetrics(gras).horizontalAdvance(longue) < rect.width();
  DessinerTexteRectangle(p, rect.adjusted(3, 2, -3, 0), tient ? longue : courte,
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
  p.restore();
}

void TKvdCustomAbstractList::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  // The number of rows and columns that fit follows the viewport, so the bars are worked out after
  // the base class has handled the new size.
  MettreAJourAscenseurs();
}

}  // namespace vt
