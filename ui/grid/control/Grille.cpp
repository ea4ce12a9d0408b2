/*
 * The grid widget: a panel holding two title frames and a scroll box whose viewport is the cell
 * area. Setters that affect sizes end in CalculerDisposition, which asks the geometry functions
 * for a layout and copies it to the children, the bars and the fields used for painting and hit
 * tests. The scroll box hands paint and mouse events back to the grid in coordinates of the whole
 * cell area, bar positions added. The grid then serves the selection, the creation engine and the
 * owner's callbacks, in that order.
 */
#include "ui/grid/control/Grille.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include "ui/grid/control/Libelles.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/legacy/Panneau.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/ModificateursControles.h"

namespace vt {

TGrille::TGrille(TCustomGrille* grille, QWidget* parent) : QWidget(parent), grille_(grille) {
  // Moves must arrive with no button held too, since SurGrilleMouseMove is called for them.
  setMouseTracking(true);
}

TGrilleScrollBox::TGrilleScrollBox(TCustomGrille* grille) : QAbstractScrollArea(grille), grille_(grille) {
  cellules_ = new TGrille(grille, this);
  // As the viewport, the cell area has its paint and mouse events delivered to the handlers of
  // this class.
  setViewport(cellules_);
  setFrameShape(QFrame::NoFrame);
  // Neither the box nor the cells take the focus, so it stays with the grid, whose keyPressEvent
  // handles Escape.
  setFocusPolicy(Qt::NoFocus);
  cellules_->setFocusPolicy(Qt::NoFocus);
  // Qt sends this signal once the slider position has changed but before the value follows, which
  // lets Action correct or refuse the move. A setValue from code does not send it.
  connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int a) { Action(true, a); });
  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int a) { Action(false, a); });
}

void TGrilleScrollBox::Action(bool horizontal, int action) {
  QScrollBar* barre = horizontal ? horizontalScrollBar() : verticalScrollBar();
  // Taken while the bar still has its old value, to be compared after the scroll.
  const TCoordonneeGrille ancien = grille_->CelluleHautGauche();
  if (grille_->ScrollingOption() == so_Increments) {
    switch (action) {
      // With cells 50 wide and the bar at 100, a thumb dragged to 145 is put back to 100, and one
      // dragged to 165 goes to 150.
      case QAbstractSlider::SliderMove: {
        // A drag shorter than one cell leaves the cells where they are.
        const int32_t p = PositionPouceParIncrements(barre->value(), barre->sliderPosition(), barre->singleStep());
        if (p < 0) {
          barre->setSliderPosition(barre->value());
          return;
        }
        barre->setSliderPosition(p);
        break;
      }
      case QAbstractSlider::SliderSingleStepAdd:
      case QAbstractSlider::SliderSingleStepSub:
      case QAbstractSlider::SliderPageStepAdd:
      case QAbstractSlider::SliderPageStepSub:
        break;
      // In this mode the other actions, such as a jump to either end, are undone by putting the
      // slider back on the value.
      default:
        barre->setSliderPosition(barre->value());
        return;
    }
  }
  // Applied now, so that the top-left event reads the new position.
  barre->setValue(barre->sliderPosition());
  grille_->DefilementAccepte(ancien);
}

void TGrilleScrollBox::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  // The background is filled in window coordinates before the painter moves; from then on the
  // painter and the region both count from the first cell, as PeindreCellules expects.
  const QPoint decalage(horizontalScrollBar()->value(), verticalScrollBar()->value());
  p.fillRect(e->rect(), grille_->GrilleColor());
  p.translate(-decalage);
  grille_->PeindreCellules(p, e->region().translated(decalage));
}

namespace {

// What to add to a point of the window to get a point of the whole cell area.
QPoint Decalage(const QAbstractScrollArea* s) {
  return {s->horizontalScrollBar()->value(), s->verticalScrollBar()->value()};
}

}  // namespace

void TGrilleScrollBox::mousePressEvent(QMouseEvent* e) {
  grille_->CellulesMouseDown(e, e->position().toPoint() + Decalage(this));
}

void TGrilleScrollBox::mouseMoveEvent(QMouseEvent* e) {
  grille_->CellulesMouseMove(e, e->position().toPoint() + Decalage(this));
}

void TGrilleScrollBox::mouseReleaseEvent(QMouseEvent* e) {
  const bool clic = e->button() == Qt::LeftButton;
  grille_->CellulesMouseUp(e, e->position().toPoint() + Decalage(this));
  // Runs after the engine has handled the release, so a block just drawn no longer counts as being
  // created.
  if (clic) grille_->GrilleClick(cellules_);
}

// Qt sends a double click in place of the second press; without this the grid would miss that
// press and ignore the release after it.
void TGrilleScrollBox::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

bool TGrilleScrollBox::viewportEvent(QEvent* e) {
  // The grid detaches the box before deleting it, and the events of that deletion must not call
  // back into the grid.
  if (!grille_) return QAbstractScrollArea::viewportEvent(e);
  switch (e->type()) {
    // Any of these can take the mouse away in the middle of a drag, so no release may follow.
    case QEvent::UngrabMouse:
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
      grille_->CaptureCellulesPerdue();
      break;
    case QEvent::Enter:
      if (grille_->SurGrilleEnter) grille_->SurGrilleEnter(grille_);
      break;
    case QEvent::Leave:
      if (grille_->SurGrilleLeave) grille_->SurGrilleLeave(grille_);
      break;
    default:
      break;
  }
  return QAbstractScrollArea::viewportEvent(e);
}

void TGrilleScrollBox::scrollContentsBy(int dx, int dy) {
  // Blocks laid over the cells are children of the cell area: they move with it.
  viewport()->scroll(dx, dy);
  // The titles follow the cells.
  grille_->InvaliderTitres();
}

TCustomGrille::TCustomGrille(QWidget* parent) : QWidget(parent) {
  // Paired with LibererCurseursApplication in the destructor.
  ChargerCurseursApplication();
  setFocusPolicy(Qt::StrongFocus);
  panneau_ = new TKvdPanel(this);
  panneau_->SetBevelOuter(TBiseau::Releve);
  panneau_->SetBevelWidth(bevelWidth_);
  panneau_->SetDisabledColor(QColor());
  scrollBox_ = new TGrilleScrollBox(this);
  // Built with the grid as the object to call, then moved under the panel, which covers the whole
  // grid, so that the layout's coordinates hold for the panel's children as well.
  scrollBox_->setParent(panneau_);
  cadreColonnes_ = new TCadreLibelles(this, 1);
  cadreColonnes_->setParent(panneau_);
  cadreLignes_ = new TCadreLibelles(this, 2);
  cadreLignes_->setParent(panneau_);
  couleur_ = palette().window().color();
  grilleColor_ = couleur_;
  scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TCustomGrille::~TCustomGrille() {
  // Before the cell area goes, since ArreterBulle resets its cursor. The engine is then dropped so
  // that events raised by the deletion do not reach it.
  if (creation_) creation_->ArreterBulle();
  creation_ = nullptr;
  LibererCurseursApplication();
  // The cell area goes while this grid is still whole: left to Qt, it would
  // go after, and the focus and capture events it raises would call a grid
  // already half destroyed.
  if (scrollBox_) {
    scrollBox_->Detacher();
    delete scrollBox_;
    scrollBox_ = nullptr;
  }
}

// ---- properties

void TCustomGrille::SetColCount(int32_t v) {
  // Zero is accepted and gives an empty grid; a negative count is ignored.
  if (v < 0 || v == colCount_) return;
  colCount_ = v;
  ApresChangementDeTaille();
  ChangementColCount();
}

void TCustomGrille::SetRowCount(int32_t v) {
  if (v < 0 || v == rowCount_) return;
  rowCount_ = v;
  ApresChangementDeTaille();
  ChangementRowCount();
}

// New counts change the bar ranges, so the layout comes first and the view then goes back to the
// first cell, if there is one.
void TCustomGrille::ApresChangementDeTaille() {
  CalculerDisposition();
  if (colCount_ > 0 && rowCount_ > 0) RendreCelluleVisible({0, 0});
}

void TCustomGrille::SetVisibleCol(int32_t v) {
  if (v < 1 || v == visibleColDemande_) return;
  // The request is kept apart from the count in use, which the layout may lower when cells would
  // be too small. Each layout starts again from the request, so a larger window gets the full
  // count back.
  visibleColDemande_ = visibleCol_ = v;
  CalculerDisposition();
  RendreCelluleVisible({0, 0});
}

void TCustomGrille::SetVisibleRow(int32_t v) {
  if (v < 1 || v == visibleRowDemande_) return;
  visibleRowDemande_ = visibleRow_ = v;
  CalculerDisposition();
  RendreCelluleVisible({0, 0});
}

// These setters take the value as given, negative or not, and redo the layout only on a change.
#define VT_SETTER_DISPOSITION(Nom, membre) \
  void TCustomGrille::Set##Nom(int32_t v) { \
    if (v == membre) return;                \
    membre = v;                             \
    CalculerDisposition();                  \
  }
VT_SETTER_DISPOSITION(MinColWidth, minColWidth_)
VT_SETTER_DISPOSITION(MinRowHeight, minRowHeight_)
VT_SETTER_DISPOSITION(MargeDroite, margeDroite_)
VT_SETTER_DISPOSITION(MargeBasse, margeBasse_)
#undef VT_SETTER_DISPOSITION

void TCustomGrille::SetCadrePrioritaire(TCadreStyle s) {
  if (ChangerSiDifferent(cadrePrioritaire_, s)) CalculerDisposition();
}

VT_MODIFIER_PUIS(TCustomGrille, CalculerDisposition(), (SetEpaisseurTitreColonnes, int32_t, epaisseurColonnes_),
                 (SetEpaisseurTitreLignes, int32_t, epaisseurLignes_))

void TCustomGrille::RecalculerOrientation() {
  // The axis with more cells wins: 4 per line and 1 per column give 2, the reverse gives 1. Equal
  // counts keep the current orientation, the one case where SetOrientation is heard.
  if (cellulesParLigne_ != cellulesParColonne_) orientation_ = cellulesParLigne_ < cellulesParColonne_ ? 1 : 2;
}

void TCustomGrille::SetCellulesParLigne(int32_t v) {
  if (!ChangerSiDifferent(cellulesParLigne_, v)) return;
  RecalculerOrientation();
  Rafraichir();
}

void TCustomGrille::SetCellulesParColonne(int32_t v) {
  if (!ChangerSiDifferent(cellulesParColonne_, v)) return;
  RecalculerOrientation();
  Rafraichir();
}

void TCustomGrille::SetOrientation(uint8_t o) {
  // Ignored while the two counts differ, since they already decide; values other than 1 and 2 are
  // ignored too.
  if (cellulesParLigne_ == cellulesParColonne_ && (o == 1 || o == 2)) orientation_ = o;
}

void TCustomGrille::SetCellulesAvantLignes(bool v) { if (ChangerSiDifferent(cellulesAvantLignes_, v)) Rafraichir(); }

void TCustomGrille::SetCell3D(bool v) { if (ChangerSiDifferent(cell3D_, v)) Rafraichir(); }

void TCustomGrille::SetGrilleBevelWidth(int32_t v) {
  if (!ChangerSiDifferent(grilleBevelWidth_, v)) return;
  CalculerDisposition();
  Rafraichir();
}

VT_MODIFIER_PUIS(TCustomGrille, Rafraichir(), (SetGrilleColor, const QColor&, grilleColor_),
                 (SetLinesColor, const QColor&, linesColor_),
                 (SetLinesColorCadre, const QColor&, linesColorCadre_))

QCursor TCustomGrille::GrilleCursor() const { return CellArea()->cursor(); }
void TCustomGrille::SetGrilleCursor(const QCursor& c) { CellArea()->setCursor(c); }

void TCustomGrille::SetGrilleOption(TGrilleOption o) {
  if (!ChangerSiDifferent(option_, o)) return;
  // A mode without column selection clears the column here directly, because SelectionnerColonne
  // refuses to act in that mode. No selection callback is sent.
  if (o == go_NoSelection || o == go_RowSelection) {
    colonneSelectionnee_ = 0;
    cadreColonnes_->update();
  }
  if (o == go_NoSelection || o == go_ColSelection) {
    ligneSelectionnee_ = 0;
    cadreLignes_->update();
  }
}

// The title frames' own properties, read and written through the grid:
// (type, the grid's name, the frame, the frame's name).
#define VT_RELAIS_CADRE(Type, Nom, cadre, NomCadre)                  \
  Type TCustomGrille::Nom() const { return cadre->NomCadre(); }      \
  void TCustomGrille::Set##Nom(Type v) { cadre->Set##NomCadre(v); }
#define VT_RELAIS_CADRE_(p) VT_RELAIS_CADRE p
// The values live in the frames and the grid keeps no copy, so both frames must exist before any
// of these is called.
VT_POUR_CHAQUE(VT_RELAIS_CADRE_, (const QStringList&, TitreColonnes, cadreColonnes_, Titres),
               (const QStringList&, TitreLignes, cadreLignes_, Titres),
               (bool, TitreColonnesTransparent, cadreColonnes_, Transparent),
               (bool, TitreLignesTransparent, cadreLignes_, Transparent),
               (TypeSeparateur, SeparateurTitreColonne, cadreColonnes_, Separateur),
               (TypeSeparateur, SeparateurTitreLigne, cadreLignes_, Separateur),
               (TCadreAdjust, HorzCadreAdjust, cadreColonnes_, Alignement),
               (TCadreAdjust, VertCadreAdjust, cadreLignes_, Alignement),
               (int32_t, VertCadreOrientation, cadreLignes_, AngleTexte))
#undef VT_RELAIS_CADRE_
#undef VT_RELAIS_CADRE

// ---- selection

void TCustomGrille::SelectionnerLigne(int32_t r) {
  // The selection counts from 1, with 0 for none, while the callback gets cells from 0. Selecting
  // row 4 with no column chosen therefore reports {-1, 3}.
  if (r == ligneSelectionnee_ || (option_ != go_RowSelection && option_ != go_Selection)) return;
  ligneSelectionnee_ = r;
  cadreLignes_->update();
  if (SurRowSelectionChange) SurRowSelectionChange(this, {colonneSelectionnee_ - 1, ligneSelectionnee_ - 1});
}

void TCustomGrille::SelectionnerColonne(int32_t c) {
  if (c == colonneSelectionnee_ || (option_ != go_ColSelection && option_ != go_Selection)) return;
  colonneSelectionnee_ = c;
  cadreColonnes_->update();
  if (SurColSelectionChange) SurColSelectionChange(this, {colonneSelectionnee_ - 1, ligneSelectionnee_ - 1});
}

// ---- cells and pixels

TCoordonneeGrille TCustomGrille::CelluleDuPixel(int32_t x, int32_t y) const {
  return vt::CelluleDuPixel(x, y, colWidth_, rowHeight_, colCount_, rowCount_);
}

bool TCustomGrille::CelluleDuPointEcran(QPoint ecran, TCoordonneeGrille& cellule, double& fx, double& fy) const {
  const QPoint local = CellArea()->mapFromGlobal(ecran);
  // A point outside the visible part of the cells is refused, and the output arguments are then
  // left untouched.
  if (!CellArea()->rect().contains(local) || colWidth_ < 1 || rowHeight_ < 1) return false;
  const QPoint p = local + QPoint(PositionAscenseur(true), PositionAscenseur(false));
  cellule = CelluleDuPixel(p.x(), p.y());
  const double x = static_cast<double>(p.x()) / colWidth_, y = static_cast<double>(p.y()) / rowHeight_;
  // The fractions tell where in the cell the point lies: x 130 with columns 50 wide gives 2.6, so
  // column 2 and fx 0.6.
  fx = x - static_cast<int32_t>(x);
  fy = y - static_cast<int32_t>(y);
  return true;
}

TRect TCustomGrille::RectangleCellule(TCoordonneeGrille c) const { return vt::RectangleCellule(c, colWidth_, rowHeight_); }

TRect TCustomGrille::RectangleBloc(const TRect& bloc) const {
  // A block names its first and last cells, both included, so the union of these two corner cells
  // covers it.
  return UnionRectangles(RectangleCellule({bloc.left, bloc.top}), RectangleCellule({bloc.right, bloc.bottom}));
}

TRect TCustomGrille::BlocDuRectangle(const TRect& r) const {
  // Both corners are clamped to the grid, so a rectangle that sticks out gives the cells at the
  // edge; without a cell size all four values are -1.
  const TCoordonneeGrille a = CelluleDuPixel(r.left, r.top), b = CelluleDuPixel(r.right, r.bottom);
  return {a.Col, a.Row, b.Col, b.Row};
}

QPoint TCustomGrille::VersCellules(QPoint p) const {
  // From grid coordinates to those of the whole cell area; DepuisCellules is the exact inverse and
  // takes the scroll off before mapping.
  return CellArea()->mapFrom(this, p) + QPoint(PositionAscenseur(true), PositionAscenseur(false));
}

QPoint TCustomGrille::DepuisCellules(QPoint p) const {
  return CellArea()->mapTo(this, p - QPoint(PositionAscenseur(true), PositionAscenseur(false)));
}

void TCustomGrille::InvaliderZone(const TRect& bloc) {
  const TRect r = RectangleBloc(bloc);
  const QPoint d(PositionAscenseur(true), PositionAscenseur(false));
  // Qt's update wants window coordinates, so the scroll is taken off. A QRect built from two
  // points includes both, hence the -1 on the right and bottom.
  CellArea()->update(QRect(QPoint(r.left, r.top) - d, QPoint(r.right - 1, r.bottom - 1) - d));
}

void TCustomGrille::Rafraichir() { CellArea()->update(); }

void TCustomGrille::InvaliderTitres() {
  cadreColonnes_->update();
  cadreLignes_->update();
}

// ---- layout

int32_t TCustomGrille::LargeurAscenseurVertical() const {
  return scrollBox_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBox_);
}

int32_t TCustomGrille::HauteurAscenseurHorizontal() const {
  return scrollBox_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBox_);
}

// Gathers the grid's settings, lets the geometry function decide, then applies the result. Safe to
// repeat: it reads the requested counts, not those of the last layout.
void TCustomGrille::CalculerDisposition() {
  TEntreeDisposition e;
  e.largeur = width();
  e.hauteur = height();
  e.biseau = bevelWidth_;
  e.epaisseurColonnes = epaisseurColonnes_;
  e.epaisseurLignes = epaisseurLignes_;
  e.margeDroite = margeDroite_;
  e.margeBasse = margeBasse_;
  e.colCount = colCount_;
  e.rowCount = rowCount_;
  e.visibleColDemande = visibleColDemande_;
  e.visibleRowDemande = visibleRowDemande_;
  e.minColWidth = minColWidth_;
  e.minRowHeight = minRowHeight_;
  e.largeurAscenseurVertical = LargeurAscenseurVertical();
  e.hauteurAscenseurHorizontal = HauteurAscenseurHorizontal();
  e.cadrePrioritaire = cadrePrioritaire_;
  const TDispositionGrille d = vt::CalculerDisposition(e);
  // Kept because the painting needs the full size of the cell area, which no widget has.
  disposition_ = d;
  panneau_->setGeometry(rect());
  // A grid smaller than its titles and margins gives negative sizes; they become empty rectangles.
  auto qrect = [](const TRect& r) { return QRect(r.left, r.top, std::max(0, r.Largeur()), std::max(0, r.Hauteur())); };
  cadreColonnes_->setGeometry(qrect(d.cadreColonnes));
  cadreLignes_->setGeometry(qrect(d.cadreLignes));
  colWidth_ = d.colWidth;
  rowHeight_ = d.rowHeight;
  visibleCol_ = d.visibleCol;
  visibleRow_ = d.visibleRow;
  SetAscenseurVisible(true, d.ascenseurH);
  SetAscenseurVisible(false, d.ascenseurV);
  scrollBox_->setGeometry(qrect(d.fenetre));
  scrollBox_->setVisible(d.fenetreVisible);
  // Without room for a whole cell the box is hidden and the bars keep their former steps and
  // ranges.
  if (d.fenetreVisible) {
    SetIncrementAscenseur(true, colWidth_);
    SetIncrementAscenseur(false, rowHeight_);
    QScrollBar* h = scrollBox_->horizontalScrollBar();
    QScrollBar* v = scrollBox_->verticalScrollBar();
    // The range is what lies beyond the window: 20 columns of 50 make 1002, 6 visible ones 302, so
    // the bar stops at 700, where column 14 comes first and column 19 last.
    h->setRange(0, std::max(0, d.largeurCellules - (colWidth_ * visibleCol_ + 2)));
    v->setRange(0, std::max(0, d.hauteurCellules - (rowHeight_ * visibleRow_ + 2)));
    h->setPageStep(colWidth_ * visibleCol_);
    v->setPageStep(rowHeight_ * visibleRow_);
  }
  ActualiserAscenseurs();
  InvaliderTitres();
  Rafraichir();
}

void TCustomGrille::resizeEvent(QResizeEvent*) {
  CalculerDisposition();
  // Both hooks run with the new layout already in place.
  PreResize();
  PostResize();
}

// ---- scrolling

int32_t TCustomGrille::PositionAscenseur(bool h) const {
  return (h ? scrollBox_->horizontalScrollBar() : scrollBox_->verticalScrollBar())->value();
}

// Qt holds the value within the bar's range. This path does not go through Action, so
// OnTopLeftMoved is not called for a scroll asked by code.
void TCustomGrille::SetPositionAscenseur(bool h, int32_t position) {
  (h ? scrollBox_->horizontalScrollBar() : scrollBox_->verticalScrollBar())->setValue(position);
}

bool TCustomGrille::AscenseurVisible(bool h) const {
  // Read from the policy, not from the widget, so the answer follows the layout even while the box
  // is hidden.
  return (h ? scrollBox_->horizontalScrollBarPolicy() : scrollBox_->verticalScrollBarPolicy()) ==
         Qt::ScrollBarAlwaysOn;
}

void TCustomGrille::SetAscenseurVisible(bool h, bool visible) {
  const Qt::ScrollBarPolicy p = visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  h ? scrollBox_->setHorizontalScrollBarPolicy(p) : scrollBox_->setVerticalScrollBarPolicy(p);
}

int32_t TCustomGrille::IncrementAscenseur(bool h) const {
  return (h ? scrollBox_->horizontalScrollBar() : scrollBox_->verticalScrollBar())->singleStep();
}

// Only the low 16 bits are kept, so the step lies between 0 and 65535.
void TCustomGrille::SetIncrementAscenseur(bool h, int32_t increment) {
  (h ? scrollBox_->horizontalScrollBar() : scrollBox_->verticalScrollBar())->setSingleStep(increment & 0xFFFF);
}

TFenetreCellules TCustomGrille::Fenetre() const {
  TFenetreCellules f;
  f.posH = PositionAscenseur(true);
  f.posV = PositionAscenseur(false);
  f.maxH = scrollBox_->horizontalScrollBar()->maximum();
  f.maxV = scrollBox_->verticalScrollBar()->maximum();
  f.colWidth = colWidth_;
  f.rowHeight = rowHeight_;
  f.visibleCol = visibleCol_;
  f.visibleRow = visibleRow_;
  return f;
}

// A bar target of -1 means that axis stays as it is.
void TCustomGrille::Appliquer(const TDefilementCible& d) {
  if (d.posH >= 0) SetPositionAscenseur(true, d.posH);
  if (d.posV >= 0) SetPositionAscenseur(false, d.posV);
}

TCoordonneeGrille TCustomGrille::CelluleHautGauche() const {
  return vt::CelluleHautGauche(PositionAscenseur(true), PositionAscenseur(false), colWidth_, rowHeight_);
}

void TCustomGrille::AllerACellule(int32_t colonne, int32_t ligne) { Appliquer(vt::AllerACellule(Fenetre(), {colonne, ligne})); }
void TCustomGrille::RendreCelluleVisible(TCoordonneeGrille c) { Appliquer(vt::RendreCelluleVisible(Fenetre(), c)); }
void TCustomGrille::RendreBlocVisible(const TRect& bloc) { Appliquer(vt::RendreBlocVisible(Fenetre(), bloc)); }

void TCustomGrille::TopLeftMoved(TCoordonneeGrille ancien) {
  const TCoordonneeGrille nouveau = CelluleHautGauche();
  // Called for each accepted scroll, even one that stays within the same cell; TopLeftChanged is
  // kept for a real change of the rounded top-left cell.
  if (OnTopLeftMoved) OnTopLeftMoved(this, ancien, nouveau);
  if (!(ancien == nouveau)) TopLeftChanged();
}

void TCustomGrille::DefilementAccepte(TCoordonneeGrille ancien) { TopLeftMoved(ancien); }

// ---- painting

void TCustomGrille::PeindreCellules(QPainter& p, const QRegion& region) {
  canvas_ = &p;
  // The painter is valid during this call alone; the guard clears canvas_ on every way out, so no
  // later code draws with a dead painter.
  struct Fin {
    QPainter*& c;
    ~Fin() { c = nullptr; }
  } fin{canvas_};
  PrePaint(p);
  // What is drawn last lies on top. A cell's rectangle reaches the pixel of the next line, so the
  // order decides which of the two shows there.
  if (!cellulesAvantLignes_) {
    Lignes(p, true);
    Lignes(p, false);
    ParcourirCellules(p, region);
  } else {
    ParcourirCellules(p, region);
    Lignes(p, true);
    Lignes(p, false);
  }
  const int32_t w = disposition_.largeurCellules, h = disposition_.hauteurCellules;
  if (grilleBevelWidth_ >= 1) {
    // Each turn draws one ring further in: black on the top and left, light on the bottom and
    // right, which makes the cells look sunken.
    for (int32_t i = 0; i < grilleBevelWidth_; ++i) {
      p.setPen(Qt::black);
      p.drawLine(i, i, w - 1 - i, i);
      p.drawLine(i, i, i, h - 1 - i);
      p.setPen(palette().light().color());
      p.drawLine(i, h - 1 - i, w - 1 - i, h - 1 - i);
      p.drawLine(w - 1 - i, i, w - 1 - i, h - 1 - i);
    }
  } else {
    p.setPen(linesColorCadre_);
    p.setBrush(Qt::NoBrush);
    // The outline of a one-pixel pen falls on the far edge as well, hence the -1 to stay inside
    // the area.
    p.drawRect(0, 0, w - 1, h - 1);
  }
  PostPaint(p);
}

// Walks through all the cells, even those outside the region, because the derived class steps its
// data from one cell to the next; skipping a cell would put its pointers out of step. The region
// decides only which cells are drawn.
void TCustomGrille::ParcourirCellules(QPainter&, const QRegion& region) {
  if (colCount_ < 1 || rowCount_ < 1 || colWidth_ < 1 || rowHeight_ < 1) return;
  QWidget* sender = CellArea();
  const int32_t w = disposition_.largeurCellules, h = disposition_.hauteurCellules;
  bool premiereLigne = true, premiereColonne = true;
  auto dessiner = [&](int32_t c, int32_t r) {
    const int32_t x = 2 + c * colWidth_, y = 2 + r * rowHeight_;
    // Column 2 at width 50 covers pixels 101 to 150 and column 3 starts at 151, so neighbours
    // touch without overlapping.
    const QRect rect(QPoint(x - 1, y - 1), QPoint(x + colWidth_ - 2, y + rowHeight_ - 2));
    if (region.intersects(rect)) DessinerCellule(sender, c, r, rect);
  };
  // The first call saves the pointers and goes to the first row; the later ones only advance. The
  // cell is passed each time because the inner axis starts again from 0 through an advance, not
  // through a new first access.
  auto ligne = [&](TCoordonneeGrille c) {
    if (premiereLigne) {
      SauverPointeursLigne();
      AccederAuPremierLigne(c);
      premiereLigne = false;
    } else {
      AvancerLigne(c);
    }
  };
  auto colonne = [&](TCoordonneeGrille c) {
    if (premiereColonne) {
      SauverPointeursColonne();
      AccederAuPremierColonne(c);
      premiereColonne = false;
    } else {
      AvancerColonne(c);
    }
  };
  if (priorite_ == paLignes) {
    // The area is rowCount x rowHeight + 2, so the test stops right after the last row. While the
    // layout has no visible window the area is 0 and nothing is walked.
    for (int32_t r = 0; 2 + r * rowHeight_ < h; ++r) {
      ligne({0, r});
      for (int32_t c = 0; 2 + c * colWidth_ < w; ++c) {
        colonne({c, r});
        dessiner(c, r);
      }
    }
    // Restored only if saved, which a grid without cells never does.
    if (!premiereLigne) RestaurerPointeursLigne();
    if (!premiereColonne) RestaurerPointeursColonne();
  } else {
    for (int32_t c = 0; 2 + c * colWidth_ < w; ++c) {
      colonne({c, 0});
      for (int32_t r = 0; 2 + r * rowHeight_ < h; ++r) {
        ligne({c, r});
        dessiner(c, r);
      }
    }
    if (!premiereColonne) RestaurerPointeursColonne();
    if (!premiereLigne) RestaurerPointeursLigne();
  }
}

void TCustomGrille::Lignes(QPainter& p, bool horizontales) {
  // A step of 0 would keep the loop below from ending.
  if (colWidth_ < 1 || rowHeight_ < 1) return;
  const int32_t W = disposition_.largeurCellules, H = disposition_.hauteurCellules;
  const int32_t pas = horizontales ? rowHeight_ : colWidth_;
  const int32_t travers = horizontales ? colWidth_ : rowHeight_;
  const int32_t limite = horizontales ? H : W, longueur = horizontales ? W : H;
  auto trait = [&](int32_t a1, int32_t a2, int32_t pos, const QColor& couleur) {
    p.setPen(couleur);
    horizontales ? p.drawLine(a1, pos, a2, pos) : p.drawLine(pos, a1, pos, a2);
  };
  // One line at the start of each cell: 20 rows of 25 give a limit of 502, and the last position
  // is 475, the top of row 19.
  for (int32_t pos = 0; pos <= limite - pas; pos += pas) {
    const TCoordonneeGrille c = horizontales ? CelluleDuPixel(0, pos) : CelluleDuPixel(pos, 0);
    TSeparateurGrille choix = ssDefaut;
    // The owner is asked first for each line; ssDefaut hands the choice to StyleLigne.
    if (SurRequeteSeparateurGrille) choix = SurRequeteSeparateurGrille(this, horizontales ? ssHorizontal : ssVertical, c);
    const TSeparateurGrille style = StyleLigne(choix, horizontales ? c.Row : c.Col,
                                               horizontales ? cellulesParLigne_ : cellulesParColonne_);
    switch (style) {
      case ssSeparateur:
        // Position 0 is the edge of the area, drawn by the bevel or the frame.
        if (pos > 0) {
          // Three pixels in the colour of the grid's background, so that the cells look split
          // apart there.
          QPen pen(couleur_);
          pen.setWidth(3);
          p.setPen(pen);
          horizontales ? p.drawLine(0, pos, longueur, pos) : p.drawLine(pos, 0, pos, longueur);
        }
        break;
      case ssPlein:
        if (pos > 0) {
          trait(1, longueur - 1, pos, linesColor_);
          if (cell3D_) trait(1, longueur - 1, pos + 1, Qt::black);
        }
        break;
      case ssDemi:
      case ssTiers: {
        // A dash centred in each cell crossed: for cells of 100, the half style runs from 26 to 76
        // and the third style, a quarter long, from 39 to 64.
        const int32_t l = style == ssDemi ? travers / 2 : travers / 4;
        for (int32_t a = travers / 2 + 1 - l / 2; a <= longueur; a += travers) {
          if (style == ssDemi) trait(a, a + l, pos, linesColor_);
          // The black dash lies one pixel further on: alone it makes the third style, and under
          // the half style it gives the relief of cell3D_.
          if (style == ssTiers || cell3D_) trait(a, a + l, pos + 1, Qt::black);
        }
        break;
      }
      default:
        break;
    }
  }
}

// ---- mouse, keys and escape

void TCustomGrille::CellulesMouseDown(QMouseEvent* e, QPoint pos) {
  const TCoordonneeGrille c = CelluleDuPixel(pos.x(), pos.y());
  // Tests the buttons held, not the one just pressed: a right press during a left drag comes here
  // too, and the engine takes it as the second button that cancels.
  if (e->buttons() & Qt::LeftButton) {
    appui_ = true;
    // AucuneCellule would turn into 0 and clear the selection. The row goes first, so its callback
    // still reports the former column.
    if (option_ != go_NoSelection && !(c == AucuneCellule)) {
      SelectionnerLigne(c.Row + 1);
      SelectionnerColonne(c.Col + 1);
    }
    if (creation_)
      creation_->GrilleMouseDown(e->modifiers(), e->button(), e->buttons(), pos.x(), pos.y(), c.Row, c.Col);
    if (SurGrilleMouseDown) SurGrilleMouseDown(CellArea(), e->button(), e->modifiers(), pos.x(), pos.y(), c);
  } else if (e->buttons() & Qt::RightButton) {
    if (SurGrilleRightClick) SurGrilleRightClick(CellArea(), e->button(), e->modifiers(), pos.x(), pos.y(), c);
  }
}

void TCustomGrille::CellulesMouseMove(QMouseEvent* e, QPoint pos) {
  const TCoordonneeGrille c = CelluleDuPixel(pos.x(), pos.y());
  if (appui_) {
    // A drag past the edge gives the clamped edge cell. The position and the cell were read before
    // this scroll, so the engine gets the two in agreement.
    RendreCelluleVisible(c);
    if (creation_) creation_->GrilleMouseMove(e->modifiers(), pos.x(), pos.y(), c.Row, c.Col);
  }
  if (SurGrilleMouseMove) SurGrilleMouseMove(CellArea(), e->modifiers(), pos.x(), pos.y(), c);
}

void TCustomGrille::CellulesMouseUp(QMouseEvent* e, QPoint pos) {
  // A release whose press did not begin on the cells is ignored.
  if (!appui_) return;
  const TCoordonneeGrille c = CelluleDuPixel(pos.x(), pos.y());
  // The engine hears of the left release alone.
  if (creation_ && e->button() == Qt::LeftButton)
    creation_->GrilleMouseUp(e->modifiers(), e->button(), e->buttons(), pos.x(), pos.y(), c.Row, c.Col);
  if (SurGrilleMouseUp) SurGrilleMouseUp(CellArea(), e->button(), e->modifiers(), pos.x(), pos.y(), c);
  // The release of any button ends the press, and moves are then no longer passed to the engine.
  // Cleared last, so the owner's callback still runs within the press.
  appui_ = false;
}

void TCustomGrille::CaptureCellulesPerdue() {
  // With the left button already up, this is a normal release, and the block must be finished by
  // it, not cancelled here.
  if (!(QGuiApplication::mouseButtons() & Qt::LeftButton) || !creation_ || !creation_->Actif()) return;
  // A block being created is cancelled through the virtual Annuler, which lets the derived class
  // remove it; a gesture only armed just gets its cursor back.
  creation_->EnCours() ? creation_->Annuler() : creation_->ArreterBulle();
}

void TCustomGrille::GrilleClick(QObject* sender) {
  const bool creationEnCours = creation_ && creation_->EnCours();
  // Blocks are children of the cell area, so a sender whose parent is a TGrille is a block, and a
  // click on it does not count as a click elsewhere.
  const bool surUnBloc = sender && qobject_cast<TGrille*>(sender->parent());
  if (!creationEnCours && !surUnBloc && (escape_ & es_ClickAilleurs)) Echapper(es_ClickAilleurs);
  if (OnClick) OnClick(this);
  // Taken last, so that the keys, Escape among them, come to the grid after a click.
  setFocus(Qt::MouseFocusReason);
}

void TCustomGrille::mousePressEvent(QMouseEvent* e) {
  QWidget::mousePressEvent(e);
  GrilleClick(this);
}

void TCustomGrille::keyPressEvent(QKeyEvent* e) {
  // Qt's default handler leaves the key ignored, so the parent widget receives it as well.
  QWidget::keyPressEvent(e);
  if (e->key() == Qt::Key_Escape && (escape_ & es_Clavier)) Echapper(es_Clavier);
}

void TCustomGrille::Echapper(TEscapeOption action) {
  // Without a SurEscape handler nothing happens at all. With one, the creation is stopped first,
  // so the handler finds no block half made.
  if (!SurEscape) return;
  if (creation_) creation_->EnCours() ? creation_->Annuler() : creation_->ArreterBulle();
  SurEscape(this, action);
}

}  // namespace vt
