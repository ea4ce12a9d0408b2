/*
 * Implements a tree of check boxes, radio buttons and folders as two cooperating widgets. The
 * inner tree turns mouse, keyboard and drag events into zones and targets; the outer control owns
 * the data of each node, keyed by its item, and applies the changes. A toggle alters the data,
 * then ActualiserBranche works out again which descendants are active and gives them their
 * pictures. A move alters the shared order object first, and Retrier then rearranges the items to
 * match it. The pictures must be drawn before the first node is added, which the constructor sees
 * to.
 */
#include "ui/lists/multi/ArbreSkinne.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/lists/multi/Transfert.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinCtrls.h"
#include "ui/toolkit/skin/SkinData.h"
#include "ui/toolkit/skin/SkinPack.h"

namespace vt {

// ---- TQLSkinTreeControlFixe --------------------------------------------------------------------

TQLSkinTreeControlFixe::TQLSkinTreeControlFixe(TQLSkinTreeControl* controle)
    : QTreeWidget(controle), controle_(controle) {
  setObjectName("TreeControl");
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setItemsExpandable(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFrameShape(QFrame::NoFrame);
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setDropIndicatorShown(true);
  setIconSize(QSize(11, 11));
  // The expand button under the pointer is shown hot without a button held.
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  // The skin's own bars, out of the tab order; the vertical one is greyed
  // while nothing scrolls (it may be shown always, beside the move buttons).
  auto* verticale = new TQLbsSkinScrollBar(Qt::Vertical, this);
  auto* horizontale = new TQLbsSkinScrollBar(Qt::Horizontal, this);
  verticale->setObjectName("FVScroll");
  horizontale->setObjectName("FHScroll");
  for (QScrollBar* b : {static_cast<QScrollBar*>(verticale), static_cast<QScrollBar*>(horizontale)})
    b->setFocusPolicy(Qt::NoFocus);
  setVerticalScrollBar(verticale);
  setHorizontalScrollBar(horizontale);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(verticale, &QScrollBar::rangeChanged, this, [verticale](int, int maximum) {
    verticale->setEnabled(maximum > 0);
  });
  // No range signal has come yet, so the bar starts greyed by hand.
  verticale->setEnabled(false);
}

// Splits a row by x, counted from the node's own indent. With an indent of 16 and reduction on, a
// childless node at level 1 has x0 = 16: below 25 is Avant, from 25 to 36 is Coche, and beyond 36
// is Glisser if dragging is allowed, else still Coche. A folder with children gives its first 20
// pixels to Deploiement, another node with children its first 9.
TZoneNoeud TQLSkinTreeControlFixe::Zone(const QPoint& point) const {
  QTreeWidgetItem* n = itemAt(point);
  if (!n) return TZoneNoeud::Avant;
  int32_t niveau = 0;
  for (QTreeWidgetItem* p = n->parent(); p; p = p->parent()) ++niveau;
  const int32_t x0 = niveau * indentation();
  const int32_t x = point.x();
  const bool etats = controle_->AvecChoixReduction();
  if (x < x0 || (etats && n->childCount() == 0 && x < x0 + 9)) return TZoneNoeud::Avant;
  if (etats && n->childCount() > 0) {
    const TQLSkinDataNoeud* d = controle_->Donnees(n);
    if (x < x0 + ((d && d->Genre == GN_Dossier) ? 20 : 9)) return TZoneNoeud::Deploiement;
  }
  if (controle_->AvecGlisserDeplacer() && x > x0 + 20) return TZoneNoeud::Glisser;
  return TZoneNoeud::Coche;
}

// A press only shows the box pressed and notes what was hit; the toggle waits for the release.
// glisse_ is reset at each press so that an earlier drag cannot carry over.
void TQLSkinTreeControlFixe::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  QTreeWidgetItem* n = itemAt(p);
  const TZoneNoeud z = Zone(p);
  glisse_ = nullptr;
  if (e->button() == Qt::LeftButton && n) {
    if (z == TZoneNoeud::Glisser) glisse_ = n;
    if (z == TZoneNoeud::Coche) {
      presse_ = n;
      // Set before the refresh, since IndexImageNoeud reads it to choose the pressed picture.
      enfonce_ = true;
      controle_->ActualiserEtat(n);
    }
    if (z == TZoneNoeud::Deploiement) {
      n->setExpanded(!n->isExpanded());
      // The base class does not see this press, so expanding a branch leaves the selection as it
      // was.
      return;
    }
  }
  QTreeWidget::mousePressEvent(e);
}

void TQLSkinTreeControlFixe::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  enfonce_ = false;
  QTreeWidgetItem* n = itemAt(p);
  // The button came up over another node: the one first pressed goes back to its normal picture
  // without being toggled. enfonce_ is already false here, as that picture requires.
  if (presse_ && presse_ != n) controle_->ActualiserEtat(presse_);
  presse_ = nullptr;
  const TZoneNoeud z = Zone(p);
  if (z == TZoneNoeud::Avant || z == TZoneNoeud::Deploiement) return;
  if (n) {
    const TQLSkinDataNoeud* d = controle_->Donnees(n);
    if (d && d->Actif) setCurrentItem(n);
    else clearSelection();
    // A glisse_ still set means that the press began in the drag zone, so letting go over a box
    // toggles nothing.
    if (z == TZoneNoeud::Coche && !glisse_) controle_->Basculer(n);
  }
  glisse_ = nullptr;
  QTreeWidget::mouseReleaseEvent(e);
  controle_->MettreAJourBoutons();
}

// Space and Return act like the mouse button: the key going down shows the pressed picture, and
// the key coming up toggles.
void TQLSkinTreeControlFixe::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Return) && currentItem()) {
    enfonce_ = true;
    controle_->ActualiserEtat(currentItem());
    return;
  }
  QTreeWidget::keyPressEvent(e);
}

void TQLSkinTreeControlFixe::keyReleaseEvent(QKeyEvent* e) {
  // Key repeat also sends releases; leaving them out makes a key held down toggle once, when it is
  // really let go.
  if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Return) && currentItem() && !e->isAutoRepeat()) {
    enfonce_ = false;
    controle_->Basculer(currentItem());
    return;
  }
  QTreeWidget::keyReleaseEvent(e);
}

void TQLSkinTreeControlFixe::startDrag(Qt::DropActions actions) {
  // Only a node pressed in its drag zone is dragged.
  if (!glisse_) return;
  QTreeWidget::startDrag(actions);
}

// Finds the sibling of the dragged node whose branch holds the pointed one, or null when no move
// is possible. Dragging top-level A over a child of top-level B climbs to B. Pointing at the node
// itself, into its own branch or at one of its ancestors gives null.
QTreeWidgetItem* TQLSkinTreeControlFixe::CibleDeplacement(QTreeWidgetItem* glisse, QTreeWidgetItem* pointe) const {
  if (!glisse || !pointe || pointe == glisse) return nullptr;
  for (QTreeWidgetItem* p = pointe->parent(); p; p = p->parent())
    if (p == glisse) return nullptr;
  for (QTreeWidgetItem* p = glisse->parent(); p; p = p->parent())
    if (p == pointe) return nullptr;
  QTreeWidgetItem* cible = pointe;
  while (cible && cible->parent() != glisse->parent()) cible = cible->parent();
  const TQLSkinDataNoeud* d = controle_->Donnees(glisse);
  const TQLSkinDataNoeud* t = controle_->Donnees(cible);
  // Both nodes must hang on the same order object, as a move is a change within that one order.
  // Donnees accepts a null target, so the climb may end without finding a sibling.
  if (!cible || !d || !t || !d->Ordres || d->Ordres != t->Ordres) return nullptr;
  if (d->Position() < 0 || t->Position() < 0 || d->Cle == t->Cle) return nullptr;
  return cible;
}

bool TQLSkinTreeControlFixe::AvantMilieu(QTreeWidgetItem* cible, int32_t y) const {
  const QRect r = visualItemRect(cible);
  // For a row with top 40 and height 17 the limit is 48: y 47 means before the target, y 48 after
  // it.
  return y < r.top() + r.height() / 2;
}

bool TQLSkinTreeControlFixe::Deposer(QTreeWidgetItem* glisse, const QPoint& point) {
  QTreeWidgetItem* cible = CibleDeplacement(glisse, itemAt(point));
  const bool deplace = cible && controle_->DeplacerNoeud(glisse, cible, AvantMilieu(cible, point.y()));
  // Cleared whether or not the move took place, so another drag needs a new press in a drag zone.
  glisse_ = nullptr;
  viewport()->update();
  return deplace;
}

// Uses the same target and middle test as Deposer, so the line shows where a drop would put the
// node. The old line goes first, so a point without a valid target leaves none.
bool TQLSkinTreeControlFixe::MontrerTraitInsertion(QTreeWidgetItem* glisse, const QPoint& point) {
  EffacerTraitInsertion();
  QTreeWidgetItem* cible = CibleDeplacement(glisse, itemAt(point));
  if (!cible) return false;
  cibleTrait_ = cible;
  traitAvant_ = AvantMilieu(cible, point.y());
  viewport()->update();
  return true;
}

void TQLSkinTreeControlFixe::EffacerTraitInsertion() {
  if (!cibleTrait_) return;
  cibleTrait_ = nullptr;
  viewport()->update();
}

// Two pixels across the tree, from half an indent in (at the left edge
// without root lines): at the top of the target's row before it, or, after
// it, at the bottom of the last shown row of its branch.
QRect TQLSkinTreeControlFixe::RectangleTrait() const {
  if (!cibleTrait_) return {};
  int32_t y = visualItemRect(cibleTrait_).top();
  if (!traitAvant_) {
    QTreeWidgetItem* dernier = cibleTrait_;
    // Tells whether a row lies in the target's branch. It is false for null, which ends the walk
    // at the last row of the tree.
    const auto descend = [&](QTreeWidgetItem* n) {
      for (QTreeWidgetItem* p = n ? n->parent() : nullptr; p; p = p->parent())
        if (p == cibleTrait_) return true;
      return false;
    };
    // itemBelow steps over shown rows only, so a collapsed branch counts as its single row.
    for (QTreeWidgetItem* n = itemBelow(dernier); descend(n); n = itemBelow(n)) dernier = n;
    y = visualItemRect(dernier).bottom() + 1;
  }
  const int32_t gauche = rootIsDecorated() ? indentation() / 2 : 0;
  // A QRect built from two points includes both, so y - 1 and y make the two pixels.
  return QRect(QPoint(gauche, y - 1), QPoint(viewport()->width() - 3, y));
}

void TQLSkinTreeControlFixe::dragMoveEvent(QDragMoveEvent* e) {
  // The base class goes first because it sets its own acceptance; the decision below must be the
  // last word.
  QTreeWidget::dragMoveEvent(e);
  const bool ok = e->source() == this && MontrerTraitInsertion(glisse_, e->position().toPoint());
  if (e->source() != this) EffacerTraitInsertion();
  ok ? e->acceptProposedAction() : e->ignore();
}

void TQLSkinTreeControlFixe::dragLeaveEvent(QDragLeaveEvent* e) {
  QTreeWidget::dragLeaveEvent(e);
  EffacerTraitInsertion();
}

void TQLSkinTreeControlFixe::dropEvent(QDropEvent* e) {
  EffacerTraitInsertion();
  // The order, not the platform, decides where the node goes.
  if (e->source() == this) Deposer(glisse_, e->position().toPoint());
  // With a move action Qt's startDrag would remove the dragged rows after the drop, although
  // Deposer has already put the node in its place. The base dropEvent is not called for the same
  // reason: it would move items itself.
  e->setDropAction(Qt::IgnoreAction);
  e->accept();
}

void TQLSkinTreeControlFixe::paintEvent(QPaintEvent* e) {
  // The rows are painted first, so that the line lies on top of them.
  QTreeWidget::paintEvent(e);
  if (!cibleTrait_) return;
  QPainter p(viewport());
  p.fillRect(RectangleTrait(), VersQColor(CouleurTraitInsertion));
}

void TQLSkinTreeControlFixe::DefinirChaud(QTreeWidgetItem* noeud) {
  if (ChangerSiDifferent(chaud_, noeud)) viewport()->update();
}

void TQLSkinTreeControlFixe::mouseMoveEvent(QMouseEvent* e) {
  QTreeWidget::mouseMoveEvent(e);
  const QPoint p = e->position().toPoint();
  QTreeWidgetItem* n = controle_->AvecChoixReduction() ? itemAt(p) : nullptr;
  // A node is hot only over its expand zone and only if it has children; elsewhere null takes the
  // highlight away.
  DefinirChaud(n && n->childCount() > 0 && Zone(p) == TZoneNoeud::Deploiement ? n : nullptr);
}

void TQLSkinTreeControlFixe::leaveEvent(QEvent* e) {
  QTreeWidget::leaveEvent(e);
  DefinirChaud(nullptr);
}

// Our expand pictures, in the last indent before the node, where the press
// zone that expands it lies; nothing when branches cannot be reduced.
void TQLSkinTreeControlFixe::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
  if (!controle_->AvecChoixReduction()) return;
  const int32_t i = controle_->IndexImageEtat(itemFromIndex(index));
  // 0 means no picture at all; index 1, for a childless node, is a transparent one.
  if (i <= 0) return;
  const QImage& image = controle_->ImagesEtats()[size_t(i)];
  // For a level 1 node whose rect runs from 0 to 31, with an indent of 16, x0 is 16: the same left
  // edge that Zone computes for the press.
  const int32_t x0 = rect.right() + 1 - indentation();
  painter->drawImage(QPoint(x0, rect.top() + (rect.height() - image.height()) / 2), image);
}

void TQLSkinTreeControlFixe::focusOutEvent(QFocusEvent* e) {
  QTreeWidget::focusOutEvent(e);
  // Only the highlight goes. The current item stays, so Monter and Descendre still have a node to
  // act on after a click elsewhere took the focus.
  clearSelection();
  controle_->MettreAJourBoutons();
}

// ---- TQLSkinTreeControl --------------------------------------------------------------------------

TQLSkinTreeControl::TQLSkinTreeControl(QWidget* parent) : TQLPanelArrondi(parent), TSkinnableParCompagnon(this) {
  // A thin frame of its own, square until a bar asks for a rounded corner.
  Arrondi().SetParentRayonCourbure(false);
  Arrondi().SetParentCoinsArrondis(false);
  Arrondi().SetRayonCourbure(2);
  Arrondi().SetCoinsArrondis(0);
  Arrondi().SetBordure(true);
  Arrondi().SetLargeurBordure(1);
  arbre_ = new TQLSkinTreeControlFixe(this);
  arbre_->setIndentation(16);
  auto* haut = new TQLbsSkinButton(this);
  auto* bas = new TQLbsSkinButton(this);
  haut->SetCaption(QString::fromUtf8("\u25B2"));
  bas->SetCaption(QString::fromUtf8("\u25BC"));
  haut->setToolTip(QString::fromStdString(SupMonterElement.Texte()));
  bas->setToolTip(QString::fromStdString(SupDescendreElement.Texte()));
  haut->OnClick = [this](QObject*) { Monter(); };
  bas->OnClick = [this](QObject*) { Descendre(); };
  haut_ = haut;
  bas_ = bas;
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* s) { ChangementSkin(s); });
  // An empty colour set draws black outlines, which gives nodes added before any skin arrives
  // valid pictures.
  DessinerImages(TJeuxCouleurs{});
  connect(arbre_, &QTreeWidget::currentItemChanged, this, [this] { MettreAJourBoutons(); });
  // These setters place and grey the two buttons, so they can run only once the tree, haut_ and
  // bas_ exist.
  SetAvecGlisserDeplacer(false);
  SetAvecChoixReduction(false);
}

TQLSkinTreeControl::~TQLSkinTreeControl() {
  // The nodes go before their data.
  delete arbre_;
  arbre_ = nullptr;
}

void TQLSkinTreeControl::resizeEvent(QResizeEvent* e) {
  TQLPanelArrondi::resizeEvent(e);
  Disposer();
}

// A corner is rounded where a bar reaches it. With the vertical bar alone that is the right side,
// top and bottom; with the move buttons shown, the top right corner belongs to their column and
// only the bottom one is left. isVisibleTo also works while the control itself is hidden.
TCoinsArrondis TQLSkinTreeControl::CoinsSelonBarres() const {
  const bool v = arbre_->verticalScrollBar()->isVisibleTo(this);
  const bool h = arbre_->horizontalScrollBar()->isVisibleTo(this);
  return TCoinsArrondis((v && !glisserDeplacer_ ? akHautDroit : 0) | (h ? akBasGauche : 0) | (v || h ? akBasDroit : 0));
}

void TQLSkinTreeControl::PeindrePanel(QPainter& p) {
  TQLPanelArrondi::PeindrePanel(p);
  // Set only on a change: setting repaints, and this paint already draws
  // the new frame.
  const TCoinsArrondis coins = CoinsSelonBarres();
  if (coins != Arrondi().CoinsArrondis()) Arrondi().SetCoinsArrondis(coins);
}

// Keeps a column of 18 pixels for the move buttons when reordering is on. At a width of 200 the
// tree is then 178 wide and the buttons start at 181. The max calls keep a very small control from
// giving a negative size.
void TQLSkinTreeControl::Disposer() {
  const int32_t barre = glisserDeplacer_ ? 18 : 0;
  arbre_->setGeometry(2, 1, std::max(0, width() - barre - 4), std::max(0, height() - 2));
  haut_->setGeometry(width() - barre - 1, 2, barre, 18);
  bas_->setGeometry(width() - barre - 1, 22, barre, 18);
}

void TQLSkinTreeControl::SetAvecGlisserDeplacer(bool v) {
  glisserDeplacer_ = v;
  arbre_->setDragDropMode(v ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
  arbre_->setDragEnabled(v);
  haut_->setVisible(v);
  bas_->setVisible(v);
  // Reordering keeps the vertical bar in place, greyed while nothing scrolls.
  arbre_->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  Disposer();
  MettreAJourBoutons();
}

void TQLSkinTreeControl::SetAvecScrollBarHorizontal(bool v) {
  scrollBarHorizontal_ = v;
  arbre_->setHorizontalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // With the bar the nodes keep their whole width instead of being cut at
  // the tree's edge.
  arbre_->header()->setStretchLastSection(!v);
  arbre_->header()->setSectionResizeMode(0, v ? QHeaderView::ResizeToContents : QHeaderView::Interactive);
  // Without its bar the tree is seen from its left edge.
  if (!v) arbre_->horizontalScrollBar()->setValue(0);
}

// To be set before nodes are added: AjouterNoeud copies it into Reductible and uses it to choose
// between expanding and collapsing.
void TQLSkinTreeControl::SetAvecChoixReduction(bool v) {
  choixReduction_ = v;
  arbre_->setRootIsDecorated(v);
  // Without reduction the tree draws no expand buttons of its own.
  arbre_->setStyleSheet(v ? QString() : QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
}

// Null or an unknown item gives null, and many callers rely on this instead of testing first. The
// pointer stays good until Vider or the destructor, since the map owns the data.
TQLSkinDataNoeud* TQLSkinTreeControl::Donnees(const QTreeWidgetItem* noeud) const {
  const auto it = donnees_.find(noeud);
  return it == donnees_.end() ? nullptr : it->second.get();
}

// Creates the item and its data together. Outside progressive filling, each addition also sorts
// the whole tree again, makes the first node current and resets what is expanded, so state set
// between two additions is lost.
QTreeWidgetItem* TQLSkinTreeControl::AjouterNoeud(QTreeWidgetItem* parent, uint8_t genre, bool coche,
                                                  const QString& texte, int32_t valeur,
                                                  TOrdresNodeTreeControl* ordres, int32_t cle, bool reductible) {
  auto d = std::make_unique<TQLSkinDataNoeud>();
  d->Parent = parent;
  d->Genre = genre;
  d->Valeur = valeur;
  d->Ordres = ordres;
  d->Cle = cle;
  d->Coche = coche;
  d->Reductible = reductible && choixReduction_;
  d->NomPolice = font().family();
  auto* n = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(arbre_);
  n->setText(0, texte);
  n->setData(0, Qt::UserRole, valeur);
  n->setFlags(n->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
  // Must come before ActualiserEtat, which finds the data through this map and does nothing
  // without it.
  donnees_[n] = std::move(d);
  if (TQLSkinDataNoeud* p = Donnees(parent)) p->Enfants.push_back(n);
  ActualiserEtat(n);
  // In progressive filling the caller is left to settle order, selection and expansion.
  if (RemplissageProgressif) return n;
  Retrier(nullptr);
  if (arbre_->topLevelItemCount() > 0) arbre_->setCurrentItem(arbre_->topLevelItem(0));
  if (ToutDeploye || !choixReduction_) arbre_->expandAll();
  else arbre_->collapseAll();
  return n;
}

QTreeWidgetItem* TQLSkinTreeControl::AjouterNoeudDossier(QTreeWidgetItem* parent, const QString& texte,
                                                         TOrdresNodeTreeControl* ordres, int32_t cle) {
  return AjouterNoeud(parent, GN_Dossier, false, texte, -1, ordres, cle, true);
}

void TQLSkinTreeControl::Vider() {
  // The items go before their data: clearing can change the current item, and MettreAJourBoutons
  // then still looks nodes up in donnees_.
  arbre_->clear();
  donnees_.clear();
}

// Visits the nodes from top to bottom, each parent before its children and collapsed branches
// included, until f answers false.
void TQLSkinTreeControl::Parcourir(const std::function<bool(QTreeWidgetItem*)>& f) const {
  for (QTreeWidgetItemIterator it(arbre_); *it; ++it)
    if (!f(*it)) return;
}

std::vector<int32_t> TQLSkinTreeControl::Valeurs() const {
  std::vector<int32_t> v;
  Parcourir([&](QTreeWidgetItem* n) {
    if (const TQLSkinDataNoeud* d = Donnees(n); d && d->Genre != GN_Dossier) v.push_back(d->Valeur);
    return true;
  });
  return v;
}

// With duplicate values the first in tree order wins. Each call walks the tree, as do the
// value-based queries built on it. Folders added by AjouterNoeudDossier all carry -1.
QTreeWidgetItem* TQLSkinTreeControl::ChercherNoeud(int32_t valeur) const {
  QTreeWidgetItem* trouve = nullptr;
  Parcourir([&](QTreeWidgetItem* n) {
    const TQLSkinDataNoeud* d = Donnees(n);
    if (d && d->Valeur == valeur) trouve = n;
    return !trouve;
  });
  return trouve;
}

TQLSkinDataNoeud* TQLSkinTreeControl::DonneesNoeud(int32_t valeur) const { return Donnees(ChercherNoeud(valeur)); }
bool TQLSkinTreeControl::ValeurNoeud(int32_t valeur) const {
  const TQLSkinDataNoeud* d = DonneesNoeud(valeur);
  return d && d->Coche;
}
bool TQLSkinTreeControl::NoeudActif(int32_t valeur) const {
  const TQLSkinDataNoeud* d = DonneesNoeud(valeur);
  return d && d->Actif;
}

// Unlike Basculer, this also changes an inactive node. A radio ignores false, because it is
// unticked only by ticking another of its group.
void TQLSkinTreeControl::ModifierValeurNoeud(int32_t valeur, bool coche) {
  QTreeWidgetItem* n = ChercherNoeud(valeur);
  TQLSkinDataNoeud* d = Donnees(n);
  if (!d) return;
  if (d->Genre == GN_CocheGroupe) CocherGroupe(n, coche);
  else if (d->Genre == GN_Coche) Cocher(*d, coche);
  else if (d->Genre == GN_Radio && coche) SelectionnerRadio(n);
  ActualiserBranche(n);
  arbre_->viewport()->update();
}

void TQLSkinTreeControl::Selectionner(QTreeWidgetItem* noeud) {
  if (noeud) arbre_->setCurrentItem(noeud);
  else arbre_->clearSelection();
}

void TQLSkinTreeControl::Cocher(TQLSkinDataNoeud& d, bool s) { d.Coche = s; }

// Keeps at least one child of a parent ticked. If B alone is ticked among A, B and C, unticking B
// ticks A, the first of the others in the order they were added; if C is ticked too, B simply goes
// off. An only child, or a node without a parent, stays ticked whatever is asked.
void TQLSkinTreeControl::CocherGroupe(QTreeWidgetItem* noeud, bool s) {
  TQLSkinDataNoeud* d = Donnees(noeud);
  const TQLSkinDataNoeud* p = Donnees(d ? d->Parent : nullptr);
  if (!d) return;
  if (s || !p || p->Enfants.size() <= 1) {
    d->Coche = true;
  } else {
    const bool autre = std::any_of(p->Enfants.begin(), p->Enfants.end(), [&](QTreeWidgetItem* e) {
      const TQLSkinDataNoeud* x = Donnees(e);
      return e != noeud && x && x->Coche;
    });
    d->Coche = false;
    if (!autre)
      for (QTreeWidgetItem* e : p->Enfants)
        if (e != noeud) {
          if (TQLSkinDataNoeud* x = Donnees(e)) x->Coche = true;
          // The whole branch of the replacement is refreshed, since its children become active
          // with it.
          ActualiserBranche(e);
          break;
        }
  }
  ActualiserEtat(noeud);
}

// The group is made of the radios with the same Parent, so all top-level radios form one group.
// Only the node itself is refreshed here; both callers refresh its branch afterwards.
void TQLSkinTreeControl::SelectionnerRadio(QTreeWidgetItem* noeud) {
  TQLSkinDataNoeud* d = Donnees(noeud);
  if (!d || d->Coche) return;
  Parcourir([&](QTreeWidgetItem* n) {
    TQLSkinDataNoeud* x = Donnees(n);
    if (x && n != noeud && x->Genre == GN_Radio && x->Parent == d->Parent && x->Coche) {
      x->Coche = false;
      ActualiserBranche(n);
    }
    return true;
  });
  d->Coche = true;
  ActualiserEtat(noeud);
}

void TQLSkinTreeControl::Basculer(QTreeWidgetItem* noeud) {
  TQLSkinDataNoeud* d = Donnees(noeud);
  if (!d || !d->Actif) return;
  switch (d->Genre) {
    case GN_CocheGroupe: CocherGroupe(noeud, !d->Coche); break;
    case GN_Coche: Cocher(*d, !d->Coche); break;
    case GN_Radio: SelectionnerRadio(noeud); break;
    default: break;
  }
  // Children are active only under a ticked parent, so the change reaches down the whole branch.
  ActualiserBranche(noeud);
  arbre_->viewport()->update();
}

// Gives the place in images_ that DessinerImages filled for this state: an active ticked box is 7,
// the same box pressed 11 and inactive 9. The pressed state belongs to the tree, not to a node, so
// any active node refreshed while it holds takes the pressed picture.
int32_t TQLSkinTreeControl::IndexImageNoeud(const QTreeWidgetItem* noeud) const {
  const TQLSkinDataNoeud* d = Donnees(noeud);
  if (!d) return 0;
  const int32_t c = d->Coche ? 1 : 0;
  const bool enfonce = arbre_->Enfonce();
  switch (d->Genre) {
    case GN_CocheGroupe:
    case GN_Coche: return !d->Actif ? 8 + c : (enfonce ? 10 + c : 6 + c);
    case GN_Radio: return !d->Actif ? 2 + c : (enfonce ? 4 + c : 0 + c);
    case GN_Dossier: return 12;
    default: return 0;
  }
}

int32_t TQLSkinTreeControl::IndexImageEtat(const QTreeWidgetItem* noeud) const {
  if (!noeud || !choixReduction_) return 0;
  if (noeud->childCount() == 0) return 1;
  const bool chaud = noeud == arbre_->NoeudChaud();
  // 2 is plus and 3 is minus; the hot pictures come the other way round, 4 for minus and 5 for
  // plus.
  return noeud->isExpanded() ? (chaud ? 4 : 3) : (chaud ? 5 : 2);
}

void TQLSkinTreeControl::ActualiserEtat(QTreeWidgetItem* noeud) {
  TQLSkinDataNoeud* d = Donnees(noeud);
  if (!d) return;
  // Reads the parent's stored Actif, so parents must be refreshed before their children. A node
  // below an unticked box is inactive, and so is everything under it, even below a ticked child. A
  // top-level node keeps the Actif it has.
  if (const TQLSkinDataNoeud* p = Donnees(d->Parent)) d->Actif = (p->Coche || p->Genre == GN_Dossier) && p->Actif;
  noeud->setIcon(0, QIcon(QPixmap::fromImage(images_[size_t(IndexImageNoeud(noeud))])));
  noeud->setForeground(0, VersQColor(d->Actif ? d->CouleurActif : d->CouleurInactif));
  QFont f(d->NomPolice);
  f.setBold(d->Gras);
  noeud->setFont(0, f);
}

// The node comes before its children, the order that ActualiserEtat needs.
void TQLSkinTreeControl::ActualiserBranche(QTreeWidgetItem* noeud) {
  ActualiserEtat(noeud);
  if (const TQLSkinDataNoeud* d = Donnees(noeud))
    for (QTreeWidgetItem* e : d->Enfants) ActualiserBranche(e);
}

// Sorts this level and then every level below it. Only the items move: the Enfants lists keep the
// order in which nodes were added.
void TQLSkinTreeControl::Retrier(QTreeWidgetItem* parent) {
  // Siblings with a place in an order follow it; the others keep theirs.
  std::vector<QTreeWidgetItem*> enfants;
  const int32_t n = parent ? parent->childCount() : arbre_->topLevelItemCount();
  for (int32_t i = 0; i < n; ++i) enfants.push_back(parent ? parent->child(i) : arbre_->topLevelItem(i));
  std::vector<QTreeWidgetItem*> tries = enfants;
  std::stable_sort(tries.begin(), tries.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
    const int32_t pa = Donnees(a) ? Donnees(a)->Position() : -1, pb = Donnees(b) ? Donnees(b)->Position() : -1;
    return pa >= 0 && pb >= 0 && pa < pb;
  });
  if (tries != enfants) {
    // An item taken out of the tree loses its expanded state, so it is noted first and put back
    // after the reinsertion.
    std::vector<bool> deployes;
    for (QTreeWidgetItem* e : enfants) deployes.push_back(e->isExpanded());
    // Taken from the end, so that the remaining indexes stay valid.
    for (int32_t i = n - 1; i >= 0; --i) parent ? parent->takeChild(i) : arbre_->takeTopLevelItem(i);
    for (QTreeWidgetItem* e : tries) parent ? parent->addChild(e) : arbre_->addTopLevelItem(e);
    for (size_t i = 0; i < enfants.size(); ++i) enfants[i]->setExpanded(deployes[i]);
  }
  for (QTreeWidgetItem* e : tries) Retrier(e);
}

// The order object decides: if it refuses the move, the tree is left untouched. Otherwise the
// items are sorted again from the new order instead of being moved directly.
bool TQLSkinTreeControl::DeplacerNoeud(QTreeWidgetItem* noeud, QTreeWidgetItem* cible, bool avant) {
  const TQLSkinDataNoeud* d = Donnees(noeud);
  const TQLSkinDataNoeud* t = Donnees(cible);
  if (!d || !t || !d->Ordres || d->Ordres != t->Ordres) return false;
  if (!d->Ordres->Deplacer(d->Cle, t->Cle, avant)) return false;
  Retrier(noeud->parent());
  // Sorting may have taken the node out of the tree, and with it the current position.
  arbre_->setCurrentItem(noeud);
  MettreAJourBoutons();
  return true;
}

// Walks from the node in steps of sens, -1 for up and +1 for down, passing over siblings without a
// place in an order. Null means that the end was reached.
QTreeWidgetItem* TQLSkinTreeControl::FrereOrdonne(QTreeWidgetItem* noeud, int32_t sens) const {
  QTreeWidgetItem* p = noeud->parent();
  const int32_t n = p ? p->childCount() : arbre_->topLevelItemCount();
  int32_t i = p ? p->indexOfChild(noeud) : arbre_->indexOfTopLevelItem(noeud);
  for (i += sens; i >= 0 && i < n; i += sens) {
    QTreeWidgetItem* f = p ? p->child(i) : arbre_->topLevelItem(i);
    if (const TQLSkinDataNoeud* d = Donnees(f); d && d->Position() != -1) return f;
  }
  return nullptr;
}

bool TQLSkinTreeControl::Monter() {
  QTreeWidgetItem* s = arbre_->currentItem();
  QTreeWidgetItem* f = s ? FrereOrdonne(s, -1) : nullptr;
  return f && DeplacerNoeud(s, f, true);
}

bool TQLSkinTreeControl::Descendre() {
  QTreeWidgetItem* s = arbre_->currentItem();
  QTreeWidgetItem* f = s ? FrereOrdonne(s, +1) : nullptr;
  return f && DeplacerNoeud(s, f, false);
}

void TQLSkinTreeControl::MettreAJourBoutons() {
  // arbre_ is null once the destructor has deleted the tree.
  if (!arbre_) return;
  QTreeWidgetItem* s = arbre_->currentItem();
  const TQLSkinDataNoeud* d = Donnees(s);
  bool monter = false, descendre = false;
  if (glisserDeplacer_ && d && d->Position() >= 0) {
    QTreeWidgetItem* p = s->parent();
    const int32_t i = p ? p->indexOfChild(s) : arbre_->indexOfTopLevelItem(s);
    const int32_t n = p ? p->childCount() : arbre_->topLevelItemCount();
    // A button is enabled when the direct neighbour on its side shares the node's order object;
    // the first and last nodes fail the range test.
    const auto memeOrdre = [&](int32_t j) {
      if (j < 0 || j >= n) return false;
      const TQLSkinDataNoeud* x = Donnees(p ? p->child(j) : arbre_->topLevelItem(j));
      return x && x->Ordres == d->Ordres;
    };
    monter = memeOrdre(i - 1);
    descendre = memeOrdre(i + 1);
  }
  haut_->setEnabled(monter);
  bas_->setEnabled(descendre);
}

// Draws the pictures in the layout that IndexImageNoeud and IndexImageEtat count on: radios at 0
// to 5, boxes at 6 to 11, the folder at 12. Any change of order must be made in both places.
void TQLSkinTreeControl::DessinerImages(const TJeuxCouleurs& jeu) {
  const QColor trait = jeu.EstVide() ? QColor(Qt::black) : VersQColor(jeu.Teinte(4));
  const QColor inactif(160, 160, 160), fondEnfonce(200, 200, 200);
  // Replaced in place: nodes keep the indexes they hold.
  for (int32_t i = 0; i < 13; ++i) {
    QImage im(11, 11, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, i < 6);
    // Odd places are ticked. For 9 the state below is (9 % 6) / 2 = 1, so it is the inactive
    // ticked box.
    const bool coche = i % 2 == 1 && i < 12;
    const int32_t etat = (i % 6) / 2;  // 0 active, 1 inactive, 2 pressed
    const QColor couleur = etat == 1 ? inactif : trait;
    p.setPen(couleur);
    p.setBrush(etat == 2 ? fondEnfonce : QColor(Qt::white));
    if (i < 6) {
      // The half pixel offset centres the one-pixel outline on pixels and keeps the circle within
      // the 11 by 11 image.
      p.drawEllipse(QRectF(0.5, 0.5, 10, 10));
      if (coche) {
        p.setBrush(couleur);
        p.drawEllipse(QRectF(3, 3, 5, 5));
      }
    } else if (i < 12) {
      p.drawRect(0, 0, 10, 10);
      if (coche) {
        p.setPen(QPen(couleur, 2));
        p.drawPolyline(QPolygon({QPoint(2, 5), QPoint(4, 8), QPoint(8, 2)}));
      }
    } else {
      p.setBrush(QColor(240, 200, 90));
      p.drawRect(0, 3, 10, 7);
      p.drawRect(0, 1, 4, 2);
    }
    images_[size_t(i)] = im;
  }
  // The expand pictures: none without children, a plus when collapsed, a
  // minus when expanded; under the pointer the box takes the highlight.
  const QColor chaud = VersQColor(clHighlight);
  for (int32_t i = 0; i < 6; ++i) {
    QImage im(9, 9, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    // Places 0 and 1 stay transparent. The rest share the box and the horizontal bar; 2 and 5 add
    // the vertical one that makes a plus.
    if (i >= 2) {
      QPainter p(&im);
      const bool survol = i >= 4;
      p.setPen(survol ? chaud : trait);
      p.setBrush(survol ? chaud.lighter(185) : QColor(Qt::white));
      p.drawRect(0, 0, 8, 8);
      p.drawLine(2, 4, 6, 4);
      if (i == 2 || i == 5) p.drawLine(4, 2, 4, 6);
    }
    etats_[size_t(i)] = im;
  }
}

void TQLSkinTreeControl::ChangementSkin(TQLbsSkinData* skin) {
  if (!skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  QPalette p = palette();
  p.setColor(QPalette::Window, VersQColor(jeu.Teinte(4)));
  setPalette(p);
  if (TraitInsertionSkin) arbre_->CouleurTraitInsertion = jeu.Teinte(7);
  DessinerImages(jeu);
  // Each node holds an icon made from the old picture, so it must be given the new one. The expand
  // pictures need no such step, since drawBranches reads them at each paint.
  Parcourir([this](QTreeWidgetItem* n) {
    ActualiserEtat(n);
    return true;
  });
}

}  // namespace vt
