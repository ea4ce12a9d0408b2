// The keyboard of the owner-drawn list (moving the selected row, scrolling
// with Ctrl, the Delete key, the type-ahead search) and the window messages
// it answers itself: focus, size, the mouse entering and leaving.
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

#include "ui/lists/core/ListeAbstraite.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/forms/Tabulation.h"

namespace vt {

bool TKvdCustomAbstractList::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // While an entry runs, Return is the list's, not the default button's.
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && options_.Contient(TListOption::goEditing)) {
      // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press instead of
      // firing a matching shortcut.
      e->accept();
      return true;
    }
  }
  // Asked before the base class, whose own handling of Tab moves the focus to another widget. The
  // lambda lets the helper hand a key to keyPressEvent.
  if (options_.Contient(TListOption::goTabs) && PasserTabulation(e, [this](QKeyEvent* k) { keyPressEvent(k); }))
    return true;
  return QAbstractScrollArea::event(e);
}

bool TKvdCustomAbstractList::viewportEvent(QEvent* e) {
  // A bar that comes or goes resizes the viewport alone.
  if (e->type() == QEvent::Resize) {
    // The base class deals with the resize first and its answer is kept, so the bars are computed
    // afterwards.
    const bool r = QAbstractScrollArea::viewportEvent(e);
    MettreAJourAscenseurs();
    return r;
  }
  return QAbstractScrollArea::viewportEvent(e);
}

// Row from which a key or a search starts: the first entry of the selection, or the current row
// when nothing is selected. Selected items count from 1 and rows from 0, fixed rows included: with
// two fixed rows, item 4 is row 4 + 2 - 1 = 5.
int32_t TKvdCustomAbstractList::LigneDepart() const {
  if (selection_.Count() > 0) return static_cast<int32_t>(selection_.GetItem(0)) + g_.FixedRows - 1;
  return courante_.Y;
}

void TKvdCustomAbstractList::keyPressEvent(QKeyEvent* e) {
  QPointer<TKvdCustomAbstractList> vivante(this);
  TraiterTouche(e);
  // The Delete key can end in the destruction of the list, so neither its members nor the text are
  // touched after that.
  if (!vivante) return;
  const QString texte = e->text();
  if (!texte.isEmpty()) TraiterCaractere(texte);
  e->accept();
}

// Turns a key into a target cell (nc), a wanted top-left (hg) and a flag telling whether the
// selection moves, then leaves the rest to TerminerDeplacementClavier. With Ctrl the flag stays
// false: the arrows only scroll, the other keys aim at a cell without going through
// SelectionnerLigne.
void TKvdCustomAbstractList::TraiterTouche(QKeyEvent* e) {
  int key = e->key();
  const Qt::KeyboardModifiers mods = e->modifiers();
  // A refused key becomes 0 and matches no case, but the closing step still runs.
  if (!AccepteTouche(key, mods)) key = 0;
  const TInfosDessinListe in = CalculerInfosDessin();
  TListCoord nc = courante_;
  TListCoord hg{g_.ColonneGauche, g_.LigneHaut};
  const int32_t page = g_.PageClavier(in);
  bool deplacement = false;
  if (mods & Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_Up: hg.Y -= 1; break;
      case Qt::Key_Down: hg.Y += 1; break;
      case Qt::Key_PageUp: nc.Y = g_.LigneHaut; break;
      case Qt::Key_PageDown: nc.Y = in.DerniereLigneVisible; break;
      case Qt::Key_Home: nc = {g_.FixedCols, g_.FixedRows}; break;
      case Qt::Key_End: nc = {g_.ColCount - 1, g_.RowCount - 1}; break;
      default: break;
    }
  } else {
    const bool vide = selection_.Count() == 0;
    nc.Y = LigneDepart();
    switch (key) {
      case Qt::Key_Escape:
        if (EstEditable() && mode_ == TModeInteraction::SaisieCreation) NotifierSelection();
        break;
      case Qt::Key_PageUp:
        nc.Y = std::max(nc.Y - page, g_.FixedRows);
        deplacement = true;
        break;
      case Qt::Key_PageDown:
        // The sum is made in 64 bits so that it cannot overflow before being limited. From row 5
        // with a page of 10 and 12 rows, min(15, 11) gives row 11.
        nc.Y = static_cast<int32_t>(std::min<int64_t>(int64_t(nc.Y) + page, g_.RowCount - 1));
        deplacement = true;
        break;
      case Qt::Key_Home:
        nc.Y = g_.FixedRows;
        deplacement = true;
        break;
      case Qt::Key_End:
        nc.Y = g_.RowCount - 1;
        deplacement = true;
        break;
      case Qt::Key_Up:
        if (nc.Y > g_.FixedRows) {
          --nc.Y;
          deplacement = true;
        }
        break;
      case Qt::Key_Down:
        if (nc.Y < g_.RowCount - 1) {
          // With nothing selected, nc.Y is the current row, and Down selects that row itself
          // rather than the next.
          if (!vide) ++nc.Y;
          deplacement = true;
        }
        break;
      case Qt::Key_Delete:
        SupprimerCommeAuClavier();
        // Leaves at once, since the list may no longer exist.
        return;
      default: break;
    }
  }
  // With nothing but fixed rows there is no row to go to.
  if (g_.FixedRows >= g_.RowCount) return;
  TerminerDeplacementClavier(nc.Y, hg, nc, deplacement, true, false, mods);
}

bool TKvdCustomAbstractList::SupprimerCommeAuClavier() {
  if (selection_.Count() == 0) return false;
  // The screen's deletion may close the frame that holds the list.
  QPointer<TKvdCustomAbstractList> vivante(this);
  // The screen's request asks whether the key is the cause, as the deletion does.
  suppressionParClavier_ = true;
  const TListCoord cellule{g_.FixedCols, LigneDepart()};
  // PeutSupprimer runs first and vivante is read after it, so a list destroyed by the question
  // does not go on to delete. The result tells whether the deletion was started, not what it
  // removed.
  const bool permise = PeutSupprimer(cellule) && vivante;
  if (permise) DeclencherSuppression();
  if (vivante) suppressionParClavier_ = false;
  return permise;
}

// Common end of key moves and of the type-ahead search: selects the row, scrolls to it, then
// focuses the cell. The search passes viderRecherche as false, otherwise each letter would wipe
// the text typed before it.
void TKvdCustomAbstractList::TerminerDeplacementClavier(int32_t nouvelleLigne, TListCoord hg, TListCoord nc,
                                                        bool deplacement, bool viderRecherche, bool ancreToujours,
                                                        Qt::KeyboardModifiers mods) {
  QPointer<TKvdCustomAbstractList> vivante(this);
  const TInfosDessinListe in = CalculerInfosDessin();
  const int32_t page = g_.PageClavier(in);
  if (deplacement) {
    if (viderRecherche) texteRecherche_.clear();
    SelectionnerLigne({std::max(nc.X, g_.FixedCols), nouvelleLigne});
    if (!vivante) return;
    // A row outside the page becomes the top one. With the top at 10 and a page of 5, rows 10 to
    // 14 leave the view alone, while 9 or 15 moves it.
    if (nouvelleLigne < hg.Y || int64_t(nouvelleLigne) > int64_t(hg.Y) + page - 1) hg.Y = nouvelleLigne;
  }
  const TListCoord m = g_.HautGaucheMax(in);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  hg.X = std::clamp(hg.X, g_.FixedCols, std::max(g_.FixedCols, m.X));
  hg.Y = std::clamp(hg.Y, g_.FixedRows, std::max(g_.FixedRows, m.Y));
  if (hg != TListCoord{g_.ColonneGauche, g_.LigneHaut}) DeplacerHautGauche(hg.X, hg.Y);
  nc.X = std::clamp(nc.X, g_.FixedCols, std::max(g_.FixedCols, g_.ColCount - 1));
  nc.Y = std::clamp(nc.Y, g_.FixedRows, std::max(g_.FixedRows, g_.RowCount - 1));
  // In an editable list a change of row alone does not call FocaliserCellule; a change of column
  // does.
  if (nc.X < g_.ColCount && nc.Y < g_.RowCount &&
      (nc.X != courante_.X || (nc.Y != courante_.Y && !EstEditable())))
    FocaliserCellule(nc.X, nc.Y, ancreToujours || !(mods & Qt::ShiftModifier));
  if (vivante && focusPolicy() != Qt::NoFocus && isVisible()) setFocus(Qt::OtherFocusReason);
}

void TKvdCustomAbstractList::TraiterCaractere(const QString& texte) {
  const QChar c = texte.at(0);
  if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) return;  // swallowed while editable, nothing otherwise
  if (!SurParseur) return;
  const bool retour = c == QLatin1Char('\b');
  if (!(retour || c == QLatin1Char(' ') || c.isLetterOrNumber())) return;
  TListCoord nc = courante_;
  nc.Y = LigneDepart();
  const TListCoord hg{g_.ColonneGauche, g_.LigneHaut};
  const int64_t maintenant = Horloge ? Horloge() : 0;
  // A pause of more than 1000 starts a new search: after a key at 5000, one at 6000 extends the
  // text and one at 6001 begins again.
  if (maintenant - instantTouche_ > 1000) texteRecherche_.clear();
  if (retour) {
    if (!texteRecherche_.isEmpty()) texteRecherche_.chop(1);
  } else {
    texteRecherche_ += texte;
  }
  instantTouche_ = maintenant;
  QPointer<TKvdCustomAbstractList> vivante(this);
  // Also called when a backspace has left the text empty. The handler may destroy the list, hence
  // the test that follows.
  const int32_t n = SurParseur(this, texteRecherche_);
  if (!vivante) return;
  bool deplacement = false;
  if (n >= 0) {
    // The answer counts from 1 and a negative one means no move. With one fixed row, 3 gives row
    // 3; 0 is raised to the first ordinary row and too large a number ends on the last.
    const int32_t ligne = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t(n) + g_.FixedRows - 1, g_.FixedRows, std::max(g_.FixedRows, g_.RowCount - 1)));
    if (ligne == nc.Y) {
      // A hit on the starting row only needs selecting if that row came from the current cell and
      // not from a selection.
      deplacement = selection_.Count() == 0;
    } else {
      nc.Y = ligne;
      deplacement = true;
    }
  }
  if (g_.FixedRows >= g_.RowCount) return;
  TerminerDeplacementClavier(nc.Y, hg, nc, deplacement, false, true, Qt::NoModifier);
}

void TKvdCustomAbstractList::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  // The anchor may lie on either side of the current cell, hence min and max for the corners.
  InvaliderRectangle(std::min(courante_.X, ancre_.X), std::min(courante_.Y, ancre_.Y), std::max(courante_.X, ancre_.X),
                     std::max(courante_.Y, ancre_.Y));
}

void TKvdCustomAbstractList::focusOutEvent(QFocusEvent* e) {
  if (TFantome* f = Fantome(); f && f->isVisible() && fantomeVisible_) {
    LibererFantome();
    fantomeVisible_ = false;
    ActiverBulles(true);
  }
  QAbstractScrollArea::focusOutEvent(e);
  InvaliderRectangle(std::min(courante_.X, ancre_.X), std::min(courante_.Y, ancre_.Y), std::max(courante_.X, ancre_.X),
                     std::max(courante_.Y, ancre_.Y));
}

void TKvdCustomAbstractList::enterEvent(QEnterEvent* e) {
  QAbstractScrollArea::enterEvent(e);
  if (OnMouseEnter) OnMouseEnter(this);
}

void TKvdCustomAbstractList::leaveEvent(QEvent* e) {
  QAbstractScrollArea::leaveEvent(e);
  // A drag keeps its ghost: the mouse is held and the release decides.
  if (bulleOuverte_) {
    LibererFantome();
    ActiverBulles(true);
  }
  bulleOuverte_ = false;
  if (OnMouseLeave) OnMouseLeave(this);
}

}  // namespace vt
