/*
 * Paints a panel as nested frames around a filled centre with one line of text, and keeps the
 * layout margins in step with those frames. Setters that change a frame's thickness go through
 * Realigner, which takes the margin from the virtual MargeEnfants and asks for a repaint, while
 * colour setters only repaint. TailleBordure has to count the same frames that paintEvent draws,
 * or children would overlap them.
 */
#include "ui/toolkit/legacy/Panneau.h"

#include <QEvent>
#include <QPainter>

#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/ModificateursControles.h"

namespace vt {

void Cadre3D(QPainter& p, QRect& r, const QColor& hautGauche, const QColor& basDroite, int largeur) {
  for (int i = 0; i < largeur && r.width() > 0 && r.height() > 0; ++i) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), hautGauche);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), hautGauche);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), basDroite);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), basDroite);
    // One ring is drawn per pass and the caller's rectangle shrinks with it: 10 by 10 with a width
    // of 2 comes back as 6 by 6.
    r.adjust(1, 1, -1, -1);
  }
}

TKvdCustomPanel::TKvdCustomPanel(QWidget* parent) : QWidget(parent) {
  const QPalette& pal = palette();
  clairExterieur_ = clairInterieur_ = pal.color(QPalette::Light);
  ombreExterieur_ = ombreInterieur_ = pal.color(QPalette::Dark);
  couleur_ = couleurInactive_ = pal.color(QPalette::Button);
  // Qt no longer erases the background before a paint, so paintEvent has to fill the whole
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(185, 41);
  // Inside this constructor the virtual MargeEnfants is still the base one, giving 0; TKvdPanel
  // therefore calls Realigner again from its own constructor.
  Realigner();
}

// Children laid out in the panel stay inside the border and the bevels.
TKvdPanel::TKvdPanel(QWidget* parent) : TKvdCustomPanel(parent) { Realigner(); }

// A border of 3, two bevels of width 2 and the single border give 3 + 2 + 2 + 1 = 8; the default
// panel gives 1.
int TKvdCustomPanel::TailleBordure() const {
  int taille = largeurBord_;
  if (biseauExterieur_ != TBiseau::Aucun) taille += largeurBiseau_;
  if (biseauInterieur_ != TBiseau::Aucun) taille += largeurBiseau_;
  return taille + (bordSimple_ ? 1 : 0);
}

void TKvdCustomPanel::Realigner() {
  const int m = MargeEnfants();
  setContentsMargins(m, m, m, m);
  update();
}

void TKvdCustomPanel::SetBevelOuter(TBiseau b) { if (ChangerSiDifferent(biseauExterieur_, b)) Realigner(); }
void TKvdCustomPanel::SetBevelInner(TBiseau b) { if (ChangerSiDifferent(biseauInterieur_, b)) Realigner(); }
void TKvdCustomPanel::SetBevelWidth(int largeur) { if (ChangerSiDifferent(largeurBiseau_, largeur)) Realigner(); }
void TKvdCustomPanel::SetBorderWidth(int largeur) { if (ChangerSiDifferent(largeurBord_, largeur)) Realigner(); }
void TKvdCustomPanel::SetBorderSingle(bool simple) { if (ChangerSiDifferent(bordSimple_, simple)) Realigner(); }
void TKvdCustomPanel::SetBevelOuterColors(const QColor& clair, const QColor& ombre) {
  clairExterieur_ = clair;
  ombreExterieur_ = ombre;
  update();
}
void TKvdCustomPanel::SetBevelInnerColors(const QColor& clair, const QColor& ombre) {
  clairInterieur_ = clair;
  ombreInterieur_ = ombre;
  update();
}
void TKvdCustomPanel::SetColor(const QColor& c) { if (ChangerSiDifferent(couleur_, c)) update(); }
void TKvdCustomPanel::SetDisabledColor(const QColor& c) { if (ChangerSiDifferent(couleurInactive_, c)) update(); }
VT_MODIFIER_PUIS(TKvdCustomPanel, update(), (SetAlignment, Qt::Alignment, alignement_),
                 (SetCaption, const QString&, legende_), (SetDoublerEtCommercial, bool, doubler_))

void TKvdCustomPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  // The frames go from the outside in, and each call leaves in r what remains for the next, so
  // their order is their nesting.
  if (bordSimple_) Cadre3D(p, r, Qt::black, Qt::black, 1);
  if (biseauExterieur_ != TBiseau::Aucun) {
    bool abaisse = biseauExterieur_ == TBiseau::Abaisse;
    Cadre3D(p, r, abaisse ? ombreExterieur_ : clairExterieur_, abaisse ? clairExterieur_ : ombreExterieur_,
            largeurBiseau_);
  }
  Cadre3D(p, r, couleur_, couleur_, largeurBord_);
  if (biseauInterieur_ != TBiseau::Aucun) {
    bool abaisse = biseauInterieur_ == TBiseau::Abaisse;
    Cadre3D(p, r, abaisse ? ombreInterieur_ : clairInterieur_, abaisse ? clairInterieur_ : ombreInterieur_,
            largeurBiseau_);
  }
  bool inactif = !isEnabled() && couleurInactive_.isValid();
  p.fillRect(r, inactif ? couleurInactive_ : couleur_);
  if (legende_.isEmpty()) return;
  QFontMetrics fm(font());
  int h = fm.height();
  if (h >= r.top() + r.bottom()) return;
  // The sum of top and bottom centres the line: with top 1, bottom 39 and a text height of 16, it
  // starts at (40 - 16) / 2 = 12.
  QRect ligne(r.left(), (r.top() + r.bottom() - h) / 2, r.width(), h);
  QString texte = legende_;
  int drapeaux = int(alignement_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine |
                 Qt::TextExpandTabs;
  if (!doubler_) drapeaux |= Qt::TextShowMnemonic;
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(ligne, drapeaux, texte);
}

void TKvdCustomPanel::resizeEvent(QResizeEvent* e) {
  // Qt has already given the widget its new size when this event arrives, so both notifications
  // see the new one.
  if (OnPreResize) OnPreResize(this);
  QWidget::resizeEvent(e);
  if (OnPostResize) OnPostResize(this);
}

void TKvdCustomPanel::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::EnabledChange) return;
  update();
  // setEnabled(false) marks a child as disabled on its own account, which Qt does not undo when
  // the parent is enabled again, so the loop has to run in both directions. Child windows keep
  // their own state.
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) w->setEnabled(isEnabled());
}

// Reaches direct children only, not their descendants; a null control is ignored.
void TKvdCustomPanel::InvaliderEnfants(QWidget* controle) {
  if (!controle) return;
  for (QObject* o : controle->children())
    if (auto* w = qobject_cast<QWidget*>(o)) w->update();
}

}  // namespace vt
