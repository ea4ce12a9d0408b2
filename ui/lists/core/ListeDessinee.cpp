/*
 * Turns mouse presses, drags and two programmatic entry points into selection changes, in-place
 * entry walks, ghost drags and title bubbles. Appuyer sorts each press and hands it to a selection
 * step, to SequenceCreation or SequenceModification, or to a timer that later shows a ghost; the
 * release handler then carries out the drag. With declared columns the walks are loops that run
 * inside the press: an editor is modal, so further mouse events arrive while a walk is still on
 * the stack. The flags appelEditeur_, mode_, fantomeVisible_ and bulleOuverte_ tell those nested
 * events what is under way, so they must be set before a call out and undone on each way back.
 * Handlers replace the default answers of the editing steps.
 */
#include "ui/lists/core/ListeDessinee.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt {

namespace {
// Twelve blanks: a ghost without text still shows a bar the size of a word.
const QString TexteFantomeVide = QString(12, QLatin1Char(' '));

// The cell of the creation row (its grid column) that a press asked the
// creation walk of a list to enter next. One walk runs at a time: its
// entries are modal.
struct TDemandeCreation {
  // Null means that no press is waiting; the walk compares this pointer with itself and does not
  // follow it.
  const TKvdDrawAbstractList* liste = nullptr;
  int32_t position = -1;
};
// Written by Appuyer while an editor is open, read and emptied by SequenceCreation once that
// editor has returned. It is also emptied when a walk starts and when an editor throws, so that an
// old press cannot steer a later walk.
TDemandeCreation demande;

// The walk's step (from 1) that enters the column at grid column x; 0 when none.
int32_t EtapeDeLaPosition(const TKvdDrawAbstractList& liste, int32_t x) {
  // Steps follow the edit order, not the screen. If steps 1, 2 and 3 are shown at grid columns 2,
  // 0 and 1, x = 0 gives step 2. A column that takes no changes gives 0, as does an x that shows
  // none.
  for (int32_t p = 1; p <= liste.NombreColonnesDeclarees(); ++p) {
    const TInfoColonne* colonne = liste.ColonneOrdreEdition(p);
    if (colonne && colonne->EstModifiable() && liste.PositionDeLaColonne(colonne) == x) return p;
  }
  return 0;
}

// Ends the date entry open over the list, if any: it is no simple text entry.
void TerminerSaisieDate(QWidget* hote) {
  for (TChampsSkinSaisieDate* d : hote->findChildren<TChampsSkinSaisieDate*>())
    if (d->isVisible()) d->TerminerSaisie(true);
}
}  // namespace

TKvdDrawAbstractList::TKvdDrawAbstractList(QWidget* parent) : TKvdCustomAbstractList(parent) {
  HintCursor = CurseurApplication(CurseurClicDroit);
}

// The ghost is reached through free functions and is not a member, so it is released only when
// this list's own flags say that it has one open.
TKvdDrawAbstractList::~TKvdDrawAbstractList() {
  ArreterMinuterie();
  if (fantomeVisible_ || bulleOuverte_) LibererFantome();
}

// ---- Cell events ----------------------------------------------------------------------

void TKvdDrawAbstractList::DrawCell(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  if (!OnDrawCell) return;
  // The handler takes a QRect it may alter; it gets a copy, and its changes go no further.
  QRect r = rect;
  OnDrawCell(this, aCol, aRow, r, etat);
}

// Without a handler the cell may be selected; a handler refuses by setting its last argument to
// false.
bool TKvdDrawAbstractList::SelectCell(int32_t aCol, int32_t aRow) {
  bool peut = true;
  if (OnSelectCell) OnSelectCell(this, aCol, aRow, peut);
  return peut;
}

void TKvdDrawAbstractList::ColumnMoved(int32_t de, int32_t vers) {
  if (OnColumnMoved) OnColumnMoved(this, de, vers);
}
void TKvdDrawAbstractList::RowMoved(int32_t de, int32_t vers) {
  if (OnRowMoved) OnRowMoved(this, de, vers);
}
void TKvdDrawAbstractList::RowCountChanged() {
  if (OnRowCountChanged) OnRowCountChanged(this);
}
void TKvdDrawAbstractList::TopLeftChanged() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}
void TKvdDrawAbstractList::PreTopLeftChanged(TListCoord ancien, TListCoord nouveau) {
  if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, ancien, nouveau);
}

void TKvdDrawAbstractList::InitialiserNombreLignes(int32_t nbLignes, int32_t mode, int32_t haut) {
  // nbLignes leaves out the fixed rows. The sum is made in 64 bits because a count near INT32_MAX
  // plus the fixed rows would overflow 32; it is then capped.
  RedimensionnerMatrice(g_.ColCount, static_cast<int32_t>(std::min<int64_t>(int64_t(nbLignes) + g_.FixedRows, INT32_MAX)));
  RowCountChanged();
  // haut counts data rows from 1: with 2 fixed rows, haut 5 is grid row 6. With 10 rows in all,
  // haut 20 would be 21 and is held at 9. The inner max keeps the upper bound from falling below
  // the lower one when there are no data rows, which std::clamp does not allow.
  if (haut != 0) SetLigneHaut(std::clamp(haut + g_.FixedRows - 1, g_.FixedRows, std::max(g_.FixedRows, g_.RowCount - 1)));
  if (mode == 2) AfficherSelection();
}

// ---- Editing steps (a list with declared columns may redefine them) ------------------

void TKvdDrawAbstractList::ContinuerEdition(TListCoord cellule, TypeToucheDeValidation toucheFinale,
                                            TListCoord& offset) {
  // A handler takes the place of the default step; it does not add to it. The offset it leaves is
  // what the walks add to their position.
  if (SurContinuerEdition) SurContinuerEdition(this, cellule, toucheFinale, offset);
  else ContinuerEditionParDefaut(cellule, toucheFinale, offset);
}

void TKvdDrawAbstractList::TerminerEdition() {
  if (SurTerminerEdition) SurTerminerEdition(this);
}

// Without a handler the answer is yes, so the creation walk starts another element; what stops it
// then is an entry left empty, tested in SequenceCreation.
bool TKvdDrawAbstractList::TerminerCreation() { return !SurTerminerCreation || SurTerminerCreation(this); }

void TKvdDrawAbstractList::EditerCellule(TInfoColonne* colonne, int32_t aCol, int32_t aRow,
                                         TypeToucheDeValidation& toucheFinale, bool& continuer) {
  // The column runs its own editor and reports through the two references: the key that ended the
  // entry, and whether the walk goes on. A null column leaves both as they were.
  if (colonne) colonne->Modifier(aCol, aRow, toucheFinale, continuer);
}

QString TKvdDrawAbstractList::TexteBulle(int32_t aCol, int32_t aRow) {
  // The handler's text comes first, and an empty answer falls back to the column title. A blank
  // title gives an empty string, which BulleDisponible reads as no bubble.
  if (OnKvdHint) {
    const QString t = OnKvdHint(this, aCol, aRow);
    if (!t.isEmpty()) return t;
  }
  if (const TInfoColonne* c = ColonneALaPosition(aCol); c && !c->GetLibelle().trimmed().isEmpty())
    return c->GetLibelle();
  return {};
}

void TKvdDrawAbstractList::CouleursFantomeParDefaut(TCouleur& fond, TCouleur& texte) const {
  texte = 0xFFFFFF;
  // The background shows what a release here would do: one colour inside the list, another
  // outside, where the ghost of a deletion differs from that of a move. It relies on
  // dernierPoint_, so mouse handlers must store the point before placing the ghost.
  const QPoint p = viewport()->mapTo(this, dernierPoint_);
  if (rect().contains(p)) fond = 0x800000;
  else fond = mode_ == TModeInteraction::GlissementSuppression ? 0x0000FF : 0x008000;
}

// Used to swap goEditing and goRangeSelect: the walks turn editing on and range selection off, and
// the end of a walk or a press on a data row swaps them back.
void TKvdDrawAbstractList::EnleverOption(TListOption retirer, TListOption ajouter) {
  options_.Exclure(retirer);
  options_.Inclure(ajouter);
}

// ---- Mouse ----------------------------------------------------------------------------

void TKvdDrawAbstractList::mousePressEvent(QMouseEvent* e) { Appuyer(e, false); }

void TKvdDrawAbstractList::mouseDoubleClickEvent(QMouseEvent* e) {
  // Appuyer may run a whole modification walk, so OnDblClick comes after that walk has ended, and
  // the list may be gone by then.
  QPointer<TKvdDrawAbstractList> vivante(this);
  Appuyer(e, true);
  if (vivante && e->button() == Qt::LeftButton && OnDblClick) OnDblClick(this);
}

// The tests go from what is already open to what is new: an entry of the creation walk, another
// open editor, an open bubble, and only then an ordinary press. Moving a later test up would let a
// press start something while an editor's loop still runs beneath it.
void TKvdDrawAbstractList::Appuyer(QMouseEvent* e, bool doubleClic) {
  QPointer<TKvdDrawAbstractList> vivante(this);
  const QPoint point = e->position().toPoint();
  dernierPoint_ = point;
  // A press on the creation row while the creation walk has an entry open
  // ends that entry (or the focus it took already did) and the walk goes on
  // at the pressed cell, so that what was typed in the other cells stays.
  // Before, the walk stopped, or went on to its next cell, and what the
  // planner typed next went where he had not clicked.
  if (mode_ == TModeInteraction::SaisieCreation && appelEditeur_ && e->button() == Qt::LeftButton && !doubleClic) {
    const TInfosDessinListe in = CalculerInfosDessin();
    const TListCoord c = g_.CelluleSousPoint(point.x(), point.y(), in);
    if (c.Y == g_.FixedRows - 1 && c.X >= 0 && point.y() < in.LimiteGrilleV && EtapeDeLaPosition(*this, c.X) > 0) {
      // Stored before the entry is ended, so that the walk finds the request when its editor
      // returns. Nothing is opened from here: the walk lower on the stack does it.
      demande = {this, c.X};
      if (!TerminerEditeurOuvert(true)) TerminerSaisieDate(viewport());
      return;
    }
  }
  // A press over the list first validates the open editor. Its loop lies
  // below this press on the stack, so a press on the creation row opens the
  // new entry once that loop has unwound: without it the click that ended a
  // walk (one left waiting on a fresh element after a creation) opened
  // nothing, and what the planner typed next was lost.
  if (TerminerEditeurOuvert(true)) {
    if (e->button() == Qt::LeftButton && !doubleClic) CreerApresEditeur(point, 0);
    return;
  }
  // An editor is still open, or its call has not returned. The press only takes the focus; a
  // second walk started here would overwrite the mode and the blanked cell of the first.
  if (EditeurEnLigneVisible() || appelEditeur_) {
    setFocus(Qt::MouseFocusReason);
    return;
  }
  // A hint whose right release went elsewhere (a menu took it) must not
  // swallow the next left press.
  if (bulleOuverte_ && e->button() == Qt::LeftButton && !(e->buttons() & Qt::RightButton)) {
    LibererFantome();
    ActiverBulles(true);
    bulleOuverte_ = false;
  }
  // The right button is still held to show the bubble, so the left press is ignored.
  if (bulleOuverte_ && e->button() == Qt::LeftButton) return;
  texteRecherche_.clear();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
  const TInfosDessinListe in = CalculerInfosDessin();
  if (e->button() == Qt::RightButton) {
    const TListCoord c = g_.CelluleSousPoint(point.x(), point.y(), in);
    if (ShowKvdHint && AColonnesDeclarees() && BulleDisponible(c)) OuvrirBulle(c);
  } else if (e->button() == Qt::LeftButton) {
    // Tested before the cell, because a point on a column edge also lies in a cell and would
    // otherwise start a move or a creation. The sizing state it records is what the following
    // mouse moves work on.
    if (TestTailleColonne(point.x(), point.y(), in)) {
      ligneTailleVisible_ = true;
      viewport()->update();
      return;
    }
    const TListCoord c = g_.CelluleSousPoint(point.x(), point.y(), in);
    if (c.Y < 0 || point.y() >= in.LimiteGrilleV) return;
    const Qt::KeyboardModifiers mods = e->modifiers();
    const bool ctrl = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier, shift = mods & Qt::ShiftModifier;
    const bool multi = kvdOptions_.Contient(TKvdOption::AvecMultiSelec);
    if (doubleClic && kvdOptions_.Contient(TKvdOption::AvecModification) && Editable && !ctrl && !alt && !shift &&
        c.Y >= g_.FixedRows) {
      // Selection numbers count data rows from 1: with 2 fixed rows, grid row 2 is number 1. A row
      // that is already selected is left alone, so a double click does not drop the other selected
      // rows before the walk starts.
      if (!EstSelectionnee(static_cast<uint32_t>(c.Y - g_.FixedRows + 1))) SelectionnerLigne(c);
      if (!vivante) return;
      SequenceModification(c);
    } else if (c.X < g_.FixedCols || c.Y < g_.FixedRows) {
      // The last fixed row is the creation row when creation is allowed. Other fixed cells, and
      // this one when creation is off, begin a drag of a row or column instead.
      if (c.Y == g_.FixedRows - 1 && kvdOptions_.Contient(TKvdOption::AvecCreation) && Editable)
        SequenceCreation(c);
      else
        DebuterDeplacement(c, in);
    } else {
      mode_ = TModeInteraction::Aucun;
      EnleverOption(TListOption::goEditing, TListOption::goRangeSelect);
      const uint32_t n = static_cast<uint32_t>(c.Y - g_.FixedRows + 1);
      if (ctrl && alt) {
        if (kvdOptions_.Contient(TKvdOption::AvecDeplacement)) {
          mode_ = TModeInteraction::GlissementDeplacement;
          // The modifiers already tell a move from a click, so its ghost comes after 10 ms. A
          // plain press waits 400 ms: released before that, and without moving more than 5 pixels,
          // it remains a selection.
          DemarrerMinuterie(point, c, 10);
        }
      } else if (shift && multi) {
        SelectionPlage(c);
      } else if ((ctrl || kvdOptions_.Contient(TKvdOption::AvecToggle)) && (multi || EstSelectionnee(n))) {
        Basculer(c);
      } else {
        SelectionnerLigne(c);
        if (!vivante) return;
        if (Editable && kvdOptions_.Contient(TKvdOption::AvecSuppression)) {
          mode_ = TModeInteraction::GlissementSuppression;
          DemarrerMinuterie(point, c, 400);
        }
      }
      if (!vivante) return;
      if (OnClick) OnClick(this);
    }
  }
  if (!vivante) return;
  // Taken a second time because the walks and handlers run above may have moved the focus. An open
  // bubble leaves it where it is.
  if (isVisible() && focusPolicy() != Qt::NoFocus && !bulleOuverte_) setFocus(Qt::MouseFocusReason);
  if (OnMouseDown) {
    try {
      OnMouseDown(this, e);
    } catch (...) {
      // A failing handler must not leave a move line behind.
      if (vivante && (etatSouris_ == TEtatSouris::DeplacementLigne || etatSouris_ == TEtatSouris::DeplacementColonne)) {
        etatSouris_ = TEtatSouris::Normal;
        ligneDeplacementVisible_ = false;
        viewport()->update();
      }
    }
  }
}

void TKvdDrawAbstractList::CreerApresEditeur(QPoint point, int essais) {
  // Queued so that it runs after this press has returned. With the list as context object, Qt
  // drops the call if the list is destroyed first.
  QMetaObject::invokeMethod(
      this,
      [this, point, essais] {
        // Another entry opened meanwhile (the walk went on): it is the one shown.
        if (TChampsSaisieSimple::Ouvert()) return;
        // The ended editor's call has not returned yet, so another turn of the event loop is
        // awaited. Tries 0 to 19 queue a further one; try 20 gives up, which keeps a loop that
        // never unwinds from requeuing for ever.
        if (appelEditeur_) {
          if (essais < 20) CreerApresEditeur(point, essais + 1);
          return;
        }
        if (!kvdOptions_.Contient(TKvdOption::AvecCreation) || !Editable || !isVisible()) return;
        const TInfosDessinListe in = CalculerInfosDessin();
        // Worked out again from the point, since the end of the entry may have changed the
        // options, the columns or the scrolling since the press.
        const TListCoord c = g_.CelluleSousPoint(point.x(), point.y(), in);
        if (c.Y != g_.FixedRows - 1 || c.Y < 0 || point.y() >= in.LimiteGrilleV) return;
        if (TestTailleColonne(point.x(), point.y(), in)) return;
        if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
        SequenceCreation(c);
      },
      Qt::QueuedConnection);
}

void TKvdDrawAbstractList::OuvrirLigneCreation() {
  if (!kvdOptions_.Contient(TKvdOption::AvecCreation) || !Editable || appelEditeur_ || g_.FixedRows < 1 ||
      TChampsSaisieSimple::Ouvert())
    return;
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
  // With declared columns the walk starts at step 1 of the edit order whatever column is given
  // here; the column counts for PeutCreer and for a list without declared columns. With declared
  // columns the call returns only once the walk is over.
  SequenceCreation({g_.FixedCols, g_.FixedRows - 1});
}

bool TKvdDrawAbstractList::OuvrirModificationCourante() {
  if (!kvdOptions_.Contient(TKvdOption::AvecModification) || !Editable || appelEditeur_ ||
      TChampsSaisieSimple::Ouvert() || selection_.Count() == 0)
    return false;
  // The max moves a current column lying among the fixed ones to the first data column.
  TListCoord c{std::max(courante_.X, g_.FixedCols), LigneDepart()};
  if (c.Y < g_.FixedRows || c.Y >= g_.RowCount) return false;
  if (NombreColonnesDeclarees() > 0) {
    const TInfoColonne* ici = ColonneALaPosition(c.X);
    if (!ici || !ici->EstModifiable()) {
      c.X = -1;
      // The loop ends on the null column past the edit order. Hidden columns are passed over, as
      // they have no cell to put an editor in.
      for (int32_t p = 1; TInfoColonne* o = ColonneOrdreEdition(p); ++p)
        if (o->EstModifiable() && PositionDeLaColonne(o) >= 0) {
          c.X = PositionDeLaColonne(o);
          break;
        }
      if (c.X < 0) return false;
    }
  }
  // Asked here so that a refusal can be returned as false; SequenceModification asks again. After
  // the walk no member is read, since a handler may have destroyed the list.
  if (!PeutModifier(c)) return false;
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
  SequenceModification(c);
  return true;
}

void TKvdDrawAbstractList::SelectionPlage(TListCoord cellule) {
  const uint32_t n = static_cast<uint32_t>(cellule.Y - g_.FixedRows + 1);
  // With nothing selected there is no end to stretch from, and a row already selected changes
  // nothing. If the first and last items are 3 and 5, Shift on 8 gives 3 to 8 and Shift on 1 gives
  // 1 to 5.
  if (selection_.Count() == 0 || selection_.Contains(n)) return;
  const uint32_t premier = selection_.GetItem(0), dernier = selection_.GetItem(selection_.Count() - 1);
  const uint32_t de = n > dernier ? premier : n;
  const uint32_t a = n > dernier ? n : dernier;
  TEnsembleCardinal nouvelle;
  // Each row of the range is asked for, so a refused row leaves a gap rather than stopping the
  // selection.
  for (uint32_t i = de; i <= a; ++i)
    if (PeutSelectionner({cellule.X, static_cast<int32_t>(i) + g_.FixedRows - 1})) nouvelle.Add(i);
  AppliquerSelection(nouvelle);
  NotifierSelection();
}

void TKvdDrawAbstractList::Basculer(TListCoord cellule) {
  if (cellule.Y < g_.FixedRows) return;
  mode_ = TModeInteraction::Aucun;
  EnleverOption(TListOption::goEditing, TListOption::goRangeSelect);
  const uint32_t n = static_cast<uint32_t>(cellule.Y - g_.FixedRows + 1);
  // The change is built on a copy, so AppliquerSelection receives the whole new set while
  // selection_ still holds the old one. Adding a row needs permission, removing one does not. The
  // notification comes last because its handler may destroy the list.
  TEnsembleCardinal copie = selection_;
  if (copie.Contains(n)) copie.Remove(n);
  else if (PeutSelectionner(cellule)) copie.Add(n);
  AppliquerSelection(copie);
  NotifierSelection();
}

// The outer loop makes one element per turn, the inner one enters one cell per turn. Clearing
// continuer ends both; a step outside the edit order ends only the inner loop, and
// TerminerCreation then decides whether another element follows.
void TKvdDrawAbstractList::SequenceCreation(TListCoord cellule) {
  QPointer<TKvdDrawAbstractList> vivante(this);
  if (!PeutCreer(cellule)) {
    if (vivante && OnClick) OnClick(this);
    return;
  }
  if (!vivante) return;
  // Without declared columns there is no editor to call here: the current cell moves to the
  // creation row in editing mode and the method returns, leaving that mode on.
  if (NombreColonnesDeclarees() == 0) {
    ViderSelectionEtNotifier();
    if (!vivante) return;
    mode_ = TModeInteraction::SaisieCreation;
    EnleverOption(TListOption::goRangeSelect, TListOption::goEditing);
    DeplacerCourante(cellule.X, cellule.Y, true);
    if (OnClick) OnClick(this);
    return;
  }
  const TListCoord memorisee = courante_;
  demande = {};
  mode_ = TModeInteraction::SaisieCreation;
  EnleverOption(TListOption::goRangeSelect, TListOption::goEditing);
  premiereSaisie_ = true;
  bool continuer = true;
  const int32_t ligneCreation = g_.FixedRows - 1;
  while (continuer) {
    ViderSelectionEtNotifier();
    if (!vivante) return;
    int32_t p = 1;
    bool aucune = true;
    TListCoord cell = courante_;
    while (continuer) {
      TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
      if (p < 1 || p > NombreColonnesDeclarees()) break;
      TInfoColonne* colonne = ColonneOrdreEdition(p);
      if (!colonne) break;
      const int32_t position = PositionDeLaColonne(colonne);
      bool editee = false;
      if (position >= 0 && colonne->EstModifiable()) {
        aucune = false;
        editee = true;
        cell = {position, ligneCreation};
        DeplacerCourante(cell.X, cell.Y, true);
        AmenerEnVue(courante_);
        // Set before repaint(), which paints at once, so the old text is gone before the editor
        // opens over the cell.
        celluleBlanche_ = cell;
        viewport()->repaint();
        appelEditeur_ = true;
        // Cleared before each editor, so that the test after it sees this entry's answer and not
        // that of the one before.
        SaisieVideInchangee() = false;
        try {
          EditerCellule(colonne, cell.X, cell.Y, touche, continuer);
        } catch (...) {
          // Left set, appelEditeur_ would make later presses behave as if an entry were still
          // open.
          if (vivante) {
            appelEditeur_ = false;
            celluleBlanche_ = {-1, -1};
            demande = {};
          }
          throw;
        }
        if (!vivante) return;
        appelEditeur_ = false;
        celluleBlanche_ = {-1, -1};
        premiereSaisie_ = false;
        // A press on a cell of the creation row ended the entry: the walk
        // goes there, unless the planner then cancelled (an entry that
        // refused the press's end stays open until he does).
        if (demande.liste == this) {
          const int32_t etape = (EtatSaisie() & SaisieAnnulee) ? 0 : EtapeDeLaPosition(*this, demande.position);
          demande = {};
          if (etape > 0) {
            // The step replaces the usual advance: with an entry open at step 1, a press on the
            // cell of step 3 goes to 3, whatever key or stop the editor reported.
            p = etape;
            continuer = true;
            continue;
          }
        }
        // With nobody to say when the creations end, an entry left empty
        // ends them; otherwise the walk would open new elements for ever.
        if (!SurTerminerCreation && SaisieVideInchangee()) continuer = false;
      }
      if (continuer) {
        TListCoord offset{0, 0};
        ContinuerEdition(cell, touche, offset);
        if (!vivante) return;
        // A column passed by keeps the walk going forward: a step of 0 there
        // would come back to it for ever.
        if (!editee && offset.X == 0) break;
        // Only X counts, in steps of the edit order: from step 2, an offset of 1 goes to 3 and -1
        // to 1. A result below 1 or past the last column ends the inner loop on its next turn.
        p += offset.X;
      }
    }
    // No column was both visible and open to changes. Stopping here keeps the outer loop from
    // turning for ever without opening an editor.
    if (aucune) continuer = false;
    else if (continuer) {
      continuer = TerminerCreation();
      if (!vivante) return;
    }
    // The current cell returns to where it was before the walk. It is clamped because handlers may
    // have removed rows or columns since, and the inner max keeps the range valid for an empty
    // grid.
    const int32_t x = std::clamp(memorisee.X, 0, std::max(0, g_.ColCount - 1));
    const int32_t y = std::clamp(memorisee.Y, 0, std::max(0, g_.RowCount - 1));
    DeplacerCourante(x, y, true);
    AmenerEnVue(courante_);
  }
  TerminerEdition();
  if (!vivante) return;
  mode_ = TModeInteraction::Aucun;
  EnleverOption(TListOption::goEditing, TListOption::goRangeSelect);
  // The last cell entered was painted blank for its editor, so the row is drawn again.
  InvaliderLigne(ligneCreation);
}

void TKvdDrawAbstractList::SequenceModification(TListCoord cellule) {
  QPointer<TKvdDrawAbstractList> vivante(this);
  if (!PeutModifier(cellule) || !vivante) return;
  DeclencherModification();
  if (!vivante) return;
  // Replaces the selection with one row without telling anyone; the callers move the current cell
  // first and notify afterwards, so that handlers see both changes together.
  auto selectionnerSeule = [this](int32_t ligne) {
    TEnsembleCardinal s;
    s.Add(static_cast<uint32_t>(ligne - g_.FixedRows + 1));
    AppliquerSelection(s);
  };
  if (NombreColonnesDeclarees() == 0) {
    mode_ = TModeInteraction::SaisieModification;
    EnleverOption(TListOption::goRangeSelect, TListOption::goEditing);
    selectionnerSeule(cellule.Y);
    DeplacerCourante(cellule.X, cellule.Y, true);
    AfficherSelection();
    NotifierSelection();
    return;
  }
  mode_ = TModeInteraction::SaisieModification;
  EnleverOption(TListOption::goRangeSelect, TListOption::goEditing);
  TInfoColonne* colonne = ColonneALaPosition(cellule.X);
  // On a cell that takes no changes the loop is not entered, and only the mode and options are put
  // back.
  bool continuer = colonne && colonne->EstModifiable();
  premiereSaisie_ = true;
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
  auto modifiable = [this](int32_t x) {
    const TInfoColonne* c = ColonneALaPosition(x);
    return c && c->EstModifiable();
  };
  while (continuer) {
    DeplacerCourante(cellule.X, cellule.Y, true);
    celluleBlanche_ = cellule;
    viewport()->repaint();
    appelEditeur_ = true;
    ActiverBulles(false);
    // Lets handlers called during the entry learn the cell through CelluleEditee.
    celluleEditee_ = cellule;
    SaisieVideInchangee() = false;
    try {
      EditerCellule(colonne, cellule.X, cellule.Y, touche, continuer);
    } catch (...) {
      if (vivante) {
        celluleEditee_ = {-1, -1};
        celluleBlanche_ = {-1, -1};
        appelEditeur_ = false;
        ActiverBulles(true);
      }
      throw;
    }
    if (!vivante) return;
    celluleEditee_ = {-1, -1};
    celluleBlanche_ = {-1, -1};
    // The cell blanked for the change is drawn again: a change made in a
    // dialog (a picker) left it white, its text unseen, until a repaint.
    viewport()->update();
    appelEditeur_ = false;
    ActiverBulles(true);
    premiereSaisie_ = false;
    if (continuer) {
      TListCoord offset{0, 0};
      ContinuerEdition(cellule, touche, offset);
      if (!vivante) return;
      int32_t x = cellule.X + offset.X;
      const int32_t y = cellule.Y + offset.Y;
      // Leaving the data rows or the columns on any side ends the walk. Bounds are tested before
      // the column is looked up.
      continuer = x >= 0 && x < g_.ColCount && y >= g_.FixedRows && y <= g_.RowCount - 1;
      if (continuer && offset.X != 0) {
        // A step of one looks for the next column that takes changes: from column 1 by +1, with
        // column 2 closed, it lands on 3. A longer jump must land on such a column or the walk
        // ends. A purely vertical move keeps its column and needs no test.
        if (offset.X == 1 || offset.X == -1) {
          while (x >= 0 && x < g_.ColCount && !modifiable(x)) x += offset.X;
          continuer = x >= 0 && x < g_.ColCount;
        } else {
          continuer = modifiable(x);
        }
      }
      if (continuer) {
        cellule = {x, y};
        colonne = ColonneALaPosition(x);
      }
    }
    if (continuer) {
      selectionnerSeule(cellule.Y);
      DeplacerCourante(cellule.X, cellule.Y, true);
      AfficherSelection();
      NotifierSelection();
      if (!vivante) return;
    } else {
      TerminerEdition();
      if (!vivante) return;
    }
  }
  mode_ = TModeInteraction::Aucun;
  EnleverOption(TListOption::goEditing, TListOption::goRangeSelect);
}

void TKvdDrawAbstractList::DemarrerMinuterie(QPoint point, TListCoord cellule, int delai) {
  // One timer at a time. While it exists, minuterie_ also tells mouseMoveEvent that a press is
  // waiting to become a drag from pointAppui_.
  ArreterMinuterie();
  minuterie_ = new QTimer(this);
  minuterie_->setSingleShot(true);
  pointAppui_ = point;
  celluleAppui_ = cellule;
  connect(minuterie_, &QTimer::timeout, this, [this] { MontrerFantome(); });
  minuterie_->start(delai);
}

void TKvdDrawAbstractList::ArreterMinuterie() {
  if (!minuterie_) return;
  minuterie_->stop();
  // Deleted later and not at once, because MontrerFantome stops the timer from inside its own
  // timeout signal.
  minuterie_->deleteLater();
  minuterie_ = nullptr;
}

void TKvdDrawAbstractList::MontrerFantome() {
  QPointer<TKvdDrawAbstractList> vivante(this);
  ArreterMinuterie();
  const bool suppression = mode_ == TModeInteraction::GlissementSuppression;
  const bool deplacement = mode_ == TModeInteraction::GlissementDeplacement;
  // When the row may not be deleted or moved no ghost appears, and the release then takes its
  // ordinary path, so nothing is deleted or moved.
  if (!((suppression && PeutSupprimer(celluleAppui_)) || (deplacement && PeutDeplacer(celluleAppui_)))) return;
  if (!vivante) return;
  ActiverBulles(false);
  // Set before the text handler is called: if that handler destroys the list, the destructor sees
  // the flag and releases the ghost.
  fantomeVisible_ = true;
  TFantome* f = CreerFantomeGlissement(font(), QSize(g_.DefaultColWidth, g_.DefaultRowHeight), suppression, skinnee_);
  QString texte = SurAccederInfoFantome ? SurAccederInfoFantome(this, celluleAppui_.X, celluleAppui_.Y) : QString();
  if (!vivante) return;
  if (texte.isEmpty()) texte = TexteFantomeVide;
  f->SetTexte(texte);
  derniereCelluleFantome_ = celluleAppui_;
  PlacerFantomeSouris(pointAppui_, celluleAppui_);
  f->show();
}

void TKvdDrawAbstractList::PlacerFantomeSouris(QPoint point, TListCoord) {
  TFantome* f = Fantome();
  if (!f) return;
  const QPoint ecran = viewport()->mapToGlobal(point);
  if (ShowKvdLigne && SurAccederInfoFantome) {
    PlacerFantomeColore(ecran, viewport()->mapTo(this, point), width(), height());
    return;
  }
  // The handler starts from the ghost's present colours, so one it does not touch stays as it is.
  TCouleur fond = f->CouleurFond(), texte = f->CouleurTexte();
  if (SurAccederCouleursFantome) SurAccederCouleursFantome(this, fond, texte);
  else CouleursFantomeParDefaut(fond, texte);
  f->SetCouleurs(fond, texte);
  PlacerFantome(ecran, false);
}

void TKvdDrawAbstractList::mouseMoveEvent(QMouseEvent* e) {
  const QPoint point = e->position().toPoint();
  dernierPoint_ = point;
  const TInfosDessinListe in = CalculerInfosDessin();
  const TListCoord c = g_.CelluleSousPoint(point.x(), point.y(), in);
  if (fantomeVisible_ && Fantome()) {
    TFantome* f = Fantome();
    if (ShowKvdLigne && SurAccederInfoFantome) {
      // The text is asked for only when the pointer enters another cell; within a cell the ghost
      // just follows.
      if (c != derniereCelluleFantome_) {
        derniereCelluleFantome_ = c;
        f->hide();
        QString t = SurAccederInfoFantome(this, c.X, c.Y);
        if (t.isEmpty()) t = TexteFantomeVide;
        f->SetTexte(t);
        f->show();
      }
      PlacerFantomeSouris(point, c);
    } else if (!f->Texte().isEmpty()) {
      PlacerFantomeSouris(point, c);
    }
    return;
  }
  // A move of 5 pixels on either axis still counts as a click; from 6 the ghost appears without
  // waiting for the timer.
  if (minuterie_ && (std::abs(point.x() - pointAppui_.x()) > 5 || std::abs(point.y() - pointAppui_.y()) > 5)) {
    MontrerFantome();
    return;
  }
  if (etatSouris_ != TEtatSouris::Normal) {
    SuivreSouris(point.x(), point.y());
  } else {
    if (options_.Contient(TListOption::goColSizing) && !(e->buttons() & Qt::LeftButton)) {
      // TestTailleColonne records the edge it finds as if a resize began. Hovering needs only its
      // answer, so the state is put back; otherwise the next move would resize the column with no
      // button held.
      const TEtatSouris avant = etatSouris_;
      const int32_t i = indexTaille_, pos = positionTaille_, d = decalageTaille_;
      const bool surBord = TestTailleColonne(point.x(), point.y(), in);
      etatSouris_ = avant;
      indexTaille_ = i;
      positionTaille_ = pos;
      decalageTaille_ = d;
      if (surBord) viewport()->setCursor(Qt::SplitHCursor);
      else if (!curseurChange_) viewport()->unsetCursor();
    }
    if (ShowKvdHint && AColonnesDeclarees()) SuivreBulle(c, point);
  }
  if (OnMouseMove) OnMouseMove(this, e);
}

void TKvdDrawAbstractList::mouseReleaseEvent(QMouseEvent* e) {
  QPointer<TKvdDrawAbstractList> vivante(this);
  const QPoint point = e->position().toPoint();
  dernierPoint_ = point;
  // Stopped first, so that a quick release leaves a plain click and no ghost appears afterwards.
  ArreterMinuterie();
  if (e->button() == Qt::RightButton && bulleOuverte_) {
    LibererFantome();
    ActiverBulles(true);
    bulleOuverte_ = false;
    return;
  }
  if (fantomeVisible_) {
    // The flag and the ghost are cleared before the move or deletion is carried out, as its
    // handlers may destroy the list. mode_ is kept until then, because it says which of the two to
    // do.
    fantomeVisible_ = false;
    LibererFantome();
    ActiverBulles(true);
    if (mode_ == TModeInteraction::GlissementDeplacement) {
      DeclencherDeplacement(e->button(), e->modifiers(), point.x(), point.y());
    } else if (mode_ == TModeInteraction::GlissementSuppression) {
      // Only a release outside the list deletes.
      if (!rect().contains(viewport()->mapTo(this, point))) DeclencherSuppression();
    }
    if (!vivante) return;
    mode_ = TModeInteraction::Aucun;
  } else {
    TerminerSouris(point.x(), point.y());
  }
  if (OnMouseUp) OnMouseUp(this, e);
}

// ---- Title bubble ---------------------------------------------------------------------

bool TKvdDrawAbstractList::BulleDisponible(TListCoord c) {
  if (c.Y < 0 || c.X < 0 || c.Y >= g_.FixedRows) return false;
  // With 2 fixed rows the creation row is row 1 and has no bubble. With a single one, row 0 still
  // carries the titles and keeps its bubble.
  if (c.Y != 0 && kvdOptions_.Contient(TKvdOption::AvecCreation) && c.Y == g_.FixedRows - 1) return false;
  return !TexteBulle(c.X, c.Y).isEmpty();
}

void TKvdDrawAbstractList::OuvrirBulle(TListCoord c) {
  ActiverBulles(false);
  TFantome* f = CreerFantomeBulle(font(), QSize(g_.DefaultColWidth, g_.DefaultRowHeight), skinnee_);
  const QString texte = TexteBulle(c.X, c.Y);
  if (texte.isEmpty()) return;
  f->SetTexte(texte);
  const QRect cellule = RectangleCellule(c.X, c.Y);
  QPoint point;
  // A skinned list puts the bubble above the cell. Otherwise it goes under the title when the list
  // is tall enough for one row more than the fixed ones (2 fixed rows of 20 pixels need 60), and
  // over the cell itself when it is not.
  if (skinnee_) point = QPoint(cellule.center().x(), cellule.top() - f->height());
  else if (height() >= (g_.FixedRows + 1) * g_.DefaultRowHeight)
    point = RectangleCellule(c.X, std::min(c.Y + 1, g_.RowCount - 1)).topLeft();
  else point = cellule.topLeft();
  PlacerFantome(viewport()->mapToGlobal(point), true);
  f->show();
  bulleOuverte_ = true;
}

void TKvdDrawAbstractList::SuivreBulle(TListCoord c, QPoint point) {
  if (BulleDisponible(c)) {
    // Saved only on the first move over a title; saving on each move would store the hint cursor
    // itself and lose the one to restore.
    if (!curseurChange_) {
      curseurSauve_ = viewport()->cursor();
      curseurChange_ = true;
    }
    viewport()->setCursor(HintCursor);
    if (bulleOuverte_ && Fantome() && Fantome()->Texte() != TexteBulle(c.X, c.Y)) OuvrirBulle(c);
    return;
  }
  // Off the titles but still over the list, the bubble is only hidden and emptied, and
  // bulleOuverte_ stays true. The empty text then differs from that of the next title reached,
  // which opens the bubble again. Leaving the viewport closes it for good.
  if (bulleOuverte_ && Fantome()) {
    Fantome()->hide();
    Fantome()->SetTexte(QString());
    if (!viewport()->rect().contains(point)) {
      LibererFantome();
      ActiverBulles(true);
      bulleOuverte_ = false;
    }
  }
  if (curseurChange_) {
    viewport()->setCursor(curseurSauve_);
    curseurChange_ = false;
  }
}

void TKvdDrawAbstractList::contextMenuEvent(QContextMenuEvent* e) {
  if (!PopupMenu) return;
  if (e->reason() == QContextMenuEvent::Keyboard) {
    // A menu asked for by key has no row under the pointer, so it needs a selection and opens at
    // the list's top left corner.
    if (selection_.Count() == 0) return;
    PopupMenu->popup(mapToGlobal(QPoint(0, 0)));
    e->accept();
    return;
  }
  const QPoint p = e->pos();
  const TListCoord c = SourisVersCellule(p.x(), p.y());
  // A right press does not select, so over an unselected row, a title or empty space no menu
  // appears.
  if (c.Y < g_.FixedRows || !EstSelectionnee(static_cast<uint32_t>(c.Y - g_.FixedRows + 1))) return;
  PopupMenu->popup(e->globalPos());
  e->accept();
}

}  // namespace vt
